/*
 * Builds the equations of a vapour–organic liquid–free water flash in three variants: plain,
 * external (the enclosing model's state and results) and entropy. Each variant's registration,
 * dimensioning and default statements come from the templates below, with numbers and names taken
 * from its own kVariant. At equation time Flash2WProgram reads FLASHBASIS and writes one of two
 * things. The equation bases write rigorous or local property models. The procedure bases write a
 * three-phase flash call followed by a tail of property steps. Each variant's kVariant holds the
 * step orders, block numbers and equation names, and its kSites holds the call-site keys.
 */
#include "library/properties/flash2w.h"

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
#include "library/properties/water_sets.h"

using zq::each;
using zq::EqualsZero;
using zq::Sqrt;
using zq::Square;
using namespace zq::props;

namespace zq::props {

// Registers the globals every free-water variant shares. WATERID names the component that the
// free-water phase is allowed to hold.
void FreeWaterGlobals::RegisterFreeWaterGlobals(Registrar& r) {
  RegisterFlashOptions(r);
  RegisterMode(r);
  r.add(MWW, "MWW");
  RegisterBounds(r);
  r.add(WATERID, "WATERID", "Water component ID");
}

// WATERID defaults to the text "Water". A flowsheet whose water component has another name must
// set it, or Run fails both walks under the equation bases. MWW's default is the value that
// Flash2WStatements later copies into MWL2.
void FreeWaterGlobals::FreeWaterGlobalDefaults(Statements& s) {
  FlashOptionDefaults(s);
  ModeDefault(s, 4);
  s.value(5, MWW.get(), 18.01528);
  BoundDefaults(s, 6);
  s.value(10, WATERID.get(), "Water");
}

namespace {

using Step = FlashStep;

// The three DSID_ENTR members exist only where kFlashEntropy holds for M. The if constexpr keeps
// the other variants compiling without them.
template <class M>
void Flash2WMembers(M& m, Registrar& r) {
  m.RegisterFreeWaterGlobals(r);
  RegisterFlashLinks(m, r);
  RegisterFlashModes(m, r);
  RegisterFlashState(m, r);
  r.add(m.K1W, "K1W");
  r.add(m.K2W, "K2W");
  r.add(m.RHOML1, "RHOML1");
  r.add(m.RHOML2, "RHOML2");
  RegisterFlashFactors(m, r);
  if constexpr (kFlashEntropy<M>) {
    r.add(m.DSID_ENTR_VAP, "DSID_ENTR_VAP");
    r.add(m.DSID_ENTR_LIQ1, "DSID_ENTR_LIQ1");
    r.add(m.DSID_ENTR_WAT, "DSID_ENTR_WAT");
  }
  RegisterFlashPolymer(m, r);
}

// State arrays are sized over the component list. Polymer members are dimensioned only in variants
// where kFlashPolymer holds.
template <class M>
void Flash2WDims(M& m, Dimensions& d) {
  DimensionFlashState(m, *m.ComponentList(), d);
  if constexpr (kFlashPolymer<M>) DimensionPolymerMembers(m, d);
}

// Every variant shares the same global defaults, so this only forwards to FreeWaterGlobalDefaults.
template <class M>
void Flash2WGlobalDefaults(M& m, Statements& s) {
  m.FreeWaterGlobalDefaults(s);
}

// Each statement is numbered from the variant's Flash2WNumbers, so all variants share one order
// while using different numbers.
template <class M>
void Flash2WStatements(M& m, Statements& s) {
  const Flash2WNumbers& n = M::kVariant.numbers;
  FlashOptionStatements(m, s, n, "DECANT");
  m.StateBounds(s, n.bounds, Linked(m.T), Linked(m.P));
  // A zero number writes no even starting composition for that vector. The external variant sets
  // x1, x2, y and z to zero, so it writes none of these four.
  if (n.x1 != 0) EvenComposition(s, n.x1, Linked(m.X1), m);
  if (n.x2 != 0) EvenComposition(s, n.x2, Linked(m.X2), m);
  if (n.y != 0) EvenComposition(s, n.y, Linked(m.Y), m);
  if (n.z != 0) EvenComposition(s, n.z, &m.Z, m);
  s.lower(n.vfrLower, m.VFR, -1);
  s.upper(n.vfrUpper, m.VFR, 1001);
  // MWL2 starts at MWW's current value, the same value that the block Run writes ties it to.
  s.value(n.mwl2, m.MWL2, m.MWW.get());
  const ZQ_SetValue& comps = Components(m);
  // EFF1 is fixed per component and given 1.0 under two separate statement numbers, which is why
  // the spec and value loops run apart. EFF2 follows with 1.0, and RESID with a fixed 0.0 per
  // component.
  for (auto& e : Elements(m.EFF1, comps)) s.spec(n.eff1Spec, e, SpecFixed);
  for (auto& e : Elements(m.EFF1, comps)) s.value(n.eff1, e, 1.0);
  s.spec(n.eff2Spec, m.EFF2, SpecFixed);
  s.value(n.eff2, m.EFF2, 1.0);
  for (auto& e : Elements(m.RESID, comps)) s.spec(n.residSpec, e, SpecFixed);
  for (auto& e : Elements(m.RESID, comps)) s.value(n.resid, e, 0.0);
  // POLYMERPROP starts as "No", which Polymer() and ProcedureBases both read as the plain path.
  if constexpr (kFlashPolymer<M>) {
    s.value(n.polymer, m.POLYMERPROP, "No");
    RigorousForPolymer(s, n.rigorous, m.PROPMODE, m.POLYMERPROP);
  }
}

// The equations of every variant. Blocks 1 and 2 tie the phase fractions and the extended vapour
// fraction; the entropy variant adds its entropy balance as block 3; the next block ties liquid 2's molar
// weight to water's, and the last is the decision on the flash basis, whose every equation and site lies
// in that one group.
template <class M>
class Flash2WProgram : public FlashSteps<Flash2WProgram<M>, M> {
  using Base = FlashSteps<Flash2WProgram<M>, M>;
  // This class never calls the private Liquid2 and Equilibria itself. The friendship lets the
  // base's step walk reach them.
  friend Base;
  ZQ_FLASH_STEPS_MEMBERS(Base);

