// Internal index sets are sized in both passes of ExecuteAssignments with one statement number; an array
// over one follows it, so a set changed between the passes ends with the pass-1 value.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

using zq::host::Call;

struct Sized : zq::Generated<Sized, ZQ_GENERICMODEL> {
  explicit Sized(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, SIZED); }
  void Members(zq::Registrar& r) {
    r.add(OPTION, "OPTION");
    r.internalSet(ZQ_ARR_SET1, "ZQ_ARR_SET1");
    r.add(ARR, "ARR");
  }
  void Dims(zq::Dimensions& d) { d.over(ARR, ZQ_ARR_SET1); }
  void InternalSets(zq::InternalSets& sets) {
    sets.condition(1, ZQ_ARR_SET1, WJValue::CompareCI("Yes", OPTION.v()) == 0);
  }
  // The ordinary statement turns the condition off between the two passes.
  void Statements(zq::Statements& s) { s.value(2, OPTION, "No"); }

  ZQ_STRINGPARAMETER OPTION{true};
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> ARR;
  ZQ_INTEGERSET ZQ_ARR_SET1;
};

using InternalSet = zq::test::HostTest;

TEST_F(InternalSet, EndsWithThePassOneValueAfterBothPassesUsedOneStatementNumber) {
  Sized model;
  model.SetDims();
  model.OPTION.SetCurrentValue("Yes");
  std::size_t mark = zq::test::JournalMark();
  model.ExecuteAssignments(100, 0);
  EXPECT_EQ(zq::test::Trace(mark, {Call::InitialiseInternalIndexSet, Call::Assign, Call::NewElement}),
            (std::vector<std::string>{"InitialiseInternalIndexSet ZQ_ARR_SET1 := {1} (stmt 1, pass 0)",
                                      "NewElement ARR(1)", "Assign OPTION := \"No\" (b 0, a 100, stmt 2)",
                                      "InitialiseInternalIndexSet ZQ_ARR_SET1 := {} (stmt 1, pass 1)"}));
  EXPECT_EQ(model.ZQ_ARR_SET1.v().SetSize(), 0);
  EXPECT_EQ(model.ARR.ElementCount(), 0);
  EXPECT_EQ(model.ARR.find(1), nullptr);
}

TEST_F(InternalSet, AnElementExistsBeforeTheStatementsThatFollowItsSet) {
  Sized model;
  model.SetDims();
  model.OPTION.SetUserValue(WJValue("Yes"));  // the user's value outranks the statement
  model.ExecuteAssignments(100, 0);
  ASSERT_NE(model.ARR.find(1), nullptr);
  EXPECT_EQ(model.ARR.find(1)->Path(), "ARR(1)");
  EXPECT_EQ(model.ARR(1).Real(), 1.0) << "a complete ZQ_NOTYPE";
}

// The library has no result to report a refused element with: the host, which refused it, fails the drive.
TEST_F(InternalSet, ARefusedElementFailsTheDrive) {
  long asked = 0;  // by the healthy drive
  auto drive = [&](long refuseAfter) {
    Sized model;
    model.OPTION.SetUserValue(WJValue("Yes"));
    const long before = zq::host::Allocations().allocations;
    zq::host::FailAllocationsAfter(refuseAfter);
    const zq::host::DriveResult result = zq::host::Driver().Run(model);
    zq::host::FailAllocationsAfter(-1);
    if (refuseAfter < 0) asked = zq::host::Allocations().allocations - before;
    return std::pair{result.error, model.ARR.ElementCount()};
  };
  EXPECT_EQ(drive(-1), std::pair(std::string(), 1));
  ASSERT_GT(asked, 0);
  for (long k = 0; k < asked; ++k) {
    const auto [error, elements] = drive(k);
    EXPECT_NE(error.find("the host refused "), std::string::npos) << k << ": " << error;
  }
  EXPECT_EQ(drive(0).second, 0);
}

}  // namespace
