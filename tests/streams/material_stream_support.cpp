/*
 * Helpers that drive a stream through the host and read back what happened from the host's
 * journal. A test first gives user values by path, resolved to the property that actually takes
 * them, then either runs the full host build with that setup or runs a single assignment round
 * directly. Each reader takes a journal mark, or a round start, and looks only at entries from
 * there on, so earlier calls in the same test never count. The results are statement lists,
 * (statement, pass) pairs, a failed-base summary or set sizes, and small list helpers compare
 * them.
 */
#include "tests/streams/material_stream_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/framework/link.h"
#include "host/framework/variable.h"

namespace zq::test::stream {

// A path ending in .ISMATCHED addresses the matched flag of the variable named by the rest:
// "IN_F.TREV.ISMATCHED" sets ISMATCHED on IN_F.TREV. The size check requires at least one
// character before the suffix.
void User(ZQ_ModelType& stream, const std::string& path, const WJValue& value) {
  const std::string matched = ".ISMATCHED";
  if (path.size() > matched.size() &&
      path.compare(path.size() - matched.size(), matched.size(), matched) == 0) {
    auto* variable =
        dynamic_cast<ZQ_Variable*>(zq::host::FindPath(stream, path.substr(0, path.size() - matched.size())));
    ASSERT_NE(variable, nullptr) << path;
    variable->ISMATCHED().SetUserValue(value);
    return;
  }
  ZQ_Containable* found = zq::host::FindPath(stream, path);
  // A global found by name is replaced by the flowsheet property it links to, so the value lands
  // there; a port is replaced by its PortConnected property, so a bare "IN_F" path connects it.
  if (auto* global = dynamic_cast<ZQ_GlobalBase*>(found)) found = global->GlobalLink();
  if (auto* port = dynamic_cast<ZQ_PortType*>(found)) found = &port->PortConnected;
  auto* property = dynamic_cast<ZQ_VarParamProp*>(found);
  // Anything that is not a ZQ_VarParamProp after those steps fails the test, with the path in the
  // message.
  ASSERT_NE(property, nullptr) << path;
  property->SetUserValue(value);
}

void ReverseFlow(ZQ_MATERIALSTREAM& s) {
  Flag(s, "GLOBALRFLOW", true);
  Flag(s, "PDRIVEN", true);
}

std::vector<Statement> DriveModel(ZQ_ModelType& stream, const std::function<void()>& setup,
                                  zq::host::DriveResult* result) {
  // Given after every dimensioning, so that a value reaches an element as soon as it exists.
  zq::host::Driver driver;
  zq::host::DriveResult run = driver.Run(stream, [&](ZQ_ModelType&) { setup(); });
  // An empty error string means the build succeeded.
  EXPECT_EQ(run.error, "");
  std::vector<Statement> out;
  const auto& entries = zq::host::TheJournal().Entries();
  // Only the last round is read: from the last recorded round start, or from the journal's start
  // when none was recorded.
  for (std::size_t i = run.roundStarts.empty() ? 0 : run.roundStarts.back(); i < entries.size(); ++i) {
    const auto& e = entries[i];
    // Kept: assignments with b equal to 0, the stream's own, made with a equal to Driver::kA.
    if (e.call == zq::host::Call::Assign && e.b == 0 && e.a == zq::host::Driver::kA)
      out.push_back({e.statement, zq::host::AssignTarget(e), e.value, e.accepted});
  }
  if (result != nullptr) *result = run;
  return out;
}

std::vector<std::pair<int, int>> InternalSetPasses(ZQ_ModelType& stream) {
  const std::size_t mark = JournalMark();
  // One round is run directly; only InitialiseInternalIndexSet entries with b equal to 0 and from
  // the mark on are kept, as (statement, code) pairs.
  stream.ExecuteAssignments(zq::host::Driver::kA, 0);
  std::vector<std::pair<int, int>> seen;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i)
    if (entries[i].call == zq::host::Call::InitialiseInternalIndexSet && entries[i].b == 0)
      seen.emplace_back(entries[i].statement, entries[i].code);
  return seen;
}

