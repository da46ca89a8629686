#include "library/properties/flash3.h"

#include <type_traits>

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/model/set_functions.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/flash/flash_procedures.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"

using zq::each;
using zq::EqualsZero;
using zq::Sqrt;
using zq::Square;
using namespace zq::props;

namespace zq::props {

namespace {

// The external variant works on its enclosing model's state and has no polymer options.
template <class M>
constexpr bool kExternal = std::is_base_of_v<ZQ_ExternalBase, decltype(M::T)>;
template <class M>
constexpr bool kPolymer = requires(M& m) {
  m.POLYMERPROP;
};
template <class M>
constexpr bool kEntropy = requires(M& m) {
  m.S;
};

template <class M>
void Flash3Members(M& m, Registrar& r) {
  m.RegisterFlashGlobals(r, &m.GLOBALLLSTABILITYCHECK);
  if constexpr (kExternal<M>) {
    r.add(m.EFFTYPE, "EFFTYPE");
    r.add(m.HL1, "HL1");
    r.add(m.HL2, "HL2");
    r.add(m.HV, "HV");
    r.add(m.LF1, "LF1");
    r.add(m.LF2, "LF2");
    r.add(m.MWV, "MWV");
    r.add(m.P, "P");
    r.add(m.RHOV, "RHOV");
    r.add(m.T, "T");
    r.add(m.VF, "VF");
    r.add(m.X1, "X1");
    r.add(m.X2, "X2");
    r.add(m.Y, "Y");
  }
  r.add(m.PROPMODE, "PROPMODE", "Property calculation method");
  if constexpr (!kExternal<M>) r.add(m.EFFTYPE, "EFFTYPE", "Efficiency type");
  r.add(m.FLASHBASIS, "FLASHBASIS", "Basis for solving flash");
  r.add(m.RIGOR, "RIGOR");
  r.add(m.PROPDAMPING, "PROPDAMPING", "Local property damping flag");
  r.add(m.FLASHSMOOTHTOL, "FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash");
  r.add(m.LLSTABILITYCHECK, "LLSTABILITYCHECK", "Check for liquid-liquid stability");
  r.add(m.KEYCOMPS, "KEYCOMPS", "Key components");
  r.internalSet(m.ZQ_KEYCOMPSA_SET1, "ZQ_KEYCOMPSA_SET1");
  r.add(m.KEYCOMPSA, "KEYCOMPSA");
  r.add(m.LIQIDMETHOD, "LIQIDMETHOD", "Liquid phase identification method");
  r.add(m.VALIDPHASES, "VALIDPHASES");
  if constexpr (!kExternal<M>) {
    r.add(m.T, "T");
    r.add(m.P, "P");
    r.add(m.X1, "X1");
    r.add(m.X2, "X2");
    r.add(m.Y, "Y");
  }
  r.add(m.Z, "Z");
  if constexpr (!kExternal<M>) {
    r.add(m.LF1, "LF1");
    r.add(m.LF2, "LF2");
    r.add(m.VF, "VF");
  }
  r.add(m.VFR, "VFR");
  if constexpr (kEntropy<M>) {
    r.add(m.S, "S");
    r.add(m.SL1, "SL1");
    r.add(m.SL2, "SL2");
    r.add(m.SV, "SV");
  }
  r.add(m.H, "H");
  if constexpr (!kExternal<M>) {
    r.add(m.HL1, "HL1");
    r.add(m.HL2, "HL2");
    r.add(m.HV, "HV");
  }
  r.add(m.RHOL1, "RHOL1");
  r.add(m.RHOL2, "RHOL2");
  if constexpr (!kExternal<M>) r.add(m.RHOV, "RHOV");
  r.add(m.MWL1, "MWL1");
  r.add(m.MWL2, "MWL2");
  if constexpr (!kExternal<M>) r.add(m.MWV, "MWV");
  r.add(m.EFF1, "EFF1", "Liquid 1 component efficiency");
  r.add(m.EFF2, "EFF2", "Liquid 2 component efficiency");
  r.add(m.YIN, "YIN");
  r.add(m.RESID, "RESID");
  r.add(m.K1, "K1");
  r.add(m.K2, "K2");
  r.add(m.RHOML1, "RHOML1");
  r.add(m.RHOML2, "RHOML2");
  r.add(m.LOCK1, "LOCK1");
  r.add(m.LOCK2, "LOCK2");
  r.add(m.VFACTOR, "VFACTOR");
  r.add(m.L1FACTOR, "L1FACTOR");
  r.add(m.L2FACTOR, "L2FACTOR");
  r.add(m.ZFACTOR, "ZFACTOR");
  r.add(m.DSID, "DSID");
  if constexpr (kEntropy<M>) {
    r.add(m.DSID_ENTR_VAP, "DSID_ENTR_VAP");
    r.add(m.DSID_ENTR_LIQ1, "DSID_ENTR_LIQ1");
    r.add(m.DSID_ENTR_LIQ2, "DSID_ENTR_LIQ2");
  }
  if constexpr (kPolymer<M>) {
    r.add(m.POLYMERPROP, "POLYMERPROP");
    r.add(m.SEGMENTS, "SEGMENTS");
    r.add(m.ZMOMC, "ZMOMC");
    r.add(m.SFLOWC, "SFLOWC");
    r.add(m.SMOMC, "SMOMC");
  }
}

template <class M>
void Flash3Dims(M& m, Dimensions& d) {
  auto& comps = *m.ComponentList();
  d.over(m.KEYCOMPSA, m.ZQ_KEYCOMPSA_SET1);
  // The enclosing model sizes the linked compositions.
  if constexpr (!kExternal<M>) {
    d.over(m.X1, comps);
    d.over(m.X2, comps);
    d.over(m.Y, comps);
  }
  d.over(m.Z, comps);
  d.over(m.EFF1, comps);
  d.over(m.EFF2, comps);
  d.over(m.YIN, comps);
  d.over(m.RESID, comps);
  d.over(m.K1, comps);
  d.over(m.K2, comps);
  if constexpr (kPolymer<M>) d.over(m.SFLOWC, m.SEGMENTS);
}

template <class M>
void Flash3GlobalDefaults(M& m, Statements& s) {
  m.FlashGlobalDefaults(s, &m.GLOBALLLSTABILITYCHECK);
}

// The key-component set is sized from KEYCOMPS as it stands: before the defaults in the first pass, after
// them in the second.
template <class M>
void Flash3InternalSets(M& m, InternalSets& s) {
  KeyComponentIndexSet(s, M::kVariant.numbers.keySet, m.ZQ_KEYCOMPSA_SET1, m.KEYCOMPS);
}

template <class M>
void Flash3Statements(M& m, Statements& s) {
  const Flash3Numbers& n = M::kVariant.numbers;
  m.ModeFromGlobal(s, n.propmode, m.PROPMODE);
  if constexpr (!kExternal<M>) s.value(n.efftype, m.EFFTYPE, "Vaporization");
  if (auto* g = m.GLOBALFLASHBASIS.get()) s.value(n.flashbasis, m.FLASHBASIS, g->v());
  s.value(n.rigor, m.RIGOR, "FULL");
  if (auto* g = m.GLOBALPROPDAMPING.get()) s.value(n.propdamping, m.PROPDAMPING, g->v());
  if (auto* g = m.GLOBALFLASHSMOOTHTOL.get()) s.value(n.smoothtol, m.FLASHSMOOTHTOL, g->v());
  if (auto* g = m.GLOBALLLSTABILITYCHECK.get()) s.value(n.stability, m.LLSTABILITYCHECK, g->v());
  // An element whose key was added to KEYCOMPS since the set was last sized is missing: skipped.
  KeyComponentDefaults(s, n.keycomps, m.KEYCOMPS, m.KEYCOMPSA);
  s.value(n.validphases, m.VALIDPHASES, "Vapor-Liquid-Liquid");
  m.StateBounds(s, n.bounds, Linked(m.T), Linked(m.P));
  if constexpr (!kExternal<M>) {
    EvenComposition(s, n.compositions, &m.X1, m);
    EvenComposition(s, n.compositions + 1, &m.X2, m);
    EvenComposition(s, n.compositions + 2, &m.Y, m);
    EvenComposition(s, n.compositions + 3, &m.Z, m);
  }
  s.lower(n.vfr, m.VFR, -1);
  s.upper(n.vfr + 1, m.VFR, 1001);
  const ZQ_SetValue& comps = Components(m);
  for (auto& e : Elements(m.EFF1, comps)) s.spec(n.eff, e, SpecFixed);
  for (auto& e : Elements(m.EFF1, comps)) s.value(n.eff + 1, e, 1.0);
  for (auto& e : Elements(m.EFF2, comps)) s.spec(n.eff + 2, e, SpecFixed);
  for (auto& e : Elements(m.EFF2, comps)) s.value(n.eff + 3, e, 1.0);
  for (auto& e : Elements(m.RESID, comps)) s.spec(n.eff + 4, e, SpecFixed);
  for (auto& e : Elements(m.RESID, comps)) s.value(n.eff + 5, e, 0.0);
  if constexpr (kPolymer<M>) {
    s.value(n.polymer, m.POLYMERPROP, "No");
    RigorousForPolymer(s, n.rigorous, m.PROPMODE, m.POLYMERPROP);
  }
}

// The equations of every variant. Blocks 1 and 2 tie the phase fractions and the extended vapour
// fraction; the entropy variant adds its entropy balance as block 3; the next block is the decision on
// the flash basis, whose every equation and site lies in that one group.
template <class M>
void Flash3Equations(M& m, EqnWalk& w) {
  constexpr bool external = kExternal<M>;
  const Flash3Names& names = M::kVariant.names;
  const Flash3Sites& site = M::kSites;
  const int b = M::kVariant.flashBlock;
  const ZQ_SetValue& comps = Components(w, m);
  const ZQ_SetValue keys = KeyComponentSet(w.read(m.KEYCOMPS));

  // The properties that may be the enclosing model's: pointers for procedure arguments (null when the
  // link is missing), terms for equations.
  auto* T = Linked(m.T);
  auto* P = Linked(m.P);
  auto* X1 = Linked(m.X1);
  auto* X2 = Linked(m.X2);
  auto* Y = Linked(m.Y);
  auto* LF1 = Linked(m.LF1);
  auto* LF2 = Linked(m.LF2);
  auto* VF = Linked(m.VF);
  auto* HL1 = Linked(m.HL1);
  auto* HL2 = Linked(m.HL2);
  auto* HV = Linked(m.HV);
  auto* RHOV = Linked(m.RHOV);
  auto* MWV = Linked(m.MWV);
  const auto lf1 = Node(LF1);
  const auto lf2 = Node(LF2);
  const auto vf = Node(VF);
  const auto hl1 = Node(HL1);
  const auto hl2 = Node(HL2);
  const auto hv = Node(HV);
  auto x1 = [&](ZQ_StringSetIter& i) { return Node(At(X1, i.v())); };
  auto x2 = [&](ZQ_StringSetIter& i) { return Node(At(X2, i.v())); };
  auto y = [&](ZQ_StringSetIter& i) { return Node(At(Y, i.v())); };
  auto rig = [&](int key) { return Rigorous(m, key); };

  // Without polymer options every mixture takes the conventional procedures.
  bool plain = true;
  if constexpr (kPolymer<M>) plain = TextIs(w.read(m.POLYMERPROP), "No");
  auto vaporization = [&] { return IsVaporization(w, Linked(m.EFFTYPE)); };

  w.eq(1, "Phase_fractions", 1.0 - (vf + lf1 + lf2));
  w.eq(2, "Required_VF", m.VFR - ((vf - m.VFACTOR) + 1000 * (m.L1FACTOR * m.L2FACTOR)));
  if constexpr (kEntropy<M>) w.eq(3, "Entr_constraint", m.S - (vf * m.SV + lf1 * m.SL1 + lf2 * m.SL2));

  auto enthalpyBalance = [&] { w.eq(b, "Enth_constraint", m.H - (vf * hv + lf1 * hl1 + lf2 * hl2)); };
  // The fit of the local coefficients and the stability locks, from the whole three-phase state.
  auto fit = [&](int key, int damping) {
    w.call<ZQProc_PFLASH3KC_PAR>(b, "Loc_flash3_par", Fit(m, key, 25), T, P, each(X1, comps), each(X2, comps),
                                 each(Y, comps), LF1, LF2, each(m.K1, comps), each(m.K2, comps), HL1, HL2, HV,
                                 m.RHOML1, m.RHOML2, m.RHOL1, m.RHOL2, RHOV, m.MWL1, m.MWL2, MWV, damping,
                                 m.LIQIDMETHOD, each(m.KEYCOMPSA, keys), m.DSID, m.LOCK1, m.LOCK2);
  };
  auto fitBy = [&](int undamped, int damped) {
    if (TextIs(w.read(m.PROPDAMPING), "Off"))
      fit(undamped, 0);
    else
      fit(damped, 1);
  };

  const bool equation = TextIs(w.read(m.FLASHBASIS), "Equation");
  if (equation || TextIs(w.read(m.FLASHBASIS), "SmoothEquation")) {
    enthalpyBalance();
    w.forEachText(comps, [&](ZQ_StringSetIter& i) {
      w.eq(b, "Comp_constraint", Node(m.Z.find(i.v())) - (vf * y(i) + lf1 * x1(i) + lf2 * x2(i)));
    });
    w.eq(b, "Equilibrium3", (m.VFACTOR + SigmaText(comps, y)) - (m.L1FACTOR + SigmaText(comps, x1)));
    w.eq(b, "Equilibrium4", (m.VFACTOR + SigmaText(comps, y)) - (m.L2FACTOR + SigmaText(comps, x2)));
    if (equation) {
      w.call<ZQProc_PPHASEFAC>(b, "Equilibrium5", PhaseFactor(site.Equilibrium5), LF1, m.L1FACTOR, m.ZFACTOR);
      w.call<ZQProc_PPHASEFAC>(b, "Equilibrium6", PhaseFactor(site.Equilibrium6), LF2, m.L2FACTOR, m.ZFACTOR);
      w.call<ZQProc_PPHASEFAC>(b, "Equilibrium7", PhaseFactor(site.Equilibrium7), VF, m.VFACTOR, m.ZFACTOR);
      w.eq(b, "Equilibrium8", -1.0 + m.ZFACTOR);
    } else {
      w.eq(b, "Equilibrium5",
           m.L1FACTOR - 0.5 * ((m.L1FACTOR - lf1) + Sqrt(Square(m.L1FACTOR - lf1) + m.FLASHSMOOTHTOL)));
      w.eq(b, "Equilibrium6",
           m.L2FACTOR - 0.5 * ((m.L2FACTOR - lf2) + Sqrt(Square(m.L2FACTOR - lf2) + m.FLASHSMOOTHTOL)));
      w.eq(b, "Equilibrium7",
           m.VFACTOR - 0.5 * ((m.VFACTOR - vf) + Sqrt(Square(m.VFACTOR - vf) + m.FLASHSMOOTHTOL)));
    }
    if (IsRigorous(w, m.PROPMODE)) {
      // The locks are fitted when the stability check is on (and, with polymer options, only for a
      // conventional mixture); else they are held at zero.
      if (plain && TextIs(w.read(m.LLSTABILITYCHECK), "On")) {
        fitBy(site.Rig_flash3_par, site.Rig_flash3_par_damped);
      } else {
        w.eq(b, names.lock1, EqualsZero(m.LOCK1));
        w.eq(b, names.lock2, EqualsZero(m.LOCK2));
      }
      auto enthVap = [&] {
        w.call<ZQProc_PENTH_MOL_VAP>(b, "Rig_enth_mol_vap", rig(site.Rig_enth_mol_vap), T, P, each(Y, comps),
                                     HV);
        if constexpr (kEntropy<M>)
          w.call<ZQProc_PENTR_MOL_VAP>(b, "Rig_entr_mol_vap", rig(site.Rig_entr_mol_vap), T, P,
                                       each(Y, comps), m.SV);
      };
      auto densVap = [&] {
        w.call<ZQProc_PDENS_MOL_VAP>(b, "Rig_dens_mol_vap", rig(site.Rig_dens_mol_vap), T, P, each(Y, comps),
                                     RHOV);
      };
      auto enthLiq1 = [&] {
        w.call<ZQProc_PENTH_MOL_LIQ>(b, "Rig_enth_mol_liq1", rig(site.Rig_enth_mol_liq1), T, P,
                                     each(X1, comps), HL1);
        if constexpr (kEntropy<M>)
          w.call<ZQProc_PENTR_MOL_LIQ>(b, "Rig_entr_mol_liq1", rig(site.Rig_entr_mol_liq1), T, P,
                                       each(X1, comps), m.SL1);
      };
      auto densLiq1 = [&] {
        w.call<ZQProc_PDENS_MOL_LIQ>(b, "Rig_dens_mol_liq1", rig(site.Rig_dens_mol_liq1), T, P,
                                     each(X1, comps), m.RHOL1);
      };
      auto enthLiq2 = [&] {
        w.call<ZQProc_PENTH_MOL_LIQ>(b, "Rig_enth_mol_liq2", rig(site.Rig_enth_mol_liq2), T, P,
                                     each(X2, comps), HL2);
        if constexpr (kEntropy<M>)
          w.call<ZQProc_PENTR_MOL_LIQ>(b, "Rig_entr_mol_liq2", rig(site.Rig_entr_mol_liq2), T, P,
                                       each(X2, comps), m.SL2);
      };
      auto densLiq2 = [&] {
        w.call<ZQProc_PDENS_MOL_LIQ>(b, "Rig_dens_mol_liq2", rig(site.Rig_dens_mol_liq2), T, P,
                                     each(X2, comps), m.RHOL2);
      };
      auto moleDens1 = [&] { w.eq(b, "Rig_mole_dens_liq1", (0.05 * m.RHOML1) / m.MWL1 - 0.05 * m.RHOL1); };
      auto moleDens2 = [&] { w.eq(b, "Rig_mole_dens_liq2", (0.05 * m.RHOML2) / m.MWL2 - 0.05 * m.RHOL2); };
      auto kvalues = [&] {
        w.call<ZQProc_PKVALUES>(b, "Rig_kvalues1", rig(site.Rig_kvalues1), T, P, each(X1, comps),
                                each(Y, comps), each(m.K1, comps));
        w.call<ZQProc_PKVALUES>(b, "Rig_kvalues2", rig(site.Rig_kvalues2), T, P, each(X2, comps),
                                each(Y, comps), each(m.K2, comps));
      };
      auto molWeights = [&] {
        w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_liq1", rig(site.Rig_MW_liq1), each(X1, comps), m.MWL1);
        w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_liq2", rig(site.Rig_MW_liq2), each(X2, comps), m.MWL2);
        w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_vap", rig(site.Rig_MW_vap), each(Y, comps), MWV);
      };
      // Each liquid's equilibrium with the vapour takes that liquid's lock, by reference.
      auto equilibria = [&] {
        if (vaporization()) {
          w.call<ZQProc_PYKX>(b, "Rig_Equilibrium1a", rig(site.Rig_Equilibrium1a), each(Y, comps),
                              each(X1, comps), each(m.EFF1, comps), m.LOCK1, T, P, m.VALIDPHASES,
                              each(m.RESID, comps));
          w.call<ZQProc_PYKX>(b, "Rig_Equilibrium2a", rig(site.Rig_Equilibrium2a), each(Y, comps),
                              each(X2, comps), each(m.EFF2, comps), m.LOCK2, T, P, m.VALIDPHASES,
                              each(m.RESID, comps));
        } else {
          w.call<ZQProc_PYKX_MURPHREE>(b, "Rig_Equilibrium1b", rig(site.Rig_Equilibrium1b), each(Y, comps),
                                       each(X1, comps), each(m.EFF1, comps), m.LOCK1, each(m.YIN, comps), T,
                                       P, m.VALIDPHASES, each(m.RESID, comps));
          w.call<ZQProc_PYKX_MURPHREE>(b, "Rig_Equilibrium2b", rig(site.Rig_Equilibrium2b), each(Y, comps),
                                       each(X2, comps), each(m.EFF2, comps), m.LOCK2, each(m.YIN, comps), T,
                                       P, m.VALIDPHASES, each(m.RESID, comps));
        }
      };
      if constexpr (external) {
        // The external flash states its equilibria first and then each phase's properties in turn.
        equilibria();
        enthVap();
        densVap();
        enthLiq1();
        densLiq1();
        moleDens1();
        enthLiq2();
        densLiq2();
        moleDens2();
        kvalues();
        molWeights();
      } else {
        enthVap();
        densVap();
        moleDens1();
        moleDens2();
        molWeights();
        if (plain) {
          enthLiq1();
          densLiq1();
          enthLiq2();
          densLiq2();
          kvalues();
          equilibria();
        } else if constexpr (kPolymer<M>) {
          const ZQ_SetValue& segments = w.read(m.SEGMENTS);
          auto sflowc = each(m.SFLOWC, segments);
          w.call<ZQProc_PENTH_MOL_LIQP>(b, names.enthLiq1Pol, rig(site.Rig_enth_mol_liq1_pol), T, P,
                                        each(X1, comps), m.ZMOMC, sflowc, m.SMOMC, HL1);
          if constexpr (kEntropy<M>)
            w.call<ZQProc_PENTR_MOL_LIQP>(b, names.entrLiq1Pol, rig(site.Rig_entr_mol_liq1_pol), T, P,
                                          each(X1, comps), m.ZMOMC, sflowc, m.SMOMC, m.SL1);
          w.call<ZQProc_PDENS_MOL_LIQP>(b, names.densLiq1Pol, rig(site.Rig_dens_mol_liq1_pol), T, P,
                                        each(X1, comps), m.ZMOMC, sflowc, m.SMOMC, m.RHOL1);
          w.call<ZQProc_PENTH_MOL_LIQP>(b, names.enthLiq2Pol, rig(site.Rig_enth_mol_liq2_pol), T, P,
                                        each(X2, comps), m.ZMOMC, sflowc, m.SMOMC, HL2);
          if constexpr (kEntropy<M>)
            w.call<ZQProc_PENTR_MOL_LIQP>(b, names.entrLiq2Pol, rig(site.Rig_entr_mol_liq2_pol), T, P,
                                          each(X2, comps), m.ZMOMC, sflowc, m.SMOMC, m.SL2);
          w.call<ZQProc_PDENS_MOL_LIQP>(b, names.densLiq2Pol, rig(site.Rig_dens_mol_liq2_pol), T, P,
                                        each(X2, comps), m.ZMOMC, sflowc, m.SMOMC, m.RHOL2);
          w.call<ZQProc_PKVALUESP_MOL>(b, names.kvalues1Pol, rig(site.Rig_kvalues1_pol), T, P,
                                       each(X1, comps), m.ZMOMC, sflowc, m.SMOMC, each(Y, comps),
                                       each(m.K1, comps));
          w.call<ZQProc_PKVALUESP_MOL>(b, names.kvalues2Pol, rig(site.Rig_kvalues2_pol), T, P,
                                       each(X2, comps), m.ZMOMC, sflowc, m.SMOMC, each(Y, comps),
                                       each(m.K2, comps));
          if (vaporization()) {
            w.call<ZQProc_PYKXP>(b, "Rig_Equilibrium1a", rig(site.Rig_Equilibrium1a_pol), each(Y, comps),
                                 each(X1, comps), each(m.EFF1, comps), m.LOCK1, T, P, m.ZMOMC, sflowc,
                                 m.SMOMC, m.VALIDPHASES, each(m.RESID, comps));
            w.call<ZQProc_PYKXP>(b, "Rig_Equilibrium2a", rig(site.Rig_Equilibrium2a_pol), each(Y, comps),
                                 each(X2, comps), each(m.EFF2, comps), m.LOCK2, T, P, m.ZMOMC, sflowc,
                                 m.SMOMC, m.VALIDPHASES, each(m.RESID, comps));
          } else {
            // Written out: the lock scales the K value; all of liquid 1, then all of liquid 2.
            w.forEachText(comps, [&](ZQ_StringSetIter& i) {
              const auto yin = Node(m.YIN.find(i.v()));
              w.eq(b, names.murphree1Pol,
                   y(i) - (yin + Node(m.EFF1.find(i.v())) *
                                     ((1 + m.LOCK1) * Node(m.K1.find(i.v())) * x1(i) - yin)));
            });
            w.forEachText(comps, [&](ZQ_StringSetIter& i) {
              const auto yin = Node(m.YIN.find(i.v()));
              w.eq(b, names.murphree2Pol,
                   y(i) - (yin + Node(m.EFF2.find(i.v())) *
                                     ((1 + m.LOCK2) * Node(m.K2.find(i.v())) * x2(i) - yin)));
            });
          }
        }
      }
      return;
    }

    // The local property models: the locks always come from the fit.
    fitBy(site.Loc_flash3_par, site.Loc_flash3_par_damped);
    // One procedure object per component and liquid, each given the component's name and the liquid's
    // number; the liquids alternate component by component.
    if (vaporization()) {
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        w.call<ZQProc_PYKXL>(b, "Loc_Equilibrium1a", rig(site.Loc_Equilibrium1a), At(Y, i.v()), At(X1, i.v()),
                             m.EFF1.find(i.v()), m.LOCK1, T, P, i, m.DSID, 1, m.RESID.find(i.v()));
        w.call<ZQProc_PYKXL>(b, "Loc_Equilibrium2a", rig(site.Loc_Equilibrium2a), At(Y, i.v()), At(X2, i.v()),
                             m.EFF2.find(i.v()), m.LOCK2, T, P, i, m.DSID, 2, m.RESID.find(i.v()));
      });
    } else {
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        w.call<ZQProc_PYKX_MURPHREEL>(b, "Loc_Equilibrium1b", rig(site.Loc_Equilibrium1b), At(Y, i.v()),
                                      At(X1, i.v()), m.EFF1.find(i.v()), m.LOCK1, m.YIN.find(i.v()), T, P, i,
                                      m.DSID, 1, m.RESID.find(i.v()));
        w.call<ZQProc_PYKX_MURPHREEL>(b, "Loc_Equilibrium2b", rig(site.Loc_Equilibrium2b), At(Y, i.v()),
                                      At(X2, i.v()), m.EFF2.find(i.v()), m.LOCK2, m.YIN.find(i.v()), T, P, i,
                                      m.DSID, 2, m.RESID.find(i.v()));
      });
    }
    if constexpr (kEntropy<M>) {
      w.call<ZQProc_PLIQ_ENTR_PAR>(b, "Loc_entr_liq1_par", Fit(m, site.Loc_entr_liq1_par, 5), T, P,
                                   each(X1, comps), m.DSID_ENTR_LIQ1);
      w.call<ZQProc_PLIQ_ENTR_PAR>(b, "Loc_entr_liq2_par", Fit(m, site.Loc_entr_liq2_par, 5), T, P,
                                   each(X2, comps), m.DSID_ENTR_LIQ2);
      w.call<ZQProc_PVAP_ENTR_PAR>(b, "Loc_entr_vap_par", Fit(m, site.Loc_entr_vap_par, 5), T, P,
                                   each(Y, comps), m.DSID_ENTR_VAP);
    }
    w.call<ZQProc_PENTH_MOL_VAPL>(b, "Loc_enth_mol_vap", Local(site.Loc_enth_mol_vap), T, P, each(Y, comps),
                                  m.DSID, HV);
    if constexpr (kEntropy<M>)
      w.call<ZQProc_PENTR_MOL_VAPL>(b, "Loc_entr_mol_vap", Local(site.Loc_entr_mol_vap), T, P, each(Y, comps),
                                    m.DSID_ENTR_VAP, m.SV);
    w.call<ZQProc_PDENS_MOL_VAPL>(b, "Loc_dens_mol_vap", Local(site.Loc_dens_mol_vap), T, P, m.DSID, RHOV);
    w.call<ZQProc_PENTH_MOL_LIQL>(b, "Loc_enth_mol_liq1", Local(site.Loc_enth_mol_liq1), T, each(X1, comps),
                                  m.DSID, 1, HL1);
    if constexpr (kEntropy<M>)
      w.call<ZQProc_PENTR_MOL_LIQL>(b, "Loc_entr_mol_liq1", Local(site.Loc_entr_mol_liq1), T, each(X1, comps),
                                    m.DSID_ENTR_LIQ1, m.SL1);
    w.call<ZQProc_PDENS_MASS_LIQL>(b, "Loc_dens_mass_liq1", Local(site.Loc_dens_mass_liq1), T, m.DSID, 1,
                                   m.RHOML1);
    w.call<ZQProc_PMOLWEIGHTL>(b, "Loc_MW_liq1", Local(site.Loc_MW_liq1), each(X1, comps), m.DSID, m.MWL1);
    w.eq(b, "Loc_mole_dens_liq1", (0.05 * m.RHOML1) / m.MWL1 - 0.05 * m.RHOL1);
    w.call<ZQProc_PENTH_MOL_LIQL>(b, "Loc_enth_mol_liq2", Local(site.Loc_enth_mol_liq2), T, each(X2, comps),
                                  m.DSID, 2, HL2);
    if constexpr (kEntropy<M>)
      w.call<ZQProc_PENTR_MOL_LIQL>(b, "Loc_entr_mol_liq2", Local(site.Loc_entr_mol_liq2), T, each(X2, comps),
                                    m.DSID_ENTR_LIQ2, m.SL2);
    w.call<ZQProc_PDENS_MASS_LIQL>(b, "Loc_dens_mass_liq2", Local(site.Loc_dens_mass_liq2), T, m.DSID, 2,
                                   m.RHOML2);
    w.call<ZQProc_PMOLWEIGHTL>(b, "Loc_MW_liq2", Local(site.Loc_MW_liq2), each(X2, comps), m.DSID, m.MWL2);
    w.eq(b, "Loc_mole_dens_liq2", (0.05 * m.RHOML2) / m.MWL2 - 0.05 * m.RHOL2);
    w.call<ZQProc_PMOLWEIGHTL>(b, "Loc_MW_vap", Local(site.Loc_MW_vap), each(Y, comps), m.DSID, MWV);
    w.call<ZQProc_PKVALUESL>(b, "Loc_kvalues1", Local(site.Loc_kvalues1), T, P, m.DSID, 1, each(m.K1, comps));
    w.call<ZQProc_PKVALUESL>(b, "Loc_kvalues2", Local(site.Loc_kvalues2), T, P, m.DSID, 2, each(m.K2, comps));
    return;
  }

  // The procedure bases: the phase factors as in the "Equation" basis, one key-component flash on the
  // pair of specified quantities the basis names, and the remaining properties from rigorous procedures.
  w.call<ZQProc_PPHASEFAC>(b, "Equilibrium5", PhaseFactor(site.Proc_Equilibrium5), LF1, m.L1FACTOR,
                           m.ZFACTOR);
  w.call<ZQProc_PPHASEFAC>(b, "Equilibrium6", PhaseFactor(site.Proc_Equilibrium6), LF2, m.L2FACTOR,
                           m.ZFACTOR);
  w.call<ZQProc_PPHASEFAC>(b, "Equilibrium7", PhaseFactor(site.Proc_Equilibrium7), VF, m.VFACTOR, m.ZFACTOR);
  w.eq(b, "Equilibrium8", -1.0 + m.ZFACTOR);
  auto z = each(m.Z, comps);
  auto keyComponents = each(m.KEYCOMPSA, keys);
  auto flash = [&](int key) { return FlashSite(m, key); };
  // A polymer flash takes the polymer attributes where the key-component flash takes the liquid
  // identification; the outputs are the same.
  auto polymerFlash = [&](auto tag, const char* name, int key, auto* first, auto* second, auto&&... outputs) {
    if constexpr (kPolymer<M>) {
      using Proc = typename decltype(tag)::type;
      w.call<Proc>(b, name, flash(key), first, second, z, m.ZMOMC, each(m.SFLOWC, w.read(m.SEGMENTS)),
                   m.SMOMC, outputs...);
    }
  };
  // "ProcedurePH" is tested before "Procedure", as the names are matched whole.
  if (TextIs(w.read(m.FLASHBASIS), "ProcedurePH")) {
    if (plain)
      w.call<ZQProc_PFLASH3PHKC>(b, names.flashPH, flash(site.Proc_flashPH), P, &m.H, z, m.RIGOR,
                                 m.LIQIDMETHOD, keyComponents, T, VF, each(Y, comps), each(X1, comps),
                                 each(X2, comps), LF2, HV, HL1, HL2);
    else
      polymerFlash(std::type_identity<ZQProc_PFLASH3PHP>{}, "Proc_flashPHPol", site.Proc_flashPHPol, P, &m.H,
                   T, VF, each(Y, comps), each(X1, comps), each(X2, comps), LF2, HV, HL1, HL2);
  } else if (TextIs(w.read(m.FLASHBASIS), "ProcedurePV")) {
    enthalpyBalance();
    if (plain)
      w.call<ZQProc_PFLASH3PVKC>(b, names.flashPV, flash(site.Proc_flashPV), P, VF, z, m.RIGOR, m.LIQIDMETHOD,
                                 keyComponents, T, each(Y, comps), each(X1, comps), each(X2, comps), LF2, HV,
                                 HL1, HL2);
    else
      polymerFlash(std::type_identity<ZQProc_PFLASH3PVP>{}, "Proc_flashPVPol", site.Proc_flashPVPol, P, VF, T,
                   each(Y, comps), each(X1, comps), each(X2, comps), LF2, HV, HL1, HL2);
  } else if (TextIs(w.read(m.FLASHBASIS), "ProcedureTV")) {
    enthalpyBalance();
    if (plain)
      w.call<ZQProc_PFLASH3TVKC>(b, names.flashTV, flash(site.Proc_flashTV), T, VF, z, m.RIGOR, m.LIQIDMETHOD,
                                 keyComponents, P, each(Y, comps), each(X1, comps), each(X2, comps), LF2, HV,
                                 HL1, HL2);
    else
      polymerFlash(std::type_identity<ZQProc_PFLASH3TVP>{}, "Proc_flashTVPol", site.Proc_flashTVPol, T, VF, P,
                   each(Y, comps), each(X1, comps), each(X2, comps), LF2, HV, HL1, HL2);
  } else if (TextIs(w.read(m.FLASHBASIS), "Procedure")) {
    enthalpyBalance();
    if (plain)
      w.call<ZQProc_PFLASH3KC>(b, names.flash, flash(site.Proc_flash), T, P, z, m.RIGOR, m.LIQIDMETHOD,
                               keyComponents, each(Y, comps), each(X1, comps), each(X2, comps), VF, LF2, HV,
                               HL1, HL2);
    else
      polymerFlash(std::type_identity<ZQProc_PFLASH3P_MOL>{}, "Proc_flashPol", site.Proc_flashPol, T, P,
                   each(Y, comps), each(X1, comps), each(X2, comps), VF, LF2, HV, HL1, HL2);
  }

  auto densVap = [&] {
    w.call<ZQProc_PDENS_MOL_VAP>(b, "Proc_dens_mol_vap", rig(site.Proc_dens_mol_vap), T, P, each(Y, comps),
                                 RHOV);
  };
  auto densLiq1 = [&] {
    w.call<ZQProc_PDENS_MOL_LIQ>(b, "Proc_dens_mol_liq1", rig(site.Proc_dens_mol_liq1), T, P, each(X1, comps),
                                 m.RHOL1);
  };
  auto densLiq2 = [&] {
    w.call<ZQProc_PDENS_MOL_LIQ>(b, "Proc_dens_mol_liq2", rig(site.Proc_dens_mol_liq2), T, P, each(X2, comps),
                                 m.RHOL2);
  };
  auto kvalues1 = [&] {
    w.call<ZQProc_PKVALUES>(b, "Proc_kvalues1", rig(site.Proc_kvalues1), T, P, each(X1, comps),
                            each(Y, comps), each(m.K1, comps));
  };
  auto kvalues2 = [&] {
    w.call<ZQProc_PKVALUES>(b, "Proc_kvalues2", rig(site.Proc_kvalues2), T, P, each(X2, comps),
                            each(Y, comps), each(m.K2, comps));
  };
  auto moleDens1 = [&] { w.eq(b, "Proc_mole_dens_liq1", (0.05 * m.RHOML1) / m.MWL1 - 0.05 * m.RHOL1); };
  auto moleDens2 = [&] { w.eq(b, "Proc_mole_dens_liq2", (0.05 * m.RHOML2) / m.MWL2 - 0.05 * m.RHOL2); };
  auto molWeights = [&] {
    w.call<ZQProc_PMOLWEIGHT>(b, "Proc_MW_liq1", rig(site.Proc_MW_liq1), each(X1, comps), m.MWL1);
    w.call<ZQProc_PMOLWEIGHT>(b, "Proc_MW_liq2", rig(site.Proc_MW_liq2), each(X2, comps), m.MWL2);
    w.call<ZQProc_PMOLWEIGHT>(b, "Proc_MW_vap", rig(site.Proc_MW_vap), each(Y, comps), MWV);
  };
  if constexpr (external) {
    densVap();
    densLiq1();
    moleDens1();
    densLiq2();
    moleDens2();
    molWeights();
    kvalues1();
    kvalues2();
  } else {
    if (plain) {
      densLiq1();
      kvalues1();
      if constexpr (kEntropy<M>)
        w.call<ZQProc_PENTR_MOL_LIQ>(b, "Proc_entr_mol_liq1", rig(site.Proc_entr_mol_liq1), T, P,
                                     each(X1, comps), m.SL1);
      densLiq2();
      kvalues2();
      if constexpr (kEntropy<M>)
        w.call<ZQProc_PENTR_MOL_LIQ>(b, "Proc_entr_mol_liq2", rig(site.Proc_entr_mol_liq2), T, P,
                                     each(X2, comps), m.SL2);
    } else if constexpr (kPolymer<M>) {
      auto sflowc = each(m.SFLOWC, w.read(m.SEGMENTS));
      w.call<ZQProc_PDENS_MOL_LIQP>(b, names.procDensLiq1Pol, rig(site.Proc_dens_mol_liq1_pol), T, P,
                                    each(X1, comps), m.ZMOMC, sflowc, m.SMOMC, m.RHOL1);
      w.call<ZQProc_PKVALUESP_MOL>(b, names.procKvalues1Pol, rig(site.Proc_kvalues1_pol), T, P,
                                   each(X1, comps), m.ZMOMC, sflowc, m.SMOMC, each(Y, comps),
                                   each(m.K1, comps));
      if constexpr (kEntropy<M>)
        w.call<ZQProc_PENTR_MOL_LIQP>(b, names.procEntrLiq1Pol, rig(site.Proc_entr_mol_liq1_pol), T, P,
                                      each(X1, comps), m.ZMOMC, sflowc, m.SMOMC, m.SL1);
      w.call<ZQProc_PDENS_MOL_LIQP>(b, names.procDensLiq2Pol, rig(site.Proc_dens_mol_liq2_pol), T, P,
                                    each(X2, comps), m.ZMOMC, sflowc, m.SMOMC, m.RHOL2);
      w.call<ZQProc_PKVALUESP_MOL>(b, names.procKvalues2Pol, rig(site.Proc_kvalues2_pol), T, P,
                                   each(X2, comps), m.ZMOMC, sflowc, m.SMOMC, each(Y, comps),
                                   each(m.K2, comps));
      if constexpr (kEntropy<M>)
        w.call<ZQProc_PENTR_MOL_LIQP>(b, names.procEntrLiq2Pol, rig(site.Proc_entr_mol_liq2_pol), T, P,
                                      each(X2, comps), m.ZMOMC, sflowc, m.SMOMC, m.SL2);
    }
    densVap();
    moleDens1();
    moleDens2();
    if constexpr (kEntropy<M>)
      w.call<ZQProc_PENTR_MOL_VAP>(b, "Proc_entr_mol_vap", rig(site.Proc_entr_mol_vap), T, P, each(Y, comps),
                                   m.SV);
    molWeights();
  }
}

}  // namespace
}  // namespace zq::props

