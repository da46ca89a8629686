// Every rate unit and every pressure unit: the statement that converts it and the constants it gives, in
// the per-reaction union and, for the pressure units, in the GLHHW class parameters.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "library/reactions/kinetic_parameters.h"
#include "library/reactions/parameter_unions.h"
#include "tests/reactions/statement_rows.h"
#include "tests/support/case_name.h"

// The factories are called directly, giving complete instances of the per-reaction union and of
// the GLHHW class parameters.
extern "C" ZQ_KVXRXNPARAMUNION* KVXRXNPARAMUNIONFactory();
extern "C" ZQ_GLHHWCLSPARAM* GLHHWCLSPARAMFactory();

namespace {

using zq::test::Instance;
using zq::test::StatementRow;
using Rows = std::vector<StatementRow>;

// The statements from `from` to `to` that a structure issues in one run.
Rows StatementsBetween(ZQ_ModelType& structure, int from, int to) {
  // Dimensions are set before the mark is taken, so only statements from ExecuteAssignments are
  // counted. The range from..to is inclusive.
  structure.SetDims();
  std::size_t mark = zq::test::JournalMark();
  structure.ExecuteAssignments(100, 0);
  Rows rows;
  for (const StatementRow& row : zq::test::StatementRows(mark))
    if (row.statement >= from && row.statement <= to) rows.push_back(row);
  return rows;
}

// Comparing bit patterns makes the factor match the literal's double exactly, with no tolerance.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The gauge units sit two statements apart, 26, 28, 30 and 32, because each one issues its factor
// and then its offset.
struct PressureCase {
  const char* unit;
  int glhhwStatement;  // of the factor in the class parameters; the reaction's is 47 later
  const char* kind;    // the factor is written as an integer or as a real
  double factor;
  bool gauge;
};
void PrintTo(const PressureCase& c, std::ostream* out) { *out << c.unit; }

class PressureUnits : public zq::test::HostTest, public ::testing::WithParamInterface<PressureCase> {
 protected:
  // The statements expected once the basis has been found to be partial pressure: the unit's factor, and
  // for a gauge unit the offset of 100000 N/sqm.
  Rows Expected(int statement) const {
    const PressureCase& c = GetParam();
    // The value text is left empty here, since Check compares only statement number, target and
    // kind.
    Rows rows = {{statement, "CONCUNITCONV1", "", c.kind}};
    if (c.gauge) rows.push_back({statement + 1, "CONCUNITCONV2", "100000", "real"});
    return rows;
  }
  // The value text is not compared here. The factor itself is checked afterwards, through SameBits
  // on the converted real.
  static void Check(const Rows& actual, const Rows& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
      EXPECT_EQ(actual[i].statement, expected[i].statement);
      EXPECT_EQ(actual[i].target, expected[i].target);
      EXPECT_EQ(actual[i].kind, expected[i].kind);
    }
  }
};

TEST_P(PressureUnits, ConvertTheClassParametersOnAPartialPressureBasis) {
  const PressureCase& c = GetParam();
  Instance cls(GLHHWCLSPARAMFactory());
  // The basis is given in upper case here and in mixed case in the reaction test, so it matches
  // whatever the case.
  cls->CBASIS.SetUserValue(WJValue("PARTIAL PRESSURE"));
  cls->PRESUNIT.SetUserValue(WJValue(c.unit));
  Check(StatementsBetween(*cls, 14, 33), Expected(c.glhhwStatement));
  EXPECT_TRUE(SameBits(cls->CONCUNITCONV1.Real(), c.factor)) << cls->CONCUNITCONV1.Real();
  // A unit that is not gauge leaves CONCUNITCONV2 at 0.
  EXPECT_EQ(cls->CONCUNITCONV2.Real(), c.gauge ? 100000.0 : 0.0)
      << "every gauge unit reads from 100000 N/sqm";
}

TEST_P(PressureUnits, ConvertTheReactionOnAPartialPressureBasis) {
  const PressureCase& c = GetParam();
  Instance reaction(KVXRXNPARAMUNIONFactory());
  reaction->CBASIS.SetUserValue(WJValue("Partial pressure"));
  reaction->PRESUNIT.SetUserValue(WJValue(c.unit));
  // The reaction's statements come 47 after the class parameters'. For example, psi is statement
  // 15 in GLHHW and 62 in the union, both inside the range 61 to 80.
  Check(StatementsBetween(*reaction, 61, 80), Expected(c.glhhwStatement + 47));
  EXPECT_TRUE(SameBits(reaction->CONCUNITCONV1.Real(), c.factor)) << reaction->CONCUNITCONV1.Real();
  EXPECT_EQ(reaction->CONCUNITCONV2.Real(), c.gauge ? 100000.0 : 0.0);
}

