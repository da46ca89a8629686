/*
 * Implements the multiport base. Construction names its connection-name set under this port.
 * Assignment copies the port part and then the set. ContainerDerivesFrom succeeds only on a
 * case-insensitive match with the multiport's own id.
 */
#include "host/framework/multiport.h"

ZQ_MULTIPORT_BaseType::ZQ_MULTIPORT_BaseType() : ZQ_PortType(true) {
  m_connectionNames.SetIdentity(this, "ConnectionNames", nullptr, ZQ_DirectionNone);
}

ZQ_MULTIPORT_BaseType& ZQ_MULTIPORT_BaseType::operator=(const ZQ_MULTIPORT_BaseType& other) {
  ZQ_PortType::operator=(other);
  m_connectionNames = other.m_connectionNames;
  return *this;
}

ZQ_MULTIPORT_BaseType::~ZQ_MULTIPORT_BaseType() = default;

const char* ZQ_MULTIPORT_BaseType::ZQ_ContainerId() { return "Port MULTIPORT_BaseType\tV8.8"; }

const char* ZQ_MULTIPORT_BaseType::ZQ_DefaultDESCRIPTION() const { return ZQ_ContainerId(); }

bool ZQ_MULTIPORT_BaseType::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0;
}
