// The per-point reaction model and its reaction dispatchers inside a one-point front: the defaults of the
// point's state, the sums it declares over phases, components and reactions, the five alternatives of the
// dispatcher and the statuses that switch them off, and a reaction list that names an unknown reaction.
#include "library/reactions/point_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reactions/front_bench.h"
#include "tests/reactions/reaction_point.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::FrontBench;
using zq::test::Option;
using zq::test::rates::Names;
using Lines = std::vector<std::string>;

class PointModel : public zq::test::HostTest {};

// A vapour reaction A -> B and a liquid reaction C -> D: two active phases.
std::string TwoPhases(const std::string& calcHeat) {
  return "components A B C D\nset CALCHEATOFREACTION " + calcHeat +
         "\nreaction R1 PowerLaw\n  stoich A -1 B 1\n  exponent A 1\nreaction R2 PowerLaw\n  phase Liquid\n"
         "  stoich C -1 D 1\n  exponent C 1\n";
}

// Pass 0 gives every point the same start: even mole fractions, no holdup below 1.01, a fixed catalyst
// efficiency of 1, bounded equilibrium constants and a fixed QREACTION of 1.5; ICFG keeps the host's 1.
TEST_F(PointModel, StartsEveryPhaseAndReactionFromItsDefaults) {
  FrontBench<ZQ_KVXRXNRATE> bench(TwoPhases("Yes"));
  ASSERT_EQ(bench.Drive().error, "");
  ZQ_KVXRXNMODEL& m = bench.front->IRXNMODEL;
  EXPECT_EQ(bench.cfg->ACTIVEPHASE.v().SetSize(), 2);
  for (ZQ_StringSetIter ph(bench.cfg->ACTIVEPHASE.v()); ph.Next();) {
    for (const char* c : {"A", "B", "C", "D"}) {
      ASSERT_NE(m.Z.find(ph.v(), c), nullptr);
      EXPECT_EQ(m.Z.find(ph.v(), c)->v(), 0.25);
      EXPECT_EQ(m.COMPRATE.find(ph.v(), c)->v(), 0.0);
    }
    EXPECT_EQ(m.HOLDUP.find(ph.v())->v(), 0.0);
    EXPECT_EQ(m.HOLDUP.find(ph.v())->UPPER().Real(), 1.01);
    EXPECT_EQ(m.CATEFF.find(ph.v())->v(), 1.0);
    EXPECT_EQ(m.CATEFF.find(ph.v())->SPEC().v(), SpecFixed);
    EXPECT_EQ(m.QRXNCORRPHASE.find(ph.v())->v(), 0.0);
  }
  for (const char* r : {"R1", "R2"}) {
    EXPECT_EQ(m.KEQ.find(r)->LOWER().Real(), 0.0);
    EXPECT_EQ(m.KEQ.find(r)->UPPER().Real(), 1e15);
    EXPECT_EQ(m.LNKEQ.find(r)->LOWER().Real(), -35.0);
    EXPECT_EQ(m.LNKEQ.find(r)->UPPER().Real(), 35.0);
    EXPECT_EQ(m.KREV.find(r)->v(), 0.0);
    EXPECT_EQ(m.DRVFORCETERMREV.find(r)->v(), 0.0);
  }
  EXPECT_EQ(m.QREACTION.v(), 1.5);
  EXPECT_EQ(m.QREACTION.SPEC().v(), SpecFixed);
  EXPECT_EQ(m.ICFG.v(), 1);
}

