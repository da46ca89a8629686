/*
 * Defines the ids, default descriptions and derivation tests of the four generic bases, and the
 * length parameter's constructor and unit defaults.
 */
#include "host/system/generic.h"

// Each description is the container id, and a base derives only from an id equal to its own,
// compared without regard to case.
#define ZQ_GENERIC_BASE(Name, Id)                                              \
  const char* Name::ZQ_ContainerId() { return Id; }                            \
  const char* Name::ZQ_DefaultDESCRIPTION() const { return ZQ_ContainerId(); } \
  bool Name::ContainerDerivesFrom(const char* id) { return WJValue::CompareCI(Id, id) == 0; }
ZQ_GENERIC_BASE(ZQ_GENERICMODEL, "Model GENERICMODEL\tV8.8")
ZQ_GENERIC_BASE(ZQ_GENERICSTREAM, "Model GENERICSTREAM\tV8.8")
ZQ_GENERIC_BASE(ZQ_GENERICSTRUCTURE, "Structure GENERICSTRUCTURE\tV8.8")
ZQ_GENERIC_BASE(ZQ_GENERICPORT, "Port GENERICPORT\tV8.8")
#undef ZQ_GENERIC_BASE

ZQ_LENGTHPARAMETER::ZQ_LENGTHPARAMETER(bool complete) : ZQ_REALPARAMETER(false) {
  if (complete) InitializeSystemAttributes();
}
ZQ_HOST_DEFAULT(ZQ_LENGTHPARAMETER, ZQ_DefaultBASEUOMNAME, ("m", 0))
ZQ_HOST_DEFAULT(ZQ_LENGTHPARAMETER, ZQ_DefaultPHYSICALQUANTITY, ("Length", 0))
