/*
 * Rereads the utility procedure list with ZQ_PROCEDURE set to ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/utility/utility_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/utility/utility_procedures.def"
#undef ZQ_PROCEDURE
