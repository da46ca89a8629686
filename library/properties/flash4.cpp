/*
 * Sets up a flash that adds a polymer phase XP to the vapour Y and the two liquids X1 and X2 of a
 * feed Z at T and P. Members registers the properties, Dims sizes the per-component arrays and
 * sizes KEYCOMPSA over an internal set, and GlobalDefaults, InternalSets and Statements give
 * values, bounds and specs by statement number. Equations writes the model in order:
 * phase-fraction and phase-factor balances, a local three-phase fit, per-component equilibria for
 * non-polymers, zero polymer fractions in Y, X1 and X2, local property calls, then the
 * polymer-phase relations. Those last relations need the flowsheet global MONSET. The Sigma
 * methods give numeric composition sums.
 */
#include "library/properties/flash4.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/model/set_functions.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"

using zq::each;
using namespace zq::props;

namespace {

// The set value of one of the component list's options, looked up by name.
const ZQ_SetValue& ListOption(ZQ_ModelType& model, const char* name) {
  // Returns a reference into the model's component list rather than a copy, so it stays valid only
  // as long as that list does.
  return (*model.ComponentList()).OptionArray()(name).v();
}

}  // namespace

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_FLASH4, Model, PROPS_FLASH4)

void ZQ_PROPS_FLASH4::Members(zq::Registrar& r) {
  RegisterFlashOptions(r, &GLOBALLLSTABILITYCHECK);
  RegisterMode(r);
  r.add(MONSET, "MONSET");
  RegisterBounds(r);
  r.add(CHI, "CHI");
  r.add(HL1, "HL1");
  r.add(HL2, "HL2");
  r.add(HLP, "HLP");
  r.add(HV, "HV");
  r.add(KP2, "KP2");
  r.add(LF1, "LF1");
  r.add(LF2, "LF2");
  r.add(LFP, "LFP");
  r.add(MWC, "MWC");
  r.add(MWL1, "MWL1");
  r.add(MWL2, "MWL2");
  r.add(MWP, "MWP");
  r.add(P, "P");
  r.add(PARTITION, "PARTITION");
  r.add(PHIP, "PHIP");
  r.add(PSAT, "PSAT");
  r.add(RHOL1, "RHOL1");
  r.add(RHOL2, "RHOL2");
  r.add(RHOLP, "RHOLP");
  r.add(RHOML1, "RHOML1");
  r.add(RHOV, "RHOV");
  r.add(SFLOWC, "SFLOWC");
  r.add(SMOMC, "SMOMC");
  r.add(T, "T");
  r.add(TAU_KPY, "TAU_KPY");
  r.add(VF, "VF");
  r.add(X1, "X1");
  r.add(X2, "X2");
  r.add(XMA, "XMA");
  r.add(XMM, "XMM");
  r.add(XMP, "XMP");
  r.add(XP, "XP");
  r.add(Y, "Y");
  r.add(ZMOMC, "ZMOMC");
  r.add(POLYNRTL, "POLYNRTL");
  r.add(PROPMODE, "PROPMODE", "Property calculation method");
  r.add(FLASHBASIS, "FLASHBASIS", "Basis for solving flash");
  r.add(RIGOR, "RIGOR");
  r.add(PROPDAMPING, "PROPDAMPING", "Local property damping flag");
  r.add(FLASHSMOOTHTOL, "FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash");
  r.add(LLSTABILITYCHECK, "LLSTABILITYCHECK", "Check for liquid-liquid stability");
  r.add(KEYCOMPS, "KEYCOMPS", "Key components");
  // The internal set is registered before KEYCOMPSA, which Dims sizes over it.
  r.internalSet(ZQ_KEYCOMPSA_SET1, "ZQ_KEYCOMPSA_SET1");
  r.add(KEYCOMPSA, "KEYCOMPSA");
  r.add(LIQIDMETHOD, "LIQIDMETHOD", "Liquid phase identification method");
  r.add(Z, "Z");
  r.add(VFR, "VFR");
  r.add(H, "H");
  r.add(MWV, "MWV");
  r.add(EFF1, "EFF1", "Liquid 1 component efficiency");
  r.add(EFF2, "EFF2", "Liquid 2 component efficiency");
  r.add(YIN, "YIN");
  r.add(RESID, "RESID");
  r.add(POLYMER, "POLYMER");
  r.add(K1, "K1");
  r.add(K2, "K2");
  r.add(KPC, "KPC");
  r.add(RHOML2, "RHOML2");
  r.add(LOCK1, "LOCK1");
  r.add(LOCK2, "LOCK2");
  r.add(VFACTOR, "VFACTOR");
  r.add(L1FACTOR, "L1FACTOR");
  r.add(L2FACTOR, "L2FACTOR");
  r.add(PFACTOR, "PFACTOR");
  r.add(ZFACTOR, "ZFACTOR");
  r.add(DSID, "DSID");
  r.add(SEGMENTS, "SEGMENTS");
  r.add(TMOMC, "TMOMC");
}