// On a fugacity basis no pressure statement runs, so the conversions stay at their defaults of 1
// and 0.
TEST_P(PressureUnits, LeaveOtherBasesUnconverted) {
  const PressureCase& c = GetParam();
  Instance reaction(KVXRXNPARAMUNIONFactory());
  reaction->CBASIS.SetUserValue(WJValue("Fugacity"));
  reaction->PRESUNIT.SetUserValue(WJValue(c.unit));
  EXPECT_TRUE(StatementsBetween(*reaction, 61, 80).empty());
  EXPECT_EQ(reaction->CONCUNITCONV1.Real(), 1.0);
  EXPECT_EQ(reaction->CONCUNITCONV2.Real(), 0.0);
}

// Only N/sqm and mbar write their factor as an integer. Every other unit writes a real.
INSTANTIATE_TEST_SUITE_P(Table, PressureUnits,
                         ::testing::Values(PressureCase{"N/sqm", 14, "int", 1.0, false},
                                           PressureCase{"psi", 15, "real", 6894.7573, false},
                                           PressureCase{"atm", 16, "real", 101325.0, false},
                                           PressureCase{"lbf/sqft", 17, "real", 47.880259, false},
                                           PressureCase{"bar", 18, "real", 100000.0, false},
                                           PressureCase{"torr", 19, "real", 133.32237, false},
                                           PressureCase{"in-water", 20, "real", 249.0889, false},
                                           PressureCase{"kg/sqcm", 21, "real", 98066.5, false},
                                           PressureCase{"MMHG", 22, "real", 133.3223684, false},
                                           PressureCase{"kPa", 23, "real", 1000.0, false},
                                           PressureCase{"mm-water", 24, "real", 9.80665, false},
                                           PressureCase{"mbar", 25, "int", 100.0, false},
                                           PressureCase{"psig", 26, "real", 6894.7573, true},
                                           PressureCase{"atmg", 28, "real", 101325.0, true},
                                           PressureCase{"barg", 30, "real", 100000.0, true},
                                           PressureCase{"kg/sqcmg", 32, "real", 98066.5, true}),
                         zq::test::NameBy(&PressureCase::unit));

struct RateCase {
  const char* basis;
  bool volume;  // the basis names the reactor volume
  const char* unit;
  int statement;
  const char* kind;
  double factor;
};
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.basis << " " << c.unit; }

class RateUnits : public zq::test::HostTest, public ::testing::WithParamInterface<RateCase> {};

// Exactly two rows come back: statement 48 first sets RATEUNITCONV to 1, and then the unit's own
// statement sets the factor.
TEST_P(RateUnits, GiveTheFactorToKmolPerSecond) {
  const RateCase& c = GetParam();
  Instance reaction(KVXRXNPARAMUNIONFactory());
  reaction->RBASIS.SetUserValue(WJValue(c.basis));
  // The unit of the other basis is left at a value of its own that must not be read.
  reaction->RATEUNITVOL.SetUserValue(WJValue(c.volume ? c.unit : "mol/cc-s"));
  reaction->RATEUNITCATWT.SetUserValue(WJValue(!c.volume ? c.unit : "mol/gm-s"));
  Rows rows = StatementsBetween(*reaction, 48, 56);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (StatementRow{48, "RATEUNITCONV", "1", "real"}));
  EXPECT_EQ(rows[1].statement, c.statement);
  EXPECT_EQ(rows[1].kind, c.kind);
  EXPECT_TRUE(SameBits(reaction->RATEUNITCONV.Real(), c.factor)) << reaction->RATEUNITCONV.Real();
}

// Volume units use statements 49 to 52 and catalyst-weight units use 53 to 56. The "cat-wt" and
// "MOL/CC-S" cases show that neither the basis nor the unit depends on case.
INSTANTIATE_TEST_SUITE_P(
    Table, RateUnits,
    ::testing::Values(RateCase{"Reac-Vol", true, "kmol/cum-s", 49, "int", 1.0},
                      RateCase{"Reac-Vol", true, "lbmol/cuft-hr", 50, "real", 0.004449573},
                      RateCase{"Reac-Vol", true, "kmol/cum-hr", 51, "real", 0.00027777778},
                      RateCase{"Reac-Vol", true, "MOL/CC-S", 52, "real", 1000.0},
                      RateCase{"Cat-Wt", false, "kmol/kg-s", 53, "int", 1.0},
                      RateCase{"Cat-Wt", false, "lbmol/lb-hr", 54, "real", 0.00027777778},
                      RateCase{"cat-wt", false, "kmol/kg-hr", 55, "real", 0.00027777778},
                      RateCase{"Cat-Wt", false, "mol/gm-s", 56, "real", 1.0}),
    zq::test::NameBy([](const RateCase& c) { return zq::test::NameOf(c.basis, c.unit); }));

}  // namespace
