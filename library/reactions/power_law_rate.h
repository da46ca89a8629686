// The rate law of one power-law reaction: its rate constant, concentrations in the reaction's units,
// per-component driving-force factors, forward and reverse driving forces and its rate, over the
// reaction's data in the global configuration and the dispatcher's variables it links to.
#pragma once
#include "library/model/generated.h"
#include "library/reactions/rate_law_links.h"

class ZQ_POWERLAWRXNRATE : public zq::Generated<ZQ_POWERLAWRXNRATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_POWERLAWRXNRATE(bool complete = true);
  ~ZQ_POWERLAWRXNRATE() override;
  ZQ_POWERLAWRXNRATE& operator=(const ZQ_POWERLAWRXNRATE& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // BAR_TO_N_M2 raised to each forward exponent; the products of the forward and reverse factors (each
  // twice: the second pair is exported only).
  double Prod104220576(int n);
  double Prod104221896(int n);
  double Prod104237736(int n);
  double Prod117878304(int n);
  double Prod117881984(int n);

  ZQ_RATE_LAW_LINKS
  ZQ_ARRAY_I<ZQ_CALCKEQ, ZQ_CALCKEQ> EQUILCALC;
  ZQ_INTEGERSET ZQ_EQUILCALC_SET1;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COMPDRVFORCETERM;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COMPDRVFORCETERMREV;
  ZQ_STRINGSET ACTIVECOMPS{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> CONCUSER;
  ZQ_REALVARIABLE DRVSCALE{true};
};