FailingBaseRound RoundAfterFailingBase(const std::function<long()>& round, long result) {
  auto& faults = zq::host::Flowsheet::Current().faults;
  // Both fault settings are made before round() is called, so the round runs with them in place.
  faults.baseExecuteAssignments = true;
  faults.executeAssignmentsResult = result;
  const std::size_t mark = JournalMark();
  FailingBaseRound out{round(), {}, 0};
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    // Unlike InternalSetPasses, every Assign entry is counted here whatever its b, and a code of 1
    // counts as a second pass.
    if (entries[i].call == zq::host::Call::Assign) out.statements.push_back(entries[i].statement);
    if (entries[i].call == zq::host::Call::InitialiseInternalIndexSet && entries[i].code == 1)
      ++out.secondPasses;
  }
  return out;
}

std::map<std::string, int> HeldSubmodelSets(const ZQ_ModelType& stream) {
  std::map<std::string, int> held;
  for (const ZQ_Containable* p : stream.Properties()) {
    const std::string name = p->Name();
    // Only names starting with ZQ_ and containing _SET1 are taken; sets without members are left
    // out.
    if (name.rfind("ZQ_", 0) != 0 || name.find("_SET1") == std::string::npos) continue;
    const auto* set = dynamic_cast<const ZQ_Set*>(p);
    EXPECT_NE(set, nullptr) << name;
    // The key is what lies between "ZQ_" (3 characters) and "_SET1" (5): "ZQ_PSOL_SET1", 12
    // characters, gives substr(3, 4) = "PSOL".
    if (set != nullptr && set->v().SetSize() > 0) held[name.substr(3, name.size() - 8)] = set->v().SetSize();
  }
  return held;
}

std::vector<int> Numbers(const std::vector<Statement>& statements) {
  std::vector<int> numbers;
  for (const Statement& s : statements) numbers.push_back(s.n);
  return numbers;
}

bool Has(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}
// Both ends are included: Range(3, 5) is {3, 4, 5}; first greater than last gives an empty vector.
std::vector<int> Range(int first, int last) {
  std::vector<int> r;
  for (int n = first; n <= last; ++n) r.push_back(n);
  return r;
}

std::size_t Position(const std::vector<std::string>& names, const std::string& name) {
  // An absent name yields names.size(), one past the last index.
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

void ExpectOnlyThePortsDirected(ZQ_ModelType& stream, ZQ_PortType& in, ZQ_PortType& out, std::size_t mark) {
  using zq::host::Call;
  const std::vector<std::string> trace = zq::test::Trace(mark, {Call::AddProperty, Call::HostPortType});
  std::vector<std::string> ports;
  for (std::size_t i = 0; i < trace.size(); ++i)
    if (trace[i].find("HostPortType") != std::string::npos) ports.push_back(trace[i - 1] + " | " + trace[i]);
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_NE(ports[0].find("IN_F"), std::string::npos) << ports[0];
  EXPECT_NE(ports[1].find("OUT_P"), std::string::npos) << ports[1];
  for (const ZQ_Containable* p : stream.Properties()) {
    const std::string name = p->Name();
    // Every property other than the two ports must have no direction.
    const ZQ_Direction expected = name == "IN_F"    ? ZQ_DirectionInput
                                  : name == "OUT_P" ? ZQ_DirectionOutput
                                                    : ZQ_DirectionNone;
    EXPECT_EQ(p->RegisteredDirection(), expected) << name;
  }
  EXPECT_EQ(in.HostPortType(), ZQ_HostPortStream);
  EXPECT_EQ(out.HostPortType(), ZQ_HostPortStream);
}

std::string Rendered(const std::vector<Statement>& statements) {
  std::string text;
  for (const Statement& s : statements)
    text += std::to_string(s.n) + " " + s.target + " := " + s.value + "\n";
  return text;
}

}  // namespace zq::test::stream
