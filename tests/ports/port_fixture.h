// Support for the port tests: ports created the way their holders create them, one assignment run, and
// what that run assigned.
#pragma once
#include <string>
#include <vector>

#include "host/framework/array.h"
#include "host/framework/flowsheet.h"
#include "library/frame/allocation.h"
#include "library/ports/port_registry.h"
#include "tests/support/harness.h"

namespace zq::test {

// A complete object holding one reference (release it with Instance).
template <class T, class... Args>
T* Referenced(Args... args) {
  T* object = zq::New<T>(args...);
  if (object != nullptr) object->AddRef();
  return object;
}

// A fresh host and one port of type T, built on the fresh flowsheet so that the globals it registers are
// the ones the test sees; `args` are its constructor's.
template <class T, auto... args>
class PortTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    port.object = Referenced<T>(args...);
  }
  Instance<T> port{nullptr};
};

// A port type by its name in the library's table of port types, holding one reference.
inline ZQ_ModelType* CreatePort(const std::string& name) {
  for (int i = 0; i < zq_PortTypeCount; ++i)
    if (name == zq_PortTypes[i].name) return zq_PortTypes[i].create();
  ADD_FAILURE() << "no port type " << name;
  return nullptr;
}

// One ExecuteAssignments of a top-level port (a = 100, b = 0) after SetDims, as the host's first round.
inline void RunAssignments(ZQ_ModelType& port) {
  port.SetDims();
  port.ExecuteAssignments(100, 0);
}

// The assignments journaled since `from`, rendered; only those of the level whose first int is `a`, when
// given.
inline std::vector<std::string> Assignments(std::size_t from, int a = -1) {
  std::vector<std::string> lines;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = from; i < entries.size(); ++i)
    if (entries[i].call == zq::host::Call::Assign && (a < 0 || entries[i].a == static_cast<unsigned>(a)))
      lines.push_back(zq::host::Journal::Render(entries[i]));
  return lines;
}

// The value of the property at `path` below `root` (a variable, parameter or set), as text.
inline std::string ValueAt(ZQ_Containable& root, const std::string& path) {
  auto* property = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(root, path));
  return property != nullptr ? property->Current().ToText() : "<missing " + path + ">";
}

// The number of elements of the array at `path` below `root`, or -1 when there is no such array.
inline int ElementCount(ZQ_Containable& root, const std::string& path) {
  auto* array = dynamic_cast<ZQ_Matrix*>(zq::host::FindPath(root, path));
  return array != nullptr ? array->ElementCount() : -1;
}

// What the reverse-flow level of a material port assigns in the default run over the list A, B, C.
inline const std::vector<std::string> kReverseFlowBlock = {
    "Assign AVREV := 1 (b 0, a 100, stmt 1)",
    "Assign TREV.UPPER := 9726.85 (b 0, a 100, stmt 2)",
    "Assign TREV.LOWER := -253.15 (b 0, a 100, stmt 3)",
    "Assign ZREV(A) := 0.3333333333333333 (b 0, a 100, stmt 4)",
    "Assign ZREV(B) := 0.3333333333333333 (b 0, a 100, stmt 4)",
    "Assign ZREV(C) := 0.3333333333333333 (b 0, a 100, stmt 4)",
    "Assign F.LOWER := -1e8 (b 0, a 100, stmt 5)",
};

}  // namespace zq::test
