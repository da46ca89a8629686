/*
 * Registers the entropy submodel's members, sizes its four compositions by the component list,
 * numbers its statements after the five limit defaults and writes its equations by dispatching on
 * the text of VALIDPHASES. Statement numbers follow on: LimitDefaults takes 1 to 5, PROPMODE 6,
 * the bounds 7 to 10, and Y, X, X1 and X2 11 to 14. Each phase's entropy goes through Vapour,
 * Liquid or FreeWater, which pick either the rigorous procedure or the local fit followed by the
 * local property. The two- and three-phase states then tie S to the phase entropies.
 */
#include "library/properties/mixture_entropy.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"

using zq::each;
using namespace zq::props;

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_ENTR, Model, PROPS_ENTR)

void ZQ_PROPS_ENTR::Members(zq::Registrar& r) {
  RegisterLimits(r);
  r.add(VALIDPHASES, "VALIDPHASES");
  r.add(PROPMODE, "PROPMODE", "Physical property calculation method");
  r.add(T, "T");
  r.add(P, "P");
  r.add(Y, "Y");
  r.add(X, "X");
  r.add(X1, "X1");
  r.add(X2, "X2");
  r.add(VF, "VF");
  r.add(LF, "LF");
  r.add(LF1, "LF1");
  r.add(LF2, "LF2");
  r.add(SV, "SV");
  r.add(SL, "SL");
  r.add(SL1, "SL1");
  r.add(SL2, "SL2");
  r.add(S, "S");
  r.add(DSIDV, "DSIDV");
  r.add(DSIDL1, "DSIDL1");
  r.add(DSIDL2, "DSIDL2");
}

void ZQ_PROPS_ENTR::Dims(zq::Dimensions& d) {
  d.over(Y, *ComponentList());
  d.over(X, *ComponentList());
  d.over(X1, *ComponentList());
  d.over(X2, *ComponentList());
}

void ZQ_PROPS_ENTR::GlobalDefaults(zq::Statements& s) { LimitDefaults(s, 1); }

// VALIDPHASES, the fractions, the entropies and the coefficient sets get no statement.
void ZQ_PROPS_ENTR::Statements(zq::Statements& s) {
  // Assigned only when the GLOBALPROPMODE link resolves; otherwise statement 6 is not issued.
  ModeFromGlobal(s, 6, PROPMODE);
  // T gets statements 7 and 8, P gets 9 and 10; a bound whose global link is missing skips just
  // its own number.
  StateBounds(s, 7, &T, &P);
  // Every element gets 1/n: with four components, each element of Y, X, X1 and X2 starts at 0.25
  // under its array's own statement number.
  EvenComposition(s, 11, &Y, *this);
  EvenComposition(s, 12, &X, *this);
  EvenComposition(s, 13, &X1, *this);
  EvenComposition(s, 14, &X2, *this);
}

// The rigorous path yields out in one call. The local path first fits the vapour coefficient set
// DSIDV and then hands it to the local entropy procedure, so DSIDV links the two calls. Every
// phase state uses DSIDV for its vapour.
void ZQ_PROPS_ENTR::Vapour(zq::EqnWalk& w, bool rigorous, const PhaseSites& sites, ZQ_ENTR_MOL& out) {
  const ZQ_SetValue& comps = Components(w, *this);
  if (rigorous) {
    w.call<ZQProc_PENTR_MOL_VAP>(1, sites.rigorous, Rigorous(*this, sites.rigorousKey), T, P, each(Y, comps),
                                 out);
  } else {
    w.call<ZQProc_PVAP_ENTR_PAR>(1, sites.fit, Fit(*this, sites.fitKey, 5), T, P, each(Y, comps), DSIDV);
    w.call<ZQProc_PENTR_MOL_VAPL>(1, sites.entropy, Local(sites.entropyKey), T, P, each(Y, comps), DSIDV,
                                  out);
  }
}

