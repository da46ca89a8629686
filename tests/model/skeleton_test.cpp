// The skeleton on the work and heat streams: their golden call sequences (base count m, group base g), the
// assignments with the input port connected and not, and the skeleton's edge cases.
#include <gtest/gtest.h>

#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/ports/work_heat_streams.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

// The stream types are obtained through their C-linkage factories and held in Instance for the
// length of each test.
extern "C" ZQ_WORKSTREAM* WORKSTREAMFactory();
extern "C" ZQ_HEATSTREAM* HEATSTREAMFactory();

namespace {

using zq::host::Call;
using zq::test::Instance;
using zq::test::JacPattern;
using zq::test::JournalMark;
using zq::test::Trace;

class Skeleton : public zq::test::HostTest {
 protected:
  // The generic base answers m from SetUpEquations and JacPattern; the group counter reads g.
  void BaseAnswers(int m, int g) {
    // Setting these switches makes the generic base answer m from both walks. The stream's own
    // equations then start at position m, and its count adds to m. The group counter g is added to
    // each equation's local group.
    auto& faults = zq::host::Flowsheet::Current().faults;
    faults.baseSetUpEquations = true;
    faults.setUpEquationsResult = m;
    faults.baseJacPattern = true;
    faults.jacPatternResult = m;
    ZQ_ModelType::m_stLastGroup = g;
  }
};

// Worked numbers: with base count 5 and group base 10, the four own equations take positions
// @5..@8 and groups 11..14. SetUpEquations returns 5 + 4 = 9.
TEST_F(Skeleton, WorkStreamDeclaresItsFourEquationsFromTheBaseCountAndGroupBase) {
  Instance stream(WORKSTREAMFactory());
  BaseAnswers(5, 10);
  std::size_t mark = JournalMark();
  EXPECT_EQ(stream->SetUpEquations(), 9);
  EXPECT_EQ(Trace(mark, {Call::SetGroupLimits, Call::AddNonZero, Call::SetLocalEqnCount}),
            (std::vector<std::string>{"SetGroupLimits(11)", "AddNonZero W", "AddNonZero IN_WS.W",           //
                                      "SetGroupLimits(12)", "AddNonZero OUT_WS.W", "AddNonZero W",          //
                                      "SetGroupLimits(13)", "AddNonZero SPEED", "AddNonZero IN_WS.SPEED",   //
                                      "SetGroupLimits(14)", "AddNonZero OUT_WS.SPEED", "AddNonZero SPEED",  //
                                      "SetLocalEqnCount(9)"}));

  mark = JournalMark();
  EXPECT_EQ(JacPattern(*stream), 9);
  EXPECT_EQ(Trace(mark), (std::vector<std::string>{
                             "ResetExpressions",
                             "AddEquation \"ZQ_Eqn1\" @5 group 11",
                             "AddOp(20 EOpSubtract) @5",
                             "AddTerm(variable) W @5",
                             "AddTerm(variable) IN_WS.W @5",
                             "AddEquation \"ZQ_Eqn2\" @6 group 12",
                             "AddOp(20 EOpSubtract) @6",
                             "AddTerm(variable) OUT_WS.W @6",
                             "AddTerm(variable) W @6",
                             "AddEquation \"ZQ_Eqn3\" @7 group 13",
                             "AddOp(20 EOpSubtract) @7",
                             "AddTerm(variable) SPEED @7",
                             "AddTerm(variable) IN_WS.SPEED @7",
                             "AddEquation \"ZQ_Eqn4\" @8 group 14",
                             "AddOp(20 EOpSubtract) @8",
                             "AddTerm(variable) OUT_WS.SPEED @8",
                             "AddTerm(variable) SPEED @8",
                         }));
  // The own counts exclude the base's 5: four equations with two nonzeros each give 8.
  EXPECT_EQ(stream->OwnEqnCount(), 4);
  EXPECT_EQ(stream->OwnNonZeroCount(), 8);
}

TEST_F(Skeleton, HeatStreamDeclaresTwoEquations) {
  Instance stream(HEATSTREAMFactory());
  // With base 0 and group base 0, the two equations take @0 and @1 in groups 1 and 2.
  BaseAnswers(0, 0);
  EXPECT_EQ(stream->SetUpEquations(), 2);
  std::size_t mark = JournalMark();
  EXPECT_EQ(JacPattern(*stream), 2);
  EXPECT_EQ(Trace(mark, {Call::AddEquation, Call::AddTermVariable}),
            (std::vector<std::string>{"AddEquation \"ZQ_Eqn1\" @0 group 1", "AddTerm(variable) Q @0",
                                      "AddTerm(variable) IN_HS.Q @0", "AddEquation \"ZQ_Eqn2\" @1 group 2",
                                      "AddTerm(variable) OUT_HS.Q @1", "AddTerm(variable) Q @1"}));
}

// One run of the assignments. The case holds whether IN_WS reports a connection, which statement
// numbers are expected to assign, in order, and the spec both W and SPEED should end with.
struct AssignmentCase {
  bool connected;
  std::vector<int> statements;
  ZQ_SpecType spec;
};
// googletest calls PrintTo to show a parameter in test names and failure messages.
void PrintTo(const AssignmentCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "connected", c.connected, "statements", c.statements, "spec", c.spec);
}

