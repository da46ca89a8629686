// The LHHW, GLHHW, equilibrium and custom rate laws inside a configuration: the equations each declares
// for the configurations its reaction may have (adsorption terms present and absent, forward and
// reversible, concentrations and activities), with both walks agreeing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "library/frame/allocation.h"
#include "library/reactions/custom_rate.h"
#include "library/reactions/equilibrium_rate.h"
#include "library/reactions/glhhw_rate.h"
#include "library/reactions/lhhw_rate.h"
#include "library/reactions/power_law_rate.h"
#include "tests/reactions/rate_law_bench.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::PropertyNames;

using zq::test::RateLawBench;
using zq::test::rates::Names;
using zq::test::rates::Reaction;

// One extra reference, which RateLawBench (or the test itself) releases.
template <class Law>
Law* NewLaw() {
  auto* law = zq::New<Law>(true);
  law->AddRef();
  return law;
}

// file is the full reaction-file text; equations is the expected emission sequence.
struct Case {
  const char* name;
  std::string file;
  std::vector<std::string> equations;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The bench takes over the law's reference. Both walks must agree before the names are compared,
// with groups taken relative to the law's own base.
template <class Law>
void ExpectDeclarations(const Case& c) {
  Law* law = NewLaw<Law>();
  RateLawBench bench(c.file, "R1", law);
  bench.Drive();
  zq::test::ExpectWalksAgree(*law);
  EXPECT_EQ(Names(*law, law->GroupBase()), c.equations);
}

class LhhwDeclarations : public zq::test::HostTest, public ::testing::WithParamInterface<Case> {};
TEST_P(LhhwDeclarations, DeclaresTheEquationsOfItsConfiguration) {
  ExpectDeclarations<ZQ_LHHWRXNRATE>(GetParam());
}

// Two adsorption terms: term 1 over A and C, term 2 over D.
const std::string kTwoTerms = "  adsorption 1 A 1 C 1\n  adsorption 2 D 2\n";

// Each adsorption term adds a LnKadsTerm/KadsTerm pair in group 2, and each adsorbing component
// adds a ZQ_Eqn4 in group 3: A, C and D give three. With NADSTERM 0 the whole block gives way to
// ZQ_Eqn6 in group 4. Reversible partial pressures replace the forward group-8 equations with
// ZQ_Eqn19 to ZQ_Eqn22 and DFTermrev.
INSTANTIATE_TEST_SUITE_P(
    Configurations, LhhwDeclarations,
    ::testing::Values(
        Case{
            "TwoAdsorptionTerms",
            Reaction("LHHW", kTwoTerms),
            {"ZQ_Eqn1@1",      "ZQ_Eqn1@1",  "ZQ_Eqn1@1",     "ZQ_Eqn1@1", "LnKadsTerm@2", "KadsTerm@2",
             "LnKadsTerm@2",   "KadsTerm@2", "ZQ_Eqn4@3",     "ZQ_Eqn4@3", "ZQ_Eqn4@3",    "AdsExpressTerm@4",
             "RateConstant@5", "ZQ_Eqn13@6", "ZQ_Eqn13@6",    "DFTerm@7",  "ZQ_Eqn25@8",   "ZQ_Eqn26@8",
             "ZQ_Eqn27@8",     "ZQ_Eqn28@8", "ReactionRate@9"}},
        Case{"OneTermWithoutComponents",
             Reaction("LHHW", ""),
             {"ZQ_Eqn1@1", "ZQ_Eqn1@1", "LnKadsTerm@2", "KadsTerm@2", "AdsExpressTerm@4", "RateConstant@5",
              "ZQ_Eqn13@6", "ZQ_Eqn13@6", "DFTerm@7", "ZQ_Eqn25@8", "ZQ_Eqn26@8", "ZQ_Eqn27@8", "ZQ_Eqn28@8",
              "ReactionRate@9"}},
        Case{"NoAdsorptionTerm",
             Reaction("LHHW", "  set LHHW(1).NADSTERM 0\n"),
             {"ZQ_Eqn1@1", "ZQ_Eqn1@1", "ZQ_Eqn6@4", "RateConstant@5", "ZQ_Eqn13@6", "ZQ_Eqn13@6", "DFTerm@7",
              "ZQ_Eqn25@8", "ZQ_Eqn26@8", "ZQ_Eqn27@8", "ZQ_Eqn28@8", "ReactionRate@9"}},
        Case{
            "ReversibleOnPartialPressuresPerCatalystWeight",
            Reaction(
                "LHHW",
                "  adsorption 1 A 1\n  reversible Yes\n  set CBASIS Partial pressure\n  set RBASIS Cat-Wt\n"),
            {"ZQ_Eqn1@1", "ZQ_Eqn1@1", "ZQ_Eqn1@1", "LnKadsTerm@2", "KadsTerm@2", "ZQ_Eqn4@3",
             "AdsExpressTerm@4", "RateConstantP@5", "ZQ_Eqn13@6", "ZQ_Eqn13@6", "DFTerm@7", "ZQ_Eqn19@8",
             "ZQ_Eqn20@8", "ZQ_Eqn21@8", "ZQ_Eqn22@8", "ZQ_Eqn22@8", "ZQ_Eqn22@8", "DFTermrev@8",
             "ReactionRate@9"}}),
    zq::test::CaseName());

class CustomDeclarations : public zq::test::HostTest, public ::testing::WithParamInterface<Case> {};
TEST_P(CustomDeclarations, ConvertsTheConcentrationsAndDeclaresNoRate) {
  ExpectDeclarations<ZQ_CUSTOMRXNRATE>(GetParam());
}

// Forward exponents on A and B and reverse ones on B and C give one conversion equation each for
// A, B and C; B, which appears in both lists, is counted once. With no exponents at all, nothing
// is declared.
INSTANTIATE_TEST_SUITE_P(Configurations, CustomDeclarations,
                         ::testing::Values(Case{"ForwardAndReverseComponentsOnce",
                                                Reaction("Custom", "  reverse-exponent B 1 C 1\n"),
                                                {"ZQ_Eqn1@1", "ZQ_Eqn1@1", "ZQ_Eqn1@1"}},
                                           Case{"NoComponents", Reaction("Custom", "", ""), {}}),
                         zq::test::CaseName());

class EquilibriumDeclarations : public zq::test::HostTest, public ::testing::WithParamInterface<Case> {};
TEST_P(EquilibriumDeclarations, DeclaresItsQuotientAndOneRateEquation) {
  ExpectDeclarations<ZQ_EQUILRXNRATE>(GetParam());
}

// Turning off USECONCPRODUCT swaps ZQ_Eqn3 and the SSEquilRate/DynEquilRate pair for ZQ_Eqn20 and
// a single EquilRate. Rigorous vapour activities give four fugacity coefficients (as many as the
// file's components, A to D) but three activities (as many as reaction R1's components).
INSTANTIATE_TEST_SUITE_P(
    Configurations, EquilibriumDeclarations,
    ::testing::Values(
        Case{"ConcentrationProduct",
             Reaction("Equil", ""),
             {"ZQ_Eqn1@1", "ZQ_Eqn2@2", "ZQ_Eqn2@2", "ZQ_Eqn2@2", "ZQ_Eqn3@2", "SSEquilRate@3",
              "DynEquilRate@3"}},
        Case{"ConcentrationsWithoutTheProduct",
             "set CLSPARAM(1).EQUIL(1).USECONCPRODUCT false\n" + Reaction("Equil", ""),
             {"ZQ_Eqn1@1", "ZQ_Eqn2@2", "ZQ_Eqn2@2", "ZQ_Eqn2@2", "ZQ_Eqn20@3", "EquilRate@3"}},
        Case{"VapourActivitiesByProcedure",
             "set POWMETHOD Procedure\n" + Reaction("Equil", "  set KEQMETHOD Rigorous\n"),
             {"ZQ_Eqn1@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "VapFugCoef@2", "VapFugCoef@2",
              "VapFugCoef@2", "VapFugCoef@2", "VapAct@2", "VapAct@2", "VapAct@2", "ZQ_Eqn14@2", "ZQ_Eqn14@2",
              "ZQ_Eqn14@2", "ZQ_Eqn15@2", "SSEquilRate@3", "DynEquilRate@3"}},
        Case{"ElectrolyteActivitiesWithoutTheProduct",
             "set CLSPARAM(1).EQUIL(1).USECONCPRODUCT false\n" +
                 Reaction("Equil", "  phase Liquid\n  set KEQMETHOD Rigorous\n  set HASIONS Yes\n"),
             {"ZQ_Eqn1@1", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ZQ_Eqn6@2", "ActCoeff@2", "ActCoeff@2",
              "ActCoeff@2", "ActCoeff@2", "ElecAct@2", "ElecAct@2", "ElecAct@2", "ZQ_Eqn18@3",
              "EquilRateRig@3"}}),
    zq::test::CaseName());

}  // namespace

