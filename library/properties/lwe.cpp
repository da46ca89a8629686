/*
 * Implements the split of a liquid into liquid 1 and a free-water liquid 2 for both variants,
 * through one statement template and one equation template that each type's methods forward to.
 * Only the component named by WATERID enters liquid 2: it follows the single ratio KLW, and every
 * other component is held at zero there. Liquid 2's properties come from water procedures that
 * take no composition. Statement numbers run 1 to 9 for the globals' defaults and 10 to 24 for the
 * statements.
 */
#include "library/properties/lwe.h"

#include <type_traits>

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/properties/liquid_split_equations.h"
#include "library/properties/water_sets.h"

using zq::each;
using zq::EqualsZero;
using zq::Sqrt;
using zq::Square;
using namespace zq::props;

namespace zq::props {

// Mode and bounds registration is interleaved among the named globals in the same order in which
// LweGlobalDefaults numbers their defaults.
void LweGlobals::RegisterLweGlobals(Registrar& r) {
  r.add(GLOBALFLASHBASIS, "GLOBALFLASHBASIS", "Global flash calculation method");
  r.add(GLOBALFLASHSMOOTHTOL, "GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash");
  RegisterMode(r);
  r.add(MWW, "MWW");
  RegisterBounds(r);
  r.add(WATERID, "WATERID", "Water component ID");
}

void LweGlobals::LweGlobalDefaults(Statements& s) {
  s.value(1, GLOBALFLASHBASIS.get(), "Equation");
  s.value(2, GLOBALFLASHSMOOTHTOL.get(), 1e-06);
  ModeDefault(s, 3);
  s.value(4, MWW.get(), 18.01528);
  // The bounds' defaults start at 5, and WATERID's default follows at 9.
  BoundDefaults(s, 5);
  // The equations look up the water component by this text.
  s.value(9, WATERID.get(), "Water");
}

#define ZQ_MEMBER_ROWS "library/properties/lwe_members.def"
#include "library/properties/variant_member_passes.inc"
#undef ZQ_MEMBER_ROWS

namespace {

template <class M>
void LweStatements(M& m, Statements& s) {
  // With no internal sets, the statements start at 10, right after the globals' nine.
  m.ModeFromGlobal(s, 10, m.PROPMODE);
  if (auto* g = m.GLOBALFLASHBASIS.get()) s.value(11, m.FLASHBASIS, g->v());
  if (auto* g = m.GLOBALFLASHSMOOTHTOL.get()) s.value(12, m.FLASHSMOOTHTOL, g->v());
  m.StateBounds(s, 13, Linked(m.T), Linked(m.P));
  EvenComposition(s, 17, Linked(m.X1), m);
  EvenComposition(s, 18, Linked(m.X2), m);
  EvenComposition(s, 19, &m.Z, m);
  // MWL2 starts at the global MWW, the value block 1 holds it to.
  s.value(20, m.MWL2, m.MWW.get());
  // EFF is one scalar, fixed at 1, so by default the water law is x2w = KLW x1w.
  s.spec(21, m.EFF, SpecFixed);
  s.value(22, m.EFF, 1.0);
  s.value(23, m.POLYMERPROP, "No");
  RigorousForPolymer(s, 24, m.PROPMODE, m.POLYMERPROP);
}

// Block 1 ties the free water's molar weight to the water's; blocks 2 to 4 are the balances; block 5 the
// water's distribution; block 6 the phase-existence balance, closed in block 7; block 8 keeps every other
// component out of the free water; block 9 the properties of both liquids.
template <class M>
void LweEquations(M& m, EqnWalk& w) {
  const LweSites& site = M::kSites;
  const ZQ_SetValue& comps = Components(w, m);
  const ZQ_SetValue& segments = w.read(m.SEGMENTS);
  const char* water = WaterId(w, m.WATERID);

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
  // The global's value is used directly in block 1 and in liquid 2's molar density.
  auto* MWW = m.MWW.get();
  auto x2 = [&](ZQ_StringSetIter& c) { return Node(At(X2, c.v())); };
  // The water's elements: missing, which fails the walk at the distribution, when WATERID names no
  // component or is itself missing.
  auto waterIn = [&](auto* x) { return Node(water != nullptr ? At(x, water) : nullptr); };
  auto rig = [&](int key) { return Rigorous(m, key); };

  // Since this equation makes MWL2 equal MWW, liquid 2's density relations below use MWW directly.
  w.eq(1, "ZQ_Eqn1", Node(MWW) - m.MWL2);
  LiquidSplitBalances(w, m, comps, 2);
  // Example: KLW = 50, EFF = 1 and x1[water] = 0.02 give x2[water] = 1.
  w.eq(5, "Equilibrium1", waterIn(X2) - (m.KLW * m.EFF) * waterIn(X1));
  LiquidPhaseExistence(w, m, comps, 6);

  // Together with block 5, this leaves the water as liquid 2's only component.
  w.forEachText(NonWaterSet(comps, water),
                [&](ZQ_StringSetIter& c) { w.eq(8, "FW_constraint", EqualsZero(x2(c))); });

  if (IsRigorous(w, m.PROPMODE)) {
    // Liquid 2's enthalpy and density depend on T and P alone, since blocks 5 and 8 fix its
    // composition.
    w.call<ZQProc_PENTH_MOL_WAT>(9, "Rig_enth_mol_liq2", rig(site.Rig_enth_mol_liq2), T, P, HL2);
    w.call<ZQProc_PDENS_MOL_WAT>(9, "Rig_dens_mol_liq2", rig(site.Rig_dens_mol_liq2), T, P, m.RHOL2);
    // Liquid 1's molar weight comes from this procedure for polymer and non-polymer cases alike;
    // liquid 2 needs no such call because block 1 sets MWL2.
    w.call<ZQProc_PMOLWEIGHT>(9, "Rig_molweight1", rig(site.Rig_molweight1), each(X1, comps), m.MWL1);
    w.eq(9, "Rig_mole_dens_liq1", MolarDensityOfMass(m.RHOML1, m.MWL1, m.RHOL1));
    w.eq(9, "Rig_mole_dens_liq2", MolarDensityOfMass(m.RHOML2, Node(MWW), m.RHOL2));
    if (TextIs(w.read(m.POLYMERPROP), "No")) {
      w.call<ZQProc_PENTH_MOL_LIQ>(9, "Rig_enth_mol_liq1", rig(site.Rig_enth_mol_liq1), T, P, each(X1, comps),
                                   HL1);
      w.call<ZQProc_PDENS_MOL_LIQ>(9, "Rig_dens_mol_liq1", rig(site.Rig_dens_mol_liq1), T, P, each(X1, comps),
                                   m.RHOL1);
      w.call<ZQProc_PKLWVALUES>(9, "Rig_klwvalues", rig(site.Rig_klwvalues), T, P, each(X1, comps), m.KLW);
    } else {
      // Polymer: liquid 1's enthalpy, density and KLW come from segment procedures over SEGMENTS.
      auto sflowc = each(m.SFLOWC, segments);
      w.call<ZQProc_PENTH_MOL_LIQP>(9, "ZQ_Eqn21", rig(site.ZQ_Eqn21), T, P, each(X1, comps), m.ZMOMC, sflowc,
                                    m.SMOMC, HL1);
      w.call<ZQProc_PDENS_MOL_LIQP>(9, "ZQ_Eqn22", rig(site.ZQ_Eqn22), T, P, each(X1, comps), m.ZMOMC, sflowc,
                                    m.SMOMC, m.RHOL1);
      w.call<ZQProc_PKLWVALUESP>(9, "ZQ_Eqn23", rig(site.ZQ_Eqn23), T, P, each(X1, comps), m.ZMOMC, sflowc,
                                 m.SMOMC, m.KLW);
    }
    return;
  }

  // The local models; the polymer takes the rigorous branch through the defaults.
  w.call<ZQProc_PLWE_PAR>(9, "Loc_lwe_par", Fit(m, site.Loc_lwe_par, 10), T, P, each(X1, comps), LF1, LF2,
                          m.KLW, HL1, HL2, m.RHOML1, m.RHOML2, m.RHOL1, m.RHOL2, m.MWL1, m.DSID);
  // The fit above takes only liquid 1's composition and writes no locks; liquid 1's local
  // procedures then use index 1 of DSID.
  w.call<ZQProc_PENTH_MOL_LIQL>(9, "Loc_enth_mol_liq1", Local(site.Loc_enth_mol_liq1), T, each(X1, comps),
                                m.DSID, 1, HL1);
  w.call<ZQProc_PDENS_MASS_LIQL>(9, "Loc_dens_mass_liq1", Local(site.Loc_dens_mass_liq1), T, m.DSID, 1,
                                 m.RHOML1);
  w.call<ZQProc_PMOLWEIGHTL>(9, "Loc_molewt_liq1", Local(site.Loc_molewt_liq1), each(X1, comps), m.DSID,
                             m.MWL1);
  w.eq(9, "Loc_mole_dens_liq1", MolarDensityOfMass(m.RHOML1, m.MWL1, m.RHOL1));
  // Liquid 2's local water procedures take T and DSID, with no liquid index and no composition.
  w.call<ZQProc_PENTH_MOL_WATL>(9, "Loc_enth_mol_liq2", Local(site.Loc_enth_mol_liq2), T, m.DSID, HL2);
  w.call<ZQProc_PDENS_MASS_WATL>(9, "Loc_dens_mass_liq2", Local(site.Loc_dens_mass_liq2), T, m.DSID,
                                 m.RHOML2);
  w.eq(9, "Loc_mole_dens_liq2", MolarDensityOfMass(m.RHOML2, Node(MWW), m.RHOL2));
  w.call<ZQProc_PKLWVALUEL>(9, "Loc_klwvalues", Local(site.Loc_klwvalues), T, m.DSID, m.KLW);
}

}  // namespace
}  // namespace zq::props

