// The reaction-rate fronts over a configuration: the equations each hands over for each option, that
// both walks agree over the option grid, the point array's sizing, the replaceable inner models, the
// container, and what a phase outside the configuration does.
#include "library/reactions/rate_fronts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "host/framework/flowsheet.h"
#include "tests/reactions/front_bench.h"
#include "tests/reactions/reaction_point.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::FrontBench;
using zq::test::kFullOnePoint;
using zq::test::kFullPoints;
using zq::test::Option;
using zq::test::RegisterFullInnerModels;
using zq::test::With;
using zq::test::rates::Names;
using Lines = std::vector<std::string>;

// Three components, one vapour reaction A -> B (a liquid one when `phase` says so).
std::string Kinetics(const std::string& calcHeat = "Yes", const std::string& phase = "Vapor") {
  // Builds reaction-file text with components A, B and C and one PowerLaw reaction R1 with A to
  // the first power. In the one-point cases, calcHeat "No" drops the DHRXNREF equation: that is
  // ZQ_Eqn13 for the plain front and ZQ_Eqn14 for the replaceable one, since the two fronts name
  // their heat terms in opposite order.
  return "components A B C\nset CALCHEATOFREACTION " + calcHeat + "\nreaction R1 PowerLaw\n  phase " + phase +
         "\n  stoich A -1 B 1\n  exponent A 1\n";
}

// A list of n copies of one name, for an equation that is handed over once per component or per
// member of a set.
Lines Repeat(const std::string& name, int n) { return Lines(n, name); }
// Concatenates the parts in the order given. The order matters because every expectation compares
// the whole sequence of names, not a set.
Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Every test here runs after the host's own setup, with the full inner models registered by
// RegisterFullInnerModels.
class Fronts : public zq::test::HostTest {
 protected:
  // The host setup has to come first so that the registration lands in a prepared host.
  void SetUp() override {
    HostTest::SetUp();
    RegisterFullInnerModels();
  }
  // Drives one front and checks three things: construction and the drive both report no error, and
  // both walks count the same equations (setUpEquations equals jacPattern). It returns the names
  // as "name@k", with k taken relative to the front's own GroupBase so that the expected lists do
  // not depend on absolute group numbers.
  template <class Front>
  Lines Handed(const std::string& kinetics, const std::vector<Option>& options) {
    FrontBench<Front> bench(kinetics, options);
    const auto result = bench.Drive();
    EXPECT_EQ(bench.error, "");
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.setUpEquations, result.jacPattern);
    return Names(*bench.front, bench.front->GroupBase());
  }
};

// One point, three components shared by both lists, one active phase, one reaction: three molar-weight
// procedure equations, 3C + A + R + 4 plain ones and one density procedure equation.
const Lines kOnePointHead = Join({Repeat("ZQ_Eqn1@1", 3), Repeat("ZQ_Eqn2@2", 3)});
// Groups 4 to 6 hold one equation each. Between this body and the tail, each case puts its group-7
// density equation: ZQ_Eqn9 for vapour or ZQ_Eqn8 for liquid.
const Lines kOnePointBody = Join({{"ZQ_Eqn5@4", "ZQ_Eqn6@5", "ZQ_Eqn7@6"}});
// The tail runs as three ZQ_Eqn10 in group 8, one ZQ_Eqn11 in group 9 and three ZQ_Eqn12 in group
// 10. Only the last one or two heat equations (groups 11 and 12) differ between the cases.
const Lines kOnePointTail = Join({Repeat("ZQ_Eqn10@8", 3), {"ZQ_Eqn11@9"}, Repeat("ZQ_Eqn12@10", 3)});

// custom picks ZQ_KVXRXNRATECUSTOM over ZQ_KVXRXNRATE; names is the full expected sequence of
// handed-over equations.
struct OnePointCase {
  const char* name;
  bool custom;
  std::string kinetics;
  std::vector<Option> options;
  Lines names;
};
// Prints only the case name, so that failure messages and parameter listings show it instead of
// the struct's bytes.
void PrintTo(const OnePointCase& c, std::ostream* out) { *out << c.name; }