// The local liquid entropy takes no pressure.
void ZQ_PROPS_ENTR::Liquid(zq::EqnWalk& w, bool rigorous, const PhaseSites& sites,
                           ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>& x, ZQ_NOTYPE& dsid,
                           ZQ_ENTR_MOL& out) {
  // The composition and coefficient set are passed in, so one body serves X with DSIDL1, X1 with
  // DSIDL1 and X2 with DSIDL2; out is S, SL, SL1 or SL2 depending on the caller.
  const ZQ_SetValue& comps = Components(w, *this);
  if (rigorous) {
    w.call<ZQProc_PENTR_MOL_LIQ>(1, sites.rigorous, Rigorous(*this, sites.rigorousKey), T, P, each(x, comps),
                                 out);
  } else {
    w.call<ZQProc_PLIQ_ENTR_PAR>(1, sites.fit, Fit(*this, sites.fitKey, 5), T, P, each(x, comps), dsid);
    w.call<ZQProc_PENTR_MOL_LIQL>(1, sites.entropy, Local(sites.entropyKey), T, each(x, comps), dsid, out);
  }
}

// Free water depends on T and P alone (locally on T and its coefficient set).
void ZQ_PROPS_ENTR::FreeWater(zq::EqnWalk& w, bool rigorous, const PhaseSites& sites) {
  // The result always lands in SL2 and no composition is passed, so X2 plays no part in the
  // free-water state.
  if (rigorous) {
    w.call<ZQProc_PENTR_MOL_WAT>(1, sites.rigorous, Rigorous(*this, sites.rigorousKey), T, P, SL2);
  } else {
    w.call<ZQProc_PWAT_ENTR_PAR>(1, sites.fit, Fit(*this, sites.fitKey, 5), T, P, DSIDL2);
    w.call<ZQProc_PENTR_MOL_WATL>(1, sites.entropy, Local(sites.entropyKey), T, DSIDL2, SL2);
  }
}

