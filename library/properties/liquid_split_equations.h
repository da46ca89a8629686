// The equations both liquid-liquid splits write alike, each group with its first block as an argument: the
// balances of the split, and the phase-existence balance with its closure.
#pragma once
#include "library/procedures/utility/utility_procedures.h"
#include "library/properties/property_frame.h"

namespace zq::props {

// Z = LF1 X1 + LF2 X2 for every component, H = LF1 HL1 + LF2 HL2, 1 = LF1 + LF2: blocks `block` to
// `block` + 2.
template <class M>
void LiquidSplitBalances(EqnWalk& w, M& m, const ZQ_SetValue& comps, int block) {
  auto* X1 = Linked(m.X1);
  auto* X2 = Linked(m.X2);
  const auto lf1 = Node(Linked(m.LF1));
  const auto lf2 = Node(Linked(m.LF2));
  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    w.eq(block, "Comp_constraint",
         Node(m.Z.find(c.v())) - (lf1 * Node(At(X1, c.v())) + lf2 * Node(At(X2, c.v()))));
  });
  w.eq(block + 1, "Enth_constraint", m.H - (lf1 * Node(Linked(m.HL1)) + lf2 * Node(Linked(m.HL2))));
  w.eq(block + 2, "Phase_fractions", 1.0 - (lf1 + lf2));
}

// The liquid whose fractions do not sum to one is absent: L1FACTOR + ΣX1 = L2FACTOR + ΣX2 in `block`, and
// in `block` + 1 each factor closed against its liquid's fraction, smoothed or through the phase-factor
// procedure.
template <class M>
void LiquidPhaseExistence(EqnWalk& w, M& m, const ZQ_SetValue& comps, int block) {
  auto* X1 = Linked(m.X1);
  auto* X2 = Linked(m.X2);
  auto* LF1 = Linked(m.LF1);
  auto* LF2 = Linked(m.LF2);
  auto x1 = [&](ZQ_StringSetIter& c) { return Node(At(X1, c.v())); };
  auto x2 = [&](ZQ_StringSetIter& c) { return Node(At(X2, c.v())); };
  w.eq(block, "Equilibrium2", (m.L1FACTOR + SigmaText(comps, x1)) - (m.L2FACTOR + SigmaText(comps, x2)));

  const int closure = block + 1;
  if (TextIs(w.read(m.FLASHBASIS), "SmoothEquation")) {
    w.eq(closure, "Equilibrium3", SmoothMin(m.L1FACTOR, Node(LF1), m.FLASHSMOOTHTOL));
    w.eq(closure, "Equilibrium4", SmoothMin(m.L2FACTOR, Node(LF2), m.FLASHSMOOTHTOL));
  } else {
    const auto& site = M::kSites;
    w.call<ZQProc_PPHASEFAC>(closure, "Equilibrium3", PhaseFactor(site.Equilibrium3), LF1, m.L1FACTOR,
                             m.ZFACTOR);
    w.call<ZQProc_PPHASEFAC>(closure, "Equilibrium4", PhaseFactor(site.Equilibrium4), LF2, m.L2FACTOR,
                             m.ZFACTOR);
    w.eq(closure, "Equilibrium5", -1.0 + m.ZFACTOR);
  }
}

}  // namespace zq::props