namespace {

class GlhhwDeclarations : public zq::test::HostTest, public ::testing::WithParamInterface<Case> {};
TEST_P(GlhhwDeclarations, DeclaresTheEquationsOfItsConfiguration) {
  ExpectDeclarations<ZQ_GLHHWRXNRATE>(GetParam());
}

// The reversible case adds a third ConcU and replaces the forward group-5 equations with ZQ_Eqn13
// to ZQ_Eqn17 and DFTermrev.
INSTANTIATE_TEST_SUITE_P(
    Configurations, GlhhwDeclarations,
    ::testing::Values(Case{"Forward",
                           Reaction("GLHHW", ""),
                           {"RateConstant@1", "ConcU@2", "ConcU@2", "ZQ_Eqn7@3", "ZQ_Eqn7@3", "DFTerm@4",
                            "ZQ_Eqn19@5", "ZQ_Eqn20@5", "ZQ_Eqn21@5", "ReactionRate@6"}},
                      Case{"ReverseFromEquilibriumByProcedure",
                           "set POWMETHOD Procedure\n" + Reaction("GLHHW", "  reversible Yes\n"),
                           {"RateConstant@1", "ConcU@2", "ConcU@2", "ConcU@2", "ZQ_Eqn8@3", "ZQ_Eqn8@3",
                            "DFTerm@4", "ZQ_Eqn13@5", "ZQ_Eqn14@5", "ZQ_Eqn15@5", "ZQ_Eqn17@5", "ZQ_Eqn17@5",
                            "ZQ_Eqn17@5", "DFTermrev@5", "ReactionRate@6"}}),
    zq::test::CaseName());

// A reaction file's classes take the concentration type of their reactions: the second class's reaction
// is on partial pressures, the second type.
class ReactionFile : public zq::test::HostTest {};
TEST_F(ReactionFile, ItsClassesTakeTheConcentrationTypesOfTheirReactions) {
  std::string error;
  // R1 comes from Reaction as PowerLaw; R2 is appended as an LHHW reaction on partial pressures in
  // a second class.
  ZQ_KVXRXNCFG* cfg = zq::test::KineticsConfiguration(
      Reaction("PowerLaw", "") + "reaction R2 LHHW\n  stoich B -1 D 1\n  set CBASIS Partial pressure\n",
      &error);
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(error, "");
  std::vector<int> types;
  // find returns null for a class that is missing, which would leave types short and fail the
  // comparison below.
  for (int j : {1, 2})
    if (auto* type = cfg->CLSCONCTYPE.find(j)) types.push_back(type->v());
  // Class 1 keeps the first concentration type, and class 2 takes the second from its
  // partial-pressure reaction.
  EXPECT_EQ(types, (std::vector<int>{1, 2}));
  cfg->Release();
}

class LhhwRate : public zq::test::HostTest {};

// The adsorption start values as the statements write them: each term's constant from its four
// coefficients, each factor (CONCUSER + 1e-35)^exponent, the scales on partial pressures in N/sqm from
// the constants at 25 degrees C and 100000 raised to the exponents, and the rate over ADSEXPRESS.
TEST_F(LhhwRate, AdsorptionStartValuesFollowTheStatementsAsWritten) {
  // One term over A and C with exponents 1, raised to ADS_POWER 2, and KADSCOEF 0.5 and 30 as its
  // first two coefficients.
  auto* law = NewLaw<ZQ_LHHWRXNRATE>();
  RateLawBench bench(Reaction("LHHW",
                              "  adsorption 1 A 1 C 1\n  set CBASIS Partial pressure\n  set ACT_ENERGY 0.01\n"
                              "  set LHHW(1).ADS_POWER 2\n  set LHHW(1).KADSCOEF(1,1) 0.5\n"
                              "  set LHHW(1).KADSCOEF(1,2) 30\n"),
                     "R1", law);
  // The first drive creates the holder's variables so that Set can reach them. The second
  // recomputes the start values with A at 300 and C at 0.
  bench.Drive();
  bench.Set("DRVFORCE(1).CONC(A)", WJValue(300.0));
  bench.Set("DRVFORCE(1).CONC(C)", WJValue(0.0));
  bench.Drive();
  // Partial pressures in N/sqm, the default unit: one N/sqm each, no gauge offset.
  const double c1 = 1.0, c2 = 0.0;
  // The rate in the default unit, kmol/cum-s.
  const double rateUnit = 1.0;
  // Both temperatures are 298.15 K, so KADTERMSCALE works out to exactly exp(lnKads) here: 0.5 +
  // 30/298.15 ≈ 0.6006.
  const double ta = 25.0 + 273.15, t25 = 273.15 + 25;
  const double lnKads = 0.5 + 30 / ta + 0.0 * std::log(ta) + 0.0 * ta;
  EXPECT_EQ(bench.Value("LAW.LNKADS(1)"), lnKads);
  EXPECT_EQ(bench.Value("LAW.KADS(1)"), std::exp(lnKads));
  const double scale = std::exp(0.5 + 30 / t25 + 0.0 * std::log(t25) + 0.0 * t25);
  EXPECT_EQ(bench.Value("LAW.KADTERMSCALE(1)"), scale);
  // With c1 = 1 and c2 = 0, the user values are 300 and 0.
  const double userA = (300.0 - c2) / c1, userC = (0.0 - c2) / c1;
  // The 1e-35 keeps the power defined at a zero concentration, so factorC is 1e-35 rather than 0.
  const double factorA = std::pow(userA + 1e-35, 1.0), factorC = std::pow(userC + 1e-35, 1.0);
  EXPECT_EQ(bench.Value("LAW.ADSCOMPDRVFORCETERM(1,A)"), factorA);
  EXPECT_EQ(bench.Value("LAW.ADSCOMPDRVFORCETERM(1,C)"), factorC);
  EXPECT_EQ(bench.Value("LAW.ADSCOMPDRVFORCETERM(1,B)"), 1.0) << "a component outside every term stays at 1";
  // (scale · 100000¹ · 100000¹)², that is (scale · 1e10)², since both exponents of term 1 are 1
  // and ADS_POWER is 2.
  const double adsScale = std::pow(0.0 + scale * (std::pow(100000.0, 1.0) * std::pow(100000.0, 1.0)), 2.0);
  // EXPECT_DOUBLE_EQ allows a few units in the last place where the operations may be grouped
  // differently; the exact EXPECT_EQ checks are used where the formula is written the same way.
  EXPECT_DOUBLE_EQ(bench.Value("LAW.ADSSCALE"), adsScale);
  const double sum = 0.0 + std::exp(lnKads) * (factorC * (factorA * 1.0));
  const double adsExpress = 1 / adsScale * std::pow(sum, 2.0);
  EXPECT_DOUBLE_EQ(bench.Value("LAW.ADSEXPRESS"), adsExpress);
  // 100000^(1+2) = 1e15, from the default exponents A 1 and B 2.
  const double drvScale = 1e15;  // 100000 to the forward exponents 1 and 2
  EXPECT_EQ(bench.Value("LAW.DRVSCALE"), drvScale);
  const double net = bench.Value("K(R1)") * bench.Value("DRVFORCETERM(R1)") -
                     bench.Value("KREV(R1)") * bench.Value("DRVFORCETERMREV(R1)");
  // Rate = 1/ADSEXPRESS × (DRVSCALE/ADSSCALE) × 3600 × net, with net the forward term minus the
  // reverse term.
  EXPECT_DOUBLE_EQ(bench.Value("RATE(R1)"), 1 / adsExpress * (drvScale / adsScale) * (3600 * rateUnit * net));
}

// The adsorption factors are over the terms and the configuration's components (A to D), whatever the
// point's own list holds: one that lacks components of the terms and one that holds a component the
// configuration does not know get the same factors, fixed until a term frees those of its components.
TEST_F(LhhwRate, AdsorptionFactorsAreOverTheConfigurationsComponents) {
  // Terms 1 and 2 crossed with the configuration's A to D; E never appears, even when the point's
  // own list has it.
  const std::vector<std::string> expected{"1,A", "1,B", "1,C", "1,D", "2,A", "2,B", "2,C", "2,D"};
  for (const std::vector<std::string>& own :
       {std::vector<std::string>{"A", "B"}, std::vector<std::string>{"A", "B", "C", "D", "E"}}) {
    SCOPED_TRACE(own.size());
    auto* law = NewLaw<ZQ_LHHWRXNRATE>();
    RateLawBench bench(Reaction("LHHW", kTwoTerms), "R1", law);
    // The point's own list replaces the law's component list before the drive.
    zq::host::Flowsheet::Current().SetComponents("Point", own);
    law->ComponentList().SetUserValue(WJValue("Point"));
    bench.Drive();
    std::vector<std::string> factors;
    // E is probed too, to show that no factor exists for it.
    for (int i : {1, 2})
      for (const char* c : {"A", "B", "C", "D", "E"})
        if (law->ADSCOMPDRVFORCETERM.find(i, c) != nullptr) factors.push_back(std::to_string(i) + "," + c);
    EXPECT_EQ(factors, expected);
    // Stops before the find(...)-> lookups below if any factor is missing.
    ASSERT_EQ(factors.size(), expected.size());
    // C adsorbs in term 1, so its factor there is free; term 2 has only D, so C stays fixed there.
    EXPECT_EQ(law->ADSCOMPDRVFORCETERM.find(1, "C")->SPEC().v(), SpecFree) << "a component of term 1";
    EXPECT_EQ(law->ADSCOMPDRVFORCETERM.find(2, "C")->SPEC().v(), SpecFixed) << "not one of term 2";
    // The factors of term 2 keep a lower bound of 0.
    EXPECT_EQ(law->ADSCOMPDRVFORCETERM.find(2, "A")->LOWER().Real(), 0.0);
    zq::test::ExpectWalksAgree(*law);
  }
}

// Without adsorption terms the per-term arrays are empty, ADSSCALE is 1.0 and ADSEXPRESS keeps the value
// it held; its equation states ADSEXPRESS = 1.
TEST_F(LhhwRate, WithoutAdsorptionTermsTheExpressionIsOne) {
  auto* law = NewLaw<ZQ_LHHWRXNRATE>();
  // With NADSTERM 0 there are no terms to size the per-term arrays.
  RateLawBench bench(Reaction("LHHW", "  set LHHW(1).NADSTERM 0\n"), "R1", law);
  bench.Drive();
  EXPECT_EQ(law->KADS.ElementCount(), 0);
  EXPECT_EQ(bench.Value("LAW.ADSSCALE"), 1.0);
  // With no adsorbing components, the active components are only the forward-exponent ones, A and
  // B.
  EXPECT_EQ(law->ACTIVECOMPS.v().ToText(), "{\"A\", \"B\"}");
}

// The set functions: a product leaves out the member at its position (none past the end), and the union
// of the adsorbing components is one set that a second instance's call overwrites.
TEST_F(LhhwRate, SetFunctionsLeaveOutAPositionAndShareTheirUnion) {
  auto* law = NewLaw<ZQ_LHHWRXNRATE>();
  RateLawBench bench(Reaction("LHHW", kTwoTerms), "R1", law);
  // The configuration with two terms, so that the union has members.
  bench.Drive();
  bench.Set("LAW.COMPDRVFORCETERM(A)", WJValue(3.0));
  bench.Set("LAW.COMPDRVFORCETERM(B)", WJValue(5.0));
  // With A = 3 and B = 5: position -1 leaves nothing out (15), position 0 leaves out A (5),
  // position 2 lies past the end (15), and position 1 leaves out B (3).
  EXPECT_EQ(law->Prod107489336(-1), 15.0);
  EXPECT_EQ(law->Prod107489336(0), 5.0);
  EXPECT_EQ(law->Prod107489336(2), 15.0);
  EXPECT_EQ(law->Prod117890816(1), 3.0);
  // 100000 raised to the forward exponents 1 and 2, the same value as DRVSCALE.
  EXPECT_EQ(law->Prod107487696(-1), 1e15);
  ZQ_SetValue& first = law->UnionFn104253696();
  // The union of the adsorbing components over both terms.
  EXPECT_EQ(first.ToText(), "{\"A\", \"C\", \"D\"}");
  auto* other = NewLaw<ZQ_LHHWRXNRATE>();
  // A law with no configuration has no terms, so its call clears the set.
  ZQ_SetValue& second = other->UnionFn104253696();  // no configuration: no terms
  // Both calls return the same object, so the first reference now shows the second call's empty
  // result.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.SetSize(), 0);
  other->Release();
}

}  // namespace

