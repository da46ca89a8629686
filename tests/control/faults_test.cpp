// Control blocks under missing elements, a failing base and refused allocations: nothing is dereferenced
// that is not there, and a failure is never reported as success.
#include <gtest/gtest.h>

#include "tests/control/control_fixture.h"

namespace {

using zq::host::Call;
using zq::test::AssignOnce;
using zq::test::CreateBlock;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Lines;
using zq::test::SetUser;
using zq::test::Statements;
using zq::test::Trace;

class ControlFaults : public zq::test::HostTest {};

// Statement 15 reads the first point; before X is sized over TIMESET there is none, and nothing is assigned.
TEST_F(ControlFaults, TimeDataSkipsTheFirstPointWhileXHasNone) {
  Instance block(CreateBlock("TIMEDATA"));
  std::size_t mark = JournalMark();
  EXPECT_EQ(block->ExecuteAssignments(100, 0), 0);
  for (const std::string& line : Statements(mark)) EXPECT_NE(line.rfind("15 ", 0), 0u) << line;
}

// A table without points: every equation that reaches a point fails both walks at its site.
TEST_F(ControlFaults, TimeDataWithoutPointsFailsItsEquationsInsteadOfReachingThem) {
  for (const char* active : {"On", "Off"}) {
    SCOPED_TRACE(active);
    Instance block(CreateBlock("TIMEDATA"));
    SetUser(*block, "NPTS", WJValue(0));
    SetUser(*block, "ACTIVE", WJValue(active));
    zq::host::Driver driver;
    zq::host::DriveResult result = driver.Run(*block);
    EXPECT_LT(result.setUpEquations, 0);
    std::size_t mark = JournalMark();
    EXPECT_LT(driver.JacPattern(*block), 0);
    // The three equations before the failing site are handed over, nothing at or after it.
    EXPECT_EQ(Trace(mark, {Call::AddEquation}).size(), 3u);
  }
}

// NSIGNAL or NINPUTS changed after the last assignments: the arrays still hold the old number of elements,
// and the equation walks fail rather than reach the missing ones.
TEST_F(ControlFaults, MoreSignalsThanElementsFailTheWalks) {
  struct Row {
    std::string block, count, kind;
  };
  for (const Row& row : std::vector<Row>{{"SIGNALSELECTOR", "NSIGNAL", ""},
                                         {"LOGICGATE", "NINPUTS", "AND"},
                                         {"LOGICGATE", "NINPUTS", "NOT"},
                                         {"LOGICGATE", "NINPUTS", "XNOR"}}) {
    SCOPED_TRACE(row.block + " " + row.kind);
    Instance block(CreateBlock(row.block));
    if (!row.kind.empty()) SetUser(*block, "LOGICGA", WJValue(row.kind.c_str()));
    SetUser(*block, row.count, WJValue(1));
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(*block).jacPattern, 0);
    SetUser(*block, row.count, WJValue(3));
    EXPECT_LT(block->SetUpEquations(), 0);
    EXPECT_LT(zq::test::JacPattern(*block), 0);
    // The next build sizes the arrays anew and succeeds.
    EXPECT_GE(driver.Run(*block).jacPattern, 0);
  }
}

TEST_F(ControlFaults, ANegativeBaseJacPatternIsReturnedWithNothingHandedOver) {
  for (const char* name :
       {"SENSOR", "SIGNALSELECTOR", "TIMEDATA", "LOGICCOMPARE", "ONOFFCONTROL", "LOGICGATE"}) {
    SCOPED_TRACE(name);
    Instance block(CreateBlock(name));
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(*block).jacPattern, 0);
    auto& faults = zq::host::Flowsheet::Current().faults;
    faults.baseJacPattern = true;
    faults.jacPatternResult = -7;
    std::size_t mark = JournalMark();
    EXPECT_EQ(zq::test::JacPattern(*block), -7);
    EXPECT_EQ(Trace(mark), Lines{"ResetExpressions"});
    faults.baseJacPattern = false;
  }
}

// Every allocation of one JacPattern refused in turn: a refused procedure object or procedure equation
// fails the call, and the next healthy call hands everything over.
TEST_F(ControlFaults, RefusedProcedureObjectsFailJacPattern) {
  for (const char* name : {"SENSOR", "ONOFFCONTROL"}) {
    SCOPED_TRACE(name);
    Instance block(CreateBlock(name));
    zq::host::Driver driver;
    const int healthy = driver.Run(*block).jacPattern;
    ASSERT_GE(healthy, 0);
    const long before = zq::host::Allocations().allocations;
    driver.JacPattern(*block);
    const long needed = zq::host::Allocations().allocations - before;
    ASSERT_GT(needed, 0);
    for (long n = 0; n < needed; ++n) {
      zq::host::FailAllocationsAfter(n);
      const int r = driver.JacPattern(*block);
      zq::host::FailAllocationsAfter(-1);
      EXPECT_LT(r, 0) << "allocation " << n;
    }
    EXPECT_EQ(driver.JacPattern(*block), healthy);
  }
}

}  // namespace