// ----------------------------------------------------------------------------------------------------------
// The three-phase flash the streams hold.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH3, Model, PROPS_FLASH3)

const Flash3Variant ZQ_PROPS_FLASH3::kVariant{.numbers = {.keySet = 10,
                                                          .propmode = 11,
                                                          .efftype = 12,
                                                          .flashbasis = 13,
                                                          .rigor = 14,
                                                          .propdamping = 15,
                                                          .smoothtol = 16,
                                                          .stability = 17,
                                                          .keycomps = 18,
                                                          .validphases = 20,
                                                          .bounds = 21,
                                                          .compositions = 25,
                                                          .vfr = 29,
                                                          .eff = 31,
                                                          .polymer = 37,
                                                          .rigorous = 38},
                                              .names = {.lock1 = "ZQ_Eqn16",
                                                        .lock2 = "ZQ_Eqn17",
                                                        .enthLiq1Pol = "ZQ_Eqn35",
                                                        .entrLiq1Pol = nullptr,
                                                        .densLiq1Pol = "ZQ_Eqn36",
                                                        .enthLiq2Pol = "ZQ_Eqn37",
                                                        .entrLiq2Pol = nullptr,
                                                        .densLiq2Pol = "ZQ_Eqn38",
                                                        .kvalues1Pol = "ZQ_Eqn39",
                                                        .kvalues2Pol = "ZQ_Eqn40",
                                                        .murphree1Pol = "ZQ_Eqn43",
                                                        .murphree2Pol = "ZQ_Eqn44",
                                                        .flashPH = "Proc_flashPHKC",
                                                        .flashPV = "Proc_flashPVKC",
                                                        .flashTV = "Proc_flashTVKC",
                                                        .flash = "Proc_flashKC",
                                                        .procDensLiq1Pol = "ZQ_Eqn83",
                                                        .procKvalues1Pol = "ZQ_Eqn84",
                                                        .procEntrLiq1Pol = nullptr,
                                                        .procDensLiq2Pol = "ZQ_Eqn85",
                                                        .procKvalues2Pol = "ZQ_Eqn86",
                                                        .procEntrLiq2Pol = nullptr},
                                              .flashBlock = 3};

