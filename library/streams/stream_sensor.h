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

  ZQ_Global<ZQ_TIMESCALERPARAMETER> GLOBALTIMESCALER;
  ZQ_External<ZQ_FLOW_MOL_REV> F;
  ZQ_External<ZQ_FLOW_VOL_REV> FV;
  ZQ_External<ZQ_ENTH_MOL> H;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MWC;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_TEMPERATURE> TSTREAM;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Z;
  ZQ_TIMESCALERPARAMETER TIMESCALER{true};
  ZQ_STRINGSET VALIDPROPERTIES{true};
  ZQ_VALIDFWPHASETYPE VALIDPHASES{true};
  ZQ_YESNO CALCPHASEPROPS{true};
  ZQ_STRINGSET PROPERTYLIST{true};
  ZQ_PROPPHASETYPE_STRMSENSOR PROPPHASE{true};
  ZQ_PRESSURE PROPPRESSURE{true};
  ZQ_PERCENT PROPLVOLPCDIST{true};
  ZQ_REALVARIABLE SG{true};
  ZQ_REALVARIABLE WAT{true};
  ZQ_REALVARIABLE CETANENO{true};
  ZQ_PRESSURE REIDVP{true};
  ZQ_TEMPERATURE D86T{true};
  ZQ_TEMPERATURE D1160T{true};
  ZQ_ENTH_MASS QVALGRS{true};
  ZQ_ENTH_MASS QVALNET{true};
  ZQ_PH PH{true};
  ZQ_ARRAY_S<ZQ_HOLDUP_MOL, ZQ_HOLDUP_MOL> FCCUM;
  ZQ_ARRAY_S<ZQ_HOLDUP_MASS, ZQ_HOLDUP_MASS> FMCCUM;
  ZQ_HOLDUP_MOL FCUM{true};
  ZQ_HOLDUP_MASS FMCUM{true};
  ZQ_VOLUME FVCUM{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> TRUE_Y;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> TRUE_X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> TRUE_S;
  ZQ_VAPFRACTION TRUE_VF{true};
  ZQ_SOLFRACTION TRUE_SF{true};
  ZQ_RATIO_ TRUEAPPRATIO{true};
  ZQ_FLOW_MOL_REV TRUETOTALFLOW{true};
  ZQ_FLOW_MOL_REV TRUETOTALLIQUIDFLOW{true};
  ZQ_FLOW_MOL_REV TRUETOTALSOLIDFLOW{true};
  ZQ_FLOW_MOL_REV TRUETOTALVAPORFLOW{true};
  ZQ_ARRAY_S<ZQ_FLOW_MOL_REV, ZQ_FLOW_MOL_REV> TRUESOLIDFLOW;
  ZQ_ARRAY_S<ZQ_FLOW_MOL_REV, ZQ_FLOW_MOL_REV> TRUELIQUIDFLOW;
  ZQ_ARRAY_S<ZQ_FLOW_MOL_REV, ZQ_FLOW_MOL_REV> TRUEVAPORFLOW;
  ZQ_ARRAY_S<ZQ_FLOW_MOL_REV, ZQ_FLOW_MOL_REV> TRUEFLOW;
  ZQ_TEMPERATURE T{true};
  ZQ_TEMPERATURE TFLASH{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZPROPS;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X1;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X2;
  ZQ_FRACTION VF{true};
  ZQ_FRACTION LF{true};
  ZQ_FRACTION LF1{true};
  ZQ_FRACTION LF2{true};
  ZQ_MOLWEIGHT MW{true};
  ZQ_DENS_MOL RHO{true};
  ZQ_DENS_MASS RHOM{true};
  ZQ_DENS_MASS_VAP RHOMV{true};
  ZQ_DENS_MASS_LIQ RHOML{true};
  ZQ_DENS_MASS_LIQ RHOML1{true};
  ZQ_DENS_MASS_LIQ RHOML2{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTH_MOL_LIQ HL1{true};
  ZQ_ENTH_MOL_LIQ HL2{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_DENS_MOL_LIQ RHOL{true};
  ZQ_DENS_MOL_LIQ RHOL1{true};
  ZQ_DENS_MOL_LIQ RHOL2{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_MOLWEIGHT MWL{true};
  ZQ_MOLWEIGHT MWL1{true};
  ZQ_MOLWEIGHT MWL2{true};
  ZQ_NOTYPE SOLMODE{true};
  // Each submodel array is declared before the internal set that sizes it (and registered after it).
#define ZQ_SENSOR_PROPERTY(Array, Element, ...) ZQ_SUBMODEL_MEMBERS(Array, Element)
#include "library/streams/sensor_submodels.def"
  ZQ_YESNO POLYMER_IN_STREAM{true};
  ZQ_STRINGSET SEGMENTS{true};
  ZQ_ZMOM_MASS ZMOMC{true};
  ZQ_ARRAY_S<ZQ_SEG_MASS, ZQ_SEG_MASS> SFLOWC;
  ZQ_SMOM_MASS SMOMC{true};
};
