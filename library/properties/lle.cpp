/*
 * Implements both liquid-liquid split variants through shared templates: global registration and
 * defaults, a statement program and a seven-block equation program, each instantiated for the
 * plain and the external-state type. Each type's methods forward to these templates, and its Sigma
 * methods forward to WeightedSum or CompositionSum on its own or its linked X1 and X2. Statement
 * numbers form one sequence: the globals' defaults take 1 to 9, the key-component index set 10,
 * and the statements 11 to 33. Call-site keys come from each type's kSites, so the variants share
 * equations but not sites.
 */
#include "library/properties/lle.h"

#include <type_traits>

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/correlation.h"
#include "library/model/elements.h"
#include "library/model/set_functions.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/properties/liquid_split_equations.h"

using zq::each;
using zq::EqualsZero;
using zq::Exp;
using zq::FourCoefficient;
using zq::Sqrt;
using zq::Square;
using namespace zq::props;

namespace zq::props {

void LleGlobals::RegisterLleGlobals(Registrar& r) {
  r.add(C_TO_K, "C_TO_K");
  r.add(GLOBALFLASHBASIS, "GLOBALFLASHBASIS", "Global flash calculation method");
  r.add(GLOBALFLASHSMOOTHTOL, "GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash");
  r.add(GLOBALLLSTABILITYCHECK, "GLOBALLLSTABILITYCHECK",
        "Check for liquid-liquid stability - requires tearing = Update");
  RegisterLimits(r);
}

void LleGlobals::LleGlobalDefaults(Statements& s) {
  s.value(1, C_TO_K.get(), 273.15);
  s.value(2, GLOBALFLASHBASIS.get(), "Equation");
  s.value(3, GLOBALFLASHSMOOTHTOL.get(), 1e-06);
  s.value(4, GLOBALLLSTABILITYCHECK.get(), "On");
  // The limits' defaults take the numbers from 5 on, which puts the key-component index set at 10
  // and the statements at 11.
  LimitDefaults(s, 5);
}

#define ZQ_MEMBER_ROWS "library/properties/lle_members.def"
#include "library/properties/variant_member_passes.inc"
#undef ZQ_MEMBER_ROWS

namespace {

template <class M>
void LleStatements(M& m, Statements& s) {
  m.ModeFromGlobal(s, 11, m.PROPMODE);
  // Each flash setting takes its global's value only when that global is linked; otherwise the
  // local member keeps its own default.
  if (auto* g = m.GLOBALFLASHBASIS.get()) s.value(12, m.FLASHBASIS, g->v());
  if (auto* g = m.GLOBALFLASHSMOOTHTOL.get()) s.value(13, m.FLASHSMOOTHTOL, g->v());
  if (auto* g = m.GLOBALLLSTABILITYCHECK.get()) s.value(14, m.LLSTABILITYCHECK, g->v());
  KeyComponentDefaults(s, 15, m.KEYCOMPS, m.KEYCOMPSA);
  m.StateBounds(s, 17, Linked(m.T), Linked(m.P));
  EvenComposition(s, 21, Linked(m.X1), m);
  EvenComposition(s, 22, Linked(m.X2), m);
  EvenComposition(s, 23, &m.Z, m);
  const ZQ_SetValue& comps = Components(m);
  // Every efficiency is fixed at 1, which reduces the mole-basis law to x2 = K x1 once both locks
  // are zero.
  for (auto& e : Elements(m.EFF, comps)) s.spec(24, e, SpecFixed);
  for (auto& e : Elements(m.EFF, comps)) s.value(25, e, 1.0);
  // The correlation's coefficients and the basis weights are the user's data: fixed, at their type's
  // default until given.
  for (auto& e : Elements(m.KLL_A, comps)) s.spec(26, e, SpecFixed);
  for (auto& e : Elements(m.KLL_B, comps)) s.spec(27, e, SpecFixed);
  for (auto& e : Elements(m.KLL_C, comps)) s.spec(28, e, SpecFixed);
  for (auto& e : Elements(m.KLL_D, comps)) s.spec(29, e, SpecFixed);
  for (auto& e : Elements(m.MWC, comps)) s.spec(30, e, SpecFixed);
  for (auto& e : Elements(m.VLSTDC, comps)) s.spec(31, e, SpecFixed);
  // RigorousForPolymer reads POLYMERPROP, so it comes after that member's default.
  s.value(32, m.POLYMERPROP, "No");
  RigorousForPolymer(s, 33, m.PROPMODE, m.POLYMERPROP);
}

// Blocks 1 to 3 are the balances of the split; block 4 the distribution law on the chosen basis; block 5
// the phase-existence balance, closed in block 6; block 7 the locks, the properties of both liquids and the
// distribution ratios.
template <class M>
void LleEquations(M& m, EqnWalk& w) {
  // Sites are per type, so each call written below carries a different key in the plain and the
  // external-state variant.
  const LleSites& site = M::kSites;
  const ZQ_SetValue& comps = Components(w, m);
  const ZQ_SetValue& segments = w.read(m.SEGMENTS);

  // The properties that may be the enclosing model's: pointers for procedure arguments (null when the
  // link is missing), terms for equations.
  auto* T = Linked(m.T);
  auto* P = Linked(m.P);
  auto* X1 = Linked(m.X1);
  auto* X2 = Linked(m.X2);
  auto* LF1 = Linked(m.LF1);
  auto* LF2 = Linked(m.LF2);
  auto* HL1 = Linked(m.HL1);
  auto* HL2 = Linked(m.HL2);
  auto x1 = [&](ZQ_StringSetIter& c) { return Node(At(X1, c.v())); };
  auto x2 = [&](ZQ_StringSetIter& c) { return Node(At(X2, c.v())); };
  // x1 and x2 read through the possibly linked X1 and X2; at reads the model's own component
  // arrays.
  auto at = [](auto& array, ZQ_StringSetIter& c) { return Node(array.find(c.v())); };
  auto rig = [&](int key) { return Rigorous(m, key); };

  LiquidSplitBalances(w, m, comps, 1);

  // On the mass and standard-volume bases the law acts on fractions weighted by the fixed component data,
  // multiplied out.
  auto weighted = [&](auto& weight) {
    auto x1w = [&](ZQ_StringSetIter& j) { return x1(j) * at(weight, j); };
    auto x2w = [&](ZQ_StringSetIter& j) { return x2(j) * at(weight, j); };
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      // Divided through, this is (x2c wc / Σ x2j wj)(1 + LOCK2) = (1 + LOCK1) EFFc Kc (x1c wc / Σ
      // x1j wj), a law on mass or volume fractions without division by the sums. Example: weights
      // 18 and 46 with x1 = (0.5, 0.5) give Σ x1w = 32, so the first component's weighted fraction
      // is 9/32 ≈ 0.28.
      w.eq(4, "Equilibrium1",
           (x2(c) * at(weight, c)) * (SigmaText(comps, x1w) * (1 + m.LOCK2)) -
               ((1 + m.LOCK1) * at(m.EFF, c)) *
                   ((at(m.K, c) * x1(c)) * (at(weight, c) * SigmaText(comps, x2w))));
    });
  };
  // Mole basis: x2c (1 + LOCK2) = (1 + LOCK1) EFFc Kc x1c per component. A KLLBASIS text other
  // than the three tested writes no block-4 equation.
  if (TextIs(w.read(m.KLLBASIS), "Mole")) {
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      w.eq(4, "Equilibrium1", x2(c) * (1 + m.LOCK2) - ((1 + m.LOCK1) * at(m.EFF, c)) * (at(m.K, c) * x1(c)));
    });
  } else if (TextIs(w.read(m.KLLBASIS), "Mass")) {
    weighted(m.MWC);
  } else if (TextIs(w.read(m.KLLBASIS), "StdVol")) {
    weighted(m.VLSTDC);
  }

  LiquidPhaseExistence(w, m, comps, 5);

  // The fit of the local coefficient set and the locks; the key components go with the text "0".
  auto fitLocks = [&](int key) {
    // One call takes the split's whole state: T, P, both compositions and fractions, K, and both
    // liquids' enthalpies, densities and molar weights, together with DSID and both locks. Only
    // the KEYCOMPSA entries selected by KEYCOMPS are passed.
    w.call<ZQProc_PLLEKC_PAR>(7, "Loc_lle_par", Fit(m, key, 20), T, P, each(X1, comps), each(X2, comps), LF1,
                              LF2, each(m.K, comps), HL1, HL2, m.RHOML1, m.RHOML2, m.RHOL1, m.RHOL2, m.MWL1,
                              m.MWL2, m.LIQIDMETHOD, each(m.KEYCOMPSA, KeyComponentSet(w.read(m.KEYCOMPS))),
                              m.DSID, m.LOCK1, m.LOCK2);
  };
  // The four-coefficient correlation in the absolute temperature.
  auto correlation = [&] {
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      // With the default C_TO_K of 273.15, T = 25 gives 298.15 as the correlation's argument; Kc
      // is then an exponential, so it is positive for any finite coefficients.
      const auto absolute = Node(T) + Node(m.C_TO_K.get());
      w.eq(7, "Poly_kllvalues",
           at(m.K, c) - Exp(FourCoefficient(at(m.KLL_A, c), at(m.KLL_B, c), at(m.KLL_C, c), at(m.KLL_D, c),
                                            absolute)));
    });
  };

  // The rigorous path ends at the return below; everything after it is the local-model path.
  if (IsRigorous(w, m.PROPMODE)) {
    // The locks are fitted only for a non-polymer split with the stability check On; otherwise
    // both are held at zero.
    if (TextIs(w.read(m.POLYMERPROP), "No") && TextIs(w.read(m.LLSTABILITYCHECK), "On")) {
      fitLocks(site.Rig_lle_par);
    } else {
      w.eq(7, "ZQ_Eqn14", EqualsZero(m.LOCK1));
      w.eq(7, "ZQ_Eqn15", EqualsZero(m.LOCK2));
    }
    // Here the procedures give the molar densities RHOL, and this relation yields the mass
    // densities RHOML from them and MWL. The local branch uses the same relation the other way
    // round: RHOML comes from its procedures and RHOL is derived.
    w.eq(7, "Rig_mole_dens_liq1", MolarDensityOfMass(m.RHOML1, m.MWL1, m.RHOL1));
    w.eq(7, "Rig_mole_dens_liq2", MolarDensityOfMass(m.RHOML2, m.MWL2, m.RHOL2));
    w.call<ZQProc_PMOLWEIGHT>(7, "Rig_molweight1", rig(site.Rig_molweight1), each(X1, comps), m.MWL1);
    w.call<ZQProc_PMOLWEIGHT>(7, "Rig_molweight2", rig(site.Rig_molweight2), each(X2, comps), m.MWL2);
    if (TextIs(w.read(m.POLYMERPROP), "No")) {
      w.call<ZQProc_PENTH_MOL_LIQ>(7, "Rig_enth_mol_liq1", rig(site.Rig_enth_mol_liq1), T, P, each(X1, comps),
                                   HL1);
      w.call<ZQProc_PDENS_MOL_LIQ>(7, "Rig_dens_mol_liq1", rig(site.Rig_dens_mol_liq1), T, P, each(X1, comps),
                                   m.RHOL1);
      w.call<ZQProc_PENTH_MOL_LIQ>(7, "Rig_enth_mol_liq2", rig(site.Rig_enth_mol_liq2), T, P, each(X2, comps),
                                   HL2);
      w.call<ZQProc_PDENS_MOL_LIQ>(7, "Rig_dens_mol_liq2", rig(site.Rig_dens_mol_liq2), T, P, each(X2, comps),
                                   m.RHOL2);
      // Both property-method texts select the rigorous K procedure here; only the local branch
      // tells them apart. Any other KLLSPEC uses the correlation.
      if (TextIs(w.read(m.KLLSPEC), "Property method") ||
          TextIs(w.read(m.KLLSPEC), "Property method, rigorous"))
        w.call<ZQProc_PKLLVALUES>(7, "Rig_kllvalues", rig(site.Rig_kllvalues), T, P, each(X1, comps),
                                  each(X2, comps), each(m.K, comps));
      else
        correlation();
    } else {
      // Polymer split: K, enthalpies and densities come from segment procedures over SEGMENTS, and
      // neither KLLSPEC nor the correlation is consulted.
      auto sflowc = each(m.SFLOWC, segments);
      w.call<ZQProc_PKLLVALUESP_MOL>(7, "ZQ_Eqn26", rig(site.ZQ_Eqn26), T, P, each(X1, comps), m.ZMOMC,
                                     sflowc, m.SMOMC, each(X2, comps), each(m.K, comps));
      w.call<ZQProc_PENTH_MOL_LIQP>(7, "ZQ_Eqn27", rig(site.ZQ_Eqn27), T, P, each(X1, comps), m.ZMOMC, sflowc,
                                    m.SMOMC, HL1);
      w.call<ZQProc_PDENS_MOL_LIQP>(7, "ZQ_Eqn28", rig(site.ZQ_Eqn28), T, P, each(X1, comps), m.ZMOMC, sflowc,
                                    m.SMOMC, m.RHOL1);
      w.call<ZQProc_PENTH_MOL_LIQP>(7, "ZQ_Eqn29", rig(site.ZQ_Eqn29), T, P, each(X2, comps), m.ZMOMC, sflowc,
                                    m.SMOMC, HL2);
      w.call<ZQProc_PDENS_MOL_LIQP>(7, "ZQ_Eqn30", rig(site.ZQ_Eqn30), T, P, each(X2, comps), m.ZMOMC, sflowc,
                                    m.SMOMC, m.RHOL2);
    }
    return;
  }

  // The local models: the fit runs whatever the stability check says.
  fitLocks(site.Loc_lle_par);
  // The local procedures take the liquid's index, 1 or 2, with the shared set DSID; the two
  // liquids differ only in that index, their composition and their outputs.
  w.call<ZQProc_PENTH_MOL_LIQL>(7, "Loc_enth_mol_liq1", Local(site.Loc_enth_mol_liq1), T, each(X1, comps),
                                m.DSID, 1, HL1);
  w.call<ZQProc_PDENS_MASS_LIQL>(7, "Loc_dens_mass_liq1", Local(site.Loc_dens_mass_liq1), T, m.DSID, 1,
                                 m.RHOML1);
  w.call<ZQProc_PMOLWEIGHTL>(7, "Loc_molewt_liq1", Local(site.Loc_molewt_liq1), each(X1, comps), m.DSID,
                             m.MWL1);
  w.eq(7, "Loc_mole_dens_liq1", MolarDensityOfMass(m.RHOML1, m.MWL1, m.RHOL1));
  w.call<ZQProc_PENTH_MOL_LIQL>(7, "Loc_enth_mol_liq2", Local(site.Loc_enth_mol_liq2), T, each(X2, comps),
                                m.DSID, 2, HL2);
  w.call<ZQProc_PDENS_MASS_LIQL>(7, "Loc_dens_mass_liq2", Local(site.Loc_dens_mass_liq2), T, m.DSID, 2,
                                 m.RHOML2);
  w.call<ZQProc_PMOLWEIGHTL>(7, "Loc_molewt_liq2", Local(site.Loc_molewt_liq2), each(X2, comps), m.DSID,
                             m.MWL2);
  w.eq(7, "Loc_mole_dens_liq2", MolarDensityOfMass(m.RHOML2, m.MWL2, m.RHOL2));
  // "Property method" takes K from the local set on T alone. "Property method, rigorous" calls the
  // rigorous procedure under the local site key Loc_rig_kllvalues.
  if (TextIs(w.read(m.KLLSPEC), "Property method"))
    w.call<ZQProc_PKLLVALUESL>(7, "Loc_kllvalues", Local(site.Loc_kllvalues), T, m.DSID, each(m.K, comps));
  else if (TextIs(w.read(m.KLLSPEC), "Property method, rigorous"))
    w.call<ZQProc_PKLLVALUES>(7, "Rig_kllvalues", rig(site.Loc_rig_kllvalues), T, P, each(X1, comps),
                              each(X2, comps), each(m.K, comps));
  else
    correlation();
}

