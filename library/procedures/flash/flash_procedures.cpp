/*
 * Defines every procedure class of the flash catalogue by expanding each row of its .def file with
 * ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/flash/flash_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/flash/flash_procedures.def"
#undef ZQ_PROCEDURE
