// The configuration-level models and the heat-of-reaction calculator they hold: what they take from the
// configuration, the activities, the calculator's element, and the mixtures and heats of reaction.
#include "library/reactions/configuration_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/reactions/reaction_point.h"
#include "tests/reactions/statement_rows.h"

extern "C" {
// Both factories are declared with C linkage, so the test calls the library's exported functions
// by these names. The first gives the base model and the second the model that also holds
// activities and the calculator.
ZQ_KVXRXNBASECFGMODEL* KVXRXNBASECFGMODELFactory();
ZQ_KVXRXNCFGMODEL* KVXRXNCFGMODELFactory();
}

namespace {

using zq::test::Instance;
using zq::test::Lines;
using zq::test::StatementRow;
using Rows = std::vector<StatementRow>;

// Builds on ReactionTest, whose Configure, Drive and cfg every test here uses. Each test
// configures first, then creates a model and drives it.
class ConfigurationModel : public zq::test::ReactionTest {
 protected:
  // A + B -> C in the vapour, with D taking no part; two activity classes, both active in the reaction.
  void Reaction(std::vector<zq::test::Setting> settings = {}) {
    // Defines two activity classes, X and Y, as a quote-separated string set. Their values 0.5 and
    // 4.0 give the product 2.0 that the activity test checks.
    settings.push_back({"RXNACTDEF", WJValue(ZQ_StrSetValue("X\"Y\""))});
    settings.push_back({"RXNACT(X)", WJValue(0.5)});
    settings.push_back({"RXNACT(Y)", WJValue(4.0)});
    // Makes both classes active in R1, so R1's total activity is the product of both.
    settings.push_back({"ACTIVEACT(R1)", WJValue(ZQ_StrSetValue("X\"Y\""))});
    // Four components and one reaction. A and B are consumed one each and C is produced, D takes
    // no part, and only the reactants carry exponents; the single phase is vapour with molarity.
    // The caller's settings come before the four activity settings pushed above.
    Configure({"A", "B", "C", "D"},
              {{.name = "R1", .stoich = {{"A", -1}, {"B", -1}, {"C", 1}}, .exponents = {{"A", 1}, {"B", 1}}}},
              {{"Vapor", "Molarity"}}, settings);
  }
  // Points the model at the configuration by the name KVX, the ID the configuration reports. It
  // returns the same pointer, so a factory call can be wrapped in place.
  template <class T>
  T* Named(T* model) {
    model->IRXNCFG.SetUserValue(WJValue("KVX"));
    return model;
  }
  // The statements of one model (its own and its elements'), from `mark` on, in its last round.
  static Rows Own(std::size_t mark, const std::string& prefix = "") {
    // With an empty prefix every row from mark on is kept.
    Rows rows = zq::test::StatementRows(mark);
    Rows last;
    for (const auto& row : rows) {
      // rfind with position 0 is a starts-with test, so only targets beginning with the prefix
      // pass.
      if (!prefix.empty() && row.target.rfind(prefix, 0) != 0) continue;
      last.push_back(row);
    }
    return last;
  }
};

TEST_F(ConfigurationModel, BaseTakesTheConfigurationsReactionsPhasesAndOption) {
  // The configuration's option is Simple, so the base model should end with Simple rather than its
  // default.
  Reaction({{"PROPOPTION", WJValue("Simple")}});
  Instance base(Named(KVXRXNBASECFGMODELFactory()));
  std::size_t mark = 0;
  // Drive stores the journal position where driving began in mark, so the rows read below are
  // those of this run.
  const auto result = Drive(*base, &mark);
  ASSERT_EQ(result.error, "");
  const Rows expected = {{1, "DHRXNREF(R1).UPPER", "10000", "real"},
                         {2, "DHRXNCORR(R1)", "0", "real"},
                         {3, "DHRXNCORRPHASE(Vapor,R1)", "0", "real"},
                         {4, "PROPOPTION", "\"Rigorous\"", "text"},
                         {5, "PROPOPTION", "\"Simple\"", "text"}};
  // The host sets the configuration up first; the model's own statements follow.
  const Rows rows = zq::test::StatementRows(mark);
  // Rows the host issues while setting up the configuration come first, so the model's block is
  // found by its first expected row.
  auto own = std::find(rows.begin(), rows.end(), expected.front());
  // Ensures five rows remain before slicing, so the slice never reads past the end.
  ASSERT_GE(rows.end() - own, 5);
  EXPECT_EQ(Rows(own, own + 5), expected);
  EXPECT_STREQ(base->PROPOPTION.v(), "Simple");
  // The base model hands the host no equations of its own.
  EXPECT_TRUE(base->Emissions().empty());
  EXPECT_EQ(base->OwnEqnCount(), 0);
  zq::test::ExpectWalksAgree(*base);
}

TEST_F(ConfigurationModel, BaseWithoutReactionsAssignsOnlyTheOption) {
  // One component, no reactions and no phases.
  Configure({"A"}, {}, {});
  Instance base(Named(KVXRXNBASECFGMODELFactory()));
  std::size_t mark = 0;
  Drive(*base, &mark);
  // Any heat-of-reaction target would mean the base model assigned per-reaction values with an
  // empty reaction set. Streaming the row names the offending statement.
  for (const auto& row : zq::test::StatementRows(mark))
    EXPECT_EQ(row.target.find("DHRXN"), std::string::npos) << row;
}

TEST_F(ConfigurationModel, FixesTheActivitiesAndTotalsThemPerReaction) {
  Reaction();
  Instance model(Named(KVXRXNCFGMODELFactory()));
  std::size_t mark = 0;
  ASSERT_EQ(Drive(*model, &mark).error, "");
  const Rows rows = zq::test::StatementRows(mark);
  Rows own;
  // Keeps statements 2 to 7 and drops several kinds of row: the model's own KVX.-prefixed
  // elements, heat-of-reaction targets and PROPOPTION, which the base test covers. The cap of nine
  // matches the size of expected.
  for (const auto& row : rows)
    if (row.statement >= 2 && row.statement <= 7 && row.target.rfind("KVX.", 0) != 0 &&
        row.target.find("DHRXN") == std::string::npos && row.target != "PROPOPTION" && own.size() < 9)
      own.push_back(row);
  // Statement 2 fixes both activities, and statements 3 and 4 each assign the configured values
  // 0.5 and 4. HOMFRACREAC is set to 1 and fixed, and heat of reaction defaults to "Yes".
  const Rows expected = {{2, "RXNACT(X).SPEC", "4", "spec"},
                         {2, "RXNACT(Y).SPEC", "4", "spec"},
                         {3, "RXNACT(X)", "0.5", "real"},
                         {3, "RXNACT(Y)", "4", "real"},
                         {4, "RXNACT(X)", "0.5", "real"},
                         {4, "RXNACT(Y)", "4", "real"},
                         {5, "HOMFRACREAC", "1", "int"},
                         {6, "HOMFRACREAC.SPEC", "4", "spec"},
                         {7, "CALCHEATOFREACTION", "\"Yes\"", "text"}};
  // Once the host has created the calculator, it is told the configuration.
  const StatementRow named{8, "CALCDHRXN(1).IRXNCFG", "\"KVX\"", "text"};
  // Searched in all rows, because statement 8 lies outside the range gathered in own.
  EXPECT_NE(std::find(rows.begin(), rows.end(), named), rows.end());
  EXPECT_EQ(own, expected);
  // The model's only equation ties R1's total activity to the product of the two class activities.
  EXPECT_EQ(zq::test::Handed(*model), (Lines{"ZQ_Eqn1: TOTALACT(R1) - product(RXNACT(X), RXNACT(Y))"}));
  // R1 is the first and only reaction, so one Next() positions the iterator on it.
  ZQ_StringSetIter r(cfg->RXNSET.v());
  ASSERT_TRUE(r.Next());
  // Indices -1 and 2 both yield 2.0, the full product 0.5 × 4. Index 0 yields 4.0, RXNACT(Y)'s
  // value, and index 1 yields 0.5, RXNACT(X)'s value.
  EXPECT_EQ(model->Prod116841672(r, -1), 2.0);
  EXPECT_EQ(model->Prod116841672(r, 0), 4.0);
  EXPECT_EQ(model->Prod116841672(r, 1), 0.5);
  EXPECT_EQ(model->Prod116841672(r, 2), 2.0);
}

TEST_F(ConfigurationModel, TiesTheCalculatorUnderTheSimpleOptionOnly) {
  struct Case {
    const char* option;
    const char* heat;
    Lines names;  // of the model's own equations
    int calculators;
  };
  // "simple" in lower case behaves like "Simple", so the option is matched without regard to case.
  // The calculator exists only when heat of reaction is "Yes". Its four ZQ_Eqn2 copies and ZQ_Eqn3
  // appear only under Simple.
  const std::vector<Case> cases = {
      {"Simple", "Yes", {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn2", "ZQ_Eqn2", "ZQ_Eqn2", "ZQ_Eqn3"}, 1},
      {"simple", "Yes", {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn2", "ZQ_Eqn2", "ZQ_Eqn2", "ZQ_Eqn3"}, 1},
      {"Rigorous", "Yes", {"ZQ_Eqn1"}, 1},
      {"Simple", "No", {"ZQ_Eqn1"}, 0},
      {"Rigorous", "No", {"ZQ_Eqn1"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " / " + c.heat);
    // Tearing down and setting up again gives each case a fresh configuration, so no model or
    // setting carries over.
    TearDown();
    SetUp();
    Reaction({{"PROPOPTION", WJValue(c.option)}, {"CALCHEATOFREACTION", WJValue(c.heat)}});
    Instance model(Named(KVXRXNCFGMODELFactory()));
    std::size_t mark = 0;
    ASSERT_EQ(Drive(*model, &mark).error, "");
    EXPECT_EQ(zq::test::EquationNames(*model), c.names);
    EXPECT_EQ(model->ZQ_CALCDHRXN_SET1.v().SetSize(), c.calculators);
    // Statements 10 and 11 outside the KVX. elements occur only when the Simple ties exist. The
    // flag expects them exactly when a calculator is present and the model has more than one
    // equation.
    bool simpleCopies = false;
    for (const auto& row : zq::test::StatementRows(mark))
      simpleCopies |= row.target.rfind("KVX.", 0) != 0 && (row.statement == 10 || row.statement == 11);
    EXPECT_EQ(simpleCopies, c.calculators == 1 && c.names.size() > 1);
    if (c.calculators == 1 && c.names.size() > 1) {
      const Lines handed = zq::test::Handed(*model);
      // The second handed equation is the first of the ZQ_Eqn2 copies, tying the calculator's
      // MWC(A) to the model's MWS(A). The last handed equation ties the calculator's temperature
      // to the model's.
      EXPECT_EQ(handed[1], "ZQ_Eqn2: CALCDHRXN(1).MWC(A) - MWS(A)");
      EXPECT_EQ(handed.back(), "ZQ_Eqn3: CALCDHRXN(1).T - T");
    }
    zq::test::ExpectWalksAgree(*model);
  }
}

TEST_F(ConfigurationModel, TakesThePowerOptionsOfTheConfiguration) {
  // Only the power method and its epsilon are set, so PROPOPTION keeps the configuration's
  // default.
  Reaction({{"POWMETHOD", WJValue("Procedure")}, {"EPSPOW", WJValue(0.25)}});
  Instance model(Named(KVXRXNCFGMODELFactory()));
  Drive(*model);
  EXPECT_STREQ(model->POWMETHOD.v(), "Procedure");
  EXPECT_EQ(model->EPSPOW.v(), 0.25);
  // The calculator's option reads "Rigorous", the configuration default, and it names the same
  // configuration as the model.
  EXPECT_STREQ(model->CALCDHRXN(1).PROPOPTION.v(), "Rigorous");
  EXPECT_STREQ(model->CALCDHRXN(1).IRXNCFG.v(), "KVX");
}

// The calculator, as the element of a configuration-level model: its equations by property option,
// reference phase and heat-of-reaction option.
class HeatOfReaction : public ConfigurationModel {
 protected:
  // Configures R1 with the given property option, reference phase and DHOPT, builds and drives a
  // model, and returns the names of the calculator's equations.
  Lines Equations(const char* option, const char* phaseDh, const char* dhopt) {
    Reaction({{"PROPOPTION", WJValue(option)},
              {"RXNPARAM(R1).PHASE_DH", WJValue(phaseDh)},
              {"RXNPARAM(R1).DHOPT", WJValue(dhopt)}});
    // Held as a raw pointer rather than an Instance, so that TearDown can check that the test's
    // release drops the last reference.
    model = Named(KVXRXNCFGMODELFactory());  // the factory's reference is the test's
    EXPECT_EQ(Drive(*model).error, "");
    return zq::test::EquationNames(model->CALCDHRXN(1));
  }
  void TearDown() override {
    // Nothing else may hold the model: a reference left over keeps it, and all it reached, alive.
    if (model != nullptr) {
      // A count of zero means the release freed the model.
      EXPECT_EQ(model->Release(), 0u) << "the model outlives the test's release";
    }
    // Cleared because the loop in EachOptionDeclaresItsBranch calls TearDown itself; a second call
    // must not release the model again.
    model = nullptr;
    ConfigurationModel::TearDown();
  }
  ZQ_KVXRXNCFGMODEL* model = nullptr;
};

// The first ten equation names shared by every branch. ZQ_Eqn3 appears once for each reactant, A
// and B.
const Lines kMixtures = {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn3", "ZQ_Eqn3", "ZQ_Eqn4",
                         "ZQ_Eqn5", "ZQ_Eqn6", "ZQ_Eqn6", "ZQ_Eqn7", "ZQ_Eqn8"};

// Appends b to a copy of a, leaving the caller's list unchanged.
Lines After(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(HeatOfReaction, RigorousVapourTakesTheVapourProcedure) {
  // Rigorous with a vapour reference takes the procedure pair ZQ_Eqn9 and ZQ_Eqn10. Calculated
  // takes ZQ_Eqn21 and ZQ_Eqn22.
  EXPECT_EQ(Equations("Rigorous", "vapor", "Calculated"),
            After(kMixtures, {"ZQ_Eqn9", "ZQ_Eqn10", "ZQ_Eqn15", "ZQ_Eqn21", "ZQ_Eqn22", "ZQ_Eqn23"}));
  const Lines handed = zq::test::Handed(model->CALCDHRXN(1));
  // SUMREAC(R1) is the sum of the reactant coefficients: -1 + -1 = -2.
  EXPECT_EQ(handed[0],
            "ZQ_Eqn1: SUMREAC(R1) - sigma(/CSTOICH(Vapor,A).COEF(R1), /CSTOICH(Vapor,B).COEF(R1))");
  // Each reactant's fraction is its coefficient over that sum, so ZREAC(R1,A) = -1 / -2 = 0.5.
  EXPECT_EQ(handed[2], "ZQ_Eqn3: ZREAC(R1,A) - /CSTOICH(Vapor,A).COEF(R1) / SUMREAC(R1)");
  // The product C and the non-participant D get fixed zero fractions.
  EXPECT_EQ(handed[4], "ZQ_Eqn4: ZREAC(R1,C) = 0");
  EXPECT_EQ(handed[8], "ZQ_Eqn7: ZREAC(R1,D) = 0");
  EXPECT_EQ(handed[10], "ZQ_Eqn9: procedure");
  EXPECT_EQ(handed[11], "ZQ_Eqn10: procedure");
  EXPECT_EQ(handed[12], "ZQ_Eqn15: DHPROP(R1) - (HREAC(R1) * SUMREAC(R1) + HPROD(R1) * SUMPROD(R1))");
  // Under Calculated the reference heat equals DHPROP, the correction is zero, and the vapour
  // correction copies the correction.
  EXPECT_EQ(handed[13], "ZQ_Eqn21: /DHRXNREF(R1) - DHPROP(R1)");
  EXPECT_EQ(handed[14], "ZQ_Eqn22: /DHRXNCORR(R1) = 0");
  EXPECT_EQ(handed[15], "ZQ_Eqn23: /DHRXNCORRPHASE(Vapor,R1) - /DHRXNCORR(R1)");
}

TEST_F(HeatOfReaction, EachOptionDeclaresItsBranch) {
  struct Case {
    const char* option;
    const char* phaseDh;
    const char* dhopt;
    Lines rest;
  };
  // A liquid reference swaps in ZQ_Eqn11 and ZQ_Eqn12 for the vapour procedures, and
  // User-Specified swaps in ZQ_Eqn19 and ZQ_Eqn20 for ZQ_Eqn21 and ZQ_Eqn22. Simple replaces the
  // procedures with ZQ_Eqn13 and ZQ_Eqn14 and adds ZQ_Eqn16 to ZQ_Eqn18.
  const std::vector<Case> cases = {
      {"Rigorous",
       "Liquid",
       "Not-Calculated",
       {"ZQ_Eqn11", "ZQ_Eqn12", "ZQ_Eqn15", "ZQ_Eqn21", "ZQ_Eqn22", "ZQ_Eqn23"}},
      {"Rigorous",
       "Vapor",
       "User-Specified",
       {"ZQ_Eqn9", "ZQ_Eqn10", "ZQ_Eqn15", "ZQ_Eqn19", "ZQ_Eqn20", "ZQ_Eqn23"}},
      {"Simple",
       "Vapor",
       "User-Specified",
       {"ZQ_Eqn13", "ZQ_Eqn14", "ZQ_Eqn15", "ZQ_Eqn16", "ZQ_Eqn17", "ZQ_Eqn18", "ZQ_Eqn23"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " / " + c.phaseDh + " / " + c.dhopt);
    TearDown();
    SetUp();
    EXPECT_EQ(Equations(c.option, c.phaseDh, c.dhopt), After(kMixtures, c.rest));
    zq::test::ExpectWalksAgree(*model);
  }
  // After the loop the model is the last case's, Simple with a vapour reference and
  // User-Specified.
  const Lines handed = zq::test::Handed(model->CALCDHRXN(1));
  // HREAC, scaled by one million, is the sum over all four components of fraction × heat capacity
  // × molecular weight × (T − TREF_DH).
  EXPECT_EQ(
      handed[10],
      "ZQ_Eqn13: 1000000 * HREAC(R1) - sigma(ZREAC(R1,A) * CPMC(A) * (MWC(A) * (T - "
      "/RXNPARAM(R1).TREF_DH)), ZREAC(R1,B) * CPMC(B) * (MWC(B) * (T - /RXNPARAM(R1).TREF_DH)), "
      "ZREAC(R1,C) * CPMC(C) * (MWC(C) * (T - /RXNPARAM(R1).TREF_DH)), ZREAC(R1,D) * CPMC(D) * (MWC(D) * "
      "(T - /RXNPARAM(R1).TREF_DH)))");
  // User-Specified takes the reference heat from the reaction's parameter. The heat of reaction is
  // that reference plus DHPROP.
  EXPECT_EQ(handed[13], "ZQ_Eqn16: /DHRXNREF(R1) - /RXNPARAM(R1).DHRXNREF");
  EXPECT_EQ(handed[14], "ZQ_Eqn17: /HREACTION(R1) - (/DHRXNREF(R1) + DHPROP(R1))");
}

TEST_F(HeatOfReaction, UserSpecifiedCorrectionIsTheDifference) {
  Equations("Rigorous", "Vapor", "User-Specified");
  const Lines handed = zq::test::Handed(model->CALCDHRXN(1));
  // As a residual this makes DHRXNCORR(R1) equal DHPROP(R1) − DHRXNREF(R1).
  EXPECT_EQ(handed[14], "ZQ_Eqn20: /DHRXNCORR(R1) + (/DHRXNREF(R1) - DHPROP(R1))");
}

TEST_F(HeatOfReaction, SumsTheSidesAndTheMixtureHeats) {
  // One reaction, 2A → B, with only A carrying an exponent, no phases, and the Simple option so
  // that the calculator exists.
  Configure({"A", "B"}, {{.name = "R1", .stoich = {{"A", -2}, {"B", 1}}, .exponents = {{"A", 1}}}}, {},
            {{"PROPOPTION", WJValue("Simple")}});
  model = Named(KVXRXNCFGMODELFactory());
  Drive(*model);
  ZQ_CALCDHRXN& calculator = model->CALCDHRXN(1);
  ZQ_StringSetIter r(cfg->RXNSET.v());
  ASSERT_TRUE(r.Next());
  // The reactant and product sums equal the coefficients -2 and 1 of A and B.
  EXPECT_EQ(calculator.Sigma116834248(r), -2.0);
  EXPECT_EQ(calculator.Sigma116834472(r), 1.0);
  // At the reference temperature every term has the factor T − TREF_DH = 0, so the sum is 0.
  calculator.T.SetCurrentValue(cfg->RXNPARAM("R1").TREF_DH.v());
  EXPECT_EQ(calculator.Sigma116695648(r), 0.0) << "no sensible heat at the reference temperature";
  // Ten degrees above the reference, with A's fraction 1, heat capacity 2 and weight 3, A's term
  // is 1 × 2 × (3 × 10) = 60. The expected total is that alone.
  calculator.T.SetCurrentValue(cfg->RXNPARAM("R1").TREF_DH.v() + 10.0);
  calculator.ZREAC("R1", "A").SetCurrentValue(1.0);
  calculator.CPMC("A").SetCurrentValue(2.0);
  calculator.MWC("A").SetCurrentValue(3.0);
  EXPECT_DOUBLE_EQ(calculator.Sigma116695648(r), 1.0 * 2.0 * (3.0 * 10.0));
  // The inerts are the components that take no part.
  EXPECT_EQ(calculator.INERTS("R1").v().SetSize(), 0);
}

}  // namespace
