/*
 * Registers, sizes, defaults and writes the equations of a three-phase flash (a vapour Y and two
 * liquids X1 and X2) in three variants: the plain flash, the one with entropies, and the external
 * one. Every step is a template over the model M, and the compile-time tests kFlashEntropy,
 * kFlashPolymer and kFlashExternal decide which members and equations a variant gets. Each variant
 * differs only in its kVariant data (statement numbers, equation names, flash block, step orders)
 * and its kSites keys. Flash3Program reads KEYCOMPS and POLYMERPROP once, then branches on
 * FLASHBASIS. The equation bases write the equations themselves; the procedure bases hand the
 * flash to a key-component procedure.
 */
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

// Registration order matters: ZQ_KEYCOMPSA_SET1 comes before KEYCOMPSA, which Flash3Dims sizes
// over that set.
template <class M>
void Flash3Members(M& m, Registrar& r) {
  // Passing the stability-check global's address adds it to the shared flash globals;
  // Flash3GlobalDefaults passes the same address so its default is written too.
  m.RegisterFlashGlobals(r, &m.GLOBALLLSTABILITYCHECK);
  RegisterFlashLinks(m, r);
  RegisterFlashModes(m, r);
  r.add(m.LLSTABILITYCHECK, "LLSTABILITYCHECK", "Check for liquid-liquid stability");
  r.add(m.KEYCOMPS, "KEYCOMPS", "Key components");
  r.internalSet(m.ZQ_KEYCOMPSA_SET1, "ZQ_KEYCOMPSA_SET1");
  r.add(m.KEYCOMPSA, "KEYCOMPSA");
  r.add(m.LIQIDMETHOD, "LIQIDMETHOD", "Liquid phase identification method");
  r.add(m.VALIDPHASES, "VALIDPHASES");
  RegisterFlashState(m, r);
  r.add(m.K2, "K2");
  r.add(m.RHOML1, "RHOML1");
  r.add(m.RHOML2, "RHOML2");
  r.add(m.LOCK1, "LOCK1");
  r.add(m.LOCK2, "LOCK2");
  RegisterFlashFactors(m, r);
  // The three entropy coefficient sets exist only in the entropy variant, so this block is
  // compiled away for the others.
  if constexpr (kFlashEntropy<M>) {
    r.add(m.DSID_ENTR_VAP, "DSID_ENTR_VAP");
    r.add(m.DSID_ENTR_LIQ1, "DSID_ENTR_LIQ1");
    r.add(m.DSID_ENTR_LIQ2, "DSID_ENTR_LIQ2");
  }
  RegisterFlashPolymer(m, r);
}

// KEYCOMPSA runs over the internal key set, while K2 and the state arrays run over the model's
// component list; polymer members are sized only where the variant has polymer properties.
template <class M>
void Flash3Dims(M& m, Dimensions& d) {
  auto& comps = *m.ComponentList();
  d.over(m.KEYCOMPSA, m.ZQ_KEYCOMPSA_SET1);
  DimensionFlashState(m, comps, d);
  d.over(m.K2, comps);
  if constexpr (kFlashPolymer<M>) DimensionPolymerMembers(m, d);
}

template <class M>
void Flash3GlobalDefaults(M& m, Statements& s) {
  // The defaults are the shared flash ones, extended by the stability-check global.
  m.FlashGlobalDefaults(s, &m.GLOBALLLSTABILITYCHECK);
}

// The key-component set is sized from KEYCOMPS as it stands: before the defaults in the first pass, after
// them in the second.
template <class M>
void Flash3InternalSets(M& m, InternalSets& s) {
  // The key set takes statement number keySet, which is 10 in all three variants.
  KeyComponentIndexSet(s, M::kVariant.numbers.keySet, m.ZQ_KEYCOMPSA_SET1, m.KEYCOMPS);
}

