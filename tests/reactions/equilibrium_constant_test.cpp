// The equilibrium constant of one reaction: its three forms chosen by the configuration, their trees and
// procedures, the composition it is taken at, and its set function.
#include "library/reactions/equilibrium_constant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/reactions/reaction_point.h"
#include "tests/reactions/statement_rows.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::Lines;
using zq::test::ReactionPoint;
using zq::test::Setting;
using zq::test::StatementRow;

// Each test's point takes one reference on creation and returns it in the destructor, so the point
// lasts only for the test body.
struct Point {
  ReactionPoint<ZQ_CALCKEQ>* object = new ReactionPoint<ZQ_CALCKEQ>();
  Point() {
    object->AddRef();
    // The point is named to its configuration and reaction before any drive; later tests set IRXN
    // to "R9" to reach a reaction the configuration does not have.
    object->IRXNCFG.SetUserValue(WJValue("KVX"));
    object->IRXN.SetUserValue(WJValue("R1"));
  }
  ~Point() { object->Release(); }
  ZQ_CALCKEQ& sub() const { return object->SUB; }
};

class EquilibriumConstant : public zq::test::ReactionTest {
 protected:
  // A + B = C, reversible, its reverse parameters from equilibrium; D takes no part.
  void Reaction(const char* method, const char* option, const char* ions,
                std::vector<std::string> comps = {"A", "B", "C", "D"}) {
    // Method and ions arrive as strings, so a case can pass a value outside the known methods
    // ("Unknown") or in lower case ("rigorous").
    Configure(comps,
              {{.name = "R1", .stoich = {{"A", -1}, {"B", -1}, {"C", 1}}, .exponents = {{"A", 1}, {"B", 1}}}},
              {{"Vapor", "Partial pressure"}},
              {{"PROPOPTION", WJValue(option)},
               {"RXNPARAM(R1).REVERSIBLE", WJValue("Yes")},
               {"RXNPARAM(R1).KEQMETHOD", WJValue(method)},
               {"RXNPARAM(R1).HASIONS", WJValue(ions)}});
  }
};

// One form: the method, property option and ions settings, and the equation names expected in the
// order they are declared.
struct FormCase {
  const char* method;
  const char* option;
  const char* ions;
  Lines names;
};
void PrintTo(const FormCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "method", c.method, "option", c.option, "ions", c.ions, "names", c.names);
}

class Forms : public EquilibriumConstant, public ::testing::WithParamInterface<FormCase> {};

// Beyond the names, every emission of ZQ_Eqn1 must fall in the group just above GroupBase and
// every other emission in the next group, so the temperature equation stays apart from the rest.
TEST_P(Forms, DeclareTheirEquationsInTheirOrder) {
  const FormCase& c = GetParam();
  Reaction(c.method, c.option, c.ions);
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  EXPECT_EQ(zq::test::EquationNames(point.sub()), c.names);
  for (const auto& item : point.sub().Emissions())
    EXPECT_EQ(item.group, point.sub().GroupBase() + (item.name == "ZQ_Eqn1" ? 1 : 2)) << item.name;
  zq::test::ExpectWalksAgree(*point.object);
}

// The Simple option with the Rigorous method gives the same three correlation equations as the
// Correlation method. The rigorous ideal-gas form has four ZQ_Eqn4, one per component A to D. The
// lower-case "rigorous" with ions still gives a rigorous form, the electrolyte one.
INSTANTIATE_TEST_SUITE_P(
    EachForm, Forms,
    ::testing::Values(FormCase{"Correlation", "Rigorous", "No", {"ZQ_Eqn1", "LnKeqTermCorr", "KeqTermCorr"}},
                      FormCase{"Rigorous", "Simple", "No", {"ZQ_Eqn1", "LnKeqTermCorr", "KeqTermCorr"}},
                      FormCase{"Rigorous",
                               "Rigorous",
                               "No",
                               {"ZQ_Eqn1", "ZQ_Eqn4", "ZQ_Eqn4", "ZQ_Eqn4", "ZQ_Eqn4", "ZQ_Eqn5",
                                "LnKeqTermRig", "ZQ_Eqn10"}},
                      FormCase{"rigorous",
                               "Rigorous",
                               "Yes",
                               {"ZQ_Eqn1", "ZQ_Eqn7", "ZQ_Eqn7", "ZQ_Eqn7", "ZQ_Eqn8", "LnKeqTermRigElec",
                                "ZQ_Eqn10"}}),
    zq::test::NameBy([](const FormCase& c) { return zq::test::NameOf(c.method, c.option, "Ions", c.ions); }));

// ln K is capped at 35 and K at 1e15; since exp(35) is about 1.6e15, K reaches its cap first, for
// example ln K = 34.6 gives about 1.06e15, which becomes 1e15.
TEST_F(EquilibriumConstant, CorrelationCapsLnKAndK) {
  Reaction("Correlation", "Rigorous", "No");
  Point point;
  Drive(*point.object);
  const std::string p = "/RXNPARAM(R1).";
  const std::string tk = "(TEQ + C_TO_K)";
  EXPECT_EQ(zq::test::Handed(point.sub()),
            (Lines{"ZQ_Eqn1: TEQ - (/T + " + p + "DTEQ(1))",
                   "LnKeqTermCorr: /LNKEQ(R1) - min(" + p + "KEQCOEF(1,1) + " + p + "KEQCOEF(1,2) / " + tk +
                       " + (" + p + "KEQCOEF(1,3) * ln" + tk + " + " + p + "KEQCOEF(1,4) * " + tk + "), 35)",
                   "KeqTermCorr: /KEQ(R1) - min(exp(/LNKEQ(R1)), 1e15)"}));
}

