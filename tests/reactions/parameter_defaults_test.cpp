// The default assignments of the parameter structures, statement by statement, as their tables give them:
// stoichiometry and adsorption terms, the power-law, LHHW and GLHHW parameters, the equilibrium and
// custom-rate structures. Each structure is created by its factory, dimensioned and assigned once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reactions/equilibrium_custom.h"
#include "library/reactions/kinetic_parameters.h"
#include "library/reactions/stoichiometry_adsorption.h"
#include "tests/reactions/statement_rows.h"
#include "tests/support/case_name.h"

// Checks the default assignment statements that each reaction-parameter structure issues when it
// is created through its C factory, dimensioned and executed once. Each test compares the issued
// statements, as journalled rows of statement number, target, value and kind, against an expected
// table. Assign takes a journal mark before ExecuteAssignments and returns only the rows logged
// after it, so any user values must be set before calling it. DrivingForceRows and AdsorptionRows
// build the blocks that the power-law, LHHW and GLHHW tables share, numbered to follow one
// another. A parameterised suite checks how a custom variable's kind selects its unit statement.
extern "C" ZQ_CSTOICHPARAM* CSTOICHPARAMFactory();
extern "C" ZQ_ADSPARAM* ADSPARAMFactory();
extern "C" ZQ_POWERLAWRXNPARAM* POWERLAWRXNPARAMFactory();
extern "C" ZQ_LHHWRXNPARAM* LHHWRXNPARAMFactory();
extern "C" ZQ_GLHHWRXNPARAM* GLHHWRXNPARAMFactory();
extern "C" ZQ_GLHHWCLSPARAM* GLHHWCLSPARAMFactory();
extern "C" ZQ_EQUILRXNPARAM* EQUILRXNPARAMFactory();
extern "C" ZQ_EQUILCLSPARAM* EQUILCLSPARAMFactory();
extern "C" ZQ_CUSTOMRXNPARAM* CUSTOMRXNPARAMFactory();
extern "C" ZQ_CUSTOMVARSTRUCT* CUSTOMVARSTRUCTFactory();

