// The electrolyte chemistry: what it registers and assigns, the reactant and product sets its defaults
// derive for small chemistries, the reactions of each component, its tolerances, and its reference by name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "host/framework/flowsheet.h"
#include "library/frame/links.h"
#include "tests/properties/chemistry_support.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/case_name.h"

// The chemistry's factory, called directly and wrapped in Instance so the test owns the object.
extern "C" ZQ_CHEMISTRY* CHEMISTRYFactory();

namespace {

using zq::test::ChemistrySpec;
using zq::test::Instance;
using zq::test::MakeChemistry;

using Chemistry = zq::test::PropertyTest;

// Renders the member at `path` for comparison. An unknown path gives "(none)", a set gives its set
// text, and any other value gives either its quoted string or its integer.
std::string Text(ZQ_CHEMISTRY& chem, const std::string& path) {
  ZQ_Containable* p = zq::host::FindPath(chem, path);
  if (p == nullptr) return "(none)";
  if (auto* set = dynamic_cast<ZQ_Set*>(p)) return set->v().ToText();
  auto* value = dynamic_cast<ZQ_VarParamProp*>(p);
  // A present string wins over the integer, so an empty string prints as "" and not as 0.
  return value->String() != nullptr ? std::string("\"") + value->String() + "\""
                                    : std::to_string(value->Integer());
}

// Checks the registration order, the descriptions, and what one run of a bare two-component
// chemistry records: no equations and a fixed list of statements.
TEST_F(Chemistry, RegistersItsPropertiesInOrderAndAssignsItsDefaults) {
  Components({"A", "B"});
  Instance chem(CHEMISTRYFactory());
  std::vector<std::string> names = zq::test::PropertyNames(*chem);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "NRXN",     "NSRXN",    "METHOD", "STATUS", "CTYPE",   "CSALT",    "RXN_STATUS",
                       "RXN_TYPE", "RXN_FORM", "STOIC",  "REAC",   "PROD",    "ESCALE",   "XTOL",
                       "XTOL2",    "STOL",     "ALOG",   "DLOG",   "R1ARRAY", "R2ARRAY",  "P1ARRAY",
                       "P2ARRAY",  "R1",       "R2",     "P1",     "P2",      "GENARRAY", "RXNSET"}));
  EXPECT_STREQ(chem->STOIC.Description(), "Reaction stoichiomerty");
  EXPECT_STREQ(chem->ZQ_DefaultDESCRIPTION(), "Structure CHEMISTRY\tV8.8");
  EXPECT_TRUE(chem->ContainerDerivesFrom("structure chemistry\tv8.8"));

  zq::host::Driver driver;
  // The mark is taken before Run, so Statements(mark) returns only this run's statements.
  const std::size_t mark = zq::test::JournalMark();
  zq::host::DriveResult result = driver.Run(*chem);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.setUpEquations, 0);
  EXPECT_EQ(result.jacPattern, 0);
  EXPECT_TRUE(chem->Emissions().empty()) << "a structure declares no equation";
  // Assignments over an array repeat their statement number once per element. Here CSALT is
  // statement 5 for A and for B, and RXNSET is statement 29.
  EXPECT_EQ(
      zq::test::Statements(mark),
      (std::vector<std::string>{
          "stmt 1 NRXN := {}", "stmt 2 NSRXN := {}", "stmt 3 METHOD.VALID := {\"Log\", \"NoLog\"}",
          "stmt 4 METHOD := \"NoLog\"", "stmt 5 CSALT(A) := 0", "stmt 5 CSALT(B) := 0", "stmt 9 ESCALE := 1",
          "stmt 10 XTOL := 1e-30", "stmt 11 XTOL2 := 1.0000000000000001e-60", "stmt 12 STOL := 0.001",
          "stmt 13 ALOG := -69.07755278982137", "stmt 14 DLOG := 9.999999999999999e29",
          "stmt 29 RXNSET(A) := {}", "stmt 29 RXNSET(B) := {}"}))
      << "an empty NRXN: no reaction statement, empty reaction sets of every component";
  // XTOL2 is XTOL squared and DLOG is its reciprocal: 1e-30 * 1e-30 = 1e-60 and 1 / 1e-30 = 1e30.
  // ALOG is ln(1e-30) = -30 * 2.302585… ≈ -69.0776, as printed in the statement list.
  EXPECT_EQ(chem->XTOL2.v(), 1e-30 * 1e-30);
  EXPECT_EQ(chem->DLOG.v(), 1 / 1e-30);
}