// Statement numbers come from the variant's Flash3Numbers. Arrays use consecutive numbers from a
// base: in the plain flash the bounds start at 21, the compositions take 25 to 28, VFR takes 29
// and 30, and the efficiencies take 31 to 36, ahead of polymer at 37.
template <class M>
void Flash3Statements(M& m, Statements& s) {
  const Flash3Numbers& n = M::kVariant.numbers;
  FlashOptionStatements(m, s, n, "FULL");
  // LLSTABILITYCHECK is defaulted from the global only when that global exists; otherwise no
  // statement with this number is written.
  if (auto* g = m.GLOBALLLSTABILITYCHECK.get()) s.value(n.stability, m.LLSTABILITYCHECK, g->v());
  // An element whose key was added to KEYCOMPS since the set was last sized is missing: skipped.
  KeyComponentDefaults(s, n.keycomps, m.KEYCOMPS, m.KEYCOMPSA);
  s.value(n.validphases, m.VALIDPHASES, "Vapor-Liquid-Liquid");
  m.StateBounds(s, n.bounds, Linked(m.T), Linked(m.P));
  // The external variant has no composition statements; its compositions number is 0.
  if constexpr (!kFlashExternal<M>) {
    // X1, X2, Y and Z take four consecutive numbers in that order, 25 to 28 in the plain flash.
    EvenComposition(s, n.compositions, &m.X1, m);
    EvenComposition(s, n.compositions + 1, &m.X2, m);
    EvenComposition(s, n.compositions + 2, &m.Y, m);
    EvenComposition(s, n.compositions + 3, &m.Z, m);
  }
  // The lower and upper bounds of VFR take two consecutive numbers, vfr and vfr + 1.
  s.lower(n.vfr, m.VFR, -1);
  s.upper(n.vfr + 1, m.VFR, 1001);
  const ZQ_SetValue& comps = Components(m);
  // Each array uses two loops: every element's spec statement shares one number and comes before
  // the value statements, which share the next. EFF1 and EFF2 are fixed at 1, and RESID is fixed
  // at 0.
  for (auto& e : Elements(m.EFF1, comps)) s.spec(n.eff, e, SpecFixed);
  for (auto& e : Elements(m.EFF1, comps)) s.value(n.eff + 1, e, 1.0);
  for (auto& e : Elements(m.EFF2, comps)) s.spec(n.eff + 2, e, SpecFixed);
  for (auto& e : Elements(m.EFF2, comps)) s.value(n.eff + 3, e, 1.0);
  for (auto& e : Elements(m.RESID, comps)) s.spec(n.eff + 4, e, SpecFixed);
  for (auto& e : Elements(m.RESID, comps)) s.value(n.eff + 5, e, 0.0);
  // POLYMERPROP defaults to "No", which makes the program treat the mixture as conventional;
  // RigorousForPolymer then takes number n.rigorous (38 in the plain flash) and reads PROPMODE and
  // POLYMERPROP.
  if constexpr (kFlashPolymer<M>) {
    s.value(n.polymer, m.POLYMERPROP, "No");
    RigorousForPolymer(s, n.rigorous, m.PROPMODE, m.POLYMERPROP);
  }
}

// The equations of every variant. Blocks 1 and 2 tie the phase fractions and the extended vapour
// fraction; the entropy variant adds its entropy balance as block 3; the next block is the decision on
// the flash basis, whose every equation and site lies in that one group.
template <class M>
class Flash3Program : public FlashSteps<Flash3Program<M>, M> {
  using Base = FlashSteps<Flash3Program<M>, M>;
  // The friend declaration lets the CRTP base FlashSteps reach the private hooks, such as Liquid2
  // and Equilibria, which this class never calls itself.
  friend Base;
  ZQ_FLASH_STEPS_MEMBERS(Base);

 public:
  // keys is built once from KEYCOMPS as the walk reads it, and both paths use it. plain stays true
  // unless the variant has polymer options and POLYMERPROP is anything other than "No".
  Flash3Program(M& m, EqnWalk& w) : Base(m, w), keys(KeyComponentSet(w.read(m.KEYCOMPS))) {
    // Without polymer options every mixture takes the conventional procedures.
    if constexpr (kFlashPolymer<M>) plain = TextIs(w.read(m.POLYMERPROP), "No");
  }

  // The fraction blocks are written first, whatever the basis. "Equation" passes true and
  // "SmoothEquation" passes false. Any other text, including one that matches no procedure basis,
  // goes to ProcedureBases.
  void Run() {
    FractionBlocks();
    const bool equation = TextIs(w.read(m.FLASHBASIS), "Equation");
    if (equation || TextIs(w.read(m.FLASHBASIS), "SmoothEquation"))
      EquationBasis(equation);
    else
      ProcedureBases();
  }

