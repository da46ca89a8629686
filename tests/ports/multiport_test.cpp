// The multiports: counting and walking their ports, creating and finding connection ports, what the
// connection ports take from the multiport, the forms of every port type and their wrappers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/frame/links.h"
#include "library/ports/multiport_forms.h"
#include "tests/ports/port_fixture.h"

namespace {

using zq::host::Call;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Referenced;
using zq::test::Trace;

using Multiport = zq::test::PortTest<ZQ_ZQ_MIWORKPORT>;

// A walk over a running position: the port found and what is left of the position.
struct Step {
  int position;
  std::string found;  // "multiport", a connection name, or "" for none
  int left;
};

std::string Found(ZQ_MULTIPORT<ZQ_WORKPORT>& multiport, ZQ_Type* port) {
  if (port == nullptr) return "";
  if (port == &multiport) return "multiport";
  return port->Name();
}

void ExpectWalk(ZQ_MULTIPORT<ZQ_WORKPORT>& multiport, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    for (bool flag : {false, true}) {
      int position = step.position;
      EXPECT_EQ(Found(multiport, multiport.GetPort(position, flag)), step.found) << step.position;
      EXPECT_EQ(position, step.left) << step.position;
    }
  }
}

TEST_F(Multiport, ANewMultiportCountsAndWalksOnlyItself) {
  EXPECT_EQ(port->PortCount(false), 1);
  EXPECT_EQ(port->PortCount(true), 1);
  ExpectWalk(*port, {{0, "multiport", -1}, {-5, "multiport", -6}, {1, "", 0}, {7, "", 6}});
}

TEST_F(Multiport, ConnectionPortsFollowTheMultiportInSetOrder) {
  ZQ_PortType* feed = port->CreateConnectionPort("feed", 0);
  ZQ_PortType* recycle = port->CreateConnectionPort("recycle", 0);
  ASSERT_NE(feed, nullptr);
  ASSERT_NE(recycle, nullptr);
  EXPECT_NE(feed, recycle);
  EXPECT_EQ(port->PortCount(false), 3);
  EXPECT_EQ(port->PortCount(true), 3);
  ExpectWalk(*port,
             {{0, "multiport", -1}, {1, "feed", -1}, {2, "recycle", -1}, {3, "", 0}, {-1, "multiport", -2}});
  EXPECT_EQ(port->ConnectionNames().v().ToText(), R"({"feed", "recycle"})");
}

// Each connection port is a complete port of the multiport's type, kept under its name.
TEST_F(Multiport, AConnectionPortIsACompletePortFoundByItsName) {
  Instance<ZQ_ZQ_MIOMATERIALPORT> material(Referenced<ZQ_ZQ_MIOMATERIALPORT>());
  ZQ_PortType* port = material->CreateConnectionPort("In1", 0);
  ASSERT_NE(port, nullptr);
  EXPECT_TRUE(port->ContainerDerivesFrom("Port MATERIALPORT\tV8.8"));
  EXPECT_EQ(port->Path(), "CONNECTION(In1)");
  EXPECT_NE(zq::host::FindPath(*port, "T_MAX"), nullptr);
  EXPECT_EQ(material->FindConnectionPort("in1"), port);
  EXPECT_EQ(&material->CONNECTION("IN1"), port);
}

// Direction and export state are handed to the connection ports on every call, whatever they were.
TEST_F(Multiport, CreatingAConnectionPortCopiesDirectionAndExportState) {
  struct Row {
    std::string title;
    int direction;
    bool exported;
    ZQ_HostPortType hostPortType;
  };
  for (const Row& row :
       std::vector<Row>{{"an exported input", ZQ_DirectionInput, true, ZQ_HostPortStream},
                        {"an output kept inside", ZQ_DirectionOutput, false, ZQ_HostPortEnergy},
                        {"no direction", ZQ_DirectionNone, true, ZQ_HostPortExport}}) {
    SCOPED_TRACE(row.title);
    Instance<ZQ_ZQ_MOWORKPORT> multiport(Referenced<ZQ_ZQ_MOWORKPORT>());
    multiport->SetDirection(row.direction);
    multiport->HostPortType(row.hostPortType);
    if (!row.exported) multiport->UnsetIsToBeExported();
    ASSERT_NE(multiport->CreateConnectionPort("c", 0), nullptr);
    EXPECT_EQ(multiport->CONNECTION.Direction(), row.direction);
    EXPECT_EQ(multiport->CONNECTION.IsToBeExported(), row.exported);
    EXPECT_EQ(multiport->CONNECTION.HostPortType(), row.exported ? row.hostPortType : ZQ_HostPortExport);
  }
  // A later call hands on the multiport's state as it is then.
  port->SetDirection(ZQ_DirectionInput);
  port->CreateConnectionPort("a", 0);
  port->SetDirection(ZQ_DirectionOutput);
  port->UnsetIsToBeExported();
  port->CreateConnectionPort("a", 0);
  EXPECT_EQ(port->CONNECTION.Direction(), ZQ_DirectionOutput);
  EXPECT_FALSE(port->CONNECTION.IsToBeExported());
}

// A name already connected assigns the same set again and returns the port it already has.
TEST_F(Multiport, ADuplicateNameReturnsTheExistingPort) {
  ZQ_PortType* first = port->CreateConnectionPort("shaft", 0);
  std::size_t mark = JournalMark();
  ZQ_PortType* again = port->CreateConnectionPort("SHAFT", 7);
  EXPECT_EQ(again, first);
  EXPECT_EQ(port->ConnectionNames().v().ToText(), R"({"shaft"})");
  EXPECT_EQ(Trace(mark, {Call::Assign, Call::NewElement}),
            (std::vector<std::string>{R"(Assign ConnectionNames := {"shaft"} (b 0, a 0, stmt 0))"}));
}

