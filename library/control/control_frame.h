// What the control, logic and signal blocks share beyond the skeleton: the time scaler that a block with
// time behaviour copies from its global.
#pragma once
#include "host/framework/value.h"
#include "library/frame/helpers.h"
#include "library/frame/links.h"
#include "library/model/statements.h"
#include "library/types/parameters/parameter_types.h"

namespace zq::control {

// The linked global gets 3600 seconds per model time unit once per run, before the passes.
inline void DefaultTimeScaler(int n, zq::Statements& s, ZQ_Global<ZQ_TIMESCALERPARAMETER>& global) {
  s.value(n, global.get(), 3600.0);
}
// The block's own copy takes what the global holds when the statement runs; nothing while it is unlinked.
inline void CopyTimeScaler(int n, zq::Statements& s, ZQ_TIMESCALERPARAMETER& own,
                           ZQ_Global<ZQ_TIMESCALERPARAMETER>& global) {
  if (ZQ_TIMESCALERPARAMETER* linked = global.get()) s.value(n, own, linked->v());
}

}  // namespace zq::control
