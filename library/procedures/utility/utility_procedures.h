// The utility procedures (tear-stream copies, phase factors, powers, noise, run modes, temperature
// differences, signal conditioning, vessel geometry), the property-access and parameter-access procedures,
// and the external controller.
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "library/procedures/utility/utility_procedures.def"
#undef ZQ_PROCEDURE
