// The blocks' equations evaluated by the host at consistent states: which branch of each run-time IF is
// active, and that its residuals vanish there.
#include <gtest/gtest.h>

#include "tests/control/control_fixture.h"

namespace {

using zq::test::ActiveResiduals;
using zq::test::CreateBlock;
using zq::test::Instance;
using zq::test::Lines;
using zq::test::SetCurrent;
using zq::test::SetUser;

using Values = std::vector<std::pair<std::string, double>>;

// A fixture whose blocks are built by the host first and only then given current values, so that
// residuals are evaluated on the values each test chooses.
class ControlEvaluation : public zq::test::HostTest {
 protected:
  // A block with the options given, built by the host, then the current values given.
  ZQ_ModelType* Build(const std::string& name, const std::vector<std::pair<std::string, WJValue>>& options,
                      const Values& values) {
    // Returns the raw block; each caller wraps it in an Instance.
    ZQ_ModelType* block = CreateBlock(name);
    // User options go in before the drive, so the structure-time branches they select are the ones
    // handed over.
    for (const auto& [path, value] : options) SetUser(*block, path, value);
    zq::host::Driver driver;
    // EXPECT rather than ASSERT, so a failed build still returns the block and the row goes on to
    // report its residuals.
    EXPECT_EQ(driver.Run(*block).error, "");
    for (const auto& [path, value] : values) SetCurrent(*block, path, value);
    return block;
  }
  // SetTime is called on the class, so a time set by one test would carry into the next; it is
  // reset here before the base teardown runs.
  void TearDown() override {
    ZQ_Variable::SetTime(0.0);
    HostTest::TearDown();
  }
};

// Each comparison kind owns a pair of equations, the first for "holds" and the second for "fails".
// For example, GT on 2 and 1 activates ZQ_Eqn1 with OUTPUT_ 1, and GT on 1 and 1 activates ZQ_Eqn2
// with OUTPUT_ 0.
TEST_F(ControlEvaluation, LogicComparisonOutputsOneWhileItsComparisonHolds) {
  struct Row {
    const char* kind;
    double in1, in2;
    std::string active;  // the branch that holds, with OUTPUT_ at its value the residual is 0
    double output;
  };
  // The "ge" row shows that a lower-case kind selects the same pair as its upper-case form.
  const std::vector<Row> rows = {
      {"GT", 1, 1, "ZQ_Eqn2", 0},   {"GT", 2, 1, "ZQ_Eqn1", 1},   {"LT", 1, 1, "ZQ_Eqn4", 0},
      {"ge", 1, 1, "ZQ_Eqn5", 1},   {"LE", 1, 1, "ZQ_Eqn7", 1},   {"EQ", 1, 1, "ZQ_Eqn9", 1},
      {"NEQ", 1, 1, "ZQ_Eqn12", 0}, {"NEQ", 1, 2, "ZQ_Eqn11", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.kind) + " " + std::to_string(row.in1) + " " + std::to_string(row.in2));
    Instance block(Build("LOGICCOMPARE", {{"LOGICCOMP", WJValue(row.kind)}},
                         {{"INPUT1", row.in1}, {"INPUT2", row.in2}, {"OUTPUT_", row.output}}));
    // Exactly one residual is listed, because only the active branch is evaluated.
    EXPECT_EQ(ActiveResiduals(*block), Lines{row.active + "=0"});
  }
}

// Each element activates ZQ_Eqn1 when it is selected and ZQ_Eqn2 when it is not, and ZQ_Eqn3
// follows once. SELSIG 1.3 lies 0.3 from input 1 and selects it. SELSIG 1.5 lies 0.5 from both
// inputs, so neither is selected and OUTPUT_ is 0.
TEST_F(ControlEvaluation, SelectorPassesTheInputWithinPointFourOfTheSelection) {
  struct Row {
    double selsig;
    Lines active;
    double output;
  };
  // Inputs 7 and 9; the SIG of the selected input carries it, the others 0.
  const std::vector<Row> rows = {
      {1.0, {"ZQ_Eqn1=0", "ZQ_Eqn2=0", "ZQ_Eqn3=0"}, 7},
      {1.3, {"ZQ_Eqn1=0", "ZQ_Eqn2=0", "ZQ_Eqn3=0"}, 7},
      {1.5, {"ZQ_Eqn2=0", "ZQ_Eqn2=0", "ZQ_Eqn3=0"}, 0},
      {2.0, {"ZQ_Eqn2=0", "ZQ_Eqn1=0", "ZQ_Eqn3=0"}, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.selsig);
    // SIG(1) and SIG(2) are set to match the expected output, so ZQ_Eqn3's residual can be 0.
    double sig1 = row.output == 7 ? 7 : 0, sig2 = row.output == 9 ? 9 : 0;
    Instance block(Build("SIGNALSELECTOR", {},
                         {{"SELSIG", row.selsig},
                          {"INPUT_(1)", 7},
                          {"INPUT_(2)", 9},
                          {"SIG(1)", sig1},
                          {"SIG(2)", sig2},
                          {"OUTPUT_", row.output}}));
    EXPECT_EQ(ActiveResiduals(*block), row.active);
  }
}