// ----------------------------------------------------------------------------------------------------------
// The plain split, as the streams hold it.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_LWE, Model, PROPS_LWE)

const LweSites ZQ_PROPS_LWE::kSites{ZQ_LWE_SITES(ZQ_SITE_KEY, ZQ_PROPS_LWE)};

void ZQ_PROPS_LWE::Members(zq::Registrar& r) {
  RegisterLweGlobals(r);
  RegisterMembers(*this, r);
}

void ZQ_PROPS_LWE::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_LWE::GlobalDefaults(zq::Statements& s) { LweGlobalDefaults(s); }
void ZQ_PROPS_LWE::Statements(zq::Statements& s) { LweStatements(*this, s); }
void ZQ_PROPS_LWE::Equations(zq::EqnWalk& w) { LweEquations(*this, w); }
// Sums of the own X1 and X2; the external-state variant reads the linked compositions through
// get().
double ZQ_PROPS_LWE::Sigma119660784() { return CompositionSum(*this, &X1); }
double ZQ_PROPS_LWE::Sigma119662320() { return CompositionSum(*this, &X2); }

// ----------------------------------------------------------------------------------------------------------
// The split on the enclosing model's state and liquid results.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_LWE_EXT, Model, PROPS_LWE_EXT)

const LweSites ZQ_PROPS_LWE_EXT::kSites{ZQ_LWE_SITES(ZQ_SITE_KEY, ZQ_PROPS_LWE_EXT)};

void ZQ_PROPS_LWE_EXT::Members(zq::Registrar& r) {
  RegisterLweGlobals(r);
  RegisterMembers(*this, r);
}

void ZQ_PROPS_LWE_EXT::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_LWE_EXT::GlobalDefaults(zq::Statements& s) { LweGlobalDefaults(s); }
void ZQ_PROPS_LWE_EXT::Statements(zq::Statements& s) { LweStatements(*this, s); }
void ZQ_PROPS_LWE_EXT::Equations(zq::EqnWalk& w) { LweEquations(*this, w); }
double ZQ_PROPS_LWE_EXT::Sigma119987088() { return CompositionSum(*this, X1.get()); }
double ZQ_PROPS_LWE_EXT::Sigma119986576() { return CompositionSum(*this, X2.get()); }

ZQ_EXPORT_TYPE(PROPS_LWE)
ZQ_EXPORT_TYPE(PROPS_LWE_EXT)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_LWE, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_LWE_EXT)