// One block: the phase state, then the property method; a VALIDPHASES matching none of the five states
// declares nothing.
void ZQ_PROPS_ENTR::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  // The property method is read inside the phase state it serves, once the state is known.
  const auto rigorous = [&] { return IsRigorous(w, PROPMODE); };
  // Each branch reads VALIDPHASES anew and the branches are exclusive, so at most one block of
  // calls is declared.
  if (TextIs(w.read(VALIDPHASES), "Vapor-Only")) {
    // A single phase writes S itself and needs no weighting equation; its site names carry no
    // phase suffix.
    Vapour(
        w, rigorous(),
        {"Rig_entr_mol_vap", site::ZQ_PROPS_ENTR_V_Rig_entr_mol_vap, "Local_Property_Params",
         site::ZQ_PROPS_ENTR_V_Local_Property_Params, "Local_Entropy", site::ZQ_PROPS_ENTR_V_Local_Entropy},
        S);
  } else if (TextIs(w.read(VALIDPHASES), "Liquid-Only")) {
    // The single liquid uses X and shares the coefficient set DSIDL1 with the first liquid of the
    // other states.
    Liquid(
        w, rigorous(),
        {"Rig_entr_mol_liq", site::ZQ_PROPS_ENTR_L_Rig_entr_mol_liq, "Local_Property_Params",
         site::ZQ_PROPS_ENTR_L_Local_Property_Params, "Local_Entropy", site::ZQ_PROPS_ENTR_L_Local_Entropy},
        X, DSIDL1, S);
  } else if (TextIs(w.read(VALIDPHASES), "Vapor-Liquid")) {
    // With several phases each site name gets a phase suffix (_v, _l) so the names stay distinct
    // within the block.
    Vapour(w, rigorous(),
           {"Rig_entr_mol_vap", site::ZQ_PROPS_ENTR_VL_Rig_entr_mol_vap, "Local_Property_Params_v",
            site::ZQ_PROPS_ENTR_VL_Local_Property_Params_v, "Local_Entropy_v",
            site::ZQ_PROPS_ENTR_VL_Local_Entropy_v},
           SV);
    Liquid(w, rigorous(),
           {"Rig_entr_mol_liq", site::ZQ_PROPS_ENTR_VL_Rig_entr_mol_liq, "Local_Property_Params_l",
            site::ZQ_PROPS_ENTR_VL_Local_Property_Params_l, "Local_Entropy_l",
            site::ZQ_PROPS_ENTR_VL_Local_Entropy_l},
           X, DSIDL1, SL);
    // Example: VF = 0.3, SV = -10, LF = 0.7, SL = -50 gives S = -3 - 35 = -38.
    w.eq(1, "Molar_Entropy", S - (VF * SV + LF * SL));
  } else if (TextIs(w.read(VALIDPHASES), "Vapor-Liquid-FreeWater")) {
    Vapour(w, rigorous(),
           {"Rig_entr_mol_vap", site::ZQ_PROPS_ENTR_VLW_Rig_entr_mol_vap, "Local_Property_Params_v",
            site::ZQ_PROPS_ENTR_VLW_Local_Property_Params_v, "Local_Entropy_v",
            site::ZQ_PROPS_ENTR_VLW_Local_Entropy_v},
           SV);
    Liquid(w, rigorous(),
           {"Rig_entr_mol_liq1", site::ZQ_PROPS_ENTR_VLW_Rig_entr_mol_liq1, "Local_Property_Params_l1",
            site::ZQ_PROPS_ENTR_VLW_Local_Property_Params_l1, "Local_Entropy_l1",
            site::ZQ_PROPS_ENTR_VLW_Local_Entropy_l1},
           X1, DSIDL1, SL1);
    // The free-water liquid goes through FreeWater rather than Liquid; that is the only way this
    // state differs from Vapor-Liquid-Liquid.
    FreeWater(w, rigorous(),
              {"Rig_entr_mol_liq2", site::ZQ_PROPS_ENTR_VLW_Rig_entr_mol_liq2, "Local_Property_Params_l2",
               site::ZQ_PROPS_ENTR_VLW_Local_Property_Params_l2, "Local_Entropy_l2",
               site::ZQ_PROPS_ENTR_VLW_Local_Entropy_l2});
    w.eq(1, "Molar_Entropy", S - (VF * SV + LF1 * SL1 + LF2 * SL2));
  } else if (TextIs(w.read(VALIDPHASES), "Vapor-Liquid-Liquid")) {
    Vapour(w, rigorous(),
           {"Rig_entr_mol_vap", site::ZQ_PROPS_ENTR_VLL_Rig_entr_mol_vap, "Local_Property_Params_v",
            site::ZQ_PROPS_ENTR_VLL_Local_Property_Params_v, "Local_Entropy_v",
            site::ZQ_PROPS_ENTR_VLL_Local_Entropy_v},
           SV);
    Liquid(w, rigorous(),
           {"Rig_entr_mol_liq1", site::ZQ_PROPS_ENTR_VLL_Rig_entr_mol_liq1, "Local_Property_Params_l1",
            site::ZQ_PROPS_ENTR_VLL_Local_Property_Params_l1, "Local_Entropy_l1",
            site::ZQ_PROPS_ENTR_VLL_Local_Entropy_l1},
           X1, DSIDL1, SL1);
    // Unlike the free-water state, the second liquid here has its own composition X2 and its own
    // coefficient set DSIDL2.
    Liquid(w, rigorous(),
           {"Rig_entr_mol_liq2", site::ZQ_PROPS_ENTR_VLL_Rig_entr_mol_liq2, "Local_Property_Params_l2",
            site::ZQ_PROPS_ENTR_VLL_Local_Property_Params_l2, "Local_Entropy_l2",
            site::ZQ_PROPS_ENTR_VLL_Local_Entropy_l2},
           X2, DSIDL2, SL2);
    w.eq(1, "Molar_Entropy", S - (VF * SV + LF1 * SL1 + LF2 * SL2));
  }
}

ZQ_EXPORT_TYPE(PROPS_ENTR)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_ENTR)