class OnePointFronts : public Fronts, public ::testing::WithParamInterface<OnePointCase> {};

TEST_P(OnePointFronts, HandOverTheirEquationsInTheirGroups) {
  const OnePointCase& c = GetParam();
  // Both fronts go through the same Handed checks, so every case also checks that the walks agree.
  const Lines names = c.custom ? Handed<ZQ_KVXRXNRATECUSTOM>(c.kinetics, c.options)
                               : Handed<ZQ_KVXRXNRATE>(c.kinetics, c.options);
  EXPECT_EQ(names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OnePointFronts,
    ::testing::Values(
        OnePointCase{"Defaults",
                     false,
                     Kinetics(),
                     {},
                     Join({kOnePointHead,
                           kOnePointBody,
                           {"ZQ_Eqn9@7"},
                           kOnePointTail,
                           {"ZQ_Eqn13@11", "ZQ_Eqn14@12"}})},
        OnePointCase{"SolidCatalystTiesBothInOneGroup",
                     false,
                     Kinetics(),
                     {{"SOLIDCATALYSTPRESENT", WJValue("Yes")}},
                     Join({kOnePointHead,
                           {"ZQ_Eqn3@3", "ZQ_Eqn4@3"},
                           kOnePointBody,
                           {"ZQ_Eqn9@7"},
                           kOnePointTail,
                           {"ZQ_Eqn13@11", "ZQ_Eqn14@12"}})},
        OnePointCase{"VapourInAnyCase",
                     false,
                     Kinetics(),
                     {{"PHASE", WJValue("VAPOR")}},
                     Join({kOnePointHead,
                           kOnePointBody,
                           {"ZQ_Eqn9@7"},
                           kOnePointTail,
                           {"ZQ_Eqn13@11", "ZQ_Eqn14@12"}})},
        OnePointCase{"LiquidDensity",
                     false,
                     Kinetics("Yes", "Liquid1"),
                     {{"PHASE", WJValue("Liquid1")}},
                     Join({kOnePointHead,
                           kOnePointBody,
                           {"ZQ_Eqn8@7"},
                           kOnePointTail,
                           {"ZQ_Eqn13@11", "ZQ_Eqn14@12"}})},
        OnePointCase{"NoHeatOfReaction",
                     false,
                     Kinetics("No"),
                     {},
                     Join({kOnePointHead, kOnePointBody, {"ZQ_Eqn9@7"}, kOnePointTail, {"ZQ_Eqn14@12"}})},
        OnePointCase{"ReplaceableSwapsTheLastTwo", true, Kinetics(), kFullOnePoint,
                     Join({kOnePointHead,
                           kOnePointBody,
                           {"ZQ_Eqn9@7"},
                           kOnePointTail,
                           {"ZQ_Eqn13@11", "ZQ_Eqn14@12"}})},
        OnePointCase{"ReplaceableKeepsTheCatalystEquations", true, Kinetics(),
                     With(kFullOnePoint, {{"SOLIDCATALYSTPRESENT", WJValue("Yes")}}),
                     Join({kOnePointHead,
                           {"ZQ_Eqn3@3", "ZQ_Eqn4@3"},
                           kOnePointBody,
                           {"ZQ_Eqn9@7"},
                           kOnePointTail,
                           {"ZQ_Eqn13@11", "ZQ_Eqn14@12"}})},
        OnePointCase{"ReplaceableWithoutHeatOfReaction", true, Kinetics("No"), kFullOnePoint,
                     Join({kOnePointHead, kOnePointBody, {"ZQ_Eqn9@7"}, kOnePointTail, {"ZQ_Eqn13@11"}})},
        OnePointCase{"ReplaceableWithTheBaseTypes",
                     true,
                     Kinetics(),
                     {},
                     Join({kOnePointHead,
                           kOnePointBody,
                           {"ZQ_Eqn9@7"},
                           kOnePointTail,
                           {"ZQ_Eqn13@11", "ZQ_Eqn14@12"}})}),
    zq::test::CaseName());

// The heat terms of the two one-point fronts come in opposite order under the same names.
TEST_F(Fronts, TheReplaceableOnePointFrontNamesTheHeatCorrectionFirst) {
  // kFullOnePoint supplies the inner models that the replaceable front needs.
  FrontBench<ZQ_KVXRXNRATECUSTOM> custom(Kinetics(), kFullOnePoint);
  ASSERT_EQ(custom.Drive().error, "");
  const Lines handed = zq::test::Handed(*custom.front);
  // Guards the two indexings below from the end of the list.
  ASSERT_GE(handed.size(), 2u);
  // The names ZQ_Eqn13 and ZQ_Eqn14 are the same for both fronts, but here the heat correction
  // comes first. A comparison of names alone, as in OnePointFronts, cannot tell the two orders
  // apart.
  EXPECT_EQ(handed[handed.size() - 2], "ZQ_Eqn13: QRXNCORR - IRXNMODEL.QRXNCORRPHASE(Vapor)");
  EXPECT_EQ(handed.back(), "ZQ_Eqn14: DHRXNREF(R1) - IRXNCFGMODEL(1).DHRXNREF(R1)");
  // The plain front with no options, for comparison.
  FrontBench<ZQ_KVXRXNRATE> plain(Kinetics());
  ASSERT_EQ(plain.Drive().error, "");
  const Lines fixed = zq::test::Handed(*plain.front);
  EXPECT_EQ(fixed[fixed.size() - 2], "ZQ_Eqn13: DHRXNREF(R1) - IRXNCFGMODEL(1).DHRXNREF(R1)");
  EXPECT_EQ(fixed.back(), "ZQ_Eqn14: QRXNCORR - IRXNMODEL.QRXNCORRPHASE(Vapor)");
}

// The point arrays: c + s + 2 + N(4 + c + a) + Nc + r + N equations with the catalyst tied (the
// replaceable front ties it never: two fewer), and the per-point sets sized by NPOINTS.
struct PointsCase {
  // The expected count is c + s + 2 + N(4 + c + a) + Nc + r + N. Without the heat of reaction the
  // r term goes, and with the catalyst untied (always for the replaceable front) the 2 goes.
  const char* name;
  bool custom;
  // Passed as NPOINTS, the N of the count.
  int points;
  // Passed as SOLIDCATALYSTPRESENT, "Yes" or "No".
  const char* catalyst;
  std::string calcHeat;
  // Worked with c = s = 3, a = 1 and r = 1: three points with the catalyst give 3 + 3 + 2 + 3·8 +
  // 3·3 + 1 + 3 = 45. The same without the heat of reaction or the catalyst give 3 + 3 + 24 + 9 +
  // 3 = 42.
  int equations;
};
void PrintTo(const PointsCase& c, std::ostream* out) { *out << c.name; }

class PointArrayFronts : public Fronts, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointArrayFronts, DeclareTheirEquationsForEveryPoint) {
  const PointsCase& c = GetParam();
  const std::string kinetics = Kinetics(c.calcHeat);
  // The replaceable front gets kFullPoints appended after these two options by With.
  std::vector<Option> options{{"NPOINTS", WJValue(c.points)}, {"SOLIDCATALYSTPRESENT", WJValue(c.catalyst)}};
  const Lines names = c.custom ? Handed<ZQ_KVXPLUGRXNRATECUSTOM>(kinetics, With(options, kFullPoints))
                               : Handed<ZQ_KVXPLUGRXNRATE>(kinetics, options);
  // Only the count is checked here; the order within a point is checked in the next test.
  EXPECT_EQ(static_cast<int>(names.size()), c.equations);
}

