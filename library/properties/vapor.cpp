/*
 * Implements two submodels. The first gives the vapour properties H, RHO and MW from T, P and Y.
 * The second registers only S and DSID_ENTR and reads PROPMODE, T, P and Y, which it does not
 * register here. The vapour's statements extend the shared numbering with the polymer options at
 * 12 to 14. Its equations choose the rigorous, polymer or local procedures by PROPMODE and
 * POLYMERPROP, while MW always comes from the rigorous molecular-weight call.
 */
#include "library/properties/vapor.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"

using zq::each;
using namespace zq::props;

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_VAPOR, Model, PROPS_VAPOR)

void ZQ_PROPS_VAPOR::Members(zq::Registrar& r) {
  RegisterLimits(r);
  r.add(PROPMODE, "PROPMODE", "Property calculation method");
  r.add(T, "T");
  r.add(P, "P");
  r.add(Y, "Y");
  r.add(H, "H");
  r.add(RHO, "RHO");
  r.add(MW, "MW");
  r.add(DSID, "DSID");
  RegisterPolymerMembers(*this, r);
}

void ZQ_PROPS_VAPOR::Dims(zq::Dimensions& d) {
  d.over(Y, *ComponentList());
  DimensionPolymerMembers(*this, d);
}

void ZQ_PROPS_VAPOR::GlobalDefaults(zq::Statements& s) { LimitDefaults(s, 1); }

void ZQ_PROPS_VAPOR::Statements(zq::Statements& s) {
  ModeFromGlobal(s, 6, PROPMODE);
  StateBounds(s, 7, &T, &P);
  EvenComposition(s, 11, &Y, *this);
  // POLYMERPROP and SEGMENTS take 12 and 13; statement 14 assigns PROPMODE a second time, after
  // statement 6, when POLYMERPROP reads "Yes".
  PolymerDefaults(s, 12, POLYMERPROP, SEGMENTS, *this);
  RigorousForPolymer(s, 14, PROPMODE, POLYMERPROP);
}

void ZQ_PROPS_VAPOR::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  const ZQ_SetValue& comps = Components(w, *this);
  // SEGMENTS is read on every walk, though only the polymer calls iterate over it.
  const ZQ_SetValue& segments = w.read(SEGMENTS);
  if (IsRigorous(w, PROPMODE)) {
    // Only "No" takes the ordinary procedures; any other value of POLYMERPROP takes the polymer
    // ones.
    if (TextIs(w.read(POLYMERPROP), "No")) {
      w.call<ZQProc_PENTH_MOL_VAP>(1, "Rig_enth_mol_vap",
                                   Rigorous(*this, site::ZQ_PROPS_VAPOR_Rig_enth_mol_vap), T, P,
                                   each(Y, comps), H);
      w.call<ZQProc_PDENS_MOL_VAP>(1, "Rig_dens_mol_vap",
                                   Rigorous(*this, site::ZQ_PROPS_VAPOR_Rig_dens_mol_vap), T, P,
                                   each(Y, comps), RHO);
    } else {
      // The polymer forms add ZMOMC, SFLOWC over the segment set, and SMOMC to the ordinary
      // arguments.
      w.call<ZQProc_PENTH_MOL_VAPP>(1, "ZQ_Eqn3", Rigorous(*this, site::ZQ_PROPS_VAPOR_ZQ_Eqn3), T, P,
                                    each(Y, comps), ZMOMC, each(SFLOWC, segments), SMOMC, H);
      w.call<ZQProc_PDENS_MOL_VAPP>(1, "ZQ_Eqn4", Rigorous(*this, site::ZQ_PROPS_VAPOR_ZQ_Eqn4), T, P,
                                    each(Y, comps), ZMOMC, each(SFLOWC, segments), SMOMC, RHO);
    }
  } else {
    // The local path ignores POLYMERPROP: the fitted set DSID feeds both local calls, and the
    // local density takes no composition.
    w.call<ZQProc_PVAPOR_PAR>(1, "Loc_vapor_par", Fit(*this, site::ZQ_PROPS_VAPOR_Loc_vapor_par, 5), T, P,
                              each(Y, comps), DSID);
    w.call<ZQProc_PENTH_MOL_VAPL>(1, "Loc_enth_mol_vap", Local(site::ZQ_PROPS_VAPOR_Loc_enth_mol_vap), T, P,
                                  each(Y, comps), DSID, H);
    w.call<ZQProc_PDENS_MOL_VAPL>(1, "Loc_dens_mol_vap", Local(site::ZQ_PROPS_VAPOR_Loc_dens_mol_vap), T, P,
                                  DSID, RHO);
  }
  // Numbered 2 and placed outside the mode branch, so MW is rigorous in every mode.
  w.call<ZQProc_PMOLWEIGHT>(2, "Rig_molweight", Rigorous(*this, site::ZQ_PROPS_VAPOR_Rig_molweight),
                            each(Y, comps), MW);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_VAP_ENTR, Model, PROPS_VAP_ENTR)

void ZQ_PROPS_VAP_ENTR::Members(zq::Registrar& r) {
  r.add(S, "S");
  r.add(DSID_ENTR, "DSID_ENTR");
}

// The entropy has no polymer form: with the polymer option the base's H and RHO come from the polymer
// procedures while S still comes from the ordinary one.
void ZQ_PROPS_VAP_ENTR::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  const ZQ_SetValue& comps = Components(w, *this);
  // DSID_ENTR is a set of its own, separate from the vapour's DSID, so the entropy fit does not
  // share coefficients with H and RHO.
  if (IsRigorous(w, PROPMODE)) {
    w.call<ZQProc_PENTR_MOL_VAP>(1, "Rig_entr_mol_vap",
                                 Rigorous(*this, site::ZQ_PROPS_VAP_ENTR_Rig_entr_mol_vap), T, P,
                                 each(Y, comps), S);
  } else {
    w.call<ZQProc_PVAP_ENTR_PAR>(1, "Loc_entr_par", Fit(*this, site::ZQ_PROPS_VAP_ENTR_Loc_entr_par, 5), T, P,
                                 each(Y, comps), DSID_ENTR);
    w.call<ZQProc_PENTR_MOL_VAPL>(1, "Loc_entr_mol_vap", Local(site::ZQ_PROPS_VAP_ENTR_Loc_entr_mol_vap), T,
                                  P, each(Y, comps), DSID_ENTR, S);
  }
}

ZQ_EXPORT_TYPE(PROPS_VAPOR)
ZQ_EXPORT_TYPE(PROPS_VAP_ENTR)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_VAPOR, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_VAP_ENTR)