// A table of three points 10 s apart, read at 15 s and past its end, held or ramped.
TEST_F(ControlEvaluation, TimeDataHoldsOrRampsBetweenPoints) {
  // time1 is the start of the interval in seconds, and TIME2 is derived as seconds minus time1.
  struct Row {
    const char* mode;
    double seconds, time1, output;
  };
  // Ramp at 15 s gives 20 + (30 − 20)·5/10 = 25, and Step holds X(10) at 20. At 25 s both modes
  // give the last point, whose X(20) is raised to 40 for these rows.
  const std::vector<Row> rows = {
      {"Ramp", 15, 10, 25}, {"Step", 15, 10, 20}, {"Ramp", 25, 20, 40},
      {"Step", 25, 20, 40}, {"Ramp", 0, 0, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.mode) + " at " + std::to_string(row.seconds));
    Instance block(Build("TIMEDATA",
                         {{"NPTS", WJValue(3)}, {"SAMPLE_TIME", WJValue(10)}, {"MODE", WJValue(row.mode)}},
                         {{"X(0)", 10},
                          {"X(10)", 20},
                          {"X(20)", 30 + 10 * (row.seconds >= 20)},
                          {"TIMESEC", row.seconds},
                          {"TIME1", row.time1},
                          {"TIME2", row.seconds - row.time1},
                          {"OUTPUT_", row.output}}));
    // The clock is set in hours, seconds/3600, matching the default TIMESCALER of 3600.
    ZQ_Variable::SetTime(row.seconds / 3600.0);
    const Lines residuals = ActiveResiduals(*block);
    ASSERT_FALSE(residuals.empty());
    // Each line is checked from its '=' on, so any equation name passes as long as its residual is
    // 0.
    for (const std::string& line : residuals) EXPECT_EQ(line.substr(line.find('=')), "=0") << line;
  }
}

