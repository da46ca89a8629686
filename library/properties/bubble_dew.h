// The bubble-point and dew-point submodels: the vapour Y in equilibrium with a liquid X at T and P
// (Y = K * X per component), closed by the vapour's composition summing to one at the bubble point and
// the liquid's at the dew point. The properties come from rigorous procedures, or from local models
// fitted at the phase fraction HALF.
//
// The two differ only in which composition the closure sums and in their call-site keys, so they share
// one program.
#pragma once
#include "library/properties/property_frame.h"
#include "library/properties/site_keys.h"

namespace zq::props {

// clang-format off
#define ZQ_PHASE_POINT_SITES(X, T) \
  X(T, Rig_enth_mol_vap) X(T, Rig_dens_mol_vap) X(T, Rig_dens_mol_liq) X(T, Rig_enth_mol_liq1) \
  X(T, Rig_kvalues) X(T, Rig_molweight1) X(T, Rig_molweight2) X(T, Local_flash2_par) \
  X(T, Local_enth_mol_vap) X(T, Local_dens_mol_vap) X(T, Local_enth_mol_liq1) X(T, Local_dens_mass_liq1) \
  X(T, Local_molewt_liq1) X(T, Local_molewt_vap) X(T, Local_kvalues1)
// clang-format on

struct PhasePointSites {
  ZQ_PHASE_POINT_SITES(ZQ_SITE_FIELD, _)
};

template <class Self>
class PhasePoint : public Generated<Self, ZQ_GENERICMODEL>, public Limits {
 public:
  void Members(Registrar& r);
  void Dims(Dimensions& d);
  void GlobalDefaults(Statements& s);
  void Statements(zq::Statements& s);
  void Equations(EqnWalk& w);

  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_FRACTION HALF{true};
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_DENS_MOL_LIQ RHOL{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_MOLWEIGHT MWL{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> K;
  ZQ_DENS_MASS_LIQ RHOML{true};
  ZQ_NOTYPE DSID{true};
};

}  // namespace zq::props

class ZQ_PROPS_BUB2 : public zq::props::PhasePoint<ZQ_PROPS_BUB2> {
 public:
  explicit ZQ_PROPS_BUB2(bool complete = true);
  ~ZQ_PROPS_BUB2() override;
  ZQ_PROPS_BUB2& operator=(const ZQ_PROPS_BUB2& other);
  static const char* ZQ_ContainerId();
  static const zq::props::PhasePointSites kSites;
  // The composition the closure sums: the vapour's.
  auto& Closed() { return Y; }

  double Sigma120165472();
};

class ZQ_PROPS_DEW2 : public zq::props::PhasePoint<ZQ_PROPS_DEW2> {
 public:
  explicit ZQ_PROPS_DEW2(bool complete = true);
  ~ZQ_PROPS_DEW2() override;
  ZQ_PROPS_DEW2& operator=(const ZQ_PROPS_DEW2& other);
  static const char* ZQ_ContainerId();
  static const zq::props::PhasePointSites kSites;
  // The composition the closure sums: the liquid's.
  auto& Closed() { return X; }

  double Sigma120173088();
};