TEST_F(Chemistry, AToleranceTheUserGaveCarriesIntoTheDerivedOnes) {
  Instance chem(CHEMISTRYFactory());
  // With XTOL at 1e-10, the derived values become XTOL2 = 1e-20, ALOG = ln(1e-10) ≈ -23.03 and
  // DLOG = 1e10.
  chem->XTOL.SetUserValue(WJValue(1e-10));
  chem->ExecuteAssignments(100, 0);
  EXPECT_EQ(chem->XTOL2.v(), 1e-10 * 1e-10);
  EXPECT_EQ(chem->ALOG.v(), std::log(1e-10));
  EXPECT_EQ(chem->DLOG.v(), 1 / 1e-10);
}

// One parameterised case: its printed name, the spec to build, and the expected Text of each path.
struct Derived {
  const char* name;
  ChemistrySpec spec;
  std::map<std::string, std::string> expected;  // path below the chemistry and its value
};
// Lets gtest print the case by its name and not its bytes.
void PrintTo(const Derived& c, std::ostream* out) { *out << c.name; }

class DerivedSets : public Chemistry, public ::testing::WithParamInterface<Derived> {};

TEST_P(DerivedSets, FollowTheCoefficientsTypesAndComponents) {
  ZQ_CHEMISTRY* chem = MakeChemistry("Chem", GetParam().spec);
  ASSERT_NE(chem, nullptr);
  // Each expected path is read through Text, so a member the chemistry lacks must be expected as
  // "(none)".
  for (const auto& [path, value] : GetParam().expected) EXPECT_EQ(Text(*chem, path), value) << path;
}

// In OneSalt, Cl- with coefficient 2 goes to P2, and H2O takes part in no reaction, so its RXNSET
// is {} and its GENARRAY is 0. In the third case the type "sALT" still removes AB from R1(1). In
// the fourth, -1.5 and -3 are neither 1 nor 2, so R1 and R2 stay empty, and D at 0 joins no
// reaction. Z lies outside the list, so it stays in REAC but gets no RXNSET or STOIC element. In
// the last case A is in reactions 1 and 2, and GENARRAY(2,A) is 2.
INSTANTIATE_TEST_SUITE_P(
    Chemistries, DerivedSets,
    ::testing::Values(Derived{"OneDissociation",
                              {{{"H2O", "VLE"}, {"H+", "Ion"}, {"OH-", "Ion"}},
                               {{1, "Equil", {{"H2O", -1}, {"H+", 1}, {"OH-", 1}}}}},
                              {{"R1(1)", R"({"H2O"})"},
                               {"R2(1)", "{}"},
                               {"P1(1)", R"({"H+", "OH-"})"},
                               {"P2(1)", "{}"},
                               {"R1ARRAY(1,H+)", R"("")"},
                               {"GENARRAY(1,OH-)", "1"},
                               {"RXNSET(H2O)", "{1}"},
                               {"RXNSET(OH-)", "{1}"}}},
                      Derived{"OneSalt",  // the salt itself leaves the sets of a salt reaction
                              {{{"H2O", "VLE"}, {"CaCl2", "Salt"}, {"Ca++", "Ion"}, {"Cl-", "Ion"}},
                               {{1, "Salt", {{"CaCl2", -1}, {"Ca++", 1}, {"Cl-", 2}}}}},
                              {{"R1(1)", "{}"},
                               {"P1(1)", R"({"Ca++"})"},
                               {"P2(1)", R"({"Cl-"})"},
                               {"CSALT(CaCl2)", "1"},
                               {"RXNSET(CaCl2)", "{1}"},
                               {"RXNSET(H2O)", "{}"},
                               {"GENARRAY(1,H2O)", "0"}}},
                      Derived{"SaltInAnyCaseAndDissolvedComponents",
                              {{{"AB", "Salt"}, {"D", "Dis"}, {"A+", "Ion"}, {"B-", "Ion"}},
                               {{1, "sALT", {{"AB", -1}, {"D", -1}, {"A+", 1}, {"B-", 1}}},
                                {2, "Dis", {{"AB", -1}, {"D", -2}, {"A+", 2}}}}},
                              {{"R1(1)", "{}"},
                               {"P1(1)", R"({"A+", "B-"})"},
                               {"R1(2)", R"({"AB"})"},
                               {"R2(2)", R"({"D"})"},
                               {"P2(2)", R"({"A+"})"},
                               {"RXNSET(AB)", "{1, 2}"},
                               {"RXNSET(B-)", "{1}"}}},
                      Derived{"CoefficientsOtherThanOneOrTwoLandNowhere",
                              {{{"A", "VLE"}, {"B", "VLE"}, {"C", "VLE"}, {"D", "VLE"}},
                               {{3, "Equil", {{"A", -1.5}, {"B", -3}, {"C", 2}, {"D", 0}}}}},
                              {{"R1(3)", "{}"},
                               {"R2(3)", "{}"},
                               {"P2(3)", R"({"C"})"},
                               {"RXNSET(D)", "{}"},
                               {"RXNSET(A)", "{3}"}}},
                      Derived{
                          "AReactionWhoseComponentIsNotInTheList",
                          {{{"A", "VLE"}, {"B", "VLE"}}, {{1, "Equil", {{"A", -1}, {"Z", -1}, {"B", 1}}}}},
                          {{"REAC(1)", R"({"A", "Z"})"},
                           {"R1(1)", R"({"A"})"},
                           {"P1(1)", R"({"B"})"},
                           {"RXNSET(A)", "{1}"},
                           {"RXNSET(Z)", "(none)"},
                           {"STOIC(1,Z)", "(none)"}}},
                      Derived{"AComponentOnBothSidesIsInItsReactionOnce",
                              {{{"A", "VLE"}, {"B", "VLE"}},
                               {{1, "Equil", {{"A", -1}, {"B", 1}}}, {2, "Equil", {{"B", -1}, {"A", 1}}}}},
                              {{"RXNSET(A)", "{1, 2}"}, {"GENARRAY(2,A)", "2"}}}),
    zq::test::CaseName());