void ZQ_PROPS_FLASH4::Dims(zq::Dimensions& d) {
  auto& comps = *ComponentList();
  // Only KEYCOMPSA follows the internal set; every other array here is sized over the full
  // component list.
  d.over(KEYCOMPSA, ZQ_KEYCOMPSA_SET1);
  d.over(Z, comps);
  d.over(EFF1, comps);
  d.over(EFF2, comps);
  d.over(YIN, comps);
  d.over(RESID, comps);
  d.over(K1, comps);
  d.over(K2, comps);
  d.over(KPC, comps);
}

void ZQ_PROPS_FLASH4::GlobalDefaults(zq::Statements& s) {
  // The flash options' globals take statements 1 to 4, the property method 5.
  ModeDefault(s, FlashOptionDefaults(s, &GLOBALLLSTABILITYCHECK));
  s.value(6, MONSET.get(), ZQ_StrSetValue(nullptr));
  // BoundDefaults starts at 7, right after MONSET's statement 6.
  BoundDefaults(s, 7);
}

// Sized in the first pass from KEYCOMPS as it stood before statement 19, and again in the second.
void ZQ_PROPS_FLASH4::InternalSets(zq::InternalSets& s) {
  KeyComponentIndexSet(s, 11, ZQ_KEYCOMPSA_SET1, KEYCOMPS);
}

void ZQ_PROPS_FLASH4::Statements(zq::Statements& s) {
  s.value(12, POLYNRTL, "Polymer");
  ModeFromGlobal(s, 13, PROPMODE);
  s.value(14, FLASHBASIS, GLOBALFLASHBASIS.get());
  s.value(15, RIGOR, "FULL");
  s.value(16, PROPDAMPING, GLOBALPROPDAMPING.get());
  s.value(17, FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL.get());
  s.value(18, LLSTABILITYCHECK, GLOBALLLSTABILITYCHECK.get());
  KeyComponentDefaults(s, 19, KEYCOMPS, KEYCOMPSA);
  // StateBounds takes 21 to 24, which is why the VFR bounds start at 25.
  StateBounds(s, 21, T.get(), P.get());
  s.lower(25, VFR, -1);
  s.upper(26, VFR, 1001);
  const ZQ_SetValue& comps = Components(*this);
  // Each element of an array gets the same statement number; EFF1, EFF2 and RESID are fixed, so by
  // default both liquids sit at full efficiency with zero residual.
  for (auto& e : zq::Elements(EFF1, comps)) s.spec(27, e, SpecFixed);
  for (auto& e : zq::Elements(EFF1, comps)) s.value(28, e, 1.0);
  for (auto& e : zq::Elements(EFF2, comps)) s.spec(29, e, SpecFixed);
  for (auto& e : zq::Elements(EFF2, comps)) s.value(30, e, 1.0);
  for (auto& e : zq::Elements(RESID, comps)) s.spec(31, e, SpecFixed);
  for (auto& e : zq::Elements(RESID, comps)) s.value(32, e, 0.0);
  // POLYMER and SEGMENTS are copied from the component list's options of the same name, so the
  // polymer set read in Equations follows that list.
  s.value(33, POLYMER, ListOption(*this, "POLYMER"));
  // KPC is kept non-negative, with an upper bound large enough to leave it effectively unbounded
  // above.
  for (auto& e : zq::Elements(KPC, comps)) s.lower(34, e, 0);
  for (auto& e : zq::Elements(KPC, comps)) s.upper(35, e, 1e300);
  s.value(36, SEGMENTS, ListOption(*this, "SEGMENTS"));
  s.value(37, TMOMC, 0);
  s.spec(38, TMOMC, SpecFixed);
}

