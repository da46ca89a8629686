// The host's multiport base: a port that gathers any number of connections of one port type, each under a
// name. It holds the set of connection names; the library's multiport keeps one connection port per name
// in an array dimensioned over that set, and the host reaches it through the multiport's table alone.
#pragma once
#include "host/framework/model.h"
#include "host/framework/set.h"

class ZQ_MULTIPORT_BaseType : public ZQ_PortType {
 public:
  ZQ_MULTIPORT_BaseType();
  ZQ_MULTIPORT_BaseType& operator=(const ZQ_MULTIPORT_BaseType& other);
  ~ZQ_MULTIPORT_BaseType() override;

  static const char* ZQ_ContainerId();
  const char* ZQ_DefaultDESCRIPTION() const override;
  bool ContainerDerivesFrom(const char* id) override;
  bool IsAMultiport() const override { return true; }

  // The connection names: read as a set value, given a new one through Assign, bound to the array of
  // connection ports through SetDim.
  ZQ_STRINGSET& ConnectionNames() { return m_connectionNames; }
  const ZQ_STRINGSET& ConnectionNames() const { return m_connectionNames; }

 private:
  ZQ_STRINGSET m_connectionNames{true};
};
