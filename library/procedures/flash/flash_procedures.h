// The flash procedures: an equilibrium of two or three phases given two state variables and the feed
// composition, computed by the routine library "wvq".
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "library/procedures/flash/flash_procedures.def"
#undef ZQ_PROCEDURE
