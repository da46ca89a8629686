// The default assignments of the main, material and SI ports: what each level assigns in the default run,
// the bounds they leave, component lists of any size, a user's values, and statements whose target or
// operand is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/ports/material_ports.h"
#include "library/ports/mole_fraction_port_si.h"
#include "tests/ports/port_fixture.h"

namespace {

using zq::test::Assignments;
using zq::test::CreatePort;
using zq::test::ElementCount;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::kReverseFlowBlock;
using zq::test::RunAssignments;
using zq::test::ValueAt;

using Lines = std::vector<std::string>;

// What the most-derived level of each port type assigns in one run over the list A, B, C (RP's W has no
// element until its holder fills RSET; the EXT variable keeps the host's defaults).
struct OwnStatements {
  std::string port;
  Lines lines;
};
const std::vector<OwnStatements> kOwnStatements = {
    {"MAINPORT",
     {"Assign Z(A) := 0.3333333333333333 (b 0, a 100, stmt 1)",
      "Assign Z(B) := 0.3333333333333333 (b 0, a 100, stmt 1)",
      "Assign Z(C) := 0.3333333333333333 (b 0, a 100, stmt 1)"}},
    {"MOLEFRACTIONPORT", {}},
    {"MATERIALPORT",
     {"Assign T_MAX := 9726.85 (b 0, a 100, stmt 1)", "Assign T_MIN := -253.15 (b 0, a 100, stmt 2)",
      "Assign AV := 1 (b 0, a 100, stmt 3)", "Assign T.UPPER := 9726.85 (b 0, a 100, stmt 4)",
      "Assign T.LOWER := -253.15 (b 0, a 100, stmt 5)"}},
    {"MATERIALPORTR", {"Assign SLIP := 1 (b 0, a 100, stmt 1)"}},
    {"MATERIALPORTRP", {}},
    {"MATERIALPORTREV", kReverseFlowBlock},
    {"MATERIALPORTRREV", kReverseFlowBlock},
    {"MATERIALPORTRPREV", kReverseFlowBlock},
    {"MATERIALPORT_EXT", {}},
    {"MATERIALPORTREV_EXT", {}},
    {"MOLEFRACTIONPORT_SI", {"Assign EXPORTAS := \"MoleFractionPort\" (b 0, a 100, stmt 1)"}},
};

class PortDefaults : public zq::test::HostTest {};

TEST_F(PortDefaults, EachLevelAssignsItsOwnStatementsInTheDefaultRun) {
  for (const OwnStatements& row : kOwnStatements) {
    SCOPED_TRACE(row.port);
    Instance port(CreatePort(row.port));
    std::size_t mark = JournalMark();
    RunAssignments(*port);
    EXPECT_EQ(Assignments(mark, 100), row.lines);
  }
}

// Every material port bounds T (and a reverse port TREV) by the two global limits; only the reverse ports
// let the molar flow go negative.
TEST_F(PortDefaults, MaterialPortsBoundTheirTemperaturesAndReversePortsTheirFlow) {
  struct Row {
    std::string port;
    bool reverse;
  };
  for (const Row& row : std::vector<Row>{{"MATERIALPORT", false},
                                         {"MATERIALPORTR", false},
                                         {"MATERIALPORTRP", false},
                                         {"MATERIALPORT_EXT", false},
                                         {"MATERIALPORTREV", true},
                                         {"MATERIALPORTRREV", true},
                                         {"MATERIALPORTRPREV", true},
                                         {"MATERIALPORTREV_EXT", true},
                                         {"QXPORT", true}}) {
    SCOPED_TRACE(row.port);
    Instance port(CreatePort(row.port));
    RunAssignments(*port);
    EXPECT_EQ(ValueAt(*port, "T.UPPER"), "9726.85");
    EXPECT_EQ(ValueAt(*port, "T.LOWER"), "-253.15");
    EXPECT_EQ(ValueAt(*port, "AV"), "1");
    EXPECT_EQ(ValueAt(*port, "F.LOWER"), row.reverse ? "-1e8" : "0");
    if (row.reverse) {
      EXPECT_EQ(ValueAt(*port, "TREV.UPPER"), "9726.85");
      EXPECT_EQ(ValueAt(*port, "TREV.LOWER"), "-253.15");
      EXPECT_EQ(ValueAt(*port, "HREV"), "0.05");  // not assigned: the molar-enthalpy default
    }
  }
  EXPECT_EQ(zq::host::Flowsheet::Current().Global("T_MAX")->Current().ToText(), "9726.85");
  EXPECT_EQ(zq::host::Flowsheet::Current().Global("T_MIN")->Current().ToText(), "-253.15");
}

// The composition starts equimolar over whatever the list holds; an empty list has nothing to divide.
TEST_F(PortDefaults, CompositionsStartEquimolarOverTheComponentList) {
  struct Row {
    std::vector<std::string> components;
    std::string each;
  };
  for (const Row& row : std::vector<Row>{{{"A", "B", "C", "D"}, "0.25"}, {{"A"}, "1"}, {{}, ""}}) {
    SCOPED_TRACE(std::to_string(row.components.size()) + " components");
    zq::host::Flowsheet::Current().SetComponents("Default", row.components);
    Instance port(CreatePort("MATERIALPORTREV"));
    std::size_t mark = JournalMark();
    RunAssignments(*port);
    const int n = static_cast<int>(row.components.size());
    EXPECT_EQ(ElementCount(*port, "Z"), n);
    EXPECT_EQ(ElementCount(*port, "ZREV"), n);
    for (const std::string& c : row.components) {
      EXPECT_EQ(ValueAt(*port, "Z(" + c + ")"), row.each);
      EXPECT_EQ(ValueAt(*port, "ZREV(" + c + ")"), row.each);
    }
    if (n == 0) {
      for (const std::string& line : Assignments(mark)) EXPECT_EQ(line.find(" Z"), std::string::npos) << line;
    }
  }
}

// The SI port's composition keeps the untyped default 1 with its wide bounds: its holder converts it.
TEST_F(PortDefaults, TheSiPortLeavesItsCompositionAtTheUntypedDefault) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  Instance port(CreatePort("MOLEFRACTIONPORT_SI"));
  RunAssignments(*port);
  EXPECT_EQ(ValueAt(*port, "EXPORTAS"), "\"MoleFractionPort\"");
  ASSERT_EQ(ElementCount(*port, "Z"), 2);
  for (const char* c : {"A", "B"}) {
    EXPECT_EQ(ValueAt(*port, std::string("Z(") + c + ")"), "1");
    EXPECT_EQ(ValueAt(*port, std::string("Z(") + c + ").LOWER"), "-1e30");
    EXPECT_EQ(ValueAt(*port, std::string("Z(") + c + ").UPPER"), "1e30");
  }
}