// The weighted set functions: the sum over the component list of a composition times a component array; a
// missing link or element leaves its term out.
template <class M, class X, class W>
double WeightedSum(M& m, X* x, W& weight) {
  // Sums over Components(m) whatever the caller's iterator is, so each Sigma method ignores its
  // argument.
  return zq::setfn::Sigma(Components(m), [&](ZQ_StringSetIter& c, zq::Get& get) {
    return get(At(x, c.v())) * get(weight.find(c.v()));
  });
}

}  // namespace
}  // namespace zq::props

// ----------------------------------------------------------------------------------------------------------
// The plain split.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_LLE, Model, PROPS_LLE)

const LleSites ZQ_PROPS_LLE::kSites{ZQ_LLE_SITES(ZQ_SITE_KEY, ZQ_PROPS_LLE)};

void ZQ_PROPS_LLE::Members(zq::Registrar& r) {
  RegisterLleGlobals(r);
  RegisterMembers(*this, r);
}

void ZQ_PROPS_LLE::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_LLE::GlobalDefaults(zq::Statements& s) { LleGlobalDefaults(s); }
// Statement 10 builds ZQ_KEYCOMPSA_SET1 from KEYCOMPS.
void ZQ_PROPS_LLE::InternalSets(zq::InternalSets& sets) {
  KeyComponentIndexSet(sets, 10, ZQ_KEYCOMPSA_SET1, KEYCOMPS);
}
void ZQ_PROPS_LLE::Statements(zq::Statements& s) { LleStatements(*this, s); }
void ZQ_PROPS_LLE::Equations(zq::EqnWalk& w) { LleEquations(*this, w); }
// Weighted sums of the own X1 and X2: these two use MWC, the next two VLSTDC.
double ZQ_PROPS_LLE::Sigma119561640(ZQ_StringSetIter&) { return WeightedSum(*this, &X1, MWC); }
double ZQ_PROPS_LLE::Sigma119563080(ZQ_StringSetIter&) { return WeightedSum(*this, &X2, MWC); }
double ZQ_PROPS_LLE::Sigma119564920(ZQ_StringSetIter&) { return WeightedSum(*this, &X1, VLSTDC); }
double ZQ_PROPS_LLE::Sigma119566440(ZQ_StringSetIter&) { return WeightedSum(*this, &X2, VLSTDC); }
double ZQ_PROPS_LLE::Sigma119937040() { return CompositionSum(*this, &X1); }
double ZQ_PROPS_LLE::Sigma119937072() { return CompositionSum(*this, &X2); }

