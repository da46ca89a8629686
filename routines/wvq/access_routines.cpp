// Stream properties by name from a composition, and the parameters the host keeps (see README.md).
#include <cmath>
#include <cstring>
#include <string>

#include "routines/host_access_client.h"
#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"

namespace {

using routines::Arguments;

// The named property of component k (1-based), mixed linearly by mole fraction; false for an unknown name.
bool ComponentProperty(const std::string& name, int k, double* value) {
  if (routines::Same(name, "SG"))
    *value = 0.6 + 0.04 * k;
  else if (routines::Same(name, "WAT"))
    *value = 12.5 - 0.1 * k;
  else if (routines::Same(name, "CETANENO"))
    *value = 20.0 + 5.0 * k;
  // The vapour pressure at 100 F (37.78 C), bar.
  else if (routines::Same(name, "REIDVP"))
    *value = std::exp(wvq::ComponentAt(k).LnPsat(310.93));
  else if (routines::Same(name, "QVALGRS"))
    *value = 0.0500 - 0.0005 * k;
  else if (routines::Same(name, "QVALNET"))
    *value = 0.93 * (0.0500 - 0.0005 * k);
  // The normal boiling point, C.
  else if (routines::Same(name, "D86T") || routines::Same(name, "D1160T"))
    *value = wvq::ComponentAt(k).tb - wvq::kCelsius;
  else
    return false;
  return true;
}

bool Mixed(const std::string& name, const double* x, int n, double* value) {
  double sum = 0.0, p = 0.0;
  for (int k = 0; k < n; ++k) {
    if (!ComponentProperty(name, k + 1, &p)) return false;
    sum += x[k] * p;
  }
  *value = sum;
  return std::isfinite(sum);
}

}  // namespace

// Name, Z; the property.
ROUTINE_EXPORT void WJ55IF_gpipz(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize();
  if (n >= 0 && Mixed(in.Text(0), in.At(1), n, out.At(0))) *status = 0;
}

// Name, Z, percentage distilled: the mixture's boiling point, moved by 0.5 K per percent from 50 %.
ROUTINE_EXPORT void WJ55IF_gpipzu(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  double t;
  const int n = in.NextSize();
  if (n < 0 || !Mixed(in.Text(0), in.At(1), n, &t)) return;
  *out.At(0) = t + 0.5 * (in.Real(2) - 50.0);
  *status = std::isfinite(*out.At(0)) ? 0 : 1;
}

// Name, Z, pressure (bar), percentage distilled: as above, plus 20 K per e-fold of pressure over 1 atm.
ROUTINE_EXPORT void WJ55IF_gpipzpu(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  double t;
  const double p = in.Real(2);
  const int n = in.NextSize();
  if (n < 0 || !(p > 0.0) || !Mixed(in.Text(0), in.At(1), n, &t)) return;
  *out.At(0) = t + 20.0 * std::log(p / wvq::kP0) + 0.5 * (in.Real(3) - 50.0);
  *status = std::isfinite(*out.At(0)) ? 0 : 1;
}

// Name, Z, a, b; m values: the property plus a + b (j - 1) for j = 1 .. m.
ROUTINE_EXPORT void WJ55IF_gpipztp(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  double value;
  const int n = in.NextSize(), m = out.NextSize();
  if (n < 0 || m < 0 || !Mixed(in.Text(0), in.At(1), n, &value)) return;
  for (int j = 0; j < m; ++j) out.At(0)[j] = value + in.Real(2) + in.Real(3) * j;
  *status = 0;
}

namespace {

// Name, selector; the parameter's values, as the host keeps them for that name, selector and shape (the
// output's `rank` sizes).
void Parameter(const routines::Call14& call, int rank) {
  *call.status = 1;
  auto* values = routines::HostParameterValues();
  if (values == nullptr) return;
  const Arguments in = call.In(), out = call.Out();
  const int* extents = call.outputSizes;
  long count = 1;
  for (int d = 0; d < rank; ++d) count *= extents[d] < 0 ? 0 : extents[d];
  if (values(in.Text(0).c_str(), in.Integer(1), rank, extents, out.At(0), static_cast<int>(count)) ==
      ZQHostOk)
    *call.status = 0;
}

}  // namespace

ROUTINE_DEFINE14(WJ55IF_gpipp, Parameter, 1)
ROUTINE_DEFINE14(WJ55IF_gpipb, Parameter, 2)
ROUTINE_DEFINE14(WJ55IF_gpipbt, Parameter, 3)
ROUTINE_DEFINE14(WJ55IF_gpippt, Parameter, 2)
