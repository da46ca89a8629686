/*
 * Evaluates the equilibrium residual of every component for one argument layout, walking the
 * inputs in order while counting the derivative column that each input item occupies. Sizes, the
 * temperature, the pressure and finiteness are checked first. Each residual and its slopes then
 * come from EquilibriumResidual and are scattered into the derivative store. The status stays 1 on
 * any failed check or non-finite residual and becomes 0 only after all n residuals are written.
 */
#include "routines/wvq/equilibrium_residuals.h"

#include <cmath>
#include <string>

#include "routines/derivative_store.h"
#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"
#include "routines/wvq/phase_equilibrium.h"
#include "routines/wvq/phase_state.h"

namespace wvq {

void EquilibriumResiduals(const routines::Call14& call, const ResidualForm& form) {
  *call.status = 1;
  routines::Arguments in = call.In(), out = call.Out();
  // Arguments and the columns of their items, in argument order.
  const int n = in.NextSize();
  if (in.NextSize() != n || in.NextSize() != n || n < 0) return;
  const double *y = in.At(0), *x = in.At(1), *eff = in.At(2), *yin = nullptr;
  // Columns count every input item in argument order: [Y], [X] and [EFF] fill the first 3n, so
  // with n = 2 the lock takes column 6 and [YIN] starts at 7.
  int arg = 3, column = 3 * n;
  double lock = 0.0;
  int lockColumn = -1, yinColumn = -1;
  if (form.lock) {
    lock = in.Real(arg++);
    lockColumn = column++;
  }
  if (form.murphree) {
    if (in.NextSize() != n) return;
    yin = in.At(arg++);
    yinColumn = column;
    column += n;
  }
  const double tK = in.Real(arg++) + kCelsius, pBar = in.Real(arg++);
  const int tColumn = column++, pColumn = column++;
  if (form.polymer) {
    const int segments = in.NextSize();
    if (segments < 0) return;
    arg += 3;
    // The polymer description is read past, but its items still take columns: ZMOMC, the segments
    // of [SFLOWC] and SMOMC.
    column += 2 + segments;
  }
  if (form.validPhases) {
    if (!routines::BeginsWith(routines::BlockText(reinterpret_cast<const char*>(in.At(arg++))), "Vapor"))
      return;
    ++column;
  }
  if (out.NextSize() != n || !(tK > 0.0) || !(pBar > 0.0) || !std::isfinite(lock) || !AllFinite(y, n) ||
      !AllFinite(x, n) || !AllFinite(eff, n) || (yin != nullptr && !AllFinite(yin, n)))
    return;

  routines::Derivatives d(call);
  if (!d.Expect(*call.kind, n, column)) return;
  double* resid = out.At(0);
  for (int k = 0; k < n; ++k) {
    Equilibrium e{y[k], x[k], eff[k], lock, yin != nullptr ? yin[k] : 0.0, form.murphree};
    EquilibriumSlopes s;
    // Components are numbered from 1 in the residual call.
    resid[k] = EquilibriumResidual(e, k + 1, tK, pBar, &s);
    if (!std::isfinite(resid[k])) return;
    d.Set(k, k, s.y);
    d.Set(k, n + k, s.x);
    d.Set(k, 2 * n + k, s.eff);
    if (lockColumn >= 0) d.Set(k, lockColumn, s.lock);
    // Residual k depends only on its own [YIN] item.
    if (yinColumn >= 0) d.Set(k, yinColumn + k, s.yin);
    d.Set(k, tColumn, s.t);
    d.Set(k, pColumn, s.p);
  }
  *call.status = 0;
}

}  // namespace wvq