// Finding changes nothing; a name without a port, or one whose port could not be made, gives null.
TEST_F(Multiport, FindingChangesNothingAndAMissingPortIsNull) {
  port->SetDirection(ZQ_DirectionInput);
  ZQ_PortType* shaft = port->CreateConnectionPort("shaft", 0);
  port->SetDirection(ZQ_DirectionOutput);
  std::size_t mark = JournalMark();
  EXPECT_EQ(port->FindConnectionPort("shaft"), shaft);
  EXPECT_EQ(port->FindConnectionPort("unknown"), nullptr);
  EXPECT_EQ(port->CONNECTION.find("unknown"), nullptr);
  EXPECT_TRUE(Trace(mark).empty());
  EXPECT_EQ(port->CONNECTION.Direction(), ZQ_DirectionInput);
  EXPECT_EQ(port->ConnectionNames().v().ToText(), R"({"shaft"})");

  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(port->CreateConnectionPort("spare", 0), nullptr);
  zq::host::FailAllocationsAfter(-1);
  EXPECT_EQ(port->FindConnectionPort("spare"), nullptr);
  EXPECT_EQ(port->PortCount(false), 2);
}

// Assignment copies the base (the connection names, whose ports the host makes) and then CONNECTION.
TEST_F(Multiport, AssignmentCopiesTheConnectionsAndTheirState) {
  port->SetDirection(ZQ_DirectionInput);
  port->CreateConnectionPort("a", 0);
  port->CreateConnectionPort("b", 0);
  Instance<ZQ_ZQ_MIWORKPORT> copy(Referenced<ZQ_ZQ_MIWORKPORT>());
  *copy = *port;
  EXPECT_EQ(copy->ConnectionNames().v().ToText(), R"({"a", "b"})");
  EXPECT_EQ(copy->PortCount(false), 3);
  EXPECT_NE(copy->FindConnectionPort("b"), port->FindConnectionPort("b"));
  EXPECT_EQ(copy->CONNECTION.Direction(), ZQ_DirectionInput);
}

TEST_F(Multiport, AMultiportIsKnownByTheHostBasesIdentifier) {
  const std::string id = "Port MULTIPORT_BaseType\tV8.8";
  EXPECT_TRUE(port->IsAMultiport());
  EXPECT_EQ(port->ZQ_DefaultDESCRIPTION(), id);
  EXPECT_TRUE(port->ContainerDerivesFrom("port multiport_basetype\tv8.8"));
  EXPECT_FALSE(port->ContainerDerivesFrom("Port WORKPORT\tV8.8"));
  EXPECT_EQ(ZQ_External<ZQ_ZQ_MIWORKPORT>().ExternalTypeName(), id);
  EXPECT_EQ(ZQ_Virtual<ZQ_ZQ_MOQXPORT>().VirtualBaseType(), id);
}

// A replaceable form is created complete by its default constructor; a refused allocation gives null.
TEST_F(Multiport, AReplaceableFormIsCreatedComplete) {
  ZQ_Virtual<ZQ_ZQ_MIOSOLIDPORT> replaceable;
  ZQ_Type* created = replaceable.NewDefaultVirtual();
  auto* multiport = dynamic_cast<ZQ_ZQ_MIOSOLIDPORT*>(created);
  ASSERT_NE(multiport, nullptr);
  ASSERT_EQ(multiport->Properties().size(), 1u);
  EXPECT_STREQ(multiport->Properties()[0]->Name(), "CONNECTION");
  EXPECT_STREQ(multiport->Properties()[0]->Description(), "Active Multiport connections");
  EXPECT_NE(multiport->CreateConnectionPort("s", 0), nullptr);
  delete created;

  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(replaceable.NewDefaultVirtual(), nullptr);
}

// Every form of every port type: complete on construction, answering as its multiport, with connection
// ports of its port type, and both equation walks agreeing (with nothing to declare).
TEST_F(Multiport, EveryFormGathersPortsOfItsType) {
  struct Form {
    std::string name, portId;
    std::function<ZQ_MULTIPORT_BaseType*()> create;
  };
  std::vector<Form> forms;
#define ZQ_FORM(Form, Port) \
  forms.push_back({#Form, Port::ZQ_ContainerId(), [] { return Referenced<Form>(); }});
#define ZQ_PORT_TYPE(Name)           \
  ZQ_FORM(ZQ_ZQ_MI##Name, ZQ_##Name) \
  ZQ_FORM(ZQ_ZQ_MO##Name, ZQ_##Name) \
  ZQ_FORM(ZQ_ZQ_MIO##Name, ZQ_##Name)
#include "library/ports/port_types.def"
#undef ZQ_PORT_TYPE
#undef ZQ_FORM
  ASSERT_EQ(forms.size(), 45u);
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    Instance<ZQ_MULTIPORT_BaseType> multiport(form.create());
    ASSERT_NE(multiport.object, nullptr);
    ZQ_PortType* port = multiport->CreateConnectionPort("c1", 0);
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->ContainerDerivesFrom(form.portId.c_str()));
    EXPECT_EQ(multiport->FindConnectionPort("c1"), port);
    EXPECT_EQ(multiport->PortCount(false), 2);
    int position = 1;
    EXPECT_EQ(multiport->GetPort(position, false), port);
    zq::test::ExpectWalksAgree(*multiport);
  }
}

}  // namespace
