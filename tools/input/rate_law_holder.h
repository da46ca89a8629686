// What a rate law of one reaction links to: the dispatcher's variables and submodels of one point, over
// the sets of the reaction configuration its IRXNCFG names (the reactions, the active phases, the
// concentration types and classes, the components). The holder names the reaction in IRXN and derives the
// indices the dispatcher would give (ICFG 1, the reaction's concentration type, class and subclass), so
// that a rate law registered as its member resolves every link by name, as inside a reactor; like the
// dispatcher, it names the configuration in the IRXNCFG of each model it holds.
#pragma once
#include "library/model/generated.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/rate_law_links.h"

namespace zq::zqhost {

class RateLawHolder : public zq::Generated<RateLawHolder, ZQ_GENERICMODEL> {
 public:
  explicit RateLawHolder(bool complete = true);
  ~RateLawHolder() override;
  static const char* ZQ_ContainerId() { return "Model RATELAWHOLDER\tV8.8"; }

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION> CATEFF;
  ZQ_ARRAY_I<ZQ_KVXCLSDISTUNION, ZQ_KVXCLSDISTUNION> CLSDIST;
  ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC> DRVFORCE;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> DRVFORCETERM;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> DRVFORCETERMREV;
  ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION> HOLDUP;
  ZQ_INTEGERPARAMETER ICFG{true};
  ZQ_INTEGERPARAMETER ICLS{true};
  ZQ_STRINGPARAMETER IRXN{true};
  ZQ_INTEGERSET ZQ_IRXNCFGMODEL_SET1;
  ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL> IRXNCFGMODEL;
  ZQ_INTEGERPARAMETER IRXNCONCTYPE{true};
  ZQ_INTEGERPARAMETER ISUBCLS{true};
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> K;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> KEQ;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> KREV;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> LNKEQ;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MW;
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_REACTION, ZQ_REACTION> RATE;
  ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL> RHO;
  ZQ_TEMPERATURE T{true};
  ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
};

}  // namespace zq::zqhost

// The holder as zqhost loads it, beside the model library: a new instance holding one reference.
extern "C" __attribute__((visibility("default"))) ZQ_ModelType* RATELAWHOLDERFactory();
