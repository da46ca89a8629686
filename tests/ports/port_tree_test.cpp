// The port tree: every port type's identifier, lineage and property count, the place of internal index
// sets, the order and levels of the statements of a deep port, and what every port does without equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "library/ports/material_ports.h"
#include "tests/ports/port_fixture.h"

namespace {

using zq::host::Call;
using zq::test::Assignments;
using zq::test::CreatePort;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Trace;

// The tree: each port type, the library port type it derives from ("" for the host's generic port) and
// the number of properties it adds.
struct TreeRow {
  std::string name, base;
  std::size_t ownProperties;
  std::string firstProperty;  // the first it registers
};
const std::vector<TreeRow> kTree = {
    {"MAINPORT", "", 5, "F"},
    {"MOLEFRACTIONPORT", "MAINPORT", 1, "V"},
    {"SOLIDPORT", "MOLEFRACTIONPORT", 47, "SUBSTREAMTYPE"},
    {"MATERIALPORT", "MOLEFRACTIONPORT", 3, "T_MAX"},
    {"MATERIALPORT_EXT", "MATERIALPORT", 1, "EXTRA"},
    {"MATERIALPORTREV", "MATERIALPORT", 4, "AVREV"},
    {"MATERIALPORTREV_EXT", "MATERIALPORTREV", 1, "EXTRA"},
    {"MATERIALPORTR", "MATERIALPORT", 1, "SLIP"},
    {"MATERIALPORTRREV", "MATERIALPORTR", 4, "AVREV"},
    {"MATERIALPORTRP", "MATERIALPORTR", 16, "SEGMENTS"},
    {"MATERIALPORTRPREV", "MATERIALPORTRP", 4, "AVREV"},
    {"QXPORT", "MATERIALPORTRPREV", 55, "CAUSR1COMPS"},
    {"MOLEFRACTIONPORT_SI", "", 7, "EXPORTAS"},
    {"HEATPORT", "", 1, "Q"},
    {"WORKPORT", "", 2, "W"},
};

const TreeRow& Row(const std::string& name) {
  return *std::find_if(kTree.begin(), kTree.end(), [&](const TreeRow& r) { return r.name == name; });
}

// The port type and its library bases, most derived first.
std::vector<std::string> Chain(const std::string& name) {
  std::vector<std::string> chain;
  for (std::string at = name; !at.empty(); at = Row(at).base) chain.push_back(at);
  return chain;
}

std::string Id(const std::string& name) { return "Port " + name + "\tV8.8"; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

class PortTree : public zq::test::HostTest {};

TEST_F(PortTree, EveryPortTypeIsInTheTableOfPortTypes) {
  ASSERT_EQ(zq_PortTypeCount, static_cast<int>(kTree.size()));
  for (int i = 0; i < zq_PortTypeCount; ++i)
    EXPECT_TRUE(std::any_of(kTree.begin(), kTree.end(), [&](const TreeRow& r) {
      return r.name == zq_PortTypes[i].name;
    })) << zq_PortTypes[i].name;
}

TEST_F(PortTree, EachTypeKnowsItsIdentifierAndAcceptsExactlyItsChain) {
  for (const TreeRow& row : kTree) {
    SCOPED_TRACE(row.name);
    Instance port(CreatePort(row.name));
    ASSERT_NE(port.object, nullptr);
    EXPECT_EQ(port->ZQ_DefaultDESCRIPTION(), Id(row.name));
    std::vector<std::string> chain = Chain(row.name);
    for (const TreeRow& other : kTree) {
      bool inChain = std::find(chain.begin(), chain.end(), other.name) != chain.end();
      EXPECT_EQ(port->ContainerDerivesFrom(Id(other.name).c_str()), inChain) << other.name;
    }
    EXPECT_TRUE(port->ContainerDerivesFrom(Lower(Id(row.name)).c_str()));
    EXPECT_TRUE(port->ContainerDerivesFrom("Port GENERICPORT\tV8.8"));
    EXPECT_FALSE(port->ContainerDerivesFrom(row.name.c_str()));
  }
}

TEST_F(PortTree, EachLevelRegistersItsOwnPropertiesAfterThoseOfItsBases) {
  for (const TreeRow& row : kTree) {
    SCOPED_TRACE(row.name);
    Instance port(CreatePort(row.name));
    std::vector<std::string> chain = Chain(row.name);
    std::size_t at = 0;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
      ASSERT_LT(at, port->Properties().size());
      EXPECT_EQ(port->Properties()[at]->Name(), Row(*level).firstProperty) << *level;
      at += Row(*level).ownProperties;
    }
    EXPECT_EQ(port->Properties().size(), at);
  }
}

// An internal index set ("ZQ_<array>_SET<n>") is registered just before the array it sizes, after the
// set of its other dimension where it has two.
TEST_F(PortTree, InternalSetsAreRegisteredJustBeforeTheirArrays) {
  for (const TreeRow& row : kTree) {
    SCOPED_TRACE(row.name);
    Instance port(CreatePort(row.name));
    const auto& properties = port->Properties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
      std::string name = properties[i]->Name();
      auto set = name.rfind("_SET");
      if (name.rfind("ZQ_", 0) != 0 || set == std::string::npos) continue;
      std::size_t next = i + 1;
      while (next < properties.size() && std::string(properties[next]->Name()).rfind("ZQ_", 0) == 0) ++next;
      ASSERT_LT(next, properties.size()) << name;
      EXPECT_EQ(properties[next]->Name(), name.substr(3, set - 3)) << name;
    }
  }
}