 private:
  // Returns a callable rather than a bool, so Steps receives a test that yields !plain each time
  // it is asked.
  auto Polymer() {
    return [this] { return !plain; };
  }
  // True selects the vaporization-efficiency equilibria (the "a" forms); false selects the
  // Murphree forms, which also take YIN (the "b" forms).
  bool Vaporization() { return IsVaporization(w, Linked(m.EFFTYPE)); }

  // The balances, the summations and the phase factors, then the properties by PROPMODE.
  void EquationBasis(bool equation) {
    // The smooth basis writes its own phase factors and does not use the three Equilibrium sites.
    EnthalpyBalance();
    Summations("Comp_constraint");
    if (equation)
      PhaseFactors(site.Equilibrium5, site.Equilibrium6, site.Equilibrium7);
    else
      SmoothPhaseFactors();
    if (IsRigorous(w, m.PROPMODE))
      RigorousBranch();
    else
      LocalBranch();
  }

  // The fit of the local coefficients and the stability locks, from the whole three-phase state.
  void LockFit(int undamped, int damped) {
    // PROPDAMPING "Off" picks the undamped site key and passes flag 0. Any other text picks the
    // damped key and flag 1. The same fit yields both liquids' K values, enthalpies, densities,
    // molar weights, DSID and both locks.
    const bool off = TextIs(w.read(m.PROPDAMPING), "Off");
    w.call<ZQProc_PFLASH3KC_PAR>(b, "Loc_flash3_par", Fit(m, off ? undamped : damped, 25), T, P, comp(X1),
                                 comp(X2), comp(Y), LF1, LF2, comp(m.K1), comp(m.K2), HL1, HL2, HV, m.RHOML1,
                                 m.RHOML2, m.RHOL1, m.RHOL2, RHOV, m.MWL1, m.MWL2, MWV, off ? 0 : 1,
                                 m.LIQIDMETHOD, each(m.KEYCOMPSA, keys), m.DSID, m.LOCK1, m.LOCK2);
  }

  void RigorousBranch() {
    // The locks are fitted when the stability check is on (and, with polymer options, only for a
    // conventional mixture); else they are held at zero.
    if (plain && TextIs(w.read(m.LLSTABILITYCHECK), "On")) {
      LockFit(site.Rig_flash3_par, site.Rig_flash3_par_damped);
    } else {
      // The equation names come from the variant, so these same zero-lock equations are named
      // differently in the entropy variant.
      w.eq(b, v.names.lock1, EqualsZero(m.LOCK1));
      w.eq(b, v.names.lock2, EqualsZero(m.LOCK2));
    }
    // Steps runs the variant's rigorous order. In the plain flash the vapour and tie steps come
    // first, and the liquids' steps come after Split.
    Steps(Branch::Rigorous, v.rigorous, Polymer());
  }

  // Liquid 2's statements are liquid 1's with the other phase.
  bool Liquid2(FlashStep step, bool r, bool polymer) {
    return LiquidStep(this->template LiquidOn<2>(r), step, r, polymer);
  }

  void Equilibria(bool polymer) {
    if (polymer)
      PolymerEquilibrium();
    else
      RigorousEquilibrium();
  }

  // Each liquid's equilibrium with the vapour takes that liquid's lock, by reference.
  void RigorousEquilibrium() {
    // The lock is passed by reference, so the value that LockFit or the zero equations give each
    // liquid reaches its equilibrium.
    if (Vaporization()) {
      auto liquid = [&](const char* name, int key, auto* x, auto& eff, ZQ_NOTYPE& lock) {
        w.call<ZQProc_PYKX>(b, name, rig(key), comp(Y), comp(x), comp(eff), lock, T, P, m.VALIDPHASES,
                            comp(m.RESID));
      };
      liquid("Rig_Equilibrium1a", site.Rig_Equilibrium1a, X1, m.EFF1, m.LOCK1);
      liquid("Rig_Equilibrium2a", site.Rig_Equilibrium2a, X2, m.EFF2, m.LOCK2);
    } else {
      auto liquid = [&](const char* name, int key, auto* x, auto& eff, ZQ_NOTYPE& lock) {
        // The Murphree form also takes YIN, the vapour composition entering the stage.
        w.call<ZQProc_PYKX_MURPHREE>(b, name, rig(key), comp(Y), comp(x), comp(eff), lock, comp(m.YIN), T, P,
                                     m.VALIDPHASES, comp(m.RESID));
      };
      liquid("Rig_Equilibrium1b", site.Rig_Equilibrium1b, X1, m.EFF1, m.LOCK1);
      liquid("Rig_Equilibrium2b", site.Rig_Equilibrium2b, X2, m.EFF2, m.LOCK2);
    }
  }

