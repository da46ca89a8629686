#include "library/streams/stream_sensor.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/model/set_functions.h"
#include "library/properties/property_frame.h"

using zq::props::At;
using zq::props::Components;
using zq::props::EvenComposition;

ZQ_GENERATED_TYPE_BASICS(ZQ_STRMSENSOR, Model, STRMSENSOR)

namespace {

bool Is(ZQ_STRINGPARAMETER& option, const char* text) { return WJValue::CompareCI(text, option.v()) == 0; }

// Whether the submodel for the phases `phases` exists: the phases are tested first, the switch only when
// they match.
bool PhaseModel(ZQ_STRMSENSOR& m, const char* phases) {
  return Is(m.VALIDPHASES, phases) && Is(m.CALCPHASEPROPS, "Yes");
}

// The flash basis of the one element a submodel array may hold, over 1..k as the statement has it.
template <class Array>
void ProcedureFlashBasis(zq::Statements& s, int n, Array& array, bool exists) {
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, exists ? 1 : 0)); i.Next();)
    if (auto* element = array.find(i.v())) s.value(n, element->FLASHBASIS, "ProcedurePH");
}

// The polymer options of element 1 of a submodel array: POLYMERPROP (statement n), the sensor's segments
// (statement n + 1). The element must exist; a missing one is skipped.
template <class Array>
void PolymerOptions(zq::Statements& s, int n, Array& array, ZQ_STRINGSET& segments) {
  if (auto* element = array.find(1)) {
    s.value(n, element->POLYMERPROP, "yes");
    s.value(n + 1, element->SEGMENTS, segments.v());
  }
}

// MWC(c) * Z(c) over the components, through the links to the stream.
double MolarWeightSum(ZQ_STRMSENSOR& m) {
  return zq::setfn::Sigma(Components(m), [&](ZQ_StringSetIter& c, zq::Get& get) {
    return get(At(m.MWC.get(), c.v())) * get(At(m.Z.get(), c.v()));
  });
}

}  // namespace

