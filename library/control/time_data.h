// The time-data signal source: a table of data points X, SAMPLE_TIME seconds apart, played as a signal over
// time, held or ramped between points, once or cycling; while not active the output is the first point.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_TIMEDATA : public zq::Generated<ZQ_TIMEDATA, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_TIMEDATA(bool complete = true);
  ~ZQ_TIMEDATA() override;
  ZQ_TIMEDATA& operator=(const ZQ_TIMEDATA& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The times of the points, {i × SAMPLE_TIME} for i from 0 to NPTS − 1, and the starts of the intervals
  // between them (i up to NPTS − 2); each in one static set shared by every instance, refilled per call.
  ZQ_SetValue& UnionFn112413072();
  ZQ_SetValue& UnionFn112413712();
  // The sums of "ZQ_Eqn6" and "ZQ_Eqn7" without their last term, on current values.
  double Sigma120687864();
  double Sigma120688744();

  ZQ_Global<ZQ_TIMESCALERPARAMETER> GLOBALTIMESCALER;
  ZQ_INTEGERPARAMETER SAMPLE_TIME{true};
  ZQ_INTEGERPARAMETER NPTS{true};
  ZQ_COMPONENTS MODE{true};
  ZQ_INTEGERSET TIMESET;
  ZQ_INTEGERSET TIMESET2;
  ZQ_ONOFF ACTIVE{true};
  ZQ_YESNO CYCLE{true};
  ZQ_TIMESCALERPARAMETER TIMESCALER{true};
  ZQ_ARRAY_I<ZQ_REALPARAMETER, ZQ_REALPARAMETER> X;
  ZQ_REALVARIABLE OUTPUT_{true};
  ZQ_TIMESEC TIMESEC{true};
  ZQ_REALPARAMETER ENDTIME{true};
  ZQ_FRACTION FRACTIME{true};
  ZQ_TIMESEC TIME1{true};
  ZQ_TIMESEC TIME2{true};
};
