// The logic gate: the tree each gate kind hands over, the number of inputs each kind fixes or bounds, and
// the kinds matched without regard to case.
#include <gtest/gtest.h>

#include <cmath>

#include "library/frame/helpers.h"
#include "tests/control/control_fixture.h"

namespace {

using zq::test::AssignOnce;
using zq::test::CreateBlock;
using zq::test::Handed;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Lines;
using zq::test::SetUser;
using zq::test::Statements;

struct GateRow {
  std::string kind;
  int inputs;  // the user's NINPUTS
  Lines handed;
};

const std::string kMin = "minlist(INPUT_(1), INPUT_(2))";
const std::string kMax = "maxlist(INPUT_(1), INPUT_(2))";
const std::string kDelay = "DURATION / (0.016666666666666666 * TIMESCALER)";

const std::vector<GateRow> kGates = {
    {"AND", 3, {"ZQ_Eqn1 g+1 @0: OUTPUT_ - minlist(INPUT_(1), INPUT_(2), INPUT_(3))"}},
    {"OR", 2, {"ZQ_Eqn2 g+1 @0: OUTPUT_ - " + kMax}},
    {"XOR", 2, {"ZQ_Eqn3 g+1 @0: OUTPUT_ + (" + kMin + " - " + kMax + ")"}},
    {"NOT", 1, {"ZQ_Eqn4 g+1 @0: OUTPUT_ + (-1.0 + INPUT_(1))"}},
    {"NAND", 2, {"ZQ_Eqn5 g+1 @0: OUTPUT_ + (-1.0 + " + kMin + ")"}},
    {"NOR", 2, {"ZQ_Eqn6 g+1 @0: OUTPUT_ + (-1.0 + " + kMax + ")"}},
    {"XNOR", 2, {"ZQ_Eqn7 g+1 @0: OUTPUT_ - (1 - " + kMax + " + " + kMin + ")"}},
    {"OnDelay",
     1,
     {"ZQ_Eqn8 g+1 @0: OUTPUT_ - delay(INPUT_(1), " + kDelay + ")", "end of branch",
      "ZQ_If9 depth 1 @0: 1 == INPUT_(1)", "ZQ_Eqn9 g+1 @0: OUTPUT_ - INPUT_(1)", "end of branch"}},
    {"OffDelay",
     1,
     {"ZQ_Eqn10 g+1 @0: OUTPUT_ - delay(INPUT_(1), " + kDelay + ")", "end of branch",
      "ZQ_If11 depth 1 @0: 0 == INPUT_(1)", "ZQ_Eqn11 g+1 @0: OUTPUT_ - INPUT_(1)", "end of branch"}},
    {"Latch",
     2,
     {"ZQ_Eqn12 g+1 @0: 3600 * $DEFAULT / TIMESCALER - 60 / INPUTFILTER * (INPUT_(1) - DEFAULT)",
      "end of branch", "ZQ_If13 depth 1 @0: 1 == INPUT_(2)", "ZQ_Eqn13 g+1 @0: $DEFAULT = 0", "end of branch",
      "ZQ_Eqn14 g+1 @1: OUTPUT_ - latch(DEFAULT)"}},
    // A kind that matches none hands nothing.
    {"BUFFER", 2, {}},
};

class LogicGate : public zq::test::HostTest {};

TEST_F(LogicGate, EachKindHandsItsTree) {
  for (const GateRow& row : kGates) {
    SCOPED_TRACE(row.kind);
    Instance block(CreateBlock("LOGICGATE"));
    SetUser(*block, "LOGICGA", WJValue(row.kind.c_str()));
    SetUser(*block, "NINPUTS", WJValue(row.inputs));
    zq::host::Driver driver;
    zq::host::DriveResult result = driver.Run(*block);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(Handed(*block, result.groupBase), row.handed);
    zq::test::ExpectWalksAgree(*block);
  }
}

TEST_F(LogicGate, NotDeclaresOneEquationPerInput) {
  Instance block(CreateBlock("LOGICGATE"));
  SetUser(*block, "LOGICGA", WJValue("not"));
  SetUser(*block, "NINPUTS", WJValue(2));
  zq::host::Driver driver;
  zq::host::DriveResult result = driver.Run(*block);
  EXPECT_EQ(Handed(*block, result.groupBase), (Lines{"ZQ_Eqn4 g+1 @0: OUTPUT_ + (-1.0 + INPUT_(1))",
                                                     "ZQ_Eqn4 g+1 @1: OUTPUT_ + (-1.0 + INPUT_(2))"}));
  EXPECT_EQ(block->LocalEqnCount(), 2);
}

// What each kind assigns to NINPUTS after statement 13, the kind compared without regard to case.
TEST_F(LogicGate, KindsFixOrBoundTheNumberOfInputs) {
  struct Row {
    std::string kind;
    Lines statements;
  };
  const std::vector<Row> rows = {
      {"and", {}},
      {"Or", {}},
      {"xor", {"14 NINPUTS := 2 integer", "15 NINPUTS.LOWER := 2 integer", "16 NINPUTS.UPPER := 2 integer"}},
      {"NOT", {"17 NINPUTS.UPPER := 1 integer"}},
      {"nand", {}},
      {"NOR", {}},
      {"XNOR", {"18 NINPUTS := 2 integer", "19 NINPUTS.LOWER := 2 integer", "20 NINPUTS.UPPER := 2 integer"}},
      {"ondelay", {"21 NINPUTS.UPPER := 1 integer"}},
      {"OFFDELAY", {"22 NINPUTS.UPPER := 1 integer"}},
      {"latch",
       {"23 NINPUTS := 2 integer", "24 NINPUTS.LOWER := 2 integer", "25 NINPUTS.UPPER := 2 integer"}},
      {"other", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    Instance block(CreateBlock("LOGICGATE"));
    SetUser(*block, "LOGICGA", WJValue(row.kind.c_str()));
    std::size_t mark = JournalMark();
    AssignOnce(*block);
    Lines all = Statements(mark), after;
    for (const std::string& line : all)
      if (std::stoi(line) > 13) after.push_back(line);
    EXPECT_EQ(after, row.statements);
  }
}

// Statements 5 and 6 run over NINPUTS as it stood before the kind changed it; the next round reaches the
// inputs the changed value created.
TEST_F(LogicGate, InputLoopsSeeTheNumberBeforeTheKindChangesIt) {
  Instance block(CreateBlock("LOGICGATE"));
  SetUser(*block, "LOGICGA", WJValue("Latch"));
  std::size_t mark = JournalMark();
  AssignOnce(*block);
  Lines inputs;
  for (const std::string& line : Statements(mark))
    if (line.find(" INPUT_(") != std::string::npos) inputs.push_back(line);
  EXPECT_EQ(inputs, (Lines{"5 INPUT_(1).SPEC := 4 spec", "6 INPUT_(1).RECORD := true logical"}));
  mark = JournalMark();
  block->ExecuteAssignments(100, 0);
  inputs.clear();
  for (const std::string& line : Statements(mark))
    if (line.find(" INPUT_(") != std::string::npos) inputs.push_back(line);
  EXPECT_EQ(inputs, (Lines{"5 INPUT_(1).SPEC := 4 spec", "5 INPUT_(2).SPEC := 4 spec",
                           "6 INPUT_(1).RECORD := true logical", "6 INPUT_(2).RECORD := true logical"}));
}

}  // namespace

namespace {

// The gate's set functions over inputs 1 to NINPUTS (values 0.5, 1 and 0): the extreme with k = -1, the
// comparison of input k (from 0) with x otherwise, the start value for a k outside the inputs.
TEST_F(LogicGate, SetFunctionsFoldOrSelectTheInputs) {
  zq::test::Instance<ZQ_LOGICGATE> gate(LOGICGATEFactory());
  SetUser(*gate, "NINPUTS", WJValue(3));
  zq::host::Driver driver;
  driver.Run(*gate);
  zq::test::SetCurrent(*gate, "INPUT_(1)", 0.5);
  zq::test::SetCurrent(*gate, "INPUT_(2)", 1.0);
  zq::test::SetCurrent(*gate, "INPUT_(3)", 0.0);
  constexpr double kHuge = 1.7976931348623157e308;
  struct Row {
    int k;
    double x, min, max;
  };
  for (const Row& row : {Row{-1, 0.0, 0.0, 1.0}, Row{0, 0.5, 1.0, 1.0}, Row{1, 0.5, 0.0, 0.0},
                         Row{3, 0.0, kHuge, -kHuge}, Row{-2, 0.0, kHuge, -kHuge}}) {
    SCOPED_TRACE(row.k);
    for (double value : {gate->Min121126208(row.k, row.x), gate->Min121126912(row.k, row.x),
                         gate->Min121127232(row.k, row.x), gate->Min121128128(row.k, row.x)})
      EXPECT_EQ(value, row.min);
    for (double value : {gate->Max121126560(row.k, row.x), gate->Max121127200(row.k, row.x),
                         gate->Max121127264(row.k, row.x), gate->Max121128064(row.k, row.x)})
      EXPECT_EQ(value, row.max);
  }
  // NINPUTS raised past the inputs the array holds: the missing ones are left out.
  SetUser(*gate, "NINPUTS", WJValue(5));
  EXPECT_EQ(gate->Min121126208(-1, 0.0), 0.0);
  EXPECT_EQ(gate->Max121126560(-1, 0.0), 1.0);
}

// The minimum keeps the running value unless the term is below it: a NaN on either side gives the second.
TEST(MinOfTwo, ReturnsTheFirstWhenLessOrEqualElseTheSecond) {
  EXPECT_TRUE(std::signbit(MinOfTwo(-0.0, 0.0)));
  EXPECT_EQ(MinOfTwo(2.0, 1.0), 1.0);
  EXPECT_EQ(MinOfTwo(std::nan(""), 1.0), 1.0);
  EXPECT_TRUE(std::isnan(MinOfTwo(1.0, std::nan(""))));
}

}  // namespace