const Flash3Sites ZQ_PROPS_FLASH3::kSites{ZQ_FLASH3_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3)
                                              ZQ_FLASH3_POLYMER_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3)};

void ZQ_PROPS_FLASH3::Members(zq::Registrar& r) { Flash3Members(*this, r); }
void ZQ_PROPS_FLASH3::Dims(zq::Dimensions& d) { Flash3Dims(*this, d); }
void ZQ_PROPS_FLASH3::GlobalDefaults(zq::Statements& s) { Flash3GlobalDefaults(*this, s); }
void ZQ_PROPS_FLASH3::InternalSets(zq::InternalSets& s) { Flash3InternalSets(*this, s); }
void ZQ_PROPS_FLASH3::Statements(zq::Statements& s) { Flash3Statements(*this, s); }
void ZQ_PROPS_FLASH3::Equations(zq::EqnWalk& w) { Flash3Equations(*this, w); }
double ZQ_PROPS_FLASH3::Sigma119063416() { return CompositionSum(*this, &X1); }
double ZQ_PROPS_FLASH3::Sigma119063928() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH3::Sigma119064056() { return CompositionSum(*this, &X2); }
double ZQ_PROPS_FLASH3::Sigma119064280() { return CompositionSum(*this, &Y); }

// ----------------------------------------------------------------------------------------------------------
// The three-phase flash with the phase and mixture entropies.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH3_ENTR, Model, PROPS_FLASH3_ENTR)

