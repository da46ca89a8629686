// The global reaction configuration: its sets and counts, the class, components and phase of each
// reaction, the reverse exponents it derives from the forward ones and the stoichiometry, and how it is
// reached by name. The host's data are given as user values, the way a host fills a configuration.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/frame/links.h"
#include "library/reactions/reaction_configuration.h"
#include "tests/reactions/statement_rows.h"
#include "tests/support/case_name.h"

// The full and base configuration factories, exported with C linkage.
extern "C" ZQ_KVXRXNCFG* KVXRXNCFGFactory();
extern "C" ZQ_KVXRXNBASECFG* KVXRXNBASECFGFactory();

namespace {

using zq::test::Instance;
using zq::test::StatementRow;
using Rows = std::vector<StatementRow>;

struct Reaction {
  const char* name;
  const char* rxnclass;
  // Reactions uses this as the index into ACTIVECLS, so it must lie between 1 and the number of
  // classes.
  int cls;  // the class number in ACTIVECLS
};

class Configuration : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // Components must exist before the configuration is created, because component-indexed arrays
    // are sized over them.
    zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C", "D"});
    // Created afresh for each test and released in TearDown.
    cfg = KVXRXNCFGFactory();
  }
  void TearDown() override {
    cfg->Release();
    HostTest::TearDown();
  }

  // Lets the host size the arrays over what is given and run every default, as often as sets change.
  void Drive() {
    zq::host::Driver driver;
    // Dimensions come first, so the arrays exist before the host assigns defaults.
    driver.SetDims(*cfg);
    std::string error;
    driver.Assign(*cfg, nullptr, &error);
    EXPECT_EQ(error, "");
  }

  // Names the reactions, their classes in order and each reaction's class and subclass 1.
  void Reactions(const std::vector<Reaction>& reactions, const std::vector<const char*>& classes) {
    // Starts an empty string set, which each += extends by one name.
    ZQ_StrSetValue names(nullptr);
    for (const Reaction& r : reactions) names += r.name;
    cfg->RXNSET.SetUserValue(names);
    // NCLS is set and driven before ACTIVECLS, RXNLIST and RXNCLS are filled, because those
    // elements exist only once the first Drive has sized them. The second Drive then reruns the
    // defaults with the new values.
    cfg->NCLS.SetUserValue(WJValue(static_cast<int>(classes.size())));
    Drive();
    for (std::size_t j = 0; j < classes.size(); ++j)
      cfg->ACTIVECLS(static_cast<int>(j + 1)).SetUserValue(WJValue(classes[j]));
    for (std::size_t k = 0; k < reactions.size(); ++k) {
      cfg->RXNLIST(static_cast<int>(k + 1)).SetUserValue(WJValue(reactions[k].name));
      // RXNCLS's second index 1 holds the class number and index 2 the subclass, here always 1.
      cfg->RXNCLS(reactions[k].name, 1).SetUserValue(WJValue(reactions[k].cls));
      cfg->RXNCLS(reactions[k].name, 2).SetUserValue(WJValue(1));
    }
    Drive();
  }

  ZQ_KVXRXNPARAMUNION& P(const char* name) { return cfg->RXNPARAM(name); }
  // Plain text for a property, and for a set a literal whose names are each followed by a quote.
  static void Set(ZQ_VarParamProp& property, const char* text) { property.SetUserValue(WJValue(text)); }
  static void Set(ZQ_Set& set, const char* literal) { set.SetUserValue(ZQ_StrSetValue(literal)); }

  // One more run of the configuration alone; the statements it issued.
  Rows Run() {
    // The mark is taken just before the run, so only this run's statements are read.
    std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(cfg->ExecuteAssignments(100, 0), 0);
    Rows rows;
    // Keeps unindexed targets, which are the top-level scalars and sets, plus anything under
    // RXNPARAM, CLSPARAM or RXNACT.
    for (const StatementRow& row : zq::test::StatementRows(mark))
      if (row.target.find('(') == std::string::npos || row.target.rfind("RXNPARAM", 0) == 0 ||
          row.target.rfind("CLSPARAM", 0) == 0 || row.target.rfind("RXNACT", 0) == 0)
        rows.push_back(row);
    return rows;
  }

  ZQ_KVXRXNCFG* cfg = nullptr;
};

