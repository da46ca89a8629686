// The state most property routines start from: T (C) and P (bar), then the phase's fractions [X] and, in the
// polymer forms, the polymer description ZMOMC, [SFLOWC], SMOMC. The ideal mixture has no polymer: the
// description is read past, and only its size counts among the input items.
#pragma once
#include <cmath>

#include "routines/wvq/arguments.h"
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
  bool Read(Arguments& in, StateForm form) {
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
};

}  // namespace wvq
