// The phase-equilibrium procedures: K values, equilibrium residuals with a vaporization or Murphree
// efficiency, fugacity and activity coefficients, polymer log ratios and vapour pressures, computed by the
// routine libraries "wvq" and "ZQPropMod"; six of them hand out the routine's own derivatives.
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "library/procedures/equilibrium/equilibrium_procedures.def"
#undef ZQ_PROCEDURE