void ZQ_STRMSENSOR::Members(zq::Registrar& r) {
  r.add(GLOBALTIMESCALER, "GLOBALTIMESCALER", "Seconds per model time unit");
  r.add(F, "F");
  r.add(FV, "FV");
  r.add(H, "H");
  r.add(MWC, "MWC");
  r.add(P, "P");
  r.add(TSTREAM, "TSTREAM");
  r.add(Z, "Z");
  r.add(TIMESCALER, "TIMESCALER");
  r.add(VALIDPROPERTIES, "VALIDPROPERTIES");
  r.add(VALIDPHASES, "VALIDPHASES", "Valid phases");
  r.add(CALCPHASEPROPS, "CALCPHASEPROPS", "Calculate phase properties");
  r.add(PROPERTYLIST, "PROPERTYLIST", "Required properties");
  r.add(PROPPHASE, "PROPPHASE", "Calculate properties for phase");
  r.add(PROPPRESSURE, "PROPPRESSURE", "Property pressure");
  r.add(PROPLVOLPCDIST, "PROPLVOLPCDIST", "Property liquid volume % distilled");
  r.add(SG, "SG", "Specific Gravity (60/60F)");
  r.add(WAT, "WAT", "Watson UOP K-factor");
  r.add(CETANENO, "CETANENO", "Cetane Number");
  r.add(REIDVP, "REIDVP", "Reid Vapor Pressure");
  r.add(D86T, "D86T", "ASTM D86 Temperature");
  r.add(D1160T, "D1160T", "ASTM D1160 Temperature");
  r.add(QVALGRS, "QVALGRS", "Gross heating value");
  r.add(QVALNET, "QVALNET", "Net heating value");
  r.add(PH, "PH", "pH");
  r.add(FCCUM, "FCCUM", "Cumulative component mole flow");
  r.add(FMCCUM, "FMCCUM", "Cumulative component mass flow");
  r.add(FCUM, "FCUM", "Cumulative total mole flow");
  r.add(FMCUM, "FMCUM", "Cumulative total mass flow");
  r.add(FVCUM, "FVCUM", "Cumulative total volume flow");
  r.add(TRUE_Y, "TRUE_Y", "True vapor phase molefraction");
  r.add(TRUE_X, "TRUE_X", "True liquid phase molefraction");
  r.add(TRUE_S, "TRUE_S", "True solid phase molefraction");
  r.add(TRUE_VF, "TRUE_VF", "True molar vapor fraction");
  r.add(TRUE_SF, "TRUE_SF", "True molar solid fraction");
  r.add(TRUEAPPRATIO, "TRUEAPPRATIO", "True to apparent mole ratio");
  r.add(TRUETOTALFLOW, "TRUETOTALFLOW", "True total mole flow");
  r.add(TRUETOTALLIQUIDFLOW, "TRUETOTALLIQUIDFLOW", "True liquid mole flow");
  r.add(TRUETOTALSOLIDFLOW, "TRUETOTALSOLIDFLOW", "True solid mole flow");
  r.add(TRUETOTALVAPORFLOW, "TRUETOTALVAPORFLOW", "True vapor mole flow");
  r.add(TRUESOLIDFLOW, "TRUESOLIDFLOW", "True solid component mole flow");
  r.add(TRUELIQUIDFLOW, "TRUELIQUIDFLOW", "True liquid component mole flow");
  r.add(TRUEVAPORFLOW, "TRUEVAPORFLOW", "True vapor component mole flow");
  r.add(TRUEFLOW, "TRUEFLOW", "True total component mole flow");
  r.add(T, "T", "Temperature");
  r.add(TFLASH, "TFLASH");
  r.add(ZPROPS, "ZPROPS");
  r.add(Y, "Y", "Vapor mole fraction");
  r.add(X, "X", "Liquid mole fraction");
  r.add(X1, "X1", "Liquid 1 mole fraction");
  r.add(X2, "X2", "Liquid 2 mole fraction");
  r.add(VF, "VF", "Molar vapor fraction");
  r.add(LF, "LF", "Molar liquid fraction");
  r.add(LF1, "LF1", "Molar liquid 1 fraction");
  r.add(LF2, "LF2", "Molar liquid 2 fraction");
  r.add(MW, "MW", "Molar weight");
  r.add(RHO, "RHO", "Molar density");
  r.add(RHOM, "RHOM", "Mass density");
  r.add(RHOMV, "RHOMV", "Vapor mass density");
  r.add(RHOML, "RHOML", "Liquid mass density");
  r.add(RHOML1, "RHOML1", "Liquid1 mass density");
  r.add(RHOML2, "RHOML2", "Liquid2 mass density");
  r.add(HV, "HV", "Vapor molar enthalpy");
  r.add(HL, "HL", "Liquid molar enthalpy");
  r.add(HL1, "HL1", "Liquid 1 molar enthalpy");
  r.add(HL2, "HL2", "Liquid 2 molar enthalpy");
  r.add(RHOV, "RHOV", "Vapor molar density");
  r.add(RHOL, "RHOL", "Liquid molar density");
  r.add(RHOL1, "RHOL1", "Liquid 1 molar density");
  r.add(RHOL2, "RHOL2", "Liquid 2 molar density");
  r.add(MWV, "MWV", "Vapor molar weight ");
  r.add(MWL, "MWL", "Liquid molar weight");
  r.add(MWL1, "MWL1", "Liquid 1 molar weight");
  r.add(MWL2, "MWL2", "Liquid 2 molar weight");
  r.add(SOLMODE, "SOLMODE");
  r.internalSet(ZQ_PVAP_SET1, "ZQ_PVAP_SET1");
  r.add(PVAP, "PVAP");
  r.internalSet(ZQ_PLIQ_SET1, "ZQ_PLIQ_SET1");
  r.add(PLIQ, "PLIQ");
  r.internalSet(ZQ_PLIQW_SET1, "ZQ_PLIQW_SET1");
  r.add(PLIQW, "PLIQW");
  r.internalSet(ZQ_PFLASH2_SET1, "ZQ_PFLASH2_SET1");
  r.add(PFLASH2, "PFLASH2");
  r.internalSet(ZQ_PFLASH2W_SET1, "ZQ_PFLASH2W_SET1");
  r.add(PFLASH2W, "PFLASH2W");
  r.internalSet(ZQ_PFLASH3_SET1, "ZQ_PFLASH3_SET1");
  r.add(PFLASH3, "PFLASH3");
  r.add(POLYMER_IN_STREAM, "POLYMER_IN_STREAM", "Yes if stream contains any polymer");
  r.add(SEGMENTS, "SEGMENTS");
  r.add(ZMOMC, "ZMOMC");
  r.add(SFLOWC, "SFLOWC");
  r.add(SMOMC, "SMOMC");
}

