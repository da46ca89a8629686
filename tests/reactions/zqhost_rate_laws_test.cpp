// zqhost shows a rate law where a reactor holds it: inside a point of a configuration built from a
// reaction file, its links resolved, its equations as text and evaluated at the state the point holds.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/zqhost.h"

namespace {

using zq::test::ExpectShown;
using zq::test::RunZqhost;
using zq::test::ZqhostRun;

const std::string kExamples = std::string(ZQ_SOURCE_DIR) + "/examples/";

TEST(RateLawsInZqhost, APowerLawReadsAsEquationsAndHoldsAtItsStartValues) {
  ExpectShown(
      "show POWERLAWRXNRATE --in-reaction " + kExamples + "powerlaw_pair.rxn:R1 --eval --set T=150",
      {"K -> K of Model RATELAWHOLDER",
       "ZQ_Eqn17  g+5  1 - COMPDRVFORCETERMREV(C) / max(CONCUSER(C), 1e-35) ^ ",
       "DFTerm  g+4  /DRVFORCETERM(R1) - 1.0 / DRVSCALE * DFC * product(COMPDRVFORCETERM(A), "
       "COMPDRVFORCETERM(B))",
       "SetUpEquations 15, JacPattern 15", "RateConstant  @0  residual 0", "ReactionRate  @14  residual 0"});
}

TEST(RateLawsInZqhost, AReactionOnACatalystTakesTheCatalystTerms) {
  ExpectShown("show POWERLAWRXNRATE --in-reaction " + kExamples + "powerlaw_pair.rxn:R2 --eval",
              {"ReactionRate  g+6  /RATE(R2) * /HOLDUP(Vapor) - ", "(1.0 - /IRXNCFGMODEL(1).BEDVOIDAGE)",
               "ZQ_Eqn20  g+5  -1.0 + DFC"});
}

TEST(RateLawsInZqhost, AnLhhwRateDividesByItsAdsorptionExpression) {
  ExpectShown(
      "show LHHWRXNRATE --in-reaction " + kExamples + "lhhw_adsorption.rxn:R1 --eval",
      {"AdsExpressTerm  g+4  ADSEXPRESS - 1.0 / ADSSCALE * sigma(KADS(1) * product(ADSCOMPDRVFORCETERM(1,A), "
       "ADSCOMPDRVFORCETERM(1,C)), KADS(2) * product(ADSCOMPDRVFORCETERM(2,D)))",
       "ReactionRate  g+9  /RATE(R1) * ADSEXPRESS - DRVSCALE / ADSSCALE", "AdsExpressTerm  @11  residual 0",
       "ReactionRate  @20  residual 0"});
}

// The GLHHW rate takes its adsorption expression from its class's distribution model; its start values
// add 1e-5 to KEQ and to the expression, so its equations do not hold exactly there.
TEST(RateLawsInZqhost, TheGlhhwEquilibriumAndCustomRatesShowInTheirConfiguration) {
  const std::string file = kExamples + "glhhw_equil_custom.rxn";
  ExpectShown("show GLHHWRXNRATE --in-reaction " + file + ":R1 --eval",
              {"ReactionRate  g+6  /RATE(R1) * /CLSDIST(1).GLHHW(1).ADSEXPRESS - DRVSCALE / "
               "/CLSDIST(1).GLHHW(1).ADSSCALE * HR_TO_S",
               "ZQ_Eqn15  g+5  /KREV(R1) * /KEQ(R1) - /K(R1)", "SetUpEquations 15, JacPattern 15"});
  ExpectShown("show EQUILRXNRATE --in-reaction " + file + ":R2 --eval",
              {"ZQ_Eqn1[1]  g+1  SOLMODE = WJ55IF_spsolmod@tarvelo()",
               "SSEquilRate  g+3  /KEQ(R2) - CONCPROD", "ZQ_If10  if abs(-1.0 + SOLMODE) < 1e-5",
               "DynEquilRate  g+3  /RATE(R2) - /CLSPARAM(2).EQUIL(1).K * (/KEQ(R2) - CONCPROD) / "
               "max(/KEQ(R2), 1e-5)"});
  ExpectShown("show CUSTOMRXNRATE --in-reaction " + file + ":R3 --eval",
              {"ZQ_Eqn1  g+1  CONCUSER(A) - (/DRVFORCE(1).CONC(A) - /RXNPARAM(R3).CONCUNITCONV2)",
               "SetUpEquations 1, JacPattern 1"});
}

TEST(RateLawsInZqhost, AReactionTheFileLacksIsAClearError) {
  ZqhostRun run = RunZqhost("show POWERLAWRXNRATE --in-reaction " + kExamples + "powerlaw_pair.rxn:R9");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("has no reaction 'R9'"), std::string::npos) << run.out;
  run = RunZqhost("show POWERLAWRXNRATE --in-reaction " + kExamples + "powerlaw_pair.rxn");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("--in-reaction needs FILE:NAME"), std::string::npos) << run.out;
  // Only a rate law reads its reaction from the point.
  run = RunZqhost("show HEATSTREAM --in-reaction " + kExamples + "powerlaw_pair.rxn:R1");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("--in-reaction shows a rate law"), std::string::npos) << run.out;
}

}  // namespace

namespace {

// The one-point front built from a reaction file: its own ties, the per-point model's sums, the
// dispatchers' rate laws below it, and every equation evaluated at the start state.
TEST(RateLawsInZqhost, TheOnePointFrontShowsTheWholeReactionModel) {
  ExpectShown("show KVXRXNRATE --reactions " + kExamples + "powerlaw_pair.rxn --eval",
              {"ZQ_Eqn7  g+6  -1.0 + IRXNMODEL.HOLDUP(Vapor)",
               "ZQ_Eqn14  g+12  QRXNCORR - IRXNMODEL.QRXNCORRPHASE(Vapor)", "IRXNMODEL: ZQ_Eqn4  g+",
               "IRXNMODEL.RXNDIST(R1).POWERLAW(1): ReactionRate  g+",
               "IRXNMODEL.RXNDIST(R2).POWERLAW(1): RateConstant  g+", "SetUpEquations 24, JacPattern 24",
               "ZQ_Eqn2  @4  residual 0"});
}

// The point array and the replaceable fronts show from the same file.
TEST(RateLawsInZqhost, ThePointArrayShowsEveryPoint) {
  ExpectShown("show KVXPLUGRXNRATE --reactions " + kExamples + "powerlaw_pair.rxn --set NPOINTS=2",
              {"ZQ_Eqn14  g+7  QRXNCORR(2) - IRXNMODEL(2).QRXNCORRPHASE(Vapor)",
               "IRXNMODEL(2).RXNDIST(R2).POWERLAW(1): RateConstant  g+"});
  ExpectShown("show KVXRXNRATECUSTOM --reactions " + kExamples + "powerlaw_pair.rxn",
              {"ZQ_Eqn13  g+11  QRXNCORR - IRXNMODEL.QRXNCORRPHASE(Vapor)"});
}

}  // namespace
