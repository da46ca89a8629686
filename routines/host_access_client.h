// How a routine library reaches the host's state: the functions of host/routines/host_access.h, found by
// name in the running process. A host that offers none gives null, and the routine then reports failure.
#pragma once
#include "host/platform/dynamic_library.h"
#include "host/routines/host_access.h"

namespace routines {

template <class F>
F* HostFunction(const char* name) {
  return reinterpret_cast<F*>(zq::platform::FindProcessSymbol(name));
}

// Each function once per library; null when the host has none.
inline auto* HostParameterValues() {
  static auto* f = HostFunction<decltype(ZQHostParameterValues)>("ZQHostParameterValues");
  return f;
}
inline auto* HostComponentPosition() {
  static auto* f = HostFunction<decltype(ZQHostComponentPosition)>("ZQHostComponentPosition");
  return f;
}
inline auto* HostRunMode() {
  static auto* f = HostFunction<decltype(ZQHostRunMode)>("ZQHostRunMode");
  return f;
}
inline auto* HostControllerState() {
  static auto* f = HostFunction<decltype(ZQHostControllerState)>("ZQHostControllerState");
  return f;
}

}  // namespace routines