  // Under polymer properties the vaporization equilibria take the polymer procedures and the Murphree
  // ones are written out: the lock scales the K value; all of liquid 1, then all of liquid 2.
  void PolymerEquilibrium() {
    // Without polymer properties the body is compiled away and the function writes nothing.
    if constexpr (kFlashPolymer<M>) {
      const Flash3Names& n = v.names;
      if (Vaporization()) {
        auto liquid = [&](const char* name, int key, auto* x, auto& eff, ZQ_NOTYPE& lock) {
          w.call<ZQProc_PYKXP>(b, name, rig(key), comp(Y), comp(x), comp(eff), lock, T, P, m.ZMOMC, seg(),
                               m.SMOMC, m.VALIDPHASES, comp(m.RESID));
        };
        liquid("Rig_Equilibrium1a", site.Rig_Equilibrium1a_pol, X1, m.EFF1, m.LOCK1);
        liquid("Rig_Equilibrium2a", site.Rig_Equilibrium2a_pol, X2, m.EFF2, m.LOCK2);
        // Returning here keeps the Murphree equations below from being written as well.
        return;
      }
      // Each component gets y = yin + eff·((1 + lock)·K·x − yin). For example, yin 0.2, eff 0.5,
      // lock 0, K 2 and x 0.3 give 0.2 + 0.5·(0.6 − 0.2) = 0.4. With eff 1 this reduces to y = (1
      // + lock)·K·x, and with eff 0 to y = yin.
      auto murphree = [&](const char* name, auto* x, auto& eff, ZQ_NOTYPE& lock, auto& k) {
        w.forEachText(comps, [&](ZQ_StringSetIter& i) {
          const auto yin = Node(m.YIN.find(i.v()));
          w.eq(b, name,
               y(i) - (yin + Node(eff.find(i.v())) *
                                 ((1 + lock) * Node(k.find(i.v())) * Node(At(x, i.v())) - yin)));
        });
      };
      murphree(n.murphree1Pol, X1, m.EFF1, m.LOCK1, m.K1);
      murphree(n.murphree2Pol, X2, m.EFF2, m.LOCK2, m.K2);
    }
  }