void ZQ_STRMSENSOR::Dims(zq::Dimensions& d) {
  d.over(FCCUM, *ComponentList());
  d.over(FMCCUM, *ComponentList());
  d.over(TRUE_Y, *ComponentList());
  d.over(TRUE_X, *ComponentList());
  d.over(TRUE_S, *ComponentList());
  d.over(TRUESOLIDFLOW, *ComponentList());
  d.over(TRUELIQUIDFLOW, *ComponentList());
  d.over(TRUEVAPORFLOW, *ComponentList());
  d.over(TRUEFLOW, *ComponentList());
  d.over(ZPROPS, *ComponentList());
  d.over(Y, *ComponentList());
  d.over(X, *ComponentList());
  d.over(X1, *ComponentList());
  d.over(X2, *ComponentList());
  d.over(PVAP, ZQ_PVAP_SET1);
  d.over(PLIQ, ZQ_PLIQ_SET1);
  d.over(PLIQW, ZQ_PLIQW_SET1);
  d.over(PFLASH2, ZQ_PFLASH2_SET1);
  d.over(PFLASH2W, ZQ_PFLASH2W_SET1);
  d.over(PFLASH3, ZQ_PFLASH3_SET1);
  d.over(SFLOWC, SEGMENTS);
}

void ZQ_STRMSENSOR::GlobalDefaults(zq::Statements& s) { s.value(1, GLOBALTIMESCALER.get(), 3600.0); }

void ZQ_STRMSENSOR::InternalSets(zq::InternalSets& s) {
  s.condition(2, ZQ_PVAP_SET1, PhaseModel(*this, "Vapor-Only"));
  s.condition(3, ZQ_PLIQ_SET1, PhaseModel(*this, "Liquid-Only"));
  s.condition(4, ZQ_PLIQW_SET1, PhaseModel(*this, "Liquid-FreeWater"));
  s.condition(5, ZQ_PFLASH2_SET1, PhaseModel(*this, "Vapor-Liquid"));
  s.condition(6, ZQ_PFLASH2W_SET1, PhaseModel(*this, "Vapor-Liquid-FreeWater"));
  s.condition(7, ZQ_PFLASH3_SET1, PhaseModel(*this, "Vapor-Liquid-Liquid"));
}