TEST_F(Configuration, AnEmptyConfigurationHasItsOptionsAndEmptySets) {
  // Dimensions are set directly, without the host driver, so only the configuration's own defaults
  // run.
  cfg->SetDims();
  std::size_t mark = zq::test::JournalMark();
  cfg->ExecuteAssignments(100, 0);
  EXPECT_EQ(cfg->NRXN.v(), 0);
  for (ZQ_Set* set :
       {static_cast<ZQ_Set*>(&cfg->CLSSET), static_cast<ZQ_Set*>(&cfg->RXNLISTSET),
        static_cast<ZQ_Set*>(&cfg->CONCTYPESET), static_cast<ZQ_Set*>(&cfg->ZQ_RXNLIST_SET1),
        static_cast<ZQ_Set*>(&cfg->ZQ_ACTIVECLS_SET1), static_cast<ZQ_Set*>(&cfg->ZQ_ACTIVECONCTYPE_SET1),
        static_cast<ZQ_Set*>(&cfg->ACTIVEPHASE)})
    EXPECT_EQ(set->v().SetSize(), 0) << set->Name();
  // These second-index sets hold {1, 2} even when empty. Three reactions therefore give six RXNCLS
  // entries, and three concentration types give six ACTIVECONCTYPE entries.
  EXPECT_EQ(cfg->ZQ_RXNCLS_SET2.v().ToText(), "{1, 2}");
  EXPECT_EQ(cfg->ZQ_ACTIVECONCTYPE_SET2.v().ToText(), "{1, 2}");
  EXPECT_STREQ(cfg->ID.v(), "KVX");
  EXPECT_STREQ(cfg->KVXVERSION.v(), "20.0");
  EXPECT_STREQ(cfg->PROPOPTION.v(), "Rigorous");
  EXPECT_STREQ(cfg->CALCHEATOFREACTION.v(), "Yes");
  EXPECT_STREQ(cfg->POWMETHOD.v(), "Standard");
  EXPECT_EQ(cfg->EPSPOW.v(), 1.0e-4);
  EXPECT_TRUE(cfg->REACTIONSVALID.v());
  Rows own;
  for (const StatementRow& row : zq::test::StatementRows(mark))
    if (row.target.find('.') == std::string::npos) own.push_back(row);
  EXPECT_EQ(own, (Rows{{6, "KVXVERSION", "\"20.0\"", "text"},
                       {7, "CLSSET", "{}", "set"},
                       {8, "CONCTYPESET", "{}", "set"},
                       {9, "NRXN", "0", "int"},
                       {10, "RXNLISTSET", "{}", "set"},
                       {13, "PROPOPTION", "\"Rigorous\"", "text"},
                       {14, "CALCHEATOFREACTION", "\"Yes\"", "text"},
                       {15, "EPSPOW", "0.0001", "real"},
                       {16, "REACTIONSVALID", "true", "logical"},
                       {1, "ID", "\"KVX\"", "text"},
                       {8, "ACTIVEPHASE", "{}", "set"}}));
}

TEST_F(Configuration, TheReactionCountFollowsTheNamesBetweenThePasses) {
  // Three names, each followed by a quote.
  Set(cfg->RXNSET, "R1\"R2\"R3\"");
  cfg->SetDims();
  std::size_t mark = zq::test::JournalMark();
  cfg->ExecuteAssignments(100, 0);
  EXPECT_EQ(cfg->NRXN.v(), 3);
  EXPECT_EQ(cfg->RXNLISTSET.v().ToText(), "{1, 2, 3}");
  std::vector<std::string> lists;
  // In pass 0 the list index set is still empty. Pass 1 sees the count of three from NRXN and
  // fills it with {1, 2, 3}.
  for (const std::string& line : zq::test::Trace(mark, {zq::host::Call::InitialiseInternalIndexSet}))
    if (line.find("ZQ_RXNLIST_SET1") != std::string::npos) lists.push_back(line);
  EXPECT_EQ(lists, (std::vector<std::string>{
                       "InitialiseInternalIndexSet ZQ_RXNLIST_SET1 := {} (stmt 1, pass 0)",
                       "InitialiseInternalIndexSet ZQ_RXNLIST_SET1 := {1, 2, 3} (stmt 1, pass 1)"}));
  // One list entry and one parameter group per reaction, and two RXNCLS entries per reaction: 3 ×
  // 2 = 6.
  EXPECT_EQ(cfg->RXNLIST.ElementCount(), 3);
  EXPECT_EQ(cfg->RXNPARAM.ElementCount(), 3);
  EXPECT_EQ(cfg->RXNCLS.ElementCount(), 6);
}

