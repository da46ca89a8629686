// The port of a solid substream: the mole-fraction port's variables plus the substream's type and name,
// mass-based state for non-conventional solids, a particle-size distribution and the component-attribute
// arrays (user attributes and the proximate, ultimate, sulfur and general analyses). The distribution and
// the attributes follow options of the port's component list, so most arrays lie over internal sets.
#pragma once
#include "host/framework/parameter.h"
#include "host/framework/set.h"
#include "host/system/generic.h"
#include "library/ports/main_ports.h"
#include "library/types/parameters/parameter_types.h"

class ZQ_SOLIDPORT : public zq::Generated<ZQ_SOLIDPORT, ZQ_MOLEFRACTIONPORT> {
 public:
  explicit ZQ_SOLIDPORT(bool complete = true);
  ~ZQ_SOLIDPORT() override;
  ZQ_SOLIDPORT& operator=(const ZQ_SOLIDPORT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  using AttributeValues = ZQ_ARRAY_SS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE>;
  // A user-attribute array over the components its option names (SET1) and the attribute elements.
  struct AttributeArray {
    AttributeValues values;
    ZQ_STRINGSET SET1{true};
  };
  // An analysis array over the components its option names (SET1) and the analysis's elements (SET2).
  struct AnalysisArray {
    AttributeValues values;
    ZQ_STRINGSET SET1{true};
    ZQ_STRINGSET SET2{true};
  };

  ZQ_SUBSTREAMTYPES SUBSTREAMTYPE{true};
  ZQ_SUBSTREAMNAMESTYPE SUBSTREAMNAME{true};
  ZQ_FLOW_MASS FM{true};
  ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION> ZM;
  ZQ_VOL_MASS VM{true};
  ZQ_ENTH_MASS HM{true};
  ZQ_STRINGPARAMETER PSDNAME{true};
  ZQ_INTEGERPARAMETER NINTERVALS{true};
  ZQ_INTEGERSET INTERVALS;
  ZQ_INTEGERSET INTERVALS1;
  ZQ_ARRAY_I<ZQ_LENGTHPARAMETER, ZQ_LENGTHPARAMETER> SIZES;
  ZQ_ARRAY_I<ZQ_FRACTION, ZQ_FRACTION> PSDZW;
  ZQ_STRINGSET CAUSRELEMENTS{true};
  AttributeArray CAUSR1;
  AttributeArray CAUSR2;
  AttributeArray CAUSR3;
  AttributeArray CAUSR4;
  AttributeArray CAUSR5;
  AttributeArray CAUSRA;
  AttributeArray CAUSRB;
  AttributeArray CAUSRC;
  AttributeArray CAUSRD;
  AttributeArray CAUSRE;
  AttributeArray CACLASS0;
  AnalysisArray PROXANAL;
  AnalysisArray ULTANAL;
  AnalysisArray SULFANAL;
  AnalysisArray GENANAL;
};
