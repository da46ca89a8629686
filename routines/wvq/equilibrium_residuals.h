// The routines that return the equilibrium relation of every component as a residual, driven to zero by the
// calling model: y = EFF (1 + lock) K x (vaporization efficiency) or y = yin + EFF ((1 + lock) K x - yin)
// (Murphree efficiency), K the Raoult K value. Shared by the routine libraries that carry them.
#pragma once
#include "routines/routine_io.h"

namespace wvq {

// What the routine's arguments hold, in this order: [Y], [X], [EFF], the lock (a real), [YIN], T (C),
// P (bar), the polymer description ZMOMC, [SFLOWC], SMOMC (read past), VALIDPHASES (a text); output [RESID].
struct ResidualForm {
  bool lock;         // the lock is an argument
  bool murphree;     // [YIN] is, and the Murphree relation holds
  bool polymer;      // the polymer description is
  bool validPhases;  // the text is: it must name a vapour-liquid equilibrium ("Vapor..."), or the call fails
};

// The 14-argument routine for a form. Asked for derivatives (kind 4), it writes the derivative of every
// residual by every input item in argument order (the text and the polymer description get 0).
void EquilibriumResiduals(const routines::Call14& call, const ResidualForm& form);

}  // namespace wvq