TEST_F(Configuration, ClassesAndConcentrationTypesAreCountedByTheHost) {
  // NCLS of 2 gives CLSSET {1, 2} and two CLSPARAM groups. NCONCTYPE of 3 gives three types and 3
  // × 2 = 6 ACTIVECONCTYPE entries.
  cfg->NCLS.SetUserValue(WJValue(2));
  cfg->NCONCTYPE.SetUserValue(WJValue(3));
  Drive();
  EXPECT_EQ(cfg->CLSSET.v().ToText(), "{1, 2}");
  EXPECT_EQ(cfg->CONCTYPESET.v().ToText(), "{1, 2, 3}");
  EXPECT_EQ(cfg->CLSPARAM.ElementCount(), 2);
  EXPECT_EQ(cfg->ACTIVECONCTYPE.ElementCount(), 6);
}

TEST_F(Configuration, EveryActivityClassDefaultsToOneFixed) {
  // Two activity classes, A and B, with no values given, so each takes the default.
  Set(cfg->RXNACTDEF, "A\"B\"");
  cfg->SetDims();
  Rows activities;
  for (const StatementRow& row : Run())
    if (row.statement == 11 || row.statement == 12) activities.push_back(row);
  // Statement 11 assigns each class the value 1, and statement 12 fixes it.
  EXPECT_EQ(activities, (Rows{{11, "RXNACT(A)", "1", "int"},
                              {11, "RXNACT(B)", "1", "int"},
                              {12, "RXNACT(A).SPEC", "4", "spec"},
                              {12, "RXNACT(B).SPEC", "4", "spec"}}));
}

TEST_F(Configuration, EachReactionAndClassTakesItsClassAndSubclass) {
  // R1 is placed in class 2, whose text is "lhhw", so it takes that spelling even though its
  // struct says "LHHW". R2's subclass is then changed from 1 to 3.
  Reactions({{"R1", "LHHW", 2}, {"R2", "PowerLaw", 1}}, {"PowerLaw", "lhhw"});
  cfg->RXNCLS("R2", 2).SetUserValue(WJValue(3));
  Drive();
  EXPECT_STREQ(P("R1").RXNCLASS.v(), "lhhw");
  EXPECT_EQ(P("R1").LHHW.ElementCount(), 1) << "the class is compared without regard to case";
  EXPECT_STREQ(P("R2").RXNCLASS.v(), "PowerLaw");
  EXPECT_EQ(P("R2").ISUBCLS.v(), 3);
  // The class parameters carry the same text as ACTIVECLS's second entry.
  EXPECT_STREQ(cfg->CLSPARAM(2).RXNCLASS.v(), "lhhw");
}

TEST_F(Configuration, APowerLawReactionTakesItsReactantsProductsAndDrivingForceComponents) {
  Reactions({{"R1", "PowerLaw", 1}}, {"PowerLaw"});
  Set(P("R1").REACTANTS, "A\"");
  Set(P("R1").PRODUCTS, "B\"");
  Set(P("R1").ACTIVECOMPS, "A\"");
  Set(P("R1").ACTIVECOMPSREV, "B\"");
  Drive();
  // The reaction's components are the union of its reactants, products and forward and reverse
  // active components. A and B each appear once.
  EXPECT_EQ(P("R1").RXNCOMPS.v().ToText(), R"({"A", "B"})");
}

