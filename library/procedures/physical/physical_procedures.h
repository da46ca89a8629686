// The density, molar-mass and transport-property procedures: molar masses, molar and mass densities,
// diffusivities, thermal conductivities, viscosities and surface tensions of a phase, computed by the routine
// library "wvq"; twelve of them hand out the routine's own derivatives.
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "library/procedures/physical/physical_procedures.def"
#undef ZQ_PROCEDURE