const Flash3Variant ZQ_PROPS_FLASH3_ENTR::kVariant{.numbers = ZQ_PROPS_FLASH3::kVariant.numbers,
                                                   .names = {.lock1 = "ZQ_Eqn17",
                                                             .lock2 = "ZQ_Eqn18",
                                                             .enthLiq1Pol = "ZQ_Eqn39",
                                                             .entrLiq1Pol = "ZQ_Eqn40",
                                                             .densLiq1Pol = "ZQ_Eqn41",
                                                             .enthLiq2Pol = "ZQ_Eqn42",
                                                             .entrLiq2Pol = "ZQ_Eqn43",
                                                             .densLiq2Pol = "ZQ_Eqn44",
                                                             .kvalues1Pol = "ZQ_Eqn45",
                                                             .kvalues2Pol = "ZQ_Eqn46",
                                                             .murphree1Pol = "ZQ_Eqn49",
                                                             .murphree2Pol = "ZQ_Eqn50",
                                                             .flashPH = "Proc_flashPHKC",
                                                             .flashPV = "Proc_flashPVKC",
                                                             .flashTV = "Proc_flashTVKC",
                                                             .flash = "Proc_flashKC",
                                                             .procDensLiq1Pol = "ZQ_Eqn97",
                                                             .procKvalues1Pol = "ZQ_Eqn98",
                                                             .procEntrLiq1Pol = "ZQ_Eqn99",
                                                             .procDensLiq2Pol = "ZQ_Eqn100",
                                                             .procKvalues2Pol = "ZQ_Eqn101",
                                                             .procEntrLiq2Pol = "ZQ_Eqn102"},
                                                   .flashBlock = 4};

