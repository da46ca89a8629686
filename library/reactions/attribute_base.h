// The root of the reaction configuration structures, and the class definition every union of the family
// selects its alternative by.
#pragma once
#include "host/system/generic.h"
#include "library/frame/helpers.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"

// Declares nothing of its own: every structure of the family answers ContainerDerivesFrom for its id.
class ZQ_KVXRXNATTRDEF : public zq::Generated<ZQ_KVXRXNATTRDEF, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_KVXRXNATTRDEF(bool complete = true);
  ~ZQ_KVXRXNATTRDEF() override;
  ZQ_KVXRXNATTRDEF& operator=(const ZQ_KVXRXNATTRDEF& other);
  static const char* ZQ_ContainerId();
};

class ZQ_RXNCLSDEFSTRUCT : public zq::Generated<ZQ_RXNCLSDEFSTRUCT, ZQ_KVXRXNATTRDEF> {
 public:
  explicit ZQ_RXNCLSDEFSTRUCT(bool complete = true);
  ~ZQ_RXNCLSDEFSTRUCT() override;
  ZQ_RXNCLSDEFSTRUCT& operator=(const ZQ_RXNCLSDEFSTRUCT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);

  ZQ_RXNCLASSDEF_RXNCLSDEFSTRUCT RXNCLASS{true};
};