namespace {

using zq::test::Instance;
using zq::test::StatementRow;
using Rows = std::vector<StatementRow>;

class ParameterDefaults : public zq::test::HostTest {
 protected:
  // Dimensions the structure and runs its assignments once; the statements it issued.
  Rows Assign(ZQ_ModelType& structure) {
    // Dimensioning comes first, so that elements sized by user-set index sets exist when the
    // assignments run.
    structure.SetDims();
    // The mark is taken after SetDims, so the returned rows hold only what ExecuteAssignments
    // journals.
    std::size_t mark = zq::test::JournalMark();
    // A nonzero status fails the test, but the rows are still returned and compared.
    EXPECT_EQ(structure.ExecuteAssignments(100, 0), 0);
    return zq::test::StatementRows(mark);
  }
};

// The coefficients of the two driving-force constants: value, specification and bounds of each, in
// declaration order, from statement `first` on.
Rows DrivingForceRows(int first) {
  // Each constant expands to four consecutive statements. With first = 1, AF takes 1 to 4 and AR's
  // value of -10 lands on statement 17; the last row is statement 32.
  const std::pair<const char*, const char*> table[] = {{"AF", "0"},   {"BF", "0"}, {"CF", "0"}, {"DF", "0"},
                                                       {"AR", "-10"}, {"BR", "0"}, {"CR", "0"}, {"DR", "0"}};
  Rows rows;
  int n = first;
  for (const auto& [name, value] : table) {
    std::string p = name;
    // Every scalar attribute gets a statement number of its own. Indexed arrays differ: all of
    // their elements share one number.
    rows.push_back({n++, p, value, "real"});
    rows.push_back({n++, p + ".SPEC", "4", "spec"});
    rows.push_back({n++, p + ".LOWER", "-1e15", "real"});
    rows.push_back({n++, p + ".UPPER", "1e15", "real"});
  }
  return rows;
}

using zq::test::With;

TEST_F(ParameterDefaults, StoichiometryFixesEachCoefficientAndLeavesItsValueToTheHost) {
  Instance stoichiometry(CSTOICHPARAMFactory());
  stoichiometry->ACTIVERXN.SetUserValue(ZQ_StrSetValue("R1\"R2\""));
  // This SetDims sizes COEF over R1 and R2 so that R2 can take a user value before Assign
  // dimensions the structure again.
  stoichiometry->SetDims();
  stoichiometry->COEF("R2").SetUserValue(WJValue(-1.5));
  // Only the SPEC statement is issued, one statement covering both elements. The user's -1.5
  // therefore survives, while SPEC is fixed.
  EXPECT_EQ(Assign(*stoichiometry),
            (Rows{{1, "COEF(R1).SPEC", "4", "spec"}, {1, "COEF(R2).SPEC", "4", "spec"}}));
  EXPECT_EQ(stoichiometry->COEF("R2").Real(), -1.5);
  EXPECT_EQ(stoichiometry->COEF("R2").SPEC().v(), SpecFixed);
}

TEST_F(ParameterDefaults, AnAdsorptionTermGivesEachComponentItsExponentStatementByStatement) {
  Instance term(ADSPARAMFactory());
  term->ACTIVECOMPS.SetUserValue(ZQ_StrSetValue("A\"B\""));
  EXPECT_EQ(Assign(*term), (Rows{{1, "EXPONENT(A)", "0", "int"},
                                 {1, "EXPONENT(B)", "0", "int"},
                                 {2, "EXPONENT(A).SPEC", "4", "spec"},
                                 {2, "EXPONENT(B).SPEC", "4", "spec"},
                                 {3, "EXPONENT(A).LOWER", "-5", "int"},
                                 {3, "EXPONENT(B).LOWER", "-5", "int"},
                                 {4, "EXPONENT(A).UPPER", "5", "int"},
                                 {4, "EXPONENT(B).UPPER", "5", "int"}}));
  // The lowercase "b" reaches element B, so element lookup ignores case.
  EXPECT_EQ(term->EXPONENT("b").LOWER().Real(), -5.0);
}

TEST_F(ParameterDefaults, EmptySetsMeanNoElementAndNoStatement) {
  Instance stoichiometry(CSTOICHPARAMFactory());
  Instance term(ADSPARAMFactory());
  // With no user set there are no elements, so no statement produces a row.
  EXPECT_TRUE(Assign(*stoichiometry).empty());
  EXPECT_TRUE(Assign(*term).empty());
  EXPECT_EQ(term->EXPONENT.ElementCount(), 0);
}

TEST_F(ParameterDefaults, PowerLawAndGlhhwReactionCoefficientsAreFixedWithAReverseConstantOfExpMinusTen) {
  Instance powerLaw(POWERLAWRXNPARAMFactory());
  Instance glhhw(GLHHWRXNPARAMFactory());
  // Both structures give the identical 32-row driving-force block, starting at statement 1.
  EXPECT_EQ(Assign(*powerLaw), DrivingForceRows(1));
  EXPECT_EQ(Assign(*glhhw), DrivingForceRows(1));
  EXPECT_EQ(powerLaw->AR.Real(), -10.0);
  EXPECT_EQ(glhhw->DR.UPPER().Real(), 1e15);
}

// Rows of the adsorption block for `terms` terms: value and specification of each coefficient (and the
// bounds when `bounds`), each statement a loop of its own.
Rows AdsorptionRows(int terms, bool bounds) {
  // Statement 1 leaves no row; it only initialises an internal index set, as the trace in the LHHW
  // test shows.
  Rows rows = {{2, "NADSTERM", "1", "int"}, {3, "ADSTERMSET", "{1}", "set"}};
  struct Statement {
    const char* attribute;
    const char* value;
    const char* kind;
  };
  // With bounds the coefficients take statements 4 to 7 and ADS_POWER 8 to 11, so the driving
  // force starts at 12. Without bounds they take 4 to 5 and 6 to 9, so the class rows start at 10.
  std::vector<Statement> statements = {{"", "0", "int"}, {".SPEC", "4", "spec"}};
  if (bounds) statements.insert(statements.end(), {{".LOWER", "-1e15", "real"}, {".UPPER", "1e15", "real"}});
  int n = 4;
  for (const Statement& st : statements) {
    // Each statement covers terms × 4 elements under one number. For example, 3 terms give 12 rows
    // numbered alike.
    for (int i = 1; i <= terms; ++i)
      for (int j = 1; j <= 4; ++j)
        rows.push_back({n, "KADSCOEF(" + std::to_string(i) + "," + std::to_string(j) + ")" + st.attribute,
                        st.value, st.kind});
    ++n;
  }
  // ADS_POWER is scalar, so each of its four attributes advances the statement number.
  const Statement power[] = {
      {"", "0", "int"}, {".SPEC", "4", "spec"}, {".LOWER", "0", "int"}, {".UPPER", "5", "int"}};
  for (const Statement& st : power)
    rows.push_back({n++, std::string("ADS_POWER") + st.attribute, st.value, st.kind});
  return rows;
}

TEST_F(ParameterDefaults, LhhwParametersHoldOneTermWithBoundedCoefficientsThenTheDrivingForce) {
  Instance lhhw(LHHWRXNPARAMFactory());
  std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(Assign(*lhhw), With(AdsorptionRows(1, true), DrivingForceRows(12)));
  // The internal second index has four members however many terms there are; only the first index
  // follows NADSTERM.
  EXPECT_EQ(lhhw->ZQ_KADSCOEF_SET2.v().ToText(), "{1, 2, 3, 4}");
  EXPECT_EQ(lhhw->ADSPARAM.ElementCount(), 1);
  EXPECT_EQ(lhhw->KADSCOEF(1, 4).SPEC().v(), SpecFixed);
  // The trace filters the journal to set initialisations: statement 1 runs on both pass 0 and pass
  // 1 with the same members.
  EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::InitialiseInternalIndexSet}),
            (std::vector<std::string>{
                "InitialiseInternalIndexSet ZQ_KADSCOEF_SET2 := {1, 2, 3, 4} (stmt 1, pass 0)",
                "InitialiseInternalIndexSet ZQ_KADSCOEF_SET2 := {1, 2, 3, 4} (stmt 1, pass 1)"}));
}