const Flash3Sites ZQ_PROPS_FLASH3_ENTR::kSites{
    ZQ_FLASH3_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3_ENTR) ZQ_FLASH3_POLYMER_SITES(
        ZQ_SITE_KEY, ZQ_PROPS_FLASH3_ENTR) ZQ_FLASH3_ENTROPY_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3_ENTR)};

void ZQ_PROPS_FLASH3_ENTR::Members(zq::Registrar& r) { Flash3Members(*this, r); }
void ZQ_PROPS_FLASH3_ENTR::Dims(zq::Dimensions& d) { Flash3Dims(*this, d); }
void ZQ_PROPS_FLASH3_ENTR::GlobalDefaults(zq::Statements& s) { Flash3GlobalDefaults(*this, s); }
void ZQ_PROPS_FLASH3_ENTR::InternalSets(zq::InternalSets& s) { Flash3InternalSets(*this, s); }
void ZQ_PROPS_FLASH3_ENTR::Statements(zq::Statements& s) { Flash3Statements(*this, s); }
void ZQ_PROPS_FLASH3_ENTR::Equations(zq::EqnWalk& w) { Flash3Equations(*this, w); }
double ZQ_PROPS_FLASH3_ENTR::Sigma119315760() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH3_ENTR::Sigma119315984() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH3_ENTR::Sigma119316144() { return CompositionSum(*this, &X1); }
double ZQ_PROPS_FLASH3_ENTR::Sigma119316336() { return CompositionSum(*this, &X2); }

