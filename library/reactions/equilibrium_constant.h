// The equilibrium constant of one reaction at one point: the temperature of equilibrium, then ln K and K
// by correlation, from ideal-gas Gibbs energies, or from the electrolyte equilibrium procedure, as the
// reaction's parameters in the configuration choose.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/reaction_configuration.h"
#include "library/types/variables/variable_types.h"

class ZQ_CALCKEQ : public zq::Generated<ZQ_CALCKEQ, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_CALCKEQ(bool complete = true);
  ~ZQ_CALCKEQ() override;
  ZQ_CALCKEQ& operator=(const ZQ_CALCKEQ& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The stoichiometric sum of the current ideal-gas Gibbs energies of the reaction's components.
  double Sigma116704568();

  ZQ_Global<ZQ_REALPARAMETER> C_TO_K;
  ZQ_Global<ZQ_REALPARAMETER> GJ_TO_KJ;
  ZQ_Global<ZQ_REALPARAMETER> HR_TO_S;
  ZQ_Global<ZQ_REALPARAMETER> R;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXCLSDISTUNION, ZQ_KVXCLSDISTUNION>> CLSDIST;
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;
  ZQ_External<ZQ_INTEGERPARAMETER> ICLS;
  ZQ_External<ZQ_STRINGPARAMETER> IRXN;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_External<ZQ_INTEGERPARAMETER> IRXNCONCTYPE;
  ZQ_External<ZQ_INTEGERPARAMETER> ISUBCLS;
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> KEQ;
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> LNKEQ;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_REALPARAMETER P_REF{true};
  ZQ_REALPARAMETER EPS{true};
  ZQ_ARRAY_S<ZQ_GIBBS_MOL_VAP, ZQ_GIBBS_MOL_VAP> G_0;
  ZQ_GIBBS_MOL_VAP DG_0{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZEQ;
  ZQ_TEMPERATURE TEQ{true};
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> STOIC_COEF;

  // The three forms of the equilibrium constant, and none for a method outside its valid values.
  enum class Form { Correlation, IdealGas, Electrolyte, None };

 private:
  // The form the configuration chooses for the reaction IRXN names, the texts read by `read`; None also
  // while the reaction cannot be found.
  template <class Read>
  Form Chosen(Read&& read);
};
