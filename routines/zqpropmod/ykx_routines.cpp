// The equilibrium-residual routines of the property-model library: the residual of every component's
// equilibrium relation, with a vaporization or a Murphree efficiency, over the ideal mixture's Raoult K
// values (see routines/wvq/equilibrium_residuals.h). The forms with a lock and VALIDPHASES also return their
// derivatives when asked (kind 4).
#include "routines/routine_io.h"
#include "routines/wvq/equilibrium_residuals.h"

#define ZQPROPMOD_RESIDUALS(Routine, Lock, Murphree, ValidPhases) \
  ROUTINE_DEFINE14(Routine, wvq::EquilibriumResiduals,            \
                   {.lock = Lock, .murphree = Murphree, .polymer = false, .validPhases = ValidPhases})
// [Y], [X], [EFF], lock, T, P, VALIDPHASES -> [RESID] of y = EFF (1 + lock) K x
ZQPROPMOD_RESIDUALS(WJ55IF_spykxD, true, false, true)
// [Y], [X1], [EFF1], T, P -> [RESID] of y = EFF K x
ZQPROPMOD_RESIDUALS(WJ55IF_spykxw, false, false, false)
// [Y], [X], [EFF], lock, [YIN], T, P, VALIDPHASES -> [RESID] of y = yin + EFF ((1 + lock) K x - yin)
ZQPROPMOD_RESIDUALS(WJ55IF_spykx_murphreeD, true, true, true)
// [Y], [X1], [EFF1], [YIN], T, P -> [RESID] of y = yin + EFF (K x - yin)
ZQPROPMOD_RESIDUALS(WJ55IF_spykx_murphreew, false, true, false)
#undef ZQPROPMOD_RESIDUALS