void ZQ_PROPS_FLASH4::Equations(zq::EqnWalk& w) {
  const ZQ_SetValue& comps = Components(w, *this);
  const ZQ_SetValue& polymers = w.read(POLYMER);
  // MONSET is a flowsheet global; should it be missing, the groups that loop over it fail.
  ZQ_STRINGSET* monset = MONSET.get();
  const ZQ_SetValue none;
  // With no MONSET the monomer set is empty, so the set arithmetic below still works; the failure
  // comes later, at the MONSET check.
  const ZQ_SetValue& monomers = monset != nullptr ? w.read(*monset) : none;
  // The non-polymers, and those of them whose polymer-phase fraction follows liquid 2.
  ZQ_SetValue nonPolymers(comps);
  nonPolymers -= polymers;
  // The result is the components that are neither polymers nor monomers. Example: components {A,
  // B, M, P} with polymers {P} and MONSET {M} give {A, B}.
  ZQ_SetValue partitioning(comps);
  partitioning -= polymers;
  partitioning -= monomers;
  partitioning *= nonPolymers;
  partitioning *= comps;

  auto* t = T.get();
  auto* p = P.get();
  auto* vf = VF.get();
  auto* lf1 = LF1.get();
  auto* lf2 = LF2.get();
  auto* x1 = X1.get();
  auto* x2 = X2.get();
  auto* y = Y.get();
  auto* xp = XP.get();
  auto* phip = PHIP.get();
  auto node = [](auto* property) { return zq::Node(property); };
  auto Y_ = [&](ZQ_StringSetIter& c) { return zq::Node(At(Y.get(), c.v())); };
  auto X1_ = [&](ZQ_StringSetIter& c) { return zq::Node(At(X1.get(), c.v())); };
  auto X2_ = [&](ZQ_StringSetIter& c) { return zq::Node(At(X2.get(), c.v())); };
  auto XP_ = [&](ZQ_StringSetIter& c) { return zq::Node(At(XP.get(), c.v())); };

  // The vapour and the two liquid fractions must sum to 1; for example VF 0.2 and LF1 0.5 force
  // LF2 to 0.3.
  w.eq(1, "Phase_fractions", 1.0 - ((node(vf) + node(lf1)) + node(lf2)));
  // Each liquid's composition sum plus its phase factor must equal the vapour's sum plus the
  // vapour factor. Example: with sum Y 1 and VFACTOR 0, sum X1 plus L1FACTOR must be 1.
  w.eq(2, "Equilibrium3", (VFACTOR + zq::SigmaText(comps, Y_)) - (L1FACTOR + zq::SigmaText(comps, X1_)));
  w.eq(3, "Equilibrium4", (VFACTOR + zq::SigmaText(comps, Y_)) - (L2FACTOR + zq::SigmaText(comps, X2_)));
  w.call<ZQProc_PPHASEFAC>(4, "Equilibrium5", PhaseFactor(zq::site::ZQ_PROPS_FLASH4_Equilibrium5), lf1,
                           L1FACTOR, ZFACTOR);
  w.call<ZQProc_PPHASEFAC>(5, "Equilibrium6", PhaseFactor(zq::site::ZQ_PROPS_FLASH4_Equilibrium6), lf2,
                           L2FACTOR, ZFACTOR);
  w.call<ZQProc_PPHASEFAC>(6, "Equilibrium7", PhaseFactor(zq::site::ZQ_PROPS_FLASH4_Equilibrium7), vf,
                           VFACTOR, ZFACTOR);
  // Pins ZFACTOR to 1; it is the shared factor passed to all three phase-factor calls above.
  w.eq(7, "Equilibrium8", -1.0 + ZFACTOR);

  // The fit is given the damping flag as a constant: 0 for "Off" in any case, 1 otherwise.
  const bool undamped = TextIs(w.read(PROPDAMPING), "Off");
  const int damping = undamped ? 0 : 1;
  // The damping flag also picks which call-site key the fit uses, so the damped and undamped fits
  // are tracked as separate sites.
  const int fitKey =
      undamped ? zq::site::ZQ_PROPS_FLASH4_Loc_flash3_par : zq::site::ZQ_PROPS_FLASH4_Loc_flash3_par_damped;
  // One call covers both liquids and the vapour: compositions, fractions, K1 and K2, enthalpies,
  // densities, molar weights, key components and both stability locks share this single site.
  w.call<ZQProc_PFLASH3KC_PAR>(8, "Loc_flash3_par", Fit(*this, fitKey, 25), t, p, each(x1, comps),
                               each(x2, comps), each(y, comps), lf1, lf2, each(K1, comps), each(K2, comps),
                               HL1.get(), HL2.get(), HV.get(), RHOML1.get(), RHOML2, RHOL1.get(), RHOL2.get(),
                               RHOV.get(), MWL1.get(), MWL2.get(), MWV, damping, LIQIDMETHOD,
                               each(KEYCOMPSA, KeyComponentSet(w.read(KEYCOMPS))), DSID, LOCK1, LOCK2);

  // Both residuals of a component before the next component's.
  w.forEachText(nonPolymers, [&](ZQ_StringSetIter& c) {
    // The trailing 1 or 2 selects the liquid, and each liquid is paired with its own efficiency
    // and lock; both residuals of a component share RESID.
    w.call<ZQProc_PYKXL>(9, "Loc_Equilibrium1a", Rigorous(*this, zq::site::ZQ_PROPS_FLASH4_Loc_Equilibrium1a),
                         At(Y.get(), c.v()), At(X1.get(), c.v()), EFF1.find(c.v()), LOCK1, t, p, c, DSID, 1,
                         RESID.find(c.v()));
    w.call<ZQProc_PYKXL>(9, "Loc_Equilibrium2a", Rigorous(*this, zq::site::ZQ_PROPS_FLASH4_Loc_Equilibrium2a),
                         At(Y.get(), c.v()), At(X2.get(), c.v()), EFF2.find(c.v()), LOCK2, t, p, c, DSID, 2,
                         RESID.find(c.v()));
  });
  // Polymers get none of the equilibria above; instead their fractions in the vapour and in both
  // liquids are forced to zero, one equation per polymer and phase.
  w.forEachText(polymers, [&](ZQ_StringSetIter& c) { w.eq(10, "ZQ_Eqn12", zq::EqualsZero(Y_(c))); });
  w.forEachText(polymers, [&](ZQ_StringSetIter& c) { w.eq(11, "ZQ_Eqn13", zq::EqualsZero(X1_(c))); });
  w.forEachText(polymers, [&](ZQ_StringSetIter& c) { w.eq(12, "ZQ_Eqn14", zq::EqualsZero(X2_(c))); });

  w.call<ZQProc_PENTH_MOL_VAPL>(13, "Loc_enth_mol_vap", Local(zq::site::ZQ_PROPS_FLASH4_Loc_enth_mol_vap), t,
                                p, each(y, comps), DSID, HV.get());
  w.call<ZQProc_PDENS_MOL_VAPL>(14, "Loc_dens_mol_vap", Local(zq::site::ZQ_PROPS_FLASH4_Loc_dens_mol_vap), t,
                                p, DSID, RHOV.get());
  w.call<ZQProc_PENTH_MOL_LIQL>(15, "Loc_enth_mol_liq1", Local(zq::site::ZQ_PROPS_FLASH4_Loc_enth_mol_liq1),
                                t, each(x1, comps), DSID, 1, HL1.get());
  // Liquid 1's density is computed as a mass density directly into RHOML1.
  w.call<ZQProc_PDENS_MASS_LIQL>(16, "Loc_dens_mass_liq1",
                                 Local(zq::site::ZQ_PROPS_FLASH4_Loc_dens_mass_liq1), t, DSID, 1,
                                 RHOML1.get());
  w.call<ZQProc_PMOLWEIGHTL>(17, "Loc_MW_liq1", Local(zq::site::ZQ_PROPS_FLASH4_Loc_MW_liq1), each(x1, comps),
                             DSID, MWL1.get());
  w.call<ZQProc_PENTH_MOL_LIQL>(18, "Loc_enth_mol_liq2", Local(zq::site::ZQ_PROPS_FLASH4_Loc_enth_mol_liq2),
                                t, each(x2, comps), DSID, 2, HL2.get());
  w.call<ZQProc_PDENS_MASS_LIQL>(19, "Loc_dens_mass_liq2",
                                 Local(zq::site::ZQ_PROPS_FLASH4_Loc_dens_mass_liq2), t, DSID, 2, RHOML2);
  w.call<ZQProc_PMOLWEIGHTL>(20, "Loc_MW_liq2", Local(zq::site::ZQ_PROPS_FLASH4_Loc_MW_liq2), each(x2, comps),
                             DSID, MWL2.get());
  // Liquid 2's molar density RHOL2 comes from this equation, which links it to the mass density
  // RHOML2 and the molar weight MWL2.
  w.eq(21, "Loc_mole_dens_liq2", MolarDensityOfMass(RHOML2, node(MWL2.get()), node(RHOL2.get())));
  w.call<ZQProc_PMOLWEIGHTL>(22, "Loc_MW_vap", Local(zq::site::ZQ_PROPS_FLASH4_Loc_MW_vap), each(y, comps),
                             DSID, MWV);
  w.call<ZQProc_PKVALUESL>(23, "Loc_kvalues1", Local(zq::site::ZQ_PROPS_FLASH4_Loc_kvalues1), t, p, DSID, 1,
                           each(K1, comps));
  w.call<ZQProc_PKVALUESL>(24, "Loc_kvalues2", Local(zq::site::ZQ_PROPS_FLASH4_Loc_kvalues2), t, p, DSID, 2,
                           each(K2, comps));
  // This site is built by hand with POLYNRTL, which statement 12 sets to "Polymer". The segment
  // flows run over the SEGMENTS set read during the walk.
  w.call<ZQProc_PENTH_MOL_LIQP>(
      25, "hlp_pr", zq::ProcedureSite{zq::site::ZQ_PROPS_FLASH4_hlp_pr, 0, &POLYNRTL, 0}, t, p,
      each(xp, comps), ZMOMC.get(), each(SFLOWC.get(), w.read(SEGMENTS)), SMOMC.get(), HLP.get());
  w.call<ZQProc_PMOLWEIGHT>(26, "Mwp_pr", Rigorous(*this, zq::site::ZQ_PROPS_FLASH4_Mwp_pr), each(xp, comps),
                            MWP.get());
  // The polymer-phase composition must sum to 1 over all components, polymers included.
  w.eq(27, "ZQ_Eqn29", -1.0 + zq::SigmaText(comps, XP_));
  // Ends the walk with a failure when MONSET is missing, after equations 1 to 27 have been
  // written; the partition and monomer groups are then never written.
  if (monset == nullptr) return w.fail();
  // KP2 is a ratio of mass fractions: MWP / MWL2 turns it into one of mole fractions.
  w.forEachText(partitioning, [&](ZQ_StringSetIter& c) {
    // When LOCK2 is 0, XP equals KP2 times MWP over MWL2 times X2. Example: KP2 0.5, MWP 100 and
    // MWL2 50 give XP equal to X2. A nonzero LOCK2 scales the coefficient by 1 plus LOCK2.
    w.eq(28, "ZQ_Eqn30",
         XP_(c) - ((((1 + LOCK2) * zq::Node(At(KP2.get(), c.v()))) * node(MWP.get())) / node(MWL2.get())) *
                      X2_(c));
  });
  // The solvent activity in a polymer of infinite chain length (Flory-Huggins).
  w.forEachText(monomers, [&](ZQ_StringSetIter& m) {
    // This sets ln of y·P/PSAT over (1 − PHIP) equal to PHIP plus CHI times PHIP squared. Example:
    // with PHIP 0 both sides reduce to ln(y·P/PSAT) = 0, so y·P equals PSAT.
    w.eq(29, "ZQ_Eqn31",
         zq::Ln(((Y_(m) * node(p)) / zq::Node(At(PSAT.get(), m.v()))) / (1 - node(phip))) -
             (node(phip) + zq::Node(At(CHI.get(), m.v())) * zq::Square(node(phip))));
  });
}

// Each method sums one phase's composition over the components. Their order (Y, X1, Y, X2, XP)
// follows the order of the sums in equations 2, 3 and 27, so Y appears twice.
double ZQ_PROPS_FLASH4::Sigma120182176() { return CompositionSum(*this, Y.get()); }
double ZQ_PROPS_FLASH4::Sigma120182272() { return CompositionSum(*this, X1.get()); }
double ZQ_PROPS_FLASH4::Sigma120182368() { return CompositionSum(*this, Y.get()); }
double ZQ_PROPS_FLASH4::Sigma120182432() { return CompositionSum(*this, X2.get()); }
double ZQ_PROPS_FLASH4::Sigma120194432() { return CompositionSum(*this, XP.get()); }

ZQ_EXPORT_TYPE(PROPS_FLASH4)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_FLASH4)
