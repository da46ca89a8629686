/*
 * Defines every procedure class of the equilibrium catalogue by expanding each row of its .def
 * file with ZQ_DEFINE_PROCEDURE.
 */
#include "library/procedures/equilibrium/equilibrium_procedures.h"

#define ZQ_PROCEDURE ZQ_DEFINE_PROCEDURE
#include "library/procedures/equilibrium/equilibrium_procedures.def"
#undef ZQ_PROCEDURE
