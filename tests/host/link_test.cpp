// Links resolve by name: an external to its holder's property of the same or of the mapped name, a global
// to the flowsheet's (created once through NewDefaultGlobal), a replaceable member to its chosen or
// default type. An unresolved link is null, never a dangling reference.
#include <gtest/gtest.h>

#include "library/frame/allocation.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/ports/work_heat_ports.h"
#include "tests/support/harness.h"

namespace {

struct Inner : zq::Generated<Inner, ZQ_GENERICMODEL> {
  explicit Inner(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Model INNER\tV8.8"; }
  void Members(zq::Registrar& r) {
    r.add(T, "T");
    r.add(TSTREAM, "TSTREAM");
    r.add(SPEED, "SPEED");
    r.add(SCALE, "SCALE");
  }
  ZQ_External<ZQ_NOTYPE> T;
  ZQ_External<ZQ_NOTYPE> TSTREAM;
  ZQ_External<ZQ_NOTYPE> SPEED;  // the holder's SPEED is of another kind
  ZQ_Global<ZQ_NOTYPE> SCALE;
};

struct Outer : zq::Generated<Outer, ZQ_GENERICMODEL> {
  explicit Outer(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Model OUTER\tV8.8"; }
  void Members(zq::Registrar& r) {
    r.add(T, "T");
    r.add(Z, "Z");
    r.add(SPEED, "SPEED");
    r.add(SENSOR, "SENSOR")->ExternalsMap("TSTREAM\0Z\0\0");
    r.add(PORT, "PORT");
  }
  ZQ_NOTYPE T{true};
  ZQ_NOTYPE Z{true};
  ZQ_WORKPORT SPEED{true};
  Inner SENSOR{true};
  ZQ_Virtual<ZQ_WORKPORT> PORT;
};

using Links = zq::test::HostTest;

TEST_F(Links, ExternalsResolveThroughTheHolderByNameOrByTheMappedName) {
  Outer outer;
  EXPECT_EQ(outer.SENSOR.T.get(), &outer.T);
  EXPECT_EQ(outer.SENSOR.TSTREAM.get(), &outer.Z);
  EXPECT_EQ(outer.SENSOR.SPEED.get(), nullptr) << "a port is not a real variable";
  EXPECT_STREQ(outer.SENSOR.T.ExternalTypeName(), ZQ_REALVARIABLE::ZQ_ContainerId());
}

TEST_F(Links, AModelCreatedAloneHasNothingToLinkTo) {
  Inner alone;
  EXPECT_EQ(alone.T.get(), nullptr);
}

TEST_F(Links, GlobalsAreCreatedOnceAndShared) {
  long live = zq::host::Allocations().liveBlocks;
  Outer first;
  Outer second;
  ZQ_NOTYPE* scale = first.SENSOR.SCALE.get();
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(second.SENSOR.SCALE.get(), scale);
  EXPECT_EQ(scale->Real(), 1.0) << "a complete ZQ_NOTYPE";
  EXPECT_EQ(zq::host::Allocations().liveBlocks, live + 1);
  zq::host::Flowsheet::Current().faults.unresolvedLinks = true;
  EXPECT_EQ(first.SENSOR.SCALE.get(), nullptr);
}

TEST_F(Links, AGlobalRefusedAtRegistrationIsCreatedWhenNextAskedFor) {
  zq::host::FailAllocationsAfter(0);
  Outer outer;
  zq::host::FailAllocationsAfter(-1);
  EXPECT_EQ(zq::host::Flowsheet::Current().Global("SCALE"), nullptr);
  ZQ_NOTYPE* scale = outer.SENSOR.SCALE.get();
  ASSERT_NE(scale, nullptr) << "the next run finds it";
  EXPECT_EQ(zq::host::Flowsheet::Current().Global("SCALE"), scale);
  EXPECT_EQ(outer.SENSOR.SCALE.get(), scale) << "made once";
}

// A link keeps what it found only while the flowsheet keeps it: a global adopted in its place, or the
// flowsheet's reset, is seen at the next read.
TEST_F(Links, AGlobalReplacedOrDroppedByTheFlowsheetIsFoundAnew) {
  auto& flowsheet = zq::host::Flowsheet::Current();
  Outer outer;
  ZQ_NOTYPE* first = outer.SENSOR.SCALE.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(outer.SENSOR.SCALE.get(), first);
  ZQ_Type* replacement = outer.SENSOR.SCALE.NewDefaultGlobal();
  ASSERT_NE(replacement, nullptr);
  replacement->SetIdentity(nullptr, "SCALE", nullptr, ZQ_DirectionNone);
  flowsheet.AdoptGlobal("scale", replacement);
  EXPECT_EQ(outer.SENSOR.SCALE.get(), replacement);
  flowsheet.Reset();
  ZQ_NOTYPE* again = outer.SENSOR.SCALE.get();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(flowsheet.Global("SCALE"), again) << "created afresh, and held by the flowsheet";
}

// A component list is found by any spelling of its name, and a reset drops the lists it held.
TEST_F(Links, ComponentListsAreFoundByNameUntilTheFlowsheetDropsThem) {
  auto& flowsheet = zq::host::Flowsheet::Current();
  ASSERT_TRUE(flowsheet.SetComponents("Default", {"A", "B"}));
  ASSERT_TRUE(flowsheet.SetComponents("Other", {"X"}));
  EXPECT_EQ(flowsheet.List("DEFAULT").v().SetSize(), 2);
  EXPECT_EQ(flowsheet.List("other").v().SetSize(), 1);
  EXPECT_EQ(&flowsheet.List("Default"), &flowsheet.DefaultList());
  EXPECT_NE(&flowsheet.List("Other"), &flowsheet.DefaultList());
  flowsheet.Reset();
  EXPECT_EQ(flowsheet.DefaultList().v().SetSize(), 0) << "a list made afresh";
}

// An object the library would not make for a link is missing without anything else to show it: the
// journal records the refusal.
TEST_F(Links, AnObjectRefusedForALinkLeavesATrace) {
  using zq::host::Call;
  const std::vector<Call> refusals = {Call::NewDefaultGlobal, Call::NewDefaultVirtual};
  zq::host::FailAllocationsAfter(0);
  Outer outer;
  EXPECT_EQ(outer.PORT.get(), nullptr);
  zq::host::FailAllocationsAfter(-1);
  EXPECT_EQ(zq::test::Trace(0, refusals),
            (std::vector<std::string>{"NewDefaultGlobal SCALE refused", "NewDefaultVirtual PORT refused"}));
  const std::size_t mark = zq::test::JournalMark();
  EXPECT_NE(outer.PORT.get(), nullptr) << "made when next asked for";
  EXPECT_TRUE(zq::test::Trace(mark, refusals).empty());
}

TEST_F(Links, AReplaceableMemberFallsBackToItsDefaultType) {
  Outer outer;
  ZQ_WORKPORT* port = outer.PORT.get();
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(outer.PORT.get(), port) << "made once";
  EXPECT_STREQ(outer.PORT.VirtualBaseType(), "Port WORKPORT\tV8.8");
  EXPECT_EQ(port->W.Path(), "PORT.W");
}

TEST_F(Links, AReplaceableMemberTakesTheTypeItsTextNames) {
  zq::host::Flowsheet::Current().RegisterType("HEATPORT", [] {
    ZQ_HEATPORT* port = zq::New<ZQ_HEATPORT>(true);
    port->AddRef();  // as a factory hands it over
    return static_cast<ZQ_Type*>(port);
  });
  Outer outer;
  outer.PORT.SetUserValue(WJValue("heatport"));
  EXPECT_EQ(outer.PORT.get(), nullptr) << "a heat port is no work port";
  EXPECT_NE(dynamic_cast<ZQ_HEATPORT*>(outer.PORT.VirtualLink()), nullptr);
}

}  // namespace