class WorkStreamAssignments : public Skeleton, public ::testing::WithParamInterface<AssignmentCase> {};

TEST_P(WorkStreamAssignments, FollowTheInputPortsConnection) {
  const AssignmentCase& c = GetParam();
  Instance stream(WORKSTREAMFactory());
  stream->IN_WS.PortConnected.SetUserValue(WJValue(c.connected));
  std::size_t mark = JournalMark();
  // The assignments return 0 in both cases. The 7 and 3 passed here show up again as a and b on
  // each Assign entry.
  EXPECT_EQ(stream->ExecuteAssignments(7, 3), 0);
  std::vector<int> statements;
  // Only the Assign entries written since the mark are read. Each one records its statement
  // number.
  for (std::size_t i = mark; i < zq::host::TheJournal().Entries().size(); ++i) {
    const auto& e = zq::host::TheJournal().Entries()[i];
    if (e.call != Call::Assign) continue;
    statements.push_back(e.statement);
    EXPECT_EQ(e.b, 3u) << "each value carries b ...";
    EXPECT_EQ(e.a, 7u) << "... then a";
    if (e.statement == 1) {
      EXPECT_EQ(e.name, "SPEED");
      EXPECT_EQ(e.code, WJValue::kInteger) << "3600 is assigned as an integer";
    }
  }
  // Statement 1, which sets SPEED to 3600, runs either way. An unconnected inlet then runs
  // statements 2 and 3 and fixes the specs. A connected inlet runs 4 and 5 and frees them.
  EXPECT_EQ(statements, c.statements);
  EXPECT_EQ(stream->SPEED.Real(), 3600.0);
  EXPECT_EQ(stream->W.SPEC().v(), c.spec);
  EXPECT_EQ(stream->SPEED.SPEC().v(), c.spec);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, WorkStreamAssignments,
    ::testing::Values(AssignmentCase{false, {1, 2, 3}, SpecFixed}, AssignmentCase{true, {1, 4, 5}, SpecFree}),
    zq::test::NameBy([](const AssignmentCase& c) { return c.connected ? "InletConnected" : "InletFree"; }));

// Only the outlet is marked connected. The inlet flag stays unset, so Q keeps the fixed spec of an
// unconnected inlet.
TEST_F(Skeleton, OnlyTheInputPortsFlagMatters) {
  Instance stream(HEATSTREAMFactory());
  stream->OUT_HS.PortConnected.SetUserValue(WJValue(true));
  stream->ExecuteAssignments(100, 0);
  EXPECT_EQ(stream->Q.SPEC().v(), SpecFixed);
}