// Two phases and four components: the molar weight per phase, the component rates component by
// component, and the heat terms by whether the heats of reaction are calculated.
TEST_F(PointModel, SumsOverPhasesComponentsAndReactions) {
  for (const std::string calcHeat : {"Yes", "yes", "No"}) {
    FrontBench<ZQ_KVXRXNRATE> bench(TwoPhases(calcHeat));
    ASSERT_EQ(bench.Drive().error, "");
    ZQ_KVXRXNMODEL& m = bench.front->IRXNMODEL;
    Lines expected(2, "ZQ_Eqn1@1");
    expected.insert(expected.end(), 8, "ZQ_Eqn2@2");
    if (calcHeat != "No") {
      expected.insert(expected.end(), 2, "ZQ_Eqn3@3");
      expected.push_back("ZQ_Eqn4@3");
    } else {
      expected.insert(expected.end(), 2, "ZQ_Eqn5@3");
      expected.push_back("ZQ_Eqn6@3");
    }
    EXPECT_EQ(Names(m, m.GroupBase()), expected) << calcHeat;
    zq::test::ExpectWalksAgree(*bench.front);

    // The rates come component first: (ph1, A), (ph2, A), (ph1, B), ...
    std::vector<std::string> phases;
    for (ZQ_StringSetIter ph(bench.cfg->ACTIVEPHASE.v()); ph.Next();) phases.push_back(ph.v());
    Lines rates;
    for (const std::string& line : zq::test::Handed(m))
      if (line.rfind("ZQ_Eqn2: ", 0) == 0) rates.push_back(line.substr(9, line.find(" - ") - 9));
    Lines order;
    for (const char* c : {"A", "B", "C", "D"})
      for (const auto& ph : phases) order.push_back("COMPRATE(" + ph + "," + c + ")");
    EXPECT_EQ(rates, order);
  }
}

// The trees handed over, operand for operand: the molar weight of a phase over all components on the left and
// the components both lists share on the right, and a component's rate over the reactions it takes part in.
TEST_F(PointModel, HandsOverTheTreesAsWritten) {
  FrontBench<ZQ_KVXRXNRATE> bench(
      "components A B\nset CALCHEATOFREACTION Yes\nreaction R1 PowerLaw\n  stoich A -1 B 1\n  exponent A "
      "1\n");
  ASSERT_EQ(bench.Drive().error, "");
  const Lines handed = zq::test::Handed(bench.front->IRXNMODEL);
  const Lines expected{
      "ZQ_Eqn1: MW(Vapor) * sigma(Z(Vapor,A), Z(Vapor,B)) - sigma(/IRXNCFGMODEL(1).MWS(A) * Z(Vapor,A), "
      "/IRXNCFGMODEL(1).MWS(B) * Z(Vapor,B))",
      "ZQ_Eqn2: COMPRATE(Vapor,A) - /IRXNCFGMODEL(1).HOMFRACREAC * HOLDUP(Vapor) * "
      "sigma(/IRXNCFGMODEL(1).TOTALACT(R1) * RATE(R1) * /CSTOICH(Vapor,A).COEF(R1))",
      "ZQ_Eqn2: COMPRATE(Vapor,B) - /IRXNCFGMODEL(1).HOMFRACREAC * HOLDUP(Vapor) * "
      "sigma(/IRXNCFGMODEL(1).TOTALACT(R1) * RATE(R1) * /CSTOICH(Vapor,B).COEF(R1))",
      "ZQ_Eqn3: QRXNCORRPHASE(Vapor) - sigma(/IRXNCFGMODEL(1).DHRXNCORRPHASE(Vapor,R1) * RATE(R1) * "
      "HOLDUP(Vapor))",
      "ZQ_Eqn4: QRXNCORR - sigma(QRXNCORRPHASE(Vapor))"};
  EXPECT_EQ(handed, expected);
}

