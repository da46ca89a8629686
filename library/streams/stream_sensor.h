// The stream sensor: reads the state of the stream that holds it through seven links (flow, volume flow,
// enthalpy, component molar weights, pressure, temperature, mole fractions) and reports further properties
// of that stream: phase properties from the one property submodel its options choose, petroleum
// properties, pH, true-component compositions and flows, cumulative flows and polymer segment flows.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/properties/flash2.h"
#include "library/properties/flash2w.h"
#include "library/properties/flash3.h"
#include "library/properties/liquid.h"
#include "library/properties/lwe.h"
#include "library/properties/vapor.h"
#include "library/streams/stream_members.h"
#include "library/streams/submodel_rows.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_STRMSENSOR : public zq::Generated<ZQ_STRMSENSOR, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_STRMSENSOR(bool complete = true);
  ~ZQ_STRMSENSOR() override;
  ZQ_STRMSENSOR& operator=(const ZQ_STRMSENSOR& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma121742256();
  double Sigma121744096();
  double Sigma121744736();
  double Sigma121963648();
  double Sigma121964224();

  // The time scale, the links to the stream and the properties the sensor reports.
#define ZQ_SENSOR_GLOBAL ZQ_STREAM_DECLARE_GLOBAL
#define ZQ_SENSOR_LINK(Type, Name) ZQ_External<Type> Name;
#define ZQ_SENSOR_ARRAY_LINK(Type, Name) ZQ_External<ZQ_ARRAY_S<Type, Type>> Name;
#define ZQ_SENSOR_MEMBER ZQ_STREAM_DECLARE_VALUE
#define ZQ_SENSOR_ARRAY ZQ_STREAM_DECLARE_ARRAY
#include "library/streams/sensor_members.def"
  // Each submodel array is declared before the internal set that sizes it (and registered after it).
#define ZQ_SENSOR_PROPERTY(Array, Element, ...) ZQ_SUBMODEL_MEMBERS(Array, Element)
#include "library/streams/sensor_submodels.def"
#define ZQ_SENSOR_POLYMER ZQ_STREAM_DECLARE_VALUE
#define ZQ_SENSOR_POLYMER_ARRAY ZQ_STREAM_DECLARE_ARRAY
#include "library/streams/sensor_members.def"
};
