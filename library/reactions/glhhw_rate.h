// The rate law of a GLHHW reaction, whose adsorption expression belongs to its class's distribution model.
#pragma once
#include "library/model/generated.h"
#include "library/reactions/rate_law_links.h"

class ZQ_GLHHWRXNRATE : public zq::Generated<ZQ_GLHHWRXNRATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_GLHHWRXNRATE(bool complete = true);
  ~ZQ_GLHHWRXNRATE() override;
  ZQ_GLHHWRXNRATE& operator=(const ZQ_GLHHWRXNRATE& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The products of the forward and reverse factors, and BAR_TO_N_M2 raised to each forward exponent;
  // the last two repeat the first two and are exported only.
  double Prod107652200(int n);
  double Prod107668720(int n);
  double Prod107720200(int n);
  double Prod117900992(int n);
  double Prod117903840(int n);

  ZQ_RATE_LAW_LINKS
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COMPDRVFORCETERM;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COMPDRVFORCETERMREV;
  ZQ_STRINGSET ACTIVECOMPS{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> CONCUSER;
  ZQ_REALVARIABLE DRVSCALE{true};
  ZQ_ARRAY_I<ZQ_CALCKEQ, ZQ_CALCKEQ> EQUILCALC;
  ZQ_INTEGERSET ZQ_EQUILCALC_SET1;

 private:
  // The adsorption model of the reaction's class and subclass, CLSDIST(ICLS).GLHHW(ISUBCLS).
  ZQ_GLHHWCLSDIST* Distribution(const zq::EqnWalk* w);
};
