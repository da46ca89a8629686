// The power-law rate law inside a configuration: which equations it declares for each configuration its
// reaction may have, that both walks agree over its options, the start values it computes from the state
// as its statements write them, and what it does when a link or an element is missing.
#include "library/reactions/power_law_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "library/frame/allocation.h"
#include "tests/reactions/rate_law_bench.h"
#include "tests/reactions/statement_rows.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::RateLawBench;
using zq::test::rates::Names;
using zq::test::rates::Reaction;

ZQ_POWERLAWRXNRATE* NewLaw() {
  auto* law = zq::New<ZQ_POWERLAWRXNRATE>(true);
  law->AddRef();
  return law;
}

class PowerLaw : public zq::test::HostTest {};

struct Case {
  const char* name;
  std::string settings;  // lines added to reaction R1
  std::string global;    // lines before the reaction
  std::string exponents;
  std::vector<std::string> equations;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PowerLawDeclarations : public zq::test::HostTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PowerLawDeclarations, DeclaresTheEquationsOfItsConfiguration) {
  const Case& c = GetParam();
  ZQ_POWERLAWRXNRATE* law = NewLaw();
  RateLawBench bench(c.global + Reaction("PowerLaw", c.settings, c.exponents), "R1", law);
  bench.Drive();
  zq::test::ExpectWalksAgree(*law);
  EXPECT_EQ(Names(*law, law->GroupBase()), c.equations);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, PowerLawDeclarations,
    ::testing::Values(
        Case{"Forward",
             "",
             "",
             "  exponent A 1 B 2\n",
             {"RateConstant@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn8@3", "ZQ_Eqn8@3", "DFTerm@4", "ZQ_Eqn20@5",
              "ZQ_Eqn21@5", "ZQ_Eqn22@5", "ReactionRate@6"}},
        Case{"ForwardOnPartialPressures",
             "  set CBASIS Partial pressure\n",
             "",
             "  exponent A 1 B 2\n",
             {"RateConstantP@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn7@3", "ZQ_Eqn7@3", "DFTerm@4", "ZQ_Eqn20@5",
              "ZQ_Eqn21@5", "ZQ_Eqn22@5", "ReactionRate@6"}},
        Case{"PartialPressuresInBar",
             "  set CBASIS Partial pressure\n  set PRESUNIT bar\n  set KMETHOD Reference\n",
             "",
             "  exponent A 1 B 2\n",
             {"RateConstant@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn7@3", "ZQ_Eqn7@3", "DFTerm@4", "ZQ_Eqn20@5",
              "ZQ_Eqn21@5", "ZQ_Eqn22@5", "ReactionRate@6"}},
        Case{"ReverseFromEquilibrium",
             "  reversible Yes\n",
             "",
             "  exponent A 1 B 2\n",
             {"RateConstant@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn8@3", "ZQ_Eqn8@3", "DFTerm@4",
              "ZQ_Eqn14@5", "ZQ_Eqn15@5", "ZQ_Eqn16@5", "ZQ_Eqn17@5", "ZQ_Eqn17@5", "ZQ_Eqn17@5",
              "DFTermrev@5", "ReactionRate@6"}},
        Case{"ReverseGivenByTheUser",
             "  reversible Yes\n  reverse-exponent C 1\n  set REVPARAMCALC User-Specified\n",
             "",
             "  exponent A 1 B 2\n",
             {"RateConstant@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn8@3", "ZQ_Eqn8@3", "DFTerm@4",
              "DFConst@5", "DFConstRev@5", "RateConstantRev@5", "ZQ_Eqn17@5", "DFTermrev@5",
              "ReactionRate@6"}},
        Case{"PowersByProcedureOnACatalyst",
             "  reversible Yes\n  reverse-exponent C 1\n  set RBASIS Cat-Wt\n",
             "set POWMETHOD Procedure\n",
             "  exponent A 1 B 2\n",
             {"RateConstant@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn9@3", "ZQ_Eqn9@3", "DFTerm@4",
              "ZQ_Eqn14@5", "ZQ_Eqn15@5", "ZQ_Eqn16@5", "ZQ_Eqn18@5", "DFTermrev@5", "ReactionRate@6"}},
        Case{"NoComponentsInTheDrivingForce",
             "  set KMETHOD Reference\n",
             "",
             "",
             {"RateConstant@1", "DFTerm@4", "ZQ_Eqn20@5", "ZQ_Eqn21@5", "ZQ_Eqn22@5", "ReactionRate@6"}}),
    zq::test::CaseName());

}  // namespace

