// The thermal-property procedures: enthalpies, entropies, Gibbs energies and heat capacities of a phase,
// computed by the routine library "wvq"; twelve of them hand out the routine's own derivatives.
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "library/procedures/thermal/thermal_procedures.def"
#undef ZQ_PROCEDURE