// c = s = 3, a = 1, r = 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PointArrayFronts,
    ::testing::Values(PointsCase{"OnePointWithCatalyst", false, 1, "Yes", "Yes", 3 + 3 + 2 + 8 + 3 + 1 + 1},
                      PointsCase{"ThreePointsWithCatalyst", false, 3, "Yes", "Yes",
                                 3 + 3 + 2 + 24 + 9 + 1 + 3},
                      PointsCase{"ThreePointsNoHeatOfReaction", false, 3, "No", "No", 3 + 3 + 24 + 9 + 3},
                      PointsCase{"ReplaceableOnePoint", true, 1, "Yes", "Yes", 3 + 3 + 8 + 3 + 1 + 1},
                      PointsCase{"ReplaceableThreePoints", true, 3, "Yes", "Yes", 3 + 3 + 24 + 9 + 1 + 3}),
    zq::test::CaseName());

// Three points: every per-point set holds 1 to 3, the configuration-level set only 1, every point model
// names the configuration, and the block of each point comes in ascending order in group B+4.
TEST_F(Fronts, APointArrayOfThreeSizesEverySetAndNamesEveryPoint) {
  // Three points on the plain point array with the default options, so the reacting phase is
  // vapour.
  FrontBench<ZQ_KVXPLUGRXNRATE> bench(Kinetics(), {{"NPOINTS", WJValue(3)}});
  ASSERT_EQ(bench.Drive().error, "");
  ZQ_KVXPLUGRXNRATE& m = *bench.front;
  // Each per-point index set, including the one over the point models, must run over exactly the
  // three points.
  for (ZQ_INTEGERSET* set : {&m.ZQ_T_SET1, &m.ZQ_P_SET1, &m.ZQ_Z_SET2, &m.ZQ_RHO_SET1, &m.ZQ_RATE_SET2,
                             &m.ZQ_QRXNCORR_SET1, &m.ZQ_IRXNMODEL_SET1})
    EXPECT_EQ(set->v().ToText(), "{1, 2, 3}") << set->Name();
  // The configuration-level model set stays at one member however many points there are.
  EXPECT_EQ(m.ZQ_IRXNCFGMODEL_SET1.v().ToText(), "{1}");
  for (int i = 1; i <= 3; ++i) {
    // find returns nullptr for a point that does not exist, which stops the test before the
    // dereferences.
    ZQ_KVXRXNMODEL* point = m.IRXNMODEL.find(i);
    ASSERT_NE(point, nullptr);
    EXPECT_STREQ(point->IRXNCFG.v(), "Kinetics");
    EXPECT_EQ(point->ICFG.v(), 1) << "the host's integer default, which no statement changes";
  }
  const Lines handed = zq::test::Handed(m);
  // Index of the first handed line that starts with the given text (rfind at position 0 is a
  // prefix test), or -1 if there is none.
  auto at = [&](const std::string& start) {
    for (std::size_t k = 0; k < handed.size(); ++k)
      if (handed[k].rfind(start, 0) == 0) return static_cast<int>(k);
    return -1;
  };
  // Point 1's temperature tie comes before point 2's.
  EXPECT_LT(at("ZQ_Eqn7: IRXNMODEL(1).T - T(1)"), at("ZQ_Eqn7: IRXNMODEL(2).T - T(2)"));
  // Point 1's holdup comes before point 2's density.
  const int density2 = [&] {
    int seen = 0;
    for (std::size_t k = 0; k < handed.size(); ++k)
      if (handed[k] == "ZQ_Eqn6: procedure" && ++seen == 2) return static_cast<int>(k);
    return -1;
  }();
  // Point 1's holdup equation comes before point 2's density, so the equations are grouped point
  // by point rather than interleaved equation by equation.
  EXPECT_LT(at("ZQ_Eqn11: -1.0 + IRXNMODEL(1).HOLDUP(Vapor)"), density2);
  // Point 3's lines, the last ones, are present with the point index in both the model path and
  // the array index.
  EXPECT_NE(at("ZQ_Eqn9: IRXNMODEL(3).Z(Vapor,C) - Z(C,3)"), -1);
  EXPECT_NE(at("ZQ_Eqn14: QRXNCORR(3) - IRXNMODEL(3).QRXNCORRPHASE(Vapor)"), -1);
}

