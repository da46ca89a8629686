// The electrolyte procedures (equilibrium residuals, equilibrium constants, pH, true species) and the
// polymer reaction-rate procedures.
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "library/procedures/electrolyte/electrolyte_procedures.def"
#undef ZQ_PROCEDURE