TEST_F(ParameterDefaults, GlhhwClassParametersLeaveTheCoefficientBoundsToTheHost) {
  Instance glhhw(GLHHWCLSPARAMFactory());
  Rows expected = AdsorptionRows(1, false);
  expected.insert(expected.end(), {{10, "CONCUNITCONV1.SPEC", "4", "spec"},
                                   {11, "CONCUNITCONV1", "1", "real"},
                                   {12, "CONCUNITCONV2.SPEC", "4", "spec"},
                                   {13, "CONCUNITCONV2", "0", "real"}});
  // With the default Molarity basis the rows end at statement 13.
  EXPECT_EQ(Assign(*glhhw), expected) << "statements 14 to 33 need a partial-pressure basis";
  // A freshly constructed real variable supplies the unassigned lower bound, showing that KADSCOEF
  // keeps its bounds when no bound statements run.
  ZQ_REALVARIABLE plain(true);
  EXPECT_EQ(glhhw->KADSCOEF(1, 1).LOWER().Real(), plain.LOWER().Real());
  EXPECT_STREQ(glhhw->PHASE.v(), "Vapor");
  EXPECT_STREQ(glhhw->CBASIS.v(), "Molarity");
  EXPECT_STREQ(glhhw->PRESUNIT.v(), "N/sqm");
}

// Several terms: the set and both arrays follow NADSTERM within the same run.
TEST_F(ParameterDefaults, AUserTermCountSizesEveryCoefficientAndTerm) {
  Instance lhhw(LHHWRXNPARAMFactory());
  // The user count must be set before Assign, because statement 3 builds ADSTERMSET from it and
  // sizes both arrays.
  lhhw->NADSTERM.SetUserValue(WJValue(3));
  Rows rows = Assign(*lhhw);
  EXPECT_EQ(lhhw->ADSTERMSET.v().ToText(), "{1, 2, 3}");
  EXPECT_EQ(lhhw->ADSPARAM.ElementCount(), 3);
  EXPECT_EQ(lhhw->KADSCOEF.ElementCount(), 12);
  int values = 0;
  // Statement 4 assigns every KADSCOEF value, so 3 terms × 4 coefficients give 12 rows.
  for (const StatementRow& row : rows) values += row.statement == 4;
  EXPECT_EQ(values, 12);
}

TEST_F(ParameterDefaults, EquilibriumReactionParametersAreEmpty) {
  Instance reaction(EQUILRXNPARAMFactory());
  EXPECT_TRUE(reaction->Properties().empty());
  EXPECT_TRUE(Assign(*reaction).empty());
}

