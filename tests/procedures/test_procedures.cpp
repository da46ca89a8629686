/*
 * Expands each row of the definitions file into its procedure class definition.
 */
#include "tests/procedures/test_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "tests/procedures/test_procedures.def"
#undef ZQ_PROCEDURE