// The set functions sum the equations' terms on current values.
TEST_F(PointModel, SetFunctionsSumOnCurrentValues) {
  FrontBench<ZQ_KVXRXNRATE> bench(TwoPhases("Yes"), {{"IRXNMODEL.RATE(R1)", WJValue(2.0)}});
  ASSERT_EQ(bench.Drive().error, "");
  ZQ_KVXRXNMODEL& m = bench.front->IRXNMODEL;
  ZQ_KVXRXNCFGMODEL* M = bench.front->IRXNCFGMODEL.find(1);
  ASSERT_NE(M, nullptr);
  ZQ_StrSetValue vapor(nullptr), a(nullptr);
  vapor += "Vapor";
  a += "A";
  ZQ_StringSetIter ph(vapor), c(a);
  ASSERT_TRUE(ph.Next() && c.Next());
  EXPECT_EQ(m.Sigma118087160(ph), 1.0);
  double mw = 0.0;
  for (const char* k : {"A", "B", "C", "D"}) mw += M->MWS.find(k)->v() * 0.25;
  EXPECT_DOUBLE_EQ(m.Sigma118087520(ph), mw);
  const double coef = bench.cfg->CSTOICH.find("Vapor", "A")->COEF.find("R1")->v();
  EXPECT_EQ(coef, -1.0);
  EXPECT_DOUBLE_EQ(m.Sigma118088040(c, ph), M->TOTALACT.find("R1")->v() * 2.0 * coef);
  EXPECT_EQ(m.Sigma117922304(), 0.0);
  EXPECT_DOUBLE_EQ(m.Sigma118089920(ph),
                   M->DHRXNCORRPHASE.find("Vapor", "R1")->v() * 2.0 * 0.0 +
                       M->DHRXNCORRPHASE.find("Vapor", "R2")->v() * m.RATE.find("R2")->v() * 0.0);
}

// The dispatcher's union: the class selects one of five alternatives while the reaction is on in the
// configuration, the configuration-level model and the point; otherwise no rate law and a zero rate.
struct Alternative {
  const char* name;
  std::string cls;
  std::string settings;         // lines added to R1
  std::vector<Option> options;  // user values below the front
  std::vector<int> sizes;       // POWERLAW, LHHW, GLHHW, EQUIL, CUSTOM
  const char* status;           // the point's RXNSTATUS(R1)
  Lines names;
};
void PrintTo(const Alternative& c, std::ostream* out) { *out << c.name; }

class Dispatcher : public zq::test::HostTest, public ::testing::WithParamInterface<Alternative> {};

TEST_P(Dispatcher, HoldsTheRateLawOfItsClassOrAZeroRate) {
  const Alternative& c = GetParam();
  FrontBench<ZQ_KVXRXNRATE> bench(zq::test::rates::Reaction(c.cls, c.settings), c.options);
  ASSERT_EQ(bench.error, "");
  if (c.name == std::string("AComponentOutsideTheList")) {
    ZQ_KVXRXNPARAMUNION* p = bench.cfg->RXNPARAM.find("R1");
    ASSERT_NE(p, nullptr);
    ZQ_StrSetValue comps(nullptr);
    comps += "A";
    comps += "E";
    p->RXNCOMPS.SetUserValue(WJValue(comps));
  }
  ASSERT_EQ(bench.Drive().error, "");
  ZQ_KVXRXNDISTUNION* d = bench.front->IRXNMODEL.RXNDIST.find("R1");
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->IRXN.v(), "R1");
  const std::vector<int> sizes{d->ZQ_POWERLAW_SET1.v().SetSize(), d->ZQ_LHHW_SET1.v().SetSize(),
                               d->ZQ_GLHHW_SET1.v().SetSize(), d->ZQ_EQUIL_SET1.v().SetSize(),
                               d->ZQ_CUSTOM_SET1.v().SetSize()};
  EXPECT_EQ(sizes, c.sizes);
  EXPECT_STREQ(bench.front->IRXNMODEL.RXNSTATUS.find("R1")->v(), c.status);
  EXPECT_EQ(Names(*d, d->GroupBase()), c.names);
  if (!c.names.empty()) {
    EXPECT_NE(zq::test::Handed(*d).front().find("RATE(R1) = 0"), std::string::npos);
  }
  auto named = [&](auto& array) {
    return array.find(1) != nullptr && std::string(array.find(1)->IRXNCFG.v()) == "Kinetics";
  };
  EXPECT_EQ(named(d->POWERLAW), c.sizes[0] == 1);
  EXPECT_EQ(named(d->LHHW), c.sizes[1] == 1);
  EXPECT_EQ(named(d->GLHHW), c.sizes[2] == 1);
  EXPECT_EQ(named(d->EQUIL), c.sizes[3] == 1);
  EXPECT_EQ(named(d->CUSTOM), c.sizes[4] == 1);
  zq::test::ExpectWalksAgree(*bench.front);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, Dispatcher,
    ::testing::Values(
        Alternative{"PowerLaw", "PowerLaw", "", {}, {1, 0, 0, 0, 0}, "On", {}},
        Alternative{"LHHW", "LHHW", "", {}, {0, 1, 0, 0, 0}, "On", {}},
        Alternative{"GLHHW", "GLHHW", "", {}, {0, 0, 1, 0, 0}, "On", {}},
        Alternative{"Equil", "Equil", "", {}, {0, 0, 0, 1, 0}, "On", {}},
        Alternative{"Custom", "Custom", "", {}, {0, 0, 0, 0, 1}, "On", {}},
        Alternative{"OffInTheConfiguration",
                    "PowerLaw",
                    "  set STATUS Off\n",
                    {},
                    {0, 0, 0, 0, 0},
                    "On",
                    {"ZQ_Eqn1@1"}},
        Alternative{"OffInTheConfigurationModel",
                    "LHHW",
                    "",
                    {{"IRXNCFGMODEL(1).RXNSTATUS(R1)", WJValue("Off")}},
                    {0, 0, 0, 0, 0},
                    "On",
                    {"ZQ_Eqn1@1"}},
        Alternative{"AComponentOutsideTheList", "PowerLaw", "", {}, {0, 0, 0, 0, 0}, "Off", {"ZQ_Eqn1@1"}}),
    zq::test::CaseName());

