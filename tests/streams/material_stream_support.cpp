#include "tests/streams/material_stream_support.h"

#include <gtest/gtest.h>

#include "host/framework/link.h"
#include "host/framework/variable.h"

namespace zq::test::stream {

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
  if (auto* global = dynamic_cast<ZQ_GlobalBase*>(found)) found = global->GlobalLink();
  if (auto* port = dynamic_cast<ZQ_PortType*>(found)) found = &port->PortConnected;
  auto* property = dynamic_cast<ZQ_VarParamProp*>(found);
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
  EXPECT_EQ(run.error, "");
  std::vector<Statement> out;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = run.roundStarts.empty() ? 0 : run.roundStarts.back(); i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.call == zq::host::Call::Assign && e.b == 0 && e.a == zq::host::Driver::kA)
      out.push_back({e.statement, e.name, e.value, e.accepted});
  }
  if (result != nullptr) *result = run;
  return out;
}

std::vector<int> Numbers(const std::vector<Statement>& statements) {
  std::vector<int> numbers;
  for (const Statement& s : statements) numbers.push_back(s.n);
  return numbers;
}

std::string Rendered(const std::vector<Statement>& statements) {
  std::string text;
  for (const Statement& s : statements)
    text += std::to_string(s.n) + " " + s.target + " := " + s.value + "\n";
  return text;
}

}  // namespace zq::test::stream