TEST_F(Chemistry, AComponentThatIsReactantAndProductOfOneReactionCountsItOnce) {
  ZQ_CHEMISTRY* chem =
      MakeChemistry("Chem", {{{"A", "VLE"}, {"B", "VLE"}}, {{1, "Equil", {{"A", -1}, {"B", 1}}}}});
  ASSERT_NE(chem, nullptr);
  // PROD(1) is overwritten from text so that A, already a reactant of reaction 1, is a product of
  // it as well.
  chem->PROD.find(1)->SetUserValue(ZQ_StrSetValue(R"(A"B")"));
  // The assignments run again, so RXNSET is derived from the changed PROD.
  chem->ExecuteAssignments(100, 0);
  EXPECT_EQ(chem->RXNSET.find("A")->v().ToText(), "{1}");
}

TEST_F(Chemistry, AReferenceReachesAChemistryByNameAndNothingElse) {
  ZQ_CHEMISTRY* chem = MakeChemistry("Brine", {{{"A", "VLE"}}, {}});
  ASSERT_NE(chem, nullptr);
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_CHEMISTRY> reference;
  // The name is given in lower case, yet it still reaches "Brine".
  reference.SetUserValue(WJValue("brine"));
  EXPECT_EQ(reference.get(), chem);
  EXPECT_STREQ(reference.get()->v(), "Brine");
  EXPECT_TRUE(reference.CheckCompatibleStructureType(chem));
  Instance other(CHEMISTRYFactory());
  // A chemistry that is not in the flowsheet still passes the type check.
  EXPECT_TRUE(reference.CheckCompatibleStructureType(other.object));

  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_CHEMISTRY> unnamed;
  // With allocation refused from the first one on, the unnamed reference's get() returns nullptr.
  // The -1 call lifts the limit, after which get() yields an empty-named chemistry with no
  // reactions.
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(unnamed.get(), nullptr) << "no dummy when the allocator refuses";
  zq::host::FailAllocationsAfter(-1);
  ZQ_CHEMISTRY* dummy = unnamed.get();
  ASSERT_NE(dummy, nullptr);
  EXPECT_STREQ(dummy->v(), "");
  EXPECT_TRUE(dummy->NRXN.v().ToText() == "{}");
}

}  // namespace