// A reaction list that names a reaction outside RXNSET reaches no dispatcher: that position is passed
// over, the other reactions are numbered, and the dispatcher nobody numbered keeps an empty IRXN, copies
// no class, holds no rate law, and fails its equation walk instead of looking up an empty name.
TEST_F(PointModel, AListedReactionOutsideTheSetReachesNoDispatcher) {
  FrontBench<ZQ_KVXRXNRATE> bench(TwoPhases("Yes"));
  ASSERT_EQ(bench.error, "");
  auto* listed = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*bench.cfg, "RXNLIST(2)"));
  ASSERT_NE(listed, nullptr);
  listed->SetUserValue(WJValue("R9"));
  const auto result = bench.Drive();
  ZQ_KVXRXNMODEL& m = bench.front->IRXNMODEL;
  ZQ_KVXRXNDISTUNION* first = m.RXNDIST.find("R1");
  ZQ_KVXRXNDISTUNION* second = m.RXNDIST.find("R2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(first->IRXN.v(), "R1");
  EXPECT_EQ(first->ZQ_POWERLAW_SET1.v().SetSize(), 1);
  EXPECT_STREQ(second->IRXN.v(), "");
  EXPECT_STREQ(second->RXNCLASS.v(), "");
  EXPECT_EQ(second->ZQ_POWERLAW_SET1.v().SetSize(), 0);
  EXPECT_LT(second->SetUpEquations(), 0);
  (void)result;
}

// Two dispatchers of one point each write their own reaction's status.
TEST_F(PointModel, EachDispatcherWritesItsOwnStatus) {
  FrontBench<ZQ_KVXRXNRATE> bench(TwoPhases("Yes"));
  ZQ_KVXRXNPARAMUNION* p = bench.cfg->RXNPARAM.find("R2");
  ASSERT_NE(p, nullptr);
  ZQ_StrSetValue comps(nullptr);
  comps += "C";
  comps += "E";
  p->RXNCOMPS.SetUserValue(WJValue(comps));
  ASSERT_EQ(bench.Drive().error, "");
  EXPECT_STREQ(bench.front->IRXNMODEL.RXNSTATUS.find("R1")->v(), "On");
  EXPECT_STREQ(bench.front->IRXNMODEL.RXNSTATUS.find("R2")->v(), "Off");
}

}  // namespace