 public:
  // Resolves the water component's name from WATERID once per walk. It also keeps the MWW global
  // parameter so that equations can refer to it as a node.
  Flash2WProgram(M& m, EqnWalk& w) : Base(m, w), water(WaterId(w, m.WATERID)), MWW(m.MWW.get()) {}

  // Example: "SmoothEquation" gives equation false and equationBasis true, so EquationBasis(false)
  // writes SmoothPhaseFactors. "ProcedurePV" makes both false, and ProcedureBases chooses the PV
  // flash.
  void Run() {
    const bool equation = TextIs(w.read(m.FLASHBASIS), "Equation");
    const bool equationBasis = equation || TextIs(w.read(m.FLASHBASIS), "SmoothEquation");
    // The equation bases state the free water's equilibrium for the component WATERID names: one that
    // names none fails both walks before anything is declared, rather than reach elements that do not
    // exist.
    if (equationBasis && WaterSet(comps, water).SetSize() == 0) {
      // Failing here leaves nothing declared from this program in either walk.
      w.fail();
      return;
    }
    // The fraction blocks come first. The block numbers in the variant, mwwBlock and flashBlock,
    // follow on from them.
    FractionBlocks();
    // v.mwwBlock is 3 in the plain and external variants and 4 in the entropy variant. The
    // equation name comes from the variant as well, "ZQ_Eqn3" or "ZQ_Eqn4".
    w.eq(v.mwwBlock, v.names.mww, Node(MWW) - m.MWL2);
    if (equationBasis)
      EquationBasis(equation);
    else
      ProcedureBases();
  }

 private:
  // Looks up the component's element of YIN, the inlet vapour used in the Murphree forms.
  auto yin(ZQ_StringSetIter& i) { return Node(m.YIN.find(i.v())); }
  // The POLYMERPROP test, made where an order places it.
  auto Polymer() {
    // In variants without polymer members the returned test is constantly false, so their step
    // walks never take the polymer path.
    if constexpr (kFlashPolymer<M>)
      return [this] { return !TextIs(w.read(m.POLYMERPROP), "No"); };
    else
      return [] { return false; };
  }

  // The shared part comes first: the enthalpy balance, the mole-fraction summations and the phase
  // factors. The exact "Equation" basis uses the Equilibrium5–7 sites, while the smooth basis
  // writes its own smoothed factors. The free-water constraints and the property branch follow.
  void EquationBasis(bool equation) {
    EnthalpyBalance();
    Summations("Mole_fractions");
    if (equation)
      PhaseFactors(site.Equilibrium5, site.Equilibrium6, site.Equilibrium7);
    else
      SmoothPhaseFactors();
    // Every component but the water stays out of the free water.
    w.forEachText(NonWaterSet(comps, water),
                  [&](ZQ_StringSetIter& i) { w.eq(b, "FW_Constraint", EqualsZero(x2(i))); });
    // The rigorous branch walks the variant's rigorous step orders. The local branch writes a
    // fixed set of statements and uses no step order.
    if (IsRigorous(w, m.PROPMODE))
      Steps(Branch::Rigorous, v.rigorous, Polymer());
    else
      LocalBranch();
  }

