/*
 * Supplies the shared flash globals, plus one statement program and one equation program for the
 * three two-phase flash types; each type forwards its Members, Dims, GlobalDefaults, Statements
 * and Equations to them. Both programs are templates over the type and read everything that varies
 * from its static kVariant (statement numbers, polymer equation names, flash block) and kSites
 * (call-site keys). Globals are registered before each type's member rows, and the global defaults
 * number the flash options first and the limits after them. The equations tie the phase fractions,
 * then choose one flash basis from FLASHBASIS and write its balances and property procedures into
 * the flash block.
 */
#include "library/properties/flash2.h"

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
#include "library/properties/site_keys.h"

using zq::each;
using zq::Sqrt;
using zq::Square;
using namespace zq::props;

namespace zq::props {

// The order of these add calls is the order of the globals, so FlashOptionDefaults must number its
// statements in the same sequence.
void FlashGlobals::RegisterFlashOptions(Registrar& r, ZQ_Global<ZQ_ONOFF>* stabilityCheck) {
  r.add(GLOBALFLASHBASIS, "GLOBALFLASHBASIS", "Global flash calculation method");
  r.add(GLOBALFLASHSMOOTHTOL, "GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash");
  if (stabilityCheck != nullptr)
    r.add(*stabilityCheck, "GLOBALLLSTABILITYCHECK",
          "Check for liquid-liquid stability - requires tearing = Update");
  r.add(GLOBALPROPDAMPING, "GLOBALPROPDAMPING", "Flag for damping local property coefficients");
}

// Worked numbers: without a check, BASIS is 1, TOL is 2, DAMPING is 3 and the return is 4; with a
// check, the check takes 3, n becomes 4 for DAMPING, and the return is 5.
int FlashGlobals::FlashOptionDefaults(Statements& s, ZQ_Global<ZQ_ONOFF>* stabilityCheck) {
  s.value(1, GLOBALFLASHBASIS.get(), "Equation");
  s.value(2, GLOBALFLASHSMOOTHTOL.get(), 1e-06);
  int n = 3;
  if (stabilityCheck != nullptr) s.value(n++, stabilityCheck->get(), "On");
  s.value(n, GLOBALPROPDAMPING.get(), "Off");
  return n + 1;
}

// Options go before limits, so the limit globals follow them in the same order that their default
// statements do.
void FlashGlobals::RegisterFlashGlobals(Registrar& r, ZQ_Global<ZQ_ONOFF>* stabilityCheck) {
  RegisterFlashOptions(r, stabilityCheck);
  RegisterLimits(r);
}

void FlashGlobals::FlashGlobalDefaults(Statements& s, ZQ_Global<ZQ_ONOFF>* stabilityCheck) {
  // The limits' statements are numbered from where the options stop (4 without the check), so the
  // two sets never share a number.
  LimitDefaults(s, FlashOptionDefaults(s, stabilityCheck));
}

// The header undefines its ZQ_MEMBER_ROWS at its end, so it is set again here for the passes
// include to expand over the flash2 member rows, then removed right after.
#define ZQ_MEMBER_ROWS "library/properties/flash2_members.def"
#include "library/properties/variant_member_passes.inc"
#undef ZQ_MEMBER_ROWS

namespace {

// Writes a variant's statements in ascending statement number, taking each number from the
// variant's table; a zero number skips the statement, which is how the external variant omits
// EFFTYPE and the even X, Y and Z compositions.
template <class M>
void Flash2Statements(M& m, Statements& s) {
  const Flash2Numbers& n = M::kVariant.numbers;
  m.ModeFromGlobal(s, n.propmode, m.PROPMODE);
  if (n.efftype != 0) s.value(n.efftype, Linked(m.EFFTYPE), "Vaporization");
  // Each flash option copies its global's current value, and only when the global link resolves;
  // an unlinked global leaves that statement unwritten.
  if (auto* g = m.GLOBALFLASHBASIS.get()) s.value(n.flashbasis, m.FLASHBASIS, g->v());
  if (auto* g = m.GLOBALPROPDAMPING.get()) s.value(n.propdamping, m.PROPDAMPING, g->v());
  if (auto* g = m.GLOBALFLASHSMOOTHTOL.get()) s.value(n.smoothtol, m.FLASHSMOOTHTOL, g->v());
  // VALIDPHASES has to land in numeric order: the plain variant numbers it 30, after the bounds at
  // 14, so it is written near the end, while the external (13 before 14) and entropy (14 before
  // 15) variants write it here.
  const bool validPhasesFirst = n.validphases < n.bounds;
  if (validPhasesFirst) s.value(n.validphases, m.VALIDPHASES, "Vapor-Liquid");
  // The bounds take four statements from n.bounds on, so the next entry in every column starts
  // four numbers later (18 after 14 in the plain column).
  m.StateBounds(s, n.bounds, Linked(m.T), Linked(m.P));
  if (n.x != 0) EvenComposition(s, n.x, Linked(m.X), m);
  if (n.y != 0) EvenComposition(s, n.y, Linked(m.Y), m);
  if (n.z != 0) EvenComposition(s, n.z, &m.Z, m);
  // VFR is the extended vapour fraction of Required_VF, which the phase factors can move outside
  // [0, 1]; the bounds -1 and 2 leave room for that.
  s.lower(n.vfrLower, m.VFR, -1);
  s.upper(n.vfrUpper, m.VFR, 2);
  const ZQ_SetValue& comps = Components(m);
  // Every EFF element is fixed and set to 1.0 under one pair of statement numbers; the spec pass
  // runs first because its number is the lower one in every column.
  for (auto& e : Elements(m.EFF, comps)) s.spec(n.effSpec, e, SpecFixed);
  for (auto& e : Elements(m.EFF, comps)) s.value(n.eff, e, 1.0);
  // Only the plain variant defaults YIN, and only the entropy variant fixes it; the external
  // variant does neither.
  if (n.yin != 0) EvenComposition(s, n.yin, &m.YIN, m);
  if (n.yinSpec != 0)
    for (auto& e : Elements(m.YIN, comps)) s.spec(n.yinSpec, e, SpecFixed);
  // RESID is fixed at zero for every component, in the same spec-then-value order as EFF.
  for (auto& e : Elements(m.RESID, comps)) s.spec(n.residSpec, e, SpecFixed);
  for (auto& e : Elements(m.RESID, comps)) s.value(n.resid, e, 0.0);
  PolymerDefaults(s, n.polymer, m.POLYMERPROP, m.SEGMENTS, m);
  if (!validPhasesFirst) s.value(n.validphases, m.VALIDPHASES, "Vapor-Liquid");
  // Written last because the rigorous statement has the highest number in every column (31, 26,
  // 31), after the plain variant's VALIDPHASES at 30.
  RigorousForPolymer(s, n.rigorous, m.PROPMODE, m.POLYMERPROP);
}

// The equations of every variant. Blocks 1 and 2 tie the phase fractions and the extended vapour
// fraction; the entropy variant adds its entropy balance as block 3; the next block is the decision on
// the flash basis, whose every equation and site lies in that one group.
template <class M>
void Flash2Equations(M& m, EqnWalk& w) {
  const Flash2Variant& variant = M::kVariant;
  const Flash2Names& names = variant.names;
  const Flash2Sites& site = M::kSites;
  // This is 3 in the plain and external variants and 4 in the entropy one, taken from their
  // kVariant.
  const int b = variant.flashBlock;
  const ZQ_SetValue& comps = Components(w, m);
  // SEGMENTS is read once and used for the segment flows SFLOWC that the polymer procedures take.
  const ZQ_SetValue& segments = w.read(m.SEGMENTS);

  // The properties that may be the enclosing model's: pointers for procedure arguments (null when the
  // link is missing), terms for equations.
  auto* T = Linked(m.T);
  auto* P = Linked(m.P);
  auto* X = Linked(m.X);
  auto* Y = Linked(m.Y);
  auto* LF = Linked(m.LF);
  auto* VF = Linked(m.VF);
  auto* HL = Linked(m.HL);
  auto* HV = Linked(m.HV);
  auto* RHOV = Linked(m.RHOV);
  auto* MWV = Linked(m.MWV);
  // These are equation terms for the linked phase fractions and enthalpies; the pointers above
  // stay in use wherever a procedure needs an argument.
  const auto lf = Node(LF);
  const auto vf = Node(VF);
  const auto hl = Node(HL);
  const auto hv = Node(HV);
  // Composition terms are looked up per component name, so x(i) and y(i) work the same whether X
  // and Y are own members or the enclosing model's.
  auto x = [&](ZQ_StringSetIter& i) { return Node(At(X, i.v())); };
  auto y = [&](ZQ_StringSetIter& i) { return Node(At(Y, i.v())); };

  // Sites by kind: a flash procedure, a rigorous property procedure, a local fit, a local procedure, and
  // the phase factor.
  auto flash = [&](int key) { return FlashSite(m, key); };
  auto rig = [&](int key) { return Rigorous(m, key); };
  auto fit = [&](int key, int mode) { return Fit(m, key, mode); };
  auto phaseFactor = [](int key) { return PhaseFactor(key); };

  // The efficiency type is the enclosing model's in the external variant.
  auto vaporization = [&] { return IsVaporization(w, Linked(m.EFFTYPE)); };

  // vf + lf = 1 in every basis; with vf = 0.3 this gives lf = 0.7.
  w.eq(1, "Phase_fractions", 1.0 - (vf + lf));
  // VFR = vf - VFACTOR + LFACTOR; with both factors at 0 and vf = 0.3, VFR = 0.3.
  w.eq(2, "Required_VF", m.VFR - ((vf - m.VFACTOR) + m.LFACTOR));
  // The requires-expression compiles this equation only into a type that has a member S.
  if constexpr (requires { m.S; }) w.eq(3, "Entr_constraint", m.S - (vf * m.SV + lf * m.SL));

  // Equation and SmoothEquation share the enthalpy, component and Equilibrium2 balances and differ
  // only in how the phase factors are tied to the fractions.
  const bool equation = TextIs(w.read(m.FLASHBASIS), "Equation");
  if (equation || TextIs(w.read(m.FLASHBASIS), "SmoothEquation")) {
    w.eq(b, "Enth_constraint", m.H - (vf * hv + lf * hl));
    // There is one balance per component, Z(c) = vf*y(c) + lf*x(c); for example Z = 0.5 with vf =
    // 0.4, y = 0.8, lf = 0.6 and x = 0.3 (0.32 + 0.18).
    w.forEachText(comps, [&](ZQ_StringSetIter& i) {
      w.eq(b, "Comp_constraint", Node(m.Z.find(i.v())) - (vf * y(i) + lf * x(i)));
    });
    // VFACTOR + sum(y) = LFACTOR + sum(x); when both sums are 1, the two factors must be equal.
    w.eq(b, "Equilibrium2", (m.VFACTOR + SigmaText(comps, y)) - (m.LFACTOR + SigmaText(comps, x)));
    if (equation) {
      // The phase-factor procedures relate each fraction to its factor through ZFACTOR, which
      // Equilibrium5 holds at 1.
      w.call<ZQProc_PPHASEFAC>(b, "Equilibrium3", phaseFactor(site.Equilibrium3), LF, m.LFACTOR, m.ZFACTOR);
      w.call<ZQProc_PPHASEFAC>(b, "Equilibrium4", phaseFactor(site.Equilibrium4), VF, m.VFACTOR, m.ZFACTOR);
      w.eq(b, "Equilibrium5", -1.0 + m.ZFACTOR);
    } else {
      // SmoothMin with FLASHSMOOTHTOL takes the place of the procedures here, so ZFACTOR and
      // Equilibrium5 are not written in this basis.
      w.eq(b, "Equilibrium3", SmoothMin(m.LFACTOR, lf, m.FLASHSMOOTHTOL));
      w.eq(b, "Equilibrium4", SmoothMin(m.VFACTOR, vf, m.FLASHSMOOTHTOL));
    }
    // Rigorous mode calls property procedures on T, P and the compositions; otherwise PFLASH2_PAR
    // makes a local fit, and the local procedures take the DSID it yields.
    if (IsRigorous(w, m.PROPMODE)) {
      w.call<ZQProc_PENTH_MOL_VAP>(b, "Rig_enth_mol_vap", rig(site.Rig_enth_mol_vap), T, P, each(Y, comps),
                                   HV);
      w.call<ZQProc_PDENS_MOL_VAP>(b, "Rig_dens_mol_vap", rig(site.Rig_dens_mol_vap), T, P, each(Y, comps),
                                   RHOV);
      w.eq(b, "Rig_mole_dens_liq", MolarDensityOfMass(m.RHOML, m.MWL, m.RHOL));
      w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_liq", rig(site.Rig_MW_liq), each(X, comps), m.MWL);
      w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_vap", rig(site.Rig_MW_vap), each(Y, comps), MWV);
      if constexpr (requires { m.SV; })
        w.call<ZQProc_PENTR_MOL_VAP>(b, "Rig_entr_mol_vap", rig(site.Rig_entr_mol_vap), T, P, each(Y, comps),
                                     m.SV);
      // A POLYMERPROP of "No" selects the plain liquid procedures; any other value selects the
      // polymer ones, which also take ZMOMC, the segment flows and SMOMC.
      if (TextIs(w.read(m.POLYMERPROP), "No")) {
        w.call<ZQProc_PENTH_MOL_LIQ>(b, "Rig_enth_mol_liq", rig(site.Rig_enth_mol_liq), T, P, each(X, comps),
                                     HL);
        w.call<ZQProc_PDENS_MOL_LIQ>(b, "Rig_dens_mol_liq", rig(site.Rig_dens_mol_liq), T, P, each(X, comps),
                                     m.RHOL);
        if constexpr (requires { m.SL; })
          w.call<ZQProc_PENTR_MOL_LIQ>(b, "Rig_entr_mol_liq", rig(site.Rig_entr_mol_liq), T, P,
                                       each(X, comps), m.SL);
        // Vaporization efficiency uses the YKX equilibrium on EFF; otherwise the Murphree form is
        // used, which also takes the inlet vapour YIN.
        if (vaporization()) {
          w.call<ZQProc_PYKX>(b, "Rig_Equilibrium1a", rig(site.Rig_Equilibrium1a), each(Y, comps),
                              each(X, comps), each(m.EFF, comps), 0.0, T, P, m.VALIDPHASES,
                              each(m.RESID, comps));
        } else {
          w.call<ZQProc_PYKX_MURPHREE>(b, "Rig_Equilibrium1b", rig(site.Rig_Equilibrium1b), each(Y, comps),
                                       each(X, comps), each(m.EFF, comps), 0.0, each(m.YIN, comps), T, P,
                                       m.VALIDPHASES, each(m.RESID, comps));
        }
      } else {
        // The name comes from the variant's table: ZQ_Eqn20 in the plain and external variants,
        // ZQ_Eqn23 in the entropy one.
        w.call<ZQProc_PENTH_MOL_LIQP>(b, names.enthLiqPol, rig(site.Rig_enth_mol_liq_pol), T, P,
                                      each(X, comps), m.ZMOMC, each(m.SFLOWC, segments), m.SMOMC, HL);
        w.call<ZQProc_PDENS_MOL_LIQP>(b, names.densLiqPol, rig(site.Rig_dens_mol_liq_pol), T, P,
                                      each(X, comps), m.ZMOMC, each(m.SFLOWC, segments), m.SMOMC, m.RHOL);
        if constexpr (requires { m.SL; })
          w.call<ZQProc_PENTR_MOL_LIQP>(b, names.entrLiqPol, rig(site.Rig_entr_mol_liq_pol), T, P,
                                        each(X, comps), m.ZMOMC, each(m.SFLOWC, segments), m.SMOMC, m.SL);
        w.call<ZQProc_PKVALUESP_MOL>(b, names.kvaluesPol, rig(site.Rig_kvalues_pol), T, P, each(X, comps),
                                     m.ZMOMC, each(m.SFLOWC, segments), m.SMOMC, each(Y, comps),
                                     each(m.K, comps));
        if (vaporization()) {
          w.call<ZQProc_PYKXP>(b, "Rig_Equilibrium1a", rig(site.Rig_Equilibrium1a_pol), each(Y, comps),
                               each(X, comps), each(m.EFF, comps), 0.0, T, P, m.ZMOMC,
                               each(m.SFLOWC, segments), m.SMOMC, m.VALIDPHASES, each(m.RESID, comps));
        } else {
          // With polymer properties, the Murphree relation is written as an equation on the K
          // values from above, y = yin + EFF*(K*x - yin); yin = 0.1, EFF = 0.5, K = 2 and x = 0.2
          // give y = 0.25.
          w.forEachText(comps, [&](ZQ_StringSetIter& i) {
            const auto yin = Node(m.YIN.find(i.v()));
            w.eq(b, "Rig_Equilibrium1b",
                 y(i) - (yin + Node(m.EFF.find(i.v())) * (Node(m.K.find(i.v())) * x(i) - yin)));
          });
        }
      }
    } else {
      // The damping flag picks both the fit site and the procedure's 0 or 1 argument, so the
      // damped and undamped fits keep separate call-site keys.
      if (TextIs(w.read(m.PROPDAMPING), "Off")) {
        w.call<ZQProc_PFLASH2_PAR>(b, "Loc_flash2_par", fit(site.Loc_flash2_par, 10), T, P, each(X, comps),
                                   each(Y, comps), LF, each(m.K, comps), HL, HV, m.RHOML, RHOV, m.MWL, MWV, 0,
                                   m.DSID);
      } else {
        w.call<ZQProc_PFLASH2_PAR>(b, "Loc_flash2_par", fit(site.Loc_flash2_par_damped, 10), T, P,
                                   each(X, comps), each(Y, comps), LF, each(m.K, comps), HL, HV, m.RHOML,
                                   RHOV, m.MWL, MWV, 1, m.DSID);
      }
      // One procedure object per component, each given the component's name.
      if (vaporization()) {
        w.forEachText(comps, [&](ZQ_StringSetIter& i) {
          w.call<ZQProc_PYKXL>(b, "Loc_Equilibrium1a", rig(site.Loc_Equilibrium1a), At(Y, i.v()),
                               At(X, i.v()), m.EFF.find(i.v()), 0.0, T, P, i, m.DSID, 1, m.RESID.find(i.v()));
        });
      } else {
        w.forEachText(comps, [&](ZQ_StringSetIter& i) {
          w.call<ZQProc_PYKX_MURPHREEL>(b, "Loc_Equilibrium1b", rig(site.Loc_Equilibrium1b), At(Y, i.v()),
                                        At(X, i.v()), m.EFF.find(i.v()), 0.0, m.YIN.find(i.v()), T, P, i,
                                        m.DSID, 1, m.RESID.find(i.v()));
        });
      }
      // These local procedures take the DSID produced by Loc_flash2_par rather than T, P and the
      // compositions alone.
      w.call<ZQProc_PENTH_MOL_VAPL>(b, "Loc_enth_mol_vap", Local(site.Loc_enth_mol_vap), T, P, each(Y, comps),
                                    m.DSID, HV);
      w.call<ZQProc_PDENS_MOL_VAPL>(b, "Loc_dens_mol_vap", Local(site.Loc_dens_mol_vap), T, P, m.DSID, RHOV);
      w.call<ZQProc_PENTH_MOL_LIQL>(b, "Loc_enth_mol_liq", Local(site.Loc_enth_mol_liq), T, each(X, comps),
                                    m.DSID, 1, HL);
      w.call<ZQProc_PDENS_MASS_LIQL>(b, "Loc_dens_mass_liq", Local(site.Loc_dens_mass_liq), T, m.DSID, 1,
                                     m.RHOML);
      w.call<ZQProc_PMOLWEIGHTL>(b, names.locMwLiq, Local(site.Loc_MW_liq), each(X, comps), m.DSID, m.MWL);
      // RHOL is derived from the local mass density RHOML and MWL through the same relation the
      // rigorous branch writes as Rig_mole_dens_liq.
      w.eq(b, "Loc_mole_dens_liq", MolarDensityOfMass(m.RHOML, m.MWL, m.RHOL));
      w.call<ZQProc_PMOLWEIGHTL>(b, "Loc_MW_vap", Local(site.Loc_MW_vap), each(Y, comps), m.DSID, MWV);
      w.call<ZQProc_PKVALUESL>(b, names.locKvalues, Local(site.Loc_kvalues), T, P, m.DSID, 1,
                               each(m.K, comps));
      // Only a type with DSID_ENTR_LIQ gets a separate entropy fit for each phase, and the local
      // entropies SV and SL computed from them.
      if constexpr (requires { m.DSID_ENTR_LIQ; }) {
        w.call<ZQProc_PLIQ_ENTR_PAR>(b, "Loc_entr_liq_par", fit(site.Loc_entr_liq_par, 5), T, P,
                                     each(X, comps), m.DSID_ENTR_LIQ);
        w.call<ZQProc_PVAP_ENTR_PAR>(b, "Loc_entr_vap_par", fit(site.Loc_entr_vap_par, 5), T, P,
                                     each(Y, comps), m.DSID_ENTR_VAP);
        w.call<ZQProc_PENTR_MOL_VAPL>(b, "Loc_entr_mol_vap", Local(site.Loc_entr_mol_vap), T, P,
                                      each(Y, comps), m.DSID_ENTR_VAP, m.SV);
        w.call<ZQProc_PENTR_MOL_LIQL>(b, "Loc_entr_mol_liq", Local(site.Loc_entr_mol_liq), T, each(X, comps),
                                      m.DSID_ENTR_LIQ, m.SL);
      }
    }
    // Returning here keeps the procedure-basis equations below out of the Equation and
    // SmoothEquation walks.
    return;
  }

  // The procedure bases: the phase factors as in the "Equation" basis, one flash procedure on the pair
  // of specified quantities the basis names, and the remaining properties from rigorous procedures.
  w.call<ZQProc_PPHASEFAC>(b, "Equilibrium3", phaseFactor(site.Proc_Equilibrium3), LF, m.LFACTOR, m.ZFACTOR);
  w.call<ZQProc_PPHASEFAC>(b, "Equilibrium4", phaseFactor(site.Proc_Equilibrium4), VF, m.VFACTOR, m.ZFACTOR);
  w.eq(b, "Equilibrium5", -1.0 + m.ZFACTOR);
  const bool plain = TextIs(w.read(m.POLYMERPROP), "No");
  // Z and the segment flows are built once and passed to whichever flash procedure the basis
  // selects.
  auto z = each(m.Z, comps);
  auto sflowc = each(m.SFLOWC, segments);
  // "ProcedurePH" is tested before "Procedure", as the names are matched whole.
  if (TextIs(w.read(m.FLASHBASIS), "ProcedurePH")) {
    // P and H are inputs here, so no enthalpy balance is written; the procedure yields T, VF, both
    // compositions and the phase enthalpies.
    if (plain)
      w.call<ZQProc_PFLASHPH>(b, "Proc_flashPH", flash(site.Proc_flashPH), P, m.H, z, T, VF, each(Y, comps),
                              each(X, comps), HV, HL);
    else
      w.call<ZQProc_PFLASHPHP>(b, "Proc_flashPHPol", flash(site.Proc_flashPHPol), P, m.H, z, m.ZMOMC, sflowc,
                               m.SMOMC, T, VF, each(Y, comps), each(X, comps), HV, HL);
  } else if (TextIs(w.read(m.FLASHBASIS), "ProcedurePV")) {
    // The PV, TV and plain Procedure bases do not take H, so each one adds the enthalpy balance to
    // tie H to the phase enthalpies they return.
    w.eq(b, "Enth_constraint", m.H - (vf * hv + lf * hl));
    if (plain)
      w.call<ZQProc_PFLASHPV>(b, "Proc_flashPV", flash(site.Proc_flashPV), P, VF, z, T, each(Y, comps),
                              each(X, comps), HV, HL);
    else
      w.call<ZQProc_PFLASHPVP>(b, "Proc_flashPVOL", flash(site.Proc_flashPVOL), P, VF, z, m.ZMOMC, sflowc,
                               m.SMOMC, T, each(Y, comps), each(X, comps), HV, HL);
  } else if (TextIs(w.read(m.FLASHBASIS), "ProcedureTV")) {
    w.eq(b, "Enth_constraint", m.H - (vf * hv + lf * hl));
    if (plain)
      w.call<ZQProc_PFLASHTV>(b, "Proc_flashTV", flash(site.Proc_flashTV), T, VF, z, P, each(Y, comps),
                              each(X, comps), HV, HL);
    else
      w.call<ZQProc_PFLASHTVP>(b, "Proc_flashTVOL", flash(site.Proc_flashTVOL), T, VF, z, m.ZMOMC, sflowc,
                               m.SMOMC, P, each(Y, comps), each(X, comps), HV, HL);
  } else if (TextIs(w.read(m.FLASHBASIS), "Procedure")) {
    w.eq(b, "Enth_constraint", m.H - (vf * hv + lf * hl));
    if (plain)
      w.call<ZQProc_PFLASH>(b, "Proc_flash", flash(site.Proc_flash), T, P, z, each(Y, comps), each(X, comps),
                            VF, HV, HL);
    else
      w.call<ZQProc_PFLASHP_MOL>(b, "Proc_flashPol", flash(site.Proc_flashPol), T, P, z, m.ZMOMC, sflowc,
                                 m.SMOMC, each(Y, comps), each(X, comps), VF, HV, HL);
  }
  // After any basis, the liquid density, the K values and, for a type with SL, the liquid entropy
  // come from rigorous procedures; if FLASHBASIS matches none of the four names, these and the
  // phase factors are all that is written.
  if (plain) {
    w.call<ZQProc_PDENS_MOL_LIQ>(b, "Proc_dens_mol_liq", rig(site.Proc_dens_mol_liq), T, P, each(X, comps),
                                 m.RHOL);
    w.call<ZQProc_PKVALUES>(b, "Proc_kvalues", rig(site.Proc_kvalues), T, P, each(X, comps), each(Y, comps),
                            each(m.K, comps));
    if constexpr (requires { m.SL; })
      w.call<ZQProc_PENTR_MOL_LIQ>(b, "Proc_entr_mol_liq", rig(site.Proc_entr_mol_liq), T, P, each(X, comps),
                                   m.SL);
  } else {
    w.call<ZQProc_PDENS_MOL_LIQP>(b, "Proc_dens_mol_liqPol", rig(site.Proc_dens_mol_liqPol), T, P,
                                  each(X, comps), m.ZMOMC, sflowc, m.SMOMC, m.RHOL);
    w.call<ZQProc_PKVALUESP_MOL>(b, "Proc_kvaluesPol", rig(site.Proc_kvaluesPol), T, P, each(X, comps),
                                 m.ZMOMC, sflowc, m.SMOMC, each(Y, comps), each(m.K, comps));
    if constexpr (requires { m.SL; })
      w.call<ZQProc_PENTR_MOL_LIQP>(b, "Proc_entr_mol_pol", rig(site.Proc_entr_mol_pol), T, P, each(X, comps),
                                    m.ZMOMC, sflowc, m.SMOMC, m.SL);
  }
  w.call<ZQProc_PDENS_MOL_VAP>(b, "Proc_dens_mol_vap", rig(site.Proc_dens_mol_vap), T, P, each(Y, comps),
                               RHOV);
  // RHOML follows from RHOL and MWL, as in the rigorous branch.
  w.eq(b, "Proc_mole_dens_liq", MolarDensityOfMass(m.RHOML, m.MWL, m.RHOL));
  w.call<ZQProc_PMOLWEIGHT>(b, "Proc_MW_liq", rig(site.Proc_MW_liq), each(X, comps), m.MWL);
  w.call<ZQProc_PMOLWEIGHT>(b, "Proc_MW_vap", rig(site.Proc_MW_vap), each(Y, comps), MWV);
  if constexpr (requires { m.SV; })
    w.call<ZQProc_PENTR_MOL_VAP>(b, "Proc_entr_mol_vap", rig(site.Proc_entr_mol_vap), T, P, each(Y, comps),
                                 m.SV);
}

}  // namespace
}  // namespace zq::props

