#include "host/routines/host_access.h"

#include <limits>
#include <map>
#include <utility>

#include "host/framework/component_list.h"
#include "host/framework/flowsheet.h"
#include "host/platform/dynamic_library.h"

namespace zq::host::access {

namespace {

// SetParameter keeps values.size() equal to the product of extents, so a request whose extents
// match may copy count values.
struct Parameter {
  std::vector<int> extents;
  std::vector<double> values;
};

struct State {
  std::map<std::pair<std::string, int>, Parameter> parameters;  // (folded name, selector)
  std::map<std::string, std::vector<double>> controllers;       // folded tag
  double solutionMode = 1.0;
  double propertyMode = 0.0;
};

// Built on first use and shared by every function here; Reset replaces it wholesale.
State& TheState() {
  static State state;
  return state;
}

// The product of the extents, or -1 when one is negative or the product leaves the range of an int.
long Product(const int* extents, int rank) {
  // E.g. extents {2, 3, 4} give 24; {2, 0} gives 0, which matches count 0; {3, -1} gives -1, which
  // no count or size can equal.
  long n = 1;
  for (int d = 0; d < rank; ++d) {
    if (extents[d] < 0) return -1;
    n *= extents[d];
    if (n > std::numeric_limits<int>::max()) return -1;
  }
  return n;
}

}  // namespace

bool SetParameter(const std::string& name, int selector, const std::vector<int>& extents,
                  const std::vector<double>& values) {
  const int rank = static_cast<int>(extents.size());
  // Rank 0 and ranks above 3 are refused before Product reads the extents; a later call with the
  // same name and selector replaces the earlier parameter.
  if (rank < 1 || rank > 3 || Product(extents.data(), rank) != static_cast<long>(values.size())) return false;
  TheState().parameters[{Fold(name), selector}] = {extents, values};
  return true;
}

void SetRunMode(double solutionMode, double propertyMode) {
  TheState().solutionMode = solutionMode;
  TheState().propertyMode = propertyMode;
}

std::vector<double> ControllerState(const std::string& tag) {
  auto it = TheState().controllers.find(Fold(tag));
  // A copy; an unknown tag and a tag stored with no values both give an empty vector.
  return it == TheState().controllers.end() ? std::vector<double>{} : it->second;
}

void Reset() { TheState() = State{}; }

}  // namespace zq::host::access

using zq::host::access::TheState;

extern "C" {

ZQ_DLL_EXPORT int ZQHostParameterValues(const char* name, int selector, int rank, const int* extents,
                                        double* values, int count) {
  if (name == nullptr || extents == nullptr || rank < 1 || rank > 3 || count < 0 ||
      (values == nullptr && count > 0))
    return ZQHostInvalid;
  if (zq::host::access::Product(extents, rank) != count) return ZQHostInvalid;
  const auto& parameters = TheState().parameters;
  auto it = parameters.find({zq::host::Fold(name), selector});
  if (it == parameters.end()) return ZQHostUnknown;
  const auto& held = it->second;
  // An equal count is not enough: extents {2, 3} held and {3, 2} asked both give 6 but are a
  // mismatch.
  if (held.extents != std::vector<int>(extents, extents + rank)) return ZQHostMismatch;
  for (int k = 0; k < count; ++k) values[k] = held.values[static_cast<std::size_t>(k)];
  return ZQHostOk;
}

ZQ_DLL_EXPORT int ZQHostComponentPosition(const char* name) {
  if (name == nullptr) return 0;
  const ZQ_SetValue& components = zq::host::Flowsheet::Current().DefaultList().v();
  for (int i = 0; i < components.SetSize(); ++i)
    if (WJValue::CompareCI(components.String(i), name) == 0) return i + 1;
  return 0;
}

ZQ_DLL_EXPORT int ZQHostRunMode(int which, double* value) {
  if (value == nullptr) return ZQHostInvalid;
  if (which != 0 && which != 1) return ZQHostUnknown;
  *value = which == 0 ? TheState().solutionMode : TheState().propertyMode;
  return ZQHostOk;
}

ZQ_DLL_EXPORT int ZQHostControllerState(const char* tag, double* values, int count, int store) {
  if (tag == nullptr || count < 0 || (values == nullptr && count > 0)) return ZQHostInvalid;
  auto& controllers = TheState().controllers;
  const std::string key = zq::host::Fold(tag);
  // Any nonzero store writes, creating the entry if needed; count 0 stores an empty vector.
  if (store != 0) {
    controllers[key].assign(values, values + count);
    return ZQHostOk;
  }
  auto it = controllers.find(key);
  if (it == controllers.end()) {
    for (int k = 0; k < count; ++k) values[k] = 0.0;
    return ZQHostUnknown;
  }
  if (static_cast<int>(it->second.size()) != count) return ZQHostMismatch;
  for (int k = 0; k < count; ++k) values[k] = it->second[static_cast<std::size_t>(k)];
  return ZQHostOk;
}

}  // extern "C"
