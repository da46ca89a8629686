// A multiport over a port type P: for every connection the host names, one connection port of type P kept
// under that name in CONNECTION, an array over the base's set of connection names. The host alone creates
// multiports and reaches these operations through the table.
#pragma once
#include "host/framework/multiport.h"
#include "library/frame/arrays.h"

template <class P>
class ZQ_MULTIPORT : public ZQ_MULTIPORT_BaseType {
 public:
  ZQ_MULTIPORT();
  ~ZQ_MULTIPORT() override;
  ZQ_MULTIPORT& operator=(const ZQ_MULTIPORT& other);
  ZQ_MULTIPORT& operator*() { return *this; }

  void DumpStructure() override;
  int PortCount(bool flag) const override;
  ZQ_Type* GetPort(int& position, bool flag) override;
  ZQ_PortType* CreateConnectionPort(const char* name, unsigned int flags) override;
  ZQ_PortType* FindConnectionPort(const char* name) override;

  ZQ_ARRAY_S<P, P> CONNECTION;
};