// ----------------------------------------------------------------------------------------------------------
// The three-phase flash on the enclosing model's state and results.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH3_EXT, Model, PROPS_FLASH3_EXT)

const Flash3Variant ZQ_PROPS_FLASH3_EXT::kVariant{.numbers = {.keySet = 10,
                                                              .propmode = 11,
                                                              .efftype = 0,
                                                              .flashbasis = 12,
                                                              .rigor = 13,
                                                              .propdamping = 14,
                                                              .smoothtol = 15,
                                                              .stability = 16,
                                                              .keycomps = 17,
                                                              .validphases = 19,
                                                              .bounds = 20,
                                                              .compositions = 0,
                                                              .vfr = 24,
                                                              .eff = 26,
                                                              .polymer = 0,
                                                              .rigorous = 0},
                                                  .names = {.lock1 = "ZQ_Eqn16",
                                                            .lock2 = "ZQ_Eqn17",
                                                            .enthLiq1Pol = nullptr,
                                                            .entrLiq1Pol = nullptr,
                                                            .densLiq1Pol = nullptr,
                                                            .enthLiq2Pol = nullptr,
                                                            .entrLiq2Pol = nullptr,
                                                            .densLiq2Pol = nullptr,
                                                            .kvalues1Pol = nullptr,
                                                            .kvalues2Pol = nullptr,
                                                            .murphree1Pol = nullptr,
                                                            .murphree2Pol = nullptr,
                                                            .flashPH = "ZQ_Eqn58",
                                                            .flashPV = "Proc_flashPV",
                                                            .flashTV = "Proc_flashTV",
                                                            .flash = "ZQ_Eqn64",
                                                            .procDensLiq1Pol = nullptr,
                                                            .procKvalues1Pol = nullptr,
                                                            .procEntrLiq1Pol = nullptr,
                                                            .procDensLiq2Pol = nullptr,
                                                            .procKvalues2Pol = nullptr,
                                                            .procEntrLiq2Pol = nullptr},
                                                  .flashBlock = 3};

