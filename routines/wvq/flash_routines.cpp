// The flash routines: one equilibrium of the ideal mixture per call, given two of T, P, H and the vapour
// fraction. The three-phase forms find no second liquid (it is a copy of the first, of fraction 0); the
// polymer and key-component inputs are read past and do not change the result.
#include <vector>

#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"

namespace {

using wvq::kCelsius;
using wvq::kGiga;

enum class Given { TP, PH, PV, TV, TH, BubbleT, DewT };
// What follows the feed composition among the inputs: nothing, RIGOR, the key-component texts (RIGOR,
// LIQIDMETHOD, [KEYCOMPSA]) or the polymer attributes (ZMOMC, [SFLOWC], SMOMC).
enum class Extra { None, Rigor, KeyComponents, Polymer };

struct Form {
  Given given;
  int phases;
  Extra extra;
};

void Flash(const routines::Call14& call, const Form& form) {
  *call.status = 1;
  routines::Arguments in = call.In(), out = call.Out();
  const bool point = form.given == Given::BubbleT || form.given == Given::DewT;
  const int feed = point ? 1 : 2;  // position of the composition among the inputs
  const double first = in.Real(0), second = point ? 0.0 : in.Real(1);
  const int n = in.NextSize();
  if (n < 0) return;
  std::vector<double> z;
  if (!wvq::Normalise(in.At(feed), n, &z)) return;

  wvq::Phases p;
  double t = 0.0, pBar = 0.0;
  bool ok = false;
  switch (form.given) {
    case Given::TP:
      t = first + kCelsius;
      pBar = second;
      ok = wvq::FlashTP(t, pBar, z, &p);
      break;
    case Given::PH:
      pBar = first;
      ok = wvq::FlashPH(pBar, second / kGiga, z, &t, &p);
      break;
    case Given::PV:
      pBar = first;
      ok = wvq::FlashPV(pBar, second, z, &t, &p);
      break;
    case Given::TV:
      t = first + kCelsius;
      ok = wvq::FlashTV(t, second, z, &pBar, &p);
      break;
    case Given::TH:
      t = first + kCelsius;
      ok = wvq::FlashTH(t, second / kGiga, z, &pBar, &p);
      break;
    case Given::BubbleT:
    case Given::DewT:
      pBar = first;
      ok = wvq::FlashPV(pBar, form.given == Given::BubbleT ? 0.0 : 1.0, z, &t, &p);
      break;
  }
  if (!ok) return;

  int k = 0;
  auto scalar = [&](double v) { *out.At(k++) = v; };
  auto array = [&](const std::vector<double>& v) {
    double* cell = out.At(k++);
    for (std::size_t i = 0; i < v.size(); ++i) cell[i] = v[i];
  };
  // Every array output runs over the feed's components.
  const int arrays = point ? 0 : (form.phases == 2 ? 2 : 3);
  for (int a = 0; a < arrays; ++a)
    if (out.NextSize() != n) return;
  if (point) {
    scalar(t - kCelsius);
    *call.status = 0;
    return;
  }
  if (form.given == Given::PH || form.given == Given::PV) scalar(t - kCelsius);
  if (form.given == Given::TV || form.given == Given::TH) scalar(pBar);
  if (form.given == Given::PH || form.given == Given::TH) scalar(p.beta);
  array(p.y);
  array(p.x);
  if (form.phases == 3) array(p.x);
  if (form.given == Given::TP) scalar(p.beta);
  if (form.phases == 3) scalar(0.0);
  scalar(p.hv * kGiga);
  scalar(p.hl * kGiga);
  if (form.phases == 3) scalar(p.hl * kGiga);
  *call.status = 0;
}

}  // namespace

#define WVQ_FLASH(Routine, G, N, E) ROUTINE_DEFINE14(Routine, Flash, Form{Given::G, N, Extra::E})
WVQ_FLASH(WJ55IF_gpi2fe, TP, 2, None)
WVQ_FLASH(WJ55IF_gpi2ph, PH, 2, None)
WVQ_FLASH(WJ55IF_gpi2pv, PV, 2, None)
WVQ_FLASH(WJ55IF_gpi2tv, TV, 2, None)
WVQ_FLASH(WJ55IF_gpi2th, TH, 2, None)
WVQ_FLASH(WJ55IF_gpipfl2, TP, 2, Polymer)
WVQ_FLASH(WJ55IF_gpip2ph, PH, 2, Polymer)
WVQ_FLASH(WJ55IF_gpip2pv, PV, 2, Polymer)
WVQ_FLASH(WJ55IF_gpip2tv, TV, 2, Polymer)
WVQ_FLASH(WJ55IF_gpi3fh, TP, 3, Rigor)
WVQ_FLASH(WJ55IF_gpi3ph, PH, 3, Rigor)
WVQ_FLASH(WJ55IF_gpi3pv, PV, 3, Rigor)
WVQ_FLASH(WJ55IF_gpi3tv, TV, 3, Rigor)
WVQ_FLASH(WJ55IF_gpi3th, TH, 3, Rigor)
WVQ_FLASH(WJ55IF_gpi3fhkc, TP, 3, KeyComponents)
WVQ_FLASH(WJ55IF_gpi3phkc, PH, 3, KeyComponents)
WVQ_FLASH(WJ55IF_gpi3pvkc, PV, 3, KeyComponents)
WVQ_FLASH(WJ55IF_gpi3tvkc, TV, 3, KeyComponents)
WVQ_FLASH(WJ55IF_gpi3thkc, TH, 3, KeyComponents)
WVQ_FLASH(WJ55IF_gpipfl3, TP, 3, Polymer)
WVQ_FLASH(WJ55IF_gpip3ph, PH, 3, Polymer)
WVQ_FLASH(WJ55IF_gpip3pv, PV, 3, Polymer)
WVQ_FLASH(WJ55IF_gpip3tv, TV, 3, Polymer)
WVQ_FLASH(WJ55IF_gpibtx, BubbleT, 2, None)
WVQ_FLASH(WJ55IF_gpidtx, DewT, 2, None)
#undef WVQ_FLASH