  // Liquid 2 is the free water: its properties are water's, its molar weight the flowsheet's MWW, and it
  // has K values against both the vapour and the organic liquid.
  bool Liquid2(FlashStep step, bool r, bool polymer) {
    // Returns true when it wrote the step. It returns false for steps it does not cover, for
    // EnthLiq2 outside the rigorous branch, and for EntrLiq2 in variants without entropy. r
    // chooses the Rig_ or Proc_ name and site.
    switch (step) {
      case FlashStep::DensLiq2:
        w.call<ZQProc_PDENS_MOL_WAT>(b, r ? "Rig_dens_mol_liq2" : "Proc_dens_mol_liq2",
                                     rig(r ? site.Rig_dens_mol_liq2 : site.Proc_dens_mol_liq2), T, P,
                                     m.RHOL2);
        return true;
      // Converts the water mass density RHOML2 to the molar density RHOL2 with MWW rather than
      // with a computed liquid molar weight.
      case FlashStep::MoleDensLiq2:
        w.eq(b, r ? "Rig_mole_dens_liq2" : "Proc_mole_dens_liq2",
             MolarDensityOfMass(m.RHOML2, Node(MWW), m.RHOL2));
        return true;
      case FlashStep::EnthLiq2:
        // Only the rigorous branch writes HL2 here. The procedure bases instead pass HL2 to their
        // three-phase flash call.
        if (!r) return false;
        w.call<ZQProc_PENTH_MOL_WAT>(b, "Rig_enth_mol_liq2", rig(site.Rig_enth_mol_liq2), T, P, HL2);
        return true;
      case FlashStep::EntrLiq2:
        if constexpr (kFlashEntropy<M>) {
          w.call<ZQProc_PENTR_MOL_WAT>(b, r ? "Rig_entr_mol_liq2" : "Proc_entr_mol_liq2",
                                       rig(r ? site.Rig_entr_mol_liq2 : site.Proc_entr_mol_liq2), T, P,
                                       m.SL2);
          return true;
        }
        return false;
      // The plain K values use fixed names. The polymer form takes its names from the variant,
      // choosing the rigorous or procedure name by r, and also passes the polymer moment and
      // segment arguments.
      case FlashStep::Kvalues2: {
        const Flash2WNames& n = v.names;
        if (!polymer)
          w.call<ZQProc_PKVALUES_WAT>(b, r ? "Rig_kvalues2" : "Proc_kvalues2",
                                      rig(r ? site.Rig_kvalues2 : site.Proc_kvalues2), T, P, comp(X1),
                                      comp(Y), m.K1W, m.K2W);
        else if constexpr (kFlashPolymer<M>)
          w.call<ZQProc_PKVALUESP_WAT>(b, r ? n.kvalues2Pol : n.procKvalues2Pol,
                                       rig(r ? site.Rig_kvalues2_pol : site.Proc_kvalues2_pol), T, P,
                                       comp(X1), m.ZMOMC, seg(), m.SMOMC, comp(Y), m.K1W, m.K2W);
        return true;
      }
      default:
        return false;
    }
  }

  // Called at the Equilibrium step, after the Split where the POLYMERPROP test is made.
  void Equilibria(bool polymer) {
    if (polymer)
      PolymerEquilibrium();
    else
      RigorousEquilibrium();
  }

  // The organic liquid's equilibrium through the residual procedures, the free water's written out.
  void RigorousEquilibrium() {
    // The organic liquid's equilibrium is one procedure call over all components, with EFF1 and
    // RESID. The water equation is written out for the WATERID component only.
    const ZQ_SetValue& c = comps;
    if (IsVaporization(w, Linked(m.EFFTYPE))) {
      w.call<ZQProc_PYKX_WAT>(b, "Rig_Equilibrium1a", rig(site.Rig_Equilibrium1a), comp(Y), comp(X1),
                              comp(m.EFF1), T, P, comp(m.RESID));
      // Vaporization-efficiency form: y = EFF2·K2W·x2. Example: EFF2 = 0.8, K2W = 0.05 and x2 = 1
      // give y = 0.04 for water.
      w.forEachText(WaterSet(c, water), [&](ZQ_StringSetIter& i) {
        w.eq(b, "Rig_Equilibrium2a", ((m.EFF2 * m.K2W) * x2(i)) - y(i));
      });
    } else {
      w.call<ZQProc_PYKX_MURPHREE_WAT>(b, "Rig_Equilibrium1b", rig(site.Rig_Equilibrium1b), comp(Y), comp(X1),
                                       comp(m.EFF1), comp(m.YIN), T, P, comp(m.RESID));
      // Murphree form: y = yin + EFF2·(K2W·x2 − yin). Example: yin = 0.01, EFF2 = 0.5 and K2W·x2 =
      // 0.05 give y = 0.01 + 0.5·0.04 = 0.03.
      w.forEachText(WaterSet(c, water), [&](ZQ_StringSetIter& i) {
        w.eq(b, "Rig_Equilibrium2b", y(i) - (yin(i) + (m.EFF2 * ((m.K2W * x2(i)) - yin(i)))));
      });
    }
  }