// Lines naming a procedure are dropped, so only the equations are compared; DG_0 weighs each
// component's G_0 by its vapour stoichiometric coefficient in R1.
TEST_F(EquilibriumConstant, IdealGasSumsTheGibbsEnergiesOfTheReactionsComponents) {
  Reaction("Rigorous", "Rigorous", "No");
  Point point;
  Drive(*point.object);
  Lines handed;
  for (const auto& line : zq::test::Handed(point.sub()))
    if (line.find("procedure") == std::string::npos) handed.push_back(line);
  const std::string s = "/CSTOICH(Vapor,";
  EXPECT_EQ(handed, (Lines{"ZQ_Eqn1: TEQ - (/T + /RXNPARAM(R1).DTEQ(1))",
                           "ZQ_Eqn5: DG_0 - sigma(G_0(A) * " + s + "A).COEF(R1), G_0(B) * " + s +
                               "B).COEF(R1), G_0(C) * " + s + "C).COEF(R1))",
                           "LnKeqTermRig: /LNKEQ(R1) - min(-(DG_0 * GJ_TO_KJ / (R * (TEQ + C_TO_K))), 35)",
                           "ZQ_Eqn10: /KEQ(R1) - min(exp(/LNKEQ(R1)), 1e15)"}));
}

// Both options run in one test, with TearDown and SetUp between passes, so each pass starts from a
// fresh fixture. With four components the even composition is 1/4 = 0.25 each, and statement 11
// assigns it only in the rigorous pass.
TEST_F(EquilibriumConstant, TakesTheEvenCompositionOnlyInTheRigorousForms) {
  for (const char* option : {"Rigorous", "Simple"}) {
    SCOPED_TRACE(option);
    TearDown();
    SetUp();
    Reaction("Rigorous", option, "No");
    Point point;
    std::size_t mark = 0;
    Drive(*point.object, &mark);
    const auto rows = zq::test::StatementRows(mark);
    const StatementRow even{11, "SUB.ZEQ(A)", "0.25", "real"};
    EXPECT_EQ(std::find(rows.begin(), rows.end(), even) != rows.end(), std::string(option) == "Rigorous");
    for (const StatementRow& expected :
         {StatementRow{1, "C_TO_K", "273.15", "real"}, StatementRow{2, "GJ_TO_KJ", "1000000", "real"},
          StatementRow{3, "HR_TO_S", "3600", "int"}, StatementRow{4, "R", "8.31433", "real"},
          StatementRow{5, "SUB.P_REF", "1.01325", "real"}, StatementRow{7, "SUB.ZEQ(A).SPEC", "4", "spec"},
          StatementRow{8, "SUB.STOIC_COEF(A).SPEC", "1", "spec"},
          StatementRow{9, "SUB.STOIC_COEF(A)", "0", "int"}})
      EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end()) << expected;
    // EPS is read back as a number so that its written form does not matter.
    auto eps =
        std::find_if(rows.begin(), rows.end(), [](const StatementRow& r) { return r.target == "SUB.EPS"; });
    ASSERT_NE(eps, rows.end());
    EXPECT_EQ(eps->statement, 6);
    EXPECT_EQ(std::stod(eps->value), 1e-8);
  }
}

// With one component the even share is 1/1, so ZEQ(A) is fixed at 1.0 and is not left to the
// solver.
TEST_F(EquilibriumConstant, ASingleComponentIsTakenPure) {
  Configure({"A"}, {{.name = "R1", .stoich = {{"A", -1}}, .exponents = {{"A", 1}}}},
            {{"Vapor", "Mole fraction"}},
            {{"RXNPARAM(R1).REVERSIBLE", WJValue("Yes")}, {"RXNPARAM(R1).KEQMETHOD", WJValue("Rigorous")}});
  Point point;
  Drive(*point.object);
  EXPECT_EQ(point.sub().ZEQ("A").v(), 1.0);
  EXPECT_FALSE(point.sub().ZEQ("A").IsSolverVariable());
}

// An unknown method still drives without error, and only the temperature equation is declared.
TEST_F(EquilibriumConstant, OutsideTheMethodsOnlyTheTemperatureIsDeclared) {
  Reaction("Unknown", "Rigorous", "No");
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  EXPECT_EQ(zq::test::EquationNames(point.sub()), (Lines{"ZQ_Eqn1"}));
}

// With A at -1 and B at +1 the sum is 4.0 × 1 + (-2.5) × (-1) = 6.5.
TEST_F(EquilibriumConstant, SumsTheGibbsEnergiesWithTheCoefficients) {
  Configure({"A", "B"}, {{.name = "R1", .stoich = {{"A", -1}, {"B", 1}}, .exponents = {{"A", 1}}}}, {});
  Point point;
  Drive(*point.object);
  point.sub().G_0("A").SetCurrentValue(-2.5);
  point.sub().G_0("B").SetCurrentValue(4.0);
  EXPECT_EQ(point.sub().Sigma116704568(), 4.0 - -2.5);
  // IRXN is changed without driving again, so the sum reads the reaction name each time it is
  // called.
  point.object->IRXN.SetUserValue(WJValue("R9"));
  EXPECT_EQ(point.sub().Sigma116704568(), 0.0) << "a reaction the configuration does not have sums nothing";
}

// The unknown reaction is set before the drive; equation setup and the Jacobian pattern both
// return negative values, and nothing is emitted.
TEST_F(EquilibriumConstant, AnUnknownReactionFailsBothWalks) {
  Reaction("Correlation", "Rigorous", "No");
  Point point;
  point.object->IRXN.SetUserValue(WJValue("R9"));
  Drive(*point.object);
  EXPECT_LT(point.sub().SetUpEquations(), 0);
  EXPECT_LT(zq::test::JacPattern(point.sub()), 0);
  EXPECT_TRUE(point.sub().Emissions().empty());
}

}  // namespace