// The replaceable point array starts every point's heat correction at 0.0 and reaches the inner models it
// was given, whatever their type.
TEST_F(Fronts, TheReplaceablePointArrayZeroesEachCorrection) {
  // Two points with the full per-point and configuration-level models.
  FrontBench<ZQ_KVXPLUGRXNRATECUSTOM> bench(Kinetics(), With({{"NPOINTS", WJValue(2)}}, kFullPoints));
  ASSERT_EQ(bench.Drive().error, "");
  for (int i = 1; i <= 2; ++i) {
    // The correction of each point must exist and start at exactly 0.0, not at a derived value.
    ZQ_HEAT_REACT* q = bench.front->QRXNCORR.find(i);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->v(), 0.0);
    // PointModel returns the base type. The cast checks that the model actually in place is the
    // full ZQ_KVXRXNMODEL that was chosen.
    ZQ_KVXRXNBASEMODEL* point = bench.front->PointModel(i);
    ASSERT_NE(dynamic_cast<ZQ_KVXRXNMODEL*>(point), nullptr);
    EXPECT_STREQ(point->IRXNCFG.v(), "Kinetics");
  }
  // R1 is a PowerLaw reaction in Kinetics(), so the path from point 2 through RXNDIST(R1) ends in
  // its POWERLAW submodel.
  EXPECT_NE(bench.At("IRXNMODEL(2).RXNDIST(R1).POWERLAW(1)"), nullptr)
      << "the chosen per-point model reaches the chosen configuration-level models";
}