  // Under polymer properties both equilibria are written out with the K values.
  void PolymerEquilibrium() {
    // Equation names come from the variant, because the plain and entropy variants number them
    // differently. No RESID term appears in these written-out forms.
    const Flash2WNames& n = v.names;
    auto eff1 = [&](ZQ_StringSetIter& i) { return Node(m.EFF1.find(i.v())); };
    auto k1 = [&](ZQ_StringSetIter& i) { return Node(m.K1.find(i.v())); };
    if (IsVaporization(w, Linked(m.EFFTYPE))) {
      // The organic equation here covers every component, water included, and uses that
      // component's own EFF1 and K1.
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        w.eq(b, n.equilibrium1aPol, y(i) - ((eff1(i) * k1(i)) * x1(i)));
      });
      w.forEachText(WaterSet(comps, water), [&](ZQ_StringSetIter& i) {
        w.eq(b, n.equilibrium2aPol, y(i) - ((m.EFF2 * m.K2W) * x2(i)));
      });
    } else {
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        w.eq(b, n.equilibrium1bPol, y(i) - (yin(i) + (eff1(i) * ((k1(i) * x1(i)) - yin(i)))));
      });
      w.forEachText(WaterSet(comps, water), [&](ZQ_StringSetIter& i) {
        w.eq(b, n.equilibrium2bPol, y(i) - (yin(i) + (m.EFF2 * ((m.K2W * x2(i)) - yin(i)))));
      });
    }
  }

  // The local property models: every property from the coefficient set DSID that one fit keeps up to
  // date from the whole state of the flash.
  void LocalBranch() {
    // One procedure object per component, each given the component's name.
    if (IsVaporization(w, Linked(m.EFFTYPE))) {
      // Unlike the rigorous branch, the local equilibrium is called once per component, with that
      // component's own elements of Y, X1, EFF1 and RESID and its iterator i.
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        w.call<ZQProc_PYKXL>(b, "Loc_Equilibrium1a", rig(site.Loc_Equilibrium1a), At(Y, i.v()), At(X1, i.v()),
                             m.EFF1.find(i.v()), 0.0, T, P, i, m.DSID, 1, m.RESID.find(i.v()));
      });
      // The water line takes the same form as in the rigorous branch: y = EFF2·K2W·x2.
      w.forEachText(WaterSet(comps, water), [&](ZQ_StringSetIter& i) {
        w.eq(b, "Loc_Equilibrium2a", ((m.EFF2 * m.K2W) * x2(i)) - y(i));
      });
    } else {
      w.forEachText(comps, [&](ZQ_StringSetIter& i) {
        w.call<ZQProc_PYKX_MURPHREEL>(b, "Loc_Equilibrium1b", rig(site.Loc_Equilibrium1b), At(Y, i.v()),
                                      At(X1, i.v()), m.EFF1.find(i.v()), 0.0, m.YIN.find(i.v()), T, P, i,
                                      m.DSID, 1, m.RESID.find(i.v()));
      });
      w.forEachText(WaterSet(comps, water), [&](ZQ_StringSetIter& i) {
        w.eq(b, "Loc_Equilibrium2b", y(i) - (yin(i) + (m.EFF2 * ((m.K2W * x2(i)) - yin(i)))));
      });
    }
    // The fit takes the whole state and the computed properties, and writes the coefficient set
    // DSID. Each call below reads DSID to produce one property.
    w.call<ZQProc_PFLASH2W_PAR>(b, "Loc_flash2w_par", Fit(m, site.Loc_flash2w_par, 10), T, P, comp(X1),
                                comp(Y), LF1, LF2, comp(m.K1), m.K2W, HL1, HL2, HV, m.RHOML1, m.RHOML2,
                                m.RHOL1, m.RHOL2, RHOV, m.MWL1, MWV, m.DSID);
    w.call<ZQProc_PENTH_MOL_VAPL>(b, "Loc_enth_mol_vap", Local(site.Loc_enth_mol_vap), T, P, comp(Y), m.DSID,
                                  HV);
    w.call<ZQProc_PDENS_MOL_VAPL>(b, "Loc_dens_mol_vap", Local(site.Loc_dens_mol_vap), T, P, m.DSID, RHOV);
    w.call<ZQProc_PENTH_MOL_LIQL>(b, "Loc_enth_mol_liq1", Local(site.Loc_enth_mol_liq1), T, comp(X1), m.DSID,
                                  1, HL1);
    w.call<ZQProc_PDENS_MASS_LIQL>(b, "Loc_dens_mass_liq1", Local(site.Loc_dens_mass_liq1), T, m.DSID, 1,
                                   m.RHOML1);
    w.call<ZQProc_PMOLWEIGHTL>(b, "Loc_molewt_liq1", Local(site.Loc_molewt_liq1), comp(X1), m.DSID, m.MWL1);
    // The organic liquid's molar density comes from its mass density RHOML1 and its molar weight
    // MWL1, which the call above supplies.
    w.eq(b, "Loc_mole_dens_liq1", MolarDensityOfMass(m.RHOML1, m.MWL1, m.RHOL1));
    w.call<ZQProc_PENTH_MOL_WATL>(b, "Loc_enth_mol_liq2", Local(site.Loc_enth_mol_liq2), T, m.DSID, HL2);
    w.call<ZQProc_PDENS_MASS_WATL>(b, "Loc_dens_mass_liq2", Local(site.Loc_dens_mass_liq2), T, m.DSID,
                                   m.RHOML2);
    // Liquid 2's molar density again uses MWW, matching the rigorous MoleDensLiq2 step.
    w.eq(b, "Loc_mole_dens_liq2", MolarDensityOfMass(m.RHOML2, Node(MWW), m.RHOL2));
    w.call<ZQProc_PMOLWEIGHTL>(b, "Loc_molewt_vap", Local(site.Loc_molewt_vap), comp(Y), m.DSID, MWV);
    w.call<ZQProc_PKVALUESL>(b, "Loc_kvalues1", Local(site.Loc_kvalues1), T, P, m.DSID, 1, comp(m.K1));
    // Ties K1W to the water component's element of K1, so the organic-liquid K value of water is
    // the one the local K1 model gives.
    w.forEachText(WaterSet(comps, water),
                  [&](ZQ_StringSetIter& i) { w.eq(b, "Loc_K1W", m.K1W - Node(m.K1.find(i.v()))); });
    w.call<ZQProc_PKVALUES_WATL>(b, "Loc_kvalues2", Local(site.Loc_kvalues2), T, P, m.DSID, m.K2W);
    // The entropy variant's SV, SL1 and SL2 are determined by no statement here.
  }

  // The procedure bases: the phase factors as in the "Equation" basis, one three-phase flash on the pair
  // of specified quantities the basis names, and the remaining properties from rigorous procedures.
  void ProcedureBases() {
    // The phase factors are written with the Proc_ sites, whatever the procedure basis.
    PhaseFactors(site.Proc_Equilibrium5, site.Proc_Equilibrium6, site.Proc_Equilibrium7);
    bool plain = true;
    // Non-polymer variants stay on the plain calls. Their else branches compile away.
    if constexpr (kFlashPolymer<M>) plain = TextIs(w.read(m.POLYMERPROP), "No");
    const Flash2WNames& n = v.names;
    auto z = comp(m.Z);
    auto flash = [&](int key) { return FlashSite(m, key); };
    // The PH flash takes H as an input, so no enthalpy balance is written. The PV, TV and plain
    // bases each add EnthalpyBalance, because there H is not a flash input.
    if (TextIs(w.read(m.FLASHBASIS), "ProcedurePH")) {
      if (plain) {
        // The PH and plain flashes take their names from the variant. The external variant calls
        // them "ZQ_Eqn54" and "ZQ_Eqn60", while the other variants keep "Proc_flashPH" and
        // "Proc_flash".
        w.call<ZQProc_PFLASH3PH>(b, n.flashPH, flash(site.Proc_flashPH), P, m.H, z, m.RIGOR, T, VF, comp(Y),
                                 comp(X1), comp(X2), LF2, HV, HL1, HL2);
      } else if constexpr (kFlashPolymer<M>) {
        w.call<ZQProc_PFLASH3PHP>(b, "Proc_flashPHPol", flash(site.Proc_flashPHPol), P, m.H, z, m.ZMOMC,
                                  seg(), m.SMOMC, T, VF, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
      }
    } else if (TextIs(w.read(m.FLASHBASIS), "ProcedurePV")) {
      EnthalpyBalance();
      if (plain) {
        w.call<ZQProc_PFLASH3PV>(b, "Proc_flashPV", flash(site.Proc_flashPV), P, VF, z, m.RIGOR, T, comp(Y),
                                 comp(X1), comp(X2), LF2, HV, HL1, HL2);
      } else if constexpr (kFlashPolymer<M>) {
        w.call<ZQProc_PFLASH3PVP>(b, "Proc_flashPVPol", flash(site.Proc_flashPVPol), P, VF, z, m.ZMOMC, seg(),
                                  m.SMOMC, T, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
      }
    } else if (TextIs(w.read(m.FLASHBASIS), "ProcedureTV")) {
      EnthalpyBalance();
      if (plain) {
        w.call<ZQProc_PFLASH3TV>(b, "Proc_flashTV", flash(site.Proc_flashTV), T, VF, z, m.RIGOR, P, comp(Y),
                                 comp(X1), comp(X2), LF2, HV, HL1, HL2);
      } else if constexpr (kFlashPolymer<M>) {
        w.call<ZQProc_PFLASH3TVP>(b, "Proc_flashTVPol", flash(site.Proc_flashTVPol), T, VF, z, m.ZMOMC, seg(),
                                  m.SMOMC, P, comp(Y), comp(X1), comp(X2), LF2, HV, HL1, HL2);
      }
    } else if (TextIs(w.read(m.FLASHBASIS), "Procedure")) {
      EnthalpyBalance();
      if (plain) {
        w.call<ZQProc_PFLASH3>(b, n.flash, flash(site.Proc_flash), T, P, z, m.RIGOR, comp(Y), comp(X1),
                               comp(X2), VF, LF2, HV, HL1, HL2);
      } else if constexpr (kFlashPolymer<M>) {
        w.call<ZQProc_PFLASH3P_MOL>(b, "Proc_flashPol", flash(site.Proc_flashPol), T, P, z, m.ZMOMC, seg(),
                                    m.SMOMC, comp(Y), comp(X1), comp(X2), VF, LF2, HV, HL1, HL2);
      }
    }
    // The tail supplies the densities, molar weights and K values that the flash call does not
    // pass. It uses the variant's procedureTail orders and the same deferred polymer test.
    Steps(Branch::Procedure, v.procedureTail, Polymer());
  }

  // The component name resolved from WATERID. It selects the WaterSet and NonWaterSet subsets of
  // the components.
  const char* water;
  // The MWW global parameter. Node(MWW) puts its value into the MWL2 tie and both liquid-2
  // molar-density equations.
  ZQ_REALPARAMETER* MWW;
};

// Builds a program for this one walk and runs it. The program refers to the model and walk only
// for the duration of this call.
template <class M>
void Flash2WEquations(M& m, EqnWalk& w) {
  Flash2WProgram<M>(m, w).Run();
}

// The statement numbers of the plain flash and of the entropy variant, which assigns as it does.
constexpr Flash2WNumbers kNumbers{.propmode = 11,
                                  .efftype = 12,
                                  .flashbasis = 13,
                                  .rigor = 14,
                                  .propdamping = 15,
                                  .smoothtol = 16,
                                  .bounds = 17,
                                  .x1 = 21,
                                  .x2 = 22,
                                  .y = 23,
                                  .z = 24,
                                  .vfrLower = 25,
                                  .vfrUpper = 26,
                                  .mwl2 = 27,
                                  .eff1Spec = 28,
                                  .eff1 = 29,
                                  .eff2Spec = 30,
                                  .eff2 = 31,
                                  .residSpec = 32,
                                  .resid = 33,
                                  .polymer = 34,
                                  .rigorous = 35};

// The orders of the statements of the rigorous branch and of the procedure bases' tail.
constexpr Step kRigorous[] = {Step::DensVap,  Step::MoleDensLiq1, Step::MoleDensLiq2,
                              Step::MwLiq1,   Step::MwVap,        Step::EnthVap,
                              Step::DensLiq2, Step::EnthLiq2,     Step::Split};
// The steps after Split, where the POLYMERPROP test is made. These are the organic liquid's
// density, enthalpy and K values, the water K values through Liquid2, and the equilibria through
// Equilibria. Each of them has a polymer form.
constexpr Step kRigorousSplit[] = {Step::DensLiq1, Step::EnthLiq1, Step::Kvalues1, Step::Kvalues2,
                                   Step::Equilibrium};
// Unlike the rigorous order, the tail has no enthalpy or Equilibrium step. The procedure flash
// call is passed HV, HL1, HL2 and the phase compositions instead.
constexpr Step kTail[] = {Step::DensVap, Step::DensLiq2, Step::MoleDensLiq1, Step::MoleDensLiq2,
                          Step::MwLiq1,  Step::MwVap,    Step::Split};
// The procedure tail's steps after the polymer test. Kvalues2 reaches Liquid2 with r false and so
// uses the Proc_ names.
constexpr Step kTailSplit[] = {Step::DensLiq1, Step::Kvalues1, Step::Kvalues2};

// The external variant: the equilibria first, then the properties grouped by kind; no polymer test.
constexpr Step kRigorousExt[] = {Step::Equilibrium,  Step::DensVap,      Step::DensLiq1, Step::DensLiq2,
                                 Step::MoleDensLiq1, Step::MoleDensLiq2, Step::MwLiq1,   Step::MwVap,
                                 Step::EnthVap,      Step::EnthLiq1,     Step::EnthLiq2, Step::Kvalues1,
                                 Step::Kvalues2};
// Neither external order contains a Split step, and both of the external variant's split orders
// are empty.
constexpr Step kTailExt[] = {Step::DensVap,      Step::DensLiq1,     Step::DensLiq2,
                             Step::MoleDensLiq1, Step::MoleDensLiq2, Step::MwLiq1,
                             Step::MwVap,        Step::Kvalues1,     Step::Kvalues2};

// The entropy variant: the vapour's and the free water's entropies before the polymer test, the organic
// liquid's after its K values.
constexpr Step kRigorousEntr[] = {Step::DensVap, Step::MoleDensLiq1, Step::MoleDensLiq2, Step::MwLiq1,
                                  Step::MwVap,   Step::EnthVap,      Step::DensLiq2,     Step::EnthLiq2,
                                  Step::EntrVap, Step::EntrLiq2,     Step::Split};
// EntrLiq1 comes after the K values and before Equilibrium, the one place where it differs from
// kRigorousSplit.
constexpr Step kRigorousSplitEntr[] = {Step::DensLiq1, Step::EnthLiq1, Step::Kvalues1,
                                       Step::Kvalues2, Step::EntrLiq1, Step::Equilibrium};
// EntrVap and EntrLiq2 come just before Split, so the vapour and free-water entropies are written
// before the polymer test.
constexpr Step kTailEntr[] = {Step::DensVap,      Step::DensLiq2, Step::MoleDensLiq1,
                              Step::MoleDensLiq2, Step::MwLiq1,   Step::MwVap,
                              Step::EntrVap,      Step::EntrLiq2, Step::Split};
// In the entropy variant, EntrLiq1 is the last of the procedure tail's steps after the polymer
// test.
constexpr Step kTailSplitEntr[] = {Step::DensLiq1, Step::Kvalues1, Step::Kvalues2, Step::EntrLiq1};

}  // namespace
}  // namespace zq::props

