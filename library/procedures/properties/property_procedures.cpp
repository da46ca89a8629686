/*
 * Rereads the property procedure list with ZQ_PROCEDURE set to ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/properties/property_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/properties/property_procedures.def"
#undef ZQ_PROCEDURE