namespace {

// The members every law except the equilibrium one registers first, in this order; each law's own
// members follow.
const std::vector<std::string> kShared = {"BAR_TO_N_M2",
                                          "C_TO_K",
                                          "HR_TO_S",
                                          "R",
                                          "CATEFF",
                                          "CLSDIST",
                                          "DRVFORCE",
                                          "DRVFORCETERM",
                                          "DRVFORCETERMREV",
                                          "HOLDUP",
                                          "ICFG",
                                          "ICLS",
                                          "IRXN",
                                          "IRXNCFGMODEL",
                                          "IRXNCONCTYPE",
                                          "ISUBCLS",
                                          "K",
                                          "KEQ",
                                          "KREV",
                                          "LNKEQ",
                                          "MW",
                                          "P",
                                          "RATE",
                                          "RHO",
                                          "T",
                                          "Z",
                                          "IRXNCFG",
                                          "DFC",
                                          "DFCREV"};

// own is appended after the shared members, matching the registration order.
std::vector<std::string> Shared(std::vector<std::string> own) {
  std::vector<std::string> all = kShared;
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

class RateLawMembers : public zq::test::HostTest {};

// The comparisons cover the whole sequence, so a member registered in a different position fails
// the test just as a missing one would.
TEST_F(RateLawMembers, AreRegisteredInTheirOrder) {
  auto* power = NewLaw<ZQ_POWERLAWRXNRATE>();
  EXPECT_EQ(PropertyNames(*power), Shared({"ZQ_EQUILCALC_SET1", "EQUILCALC", "COMPDRVFORCETERM",
                                           "COMPDRVFORCETERMREV", "ACTIVECOMPS", "CONCUSER", "DRVSCALE"}));
  auto* lhhw = NewLaw<ZQ_LHHWRXNRATE>();
  EXPECT_EQ(PropertyNames(*lhhw),
            Shared({"ADSTERMSET", "ACTIVECOMPS", "DRVSCALE", "ADSSCALE", "KADTERMSCALE", "LNKADS", "KADS",
                    "ADSEXPRESS", "COMPDRVFORCETERM", "COMPDRVFORCETERMREV", "CONCUSER",
                    "ADSCOMPDRVFORCETERM", "ZQ_EQUILCALC_SET1", "EQUILCALC"}));
  auto* glhhw = NewLaw<ZQ_GLHHWRXNRATE>();
  EXPECT_EQ(PropertyNames(*glhhw), Shared({"COMPDRVFORCETERM", "COMPDRVFORCETERMREV", "ACTIVECOMPS",
                                           "CONCUSER", "DRVSCALE", "ZQ_EQUILCALC_SET1", "EQUILCALC"}));
  auto* custom = NewLaw<ZQ_CUSTOMRXNRATE>();
  EXPECT_EQ(PropertyNames(*custom), Shared({"ACTIVECOMPS", "CONCUSER", "DRVSCALE"}));
  auto* equilibrium = NewLaw<ZQ_EQUILRXNRATE>();
  // The equilibrium law registers only some of the shared members, in their shared order, followed
  // by its own.
  EXPECT_EQ(PropertyNames(*equilibrium), (std::vector<std::string>{"CLSDIST",
                                                                   "DRVFORCE",
                                                                   "ICFG",
                                                                   "ICLS",
                                                                   "IRXN",
                                                                   "IRXNCFGMODEL",
                                                                   "IRXNCONCTYPE",
                                                                   "ISUBCLS",
                                                                   "KEQ",
                                                                   "LNKEQ",
                                                                   "MW",
                                                                   "P",
                                                                   "RATE",
                                                                   "T",
                                                                   "Z",
                                                                   "IRXNCFG",
                                                                   "P_REF",
                                                                   "EPS",
                                                                   "ZEQ",
                                                                   "FUGA_COEFF_VAP",
                                                                   "FUGA_COEFF_LIQ",
                                                                   "A",
                                                                   "GAMMA",
                                                                   "ACTIVECOMPS",
                                                                   "COMPDRVFORCETERM",
                                                                   "CONCUSER",
                                                                   "EQUILCALC",
                                                                   "CONCPROD",
                                                                   "SOLMODE"}));
  EXPECT_STREQ(lhhw->ZQ_DefaultDESCRIPTION(), "Model LHHWRXNRATE\tV8.8");
  // The derivation check is given the model name in lower case.
  EXPECT_TRUE(equilibrium->ContainerDerivesFrom("model equilrxnrate\tv8.8"));
  // Gives back the reference each NewLaw took.
  for (ZQ_ModelType* law : std::initializer_list<ZQ_ModelType*>{power, lhhw, glhhw, custom, equilibrium})
    law->Release();
}

}  // namespace