TEST_F(Configuration, AdsorbingComponentsJoinAnLhhwReaction) {
  Reactions({{"R1", "LHHW", 1}}, {"LHHW"});
  Set(P("R1").REACTANTS, "A\"");
  Set(P("R1").PRODUCTS, "B\"");
  ZQ_LHHWRXNPARAM& lhhw = P("R1").LHHW(1);
  // The adsorption terms can be filled only after the Drive that sizes ADSPARAM to two entries.
  lhhw.NADSTERM.SetUserValue(WJValue(2));
  Drive();
  Set(lhhw.ADSPARAM(1).ACTIVECOMPS, "A\"");
  Set(lhhw.ADSPARAM(2).ACTIVECOMPS, "C\"");
  Drive();
  // C appears only through the second adsorption term, and A, which is also a reactant, is listed
  // once.
  EXPECT_EQ(P("R1").RXNCOMPS.v().ToText(), R"({"A", "B", "C"})");
  Rows rows = Run();
  int five = 0;
  // Statement 5 assigns once in the extra run.
  for (const StatementRow& row : rows) five += row.statement == 5;
  EXPECT_EQ(five, 1);
}

TEST_F(Configuration, AGlhhwReactionTakesTheAdsorbingComponentsOfTheLastGlhhwClass) {
  // Two GLHHW classes, with R1 in the first.
  Reactions({{"R1", "GLHHW", 1}}, {"GLHHW", "GLHHW"});
  Set(P("R1").REACTANTS, "A\"");
  Drive();
  Set(cfg->CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS, "C\"");
  Set(cfg->CLSPARAM(2).GLHHW(1).ADSPARAM(1).ACTIVECOMPS, "D\"");
  Drive();
  Rows sixes;
  for (const StatementRow& row : Run())
    if (row.statement == 6 && row.target.rfind("RXNPARAM", 0) == 0) sixes.push_back(row);
  // Statement 6 assigns twice, once with each class's adsorbing component. The second assignment,
  // with D from class 2, is the one that remains.
  EXPECT_EQ(sixes, (Rows{{6, "RXNPARAM(R1).RXNCOMPS", R"({"A", "C"})", "set"},
                         {6, "RXNPARAM(R1).RXNCOMPS", R"({"A", "D"})", "set"}}));
  EXPECT_EQ(P("R1").RXNCOMPS.v().ToText(), R"({"A", "D"})");
}

TEST_F(Configuration, TheActivePhasesAreTheDistinctReactingPhases) {
  Reactions({{"R1", "PowerLaw", 1}, {"R2", "PowerLaw", 1}, {"R3", "PowerLaw", 1}}, {"PowerLaw"});
  // "Vapor" and "vapor" count as one phase, which keeps the spelling first seen.
  Set(P("R1").PHASE, "Vapor");
  Set(P("R2").PHASE, "Liquid");
  Set(P("R3").PHASE, "vapor");
  Drive();
  EXPECT_EQ(cfg->ACTIVEPHASE.v().ToText(), R"({"Vapor", "Liquid"})");
  // CSTOICH is sized as phases × components: 2 × 4 = 8.
  EXPECT_EQ(cfg->CSTOICH.ElementCount(), 8) << "two phases by four components";
}

// The reverse exponents of reversible reactions with automatic reverse parameters.
struct Reverse {
  const char* name;
  std::vector<std::pair<const char*, double>> stoich;    // coefficients in the reacting phase
  std::vector<std::pair<const char*, double>> forward;   // ACTIVECOMPS and their exponents
  const char* reverse;                                   // ACTIVECOMPSREV
  std::vector<std::pair<const char*, double>> expected;  // EXPONENTREV
  std::vector<int> statements;                           // of the configuration, one per component
};
// Names each case in test output by its name alone.
void PrintTo(const Reverse& c, std::ostream* out) { *out << c.name; }

class ReverseExponents : public Configuration, public ::testing::WithParamInterface<Reverse> {};