// The controller's active equations follow the solution mode, the mode of operation and the error.
TEST_F(ControlEvaluation, OnOffControllerActivatesTheBranchOfItsState) {
  // position10 names the active equation whose residual has position 9.
  struct Row {
    std::string what;
    Values values;
    std::string position10;  // the active equation of the output logic
  };
  // PV range 0..100: SPS = SP, PVSF = PV (filtered at rest), dead band 1 on either side.
  const Values inside = {{"DBLOWS", 1}, {"DBHIS", 1},  {"SP", 50},    {"SPS", 50},
                         {"PV", 50.5},  {"PVS", 50.5}, {"PVSF", 50.5}};
  const Values above = {{"DBLOWS", 1}, {"DBHIS", 1}, {"SP", 50},  {"SPS", 50},
                        {"PV", 60},    {"PVS", 60},  {"PVSF", 60}};
  const Values below = {{"DBLOWS", 1}, {"DBHIS", 1}, {"SP", 50},  {"SPS", 50},
                        {"PV", 40},    {"PVS", 40},  {"PVSF", 40}};
  // Appends to a copy, so each row can extend a base state without changing it.
  auto with = [](Values v, std::initializer_list<std::pair<std::string, double>> more) {
    v.insert(v.end(), more);
    return v;
  };
  // PV 49 is exactly SP − DBLOWS = 50 − 1, and it still counts as below the band (ZQ_Eqn24). An
  // AUTOMAN of 0.5 counts as manual, and a SOLMODE of 1.00005 selects the solution-mode-1 branch.
  const std::vector<Row> rows = {
      {"automatic, inside the dead band", inside, "ZQ_Eqn23"},
      {"automatic, error below the band under direct action", below, "ZQ_Eqn24"},
      {"automatic, PV above the set point", above, "ZQ_Eqn25"},
      {"exactly at the band's edge lies outside it", with(below, {{"PV", 49}, {"PVS", 49}, {"PVSF", 49}}),
       "ZQ_Eqn24"},
      {"manual", with(inside, {{"AUTOMAN", 1}}), "ZQ_Eqn26"},
      {"AUTOMAN 0.5 is not automatic", with(inside, {{"AUTOMAN", 0.5}}), "ZQ_Eqn26"},
      {"solution mode 1", with(inside, {{"SOLMODE", 1.00005}}), "ZQ_Eqn27"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // with() puts SOLMODE 4 after the row's values, so during Build it overwrites a row's own
    // SOLMODE.
    Instance block(Build("ONOFFCONTROL", {}, with(row.values, {{"SOLMODE", 4}})));
    // Setting the row's values again restores its own SOLMODE, for example 1.00005, on top of the
    // 4 that Build left.
    for (const auto& [path, value] : row.values) SetCurrent(*block, path, value);
    std::vector<zq::host::Residual> residuals;
    std::string error;
    ASSERT_TRUE(zq::host::EvaluateResiduals(block->Emissions(), &residuals, &error)) << error;
    std::string active;
    for (const auto& r : residuals)
      if (r.position == 9) active = r.name;
    EXPECT_EQ(active, row.position10);
  }
}

// Every signal stage holds the input value 42 and INTERVALS is 0, so the seven active residuals
// are expected to vanish.
TEST_F(ControlEvaluation, SensorPassesItsInputThroughByDefault) {
  Instance block(Build("SENSOR", {},
                       {{"INPUT_", 42},
                        {"SIG1", 42},
                        {"SIG2", 42},
                        {"SIG3", 42},
                        {"SIG4", 42},
                        {"SIG5", 42},
                        {"OUTPUT_", 42},
                        {"INTERVALS", 0}}));
  EXPECT_EQ(ActiveResiduals(*block), (Lines{"ZQ_Eqn2=0", "ZQ_Eqn3=0", "ZQ_Eqn4=0", "ZQ_Eqn7=0", "ZQ_Eqn8=0",
                                            "ZQ_Eqn11=0", "ZQ_Eqn12=0"}));
}

// The latch hands out DEFAULT as an on/off value; DEFAULT follows input 1 only while input 2 is 1.
TEST_F(ControlEvaluation, LatchHoldsItsTrackedValueAsOnOrOff) {
  // held is set both as INPUT_(1) and as DEFAULT.
  struct Row {
    double in2, held, output;
    Lines active;
  };
  // When input 2 is 1, ZQ_Eqn12 makes DEFAULT track input 1; when it is 0, ZQ_Eqn13 holds DEFAULT.
  // A held value of 0.2 is handed out as 0, and ZQ_Eqn14 carries OUTPUT_ in every row.
  const std::vector<Row> rows = {
      {1, 1, 1, {"ZQ_Eqn12=0", "ZQ_Eqn14=0"}},
      {0, 1, 1, {"ZQ_Eqn13=0", "ZQ_Eqn14=0"}},
      {0, 0.2, 0, {"ZQ_Eqn13=0", "ZQ_Eqn14=0"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in2);
    Instance block(Build(
        "LOGICGATE", {{"LOGICGA", WJValue("Latch")}},
        {{"INPUT_(1)", row.held}, {"INPUT_(2)", row.in2}, {"DEFAULT", row.held}, {"OUTPUT_", row.output}}));
    EXPECT_EQ(ActiveResiduals(*block), row.active);
  }
}

}  // namespace

namespace {

// The union functions refill one static set per function, shared by every instance; the sums add the
// terms of the output equations but their last, on current values.
TEST_F(ControlEvaluation, TimeDataSetFunctions) {
  Instance<ZQ_TIMEDATA> data(TIMEDATAFactory());
  SetUser(*data, "NPTS", WJValue(3));
  SetUser(*data, "SAMPLE_TIME", WJValue(10));
  zq::host::Driver driver;
  driver.Run(*data);
  // A reference to the function's static set, compared by address below.
  ZQ_SetValue& times = data->UnionFn112413072();
  // NPTS 3 with SAMPLE_TIME 10 gives the times 0, 10 and 20. The second function, on the next
  // line, leaves out the last of them.
  EXPECT_EQ(times.ToText(), "{0, 10, 20}");
  EXPECT_EQ(data->UnionFn112413712().ToText(), "{0, 10}");
  Instance<ZQ_TIMEDATA> other(TIMEDATAFactory());
  SetUser(*other, "NPTS", WJValue(1));
  SetUser(*other, "SAMPLE_TIME", WJValue(10));
  // The same address for a different instance shows that the set is shared.
  EXPECT_EQ(&other->UnionFn112413072(), &times);
  // other was never driven, yet its call refilled the set that times refers to, down to its own
  // single point.
  EXPECT_EQ(times.ToText(), "{0}") << "the second call rebuilt the shared set";
  EXPECT_EQ(other->UnionFn112413712().ToText(), "{}");

  for (const auto& [path, value] :
       Values{{"X(0)", 10}, {"X(10)", 20}, {"X(20)", 30}, {"TIME1", 10}, {"TIME2", 5}})
    SetCurrent(*data, path, value);
  // 20 and 25 equal the Step and Ramp outputs at 15 s in the table test above, with TIME1 10 and
  // TIME2 5: 20, and 20 + (30 − 20)·5/10 = 25.
  EXPECT_EQ(data->Sigma120687864(), 20.0);
  EXPECT_EQ(data->Sigma120688744(), 25.0);
}

TEST_F(ControlEvaluation, SelectorSumOfContributions) {
  Instance<ZQ_SIGNALSELECTOR> selector(SIGNALSELECTORFactory());
  zq::host::Driver driver;
  driver.Run(*selector);
  SetCurrent(*selector, "SIG(1)", 0);
  SetCurrent(*selector, "SIG(2)", 9);
  // The sum adds SIG(1) and SIG(2): 0 + 9 = 9.
  EXPECT_EQ(selector->Sigma121601616(), 9.0);
}

}  // namespace