namespace {

// The rate constant, the scaled power terms, the user's driving-force constants and the rate per catalyst
// weight as the host reads them: operators, operand order, and each constant with its kind (1e-35, 0.001,
// 1.0 and -1000000.0 as reals, 1 and 100 as integers).
struct TreeCase {
  const char* name;
  std::string settings;  // lines added to reaction R1
  const char* equation;
  std::string infix;
};
void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }

class PowerLawTrees : public zq::test::HostTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(PowerLawTrees, HandOverTheirTrees) {
  const TreeCase& c = GetParam();
  ZQ_POWERLAWRXNRATE* law = NewLaw();
  RateLawBench bench(Reaction("PowerLaw", c.settings), "R1", law);
  bench.Drive();
  zq::host::Driver driver;
  ASSERT_GE(driver.Run(*law).jacPattern, 0);
  std::vector<std::string> trees;
  for (const zq::host::Emitted& e : law->Emissions())
    if (e.kind == zq::host::Emitted::Equation && e.name == c.equation)
      trees.push_back(zq::host::RenderInfix(e.tokens));
  ASSERT_FALSE(trees.empty()) << c.equation;
  EXPECT_EQ(trees.front(), c.infix);
}

const char* const kArrhenius = "exp(-1000000.0 * /RXNPARAM(R1).ACT_ENERGY / (R * (/T + C_TO_K)))";
const char* const kReferenceArrhenius =
    "exp(-(1000000.0 * /RXNPARAM(R1).ACT_ENERGY / R * (1 / (/T + C_TO_K) - 1 / (/RXNPARAM(R1).TREF + "
    "C_TO_K))))";
const char* const kReferenceRatio =
    "((/T + C_TO_K) / (/RXNPARAM(R1).TREF + C_TO_K)) ^ /RXNPARAM(R1).TEMP_EXP";

INSTANTIATE_TEST_SUITE_P(
    Equations, PowerLawTrees,
    ::testing::Values(
        TreeCase{"Standard", "", "RateConstant",
                 std::string("/K(R1) - /RXNPARAM(R1).PRE_EXP * (/T + C_TO_K) ^ /RXNPARAM(R1).TEMP_EXP * ") +
                     kArrhenius},
        TreeCase{"StandardOnPartialPressures", "  set CBASIS Partial pressure\n", "RateConstantP",
                 std::string("/K(R1) / (1e-35 + /RXNPARAM(R1).PRE_EXP) - (/T + C_TO_K) ^ "
                             "/RXNPARAM(R1).TEMP_EXP * ") +
                     kArrhenius},
        TreeCase{
            "Reference", "  set KMETHOD Reference\n", "RateConstant",
            std::string("/K(R1) - /RXNPARAM(R1).PRE_EXP * ") + kReferenceRatio + " * " + kReferenceArrhenius},
        TreeCase{"ReferenceOnPartialPressures", "  set KMETHOD Reference\n  set CBASIS Partial pressure\n",
                 "RateConstantP",
                 std::string("/K(R1) / (1e-35 + /RXNPARAM(R1).PRE_EXP) - ") + kReferenceRatio + " * " +
                     kReferenceArrhenius},
        TreeCase{"PowerScaledByTheConcentrationUnit", "  set CBASIS Partial pressure\n", "ZQ_Eqn7",
                 "-(0.001 * (/RXNPARAM(R1).CONCUNITCONV1 * (COMPDRVFORCETERM(A) - max(CONCUSER(A), 1e-35) ^ "
                 "/RXNPARAM(R1).EXPONENT(A))))"},
        TreeCase{"PowerScaledByAHundred", "", "ZQ_Eqn8",
                 "-(100 * (COMPDRVFORCETERM(A) - max(CONCUSER(A), 1e-35) ^ /RXNPARAM(R1).EXPONENT(A)))"},
        TreeCase{"ForwardConstantOfTheUser",
                 "  reversible Yes\n  reverse-exponent C 1\n  set REVPARAMCALC User-Specified\n", "DFConst",
                 "DFC - exp(/RXNPARAM(R1).POWERLAW(1).AF + /RXNPARAM(R1).POWERLAW(1).BF / (/T + C_TO_K) + "
                 "(/RXNPARAM(R1).POWERLAW(1).CF * ln(/T + C_TO_K) + /RXNPARAM(R1).POWERLAW(1).DF * (/T + "
                 "C_TO_K)))"},
        TreeCase{"ReverseConstantOfTheUser",
                 "  reversible Yes\n  reverse-exponent C 1\n  set REVPARAMCALC User-Specified\n",
                 "DFConstRev",
                 "DFCREV - exp(/RXNPARAM(R1).POWERLAW(1).AR + /RXNPARAM(R1).POWERLAW(1).BR / (/T + C_TO_K) + "
                 "(/RXNPARAM(R1).POWERLAW(1).CR * ln(/T + C_TO_K) + /RXNPARAM(R1).POWERLAW(1).DR * (/T + "
                 "C_TO_K)))"},
        TreeCase{"RatePerCatalystWeight", "  set RBASIS Cat-Wt\n", "ReactionRate",
                 "/RATE(R1) * /HOLDUP(Vapor) - HR_TO_S * /RXNPARAM(R1).RATEUNITCONV * (DRVSCALE * (1.0 - "
                 "/IRXNCFGMODEL(1).BEDVOIDAGE) * (/IRXNCFGMODEL(1).CATDENSITY * /CATEFF(Vapor) * (/K(R1) * "
                 "/DRVFORCETERM(R1) - /KREV(R1) * /DRVFORCETERMREV(R1))))"}),
    zq::test::CaseName());