  // The local property models: the locks always come from the fit. One procedure object per component
  // and liquid, each given the component's name and the liquid's number; the liquids alternate component
  // by component.
  void LocalBranch() {
    // Unlike the rigorous branch, the local branch fits the locks whatever LLSTABILITYCHECK and
    // POLYMERPROP hold.
    LockFit(site.Loc_flash3_par, site.Loc_flash3_par_damped);
    if (Vaporization()) {
      // Inside one component's pass, liquid 1's call is written before liquid 2's, so the calls
      // interleave as component 1 liquid 1, component 1 liquid 2, component 2 liquid 1, and so on.
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        auto liquid = [&](const char* name, int key, auto* x, auto& eff, ZQ_NOTYPE& lock, int phase) {
          w.call<ZQProc_PYKXL>(b, name, rig(key), At(Y, i.v()), At(x, i.v()), eff.find(i.v()), lock, T, P, i,
                               m.DSID, phase, m.RESID.find(i.v()));
        };
        liquid("Loc_Equilibrium1a", site.Loc_Equilibrium1a, X1, m.EFF1, m.LOCK1, 1);
        liquid("Loc_Equilibrium2a", site.Loc_Equilibrium2a, X2, m.EFF2, m.LOCK2, 2);
      });
    } else {
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        auto liquid = [&](const char* name, int key, auto* x, auto& eff, ZQ_NOTYPE& lock, int phase) {
          w.call<ZQProc_PYKX_MURPHREEL>(b, name, rig(key), At(Y, i.v()), At(x, i.v()), eff.find(i.v()), lock,
                                        m.YIN.find(i.v()), T, P, i, m.DSID, phase, m.RESID.find(i.v()));
        };
        liquid("Loc_Equilibrium1b", site.Loc_Equilibrium1b, X1, m.EFF1, m.LOCK1, 1);
        liquid("Loc_Equilibrium2b", site.Loc_Equilibrium2b, X2, m.EFF2, m.LOCK2, 2);
      });
    }
    // The entropy fits are written before LocalProperties, which uses the DSID_ENTR sets they
    // yield.
    LocalEntropyFits();
    LocalProperties();
  }

  // The entropy variant fits its own coefficient sets, one per phase.
  void LocalEntropyFits() {
    if constexpr (kFlashEntropy<M>) {
      // Each phase's entropy set is fitted from T, P and that phase's composition alone.
      w.call<ZQProc_PLIQ_ENTR_PAR>(b, "Loc_entr_liq1_par", Fit(m, site.Loc_entr_liq1_par, 5), T, P, comp(X1),
                                   m.DSID_ENTR_LIQ1);
      w.call<ZQProc_PLIQ_ENTR_PAR>(b, "Loc_entr_liq2_par", Fit(m, site.Loc_entr_liq2_par, 5), T, P, comp(X2),
                                   m.DSID_ENTR_LIQ2);
      w.call<ZQProc_PVAP_ENTR_PAR>(b, "Loc_entr_vap_par", Fit(m, site.Loc_entr_vap_par, 5), T, P, comp(Y),
                                   m.DSID_ENTR_VAP);
    }
  }

  // One liquid's properties from the coefficient set DSID (its entropy from its own set).
  struct LocalLiquid {
    // The equation names, the site keys of the five calls, and the liquid number (1 or 2) that
    // selects the phase within DSID.
    const char *enth, *entr, *dens, *mw, *moleDens;
    int enthKey, entrKey, densKey, mwKey;
    int phase;
  };
  // The molar density is not fitted: it is tied by an equation to the fitted mass density and
  // molecular weight, so these two calls must write their results first. entropy is the pair from
  // LocalEntropy and is read only in the entropy variant.
  void LocalLiquidProperties(const LocalLiquid& l, auto* x, auto* h, ZQ_DENS_MASS_LIQ& rhoMass,
                             ZQ_MOLWEIGHT& mw, ZQ_DENS_MOL_LIQ& rho, [[maybe_unused]] auto entropy) {
    w.call<ZQProc_PENTH_MOL_LIQL>(b, l.enth, Local(l.enthKey), T, comp(x), m.DSID, l.phase, h);
    if constexpr (kFlashEntropy<M>)
      w.call<ZQProc_PENTR_MOL_LIQL>(b, l.entr, Local(l.entrKey), T, comp(x), entropy.first, entropy.second);
    w.call<ZQProc_PDENS_MASS_LIQL>(b, l.dens, Local(l.densKey), T, m.DSID, l.phase, rhoMass);
    w.call<ZQProc_PMOLWEIGHTL>(b, l.mw, Local(l.mwKey), comp(x), m.DSID, mw);
    w.eq(b, l.moleDens, MolarDensityOfMass(rhoMass, mw, rho));
  }
  // Phase 1 gives liquid 1's coefficient set and entropy result, and any other value gives liquid
  // 2's. Without entropies it returns 0, which LocalLiquidProperties never reads.
  auto LocalEntropy(int phase) {
    if constexpr (kFlashEntropy<M>)
      return phase == 1 ? std::pair{&m.DSID_ENTR_LIQ1, &m.SL1} : std::pair{&m.DSID_ENTR_LIQ2, &m.SL2};
    else
      return 0;
  }

  // Every property from the coefficient set DSID (the entropies from their own sets).
  void LocalProperties() {
    w.call<ZQProc_PENTH_MOL_VAPL>(b, "Loc_enth_mol_vap", Local(site.Loc_enth_mol_vap), T, P, comp(Y), m.DSID,
                                  HV);
    if constexpr (kFlashEntropy<M>)
      w.call<ZQProc_PENTR_MOL_VAPL>(b, "Loc_entr_mol_vap", Local(site.Loc_entr_mol_vap), T, P, comp(Y),
                                    m.DSID_ENTR_VAP, m.SV);
    w.call<ZQProc_PDENS_MOL_VAPL>(b, "Loc_dens_mol_vap", Local(site.Loc_dens_mol_vap), T, P, m.DSID, RHOV);
    LocalLiquidProperties(
        {"Loc_enth_mol_liq1", "Loc_entr_mol_liq1", "Loc_dens_mass_liq1", "Loc_MW_liq1", "Loc_mole_dens_liq1",
         site.Loc_enth_mol_liq1, site.Loc_entr_mol_liq1, site.Loc_dens_mass_liq1, site.Loc_MW_liq1, 1},
        X1, HL1, m.RHOML1, m.MWL1, m.RHOL1, LocalEntropy(1));
    LocalLiquidProperties(
        {"Loc_enth_mol_liq2", "Loc_entr_mol_liq2", "Loc_dens_mass_liq2", "Loc_MW_liq2", "Loc_mole_dens_liq2",
         site.Loc_enth_mol_liq2, site.Loc_entr_mol_liq2, site.Loc_dens_mass_liq2, site.Loc_MW_liq2, 2},
        X2, HL2, m.RHOML2, m.MWL2, m.RHOL2, LocalEntropy(2));
    w.call<ZQProc_PMOLWEIGHTL>(b, "Loc_MW_vap", Local(site.Loc_MW_vap), comp(Y), m.DSID, MWV);
    // Both liquids' K values come from the same DSID set; the phase argument 1 or 2 tells them
    // apart.
    w.call<ZQProc_PKVALUESL>(b, "Loc_kvalues1", Local(site.Loc_kvalues1), T, P, m.DSID, 1, comp(m.K1));
    w.call<ZQProc_PKVALUESL>(b, "Loc_kvalues2", Local(site.Loc_kvalues2), T, P, m.DSID, 2, comp(m.K2));
  }

  // The procedure bases: the phase factors as in the "Equation" basis, one key-component flash on the
  // pair of specified quantities the basis names, and the remaining properties from rigorous procedures.
  void ProcedureBases() {
    // Unlike the equation bases, the procedure bases always use the equilibrium phase factors,
    // with their own site keys.
    PhaseFactors(site.Proc_Equilibrium5, site.Proc_Equilibrium6, site.Proc_Equilibrium7);
    const Flash3Names& n = v.names;
    auto z = comp(m.Z);
    auto keyComponents = each(m.KEYCOMPSA, keys);
    // Maps a site key to the flash's call-site value, so each basis below writes only the key.
    auto flash = [&](int key) { return FlashSite(m, key); };
    // A polymer flash takes the polymer attributes where the key-component flash takes the liquid
    // identification; the outputs are the same.
    auto polymerFlash = [&](auto tag, const char* name, int key, auto* first, auto* second,
                            auto&&... outputs) {
      if constexpr (kFlashPolymer<M>) {
        using Proc = typename decltype(tag)::type;
        w.call<Proc>(b, name, flash(key), first, second, z, m.ZMOMC, seg(), m.SMOMC, outputs...);
      }
    };
    // "ProcedurePH" is tested before "Procedure", as the names are matched whole.
    if (TextIs(w.read(m.FLASHBASIS), "ProcedurePH")) {
      // The PH basis writes no enthalpy balance, because H is passed to the flash as a specified
      // quantity; it solves for T, VF, the three compositions, LF2 and the phase enthalpies.
      if (plain)
        w.call<ZQProc_PFLASH3PHKC>(b, n.flashPH, flash(site.Proc_flashPH), P, &m.H, z, m.RIGOR, m.LIQIDMETHOD,
                                   keyComponents, T, VF, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
      else
        polymerFlash(std::type_identity<ZQProc_PFLASH3PHP>{}, "Proc_flashPHPol", site.Proc_flashPHPol, P,
                     &m.H, T, VF, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
    } else if (TextIs(w.read(m.FLASHBASIS), "ProcedurePV")) {
      // PV, TV and Procedure write the enthalpy balance, since H is not an input to their flash;
      // PV solves for T and TV solves for P.
      EnthalpyBalance();
      if (plain)
        w.call<ZQProc_PFLASH3PVKC>(b, n.flashPV, flash(site.Proc_flashPV), P, VF, z, m.RIGOR, m.LIQIDMETHOD,
                                   keyComponents, T, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
      else
        polymerFlash(std::type_identity<ZQProc_PFLASH3PVP>{}, "Proc_flashPVPol", site.Proc_flashPVPol, P, VF,
                     T, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
    } else if (TextIs(w.read(m.FLASHBASIS), "ProcedureTV")) {
      EnthalpyBalance();
      if (plain)
        w.call<ZQProc_PFLASH3TVKC>(b, n.flashTV, flash(site.Proc_flashTV), T, VF, z, m.RIGOR, m.LIQIDMETHOD,
                                   keyComponents, P, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
      else
        polymerFlash(std::type_identity<ZQProc_PFLASH3TVP>{}, "Proc_flashTVPol", site.Proc_flashTVPol, T, VF,
                     P, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
    } else if (TextIs(w.read(m.FLASHBASIS), "Procedure")) {
      EnthalpyBalance();
      // With T and P both given, VF is one of the outputs.
      if (plain)
        w.call<ZQProc_PFLASH3KC>(b, n.flash, flash(site.Proc_flash), T, P, z, m.RIGOR, m.LIQIDMETHOD,
                                 keyComponents, comp(Y), comp(X1), comp(X2), VF, LF2, HV, HL1, HL2);
      else
        polymerFlash(std::type_identity<ZQProc_PFLASH3P_MOL>{}, "Proc_flashPol", site.Proc_flashPol, T, P,
                     comp(Y), comp(X1), comp(X2), VF, LF2, HV, HL1, HL2);
    }
    // The tail runs in every procedure basis, even when FLASHBASIS matched none of the four names
    // and no flash was written. The tail has no enthalpy or equilibrium step, because every flash
    // above returns HV, HL1 and HL2.
    Steps(Branch::Procedure, v.procedureTail, Polymer());
  }

  // keys is fixed at construction, and plain defaults to the conventional case.
  const ZQ_SetValue keys;
  bool plain = true;
};

// Each equation walk builds a new program, so keys and plain reflect that walk's reads.
template <class M>
void Flash3Equations(M& m, EqnWalk& w) {
  Flash3Program<M>(m, w).Run();
}

using Step = FlashStep;

// The orders of the statements of the rigorous branch and of the procedure bases' tail: in the rigorous
// branch the vapour's properties and the tie of each liquid's densities come before the polymer test, in
// the tail after it.
constexpr Step kRigorous[] = {Step::EnthVap, Step::DensVap, Step::MoleDensLiq1, Step::MoleDensLiq2,
                              Step::MwLiq1,  Step::MwLiq2,  Step::MwVap,        Step::Split};
// Runs after Split once the polymer test is made; the equilibria come last, after both liquids' K
// values.
constexpr Step kRigorousSplit[] = {Step::EnthLiq1, Step::DensLiq1, Step::EnthLiq2,   Step::DensLiq2,
                                   Step::Kvalues1, Step::Kvalues2, Step::Equilibrium};
// In the tail the polymer split comes first, and the vapour density and the ties follow.
constexpr Step kTail[] = {Step::Split,  Step::DensVap, Step::MoleDensLiq1, Step::MoleDensLiq2,
                          Step::MwLiq1, Step::MwLiq2,  Step::MwVap};
// Only densities and K values are needed here, since the flash has already supplied the
// enthalpies.
constexpr Step kTailSplit[] = {Step::DensLiq1, Step::Kvalues1, Step::DensLiq2, Step::Kvalues2};

// The entropy variant: each phase's entropy after its enthalpy in the rigorous branch, after its K values
// (the vapour's after the density ties) in the tail.
constexpr Step kRigorousEntr[] = {Step::EnthVap,      Step::EntrVap,      Step::DensVap,
                                  Step::MoleDensLiq1, Step::MoleDensLiq2, Step::MwLiq1,
                                  Step::MwLiq2,       Step::MwVap,        Step::Split};
// Each liquid's entropy sits between its enthalpy and its density.
constexpr Step kRigorousSplitEntr[] = {Step::EnthLiq1, Step::EntrLiq1, Step::DensLiq1,
                                       Step::EnthLiq2, Step::EntrLiq2, Step::DensLiq2,
                                       Step::Kvalues1, Step::Kvalues2, Step::Equilibrium};
// The vapour entropy follows the two molar-density ties, ahead of the molecular weights.
constexpr Step kTailEntr[] = {Step::Split,   Step::DensVap, Step::MoleDensLiq1, Step::MoleDensLiq2,
                              Step::EntrVap, Step::MwLiq1,  Step::MwLiq2,       Step::MwVap};
// Each liquid's entropy follows its K values.
constexpr Step kTailSplitEntr[] = {Step::DensLiq1, Step::Kvalues1, Step::EntrLiq1,
                                   Step::DensLiq2, Step::Kvalues2, Step::EntrLiq2};

// The external variant: the equilibria first, then each phase's properties in turn; no polymer test.
constexpr Step kRigorousExt[] = {Step::Equilibrium,  Step::EnthVap,      Step::DensVap,  Step::EnthLiq1,
                                 Step::DensLiq1,     Step::MoleDensLiq1, Step::EnthLiq2, Step::DensLiq2,
                                 Step::MoleDensLiq2, Step::Kvalues1,     Step::Kvalues2, Step::MwLiq1,
                                 Step::MwLiq2,       Step::MwVap};
// Without a polymer test the external orders have no Split, and both variants pass an empty split
// list.
constexpr Step kTailExt[] = {Step::DensVap,      Step::DensLiq1, Step::MoleDensLiq1, Step::DensLiq2,
                             Step::MoleDensLiq2, Step::MwLiq1,   Step::MwLiq2,       Step::MwVap,
                             Step::Kvalues1,     Step::Kvalues2};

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
                                              .flashBlock = 3,
                                              .rigorous = {kRigorous, kRigorousSplit},
                                              .procedureTail = {kTail, kTailSplit}};

// The plain flash has the conventional and polymer keys but no entropy keys.
const Flash3Sites ZQ_PROPS_FLASH3::kSites{ZQ_FLASH3_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3)
                                              ZQ_FLASH3_POLYMER_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3)};

ZQ_FLASH_VARIANT_HOOKS(ZQ_PROPS_FLASH3, Flash3)
void ZQ_PROPS_FLASH3::InternalSets(zq::InternalSets& s) { Flash3InternalSets(*this, s); }
// Each returns CompositionSum over one phase; Y is summed by two of the four.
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
                                                   .flashBlock = 4,
                                                   .rigorous = {kRigorousEntr, kRigorousSplitEntr},
                                                   .procedureTail = {kTailEntr, kTailSplitEntr}};

// The entropy variant copies the plain flash's statement numbers but uses flashBlock 4, because
// its entropy balance takes block 3; its unnamed equations are numbered after the extra entropy
// equations.
const Flash3Sites ZQ_PROPS_FLASH3_ENTR::kSites{
    ZQ_FLASH3_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3_ENTR) ZQ_FLASH3_POLYMER_SITES(
        ZQ_SITE_KEY, ZQ_PROPS_FLASH3_ENTR) ZQ_FLASH3_ENTROPY_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3_ENTR)};

