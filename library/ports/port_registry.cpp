/*
 * Lists every port type of port_types.def with a factory that builds a complete port.
 */
#include "library/ports/port_registry.h"

#include "library/ports/multiport_forms.h"

namespace {

template <class P>
ZQ_ModelType* CreatePort() {
  P* port = zq::New<P>(true);
  // The reference is taken only on success, so a null result holds none.
  if (port != nullptr) port->AddRef();
  return port;
}

}  // namespace

extern "C" const ZQ_PortTypeEntry zq_PortTypes[] = {
#define ZQ_PORT_TYPE(Name) {#Name, &CreatePort<ZQ_##Name>},
#include "library/ports/port_types.def"
#undef ZQ_PORT_TYPE
};

extern "C" const int zq_PortTypeCount = sizeof zq_PortTypes / sizeof zq_PortTypes[0];
static_assert(sizeof zq_PortTypes / sizeof zq_PortTypes[0] == 15, "fifteen port types");