void ZQ_STRMSENSOR::Statements(zq::Statements& s) {
  s.value(8, TIMESCALER, GLOBALTIMESCALER.get());
  s.value(9, VALIDPROPERTIES,
          ZQ_StrSetValue("ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\""
                         "Low Heating Values\"pH\"Reid Vapor Pressure\"Specific Gravity (60/60 F)\""
                         "True Composition\"Watson UOP K-factor\""));
  s.value(10, CALCPHASEPROPS, "No");
  s.spec(11, PROPPRESSURE, SpecFixed);
  s.spec(12, PROPLVOLPCDIST, SpecFixed);
  s.upper(13, D86T, 1e37);
  s.upper(14, D1160T, 1e37);
  const ZQ_SetValue& comps = Components(*this);
  for (auto& e : zq::Elements(FCCUM, comps)) s.spec(15, e, SpecInitial);
  for (auto& e : zq::Elements(FCCUM, comps)) s.value(16, e, 0);
  for (auto& e : zq::Elements(FCCUM, comps)) s.upper(17, e, 1e20);
  for (auto& e : zq::Elements(FMCCUM, comps)) s.spec(18, e, SpecInitial);
  for (auto& e : zq::Elements(FMCCUM, comps)) s.value(19, e, 0);
  for (auto& e : zq::Elements(FMCCUM, comps)) s.upper(20, e, 1e20);
  s.value(21, FCUM, 0);
  s.upper(22, FCUM, 1e20);
  s.value(23, FMCUM, 0);
  s.upper(24, FMCUM, 1e20);
  s.spec(25, FVCUM, SpecInitial);
  s.value(26, FVCUM, 0);
  s.upper(27, FVCUM, 1e20);
  EvenComposition(s, 28, &TRUE_Y, *this);
  EvenComposition(s, 29, &TRUE_X, *this);
  EvenComposition(s, 30, &TRUE_S, *this);
  EvenComposition(s, 31, &ZPROPS, *this);
  EvenComposition(s, 32, &Y, *this);
  EvenComposition(s, 33, &X, *this);
  EvenComposition(s, 34, &X1, *this);
  EvenComposition(s, 35, &X2, *this);
  // The options are read again here, after statement 10.
  ProcedureFlashBasis(s, 36, PFLASH2, PhaseModel(*this, "Vapor-Liquid"));
  ProcedureFlashBasis(s, 37, PFLASH2W, PhaseModel(*this, "Vapor-Liquid-FreeWater"));
  ProcedureFlashBasis(s, 38, PFLASH3, PhaseModel(*this, "Vapor-Liquid-Liquid"));
  s.value(39, POLYMER_IN_STREAM, "No");
  if (Is(POLYMER_IN_STREAM, "Yes") && Is(CALCPHASEPROPS, "Yes")) {
    if (Is(VALIDPHASES, "Liquid-Only"))
      PolymerOptions(s, 40, PLIQ, SEGMENTS);
    else if (Is(VALIDPHASES, "Liquid-FreeWater"))
      PolymerOptions(s, 42, PLIQW, SEGMENTS);
    else if (Is(VALIDPHASES, "Vapor-Liquid"))
      PolymerOptions(s, 44, PFLASH2, SEGMENTS);
    else if (Is(VALIDPHASES, "Vapor-Liquid-FreeWater"))
      PolymerOptions(s, 46, PFLASH2W, SEGMENTS);
    else if (Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
      PolymerOptions(s, 48, PFLASH3, SEGMENTS);
  }
}

void ZQ_STRMSENSOR::Equations(zq::EqnWalk&) {}

double ZQ_STRMSENSOR::Sigma121742256() { return MolarWeightSum(*this); }
double ZQ_STRMSENSOR::Sigma121744096() { return MolarWeightSum(*this); }
double ZQ_STRMSENSOR::Sigma121744736() { return MolarWeightSum(*this); }
double ZQ_STRMSENSOR::Sigma121963648() {
  return zq::setfn::Sigma(Components(*this),
                          [&](ZQ_StringSetIter& c, zq::Get& get) { return get(FMCCUM.find(c.v())); });
}
double ZQ_STRMSENSOR::Sigma121964224() {
  return zq::setfn::Sigma(Components(*this),
                          [&](ZQ_StringSetIter& c, zq::Get& get) { return get(FCCUM.find(c.v())); });
}

ZQ_EXPORT_TYPE(STRMSENSOR)

ZQ_INSTANTIATE_ROW(ZQ_STRMSENSOR, ZQ_ARRAY_I)