TEST_P(ReverseExponents, AreTheForwardExponentPlusTheStoichiometricCoefficient) {
  const Reverse& c = GetParam();
  Reactions({{"R1", "PowerLaw", 1}}, {"PowerLaw"});
  ZQ_KVXRXNPARAMUNION& p = P("R1");
  Set(p.REVERSIBLE, "Yes");
  ZQ_StrSetValue reactants(nullptr), products(nullptr), forward(nullptr);
  // A negative coefficient makes the component a reactant, and any other value a product.
  for (const auto& [component, nu] : c.stoich) (nu < 0 ? reactants : products) += component;
  for (const auto& [component, e] : c.forward) forward += component;
  p.REACTANTS.SetUserValue(reactants);
  p.PRODUCTS.SetUserValue(products);
  p.ACTIVECOMPS.SetUserValue(forward);
  Set(p.ACTIVECOMPSREV, c.reverse);
  // This Drive sizes EXPONENT over ACTIVECOMPS and CSTOICH over phases and components, so the user
  // values set below have elements to land on.
  Drive();
  for (const auto& [component, e] : c.forward) p.EXPONENT(component).SetUserValue(WJValue(e));
  for (const auto& [component, nu] : c.stoich) {
    // The reaction has no phase set, and its stoichiometry is looked up under "Vapor".
    ZQ_CSTOICHPARAM& stoichiometry = cfg->CSTOICH("Vapor", component);
    Set(stoichiometry.ACTIVERXN, "R1\"");
    stoichiometry.COEF("R1").SetUserValue(WJValue(nu));
  }
  Drive();
  // Compared exactly, because each value is a sum of small whole or half numbers.
  for (const auto& [component, e] : c.expected) EXPECT_EQ(p.EXPONENTREV(component).Real(), e) << component;
  std::vector<int> statements;
  for (const StatementRow& row : Run())
    if (row.statement >= 9 && row.statement <= 12 && row.target.find("EXPONENTREV") != std::string::npos) {
      statements.push_back(row.statement);
      EXPECT_EQ(row.kind, "real");
    }
  EXPECT_EQ(statements, c.statements);
}

// The expected values are the forward exponent plus the coefficient, with either taken as 0 when
// absent. In AddAndCombine, A gives 1 + -1 = 0, C gives 0 + 1 = 1 and D gives 0. In
// SplitBesideAnInert, A gives 0.5 + -1 = -0.5 and D gives 1 + 0 = 1. The statement follows which
// terms exist: 9 for both, 10 for the coefficient only, 11 for the exponent only and 12 for
// neither.
INSTANTIATE_TEST_SUITE_P(
    Stoichiometries, ReverseExponents,
    ::testing::Values(
        Reverse{"AddAndCombine",
                {{"A", -1}, {"B", -1}, {"C", 1}},
                {{"A", 1}, {"B", 1}},
                "A\"B\"C\"D\"",
                {{"A", 0}, {"B", 0}, {"C", 1}, {"D", 0}},
                {9, 9, 10, 12}},
        Reverse{"Dimerise", {{"A", -2}, {"B", 1}}, {{"A", 2}}, "A\"B\"", {{"A", 0}, {"B", 1}}, {9, 10}},
        Reverse{"SplitBesideAnInert",
                {{"A", -1}, {"B", 1}, {"C", 1}},
                {{"A", 0.5}, {"D", 1}},
                "A\"B\"C\"D\"",
                {{"A", -0.5}, {"B", 1}, {"C", 1}, {"D", 1}},
                {9, 10, 10, 11}}),
    zq::test::CaseName());

struct Untouched {
  const char* name;
  const char* rxnclass;
  const char* reversible;
  const char* revparamcalc;
};
void PrintTo(const Untouched& c, std::ostream* out) { *out << c.name; }

class ReverseExponentsLeftAlone : public Configuration, public ::testing::WithParamInterface<Untouched> {};

// Under each case here no reverse exponent is assigned at all: user-specified reverse parameters,
// an irreversible reaction, or an equilibrium class.
TEST_P(ReverseExponentsLeftAlone, WhenTheReactionDoesNotTakeThemFromEquilibrium) {
  const Untouched& c = GetParam();
  Reactions({{"R1", c.rxnclass, 1}}, {c.rxnclass});
  ZQ_KVXRXNPARAMUNION& p = P("R1");
  Set(p.REVERSIBLE, c.reversible);
  Set(p.REVPARAMCALC, c.revparamcalc);
  Set(p.REACTANTS, "A\"");
  Set(p.ACTIVECOMPS, "A\"");
  Set(p.ACTIVECOMPSREV, "A\"C\"");
  Drive();
  for (const StatementRow& row : Run()) EXPECT_EQ(row.target.find("EXPONENTREV"), std::string::npos) << row;
}

