// The command-line host on the material stream: shown for its options, connected and with a chemistry,
// and its script handed out as the host reads it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"
#include "tests/support/zqhost.h"

namespace {

using zq::test::RunZqhost;
using zq::test::ShowCase;
using zq::test::ZqhostRun;

// Parameterised over ShowCase: a host command line, and the text fragments checked against what
// the host shows for it.
class ZqhostMaterialStream : public ::testing::TestWithParam<ShowCase> {};

// A stream over a brine with its chemistry and the true-component approach, free to flow back through its
// open outlet: it holds the electrolyte submodel of its phases both ways.
const std::string kBrineBothWays = "show MATERIALSTREAM --components H2O,NaCl,Na+,Cl- --chemistry " +
                                   std::string(ZQ_SOURCE_DIR) +
                                   "/examples/brine.chem --option CHEMISTRY=BRINE --option TRUE-COMP=Yes "
                                   "--set GLOBALRFLOW=true --set PDRIVEN=true";

TEST_P(ZqhostMaterialStream, ShowsTheStreamForItsOptions) {
  zq::test::ExpectShown(GetParam().arguments, GetParam().shown);
}

// Cases are named after their argument strings. Fragments such as "93  IN_F.AV" pin both a leading
// number and a target, so a statement that moves or vanishes fails its case. Cases setting
// GLOBALRFLOW and PDRIVEN together are the reverse-flow ones, where _REV submodels appear beside
// the forward ones. In the brine cases, VALIDPHASES selects the electrolyte submodel: PEVAP for
// Vapor-Only, PELIQ for Liquid-Only and PEFLASH2 when no value is given, where Vapor-Liquid
// appears, each alongside its reverse twin.
INSTANTIATE_TEST_SUITE_P(
    Options, ZqhostMaterialStream,
    ::testing::Values(
        ShowCase{"show MATERIALSTREAM", {"Model MATERIALSTREAM", "126  PFLASH2(1).FLASHBASIS"}},
        ShowCase{"show MATERIALSTREAM --components A,B --connect IN_F", {"93  IN_F.AV"}},
        ShowCase{"show MATERIALSTREAM --components A --set FLOWBASIS=Mass --set COMPBASIS=Mass-Frac",
                 {"170  FMR.SPEC", "176  ZMR(A).SPEC"}},
        ShowCase{"show MATERIALSTREAM --set PASSTHROUGH=Cut --connect IN_F", {"195  IN_F.P.SPEC"}},
        ShowCase{"show MATERIALSTREAM --set VALIDPHASES=Vapor-Liquid-Liquid --set GLOBALRFLOW=true "
                 "--set PDRIVEN=true",
                 {"PFLASH3(1)", "PFLASH3_REV(1)"}},
        ShowCase{"show MATERIALSTREAM --set ASSAYBLEND=true --set FEEDCOMPS=OIL1,OIL2", {"98  ZR(OIL2)"}},
        ShowCase{"show MATERIALSTREAM --set SENSORACTIVE=Yes --set ASSAYBLEND=true --set FEEDCOMPS=A,OIL "
                 "--set ASSAYNAMES=OIL",
                 {"204  SSENSOR(1).VALIDPHASES", "ASSAYS(OIL)"}},
        ShowCase{"show MATERIALSTREAM --components A --set SOLIDSPRESENT=Yes "
                 "--set STREAMCLASS=MIXCIPSD",
                 {"212  CISOLIDS", "216  PSDCI"}},
        ShowCase{"show MATERIALSTREAM --list NC1=COAL --set SOLIDSPRESENT=Yes --set STREAMCLASS=MIXNC",
                 {"210  NCSOLIDS := \"NC1\"", "226  IN_F.ZM_NC(1,COAL).SPEC := fixed"}},
        ShowCase{
            "show MATERIALSTREAM --components A,B --connect IN_F --set GLOBALRFLOW=true "
            "--set PDRIVEN=true",
            {"189  ZR(B).VALUE := 0.5", "191  OUT_P.TREV.VALUE := 25", "207  SOLIDSPRESENT.VALUE := \"No\""}},
        ShowCase{"show MATERIALSTREAM --components A --connect IN_F --set IN_F.TREV.ISMATCHED=true",
                 {"200  IN_F.TREV.SPEC := fixed"}},
        // The phases and the chemistry handed to the electrolyte submodels, forward and reverse.
        ShowCase{kBrineBothWays + " --set VALIDPHASES=Vapor-Only",
                 {"121  PEVAP(1).VALIDPHASES := \"Vapor-Only\"", "122  PEVAP(1).CHEMISTRYNAME := \"brine\"",
                  "131  PEVAP_REV(1).VALIDPHASES := \"Vapor-Only\"",
                  "132  PEVAP_REV(1).CHEMISTRYNAME := \"brine\""}},
        ShowCase{kBrineBothWays + " --set VALIDPHASES=Liquid-Only",
                 {"123  PELIQ(1).CHEMISTRYNAME := \"brine\"", "124  PELIQ(1).VALIDPHASES := \"Liquid-Only\"",
                  "133  PELIQ_REV(1).CHEMISTRYNAME := \"brine\"",
                  "134  PELIQ_REV(1).VALIDPHASES := \"Liquid-Only\""}},
        ShowCase{kBrineBothWays,
                 {"127  PEFLASH2(1).CHEMISTRYNAME := \"brine\"",
                  "128  PEFLASH2(1).VALIDPHASES := \"Vapor-Liquid\"",
                  "137  PEFLASH2_REV(1).CHEMISTRYNAME := \"brine\"",
                  "138  PEFLASH2_REV(1).VALIDPHASES := \"Vapor-Liquid\""}}),
    zq::test::NameBy(&ShowCase::arguments));

// The host's script command must print the same 656-unit text that the stream hands out, so the
// length, the opening lines with their empty second line, and the closing lines ending in "End
// Function " with its trailing blank are all checked.
TEST(ZqhostMaterialStreamScript, HandsOutTheReconcileScript) {
  ZqhostRun run = RunZqhost("script MATERIALSTREAM --name Reconcile");
  // The host's output is printed on failure to show what it wrote.
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.size(), 656u) << run.out;
  // rfind from position 0 is a starts-with test: it returns 0 only when the output begins with the
  // prefix.
  EXPECT_EQ(run.out.rfind("RECONCILE\n\nFunction RECONCILE\n", 0), 0u) << run.out;
  EXPECT_NE(
      run.out.find("    FvlstdcR(comp).value = Fvlstdcn(comp).value\n   END IF\n  Next\nEnd Function \n"),
      std::string::npos)
      << run.out;
}

}  // namespace