// The user's 1500 survives the statement that would assign 3600 to SPEED.
TEST_F(Skeleton, AUserValueIsNotOverwrittenByADefaultStatement) {
  Instance stream(WORKSTREAMFactory());
  stream->SPEED.SetUserValue(WJValue(1500.0));
  stream->ExecuteAssignments(100, 0);
  EXPECT_EQ(stream->SPEED.Real(), 1500.0);
}

// A negative base answer is passed straight back. No group limits, nonzeros or local count are
// declared.
TEST_F(Skeleton, NegativeBaseResultOfSetUpEquationsIsReturnedWithNothingDeclared) {
  Instance stream(WORKSTREAMFactory());
  BaseAnswers(-3, 4);
  std::size_t mark = JournalMark();
  EXPECT_EQ(stream->SetUpEquations(), -3);
  EXPECT_TRUE(Trace(mark, {Call::SetGroupLimits, Call::AddNonZero, Call::SetLocalEqnCount}).empty());
}

TEST_F(Skeleton, NegativeBaseResultOfJacPatternIsReturnedWithNothingHandedOver) {
  Instance stream(WORKSTREAMFactory());
  BaseAnswers(0, 0);
  stream->SetUpEquations();
  zq::host::Flowsheet::Current().faults.jacPatternResult = -7;
  std::size_t mark = JournalMark();
  EXPECT_EQ(JacPattern(*stream), -7);
  // JacPattern still resets the expressions first. It then returns the base's -7 without handing
  // over any equation.
  EXPECT_EQ(Trace(mark), (std::vector<std::string>{"ResetExpressions"}));
}

// Groups follow the latest SetUpEquations: with the counter at 40, the four equations come back as
// groups 41..44 and not those of the first call.
TEST_F(Skeleton, ASecondSetUpEquationsWithAnotherGroupCounterRenumbersTheNextJacPattern) {
  Instance stream(WORKSTREAMFactory());
  stream->SetUpEquations();
  ZQ_ModelType::m_stLastGroup = 40;
  stream->SetUpEquations();
  std::size_t mark = JournalMark();
  JacPattern(*stream);
  std::vector<std::string> equations = Trace(mark, {Call::AddEquation});
  ASSERT_EQ(equations.size(), 4u);
  EXPECT_EQ(equations[0], "AddEquation \"ZQ_Eqn1\" @0 group 41");
  EXPECT_EQ(equations[3], "AddEquation \"ZQ_Eqn4\" @3 group 44");
}

struct IdCase {
  const char* id;
  bool derives;
};
void PrintTo(const IdCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "id", c.id, "derives", c.derives);
}

class WorkStreamIds : public Skeleton, public ::testing::WithParamInterface<IdCase> {};

// The whole id, name and version, must match, though case is ignored. The id of GENERICSTREAM also
// counts as derived. A port's id does not.
TEST_P(WorkStreamIds, ContainerDerivesFromComparesTheWholeIdWithoutRegardToCase) {
  Instance stream(WORKSTREAMFactory());
  EXPECT_EQ(stream->ContainerDerivesFrom(GetParam().id), GetParam().derives) << GetParam().id;
}

INSTANTIATE_TEST_SUITE_P(Ids, WorkStreamIds,
                         ::testing::Values(IdCase{"Model WORKSTREAM\tV8.8", true},
                                           IdCase{"model workstream\tv8.8", true},
                                           IdCase{"WORKSTREAM", false}, IdCase{"Model WORKSTREAM", false},
                                           IdCase{"Model GENERICSTREAM\tV8.8", true},
                                           IdCase{"Port WORKPORT\tV8.8", false}),
                         zq::test::NameBy(&IdCase::id));

// A port adds no equations or assignments of its own. It returns the base's -2 and 6 unchanged and
// declares no nonzeros. Its default description is its container id.
TEST_F(Skeleton, PortsDeclareNothingAndPassTheirBasesResultsOn) {
  ZQ_WORKPORT port;
  BaseAnswers(6, 0);
  zq::host::Flowsheet::Current().faults.baseExecuteAssignments = true;
  zq::host::Flowsheet::Current().faults.executeAssignmentsResult = -2;
  EXPECT_EQ(port.ExecuteAssignments(100, 0), -2);
  EXPECT_EQ(port.SetUpEquations(), 6);
  EXPECT_EQ(JacPattern(port), 6);
  EXPECT_EQ(port.OwnNonZeroCount(), 0);
  EXPECT_STREQ(port.ZQ_DefaultDESCRIPTION(), "Port WORKPORT\tV8.8");
}

