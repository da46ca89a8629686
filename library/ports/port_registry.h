// The port types by name. Ports have no factory (they exist as members, array elements and connection
// ports); the command-line host creates one through this table to show what it declares.
#pragma once
#include "host/framework/model.h"
#include "library/frame/exports.h"

struct ZQ_PortTypeEntry {
  const char* name;           // without the class prefix, as "MATERIALPORT"
  ZQ_ModelType* (*create)();  // a complete port holding one reference, or null
};
extern "C" ZQ_EXPORT const ZQ_PortTypeEntry zq_PortTypes[];
extern "C" ZQ_EXPORT const int zq_PortTypeCount;
