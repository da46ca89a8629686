// The polymer reaction-rate routines (see README.md): mass-action rates over real arrays of one to three
// dimensions. Values only: the procedures that call them difference their Jacobians.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"
#include "routines/wvq/phase_state.h"

namespace {

// The shape of a routine's arguments: the dimensions of each input after T and P (0 marks the text
// vector, whose one size is read past), then of each output.
struct Layout {
  std::initializer_list<int> inputs;
  std::initializer_list<int> outputs;
};

// Elements of an array of `dimensions` sizes, read from the size list; -1 for a negative size.
int Elements(routines::Arguments& a, int dimensions) {
  long count = 1;
  for (int d = 0; d < dimensions; ++d) {
    const int size = a.NextSize();
    if (size < 0) return -1;
    count *= size;
  }
  return static_cast<int>(count);
}

// Element e (from 0) of output j (from 1): r = -j k(T) (P / P0) prod_i a_i[e mod n_i], the product over the
// real array inputs that have elements, k(T) = exp(6 (1 - T0 / T)). The texts are read past.
void MassActionRates(const routines::Call14& call, const Layout& layout) {
  *call.status = 1;
  routines::Arguments in = call.In(), out = call.Out();
  const double tK = in.Real(0) + wvq::kCelsius, p = in.Real(1);
  if (!(tK > 0.0) || !std::isfinite(tK) || !std::isfinite(p)) return;
  struct Array {
    const double* values;
    int count;
  };
  std::vector<Array> arrays;
  int position = 2;
  for (int dimensions : layout.inputs) {
    const int count = Elements(in, dimensions == 0 ? 1 : dimensions);
    const double* values = in.At(position++);
    if (count < 0) return;
    if (dimensions == 0) continue;
    if (!wvq::AllFinite(values, count)) return;
    if (count > 0) arrays.push_back({values, count});
  }
  const double rate = std::exp(6.0 * (1.0 - wvq::kT0 / tK)) * p / wvq::kP0;
  int j = 0;
  for (int dimensions : layout.outputs) {
    const int count = Elements(out, dimensions);
    double* cells = out.At(j++);
    if (count < 0) return;
    for (int e = 0; e < count; ++e) {
      double r = -j * rate;
      for (const Array& a : arrays) r *= a.values[e % a.count];
      if (!std::isfinite(r)) return;
      cells[e] = r;
    }
  }
  *call.status = 0;
}

}  // namespace

ROUTINE_DEFINE14(WJ55IF_gpiprxn, MassActionRates, Layout{{1, 1, 2, 0}, {1, 1, 2}})
ROUTINE_DEFINE14(WJ55IF_gpiprio, MassActionRates, Layout{{1, 2, 3, 2, 0}, {1, 2, 3, 2}})
ROUTINE_DEFINE14(WJ55IF_gpiprzn, MassActionRates, Layout{{1, 2, 3, 1, 2, 0}, {1, 2, 3, 1, 2}})
