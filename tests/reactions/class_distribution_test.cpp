// The class-level submodels: the union's subclass models, and one subclass's adsorption constants,
// concentrations in the class's units, powers and adsorption expression, with their scales.
#include "library/reactions/class_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/reactions/reaction_point.h"
#include "tests/reactions/statement_rows.h"

namespace {

using zq::test::Lines;
using zq::test::ReactionPoint;
using zq::test::Setting;

// Tests the class-level distribution submodels: the union holding one model per subclass of a
// GLHHW class, and the subclass model with its adsorption constants, concentrations converted into
// the class's units, powers and adsorption expression. Point owns a reference-counted
// ReactionPoint with configuration name KVX. Each test first configures through Glhhw or
// Configure, then creates a Point and calls Drive, and only then reads handed equations, set
// values and scales. The set-function test also shows that the union result is one set shared by
// all instances and cleared on the next call.
struct Point {
  ReactionPoint<ZQ_KVXCLSDISTUNION>* object = new ReactionPoint<ZQ_KVXCLSDISTUNION>();
  Point() {
    // The reference taken here is the one that Release in the destructor gives back.
    object->AddRef();
    // Every subclass model inherits this configuration name; the union test expects it in each
    // GLHHW(i).IRXNCFG.
    object->IRXNCFG.SetUserValue(WJValue("KVX"));
  }
  ~Point() { object->Release(); }
  ReactionPoint<ZQ_KVXCLSDISTUNION>* operator->() const { return object; }
};

class ClassDistribution : public zq::test::ReactionTest {
 protected:
  // One GLHHW reaction A + B -> C in the vapour; its class has `subclasses` subclasses, the first with the
  // adsorption terms given (term k: its components and exponents) on partial pressures in `unit`.
  void Glhhw(std::vector<std::vector<std::pair<std::string, double>>> terms, const char* unit = "N/sqm",
             int subclasses = 1, std::vector<Setting> more = {}) {
    // Class 1 gets `subclasses` subclasses and concentration type 2, the second of the two types
    // passed to Configure below. Its first GLHHW subclass reads vapour partial pressures in `unit`
    // and uses ADS_POWER 2.
    std::vector<Setting> s = {{"CLSPARAM(1).NSUBCLS", WJValue(subclasses)},
                              {"CLSCONCTYPE(1)", WJValue(2)},
                              {"CLSPARAM(1).GLHHW(1).PHASE", WJValue("Vapor")},
                              {"CLSPARAM(1).GLHHW(1).CBASIS", WJValue("Partial pressure")},
                              {"CLSPARAM(1).GLHHW(1).PRESUNIT", WJValue(unit)},
                              {"CLSPARAM(1).GLHHW(1).NADSTERM", WJValue(static_cast<int>(terms.size()))},
                              {"CLSPARAM(1).GLHHW(1).ADS_POWER", WJValue(2.0)}};
    // For term k, zero-based here and one-based in the keys: its active components, their
    // exponents, and four KADSCOEF coefficients. Only the first coefficient is non-zero, set to 1
    // + k, so ln K is 1 for term 1 and 2 for term 2.
    for (std::size_t k = 0; k < terms.size(); ++k) {
      const std::string t = "CLSPARAM(1).GLHHW(1).ADSPARAM(" + std::to_string(k + 1) + ").";
      // A fresh text set per term, filled with the names of that term's components.
      ZQ_StrSetValue members(nullptr);
      for (const auto& [c, e] : terms[k]) members += c.c_str();
      s.push_back({t + "ACTIVECOMPS", WJValue(members)});
      for (const auto& [c, e] : terms[k]) s.push_back({t + "EXPONENT(" + c + ")", WJValue(e)});
      for (int j = 1; j <= 4; ++j)
        s.push_back({"CLSPARAM(1).GLHHW(1).KADSCOEF(" + std::to_string(k + 1) + "," + std::to_string(j) + ")",
                     WJValue(j == 1 ? 1.0 + static_cast<double>(k) : 0.0)});
    }
    // Extra settings such as POWMETHOD are appended after the class's own.
    for (auto& m : more) s.push_back(std::move(m));
    Configure({"A", "B", "C"},
              {{.name = "R1",
                .rxnclass = "GLHHW",
                .stoich = {{"A", -1}, {"B", -1}, {"C", 1}},
                .exponents = {{"A", 1}}}},
              {{"Vapor", "Mole fraction"}, {"Vapor", "Partial pressure"}}, s);
  }
  // Subclass model i of class 1, reached through the union inside the point.
  ZQ_GLHHWCLSDIST& Subclass(Point& point, int i = 1) { return point->CLSDIST(1).GLHHW(i); }
};

TEST_F(ClassDistribution, UnionHoldsOneModelPerSubclassOfAGlhhwClass) {
  Glhhw({{{"A", 1}}}, "N/sqm", 2);
  Point point;
  std::size_t mark = 0;
  ASSERT_EQ(Drive(*point.object, &mark).error, "");
  ZQ_KVXCLSDISTUNION& cls = point->CLSDIST(1);
  // Two subclasses give the GLHHW set {1, 2}; the union only holds these models and declares no
  // equation or non-zero of its own.
  EXPECT_EQ(cls.ZQ_GLHHW_SET1.v().ToText(), "{1, 2}");
  for (int i : {1, 2}) {
    EXPECT_EQ(cls.GLHHW(i).ISUBCLS.v(), i);
    EXPECT_STREQ(cls.GLHHW(i).IRXNCFG.v(), "KVX");
  }
  EXPECT_TRUE(cls.Emissions().empty());
  EXPECT_EQ(cls.OwnEqnCount(), 0);
  EXPECT_EQ(cls.OwnNonZeroCount(), 0);
}

TEST_F(ClassDistribution, OtherClassesHaveNoSubclassModel) {
  Configure({"A", "B"}, {{.name = "R1", .stoich = {{"A", -1}, {"B", 1}}, .exponents = {{"A", 1}}}},
            {{"Vapor", "Mole fraction"}});
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  EXPECT_EQ(point->CLSDIST(1).ZQ_GLHHW_SET1.v().SetSize(), 0);
  zq::test::ExpectWalksAgree(*point.object);
}

TEST_F(ClassDistribution, ScalesTheTermsAtTwentyFiveDegrees) {
  Glhhw({{{"A", 1}}});
  Point point;
  std::size_t mark = 0;
  ASSERT_EQ(Drive(*point.object, &mark).error, "");
  ZQ_GLHHWCLSDIST& m = Subclass(point);
  EXPECT_EQ(m.ADSTERMSET.v().ToText(), "{1}");
  EXPECT_EQ(m.ACTIVECOMPS.v().ToText(), R"({"A"})");
  EXPECT_EQ(m.ICLSCONCTYPE.v(), 2) << "the concentration type on the class's phase and basis";
  // ln K = A with B = C = D = 0: the scale of the term is e^1, and with one component of exponent 1 and
  // ADS_POWER 2 the expression's scale is (e 100000)^2.
  EXPECT_DOUBLE_EQ(m.KADTERMSCALE(1).v(), std::exp(1.0));
  EXPECT_DOUBLE_EQ(m.ADSSCALE.v(), std::pow(std::exp(1.0) * 100000, 2.0));
  EXPECT_TRUE(m.ADSSCALE.IsSolverVariable() == false);
  EXPECT_TRUE(m.ADSCOMPDRVFORCETERM(1, "A").IsSolverVariable());
  EXPECT_FALSE(m.ADSCOMPDRVFORCETERM(1, "B").IsSolverVariable()) << "outside the term: fixed at 1";
  EXPECT_EQ(m.ADSCOMPDRVFORCETERM(1, "B").v(), 1.0);
}

TEST_F(ClassDistribution, OtherUnitsKeepTheScalesAtOne) {
  // With pressures in bar instead of N/sqm both scales stay 1, so the factor 100000 in the
  // previous test comes from the N/sqm unit.
  Glhhw({{{"A", 1}}}, "bar");
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  ZQ_GLHHWCLSDIST& m = Subclass(point);
  EXPECT_EQ(m.KADTERMSCALE(1).v(), 1.0);
  EXPECT_EQ(m.ADSSCALE.v(), 1.0);
}

TEST_F(ClassDistribution, DeclaresConstantsConcentrationsPowersAndTheExpression) {
  Glhhw({{{"A", 1}}, {{"A", 1}, {"B", 0.5}}});
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  ZQ_GLHHWCLSDIST& m = Subclass(point);
  const std::string cp = "/CLSPARAM(1).GLHHW(1).";
  // Term 1 holds A, and term 2 holds A and B (B with exponent 0.5). Each term gets a ln K equation
  // and a K equation, each component in any term gets one unit conversion, and each term-component
  // pair gets one power. The max with 1e-35 keeps each power's base positive.
  const Lines expected = {
      "LnKadsTerm: LNKADS(1) - (" + cp + "KADSCOEF(1,1) + " + cp + "KADSCOEF(1,2) / (/T + C_TO_K) + (" + cp +
          "KADSCOEF(1,3) * ln(/T + C_TO_K) + " + cp + "KADSCOEF(1,4) * (/T + C_TO_K)))",
      "KadsTerm: KADS(1) - exp(LNKADS(1))",
      "LnKadsTerm: LNKADS(2) - (" + cp + "KADSCOEF(2,1) + " + cp + "KADSCOEF(2,2) / (/T + C_TO_K) + (" + cp +
          "KADSCOEF(2,3) * ln(/T + C_TO_K) + " + cp + "KADSCOEF(2,4) * (/T + C_TO_K)))",
      "KadsTerm: KADS(2) - exp(LNKADS(2))",
      "ZQ_Eqn3: CONCUSER(A) - (/DRVFORCE(2).CONC(A) - " + cp + "CONCUNITCONV2) / " + cp + "CONCUNITCONV1",
      "ZQ_Eqn3: CONCUSER(B) - (/DRVFORCE(2).CONC(B) - " + cp + "CONCUNITCONV2) / " + cp + "CONCUNITCONV1",
      "ZQ_Eqn4: 1 - ADSCOMPDRVFORCETERM(1,A) / max(CONCUSER(A), 1e-35) ^ " + cp + "ADSPARAM(1).EXPONENT(A)",
      "ZQ_Eqn4: 1 - ADSCOMPDRVFORCETERM(2,A) / max(CONCUSER(A), 1e-35) ^ " + cp + "ADSPARAM(2).EXPONENT(A)",
      "ZQ_Eqn4: 1 - ADSCOMPDRVFORCETERM(2,B) / max(CONCUSER(B), 1e-35) ^ " + cp + "ADSPARAM(2).EXPONENT(B)",
      "AdsExpressTerm: ADSEXPRESS - 1.0 / ADSSCALE * sigma(KADS(1) * product(ADSCOMPDRVFORCETERM(1,A)), "
      "KADS(2) * "
      "product(ADSCOMPDRVFORCETERM(2,A), ADSCOMPDRVFORCETERM(2,B))) ^ " +
          cp + "ADS_POWER"};
  EXPECT_EQ(zq::test::Handed(m), expected);
  zq::test::ExpectWalksAgree(*point.object);
}

TEST_F(ClassDistribution, PowersByProcedureWhenTheConfigurationSaysSo) {
  // With POWMETHOD set to Procedure, the three power equations become ZQ_Eqn5. They are evaluated
  // through three procedure calls, one per term-component pair, and placed three groups above the
  // model's group base.
  Glhhw({{{"A", 1}}, {{"A", 1}, {"B", 0.5}}}, "N/sqm", 1, {{"POWMETHOD", WJValue("Procedure")}});
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  ZQ_GLHHWCLSDIST& m = Subclass(point);
  EXPECT_EQ(zq::test::EquationNames(m),
            (Lines{"LnKadsTerm", "KadsTerm", "LnKadsTerm", "KadsTerm", "ZQ_Eqn3", "ZQ_Eqn3", "ZQ_Eqn5",
                   "ZQ_Eqn5", "ZQ_Eqn5", "AdsExpressTerm"}));
  ASSERT_EQ(m.ProcedureCalls().size(), 3u);
  for (const auto& item : m.Emissions())
    if (item.name == "ZQ_Eqn5") {
      EXPECT_EQ(item.group, m.GroupBase() + 3);
    }
  zq::test::ExpectWalksAgree(*point.object);
}

TEST_F(ClassDistribution, WithoutAdsorptionTheExpressionIsOne) {
  // With no adsorption term, the sets are empty and a single equation holds the expression at 1,
  // with a scale of 1.
  Glhhw({});
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  ZQ_GLHHWCLSDIST& m = Subclass(point);
  EXPECT_EQ(zq::test::Handed(m), (Lines{"ZQ_Eqn6: -1.0 + ADSEXPRESS"}));
  EXPECT_EQ(m.ADSSCALE.v(), 1.0);
  EXPECT_EQ(m.ACTIVECOMPS.v().SetSize(), 0);
  zq::test::ExpectWalksAgree(*point.object);
}

TEST_F(ClassDistribution, SetFunctionsReadTheTermsAsTheyStand) {
  Glhhw({{{"A", 1}, {"B", 0.5}}});
  Point point;
  ASSERT_EQ(Drive(*point.object).error, "");
  ZQ_GLHHWCLSDIST& m = Subclass(point);
  ZQ_IntegerSetIter k(m.ADSTERMSET.v());
  ASSERT_TRUE(k.Next());
  // For the term with A^1 and B^0.5 under N/sqm, argument -1 yields 100000^(1 + 0.5) and argument
  // 0 yields 100000^0.5.
  EXPECT_DOUBLE_EQ(m.Prod104107592(k, -1), std::pow(100000.0, 1.5));
  EXPECT_DOUBLE_EQ(m.Prod104107592(k, 0), std::pow(100000.0, 0.5));
  // K of 3 and component terms of 2 and 5 give a sigma of 3 * 2 * 5 = 30 over the single term.
  m.KADS(1).SetCurrentValue(3.0);
  m.ADSCOMPDRVFORCETERM(1, "A").SetCurrentValue(2.0);
  m.ADSCOMPDRVFORCETERM(1, "B").SetCurrentValue(5.0);
  EXPECT_EQ(m.Prod116700928(k, 1), 2.0);
  EXPECT_EQ(m.Sigma116701928(), 3.0 * 2.0 * 5.0);
  // The union's result is one set shared by every instance, rebuilt at each call.
  ZQ_GLHHWCLSDIST other;
  ZQ_SetValue& mine = m.UnionFn104087432();
  EXPECT_EQ(mine.ToText(), R"({"A", "B"})");
  EXPECT_EQ(&other.UnionFn104087432(), &mine);
  EXPECT_EQ(mine.SetSize(), 0) << "the second call cleared it";
}

}  // namespace
