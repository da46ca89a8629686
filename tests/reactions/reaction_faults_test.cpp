// The reaction models under failure: a failing base, a missing link or element, and a refused procedure
// object or equation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "library/frame/failure.h"
#include "tests/reactions/reaction_point.h"

namespace {

using zq::test::ReactionPoint;

template <class Sub>
struct Point {
  ReactionPoint<Sub>* object = new ReactionPoint<Sub>();
  Point() {
    object->AddRef();
    object->IRXNCFG.SetUserValue(WJValue("KVX"));
  }
  ~Point() { object->Release(); }
  Sub& sub() const { return object->SUB; }
};

class ReactionFaults : public zq::test::ReactionTest {
 protected:
  void SetUp() override {
    ReactionTest::SetUp();
    Configure({"A", "B", "C"},
              {{.name = "R1", .stoich = {{"A", -1}, {"B", -1}, {"C", 1}}, .exponents = {{"A", 1}}}},
              {{"Vapor", "Partial pressure"}});
  }
  void TearDown() override {
    zq::host::Flowsheet::Current().faults = {};
    ReactionTest::TearDown();
  }
};

// A base that fails hands its result back at once, with nothing declared.
TEST_F(ReactionFaults, AFailingBaseIsPassedOn) {
  auto check = [](auto& point, std::vector<std::string> resets) {
    SCOPED_TRACE(point.sub().ZQ_DefaultDESCRIPTION());
    zq::host::Driver driver;
    driver.Run(*point.object);
    auto& faults = zq::host::Flowsheet::Current().faults;
    faults.baseJacPattern = true;
    faults.jacPatternResult = -7;
    faults.baseSetUpEquations = true;
    faults.setUpEquationsResult = -5;
    EXPECT_EQ(point.sub().SetUpEquations(), -5);
    const std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(zq::test::JacPattern(point.sub()), -7);
    EXPECT_EQ(zq::test::Trace(mark), resets);
    faults = {};
  };
  Point<ZQ_MF2CONC> converter;
  converter.sub().CBASIS.SetUserValue(WJValue("Mole gamma"));
  check(converter, {"ResetExpressions on SUB"});
  Point<ZQ_CALCCONC> feeder;
  check(feeder, {"ResetExpressions on SUB"});
  // Each level of the configuration-level model resets before asking its base.
  Point<ZQ_KVXRXNCFGMODEL> model;
  check(model, {"ResetExpressions on SUB", "ResetExpressions on SUB"});
}

// A converter whose links cannot be resolved declares nothing and says so; so does a feeder whose
// concentration type names a phase the point has no state for.
TEST_F(ReactionFaults, AMissingLinkOrElementFailsBothWalksAtItsSite) {
  Point<ZQ_MF2CONC> converter;
  converter.sub().CBASIS.SetUserValue(WJValue("Partial pressure"));
  zq::host::Driver driver;
  driver.Run(*converter.object);
  zq::host::Flowsheet::Current().faults.unresolvedLinks = true;
  EXPECT_EQ(converter.sub().SetUpEquations(), zq::kFail);
  const std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(zq::test::JacPattern(converter.sub()), zq::kFail);
  for (const auto& line : zq::test::Trace(mark))
    EXPECT_EQ(line.find("AddEquation"), std::string::npos) << line;
  zq::host::Flowsheet::Current().faults.unresolvedLinks = false;

  TearDown();
  SetUp();
  Configure({"A", "B"}, {{.name = "R1", .stoich = {{"A", -1}, {"B", 1}}, .exponents = {{"A", 1}}}},
            {{"Liquid1", "Molarity"}});
  Point<ZQ_CALCCONC> feeder;
  driver.Run(*feeder.object);
  EXPECT_EQ(feeder.sub().SetUpEquations(), zq::kFail);
  EXPECT_EQ(zq::test::JacPattern(feeder.sub()), zq::kFail);
  EXPECT_TRUE(feeder.sub().Emissions().empty());
}

// Every allocation of one JacPattern refused in turn: a refused procedure object or equation fails the
// call, and the next healthy call hands everything over again.
TEST_F(ReactionFaults, RefusedProcedureObjectsFailJacPattern) {
  Point<ZQ_MF2CONC> converter;
  converter.sub().CBASIS.SetUserValue(WJValue("Fugacity"));
  zq::host::Driver driver;
  ASSERT_GE(driver.Run(*converter.object).jacPattern, 0);
  const int healthy = zq::test::JacPattern(converter.sub());
  ASSERT_GE(healthy, 0);
  const long before = zq::host::Allocations().allocations;
  zq::test::JacPattern(converter.sub());
  const long needed = zq::host::Allocations().allocations - before;
  ASSERT_GT(needed, 0);
  for (long n = 0; n < needed; ++n) {
    zq::host::FailAllocationsAfter(n);
    const int r = zq::test::JacPattern(converter.sub());
    zq::host::FailAllocationsAfter(-1);
    EXPECT_LT(r, 0) << "allocation " << n;
  }
  EXPECT_EQ(zq::test::JacPattern(converter.sub()), healthy);
}

}  // namespace
