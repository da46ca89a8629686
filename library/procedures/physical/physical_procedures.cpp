/*
 * Rereads the physical procedure list with ZQ_PROCEDURE set to ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/physical/physical_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/physical/physical_procedures.def"
#undef ZQ_PROCEDURE
