// The heat-of-reaction calculator of a reaction configuration: per reaction, the enthalpies of the
// reactant and product mixtures at stoichiometric composition, the heat of reaction they give, and from it
// the reference heat of reaction, its correction and the correction's split by phase, which it hands to
// the configuration-level model that holds it.
#pragma once
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/reaction_configuration.h"
#include "library/types/variables/variable_types.h"

class ZQ_CALCDHRXN : public zq::Generated<ZQ_CALCDHRXN, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_CALCDHRXN(bool complete = true);
  ~ZQ_CALCDHRXN() override;
  ZQ_CALCDHRXN& operator=(const ZQ_CALCDHRXN& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The sums of the mixture enthalpies and of each side's coefficients of reaction r, on current values.
  double Sigma116695648(ZQ_StringSetIter& r);
  double Sigma116695888(ZQ_StringSetIter& r);
  double Sigma116834248(ZQ_StringSetIter& r);
  double Sigma116834472(ZQ_StringSetIter& r);

  ZQ_Global<ZQ_REALPARAMETER> C_TO_K;
  ZQ_External<ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL>> DHRXNCORR;
  ZQ_External<ZQ_ARRAY_SS<ZQ_ENTH_MOL, ZQ_ENTH_MOL>> DHRXNCORRPHASE;
  ZQ_External<ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL>> DHRXNREF;
  ZQ_External<ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL>> HREACTION;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_STRINGPARAMETER IRXN{true};
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHPROP;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> HREAC;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> HPROD;
  ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZREAC;
  ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZPROD;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> SUMREAC;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> SUMPROD;
  ZQ_ARRAY_S<ZQ_STRINGSET, ZQ_STRINGSET> INERTS;
  ZQ_PROPMODETYPE PROPOPTION{true};
  ZQ_ARRAY_S<ZQ_CPMASSPARAM, ZQ_CPMASSPARAM> CPMC;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWC;
  ZQ_TEMPERATURE T{true};
  ZQ_ARRAY_S<ZQ_PRIMARYPHASETYPE, ZQ_PRIMARYPHASETYPE> COMPPRIMARYPHASE;

 private:
  // The sensible heat of one mixture of reaction r: ZREAC or ZPROD weighted by CPMC, MWC and T - TREF_DH.
  double SensibleHeat(ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>& z, ZQ_StringSetIter& r);
  double SideSum(ZQ_StringSetIter& r, bool products);
};
