// The rate law of one LHHW reaction: a power-law driving force divided by an adsorption expression, its
// adsorption constants per term and the concentration factors of each term, over the reaction's data in
// the global configuration and the dispatcher's variables it links to.
#pragma once
#include "library/model/generated.h"
#include "library/reactions/rate_law_links.h"

class ZQ_LHHWRXNRATE : public zq::Generated<ZQ_LHHWRXNRATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_LHHWRXNRATE(bool complete = true);
  ~ZQ_LHHWRXNRATE() override;
  ZQ_LHHWRXNRATE& operator=(const ZQ_LHHWRXNRATE& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The components of every adsorption term together (one static set shared by every instance, valid
  // until the next call).
  ZQ_SetValue& UnionFn104253696();
  // BAR_TO_N_M2 raised to each forward exponent; the products of the forward and reverse factors.
  double Prod107487696(int n);
  double Prod107489336(int n);
  double Prod107505976(int n);
  // Per adsorption term i: BAR_TO_N_M2 raised to each of its exponents; the product of its factors.
  double Prod107532496(ZQ_IntegerSetIter& i, int n);
  double Prod107536256(ZQ_IntegerSetIter& i, int n);
  double Prod116647288(ZQ_IntegerSetIter& i, int n);
  double Prod117890816(int n);
  double Prod117894432(int n);
  // Over the adsorption terms: the unit factor of the adsorption sum, and the adsorption sum itself.
  double Sigma107532376();
  double Sigma107536376();
  double Sigma116647168();

  ZQ_RATE_LAW_LINKS
  ZQ_INTEGERSET ADSTERMSET;
  ZQ_STRINGSET ACTIVECOMPS{true};
  ZQ_REALVARIABLE DRVSCALE{true};
  ZQ_REALVARIABLE ADSSCALE{true};
  ZQ_ARRAY_I<ZQ_REALVARIABLE, ZQ_REALVARIABLE> KADTERMSCALE;
  ZQ_ARRAY_I<ZQ_REALVARIABLE, ZQ_REALVARIABLE> LNKADS;
  ZQ_ARRAY_I<ZQ_REALVARIABLE, ZQ_REALVARIABLE> KADS;
  ZQ_REALVARIABLE ADSEXPRESS{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COMPDRVFORCETERM;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COMPDRVFORCETERMREV;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> CONCUSER;
  ZQ_ARRAY_IS<ZQ_REALVARIABLE, ZQ_REALVARIABLE> ADSCOMPDRVFORCETERM;
  ZQ_ARRAY_I<ZQ_CALCKEQ, ZQ_CALCKEQ> EQUILCALC;
  ZQ_INTEGERSET ZQ_EQUILCALC_SET1;

 private:
  // The reaction's LHHW parameters, LHHW(1), and its adsorption term i; null where missing.
  ZQ_LHHWRXNPARAM* Lhhw(ZQ_KVXRXNPARAMUNION* rp);
  ZQ_ADSPARAM* Term(ZQ_KVXRXNPARAMUNION* rp, int i);
};