// ----------------------------------------------------------------------------------------------------------
// The split on the enclosing model's state and liquid results.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_LLE_EXT, Model, PROPS_LLE_EXT)

const LleSites ZQ_PROPS_LLE_EXT::kSites{ZQ_LLE_SITES(ZQ_SITE_KEY, ZQ_PROPS_LLE_EXT)};

void ZQ_PROPS_LLE_EXT::Members(zq::Registrar& r) {
  RegisterLleGlobals(r);
  RegisterMembers(*this, r);
}

void ZQ_PROPS_LLE_EXT::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_LLE_EXT::GlobalDefaults(zq::Statements& s) { LleGlobalDefaults(s); }
void ZQ_PROPS_LLE_EXT::InternalSets(zq::InternalSets& sets) {
  KeyComponentIndexSet(sets, 10, ZQ_KEYCOMPSA_SET1, KEYCOMPS);
}
void ZQ_PROPS_LLE_EXT::Statements(zq::Statements& s) { LleStatements(*this, s); }
void ZQ_PROPS_LLE_EXT::Equations(zq::EqnWalk& w) { LleEquations(*this, w); }
// The same sums on the linked X1 and X2, read through get().
double ZQ_PROPS_LLE_EXT::Sigma119569840(ZQ_StringSetIter&) { return WeightedSum(*this, X1.get(), MWC); }
double ZQ_PROPS_LLE_EXT::Sigma119571720(ZQ_StringSetIter&) { return WeightedSum(*this, X2.get(), MWC); }
double ZQ_PROPS_LLE_EXT::Sigma119572040(ZQ_StringSetIter&) { return WeightedSum(*this, X1.get(), VLSTDC); }
double ZQ_PROPS_LLE_EXT::Sigma119573840(ZQ_StringSetIter&) { return WeightedSum(*this, X2.get(), VLSTDC); }
// This first composition sum is over X2 and the next over X1, the reverse of the plain variant's
// order.
double ZQ_PROPS_LLE_EXT::Sigma119958256() { return CompositionSum(*this, X2.get()); }
double ZQ_PROPS_LLE_EXT::Sigma119958480() { return CompositionSum(*this, X1.get()); }

ZQ_EXPORT_TYPE(PROPS_LLE)
ZQ_EXPORT_TYPE(PROPS_LLE_EXT)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_LLE)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_LLE_EXT)