// The start values follow the statements term by term: the concentration powers add 1e-35 to the
// concentration (a zero concentration gives 1e-35 raised to the exponent, not 0), the scale on partial
// pressures in N/sqm is 100000 raised to the sum of the forward exponents, and the rate multiplies the
// constant, the driving forces and the unit factors in the statements' order.
TEST_F(PowerLaw, StartValuesFollowTheStatementsAsWritten) {
  ZQ_POWERLAWRXNRATE* law = NewLaw();
  RateLawBench bench(Reaction("PowerLaw", "  set CBASIS Partial pressure\n  set ACT_ENERGY 0.01\n"), "R1",
                     law);
  bench.Set("T", WJValue(100.0));
  bench.Drive();
  bench.Set("DRVFORCE(1).CONC(A)", WJValue(20000.0));
  bench.Set("DRVFORCE(1).CONC(B)", WJValue(0.0));
  bench.Drive();
  // Partial pressures in N/sqm, the default unit: one N/sqm each, no gauge offset.
  const double c1 = 1.0, c2 = 0.0;
  // The rate in the default unit, kmol/cum-s.
  const double rateUnit = 1.0;
  const double ta = 100.0 + 273.15;
  const double k = 1000.0 * std::pow(ta, 0.0) * std::exp((0.01 * -1000000) / (8.31433 * ta));
  EXPECT_DOUBLE_EQ(bench.Value("K(R1)"), k);
  const double userA = (20000.0 - c2) / c1, userB = (0.0 - c2) / c1;
  EXPECT_EQ(bench.Value("LAW.CONCUSER(A)"), userA);
  const double factorA = std::pow(userA + 1e-35, 1.0), factorB = std::pow(userB + 1e-35, 2.0);
  EXPECT_EQ(bench.Value("LAW.COMPDRVFORCETERM(A)"), factorA);
  EXPECT_EQ(bench.Value("LAW.COMPDRVFORCETERM(B)"), factorB);
  EXPECT_GT(factorB, 0.0) << "a zero concentration enters as 1e-35 raised to its exponent";
  EXPECT_EQ(bench.Value("LAW.DRVSCALE"), 1e15);
  const double force = 1 / 1e15 * 1.0 * (factorB * (factorA * 1.0));
  EXPECT_DOUBLE_EQ(bench.Value("DRVFORCETERM(R1)"), force);
  EXPECT_EQ(bench.Value("KREV(R1)"), 0.0);
  EXPECT_EQ(bench.Value("DRVFORCETERMREV(R1)"), 0.0);
  EXPECT_DOUBLE_EQ(bench.Value("RATE(R1)"), 3600 * rateUnit * (1e15 * (k * force - 0.0 * 0.0)));
}

