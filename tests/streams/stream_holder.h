// A stand-in for the stream that holds the sensor, the assays and the blends: the stream's state the
// sensor's and the submodels' links read, one sensor element (its temperature and composition links mapped
// to the stream's T and ZN), and one assay and one blend element per name.
#pragma once
#include "library/model/generated.h"
#include "library/streams/assay_blend.h"
#include "library/streams/stream_sensor.h"

namespace zq::test::streams {

class StreamHolder : public zq::Generated<StreamHolder, ZQ_GENERICMODEL> {
 public:
  StreamHolder() { Construct(); }
  static const char* ZQ_ContainerId() { return "Model TEST_STREAM_HOLDER\tV8.8"; }

  void Members(zq::Registrar& r) {
    r.add(COMPBASIS, "COMPBASIS");
    r.add(FLOWBASIS, "FLOWBASIS");
    r.add(F, "F");
    r.add(FV, "FV");
    r.add(H, "H");
    r.add(MWC, "MWC");
    r.add(P, "P");
    r.add(T, "T");
    r.add(VLSTDC, "VLSTDC");
    r.add(ZN, "ZN");
    r.add(NAMES, "NAMES");
    r.internalSet(ZQ_SSENSOR_SET1, "ZQ_SSENSOR_SET1");
    r.add(SSENSOR, "SSENSOR")->ExternalsMap("TSTREAM\0T\0Z\0ZN\0");
    r.add(ASSAYS, "ASSAYS");
    r.add(BLENDS, "BLENDS");
  }
  void Dims(zq::Dimensions& d) {
    d.over(MWC, *ComponentList());
    d.over(VLSTDC, *ComponentList());
    d.over(ZN, *ComponentList());
    d.over(SSENSOR, ZQ_SSENSOR_SET1);
    d.over(ASSAYS, NAMES);
    d.over(BLENDS, NAMES);
  }
  void InternalSets(zq::InternalSets& s) { s.range(1, ZQ_SSENSOR_SET1, sensors); }

  ZQ_STRMSENSOR& Sensor() { return *SSENSOR.find(1); }

  int sensors = 1;
  ZQ_STRINGPARAMETER COMPBASIS;
  ZQ_STRINGPARAMETER FLOWBASIS;
  ZQ_FLOW_MOL_REV F{true};
  ZQ_FLOW_VOL_REV FV{true};
  ZQ_ENTH_MOL H{true};
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWC;
  ZQ_PRESSURE P{true};
  ZQ_TEMPERATURE T{true};
  ZQ_ARRAY_S<ZQ_VOL_MOL_LIQ, ZQ_VOL_MOL_LIQ> VLSTDC;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZN;
  ZQ_STRINGSET NAMES{true};
  ZQ_ARRAY_I<ZQ_STRMSENSOR, ZQ_STRMSENSOR> SSENSOR;
  ZQ_INTEGERSET ZQ_SSENSOR_SET1;
  ZQ_ARRAY_S<ZQ_ASSAY, ZQ_ASSAY> ASSAYS;
  ZQ_ARRAY_S<ZQ_BLEND, ZQ_BLEND> BLENDS;
};

}  // namespace zq::test::streams
