/*
 * Rereads the thermal procedure list with ZQ_PROCEDURE set to ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/thermal/thermal_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/thermal/thermal_procedures.def"
#undef ZQ_PROCEDURE
