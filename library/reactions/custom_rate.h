// The rate law of a custom reaction: the library converts its concentrations and leaves the rate to the
// user's own equation.
#pragma once
#include "library/model/generated.h"
#include "library/reactions/rate_law_links.h"

class ZQ_CUSTOMRXNRATE : public zq::Generated<ZQ_CUSTOMRXNRATE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_CUSTOMRXNRATE(bool complete = true);
  ~ZQ_CUSTOMRXNRATE() override;
  ZQ_CUSTOMRXNRATE& operator=(const ZQ_CUSTOMRXNRATE& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_RATE_LAW_LINKS
  ZQ_STRINGSET ACTIVECOMPS{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> CONCUSER;
  ZQ_REALVARIABLE DRVSCALE{true};
};
