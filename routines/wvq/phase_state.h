// The state most property routines start from: T (C) and P (bar), then the phase's fractions [X] and, in the
// polymer forms, the polymer description ZMOMC, [SFLOWC], SMOMC. The ideal mixture has no polymer: the
// description is read past, and only its size counts among the input items.
// Also the routine shape shared by the thermal and the property routines: one property of the state.
#pragma once
#include <cmath>

#include "routines/derivative_store.h"
#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"

namespace wvq {

inline bool AllFinite(const double* v, int n) {
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(v[k])) return false;
  return true;
}

enum class StateForm { TP, Mixture, Polymer };

struct PhaseState {
  double tK = 0.0, pBar = 0.0;
  const double* x = nullptr;
  int n = 0;
  int items = 0;  // input items read (by-value ones included)
  int next = 0;   // the next input argument

  // False when the inputs are no state: T at or below 0 K, P not positive, a fraction not finite.
  bool Read(routines::Arguments& in, StateForm form) {
    tK = in.Real(0) + kCelsius;
    pBar = in.Real(1);
    items = 2;
    next = 2;
    if (form != StateForm::TP) {
      n = in.NextSize();
      x = in.At(next++);
      items += n;
      if (n < 0 || !AllFinite(x, n)) return false;
    }
    if (form == StateForm::Polymer) {
      const int segments = in.NextSize();
      if (segments < 0) return false;
      next += 3;
      items += 2 + segments;
    }
    return tK > 0.0 && pBar > 0.0 && std::isfinite(tK) && std::isfinite(pBar);
  }

  // An array input after those read, which the result does not depend on; false when it is not one of
  // finite values.
  bool ReadArray(routines::Arguments& in) {
    const int size = in.NextSize();
    const double* values = in.At(next++);
    if (size < 0 || !AllFinite(values, size)) return false;
    items += size;
    return true;
  }
};

// The gradient as row `row` of the derivatives: T, P, then the fractions.
inline void WriteGradient(routines::Derivatives& d, int row, const Gradient& g) {
  d.Set(row, 0, g.dT);
  d.Set(row, 1, g.dP);
  for (std::size_t k = 0; k < g.dx.size(); ++k) d.Set(row, 2 + static_cast<int>(k), g.dx[k]);
}

// A property of the state, with its gradient.
using StateProperty = double (*)(const PhaseState&, Gradient*);

// The routines that return one property of the state: inputs as `form` reads them, output the value and,
// asked for derivatives (kind 4), its gradient as the one row (items the property does not depend on get 0).
inline void StatePropertyRoutine(const routines::Call14& call, StateProperty property, StateForm form) {
  *call.status = 1;
  routines::Arguments in = call.In();
  PhaseState s;
  if (!s.Read(in, form)) return;
  Gradient g;
  const double value = property(s, &g);
  routines::Derivatives d(call);
  if (!d.Expect(*call.kind, 1, s.items) || !std::isfinite(value)) return;
  *call.Out().At(0) = value;
  WriteGradient(d, 0, g);
  *call.status = 0;
}

}  // namespace wvq
