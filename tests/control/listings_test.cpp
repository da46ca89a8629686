// Golden listings of the control blocks, one for each branch a block takes at structure time, and that
// together they reach every equation, run-time condition and procedure site of each block.
#include <gtest/gtest.h>

#include "tests/control/control_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/listing.h"

namespace {

using zq::test::CreateBlock;
using zq::test::Instance;
using zq::test::SetUser;

// A user value applied to a property path before the drive; a path may end in a connection flag,
// which PropertyAt resolves.
struct Option {
  const char* path;
  WJValue value;
};
// listing names the golden file under control/ and also names the test case.
struct Configuration {
  const char* listing;  // control/<listing>
  const char* block;
  std::vector<Option> options;
};

// Lets gtest print a parameter as its listing name instead of as raw bytes.
void PrintTo(const Configuration& c, std::ostream* out) { *out << c.listing; }

// Held in a function-local static, so the parameterized suite and the reach test below read the
// same rows.
const std::vector<Configuration>& Configurations() {
  static const std::vector<Configuration> rows = {
      {"sensor", "SENSOR", {}},
      {"sensor_clipping", "SENSOR", {{"CLIPPING", WJValue("yes")}}},
      {"signal_selector_3", "SIGNALSELECTOR", {{"NSIGNAL", WJValue(3)}}},
      {"time_data", "TIMEDATA", {}},
      {"time_data_step_cycle",
       "TIMEDATA",
       {{"MODE", WJValue("Step")},
        {"CYCLE", WJValue("Yes")},
        {"NPTS", WJValue(3)},
        {"SAMPLE_TIME", WJValue(10)}}},
      {"time_data_ramp_3", "TIMEDATA", {{"NPTS", WJValue(3)}, {"SAMPLE_TIME", WJValue(10)}}},
      {"time_data_off", "TIMEDATA", {{"ACTIVE", WJValue("Off")}}},
      {"logic_compare_gt", "LOGICCOMPARE", {{"LOGICCOMP", WJValue("GT")}}},
      {"logic_compare_lt", "LOGICCOMPARE", {{"LOGICCOMP", WJValue("LT")}}},
      {"logic_compare_ge", "LOGICCOMPARE", {{"LOGICCOMP", WJValue("ge")}}},
      {"logic_compare_le", "LOGICCOMPARE", {{"LOGICCOMP", WJValue("LE")}}},
      {"logic_compare_eq", "LOGICCOMPARE", {{"LOGICCOMP", WJValue("EQ")}}},
      {"logic_compare_neq", "LOGICCOMPARE", {{"LOGICCOMP", WJValue("NEQ")}}},
      {"logic_compare_other", "LOGICCOMPARE", {{"LOGICCOMP", WJValue("other")}}},
      {"onoff_control", "ONOFFCONTROL", {}},
      {"onoff_control_clipped_tracking",
       "ONOFFCONTROL",
       {{"SPCLIPPING", WJValue("Yes")},
        {"PVTRACK", WJValue("Yes")},
        {"OPCLIPPING", WJValue("Yes")},
        {"OP.ISCONNECTEDASOUTPUT", WJValue(true)},
        {"PV.ISCONNECTED", WJValue(true)}}},
      {"onoff_control_unclipped",
       "ONOFFCONTROL",
       {{"SPCLIPPING", WJValue("No")},
        {"PVTRACK", WJValue("No")},
        {"OPCLIPPING", WJValue("No")},
        {"OP.ISCONNECTEDASOUTPUT", WJValue(false)}}},
      {"logic_gate_and", "LOGICGATE", {{"LOGICGA", WJValue("AND")}, {"NINPUTS", WJValue(3)}}},
      {"logic_gate_or", "LOGICGATE", {{"LOGICGA", WJValue("OR")}, {"NINPUTS", WJValue(2)}}},
      {"logic_gate_xor", "LOGICGATE", {{"LOGICGA", WJValue("XOR")}}},
      {"logic_gate_not", "LOGICGATE", {{"LOGICGA", WJValue("NOT")}}},
      {"logic_gate_nand", "LOGICGATE", {{"LOGICGA", WJValue("NAND")}, {"NINPUTS", WJValue(2)}}},
      {"logic_gate_nor", "LOGICGATE", {{"LOGICGA", WJValue("NOR")}, {"NINPUTS", WJValue(2)}}},
      {"logic_gate_xnor", "LOGICGATE", {{"LOGICGA", WJValue("XNOR")}}},
      {"logic_gate_ondelay", "LOGICGATE", {{"LOGICGA", WJValue("OnDelay")}}},
      {"logic_gate_offdelay", "LOGICGATE", {{"LOGICGA", WJValue("OffDelay")}}},
      {"logic_gate_latch", "LOGICGATE", {{"LOGICGA", WJValue("Latch")}}},
      {"logic_gate_unknown", "LOGICGATE", {{"LOGICGA", WJValue("unknown")}}},
  };
  return rows;
}

class ControlListings : public zq::test::HostTest, public ::testing::WithParamInterface<Configuration> {};

// The options are applied in their listed order, and then the whole drive's listing is compared
// with the golden file.
TEST_P(ControlListings, AreKept) {
  const Configuration& c = GetParam();
  Instance block(CreateBlock(c.block));
  for (const Option& o : c.options) SetUser(*block, o.path, o.value);
  zq::test::ExpectListing(zq::test::DriveListing(*block), std::string("control/") + c.listing);
}

// NameBy gives each instantiated case its listing name.
INSTANTIATE_TEST_SUITE_P(Blocks, ControlListings, ::testing::ValuesIn(Configurations()),
                         zq::test::NameBy(&Configuration::listing));

// "ZQ_Eqn1" to "ZQ_Eqn<n>".
std::set<std::string> Numbered(const char* prefix, std::initializer_list<int> numbers) {
  std::set<std::string> names;
  for (int n : numbers) names.insert(prefix + std::to_string(n));
  return names;
}
// Used for LOGICGATE, whose equations run from ZQ_Eqn1 to ZQ_Eqn14 without gaps.
std::initializer_list<int> kOneToFourteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// For each block, the union of its configurations' listings must reach exactly the listed
// equations and conditions, the given number of procedure sites, and its statement table. A
// configuration added without a golden listing, or one that drops a branch, shows up here.
TEST(ControlListingsReach, EveryEquationConditionSiteAndStatementOfEachBlock) {
  struct Block {
    const char* name;
    std::set<std::string> equations, conditions;
    std::size_t sites;
    // Some tables go past the default run's last statement, for example {1, 16} for TIMEDATA,
    // whose first default round ended at 15, so other configurations must reach the rest.
    zq::test::StatementTable statements;  // the block's assignment table
  };
  const std::vector<Block> blocks = {
      {"SENSOR",
       Numbered("ZQ_Eqn", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
       Numbered("ZQ_If", {1, 3}),
       2,
       {1, 27}},
      {"SIGNALSELECTOR", Numbered("ZQ_Eqn", {1, 2, 3}), Numbered("ZQ_If", {1}), 0, {1, 9}},
      {"TIMEDATA", Numbered("ZQ_Eqn", {1, 2, 3, 4, 5, 6, 7, 8}), {}, 0, {1, 16}},
      {"LOGICCOMPARE",
       Numbered("ZQ_Eqn", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
       Numbered("ZQ_If", {2, 4, 6, 8, 10, 12}),
       0,
       {1, 5}},
      {"ONOFFCONTROL",
       Numbered("ZQ_Eqn", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                           16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}),
       Numbered("ZQ_If", {2, 4, 5, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18}),
       1,
       {1, 51}},
      {"LOGICGATE", Numbered("ZQ_Eqn", kOneToFourteen), Numbered("ZQ_If", {9, 11, 13}), 0, {1, 25}},
  };
  for (const Block& b : blocks) {
    SCOPED_TRACE(b.name);
    std::vector<std::string> listings;
    // Only configurations of this block are gathered, matched on the exported name.
    for (const Configuration& c : Configurations())
      if (std::string(c.block) == b.name) listings.push_back(std::string("control/") + c.listing);
    const zq::test::Reach reach = zq::test::ListingsReach(listings);
    EXPECT_EQ(reach.equations, b.equations);
    EXPECT_EQ(reach.conditions, b.conditions);
    EXPECT_EQ(reach.sites.size(), b.sites);
    // An empty text means the statements reached match the table.
    EXPECT_EQ(zq::test::StatementDifferences(b.statements, reach.statements), "");
  }
}

}  // namespace
