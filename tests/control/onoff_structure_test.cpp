// The on/off controller's run-time IFs: where each stands, how deep it is nested and which equations each
// branch holds, for every structure-time choice; and the trees of its equations.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>

#include "tests/control/control_fixture.h"

namespace {

using zq::test::CreateBlock;
using zq::test::Instance;
using zq::test::Lines;
using zq::test::SetUser;
using zq::test::Structure;

// Equations as "<name>@<position>", conditions as "<name>/<depth>@<position>", branch ends as "|".
Lines Sequence(const ZQ_ModelType& block) {
  Lines out;
  // Emissions are read in the order the block produced them. An item of any other kind adds
  // nothing to the sequence.
  for (const auto& item : block.Emissions()) {
    std::string at = "@" + std::to_string(item.position);
    if (item.kind == zq::host::Emitted::Equation) out.push_back(item.name + at);
    if (item.kind == zq::host::Emitted::Condition)
      out.push_back(item.name + "/" + std::to_string(item.depth) + at);
    // A branch end carries neither name nor position here, so consecutive "|" entries are
    // consecutive branch ends.
    if (item.kind == zq::host::Emitted::Conditional) out.push_back("|");
  }
  return out;
}

class OnOffStructure : public zq::test::HostTest {
 protected:
  // A controller with the options given, driven through the host's build; it holds one reference.
  ZQ_ModelType* Drive(std::vector<std::pair<std::string, WJValue>> options) {
    ZQ_ModelType* block = CreateBlock("ONOFFCONTROL");
    // Options are set in the order given, all before the driver builds the block, so the build
    // sees every structure-time choice.
    for (const auto& [path, value] : options) SetUser(*block, path, value);
    zq::host::Driver driver;
    // This is EXPECT rather than ASSERT: a failed build is recorded but the block is still
    // returned, so each caller's own comparisons still run and report.
    EXPECT_EQ(driver.Run(*block).error, "");
    return block;
  }
};

TEST_F(OnOffStructure, NestedIfsStandAtTheirPositionsWithTheirDepths) {
  // Only the output connection is set. The clipping and tracking options keep their defaults,
  // which here select ZQ_Eqn4, the tracking equations ZQ_Eqn11 and ZQ_Eqn14, and ZQ_Eqn28.
  Instance block(Drive({{"OP.ISCONNECTEDASOUTPUT", WJValue(true)}}));
  // All equations and conditions of one nested structure share a position, so positions run from 0
  // to 10 for eleven equations; the inline comments count positions from 1. The names skip
  // ZQ_Eqn5, ZQ_Eqn12, ZQ_Eqn15, ZQ_Eqn23 to ZQ_Eqn27 and ZQ_Eqn29, which are emitted only under
  // other options.
  const Lines expected = {"ZQ_Eqn1@0",
                          // Position 2: the scaled PV, clipped only outside solution mode 1.
                          "ZQ_Eqn2@1", "|", "ZQ_If2/1@1", "ZQ_Eqn3@1", "|", "ZQ_Eqn4@2", "ZQ_Eqn6@3",
                          "ZQ_Eqn7@4", "ZQ_Eqn8@5", "ZQ_Eqn9@6", "ZQ_Eqn10@7",
                          // Position 9: the set point, two deep.
                          "ZQ_Eqn11@8", "|", "ZQ_If5/2@8", "ZQ_Eqn13@8", "|", "|", "ZQ_If4/1@8", "ZQ_Eqn14@8",
                          "|", "ZQ_If7/2@8", "ZQ_Eqn16@8", "|", "|",
                          // Position 10: the output logic, four deep.
                          "ZQ_Eqn17@9", "|", "ZQ_If12/3@9", "ZQ_Eqn18@9", "|", "ZQ_If13/4@9", "ZQ_Eqn19@9",
                          "|", "|", "|", "ZQ_If11/2@9", "ZQ_Eqn20@9", "|", "|", "ZQ_If10/1@9", "ZQ_Eqn21@9",
                          "|", "ZQ_If14/2@9", "ZQ_Eqn22@9", "|", "|", "ZQ_Eqn28@10"};
  EXPECT_EQ(Sequence(*block), expected);
}

TEST_F(OnOffStructure, BranchesHoldTheirEquationsForEveryStructureTimeChoice) {
  struct Row {
    const char* sp;
    const char* track;
    const char* op;
    bool connected;
    std::string structure;
  };
  // ZQ_If2 chooses PV clipping at run time from PVCLIPPING, so both its branches appear in every
  // row. Each position ends with a space, and a condition's two branches follow it in braces.
  const std::string scaled = "ZQ_Eqn1 ZQ_If2{ZQ_Eqn2}{ZQ_Eqn3} ";
  const std::string fixedScalings = " ZQ_Eqn6 ZQ_Eqn7 ZQ_Eqn8 ZQ_Eqn9 ZQ_Eqn10 ";
  const std::string tracking = "ZQ_If4{ZQ_If5{ZQ_Eqn11}{ZQ_Eqn13}}{ZQ_If7{ZQ_Eqn14}{ZQ_Eqn16}} ";
  const std::string holding = "ZQ_If4{ZQ_If5{ZQ_Eqn12}{ZQ_Eqn13}}{ZQ_If7{ZQ_Eqn15}{ZQ_Eqn16}} ";
  const std::string asOutput =
      "ZQ_If10{ZQ_If11{ZQ_If12{ZQ_Eqn17}{ZQ_If13{ZQ_Eqn18}{ZQ_Eqn19}}}{ZQ_Eqn20}}{ZQ_If14{ZQ_Eqn21}{ZQ_Eqn22}"
      "} ";
  const std::string notAsOutput =
      "ZQ_If15{ZQ_If16{ZQ_If17{ZQ_Eqn23}{ZQ_If18{ZQ_Eqn24}{ZQ_Eqn25}}}{ZQ_Eqn26}}{ZQ_Eqn27} ";
  // SPCLIPPING picks ZQ_Eqn4 or ZQ_Eqn5, PVTRACK the tracking or holding set, the output
  // connection the asOutput or notAsOutput tree, and OPCLIPPING ZQ_Eqn28 or ZQ_Eqn29. The values
  // "yes", "YES" and "no" show that matching ignores case. The four rows give each option both
  // values but do not cover every combination.
  const std::vector<Row> rows = {
      {"Yes", "Yes", "Yes", true, scaled + "ZQ_Eqn4" + fixedScalings + tracking + asOutput + "ZQ_Eqn28"},
      {"yes", "Yes", "No", false, scaled + "ZQ_Eqn4" + fixedScalings + tracking + notAsOutput + "ZQ_Eqn29"},
      {"No", "No", "YES", false, scaled + "ZQ_Eqn5" + fixedScalings + holding + notAsOutput + "ZQ_Eqn28"},
      {"No", "no", "No", true, scaled + "ZQ_Eqn5" + fixedScalings + holding + asOutput + "ZQ_Eqn29"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.sp) + " " + row.track + " " + row.op + (row.connected ? " connected" : ""));
    Instance block(Drive({{"SPCLIPPING", WJValue(row.sp)},
                          {"PVTRACK", WJValue(row.track)},
                          {"OPCLIPPING", WJValue(row.op)},
                          {"OP.ISCONNECTEDASOUTPUT", WJValue(row.connected)}}));
    EXPECT_EQ(Structure(*block), row.structure);
    // Eleven positions whatever the branches hold.
    EXPECT_EQ(block->LocalEqnCount(), 11);
  }
}