TEST_F(ParameterDefaults, AnEquilibriumClassUsesTheConcentrationProductAndItsConstant) {
  Instance cls(EQUILCLSPARAMFactory());
  // K is assigned twice, at statements 4 and 5, both giving 1000 while USECONCPRODUCT is true.
  EXPECT_EQ(Assign(*cls), (Rows{{1, "USEDISTINCTSSRATEEQN", "\"No\"", "text"},
                                {2, "USECONCPRODUCT", "true", "logical"},
                                {3, "K.SPEC", "4", "spec"},
                                {4, "K", "1000", "int"},
                                {5, "K", "1000", "int"}}));
  EXPECT_EQ(cls->K.Real(), 1000.0);
}

TEST_F(ParameterDefaults, WithoutTheConcentrationProductTheEquilibriumConstantIsLarger) {
  Instance cls(EQUILCLSPARAMFactory());
  cls->USECONCPRODUCT.SetUserValue(WJValue(false));
  Rows rows = Assign(*cls);
  ASSERT_EQ(rows.size(), 5u);
  // Switching the product off replaces the fifth row with statement 6, which gives 100000. The row
  // count stays 5.
  EXPECT_EQ(rows.back(), (StatementRow{6, "K", "100000", "int"}));
  EXPECT_EQ(cls->K.Real(), 100000.0);
}

struct VariableKind {
  const char* type;
  StatementRow units;
};
// Lets gtest print a parameter as its kind text rather than as raw bytes.
void PrintTo(const VariableKind& c, std::ostream* out) { *out << c.type; }

class CustomVariables : public ParameterDefaults, public ::testing::WithParamInterface<VariableKind> {};

TEST_P(CustomVariables, TakeTheirUnitFromTheirKind) {
  const VariableKind& c = GetParam();
  Instance variable(CUSTOMVARSTRUCTFactory());
  variable->VARTYPE.SetUserValue(WJValue(c.type));
  // The valid set lists the current flowsheet's components. The unit statement depends on the
  // kind: 3 gives "C", 4 gives "bar", and 5 gives an empty unit.
  EXPECT_EQ(Assign(*variable), (Rows{{1, "VARCOMP.VALID", "{\"A\", \"B\", \"C\"}", "set"},
                                     {2, "VARVALUE.SPEC", "4", "spec"},
                                     c.units}));
  EXPECT_STREQ(variable->VARPHASE.v(), "Liquid");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CustomVariables,
    ::testing::Values(VariableKind{"Reaction Parameter", {5, "VARUNITS", "\"\"", "text"}},
                      VariableKind{"Temperature", {3, "VARUNITS", "\"C\"", "text"}},
                      VariableKind{"PRESSURE", {4, "VARUNITS", "\"bar\"", "text"}},
                      VariableKind{"Concentration", {5, "VARUNITS", "\"\"", "text"}},
                      VariableKind{"Intermediate Variable", {5, "VARUNITS", "\"\"", "text"}}),
    zq::test::NameBy(&VariableKind::type));

TEST_F(ParameterDefaults, AnEmptyComponentListLeavesNoValidComponent) {
  // Setting an empty component list on the current flowsheet leaves VARCOMP.VALID with no members.
  zq::host::Flowsheet::Current().SetComponents("Default", {});
  Instance variable(CUSTOMVARSTRUCTFactory());
  Rows rows = Assign(*variable);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), (StatementRow{1, "VARCOMP.VALID", "{}", "set"}));
}

TEST_F(ParameterDefaults, ACustomReactionHoldsOneVariableStructurePerNameAndAssignsNothing) {
  Instance reaction(CUSTOMRXNPARAMFactory());
  // The quote-separated text names three variables: K1, CA and T.
  reaction->VARNAMELIST.SetUserValue(ZQ_StrSetValue("K1\"CA\"T\""));
  EXPECT_TRUE(Assign(*reaction).empty());
  EXPECT_EQ(reaction->CUSTOMVARS.ElementCount(), 3);
  // The lowercase "ca" finds CA, so the lookup ignores case.
  ZQ_CUSTOMVARSTRUCT* variable = reaction->CUSTOMVARS.find("ca");
  ASSERT_NE(variable, nullptr) << "reached by its name";
  // A variable structure created from the name list defaults to the Reaction Parameter kind.
  EXPECT_STREQ(variable->VARTYPE.v(), "Reaction Parameter");
  EXPECT_STREQ(reaction->RATEEXPRESSIONSTATUS.v(), "Not validated");
}

}  // namespace