// Each level runs its statements after those of its bases, with a first int one lower per level below
// the most-derived type, and numbers them from 1 within its own level.
TEST_F(PortTree, StatementsOfADeepPortRunBaseFirstOneLevelLowerEach) {
  Instance<ZQ_MATERIALPORTRPREV> port(zq::test::Referenced<ZQ_MATERIALPORTRPREV>(true));
  port->RSET.SetUserValue(ZQ_IntSetValue(1, 2));
  std::size_t mark = JournalMark();
  zq::test::RunAssignments(*port);
  std::vector<std::string> expected = {
      // main port (the mole-fraction port between has no statement)
      "Assign Z(A) := 0.3333333333333333 (b 0, a 95, stmt 1)",
      "Assign Z(B) := 0.3333333333333333 (b 0, a 95, stmt 1)",
      "Assign Z(C) := 0.3333333333333333 (b 0, a 95, stmt 1)",
      // material port: its global defaults, then its statements
      "Assign T_MAX := 9726.85 (b 0, a 97, stmt 1)",
      "Assign T_MIN := -253.15 (b 0, a 97, stmt 2)",
      "Assign AV := 1 (b 0, a 97, stmt 3)",
      "Assign T.UPPER := 9726.85 (b 0, a 97, stmt 4)",
      "Assign T.LOWER := -253.15 (b 0, a 97, stmt 5)",
      // R, then RP (over RSET)
      "Assign SLIP := 1 (b 0, a 98, stmt 1)",
      "Assign W(1).LOWER := -1 (b 0, a 99, stmt 1)",
      "Assign W(2).LOWER := -1 (b 0, a 99, stmt 1)",
  };
  // the reverse-flow block of the most-derived level
  expected.insert(expected.end(), zq::test::kReverseFlowBlock.begin(), zq::test::kReverseFlowBlock.end());
  EXPECT_EQ(Assignments(mark), expected);
}

TEST_F(PortTree, EveryPortTypeDeclaresNoEquationOverAnyComponentList) {
  for (const std::vector<std::string>& components : {std::vector<std::string>{"A", "B", "C"}, {}}) {
    zq::host::Flowsheet::Current().SetComponents("Default", components);
    for (const TreeRow& row : kTree) {
      SCOPED_TRACE(row.name + " over " + std::to_string(components.size()) + " components");
      Instance port(CreatePort(row.name));
      zq::test::ExpectWalksAgree(*port);
      EXPECT_TRUE(port->Emissions().empty());
    }
  }
}

// A port hands its base's results on: a count unchanged, a failure at once; ExecuteAssignments still runs
// its statements after a failing base.
TEST_F(PortTree, EveryPortTypePassesItsBasesResultsOn) {
  auto& faults = zq::host::Flowsheet::Current().faults;
  faults.baseExecuteAssignments = faults.baseSetUpEquations = faults.baseJacPattern = true;
  for (int base : {7, -3}) {
    faults.executeAssignmentsResult = faults.setUpEquationsResult = faults.jacPatternResult = base;
    for (const TreeRow& row : kTree) {
      SCOPED_TRACE(row.name + " over a base answering " + std::to_string(base));
      Instance port(CreatePort(row.name));
      port->SetDims();
      std::size_t mark = JournalMark();
      EXPECT_EQ(port->ExecuteAssignments(100, 0), base);
      bool assigns = !Assignments(mark).empty();
      EXPECT_EQ(assigns, row.name != "HEATPORT" && row.name != "WORKPORT");
      mark = JournalMark();
      EXPECT_EQ(port->SetUpEquations(), base);
      zq::host::PatternBuffer buffer;
      int* rows = buffer.Rows();
      int* cols = buffer.Cols();
      EXPECT_EQ(port->JacPattern(rows, cols, nullptr), base);
      EXPECT_EQ(rows, buffer.Rows());
      EXPECT_EQ(Trace(mark, {Call::SetGroupLimits, Call::AddNonZero, Call::AddEquation}).size(), 0u);
      EXPECT_EQ(port->Residuals(nullptr, 0, 0), 0);
      EXPECT_EQ(port->Jacobian(nullptr, 0, 0), 0);
    }
  }
}

}  // namespace
