// The default run of every control block: the statements each assigns (number, target, value and its
// kind), the registered properties, and the equations handed over with their own counts.
#include <gtest/gtest.h>

#include "tests/control/control_fixture.h"

namespace {

using zq::test::AssignOnce;
using zq::test::CreateBlock;
using zq::test::EquationNames;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Lines;
using zq::test::Statements;

// Pairs a block's exported name with the statement lines its first AssignOnce should journal,
// formatted as Statements formats them; the whole vector is compared, so order and count both
// matter.
struct DefaultRun {
  std::string block;
  Lines statements;  // the first ExecuteAssignments after SetDims, in order
};

// A statement number missing from a row journaled no assignment in that round; for example,
// LOGICGATE has no statement 2 and SIGNALSELECTOR starts at 3. The kind comes from the code of the
// value assigned, so whole values can show as either number (3600) or integer (36).
const std::vector<DefaultRun> kDefaultRuns = {
    {"SENSOR",
     {"1 GLOBALTIMESCALER := 3600 number",
      "2 TIMESCALER := 3600 number",
      "3 INPUT_.SPEC := 4 spec",
      "4 OUTPUT_ := 0 integer",
      "5 CLIPPING := \"No\" text",
      "6 FAILED.SPEC := 4 spec",
      "7 FAILED := 0 integer",
      "8 FAILED.UPPER := 1 integer",
      "9 NOISESTDDEV.SPEC := 4 spec",
      "10 NOISESTDDEV := 0 integer",
      "11 GAIN.SPEC := 4 spec",
      "12 GAIN := 1 integer",
      "13 OFFSET.SPEC := 4 spec",
      "14 OFFSET := 0 integer",
      "15 TAU.SPEC := 4 spec",
      "16 TAU := 0 integer",
      "17 INTERVAL.SPEC := 4 spec",
      "18 INTERVAL := 0 integer",
      "19 DEADTIME.SPEC := 4 spec",
      "20 DEADTIME := 0 integer",
      "21 OPMIN.SPEC := 4 spec",
      "22 OPMIN := 0 integer",
      "23 OPMAX.SPEC := 4 spec",
      "24 OPMAX := 100 integer",
      "25 OPFAILED.SPEC := 4 spec",
      "26 OPFAILED := 0 integer",
      "27 SIG3.SPEC := 8 spec"}},
    // Pass 0 sized INPUT_ from the host's default NSIGNAL (1) before statement 3 made it 2: the loops of
    // statements 8 and 9 find no second element yet and leave it (the next round reaches it).
    {"SIGNALSELECTOR",
     {"3 NSIGNAL := 2 integer", "4 SELSIG.SPEC := 4 spec", "5 SELSIG := 1 number",
      "6 SELSIG.LOWER := 1 integer", "7 SELSIG.UPPER := 2 integer", "8 INPUT_(1).SPEC := 4 spec",
      "9 INPUT_(1) := 0 integer"}},
    {"TIMEDATA",
     {"1 GLOBALTIMESCALER := 3600 number", "2 SAMPLE_TIME := 36 integer", "3 SAMPLE_TIME.LOWER := 1 integer",
      "4 SAMPLE_TIME.UPPER := 32767 integer", "5 NPTS := 1 integer", "6 NPTS.LOWER := 1 integer",
      "7 NPTS.UPPER := 32767 integer", "8 MODE.VALID := {\"Ramp\", \"Step\"} set", "9 MODE := \"Ramp\" text",
      "10 TIMESET := {0} set", "11 TIMESET2 := {} set", "12 ACTIVE := \"On\" text", "13 CYCLE := \"No\" text",
      "14 TIMESCALER := 3600 number", "15 OUTPUT_ := 0 number"}},
    {"LOGICCOMPARE",
     {"1 INPUT1.SPEC := 4 spec", "2 INPUT1.RECORD := true logical", "3 INPUT2.SPEC := 4 spec",
      "4 INPUT2.RECORD := true logical", "5 OUTPUT_.RECORD := true logical"}},
    {"ONOFFCONTROL",
     {"1 GLOBALTIMESCALER := 3600 number",
      "2 PVCLIPPING := \"Yes\" text",
      "3 SPCLIPPING := \"Yes\" text",
      "4 OPCLIPPING := \"Yes\" text",
      "5 PVTRACK := \"Yes\" text",
      "6 TIMESCALER := 3600 number",
      "7 PV.SPEC := 4 spec",
      "8 PV.RECORD := true logical",
      "9 OP.RECORD := true logical",
      "10 SP.SPEC := 2 spec",
      "11 SP := 50 integer",
      "12 SP.RECORD := true logical",
      "13 AUTOMAN.SPEC := 4 spec",
      "14 AUTOMAN := 0 integer",
      "15 SPO.SPEC := 4 spec",
      "16 SPO := 50 integer",
      "17 DBLOW.SPEC := 4 spec",
      "18 DBLOW := 1 integer",
      "19 DBHI.SPEC := 4 spec",
      "20 DBHI := 1 integer",
      "21 OPMAN.SPEC := 2 spec",
      "22 OPMAN := 50 integer",
      "23 OPSS.SPEC := 4 spec",
      "24 OPSS := 50 integer",
      "25 OPMIN.SPEC := 4 spec",
      "26 OPMIN := 0 integer",
      "27 OPMAX.SPEC := 4 spec",
      "28 OPMAX := 100 integer",
      "29 PVMIN.SPEC := 4 spec",
      "30 PVMIN := 0 integer",
      "31 PVMAX.SPEC := 4 spec",
      "32 PVMAX := 100 integer",
      "33 PVFILTER.SPEC := 4 spec",
      "34 PVFILTER := 0.03333333333333333 number",
      "35 PVFILTER.LOWER := 0.001 number",
      "36 SPFILTER := 0.016666666666666666 number",
      "37 OPS := 50 integer",
      "38 OPS.RECORD := true logical",
      "39 PVS := 50 integer",
      "40 PVS.RECORD := true logical",
      "41 PVSF.SPEC := 8 spec",
      "42 PVSF := 50 integer",
      "43 PVSF.RECORD := true logical",
      "44 SPS := 50 integer",
      "45 SPS.RECORD := true logical",
      "46 DBHIS := 50 integer",
      "47 DBLOWS := 50 integer",
      "48 TOL := 0.0001 number",
      "49 OPMANS := 50 integer",
      "50 SOLMODE := 4 integer"}},
    // The default kind "AND" leaves NINPUTS at the host's integer default (1).
    {"LOGICGATE",
     {"1 GLOBALTIMESCALER := 3600 number", "3 TIMESCALER := 3600 number", "4 NINPUTS.LOWER := 1 integer",
      "5 INPUT_(1).SPEC := 4 spec", "6 INPUT_(1).RECORD := true logical", "7 OUTPUT_.RECORD := true logical",
      "8 DURATION.SPEC := 4 spec", "9 DURATION := 10 integer", "10 DEFAULT.SPEC := 2 spec",
      "11 INPUTFILTER.SPEC := 4 spec", "12 INPUTFILTER := 0.03333333333333333 number",
      "13 INPUTFILTER.LOWER := 0.001 number"}},
};

// Takes all of its setup and teardown from HostTest.
class ControlDefaults : public zq::test::HostTest {};

// Each row gets a fresh block, so no row sees assignments left by an earlier one.
TEST_F(ControlDefaults, EachBlockAssignsItsTableInTheFirstRun) {
  for (const DefaultRun& row : kDefaultRuns) {
    SCOPED_TRACE(row.block);
    Instance block(CreateBlock(row.block));
    // The mark is taken after the factory call, so only entries journaled by this round's SetDims
    // and ExecuteAssignments are compared.
    std::size_t mark = JournalMark();
    // AssignOnce runs SetDims and then ExecuteAssignments(100, 0); every block is expected to
    // return 0 from its default round.
    EXPECT_EQ(AssignOnce(*block), 0);
    EXPECT_EQ(Statements(mark), row.statements);
  }
}

// The first property registered, the count, and the container identifier of each block.
TEST_F(ControlDefaults, EachBlockRegistersItsPropertiesInOrder) {
  // A block's name and the property names it should register, in registration order.
  struct Row {
    std::string block;
    Lines names;
  };
  // Internal names such as ZQ_INPUT__SET1 and ZQ_SIG_SET1 appear just before the arrays INPUT_ and
  // SIG, in the registration order PropertyNames reports.
  const std::vector<Row> rows = {
      {"SENSOR", {"GLOBALTIMESCALER",
                  "TIMESCALER",
                  "INPUT_",
                  "OUTPUT_",
                  "CLIPPING",
                  "FAILED",
                  "NOISESTDDEV",
                  "GAIN",
                  "OFFSET",
                  "TAU",
                  "INTERVAL",
                  "DEADTIME",
                  "OPMIN",
                  "OPMAX",
                  "OPFAILED",
                  "NOISE",
                  "INTERVALS",
                  "INTERVALSINT",
                  "SIG1",
                  "SIG2",
                  "SIG3",
                  "SIG4",
                  "SIG5"}},
      {"SIGNALSELECTOR", {"NSIGNAL", "SELSIG", "ZQ_INPUT__SET1", "INPUT_", "OUTPUT_", "ZQ_SIG_SET1", "SIG"}},
      {"TIMEDATA",
       {"GLOBALTIMESCALER", "SAMPLE_TIME", "NPTS", "MODE", "TIMESET", "TIMESET2", "ACTIVE", "CYCLE",
        "TIMESCALER", "X", "OUTPUT_", "TIMESEC", "ENDTIME", "FRACTIME", "TIME1", "TIME2"}},
      {"LOGICCOMPARE", {"LOGICCOMP", "INPUT1", "INPUT2", "OUTPUT_"}},
      {"ONOFFCONTROL",
       {"GLOBALTIMESCALER",
        "ACTION",
        "PVCLIPPING",
        "SPCLIPPING",
        "OPCLIPPING",
        "PVTRACK",
        "TIMESCALER",
        "PV",
        "OP",
        "SP",
        "AUTOMAN",
        "SPO",
        "DBLOW",
        "DBHI",
        "OPMAN",
        "OPSS",
        "OPMIN",
        "OPMAX",
        "PVMIN",
        "PVMAX",
        "PVFILTER",
        "SPFILTER",
        "OPS",
        "PVS",
        "PVSF",
        "SPS",
        "DBHIS",
        "DBLOWS",
        "TOL",
        "OPMANS",
        "SOLMODE"}},
      {"LOGICGATE",
       {"GLOBALTIMESCALER", "LOGICGA", "TIMESCALER", "NINPUTS", "ZQ_INPUT__SET1", "INPUT_", "OUTPUT_",
        "DURATION", "DEFAULT", "INPUTFILTER"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.block);
    Instance block(CreateBlock(row.block));
    Lines names = zq::test::PropertyNames(*block);
    EXPECT_EQ(names, row.names);
    // ASSERT_NE returns from the whole test body, so a block that is not a ZQ_Type also skips
    // every later row.
    auto* model = dynamic_cast<ZQ_Type*>(&*block);
    ASSERT_NE(model, nullptr);
    // The description keeps its capitals, for example "Model SENSOR\tV8.8".
    EXPECT_EQ(std::string(model->ZQ_DefaultDESCRIPTION()), "Model " + row.block + "\tV8.8");
    // The container check uses "model" and "v8.8" in lower case, while the block name stays upper
    // case, for example "model SENSOR\tv8.8".
    EXPECT_TRUE(model->ContainerDerivesFrom(("model " + row.block + "\tv8.8").c_str()));
  }
}

// The equations of the default configuration, in order, and the number each block keeps as its own.
TEST_F(ControlDefaults, EachBlockHandsOverItsEquationsWithItsOwnCount) {
  // own is the count LocalEqnCount should report, which is checked separately from the names
  // handed over.
  struct Row {
    std::string block;
    Lines names;
    int own;
  };
  // The number of names handed over can exceed own: SENSOR hands over 12 against 9, and
  // SIGNALSELECTOR hands over 5, repeating ZQ_Eqn1 and ZQ_Eqn2, against 3. Numbers missing from a
  // list, such as SENSOR's ZQ_Eqn10, are reached only by other configurations in the listings
  // test.
  const std::vector<Row> rows = {
      {"SENSOR",
       {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn3", "ZQ_Eqn4", "ZQ_Eqn5", "ZQ_Eqn6", "ZQ_Eqn7", "ZQ_Eqn8", "ZQ_Eqn9",
        "ZQ_Eqn11", "ZQ_Eqn12", "ZQ_Eqn13"},
       9},
      {"SIGNALSELECTOR", {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn3"}, 3},
      {"TIMEDATA", {"ZQ_Eqn1", "ZQ_Eqn4", "ZQ_Eqn5", "ZQ_Eqn7"}, 4},
      {"LOGICCOMPARE", {"ZQ_Eqn1", "ZQ_Eqn2"}, 1},
      {"ONOFFCONTROL",
       {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn3", "ZQ_Eqn4", "ZQ_Eqn6", "ZQ_Eqn7", "ZQ_Eqn8", "ZQ_Eqn9", "ZQ_Eqn10",
        "ZQ_Eqn11", "ZQ_Eqn13", "ZQ_Eqn14", "ZQ_Eqn16", "ZQ_Eqn23", "ZQ_Eqn24", "ZQ_Eqn25", "ZQ_Eqn26",
        "ZQ_Eqn27", "ZQ_Eqn28"},
       11},
      // "AND" over the host's default NINPUTS of 1.
      {"LOGICGATE", {"ZQ_Eqn1"}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.block);
    Instance block(CreateBlock(row.block));
    // The driver runs the host's full build, so the equations handed over are the ones read by
    // EquationNames.
    zq::host::Driver driver;
    zq::host::DriveResult result = driver.Run(*block);
    // An empty error means every step of the drive succeeded.
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(EquationNames(*block), row.names);
    EXPECT_EQ(block->LocalEqnCount(), row.own);
    // The JacPattern call is expected to return the same value as SetUpEquations.
    EXPECT_EQ(result.jacPattern, result.setUpEquations);
  }
}

}  // namespace