// ----------------------------------------------------------------------------------------------------------
// The plain flash.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH2, Model, PROPS_FLASH2)

const Flash2Variant ZQ_PROPS_FLASH2::kVariant{.numbers = {ZQ_FLASH2_NUMBERS(ZQ_FLASH2_PLAIN)},
                                              .names = {ZQ_FLASH2_NAMES(ZQ_FLASH2_PLAIN)},
                                              .flashBlock = 3};

// The site keys are built from the type, so the same site names give each variant its own keys.
const Flash2Sites ZQ_PROPS_FLASH2::kSites{ZQ_FLASH2_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2)};

// Flash globals are registered before the member rows, so they come first in registration order;
// none of the three types links a stability check.
void ZQ_PROPS_FLASH2::Members(zq::Registrar& r) {
  RegisterFlashGlobals(r);
  RegisterMembers(*this, r);
}

void ZQ_PROPS_FLASH2::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
// Without the stability check, the options take statements 1 to 3 and the limits start at 4.
void ZQ_PROPS_FLASH2::GlobalDefaults(zq::Statements& s) { FlashGlobalDefaults(s); }
void ZQ_PROPS_FLASH2::Statements(zq::Statements& s) { Flash2Statements(*this, s); }
void ZQ_PROPS_FLASH2::Equations(zq::EqnWalk& w) { Flash2Equations(*this, w); }
// Sums over this type's own Y; the external variant reaches its compositions through Y.get() and
// X.get() instead.
double ZQ_PROPS_FLASH2::Sigma118335992() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH2::Sigma118336056() { return CompositionSum(*this, &X); }

