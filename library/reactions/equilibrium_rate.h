// The rate law of a reaction held at chemical equilibrium or driven towards it: the reaction quotient
// from concentrations or from activities, and one rate equation that the run's solution mode chooses at
// run time, the equilibrium relation in steady state or a relaxation rate otherwise.
#pragma once
#include "library/model/generated.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/rate_law_links.h"

class ZQ_EQUILRXNRATE : public zq::Generated<ZQ_EQUILRXNRATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_EQUILRXNRATE(bool complete = true);
  ~ZQ_EQUILRXNRATE() override;
  ZQ_EQUILRXNRATE& operator=(const ZQ_EQUILRXNRATE& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // Products over the reactants and products (R+P), the products or the reactants of the reaction, each
  // of max(x(c), 1e-35) raised to ±COEF(c) (x = CONCUSER or A) or of COMPDRVFORCETERM(c); the first four
  // give start values, the others are exported only.
  double Prod107691280(int n);
  double Prod107696520(int n);
  double Prod107880312(int n);
  double Prod107885672(int n);
  double Prod117908320(int n);
  double Prod117911456(int n);
  double Prod118070880(int n);
  double Prod118071560(int n);
  double Prod118073560(int n);
  double Prod118075920(int n);
  double Prod118076600(int n);
  double Prod118078000(int n);
  double Prod118079480(int n);
  double Prod118081640(int n);
  double Prod118083520(int n);
  double Prod118134080(int n);

  ZQ_External<ZQ_ARRAY_I<ZQ_KVXCLSDISTUNION, ZQ_KVXCLSDISTUNION>> CLSDIST;
  ZQ_External<ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC>> DRVFORCE;
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;
  ZQ_External<ZQ_INTEGERPARAMETER> ICLS;
  ZQ_External<ZQ_STRINGPARAMETER> IRXN;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_External<ZQ_INTEGERPARAMETER> IRXNCONCTYPE;
  ZQ_External<ZQ_INTEGERPARAMETER> ISUBCLS;
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> KEQ;
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> LNKEQ;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MW;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_ARRAY_S<ZQ_REACTION, ZQ_REACTION>> RATE;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_External<ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Z;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_REALPARAMETER P_REF{true};
  ZQ_REALPARAMETER EPS{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZEQ;
  ZQ_ARRAY_S<ZQ_FUGA_VAP, ZQ_FUGA_VAP> FUGA_COEFF_VAP;
  ZQ_ARRAY_S<ZQ_FUGA_LIQ, ZQ_FUGA_LIQ> FUGA_COEFF_LIQ;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> A;
  ZQ_ARRAY_S<ZQ_ACT_COEFF_LIQ, ZQ_ACT_COEFF_LIQ> GAMMA;
  ZQ_STRINGSET ACTIVECOMPS{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COMPDRVFORCETERM;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> CONCUSER;
  ZQ_CALCKEQ EQUILCALC{true};
  ZQ_REALVARIABLE CONCPROD{true};
  ZQ_NOTYPE SOLMODE{true};
};
