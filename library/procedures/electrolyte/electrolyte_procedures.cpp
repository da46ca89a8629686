/*
 * Defines every procedure class of the electrolyte catalogue by expanding each row of its .def
 * file with ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/electrolyte/electrolyte_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/electrolyte/electrolyte_procedures.def"
#undef ZQ_PROCEDURE
