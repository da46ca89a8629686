/*
 * Holds the one program shared by the bubble- and dew-point submodels. PhasePoint registers the
 * variables, sizes X, Y and K over the components, sets starting values and writes the equations.
 * Self supplies the call-site keys and, through Closed(), the composition the closure sums.
 * PROPMODE picks rigorous property procedures or fitted local models.
 */
#include "library/properties/bubble_dew.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/properties/site_keys.h"

using zq::each;

namespace zq::props {

template <class Self>
void PhasePoint<Self>::Members(Registrar& r) {
  // Limits come first, and only PROPMODE carries a description.
  RegisterLimits(r);
  r.add(PROPMODE, "PROPMODE", "Physical property calculation method");
  r.add(T, "T");
  r.add(P, "P");
  r.add(X, "X");
  r.add(Y, "Y");
  r.add(HALF, "HALF");
  r.add(HL, "HL");
  r.add(HV, "HV");
  r.add(RHOL, "RHOL");
  r.add(RHOV, "RHOV");
  r.add(MWL, "MWL");
  r.add(MWV, "MWV");
  r.add(K, "K");
  r.add(RHOML, "RHOML");
  r.add(DSID, "DSID");
}

template <class Self>
void PhasePoint<Self>::Dims(Dimensions& d) {
  // Only X, Y and K run over the component list; every other variable is a single value.
  auto& comps = *this->ComponentList();
  d.over(X, comps);
  d.over(Y, comps);
  d.over(K, comps);
}

template <class Self>
void PhasePoint<Self>::GlobalDefaults(zq::Statements& s) {
  LimitDefaults(s, 1);
}

template <class Self>
void PhasePoint<Self>::Statements(zq::Statements& s) {
  // The leading integers number the statements; T and P share number 7 for their bounds.
  ModeFromGlobal(s, 6, PROPMODE);
  StateBounds(s, 7, &T, &P);
  EvenComposition(s, 11, &X, *this);
  EvenComposition(s, 12, &Y, *this);
  // HALF starts at 0.5, and statement 14 gives it the fixed specification.
  s.value(13, HALF, 0.5);
  s.spec(14, HALF, 4);  // the code of a fixed specification, as an integer
}

template <class Self>
void PhasePoint<Self>::Equations(EqnWalk& w) {
  const PhasePointSites& site = Self::kSites;
  const ZQ_SetValue& comps = Components(w, *this);
  // Closed() is Y for ZQ_PROPS_BUB2 and X for ZQ_PROPS_DEW2.
  auto& closed = static_cast<Self&>(*this).Closed();
  w.forEachText(comps, [&](ZQ_StringSetIter& i) {
    // There is one equation per component: K = 2 and X = 0.3 balance at Y = 0.6.
    w.eq(1, "Equilibrium1", Node(Y.find(i.v())) - Node(K.find(i.v())) * Node(X.find(i.v())));
  });
  // Y = {0.6, 0.4} at the bubble point leaves -1.0 + 1.0 = 0.
  w.eq(2, "Equilibrium2",
       -1.0 + SigmaText(comps, [&](ZQ_StringSetIter& i) { return Node(closed.find(i.v())); }));
  if (IsRigorous(w, PROPMODE)) {
    w.call<ZQProc_PENTH_MOL_VAP>(3, "Rig_enth_mol_vap", Rigorous(*this, site.Rig_enth_mol_vap), T, P,
                                 each(Y, comps), HV);
    w.call<ZQProc_PDENS_MOL_VAP>(3, "Rig_dens_mol_vap", Rigorous(*this, site.Rig_dens_mol_vap), T, P,
                                 each(Y, comps), RHOV);
    w.call<ZQProc_PDENS_MOL_LIQ>(3, "Rig_dens_mol_liq", Rigorous(*this, site.Rig_dens_mol_liq), T, P,
                                 each(X, comps), RHOL);
    // This equation ties RHOL, RHOML and MWL. Here RHOL comes from the density call and the
    // equation yields RHOML; the local branch computes RHOML and yields RHOL the same way.
    w.eq(3, "Rig_mole_dens_liq", MolarDensityOfMass(RHOML, MWL, RHOL));
    w.call<ZQProc_PENTH_MOL_LIQ>(3, "Rig_enth_mol_liq1", Rigorous(*this, site.Rig_enth_mol_liq1), T, P,
                                 each(X, comps), HL);
    // K-values need both compositions, so X and Y go in and one K per component comes out.
    w.call<ZQProc_PKVALUES>(3, "Rig_kvalues", Rigorous(*this, site.Rig_kvalues), T, P, each(X, comps),
                            each(Y, comps), each(K, comps));
    w.call<ZQProc_PMOLWEIGHT>(3, "Rig_molweight1", Rigorous(*this, site.Rig_molweight1), each(X, comps), MWL);
    w.call<ZQProc_PMOLWEIGHT>(3, "Rig_molweight2", Rigorous(*this, site.Rig_molweight2), each(Y, comps), MWV);
  } else {
    // HALF stands for the liquid fraction of the fit, which is never damped here.
    w.call<ZQProc_PFLASH2_PAR>(3, "Local_flash2_par", Fit(*this, site.Local_flash2_par, 10), T, P,
                               each(X, comps), each(Y, comps), HALF, each(K, comps), HL, HV, RHOML, RHOV, MWL,
                               MWV, 0, DSID);
    // DSID, the last argument of the fit call, goes to every local-model call that follows.
    w.call<ZQProc_PENTH_MOL_VAPL>(3, "Local_enth_mol_vap", Local(site.Local_enth_mol_vap), T, P,
                                  each(Y, comps), DSID, HV);
    w.call<ZQProc_PDENS_MOL_VAPL>(3, "Local_dens_mol_vap", Local(site.Local_dens_mol_vap), T, P, DSID, RHOV);
    w.call<ZQProc_PENTH_MOL_LIQL>(3, "Local_enth_mol_liq1", Local(site.Local_enth_mol_liq1), T,
                                  each(X, comps), DSID, 1, HL);
    w.call<ZQProc_PDENS_MASS_LIQL>(3, "Local_dens_mass_liq1", Local(site.Local_dens_mass_liq1), T, DSID, 1,
                                   RHOML);
    w.eq(3, "Loc_mole_dens_liq", MolarDensityOfMass(RHOML, MWL, RHOL));
    w.call<ZQProc_PMOLWEIGHTL>(3, "Local_molewt_liq1", Local(site.Local_molewt_liq1), each(X, comps), DSID,
                               MWL);
    w.call<ZQProc_PMOLWEIGHTL>(3, "Local_molewt_vap", Local(site.Local_molewt_vap), each(Y, comps), DSID,
                               MWV);
    w.call<ZQProc_PKVALUESL>(3, "Local_kvalues1", Local(site.Local_kvalues1), T, P, DSID, 1, each(K, comps));
  }
}

// Only these two instances exist, since the member definitions are visible nowhere else.
template class PhasePoint<ZQ_PROPS_BUB2>;
template class PhasePoint<ZQ_PROPS_DEW2>;

}  // namespace zq::props

// Each site key comes from the same list as the PhasePointSites fields, named for this class.
ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_BUB2, Model, PROPS_BUB2)
const zq::props::PhasePointSites ZQ_PROPS_BUB2::kSites{ZQ_PHASE_POINT_SITES(ZQ_SITE_KEY, ZQ_PROPS_BUB2)};
// The bubble point sums Y, its closed composition; the dew point below sums X.
double ZQ_PROPS_BUB2::Sigma120165472() { return zq::props::CompositionSum(*this, &Y); }

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_DEW2, Model, PROPS_DEW2)
const zq::props::PhasePointSites ZQ_PROPS_DEW2::kSites{ZQ_PHASE_POINT_SITES(ZQ_SITE_KEY, ZQ_PROPS_DEW2)};
double ZQ_PROPS_DEW2::Sigma120173088() { return zq::props::CompositionSum(*this, &X); }

ZQ_EXPORT_TYPE(PROPS_BUB2)
ZQ_EXPORT_TYPE(PROPS_DEW2)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_BUB2)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_DEW2)