// ----------------------------------------------------------------------------------------------------------
// The free-water flash.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH2W, Model, PROPS_FLASH2W)

const Flash2WVariant ZQ_PROPS_FLASH2W::kVariant{.numbers = kNumbers,
                                                .names = {.mww = "ZQ_Eqn3",
                                                          .flashPH = "Proc_flashPH",
                                                          .flash = "Proc_flash",
                                                          .densLiq1Pol = "ZQ_Eqn32",
                                                          .enthLiq1Pol = "ZQ_Eqn33",
                                                          .kvalues1Pol = "ZQ_Eqn34",
                                                          .kvalues2Pol = "ZQ_Eqn35",
                                                          .entrLiq1Pol = nullptr,
                                                          .equilibrium1aPol = "ZQ_Eqn36",
                                                          .equilibrium2aPol = "ZQ_Eqn37",
                                                          .equilibrium1bPol = "ZQ_Eqn38",
                                                          .equilibrium2bPol = "ZQ_Eqn39",
                                                          .procDensLiq1Pol = "ZQ_Eqn82",
                                                          .procKvalues1Pol = "ZQ_Eqn83",
                                                          .procKvalues2Pol = "ZQ_Eqn84",
                                                          .procEntrLiq1Pol = nullptr},
                                                .mwwBlock = 3,
                                                .flashBlock = 4,
                                                .rigorous = {kRigorous, kRigorousSplit},
                                                .procedureTail = {kTail, kTailSplit}};