TEST_F(OnOffStructure, TreesAreHandedAsWritten) {
  // PVTRACK is No, so the holding equations ZQ_Eqn12 and ZQ_Eqn15 are emitted and can be checked;
  // ZQ_Eqn11 is checked on a second block below.
  Instance block(Drive({{"OP.ISCONNECTEDASOUTPUT", WJValue(true)}, {"PVTRACK", WJValue("No")}}));
  std::map<std::string, std::string> text;
  // Branch ends and items with a procedure are skipped; the rest are rendered and keyed by name.
  for (const auto& item : block->Emissions())
    if (item.kind != zq::host::Emitted::Conditional && item.procedure == nullptr)
      text[item.name] = zq::host::RenderInfix(item.tokens);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"ZQ_If2", "\"Yes\" == PVCLIPPING and abs(-1.0 + SOLMODE) > TOL"},
      {"ZQ_Eqn2", "PVS - max(0, min(100, 100 * (PV - PVMIN) / (PVMAX - PVMIN)))"},
      {"ZQ_Eqn3", "PVS - 100 * (PV - PVMIN) / (PVMAX - PVMIN)"},
      {"ZQ_Eqn4", "SPS - max(0, min(100, 100 * (SP - PVMIN) / (PVMAX - PVMIN)))"},
      {"ZQ_Eqn6", "DBHIS - 100 * DBHI / (PVMAX - PVMIN)"},
      {"ZQ_Eqn7", "DBLOWS - 100 * DBLOW / (PVMAX - PVMIN)"},
      {"ZQ_Eqn8", "OPS - 100 * (OP - OPMIN) / (OPMAX - OPMIN)"},
      {"ZQ_Eqn9", "OPMANS - 100 * (OPMAN - OPMIN) / (OPMAX - OPMIN)"},
      {"ZQ_Eqn10", "60.0 * (PVFILTER * $PVSF) / TIMESCALER + (PVSF - PVS)"},
      {"ZQ_If4", "abs(-1.0 + SOLMODE) > TOL"},
      {"ZQ_If5", "AUTOMAN > 0.5 and AUTOMAN < 1.5"},
      {"ZQ_Eqn12", "$SP = 0"},
      {"ZQ_Eqn13", "$SP = 0"},
      {"ZQ_Eqn15", "SP - SPO"},
      {"ZQ_If11", "AUTOMAN < 0.5"},
      {"ZQ_If12", "SPS - PVSF < DBLOWS and PVSF - SPS < DBHIS"},
      {"ZQ_If13", "SPS - PVSF > 0 and \"Direct\" == ACTION or SPS - PVSF < 0 and \"Reverse\" == ACTION"},
      {"ZQ_Eqn17", "$OPMAN = 0"},
      {"ZQ_Eqn18", "0.036000000000000004 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) + (OPMAN - OPMIN)"},
      {"ZQ_Eqn19", "0.036000000000000004 * $OPMAN / TIMESCALER / (OPMAX - OPMIN) + (OPMAN - OPMAX)"},
      {"ZQ_Eqn22", "OP - min(max(OPMIN, OPSS), OPMAX)"},
      {"ZQ_Eqn28", "OP - max(OPMIN, min(OPMAX, OPMAN))"},
  };
  // A name missing from the emissions reads as an empty string through operator[], so it fails the
  // comparison instead of throwing.
  for (const auto& [name, infix] : expected) EXPECT_EQ(text[name], infix) << name;
  // The tracking equation divides both sides by MAX(1, PVMAX).
  Instance tracking(Drive({}));
  for (const auto& item : tracking->Emissions()) {
    if (item.name != "ZQ_Eqn11") continue;
    EXPECT_EQ(zq::host::RenderInfix(item.tokens),
              "3600 * $SP / TIMESCALER / max(1, PVMAX) - 60 / SPFILTER / max(1, PVMAX) * (PV - SP)");
  }
}

// Bit for bit: the rate constant of the on/off drive is the double product 3600 × 1e-5.
TEST_F(OnOffStructure, DriveConstantIsTheExactProduct) {
  Instance block(Drive({}));
  int found = 0;
  for (const auto& item : block->Emissions())
    for (const auto& token : item.tokens)
      if (token.kind == zq::host::Token::Number && token.number > 0.03 && token.number < 0.04) {
        // Bits are compared, not values: the product renders as 0.036000000000000004 in the trees
        // above, so a literal 0.036 would fail.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(token.number), std::bit_cast<std::uint64_t>(3600 * 1e-5));
        ++found;
      }
  EXPECT_EQ(found, 2);  // ZQ_Eqn24 and ZQ_Eqn25
}

}  // namespace
