// The per-reaction and per-class unions: the alternative their class selects, the equilibrium arrays their
// options size, the reverse driving force, and the default statements of a reaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reactions/parameter_unions.h"
#include "tests/reactions/statement_rows.h"
#include "tests/reactions/union_holder.h"
#include "tests/support/case_name.h"

// Factories with C linkage that create the per-reaction and per-class union objects; each test
// wraps the result in Instance or reaches it through UnionHolder instead of constructing the types
// itself.
extern "C" ZQ_KVXRXNPARAMUNION* KVXRXNPARAMUNIONFactory();
extern "C" ZQ_KVXCLSPARAMUNION* KVXCLSPARAMUNIONFactory();

namespace {

using zq::test::Instance;
using zq::test::StatementRow;
using Rows = std::vector<StatementRow>;

// Shared fixture: every test in this file either derives from it or uses it directly, so all of
// them get the HostTest setup and the two helpers below.
class Unions : public zq::test::HostTest {
 protected:
  // Dimensions the union, runs its assignments and returns only the statement rows written by that
  // run. The journal mark is taken after SetDims, so rows from dimensioning are left out. Calling
  // it twice repeats SetDims, which the default-statements test relies on.
  Rows Assign(ZQ_ModelType& structure) {
    structure.SetDims();
    std::size_t mark = zq::test::JournalMark();
    // A nonzero return is recorded as a failure, but the rows are still collected and returned.
    EXPECT_EQ(structure.ExecuteAssignments(100, 0), 0);
    return zq::test::StatementRows(mark);
  }
  // Options are set as user values from plain text, the way the cases name them (for example
  // "PowerLaw" or "Yes").
  static void Set(ZQ_VarParamProp& property, const char* text) { property.SetUserValue(WJValue(text)); }
};

// The alternatives' element counts, in the order POWERLAW, LHHW, GLHHW, EQUIL, CUSTOM.
struct Alternatives {
  const char* rxnclass;
  // Five entries, each 0 or 1; for example {0, 1, 0, 0, 0} means only LHHW has an element.
  std::vector<int> counts;
};
// Lets gtest print the class text for a failing case instead of the struct's bytes.
void PrintTo(const Alternatives& c, std::ostream* out) { *out << c.rxnclass; }

class ReactionAlternatives : public Unions, public ::testing::WithParamInterface<Alternatives> {};

// Only RXNCLASS is set and the rest keeps its defaults. The cases show the class match ignores
// case ("powerlaw" behaves like "PowerLaw"), and that an unknown class ("Elementary") leaves all
// five alternatives empty.
TEST_P(ReactionAlternatives, OnlyTheClassOfTheReactionHasItsElement) {
  const Alternatives& c = GetParam();
  Instance reaction(KVXRXNPARAMUNIONFactory());
  Set(reaction->RXNCLASS, c.rxnclass);
  Assign(*reaction);
  EXPECT_EQ((std::vector<int>{reaction->POWERLAW.ElementCount(), reaction->LHHW.ElementCount(),
                              reaction->GLHHW.ElementCount(), reaction->EQUIL.ElementCount(),
                              reaction->CUSTOM.ElementCount()}),
            c.counts);
}

// NameBy builds each instance's name from the class text.
INSTANTIATE_TEST_SUITE_P(
    Classes, ReactionAlternatives,
    ::testing::Values(Alternatives{"PowerLaw", {1, 0, 0, 0, 0}}, Alternatives{"powerlaw", {1, 0, 0, 0, 0}},
                      Alternatives{"LHHW", {0, 1, 0, 0, 0}}, Alternatives{"GLHHW", {0, 0, 1, 0, 0}},
                      Alternatives{"Equil", {0, 0, 0, 1, 0}}, Alternatives{"CUSTOM", {0, 0, 0, 0, 1}},
                      Alternatives{"Elementary", {0, 0, 0, 0, 0}}),
    zq::test::NameBy(&Alternatives::rxnclass));

// This test runs the whole host driver rather than Assign, so the LHHW element is created and
// given its own defaults. The ASSERT stops the test before a null element would be dereferenced.
TEST_F(Unions, TheElementOfAnAlternativeCarriesItsOwnDefaults) {
  Instance reaction(KVXRXNPARAMUNIONFactory());
  Set(reaction->RXNCLASS, "LHHW");
  zq::host::Driver().Run(*reaction);
  ZQ_LHHWRXNPARAM* lhhw = reaction->LHHW.find(1);
  ASSERT_NE(lhhw, nullptr);
  EXPECT_EQ(lhhw->AR.Real(), -10.0);
  EXPECT_EQ(lhhw->ADSPARAM.ElementCount(), 1);
}

// Each row is statement number, target, value text and value kind. Statements 22 to 36 are missing
// because no components are set. The rows also show PHASE_DH written twice (41, then 43 for the
// default vapour phase) and RATEUNITCONV written twice (48 as a real, then 49 as an integer).
TEST_F(Unions, ADefaultReactionIssuesItsStatementsInOrder) {
  Instance reaction(KVXRXNPARAMUNIONFactory());
  const Rows expected = {{9, "REVERSIBLE", "\"No\"", "text"},
                         {10, "ISUBCLS", "1", "int"},
                         {11, "PRE_EXP.SPEC", "4", "spec"},
                         {12, "PRE_EXP", "0", "int"},
                         {13, "PRE_EXP.LOWER", "0", "int"},
                         {14, "ACT_ENERGY.SPEC", "4", "spec"},
                         {15, "ACT_ENERGY", "0", "int"},
                         {16, "TEMP_EXP.SPEC", "4", "spec"},
                         {17, "TEMP_EXP", "0", "int"},
                         {18, "TEMP_EXP.LOWER", "-10", "int"},
                         {19, "TEMP_EXP.UPPER", "10", "int"},
                         {20, "TREF.SPEC", "4", "spec"},
                         {21, "TREF", "25", "int"},
                         {37, "TREF_DH.SPEC", "4", "spec"},
                         {38, "TREF_DH", "25", "real"},
                         {39, "PREF_DH.SPEC", "4", "spec"},
                         {40, "PREF_DH", "1.01325", "real"},
                         {41, "PHASE_DH", "\"Vapor\"", "text"},
                         {43, "PHASE_DH", "\"Vapor\"", "text"},
                         {44, "DHOPT", "\"Calculated\"", "text"},
                         {45, "DHRXNREF.SPEC", "4", "spec"},
                         {46, "HASIONS", "\"No\"", "text"},
                         {47, "RATEUNITCONV.SPEC", "4", "spec"},
                         {48, "RATEUNITCONV", "1", "real"},
                         {49, "RATEUNITCONV", "1", "int"},
                         {57, "CONCUNITCONV1.SPEC", "4", "spec"},
                         {58, "CONCUNITCONV1", "1", "real"},
                         {59, "CONCUNITCONV2.SPEC", "4", "spec"},
                         {60, "CONCUNITCONV2", "0", "real"}};
  EXPECT_EQ(Assign(*reaction), expected);
  // Assign dimensions again before the second run, so matching rows show the statements do not
  // depend on what the first run left behind.
  EXPECT_EQ(Assign(*reaction), expected) << "a second run issues the same statements";
  EXPECT_STREQ(reaction->REVERSIBLE.v(), "No");
  EXPECT_EQ(reaction->DTEQ.ElementCount(), 0) << "pass 1 sizes by the REVERSIBLE that pass 0 assigned";
  // Under the defaults KEQCOEF is empty, just as DTEQ is.
  EXPECT_EQ(reaction->KEQCOEF.ElementCount(), 0);
}

// Shows statement-major order: each of statements 22 to 25 covers both components A and B before
// the next statement starts.
TEST_F(Unions, TheDrivingForceComponentsGetTheirExponentsOneStatementAtATime) {
  Instance reaction(KVXRXNPARAMUNIONFactory());
  reaction->ACTIVECOMPS.SetUserValue(ZQ_StrSetValue("A\"B\""));
  Rows rows = Assign(*reaction);
  Rows exponents;
  // Keeps only the exponent statements; everything else in the run is ignored here.
  for (const StatementRow& row : rows)
    if (row.statement >= 22 && row.statement <= 25) exponents.push_back(row);
  EXPECT_EQ(exponents, (Rows{{22, "EXPONENT(A).SPEC", "4", "spec"},
                             {22, "EXPONENT(B).SPEC", "4", "spec"},
                             {23, "EXPONENT(A)", "1", "int"},
                             {23, "EXPONENT(B)", "1", "int"},
                             {24, "EXPONENT(A).LOWER", "-5", "int"},
                             {24, "EXPONENT(B).LOWER", "-5", "int"},
                             {25, "EXPONENT(A).UPPER", "5", "int"},
                             {25, "EXPONENT(B).UPPER", "5", "int"}}));
}

// The equilibrium arrays follow reversibility, class, equilibrium-constant method and property option.
struct Equilibrium {
  const char* rxnclass;
  const char* reversible;
  const char* revparamcalc;
  const char* keqmethod;
  // Unlike the other options, this one is set on the holder, not on the reaction.
  const char* propoption;
  // In the cases this is 1 or 0.
  int dteq;                // elements of DTEQ
  // In the cases this is 4 or 0.
  int keqcoef;             // elements of KEQCOEF
  bool unionOfComponents;  // statement 26 runs
};
// The failure label joins all five options with spaces.
void PrintTo(const Equilibrium& c, std::ostream* out) {
  *out << c.rxnclass << " " << c.reversible << " " << c.revparamcalc << " " << c.keqmethod << " "
       << c.propoption;
}

class EquilibriumArrays : public Unions, public ::testing::WithParamInterface<Equilibrium> {};

TEST_P(EquilibriumArrays, AreSizedByTheOptionsAsPassZeroLeftThem) {
  const Equilibrium& c = GetParam();
  // The holder pairs the reaction with a PROPOPTION it can read. A reaction created alone cannot
  // read it (see the test after this suite).
  zq::test::UnionHolder holder;
  ZQ_KVXRXNPARAMUNION& reaction = holder.RXN;
  Set(reaction.RXNCLASS, c.rxnclass);
  Set(reaction.REVERSIBLE, c.reversible);
  Set(reaction.REVPARAMCALC, c.revparamcalc);
  Set(reaction.KEQMETHOD, c.keqmethod);
  Set(holder.PROPOPTION, c.propoption);
  // The reactants are A and B, the product is C and the active components are A and D. Their
  // union, {A, B, C, D}, is what ACTIVECOMPSREV is expected to hold.
  reaction.REACTANTS.SetUserValue(ZQ_StrSetValue("A\"B\""));
  reaction.PRODUCTS.SetUserValue(ZQ_StrSetValue("C\""));
  reaction.ACTIVECOMPS.SetUserValue(ZQ_StrSetValue("A\"D\""));
  Rows rows = Assign(reaction);
  EXPECT_EQ(reaction.DTEQ.ElementCount(), c.dteq);
  EXPECT_EQ(reaction.KEQCOEF.ElementCount(), c.keqcoef);
  bool ran26 = false;
  int approach = 0, coefficients = 0;
  // Counts statement 26 (runs at all), statement 35 (once per DTEQ element) and statement 31 (once
  // per KEQCOEF element).
  for (const StatementRow& row : rows) {
    ran26 |= row.statement == 26;
    approach += row.statement == 35;
    coefficients += row.statement == 31;
  }
  EXPECT_EQ(ran26, c.unionOfComponents);
  EXPECT_EQ(approach, c.dteq) << "statement 35 touches each element of DTEQ";
  EXPECT_EQ(coefficients, c.keqcoef);
  if (c.dteq == 1) {
    // The single approach element starts at zero and is fixed.
    EXPECT_EQ(reaction.DTEQ(1).Real(), 0.0);
    EXPECT_EQ(reaction.DTEQ(1).SPEC().v(), SpecFixed);
  }
  if (c.keqcoef == 4) {
    // Checked only when four coefficients exist; the last one is bounded above by 1e15.
    EXPECT_EQ(reaction.KEQCOEF(1, 4).UPPER().Real(), 1.0e15);
  }
  if (c.unionOfComponents) {
    EXPECT_EQ(reaction.ACTIVECOMPSREV.v().ToText(), R"({"A", "B", "C", "D"})");
    ASSERT_EQ(reaction.EXPONENTREV.ElementCount(), 4);
    // D appears only among the active components. In the reverse exponents it starts at 0 with a
    // lower bound of -5.
    EXPECT_EQ(reaction.EXPONENTREV("D").Real(), 0.0);
    EXPECT_EQ(reaction.EXPONENTREV("D").LOWER().Real(), -5.0);
  } else {
    EXPECT_EQ(reaction.ACTIVECOMPSREV.v().ToText(), "{}");
  }
}

// What the cases show: Equil always gets one DTEQ and never the union of components. A reversible
// PowerLaw with Automatic gets one DTEQ. KEQCOEF gets 4 with Correlation, or with Rigorous under
// the Simple property option. A reversible LHHW with User-Specified gets the union but no arrays.
// Lowercase "yes" and "automatic" still match.
INSTANTIATE_TEST_SUITE_P(
    Options, EquilibriumArrays,
    ::testing::Values(Equilibrium{"PowerLaw", "Yes", "Automatic", "Rigorous", "Rigorous", 1, 0, true},
                      Equilibrium{"PowerLaw", "Yes", "Automatic", "Rigorous", "Simple", 1, 4, true},
                      Equilibrium{"PowerLaw", "yes", "automatic", "Correlation", "Rigorous", 1, 4, true},
                      Equilibrium{"LHHW", "Yes", "User-Specified", "Correlation", "Simple", 0, 0, true},
                      Equilibrium{"PowerLaw", "No", "Automatic", "Correlation", "Simple", 0, 0, false},
                      Equilibrium{"Equil", "No", "Automatic", "Rigorous", "Rigorous", 1, 0, false},
                      Equilibrium{"Equil", "Yes", "User-Specified", "Correlation", "Rigorous", 1, 4, false},
                      Equilibrium{"Equil", "No", "User-Specified", "Rigorous", "Simple", 1, 4, false}),
    zq::test::NameBy([](const Equilibrium& c) {
      // All five options go into the test name, so every case gets a distinct name.
      return zq::test::NameOf(c.rxnclass, c.reversible, c.revparamcalc, c.keqmethod, c.propoption);
    }));

// Created alone, a reaction cannot read the property option: while it needs it, the coefficient range is
// left as it stands and the statements over it are not carried out.
TEST_F(Unions, AReactionWithoutItsConfigurationDoesNotGuessThePropertyOption) {
  Instance reaction(KVXRXNPARAMUNIONFactory());
  Set(reaction->RXNCLASS, "Equil");
  Set(reaction->KEQMETHOD, "Rigorous");
  std::size_t mark = zq::test::JournalMark();
  Rows rows = Assign(*reaction);
  // Only index-set initialisations are traced; none of them may touch the coefficient set.
  for (const std::string& line : zq::test::Trace(mark, {zq::host::Call::InitialiseInternalIndexSet}))
    EXPECT_EQ(line.find("ZQ_KEQCOEF_SET1"), std::string::npos) << line;
  for (const StatementRow& row : rows) EXPECT_FALSE(row.statement >= 31 && row.statement <= 34) << row;
  // DTEQ does not depend on the property option, so an Equil reaction still gets its one element.
  EXPECT_EQ(reaction->DTEQ.ElementCount(), 1);
  Set(reaction->KEQMETHOD, "Correlation");
  Assign(*reaction);
  // With Correlation, the coefficients are sized even though the property option is still
  // unreadable.
  EXPECT_EQ(reaction->KEQCOEF.ElementCount(), 4) << "the correlation alone decides";
}

struct ReferencePhase {
  const char* phase;
  // The PHASE_DH statement numbers, in the order they ran.
  std::vector<int> statements;  // of PHASE_DH
  const char* result;
};
void PrintTo(const ReferencePhase& c, std::ostream* out) { *out << c.phase; }

class ReferencePhases : public Unions, public ::testing::WithParamInterface<ReferencePhase> {};

// Statement 41 runs in every case. For "Liquid", "Liquid2" and the lowercase "liquid1" it is
// followed by 42, which gives "Liquid"; for "Vapor" it is followed by 43, which keeps "Vapor".
TEST_P(ReferencePhases, LiquidPhasesTakeTheLiquidReference) {
  const ReferencePhase& c = GetParam();
  Instance reaction(KVXRXNPARAMUNIONFactory());
  Set(reaction->PHASE, c.phase);
  std::vector<int> statements;
  for (const StatementRow& row : Assign(*reaction))
    if (row.target == "PHASE_DH") statements.push_back(row.statement);
  EXPECT_EQ(statements, c.statements);
  EXPECT_STREQ(reaction->PHASE_DH.v(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Phases, ReferencePhases,
                         ::testing::Values(ReferencePhase{"Liquid2", {41, 42}, "Liquid"},
                                           ReferencePhase{"Liquid", {41, 42}, "Liquid"},
                                           ReferencePhase{"liquid1", {41, 42}, "Liquid"},
                                           ReferencePhase{"Vapor", {41, 43}, "Vapor"}),
                         zq::test::NameBy(&ReferencePhase::phase));

// Statements over elements that the host has not made (the arrays were never dimensioned) are not carried
// out; nothing else changes.
TEST_F(Unions, ElementsThatDoNotExistAreSkipped) {
  Instance reaction(KVXRXNPARAMUNIONFactory());
  reaction->ACTIVECOMPS.SetUserValue(ZQ_StrSetValue("A\"B\""));
  Set(reaction->RXNCLASS, "Equil");
  std::size_t mark = zq::test::JournalMark();
  // This calls ExecuteAssignments directly, skipping the SetDims call that Assign would make, so
  // no array element exists.
  EXPECT_EQ(reaction->ExecuteAssignments(100, 0), 0);
  Rows rows = zq::test::StatementRows(mark);
  for (const StatementRow& row : rows) EXPECT_TRUE(row.statement < 22 || row.statement > 36) << row;
  // Statement 60 is still the last row, so the statements after the skipped range still run.
  EXPECT_EQ(rows.back(), (StatementRow{60, "CONCUNITCONV2", "0", "real"}));
}

// The per-class union.
struct ClassCase {
  const char* rxnclass;
  int glhhw;
  int equil;
};
void PrintTo(const ClassCase& c, std::ostream* out) { *out << c.rxnclass; }

class ClassAlternatives : public Unions, public ::testing::WithParamInterface<ClassCase> {};

// For every class, the rows are the same three: NSUBCLS and its bounds, all set to 1. Only the
// element counts of GLHHW and EQUIL depend on the class, and "glhhw" matches like "GLHHW".
TEST_P(ClassAlternatives, OnlyGlhhwAndEquilibriumClassesHaveParameters) {
  const ClassCase& c = GetParam();
  Instance cls(KVXCLSPARAMUNIONFactory());
  Set(cls->RXNCLASS, c.rxnclass);
  Rows rows = Assign(*cls);
  EXPECT_EQ(
      rows,
      (Rows{{3, "NSUBCLS", "1", "int"}, {4, "NSUBCLS.LOWER", "1", "int"}, {5, "NSUBCLS.UPPER", "1", "int"}}));
  EXPECT_EQ(cls->GLHHW.ElementCount(), c.glhhw);
  EXPECT_EQ(cls->EQUIL.ElementCount(), c.equil);
}

INSTANTIATE_TEST_SUITE_P(Classes, ClassAlternatives,
                         ::testing::Values(ClassCase{"PowerLaw", 0, 0}, ClassCase{"LHHW", 0, 0},
                                           ClassCase{"Custom", 0, 0}, ClassCase{"GLHHW", 1, 0},
                                           ClassCase{"glhhw", 1, 0}, ClassCase{"Equil", 0, 1},
                                           ClassCase{"Nothing", 0, 0}),
                         zq::test::NameBy(&ClassCase::rxnclass));

TEST_F(Unions, PassZeroSizesTheSubclassesFromTheCountOnEntry) {
  Instance cls(KVXCLSPARAMUNIONFactory());
  Set(cls->RXNCLASS, "GLHHW");
  // A current value, not a user value, so statement 3 may overwrite it.
  cls->NSUBCLS.SetCurrentValue(3.0);
  cls->SetDims();
  std::size_t mark = zq::test::JournalMark();
  cls->ExecuteAssignments(100, 0);
  // Pass 0 sizes GLHHW_SET1 from the count of 3 found on entry. Statement 3 then resets NSUBCLS to
  // 1, and pass 1 shrinks the set to {1}. The EQUIL set stays empty in both passes.
  EXPECT_EQ(
      zq::test::Trace(mark, {zq::host::Call::InitialiseInternalIndexSet}),
      (std::vector<std::string>{"InitialiseInternalIndexSet ZQ_GLHHW_SET1 := {1, 2, 3} (stmt 1, pass 0)",
                                "InitialiseInternalIndexSet ZQ_EQUIL_SET1 := {} (stmt 2, pass 0)",
                                "InitialiseInternalIndexSet ZQ_GLHHW_SET1 := {1} (stmt 1, pass 1)",
                                "InitialiseInternalIndexSet ZQ_EQUIL_SET1 := {} (stmt 2, pass 1)"}));
  EXPECT_EQ(cls->GLHHW.ElementCount(), 1);
}

TEST_F(Unions, AUserSubclassCountOutranksTheDefault) {
  Instance cls(KVXCLSPARAMUNIONFactory());
  Set(cls->RXNCLASS, "GLHHW");
  // Unlike the current value of 3 above, this user value of 2 survives the default statement, so
  // GLHHW keeps two elements.
  cls->NSUBCLS.SetUserValue(WJValue(2));
  Assign(*cls);
  EXPECT_EQ(cls->GLHHW.ElementCount(), 2);
}

}  // namespace