// ----------------------------------------------------------------------------------------------------------
// The flash on the enclosing model's state and results.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH2_EXT, Model, PROPS_FLASH2_EXT)

const Flash2Variant ZQ_PROPS_FLASH2_EXT::kVariant{.numbers = {ZQ_FLASH2_NUMBERS(ZQ_FLASH2_EXT)},
                                                  .names = {ZQ_FLASH2_NAMES(ZQ_FLASH2_EXT)},
                                                  .flashBlock = 3};

const Flash2Sites ZQ_PROPS_FLASH2_EXT::kSites{ZQ_FLASH2_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2_EXT)};

void ZQ_PROPS_FLASH2_EXT::Members(zq::Registrar& r) {
  RegisterFlashGlobals(r);
  RegisterMembers(*this, r);
}

void ZQ_PROPS_FLASH2_EXT::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_FLASH2_EXT::GlobalDefaults(zq::Statements& s) { FlashGlobalDefaults(s); }
void ZQ_PROPS_FLASH2_EXT::Statements(zq::Statements& s) { Flash2Statements(*this, s); }
void ZQ_PROPS_FLASH2_EXT::Equations(zq::EqnWalk& w) { Flash2Equations(*this, w); }
// Here the X sum has the lower number of the pair, the reverse of the plain and entropy variants.
double ZQ_PROPS_FLASH2_EXT::Sigma116842792() { return CompositionSum(*this, X.get()); }
double ZQ_PROPS_FLASH2_EXT::Sigma118363288() { return CompositionSum(*this, Y.get()); }

