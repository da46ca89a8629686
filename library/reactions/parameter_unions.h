// The unions of the reaction family: the kinetic data of one reaction, with exactly one class-specific
// parameter structure chosen by its class, and the parameters that belong to a kinetic class.
#pragma once
#include <optional>

#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/attribute_base.h"
#include "library/reactions/equilibrium_custom.h"
#include "library/reactions/kinetic_parameters.h"
#include "library/types/variables/variable_types.h"

// Each class-specific array is indexed by a set that has at most one element, chosen by the class
// text. Lookups such as LHHW(1) can therefore find nothing for a reaction of another class.
class ZQ_KVXRXNPARAMUNION : public zq::Generated<ZQ_KVXRXNPARAMUNION, ZQ_RXNCLSDEFSTRUCT> {
 public:
  explicit ZQ_KVXRXNPARAMUNION(bool complete = true);
  ~ZQ_KVXRXNPARAMUNION() override;
  ZQ_KVXRXNPARAMUNION& operator=(const ZQ_KVXRXNPARAMUNION& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  // Reached through links; PROPOPTION can resolve to null, and CorrelationCondition reports that
  // case as unknown.
  ZQ_External<ZQ_STRINGSET> ACTIVEPHASE;
  ZQ_External<ZQ_STRINGPARAMETER> PROPOPTION;
  ZQ_RXNSTATUSDEF STATUS{true};
  ZQ_RXNPHASEDEF PHASE{true};
  ZQ_CBASISDEF CBASIS{true};
  ZQ_RBASISDEF RBASIS{true};
  ZQ_KMETHODDEF KMETHOD{true};
  ZQ_YESNO REVERSIBLE{true};
  ZQ_INTEGERPARAMETER ISUBCLS{true};
  ZQ_NOTYPE PRE_EXP{true};
  ZQ_ENERGY_ACT ACT_ENERGY{true};
  ZQ_REALVARIABLE TEMP_EXP{true};
  ZQ_TEMPERATURE TREF{true};
  ZQ_STRINGSET ACTIVECOMPS{true};
  // EXPONENT has one entry per ACTIVECOMPS component and EXPONENTREV one per ACTIVECOMPSREV
  // component, so each exponent exists only while its component is in the set.
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> EXPONENT;
  ZQ_RATEUNITVOLDEF RATEUNITVOL{true};
  ZQ_RATEUNITCATWTDEF RATEUNITCATWT{true};
  ZQ_PRESUNITDEF PRESUNIT{true};
  ZQ_STRINGSET REACTANTS{true};
  ZQ_STRINGSET PRODUCTS{true};
  ZQ_STRINGSET RXNCOMPS{true};
  ZQ_REVPARAMCALCTYPE_KVXRXNPARAMUNION REVPARAMCALC{true};
  ZQ_STRINGSET ACTIVECOMPSREV{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> EXPONENTREV;
  ZQ_KEQMETHODDEF_KVXRXNPARAMUNION KEQMETHOD{true};
  // Indexed by ZQ_KEQCOEF_SET1 and then ZQ_KEQCOEF_SET2. The first set has an element only under
  // the correlation condition, and it has no condition statement at all while that condition is
  // unknown.
  ZQ_ARRAY_II<ZQ_REALVARIABLE, ZQ_REALVARIABLE> KEQCOEF;
  ZQ_INTEGERSET ZQ_KEQCOEF_SET1;
  ZQ_INTEGERSET ZQ_KEQCOEF_SET2;
  // Has an element only under EquilibriumCondition, and its value defaults to zero, fixed.
  ZQ_ARRAY_I<ZQ_TEMP_DIFF, ZQ_TEMP_DIFF> DTEQ;
  ZQ_INTEGERSET ZQ_DTEQ_SET1;
  ZQ_TEMPERATURE TREF_DH{true};
  ZQ_PRESSURE PREF_DH{true};
  ZQ_KVXRXNPHASE PHASE_DH{true};
  ZQ_DHOPTTYPE_KVXRXNPARAMUNION DHOPT{true};
  ZQ_ENTH_MOL DHRXNREF{true};
  ZQ_YESNO HASIONS{true};
  // Class-specific parameters: InternalSets gives an element only to the array whose class matches
  // RXNCLASS.
  ZQ_ARRAY_I<ZQ_POWERLAWRXNPARAM, ZQ_POWERLAWRXNPARAM> POWERLAW;
  ZQ_INTEGERSET ZQ_POWERLAW_SET1;
  ZQ_ARRAY_I<ZQ_LHHWRXNPARAM, ZQ_LHHWRXNPARAM> LHHW;
  ZQ_INTEGERSET ZQ_LHHW_SET1;
  ZQ_ARRAY_I<ZQ_GLHHWRXNPARAM, ZQ_GLHHWRXNPARAM> GLHHW;
  ZQ_INTEGERSET ZQ_GLHHW_SET1;
  ZQ_ARRAY_I<ZQ_EQUILRXNPARAM, ZQ_EQUILRXNPARAM> EQUIL;
  ZQ_INTEGERSET ZQ_EQUIL_SET1;
  ZQ_ARRAY_I<ZQ_CUSTOMRXNPARAM, ZQ_CUSTOMRXNPARAM> CUSTOM;
  ZQ_INTEGERSET ZQ_CUSTOM_SET1;
  // Unit factors derived in Statements: RATEUNITCONV from the rate basis and its unit, and the two
  // concentration factors from CBASIS and PRESUNIT.
  ZQ_REALVARIABLE RATEUNITCONV{true};
  ZQ_REALVARIABLE CONCUNITCONV1{true};
  ZQ_REALVARIABLE CONCUNITCONV2{true};

 private:
  // The conditions the equilibrium arrays are sized by. The last is unknown while it needs the linked
  // property option and the link cannot be resolved.
  bool ReverseFromEquilibrium();
  bool EquilibriumCondition();
  std::optional<bool> CorrelationCondition();
};

class ZQ_KVXCLSPARAMUNION : public zq::Generated<ZQ_KVXCLSPARAMUNION, ZQ_RXNCLSDEFSTRUCT> {
 public:
  explicit ZQ_KVXCLSPARAMUNION(bool complete = true);
  ~ZQ_KVXCLSPARAMUNION() override;
  ZQ_KVXCLSPARAMUNION& operator=(const ZQ_KVXCLSPARAMUNION& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  ZQ_INTEGERPARAMETER NSUBCLS{true};
  // GLHHW holds one class parameter structure per subclass, while EQUIL holds one only for the
  // equilibrium class.
  ZQ_ARRAY_I<ZQ_GLHHWCLSPARAM, ZQ_GLHHWCLSPARAM> GLHHW;
  ZQ_INTEGERSET ZQ_GLHHW_SET1;
  ZQ_ARRAY_I<ZQ_EQUILCLSPARAM, ZQ_EQUILCLSPARAM> EQUIL;
  ZQ_INTEGERSET ZQ_EQUIL_SET1;
};