// Both walks agree on every front over its options.
using Grid = std::tuple<const char*, const char*, const char*>;  // PHASE, SOLIDCATALYSTPRESENT, CALCHEAT
// Each grid point drives all four fronts and compares their two walks.
class FrontWalks : public Fronts, public ::testing::WithParamInterface<Grid> {
 protected:
  template <class Front>
  void Check(std::vector<Option> extra) {
    // The tuple order is PHASE, SOLIDCATALYSTPRESENT, CALCHEAT, as in Grid.
    const auto& [phase, catalyst, calcHeat] = GetParam();
    // A liquid phase option also makes the reaction liquid, so that the reacting phase stays
    // inside the configuration. The phase outside the configuration is covered by its own test
    // below.
    const bool liquid = std::string(phase) == "Liquid";
    FrontBench<Front> bench(
        Kinetics(calcHeat, liquid ? "Liquid" : "Vapor"),
        With({{"PHASE", WJValue(phase)}, {"SOLIDCATALYSTPRESENT", WJValue(catalyst)}}, extra));
    ASSERT_EQ(bench.error, "");
    // The result is not checked here; the drive is needed so that the option values reach their
    // properties before the walks are compared.
    bench.Drive();  // the options reach the properties they name
    zq::test::ExpectWalksAgree(*bench.front);
  }
};

TEST_P(FrontWalks, AgreeOnEveryFront) {
  // With the 2 × 2 × 2 = 8 grid points, these four calls make 32 front checks.
  Check<ZQ_KVXRXNRATE>({});
  Check<ZQ_KVXRXNRATECUSTOM>(kFullOnePoint);
  Check<ZQ_KVXPLUGRXNRATE>({{"NPOINTS", WJValue(2)}});
  Check<ZQ_KVXPLUGRXNRATECUSTOM>(With({{"NPOINTS", WJValue(2)}}, kFullPoints));
}