TEST_F(Skeleton, TheWalksAgreeWithTheInputPortConnectedOrNot) {
  // A new instance is built for each flag value, so the two runs share no state.
  for (bool connected : {false, true}) {
    Instance work(WORKSTREAMFactory());
    work->IN_WS.PortConnected.SetUserValue(WJValue(connected));
    zq::test::ExpectWalksAgree(*work);
    Instance heat(HEATSTREAMFactory());
    heat->IN_HS.PortConnected.SetUserValue(WJValue(connected));
    zq::test::ExpectWalksAgree(*heat);
  }
}

TEST_F(Skeleton, EquationsHoldWhereStreamAndPortsAgree) {
  Instance stream(WORKSTREAMFactory());
  // Run completes the walks before any residual is evaluated. Copying the stream's values into
  // both ports then makes all four equations hold.
  zq::host::Driver().Run(*stream);
  for (ZQ_WORKPORT* port : {&stream->IN_WS, &stream->OUT_WS}) {
    port->W.SetCurrentValue(stream->W.Real());
    port->SPEED.SetCurrentValue(stream->SPEED.Real());
  }
  std::vector<zq::host::Residual> residuals;
  std::string error;
  ASSERT_TRUE(zq::host::EvaluateResiduals(stream->Emissions(), &residuals, &error)) << error;
  ASSERT_EQ(residuals.size(), 4u);
  for (const auto& r : residuals) EXPECT_EQ(r.value, 0.0) << r.name;
  stream->OUT_WS.W.SetCurrentValue(12.5);
  ASSERT_TRUE(zq::host::EvaluateResiduals(stream->Emissions(), &residuals, &error));
  // The second residual is ZQ_Eqn2, OUT_WS.W - W, so it grows by exactly the new 12.5 minus W.
  EXPECT_EQ(residuals[1].value, 12.5 - stream->W.Real());
}

// A link that cannot be resolved fails the equation site in both walks, before any host call for it.
struct Linked : zq::Generated<Linked, ZQ_GENERICMODEL> {
  // ZQ_Eqn2 reads Y through a link that is never set. The type is built to exercise the failure
  // path at that equation.
  explicit Linked(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, LINKED); }
  void Members(zq::Registrar& r) {
    r.add(X, "X");
    r.add(Y, "Y");
  }
  void Equations(zq::EqnWalk& w) {
    w.eq(1, "ZQ_Eqn1", X - 1.0);
    w.eq(2, "ZQ_Eqn2", X - Y.get());
  }
  ZQ_NOTYPE X{true};
  ZQ_External<ZQ_NOTYPE> Y;
};

TEST_F(Skeleton, AMissingLinkFailsTheSiteInBothWalksInsteadOfCrashing) {
  Linked model;
  std::size_t mark = JournalMark();
  EXPECT_EQ(model.SetUpEquations(), zq::kFail);
  // Only ZQ_Eqn1 reaches SetGroupLimits. The second site fails before its group limits are set,
  // and the walk returns kFail.
  EXPECT_EQ(Trace(mark, {Call::SetGroupLimits}), (std::vector<std::string>{"SetGroupLimits(1)"}));
  mark = JournalMark();
  EXPECT_EQ(JacPattern(model), zq::kFail);
  // JacPattern hands over ZQ_Eqn1, then stops with kFail at the unresolved link without adding
  // ZQ_Eqn2.
  EXPECT_EQ(Trace(mark, {Call::AddEquation}),
            (std::vector<std::string>{"AddEquation \"ZQ_Eqn1\" @0 group 1"}));
}

}  // namespace
