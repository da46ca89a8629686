/*
 * Registers the solid submodel's members and numbers its statements after the five limit defaults
 * (PROPMODE 6, bounds 7 to 10, X 11). It writes three rigorous calls with no branch on PROPMODE.
 */
#include "library/properties/solid.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"

using zq::each;
using namespace zq::props;

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_SOLID, Model, PROPS_SOLID)

void ZQ_PROPS_SOLID::Members(zq::Registrar& r) {
  RegisterLimits(r);
  r.add(PROPMODE, "PROPMODE", "Property calculation method");
  r.add(T, "T");
  r.add(P, "P");
  r.add(X, "X");
  r.add(H, "H");
  r.add(RHO, "RHO");
  r.add(MW, "MW");
}

void ZQ_PROPS_SOLID::Dims(zq::Dimensions& d) { d.over(X, *ComponentList()); }

void ZQ_PROPS_SOLID::GlobalDefaults(zq::Statements& s) { LimitDefaults(s, 1); }

void ZQ_PROPS_SOLID::Statements(zq::Statements& s) {
  ModeFromGlobal(s, 6, PROPMODE);
  StateBounds(s, 7, &T, &P);
  // With five components, each X element starts at 0.2.
  EvenComposition(s, 11, &X, *this);
}

void ZQ_PROPS_SOLID::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  const ZQ_SetValue& comps = Components(w, *this);
  // The three calls carry numbers 1, 2 and 3. All of them read X over the component set, which is
  // read once through the walker; the enthalpy and density calls also read T and P, while MW needs
  // only X.
  w.call<ZQProc_PENTH_MOL_SOL_PK>(
      1, "Rig_enth_mol_sol", Rigorous(*this, site::ZQ_PROPS_SOLID_Rig_enth_mol_sol), T, P, each(X, comps), H);
  w.call<ZQProc_PDENS_MOL_SOL_PK>(2, "Rig_dens_mol_sol",
                                  Rigorous(*this, site::ZQ_PROPS_SOLID_Rig_dens_mol_sol), T, P,
                                  each(X, comps), RHO);
  w.call<ZQProc_PMOLWEIGHT>(3, "Rig_molweight", Rigorous(*this, site::ZQ_PROPS_SOLID_Rig_molweight),
                            each(X, comps), MW);
}

ZQ_EXPORT_TYPE(PROPS_SOLID)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_SOLID, ZQ_ARRAY_I)