INSTANTIATE_TEST_SUITE_P(Options, FrontWalks,
                         ::testing::Combine(::testing::Values("Vapor", "Liquid"),
                                            ::testing::Values("No", "Yes"), ::testing::Values("Yes", "No")),
                         zq::test::GridName{});

// A reacting phase the configuration does not have indexes no element of the point model: both walks
// fail at that site instead of handing over an empty term.
TEST_F(Fronts, APhaseOutsideTheConfigurationFailsBothWalks) {
  // The configuration has only a vapour reaction, so Liquid2 is outside it.
  FrontBench<ZQ_KVXRXNRATE> one(Kinetics(), {{"PHASE", WJValue("Liquid2")}});
  const auto result = one.Drive();
  // A negative count from either walk means that walk failed.
  EXPECT_LT(result.setUpEquations, 0);
  EXPECT_LT(result.jacPattern, 0);
  // The point array has to fail in the same way as the one-point front.
  FrontBench<ZQ_KVXPLUGRXNRATE> points(Kinetics(), {{"PHASE", WJValue("Liquid2")}});
  const auto pointResult = points.Drive();
  EXPECT_LT(pointResult.setUpEquations, 0);
  EXPECT_LT(pointResult.jacPattern, 0);
}

// The container sizes its configuration-level models by IMAXCFGS and contributes nothing.
class Container : public Fronts, public ::testing::WithParamInterface<std::tuple<int, const char*>> {};

TEST_P(Container, HoldsImaxcfgsModelsAndDeclaresNothing) {
  // count may be zero or negative.
  const auto& [count, members] = GetParam();
  // The extra reference taken here is given back by the Release at the end of the test.
  auto* container = zq::New<ZQ_KVXRXNCONTAINER>(true);
  container->AddRef();
  // IMAXCFGS sizes the configuration-level model array.
  container->IMAXCFGS.SetUserValue(WJValue(count));
  container->IRXNCFGMODEL.SetUserValue(WJValue("KVXRXNCFGMODELS"));
  zq::host::Driver driver;
  const auto result = driver.Run(*container);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(container->ZQ_IRXNCFGMODEL_SET1.v().ToText(), members);
  // The array the container's IRXNCFGMODEL links to, seen as a ZQ_Matrix.
  auto* models = dynamic_cast<ZQ_Matrix*>(container->IRXNCFGMODEL.VirtualLink());
  ASSERT_NE(models, nullptr);
  // A negative count gives an empty array, for example -2 gives 0 elements and the set "{}", the
  // same as a count of 0.
  EXPECT_EQ(models->ElementCount(), std::max(count, 0));
  // Every element has to be a configuration model, not just a non-null placeholder.
  for (int i = 0; i < models->ElementCount(); ++i)
    EXPECT_NE(dynamic_cast<ZQ_KVXRXNCFGMODEL*>(models->ElementAt(i)), nullptr);
  // The container holds models but declares no equations or nonzeros of its own.
  EXPECT_EQ(container->OwnEqnCount(), 0);
  EXPECT_EQ(container->OwnNonZeroCount(), 0);
  EXPECT_EQ(zq::test::EquationNames(*container), Lines{});
  container->Release();
}

INSTANTIATE_TEST_SUITE_P(Sizes, Container,
                         ::testing::Values(std::make_tuple(0, "{}"), std::make_tuple(-2, "{}"),
                                           std::make_tuple(3, "{1, 2, 3}")),
                         zq::test::NameBy([](const std::tuple<int, const char*>& sizes) {
                           // Gives test names such as Count0, Count3 and CountMinus2, since a
                           // minus sign is not allowed in a gtest name.
                           const int count = std::get<0>(sizes);
                           return (count < 0 ? "CountMinus" : "Count") +
                                  std::to_string(count < 0 ? -count : count);
                         }));

}  // namespace
