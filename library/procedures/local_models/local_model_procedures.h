// The local property-model procedures: parameter updates that fit a coefficient set to a submodel's state,
// and local models that evaluate the submodel's properties from it, computed by the routine library
// "ZQPropMod".
#pragma once
#include "library/procedures/frame/procedure_class.h"

#define ZQ_PROCEDURE ZQ_DECLARE_PROCEDURE
#include "library/procedures/local_models/local_model_procedures.def"
#undef ZQ_PROCEDURE