INSTANTIATE_TEST_SUITE_P(Reactions, ReverseExponentsLeftAlone,
                         ::testing::Values(Untouched{"UserSpecified", "PowerLaw", "Yes", "User-Specified"},
                                           Untouched{"Irreversible", "PowerLaw", "No", "Automatic"},
                                           Untouched{"Equilibrium", "Equil", "Yes", "Automatic"}),
                         zq::test::CaseName());

// What the configuration reads but cannot find is left alone: a listed name without parameters, a class
// number without a class, a component outside the list.
TEST_F(Configuration, ReadsOfMissingElementsAreSkipped) {
  // RXNLIST's second entry is then renamed to Ghost, which has no parameters, and R1's class
  // number becomes 7, which names no class. Z is not among the components.
  Reactions({{"R1", "PowerLaw", 1}, {"R2", "PowerLaw", 1}}, {"PowerLaw"});
  cfg->RXNLIST(2).SetUserValue(WJValue("Ghost"));
  cfg->RXNCLS("R1", 1).SetUserValue(WJValue(7));
  Set(P("R1").REVERSIBLE, "Yes");
  Set(P("R1").ACTIVECOMPSREV, "A\"Z\"");
  Set(P("R1").REACTANTS, "A\"Z\"");
  Drive();
  Rows rows = Run();
  for (const StatementRow& row : rows) {
    EXPECT_NE(row.statement, 3) << row;  // R1's class number names no class; Ghost has no parameters
    EXPECT_EQ(row.target.find("R2"), std::string::npos) << row;
    EXPECT_FALSE(row.statement == 10 && row.target.find("(Z)") != std::string::npos)
        << "Z has no stoichiometry: " << row;
  }
  // The earlier Drive gave R1 PowerLaw; the later run does not overwrite it.
  EXPECT_STREQ(P("R1").RXNCLASS.v(), "PowerLaw") << "as it was";
}

TEST_F(Configuration, TheSetFunctionsShareOneResult) {
  Reactions({{"R1", "PowerLaw", 1}}, {"PowerLaw"});
  Instance other(KVXRXNCFGFactory());
  // The second instance has no reactions, so its call yields an empty set.
  ZQ_SetValue& mine = cfg->UnionFn103718208();
  EXPECT_EQ(mine.ToText(), R"({"Vapor"})");
  ZQ_SetValue& theirs = other->UnionFn103718208();
  // Both calls return the same object, so the first result, read after the second call, shows the
  // second call's value.
  EXPECT_EQ(&mine, &theirs);
  EXPECT_EQ(mine.ToText(), "{}") << "the second call overwrote the first";
}

TEST_F(Configuration, ReferencesAcceptTheLevelTheyNameAndThoseBelowIt) {
  Instance base(KVXRXNBASECFGFactory());
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> toFull;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNBASECFG> toBase;
  // A reference to the full configuration rejects a base one. A reference to the base accepts the
  // full one.
  EXPECT_FALSE(toFull.CheckCompatibleStructureType(base.object));
  EXPECT_TRUE(toFull.CheckCompatibleStructureType(cfg));
  EXPECT_TRUE(toBase.CheckCompatibleStructureType(cfg));
  // Both spellings match, so the name is compared without regard to case.
  EXPECT_TRUE(cfg->ContainerDerivesFrom("structure kvxrxnattrdef\tv8.8"));
  EXPECT_TRUE(base->ContainerDerivesFrom("STRUCTURE KVXRXNATTRDEF\tV8.8"));
  // Registering the configuration under "Kinetics" lets a reference given that name resolve to it.
  zq::host::Flowsheet::Current().AddStructure("Kinetics", cfg);
  toFull.SetUserValue(WJValue("Kinetics"));
  EXPECT_EQ(toFull.get(), cfg);
}

}  // namespace