// The rate constant's start value and its equation are one expression: on the start values its residual
// is exactly zero for either method of the temperature dependence, and so is the rate's per reactor volume.
TEST_F(PowerLaw, StartValuesSatisfyTheirEquationsExactly) {
  for (const char* method : {"Standard", "Reference"}) {
    SCOPED_TRACE(method);
    ZQ_POWERLAWRXNRATE* law = NewLaw();
    RateLawBench bench(
        Reaction("PowerLaw", std::string("  reversible Yes\n  set KMETHOD ") + method +
                                 "\n  set ACT_ENERGY 0.7\n  set TEMP_EXP 1.3\n  set TREF 57\n"),
        "R1", law);
    bench.Set("T", WJValue(123.4));
    bench.Drive();
    bench.Set("DRVFORCE(1).CONC(A)", WJValue(0.3));
    bench.Set("DRVFORCE(1).CONC(B)", WJValue(0.7));
    bench.Set("KEQ(R1)", WJValue(2.5));
    bench.Drive();
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(*law).jacPattern, 0);
    std::vector<zq::host::Residual> residuals;
    std::string error;
    ASSERT_TRUE(zq::host::EvaluateResiduals(law->Emissions(), &residuals, &error)) << error;
    ASSERT_NE(bench.Value("K(R1)"), 0.0);
    ASSERT_NE(bench.Value("RATE(R1)"), 0.0);
    int checked = 0;
    for (const zq::host::Residual& r : residuals)
      if (r.name == "RateConstant" || r.name == "ReactionRate") {
        EXPECT_EQ(r.value, 0.0) << r.name;
        ++checked;
      }
    EXPECT_EQ(checked, 2);
  }
}

// With the reverse parameters from equilibrium, the reverse rate constant divides by KEQ + 1e-5 and the
// reaction gets one equilibrium-constant submodel naming the configuration.
TEST_F(PowerLaw, AReverseFromEquilibriumDividesByTheGuardedConstant) {
  ZQ_POWERLAWRXNRATE* law = NewLaw();
  RateLawBench bench(Reaction("PowerLaw", "  reversible Yes\n"), "R1", law);
  bench.Drive();
  bench.Set("KEQ(R1)", WJValue(0.0));
  bench.Drive();
  EXPECT_DOUBLE_EQ(bench.Value("KREV(R1)"), bench.Value("K(R1)") / (0.0 + 1e-5));
  EXPECT_EQ(law->EQUILCALC.ElementCount(), 1);
  EXPECT_EQ(bench.Value("LAW.DFC"), 1.0);
  EXPECT_EQ(bench.Value("LAW.DFCREV"), 1.0);
}

// A reaction the configuration does not hold: the statements that need it are not carried out and both
// walks fail at their first site, with nothing declared and nothing dereferenced.
TEST_F(PowerLaw, AReactionTheConfigurationLacksFailsBothWalks) {
  ZQ_POWERLAWRXNRATE* law = NewLaw();
  RateLawBench bench(Reaction("PowerLaw", ""), "R9", law);
  const std::size_t mark = zq::test::JournalMark();
  bench.Drive();
  for (const auto& row : zq::test::StatementRows(mark))
    if (row.target.rfind("LAW.", 0) == 0 && row.target != "LAW.IRXNCFG") {
      EXPECT_LE(row.statement, 7) << row;
    }
  zq::host::Driver driver;
  const zq::host::DriveResult result = driver.Run(*law);
  EXPECT_LT(result.setUpEquations, 0);
  EXPECT_LT(result.jacPattern, 0);
  EXPECT_TRUE(Names(*law, law->GroupBase()).empty());
}

// A procedure object that cannot be created fails the pattern at its site rather than giving a shorter
// success.
TEST_F(PowerLaw, ARefusedProcedureObjectFailsThePattern) {
  ZQ_POWERLAWRXNRATE* law = NewLaw();
  RateLawBench bench(Reaction("PowerLaw", ""), "R1", law);
  bench.Drive();
  bench.Set("IRXNCFGMODEL(1).POWMETHOD", WJValue("Procedure"));
  bench.Drive();
  zq::host::Driver driver;
  ASSERT_GT(driver.SetUpEquations(*law), 0);
  zq::host::FailAllocationsAfter(0);
  EXPECT_LT(zq::test::JacPattern(*law), 0);
  zq::host::FailAllocationsAfter(-1);
  EXPECT_EQ(Names(*law, law->GroupBase()),
            (std::vector<std::string>{"RateConstant@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2"}));
}

}  // namespace