// The plain variant's sites include the polymer sites that its polymer calls use.
const Flash2WSites ZQ_PROPS_FLASH2W::kSites{ZQ_FLASH2W_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2W)
                                                ZQ_FLASH2W_POLYMER_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2W)};

// The hooks macro is given Flash2W, the prefix of the templates above. Each Sigma method returns
// CompositionSum of one composition vector, and two of them sum Y.
ZQ_FLASH_VARIANT_HOOKS(ZQ_PROPS_FLASH2W, Flash2W)
double ZQ_PROPS_FLASH2W::Sigma119444456() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH2W::Sigma119444840() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH2W::Sigma119445288() { return CompositionSum(*this, &X2); }
double ZQ_PROPS_FLASH2W::Sigma119445640() { return CompositionSum(*this, &X1); }

// ----------------------------------------------------------------------------------------------------------
// The free-water flash on the enclosing model's state and results.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH2W_EXT, Model, PROPS_FLASH2W_EXT)

const Flash2WVariant ZQ_PROPS_FLASH2W_EXT::kVariant{.numbers = {.propmode = 11,
                                                                .efftype = 0,
                                                                .flashbasis = 12,
                                                                .rigor = 13,
                                                                .propdamping = 14,
                                                                .smoothtol = 15,
                                                                .bounds = 16,
                                                                .x1 = 0,
                                                                .x2 = 0,
                                                                .y = 0,
                                                                .z = 0,
                                                                .vfrLower = 20,
                                                                .vfrUpper = 21,
                                                                .mwl2 = 22,
                                                                .eff1Spec = 23,
                                                                .eff1 = 24,
                                                                .eff2Spec = 25,
                                                                .eff2 = 26,
                                                                .residSpec = 27,
                                                                .resid = 28,
                                                                .polymer = 0,
                                                                .rigorous = 0},
                                                    .names = {.mww = "ZQ_Eqn3",
                                                              .flashPH = "ZQ_Eqn54",
                                                              .flash = "ZQ_Eqn60",
                                                              .densLiq1Pol = nullptr,
                                                              .enthLiq1Pol = nullptr,
                                                              .kvalues1Pol = nullptr,
                                                              .kvalues2Pol = nullptr,
                                                              .entrLiq1Pol = nullptr,
                                                              .equilibrium1aPol = nullptr,
                                                              .equilibrium2aPol = nullptr,
                                                              .equilibrium1bPol = nullptr,
                                                              .equilibrium2bPol = nullptr,
                                                              .procDensLiq1Pol = nullptr,
                                                              .procKvalues1Pol = nullptr,
                                                              .procKvalues2Pol = nullptr,
                                                              .procEntrLiq1Pol = nullptr},
                                                    .mwwBlock = 3,
                                                    .flashBlock = 4,
                                                    .rigorous = {kRigorousExt, {}},
                                                    .procedureTail = {kTailExt, {}}};