ZQ_FLASH_VARIANT_HOOKS(ZQ_PROPS_FLASH3_ENTR, Flash3)
void ZQ_PROPS_FLASH3_ENTR::InternalSets(zq::InternalSets& s) { Flash3InternalSets(*this, s); }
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
                                                  .flashBlock = 3,
                                                  .rigorous = {kRigorousExt, {}},
                                                  .procedureTail = {kTailExt, {}}};

// The external variant has only the conventional keys, and its polymer and entropy names are all
// nullptr.
const Flash3Sites ZQ_PROPS_FLASH3_EXT::kSites{ZQ_FLASH3_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH3_EXT)};

ZQ_FLASH_VARIANT_HOOKS(ZQ_PROPS_FLASH3_EXT, Flash3)
void ZQ_PROPS_FLASH3_EXT::InternalSets(zq::InternalSets& s) { Flash3InternalSets(*this, s); }
// The external variant reaches its phases through get() where the other variants take a member's
// address.
double ZQ_PROPS_FLASH3_EXT::Sigma119189960() { return CompositionSum(*this, X2.get()); }
double ZQ_PROPS_FLASH3_EXT::Sigma119190056() { return CompositionSum(*this, Y.get()); }
double ZQ_PROPS_FLASH3_EXT::Sigma119190600() { return CompositionSum(*this, Y.get()); }
double ZQ_PROPS_FLASH3_EXT::Sigma119190632() { return CompositionSum(*this, X1.get()); }

// All three types are exported under their model names.
ZQ_EXPORT_TYPE(PROPS_FLASH3)
ZQ_EXPORT_TYPE(PROPS_FLASH3_ENTR)
ZQ_EXPORT_TYPE(PROPS_FLASH3_EXT)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH3, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH3_ENTR)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH3_EXT)
