// The control blocks through the command-line host, as a user runs it: each block shown with its options,
// the active branches and residuals of --eval, and the scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/zqhost.h"

namespace {

using zq::test::RunZqhost;
using zq::test::ZqhostRun;

struct ShowRow {
  std::string arguments;
  std::vector<std::string> shown;  // lines (or parts of lines) the output holds
};

TEST(ZqhostControl, ShowsEachBlockWithItsOptions) {
  const std::vector<ShowRow> rows = {
      {"show SENSOR --set CLIPPING=Yes",
       {"Model SENSOR V8.8", "ZQ_Eqn10  g+7  SIG5 - max(OPMIN, min(SIG4, OPMAX))"}},
      {"show SIGNALSELECTOR --set NSIGNAL=3", {"ZQ_Eqn3  g+2  OUTPUT_ - sigma(SIG(1), SIG(2), SIG(3))"}},
      {"show TIMEDATA --set MODE=Step --set NPTS=3 --set SAMPLE_TIME=10",
       {"TIMESET2        {0, 10}", "ZQ_Eqn6  g+4  OUTPUT_ - (sigma("}},
      {"show TIMEDATA --set CYCLE=Yes", {"16  ENDTIME := 36", "ZQ_Eqn2  g+1", "ZQ_Eqn3  g+1"}},
      {"show LOGICCOMPARE --set LOGICCOMP=ne", {"SetUpEquations 0, JacPattern 0"}},
      {"show LOGICCOMPARE --set LOGICCOMP=le", {"ZQ_If8  if INPUT1 <= INPUT2"}},
      {"show ONOFFCONTROL --set ACTION=Reverse", {"  ACTION          \"Reverse\"  -- Controller action\n"}},
      {"show ONOFFCONTROL --set PV.ISCONNECTED=true", {"51  PV.SPEC := free"}},
      {"show LOGICGATE --set LOGICGA=Latch",
       {"ZQ_If13  if 1 == INPUT_(2)", "ZQ_Eqn14  g+1  OUTPUT_ - latch(DEFAULT)"}},
      {"show LOGICGATE --set LOGICGA=OR --set NINPUTS=3",
       {"ZQ_Eqn2  g+1  OUTPUT_ - maxlist(INPUT_(1), INPUT_(2), INPUT_(3))"}},
  };
  for (const ShowRow& row : rows) {
    SCOPED_TRACE(row.arguments);
    ZqhostRun run = RunZqhost(row.arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    for (const std::string& text : row.shown)
      EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

TEST(ZqhostControl, EvalShowsTheActiveBranchOfEveryNestedIfAndItsResiduals) {
  ZqhostRun run = RunZqhost("show ONOFFCONTROL --eval");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* text :
       {"Active branches on the current values", "ZQ_If15  if abs(-1.0 + SOLMODE) > TOL  -> ",
        "      ZQ_If17  if SPS - PVSF < DBLOWS and PVSF - SPS < DBHIS  -> ", "ZQ_Eqn28  @10  residual "})
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
}

// Equal range limits reach the host's evaluation as they are: the residual is not finite and --eval says so.
TEST(ZqhostControl, EvalReportsANonFiniteResidualAsAnError) {
  ZqhostRun run = RunZqhost("show ONOFFCONTROL --eval --set PVMAX=0");
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("ZQ_Eqn6  @3  error: non-finite value"), std::string::npos) << run.out;
}

TEST(ZqhostControl, ScriptPrintsTheTextExactly) {
  struct Row {
    const char* type;
    std::size_t length;
    const char* last;
  };
  for (const Row& row : {Row{"SENSOR", 471, "End if\n"}, Row{"LOGICCOMPARE", 485, "End If\n"},
                         Row{"ONOFFCONTROL", 1287, "End If\n"}, Row{"LOGICGATE", 585, "End if\n"}}) {
    SCOPED_TRACE(row.type);
    ZqhostRun run = RunZqhost(std::string("script ") + row.type);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.size(), row.length);
    EXPECT_EQ(run.out.rfind(row.last), run.out.size() - std::string(row.last).size());
  }
  ZqhostRun none = RunZqhost("script TIMEDATA");
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.out.find("hands out no script named 'Initialize'"), std::string::npos) << none.out;
  // A byte outside ASCII is no letter of a name, even where its low 7 bits spell one.
  ZqhostRun accented = RunZqhost(
      "script ONOFFCONTROL --name '\xc9"
      "nitialize'");
  EXPECT_EQ(accented.status, 1) << accented.out;
  EXPECT_NE(accented.out.find("hands out no script named"), std::string::npos) << accented.out;
}

}  // namespace