const Flash3Sites ZQ_PROPS_FLASH3_EXT::kSites{ZQ_FLASH3_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3_EXT)};

void ZQ_PROPS_FLASH3_EXT::Members(zq::Registrar& r) { Flash3Members(*this, r); }
void ZQ_PROPS_FLASH3_EXT::Dims(zq::Dimensions& d) { Flash3Dims(*this, d); }
void ZQ_PROPS_FLASH3_EXT::GlobalDefaults(zq::Statements& s) { Flash3GlobalDefaults(*this, s); }
void ZQ_PROPS_FLASH3_EXT::InternalSets(zq::InternalSets& s) { Flash3InternalSets(*this, s); }
void ZQ_PROPS_FLASH3_EXT::Statements(zq::Statements& s) { Flash3Statements(*this, s); }
void ZQ_PROPS_FLASH3_EXT::Equations(zq::EqnWalk& w) { Flash3Equations(*this, w); }
double ZQ_PROPS_FLASH3_EXT::Sigma119189960() { return CompositionSum(*this, X2.get()); }
double ZQ_PROPS_FLASH3_EXT::Sigma119190056() { return CompositionSum(*this, Y.get()); }
double ZQ_PROPS_FLASH3_EXT::Sigma119190600() { return CompositionSum(*this, Y.get()); }
double ZQ_PROPS_FLASH3_EXT::Sigma119190632() { return CompositionSum(*this, X1.get()); }

ZQ_EXPORT_TYPE(PROPS_FLASH3)
ZQ_EXPORT_TYPE(PROPS_FLASH3_ENTR)
ZQ_EXPORT_TYPE(PROPS_FLASH3_EXT)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH3, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH3_ENTR)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH3_EXT)