// The polymer arrays follow the sets their holder fills, and W's lower bound follows RSET.
TEST_F(PortDefaults, PolymerArraysFollowTheirSets) {
  Instance<ZQ_MATERIALPORTRP> port(zq::test::Referenced<ZQ_MATERIALPORTRP>(true));
  port->SEGMENTS.SetUserValue(ZQ_StrSetValue(R"(S1"S2")"));
  port->SITES.SetUserValue(ZQ_IntSetValue(1, 3));
  port->SITESEGATTS.SetUserValue(ZQ_StrSetValue(R"(MWN")"));
  port->RSET.SetUserValue(ZQ_IntSetValue(4, 5));
  std::size_t mark = JournalMark();
  RunAssignments(*port);
  EXPECT_EQ(port->POLSITESEG.ElementCount(), 2 * 3 * 1);
  EXPECT_NE(port->POLSITESEG.find("S2", 3, "MWN"), nullptr);
  EXPECT_EQ(port->POLSEG.ElementCount(), 0);  // no segment attribute yet
  EXPECT_EQ(Assignments(mark, 100), (Lines{"Assign W(4).LOWER := -1 (b 0, a 100, stmt 1)",
                                           "Assign W(5).LOWER := -1 (b 0, a 100, stmt 1)"}));
}

// A user's value outranks every default a port assigns, at every level.
TEST_F(PortDefaults, AUsersValueIsNeverOverwrittenByADefault) {
  struct Row {
    std::string port, path;
    WJValue user;
    std::string shown;
  };
  const std::vector<Row> rows = {
      {"MAINPORT", "Z(B)", WJValue(0.7), "0.7"},
      {"MATERIALPORT", "AV", WJValue(0.25), "0.25"},
      {"MATERIALPORT", "T.UPPER", WJValue(500.0), "500"},
      {"MATERIALPORTR", "SLIP", WJValue(2.0), "2"},
      {"MATERIALPORTREV", "F.LOWER", WJValue(-5.0), "-5"},
      {"MATERIALPORTREV", "ZREV(A)", WJValue(0.9), "0.9"},
      {"MATERIALPORTRPREV", "TREV.LOWER", WJValue(-10.0), "-10"},
      {"MOLEFRACTIONPORT_SI", "EXPORTAS", WJValue("UnknownPort"), "\"UnknownPort\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.port + " " + row.path);
    Instance port(CreatePort(row.port));
    port->SetDims();
    auto* property = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*port, row.path));
    ASSERT_NE(property, nullptr);
    property->SetUserValue(row.user);
    port->ExecuteAssignments(100, 0);
    EXPECT_EQ(property->Current().ToText(), row.shown);
  }
}