// ----------------------------------------------------------------------------------------------------------
// The flash with the phase and mixture entropies.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH2_ENTR, Model, PROPS_FLASH2_ENTR)

const Flash2Variant ZQ_PROPS_FLASH2_ENTR::kVariant{.numbers = {ZQ_FLASH2_NUMBERS(ZQ_FLASH2_ENTR)},
                                                   .names = {ZQ_FLASH2_NAMES(ZQ_FLASH2_ENTR)},
                                                   .flashBlock = 4};

// The entropy variant alone appends its entropy site keys after the shared ones.
const Flash2Sites ZQ_PROPS_FLASH2_ENTR::kSites{ZQ_FLASH2_SITES(
    ZQ_SITE_KEY, ZQ_PROPS_FLASH2_ENTR) ZQ_FLASH2_ENTROPY_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2_ENTR)};

void ZQ_PROPS_FLASH2_ENTR::Members(zq::Registrar& r) {
  RegisterFlashGlobals(r);
  RegisterMembers(*this, r);
}

void ZQ_PROPS_FLASH2_ENTR::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_FLASH2_ENTR::GlobalDefaults(zq::Statements& s) { FlashGlobalDefaults(s); }
void ZQ_PROPS_FLASH2_ENTR::Statements(zq::Statements& s) { Flash2Statements(*this, s); }
void ZQ_PROPS_FLASH2_ENTR::Equations(zq::EqnWalk& w) { Flash2Equations(*this, w); }
double ZQ_PROPS_FLASH2_ENTR::Sigma119030200() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH2_ENTR::Sigma119030424() { return CompositionSum(*this, &X); }

// Exports the three types under their container names.
ZQ_EXPORT_TYPE(PROPS_FLASH2)
ZQ_EXPORT_TYPE(PROPS_FLASH2_EXT)
ZQ_EXPORT_TYPE(PROPS_FLASH2_ENTR)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH2, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH2_EXT)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH2_ENTR)
