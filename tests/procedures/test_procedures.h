// The procedure classes of the tests, built from their rows like the library's.
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "tests/procedures/test_procedures.def"
#undef ZQ_PROCEDURE
