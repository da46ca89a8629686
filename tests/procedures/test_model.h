// A model that calls procedures the way the property submodels do: an ordinary equation, a flash of T, P
// and the feed composition, the liquid enthalpy of the flash's liquid and the ideal-gas Gibbs energy of
// every component.
#pragma once
#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/model/procedure_call.h"
#include "library/procedures/flash/flash_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/types/variables/variable_types.h"

// Registers ten members and sizes Z, Y, X and G over the component list. It walks one equation and
// three procedure calls, numbered 1 to 4.
class ZQ_PROCEDURECALLER : public zq::Generated<ZQ_PROCEDURECALLER, ZQ_GENERICMODEL> {
 public:
  // Passing false skips Construct.
  explicit ZQ_PROCEDURECALLER(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Model PROCEDURECALLER\tV8.8"; }

  void Members(zq::Registrar& r) {
    r.add(T, "T");
    r.add(P, "P");
    r.add(Z, "Z");
    r.add(Y, "Y");
    r.add(X, "X");
    r.add(VF, "VF");
    r.add(HV, "HV");
    r.add(HL, "HL");
    r.add(HLIQ, "HLIQ");
    r.add(G, "G");
  }
  void Dims(zq::Dimensions& d) {
    // All three compositions get the same dimension, so elementwise calls pair their elements by
    // component.
    for (auto* array : {&Z, &Y, &X}) d.over(*array, *ComponentList());
    d.over(G, *ComponentList());
  }
  void Equations(zq::EqnWalk& w) {
    // The set is read once, and every zq::each expands over this same set.
    const ZQ_SetValue& components = w.read(*ComponentList());
    // The residual ties the liquid procedure's HLIQ to the flash's HL.
    w.eq(1, "ZQ_Eqn1", HLIQ - HL);
    // T, P and Z go in; Y, X, VF, HV and HL come out. Its call site and mode differ from the other
    // two calls.
    w.call<ZQProc_PFLASH>(2, "Proc_flash", {.callSiteId = 1, .mode = 100, .list = &ComponentList()}, T, P,
                          zq::each(Z, components), zq::each(Y, components), zq::each(X, components), VF, HV,
                          HL);
    // Takes X, the liquid composition from the flash, as its composition input.
    w.call<ZQProc_PENTH_MOL_LIQ>(3, "Proc_liquid", {.callSiteId = 2, .mode = 0, .list = &ComponentList()}, T,
                                 P, zq::each(X, components), HLIQ);
    w.call<ZQProc_PGIBBS_MOL_IDLGAS>(4, "Proc_gibbs", {.callSiteId = 3, .mode = 0, .list = &ComponentList()},
                                     T, zq::each(Z, components), zq::each(G, components));
  }

  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z, Y, X;
  ZQ_VAPFRACTION VF{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTH_MOL_LIQ HLIQ{true};
  ZQ_ARRAY_S<ZQ_GIBBS_MOL_VAP, ZQ_GIBBS_MOL_VAP> G;
};