// Only the basic sites are listed here, because the external variant's names and orders leave out
// every polymer form.
const Flash2WSites ZQ_PROPS_FLASH2W_EXT::kSites{ZQ_FLASH2W_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2W_EXT)};

ZQ_FLASH_VARIANT_HOOKS(ZQ_PROPS_FLASH2W_EXT, Flash2W)
double ZQ_PROPS_FLASH2W_EXT::Sigma119483432() { return CompositionSum(*this, Y.get()); }
// The external variant reaches its composition vectors through get(), while the plain and entropy
// variants pass their members by address.
double ZQ_PROPS_FLASH2W_EXT::Sigma119483912() { return CompositionSum(*this, X2.get()); }
double ZQ_PROPS_FLASH2W_EXT::Sigma119484104() { return CompositionSum(*this, X1.get()); }
double ZQ_PROPS_FLASH2W_EXT::Sigma119484328() { return CompositionSum(*this, Y.get()); }

// ----------------------------------------------------------------------------------------------------------
// The free-water flash with the phase and mixture entropies.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH2W_ENTR, Model, PROPS_FLASH2W_ENTR)

const Flash2WVariant ZQ_PROPS_FLASH2W_ENTR::kVariant{.numbers = kNumbers,
                                                     .names = {.mww = "ZQ_Eqn4",
                                                               .flashPH = "Proc_flashPH",
                                                               .flash = "Proc_flash",
                                                               .densLiq1Pol = "ZQ_Eqn36",
                                                               .enthLiq1Pol = "ZQ_Eqn37",
                                                               .kvalues1Pol = "ZQ_Eqn38",
                                                               .kvalues2Pol = "ZQ_Eqn39",
                                                               .entrLiq1Pol = "ZQ_Eqn40",
                                                               .equilibrium1aPol = "ZQ_Eqn41",
                                                               .equilibrium2aPol = "ZQ_Eqn42",
                                                               .equilibrium1bPol = "ZQ_Eqn43",
                                                               .equilibrium2bPol = "ZQ_Eqn44",
                                                               .procDensLiq1Pol = "ZQ_Eqn90",
                                                               .procKvalues1Pol = "ZQ_Eqn91",
                                                               .procKvalues2Pol = "ZQ_Eqn92",
                                                               .procEntrLiq1Pol = "ZQ_Eqn93"},
                                                     .mwwBlock = 4,
                                                     .flashBlock = 5,
                                                     .rigorous = {kRigorousEntr, kRigorousSplitEntr},
                                                     .procedureTail = {kTailEntr, kTailSplitEntr}};