// The temperature bounds are read from the globals when the statements run, so a user's limit reaches
// every port, and the port's default does not replace it.
TEST_F(PortDefaults, AUsersTemperatureLimitBoundsThePort) {
  Instance port(CreatePort("MATERIALPORTREV"));
  zq::host::Flowsheet::Current().Global("T_MAX")->SetUserValue(WJValue(400.0));
  RunAssignments(*port);
  EXPECT_EQ(zq::host::Flowsheet::Current().Global("T_MAX")->Current().ToText(), "400");
  EXPECT_EQ(ValueAt(*port, "T.UPPER"), "400");
  EXPECT_EQ(ValueAt(*port, "TREV.UPPER"), "400");
  EXPECT_EQ(ValueAt(*port, "T.LOWER"), "-253.15");
}

// Without the globals, the statements that need them are not carried out and the others are.
TEST_F(PortDefaults, StatementsNeedingAnUnresolvedGlobalAreSkipped) {
  zq::host::Flowsheet::Current().faults.unresolvedLinks = true;
  Instance port(CreatePort("MATERIALPORTRPREV"));
  std::size_t mark = JournalMark();
  RunAssignments(*port);
  Lines lines = Assignments(mark);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("T_M"), std::string::npos) << line;
    EXPECT_EQ(line.find("T.UPPER"), std::string::npos) << line;
    EXPECT_EQ(line.find("TREV.LOWER"), std::string::npos) << line;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Assign AV := 1 (b 0, a 97, stmt 3)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Assign F.LOWER := -1e8 (b 0, a 100, stmt 5)"),
            lines.end());
}

// Assignments that find no element (the arrays not yet dimensioned) assign nothing to them.
TEST_F(PortDefaults, AssignmentsBeforeDimensioningLeaveTheArraysAlone) {
  Instance<ZQ_MATERIALPORTRPREV> port(zq::test::Referenced<ZQ_MATERIALPORTRPREV>(true));
  port->RSET.SetUserValue(ZQ_IntSetValue(1, 2));
  std::size_t mark = JournalMark();
  EXPECT_EQ(port->ExecuteAssignments(100, 0), 0);
  Lines lines = Assignments(mark);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("Z"), std::string::npos) << line;
    EXPECT_EQ(line.find("W("), std::string::npos) << line;
  }
  // The limits, AV and T's bounds; SLIP; AVREV, TREV's bounds and F's lower bound.
  EXPECT_EQ(lines.size(), 10u);
}

}  // namespace