// The entropy variant keys the basic sites, the polymer sites, and the entropy sites used by its
// EntrVap, EntrLiq1 and EntrLiq2 steps.
const Flash2WSites ZQ_PROPS_FLASH2W_ENTR::kSites{
    ZQ_FLASH2W_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2W_ENTR) ZQ_FLASH2W_POLYMER_SITES(
        ZQ_SITE_KEY, ZQ_PROPS_FLASH2W_ENTR) ZQ_FLASH2W_ENTROPY_SITES(ZQ_SITE_KEY, ZQ_PROPS_FLASH2W_ENTR)};

// The same hooks, keyed to Flash2W, serve the entropy variant. Its Sigma methods sum X2, X1 and Y,
// with Y summed twice.
ZQ_FLASH_VARIANT_HOOKS(ZQ_PROPS_FLASH2W_ENTR, Flash2W)
double ZQ_PROPS_FLASH2W_ENTR::Sigma119685936() { return CompositionSum(*this, &X2); }
double ZQ_PROPS_FLASH2W_ENTR::Sigma119686032() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_FLASH2W_ENTR::Sigma119686480() { return CompositionSum(*this, &X1); }
double ZQ_PROPS_FLASH2W_ENTR::Sigma119686512() { return CompositionSum(*this, &Y); }

// Each of the three variant types is exported and has a row instantiated. Only the plain variant's
// row also receives ZQ_ARRAY_I.
ZQ_EXPORT_TYPE(PROPS_FLASH2W)
ZQ_EXPORT_TYPE(PROPS_FLASH2W_EXT)
ZQ_EXPORT_TYPE(PROPS_FLASH2W_ENTR)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH2W, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH2W_EXT)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH2W_ENTR)
