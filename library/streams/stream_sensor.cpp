/*
 * A stream sensor model that reads a stream's state through links (F, FV, H, MWC, P, Z) and turns
 * it into phase properties, true composition, petroleum properties, pH, cumulative flows and
 * polymer moments. Members, Dims, GlobalDefaults and InternalSets expand the rows of
 * sensor_members.def and sensor_submodels.def into registrations, dimensions, defaults and
 * conditioned sets. Statements then sets the defaults, and Equations builds the equations through
 * an EqnWalk. The options VALIDPHASES and CALCPHASEPROPS choose at most one property submodel
 * array, and only that array's element 1 is linked to the sensor. The same phase test appears in
 * PhaseModel, which reads values directly, and in ForChosen, which reads them through the walk;
 * both must be kept alike.
 */
#include "library/streams/stream_sensor.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/model/set_functions.h"
#include "library/procedures/electrolyte/electrolyte_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/properties/property_frame.h"

using zq::Abs;
using zq::each;
using zq::Node;
using zq::SigmaText;
using zq::props::At;
using zq::props::Components;
using zq::props::EvenComposition;
using zq::props::Local;
using zq::props::Rigorous;

ZQ_GENERATED_TYPE_BASICS(ZQ_STRMSENSOR, Model, STRMSENSOR)

namespace {

// Whether the submodel for the phases `phases` exists: the phases are tested first, the switch only when
// they match.
bool PhaseModel(ZQ_STRMSENSOR& m, const char* phases) {
  // Reads the options' current values directly rather than through a walk. For example,
  // VALIDPHASES "Vapor-Liquid" with phases "Vapor-Liquid" but CALCPHASEPROPS "No" gives false, so
  // that submodel's set stays empty.
  return TextIs(m.VALIDPHASES.v(), phases) && TextIs(m.CALCPHASEPROPS.v(), "Yes");
}

// The flash basis of the one element a submodel array may hold, over 1..k as the statement has it; a row
// without the statement (n = 0) neither sets it nor asks whether the element exists.
template <class Array, class Exists>
void ProcedureFlashBasis(zq::Statements& s, int n, Array& array, Exists&& exists) {
  // The requires-expression removes the body for element types that have no FLASHBASIS member, so
  // the same macro row can expand over every submodel array.
  if constexpr (requires(decltype(*array.find(1)) element) { element.FLASHBASIS; }) {
    if (n == 0) return;
    // The set is 1..1 when exists() holds and 1..0 (empty) otherwise, so the loop body runs at
    // most once. exists() is called only after the n == 0 test.
    for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, exists() ? 1 : 0)); i.Next();)
      if (auto* element = array.find(i.v())) s.value(n, element->FLASHBASIS, "ProcedurePH");
  }
}

// The polymer options of element 1 of a submodel array: POLYMERPROP, the sensor's segments. The element
// must exist; a missing one is skipped.
template <class Array>
void PolymerOptions(zq::Statements& s, zq::streams::PolymerMode n, Array& array, ZQ_STRINGSET& segments) {
  // find returns null when element 1 is absent, and then neither statement is written.
  if (auto* element = array.find(1)) {
    // The statement numbers come from the row's PolymerMode. The segments value is the sensor's
    // own SEGMENTS set value.
    s.value(n.mode, element->POLYMERPROP, "yes");
    s.value(n.segments, element->SEGMENTS, segments.v());
  }
}

// MWC(c) * Z(c) over the components, through the links to the stream.
double MolarWeightSum(ZQ_STRMSENSOR& m) {
  // Values are read with get through At, so Z and MWC come from the linked stream. Example: MWC 18
  // and 44 with Z 0.5 and 0.5 give 9 + 22 = 31.
  return zq::setfn::Sigma(Components(m), [&](ZQ_StringSetIter& c, zq::Get& get) {
    return get(At(m.MWC.get(), c.v())) * get(At(m.Z.get(), c.v()));
  });
}

}  // namespace

// Registration follows the include order: the rows of sensor_members.def, then the submodel
// arrays, then the polymer rows of a second include of sensor_members.def, which expands only the
// polymer macros defined before it.
void ZQ_STRMSENSOR::Members(zq::Registrar& r) {
#define ZQ_SENSOR_GLOBAL ZQ_STREAM_REGISTRATION
#define ZQ_SENSOR_LINK(Type, Name) r.add(Name, #Name);
#define ZQ_SENSOR_ARRAY_LINK(Type, Name) r.add(Name, #Name);
#define ZQ_SENSOR_MEMBER ZQ_STREAM_REGISTRATION
#define ZQ_SENSOR_ARRAY ZQ_STREAM_REGISTRATION
#include "library/streams/sensor_members.def"
#define ZQ_SENSOR_PROPERTY(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array);
#include "library/streams/sensor_submodels.def"
#define ZQ_SENSOR_POLYMER ZQ_STREAM_REGISTRATION
#define ZQ_SENSOR_POLYMER_ARRAY ZQ_STREAM_REGISTRATION
#include "library/streams/sensor_members.def"
}

// Component arrays are dimensioned over the sensor's component list, submodel arrays over their
// own ZQ_<Array>_SET1, and polymer arrays over the set named in their row.
void ZQ_STRMSENSOR::Dims(zq::Dimensions& d) {
#define ZQ_SENSOR_ARRAY(Type, Name, Description) d.over(Name, *ComponentList());
#include "library/streams/sensor_members.def"
#define ZQ_SENSOR_PROPERTY(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/sensor_submodels.def"
#define ZQ_SENSOR_POLYMER_ARRAY(Type, Name, Description, Set) d.over(Name, Set);
#include "library/streams/sensor_members.def"
}

// Each global row becomes s.value(Statement, Name.get(), Default).
void ZQ_STRMSENSOR::GlobalDefaults(zq::Statements& s) {
#define ZQ_SENSOR_GLOBAL ZQ_STREAM_GLOBAL_DEFAULT
#include "library/streams/sensor_members.def"
}

void ZQ_STRMSENSOR::InternalSets(zq::InternalSets& s) {
// Each submodel array's set is conditioned on PhaseModel. It is non-empty only when VALIDPHASES
// equals the row's phases and CALCPHASEPROPS is "Yes".
#define ZQ_SENSOR_PROPERTY(Array, Element, Statement, Phases, ...) \
  s.condition(Statement, ZQ_##Array##_SET1, PhaseModel(*this, Phases));
#include "library/streams/sensor_submodels.def"
}

void ZQ_STRMSENSOR::Statements(zq::Statements& s) {
  // The time scale defaults to the global value.
  s.value(8, TIMESCALER, GLOBALTIMESCALER.get());
  // Entries are separated by the quote character. They are the same names that wanted() looks for
  // in PROPERTYLIST in Equations, so a renamed entry must be renamed in both places.
  s.value(9, VALIDPROPERTIES,
          ZQ_StrSetValue("ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\""
                         "Low Heating Values\"pH\"Reid Vapor Pressure\"Specific Gravity (60/60 F)\""
                         "True Composition\"Watson UOP K-factor\""));
  // With "No" as the default, no submodel set is active and T follows TSTREAM until the user asks
  // for phase properties.
  s.value(10, CALCPHASEPROPS, "No");
  s.spec(11, PROPPRESSURE, SpecFixed);
  s.spec(12, PROPLVOLPCDIST, SpecFixed);
  s.upper(13, D86T, 1e37);
  s.upper(14, D1160T, 1e37);
  const ZQ_SetValue& comps = Components(*this);
  // The per-component cumulative flows are initial-specified states starting at 0 with an upper
  // bound of 1e20, because Equations integrates them over time.
  for (auto& e : zq::Elements(FCCUM, comps)) s.spec(15, e, SpecInitial);
  for (auto& e : zq::Elements(FCCUM, comps)) s.value(16, e, 0);
  for (auto& e : zq::Elements(FCCUM, comps)) s.upper(17, e, 1e20);
  for (auto& e : zq::Elements(FMCCUM, comps)) s.spec(18, e, SpecInitial);
  for (auto& e : zq::Elements(FMCCUM, comps)) s.value(19, e, 0);
  for (auto& e : zq::Elements(FMCCUM, comps)) s.upper(20, e, 1e20);
  // FCUM and FMCUM get no SpecInitial because Equations defines them as sums of FCCUM and FMCCUM.
  // FVCUM is integrated directly, so it does get one.
  s.value(21, FCUM, 0);
  s.upper(22, FCUM, 1e20);
  s.value(23, FMCUM, 0);
  s.upper(24, FMCUM, 1e20);
  s.spec(25, FVCUM, SpecInitial);
  s.value(26, FVCUM, 0);
  s.upper(27, FVCUM, 1e20);
  // Each composition array gets its starting statement from EvenComposition, with one statement
  // number per array.
  EvenComposition(s, 28, &TRUE_Y, *this);
  EvenComposition(s, 29, &TRUE_X, *this);
  EvenComposition(s, 30, &TRUE_S, *this);
  EvenComposition(s, 31, &ZPROPS, *this);
  EvenComposition(s, 32, &Y, *this);
  EvenComposition(s, 33, &X, *this);
  EvenComposition(s, 34, &X1, *this);
  EvenComposition(s, 35, &X2, *this);
  // The options are read again here, after statement 10.
#define ZQ_SENSOR_PROPERTY(Array, Element, Statement, Phases, FlashBasis, ...) \
  ProcedureFlashBasis(s, FlashBasis, Array, [&] { return PhaseModel(*this, Phases); });
#include "library/streams/sensor_submodels.def"
  // POLYMER_IN_STREAM defaults to "No", so the polymer block below is skipped unless the user
  // changes it.
  s.value(39, POLYMER_IN_STREAM, "No");
  if (TextIs(POLYMER_IN_STREAM.v(), "Yes") && TextIs(CALCPHASEPROPS.v(), "Yes")) {
    // The polymer options of the first row that carries a polymer and whose phases are the chosen ones.
    auto options = [&](auto& array, const char* phases, zq::streams::PolymerMode n) {
      // Rows with mode 0 carry no polymer options. A row whose phases are not the chosen ones is
      // skipped.
      if (n.mode == 0 || !TextIs(VALIDPHASES.v(), phases)) return false;
      PolymerOptions(s, n, array, SEGMENTS);
      return true;
    };
    bool chosen = false;
// The || short-circuits: once a row has returned true, options is not called for later rows, so
// only the first matching row writes polymer options.
#define ZQ_SENSOR_PROPERTY(Array, Element, Statement, Phases, FlashBasis, Polymer, Moments) \
  chosen = chosen || options(Array, Phases, Polymer);
#include "library/streams/sensor_submodels.def"
  }
}

namespace {

// The element of a submodel array that the equations link, for i in 1..m: m = 1 when the array's phases are
// the chosen ones and the phase properties are asked for, read anew at every group. A missing element
// fails the walk at the group.
template <class Array, class Body>
void ForChosen(zq::EqnWalk& w, ZQ_STRMSENSOR& m, Array& array, const char* phases, Body&& body) {
  // The options are read through the walk here. When they do not match, the set is 1..0 and the
  // body never runs.
  const bool chosen = TextIs(w.read(m.VALIDPHASES), phases) && TextIs(w.read(m.CALCPHASEPROPS), "Yes");
  w.forEach(ZQ_IntSetValue(1, chosen ? 1 : 0), [&](ZQ_IntegerSetIter& i) {
    auto* element = array.find(i.v());
    // If a chosen array has no element 1, the walk fails at this group instead of linking a null
    // element.
    if (element == nullptr) return w.fail();
    body(*element);
  });
}

// A variable of the element equated to one of the sensor's (or of the stream's, through a link).
template <class Array, class Member, class Sensor>
void Link(zq::EqnWalk& w, ZQ_STRMSENSOR& m, int k, const char* name, Array& array, const char* phases,
          Member member, Sensor* b) {
  // Builds element member minus the sensor's or stream's variable, so the two are equated. Each
  // call site passes its own group number k and equation name.
  ForChosen(w, m, array, phases, [&](auto& e) { w.eq(k, name, Node(&(e.*member)) - Node(b)); });
}

// A component array of the element equated to one of the sensor's, over the components both lists hold,
// in the element's order.
template <class Array, class Member, class Sensor>
void LinkEach(zq::EqnWalk& w, ZQ_STRMSENSOR& m, int k, const char* name, Array& array, const char* phases,
              Member member, Sensor* b) {
  ForChosen(w, m, array, phases, [&](auto& e) {
    // The element's component list is intersected with the sensor's, keeping the element's order.
    // For example, element {A,B,C} and sensor {B,C,D} link only B and C.
    const ZQ_SetValue& own = Components(w, m);
    ZQ_StrSetValue shared(Components(w, e));
    shared *= own;
    w.forEachText(shared, [&](ZQ_StringSetIter& c) {
      w.eq(k, name, Node((e.*member).find(c.v())) - Node(At(b, c.v())));
    });
  });
}

// The polymer moments of element 1 of the chosen array: ZMOMC, SFLOWC over the segments both hold, SMOMC.
template <class Array>
void PolymerLinks(zq::EqnWalk& w, ZQ_STRMSENSOR& m, Array& array, const zq::streams::MomentLinks& n) {
  auto* e = array.find(1);
  if (e == nullptr) return w.fail();
  // All moment equations use group 92. Their names come from the row's MomentLinks.
  w.eq(92, n.zeroth, e->ZMOMC - m.ZMOMC);
  // Only segments that both the element and the sensor list are linked.
  ZQ_StrSetValue segments(w.read(e->SEGMENTS));
  segments *= w.read(m.SEGMENTS);
  w.forEachText(segments, [&](ZQ_StringSetIter& s) {
    w.eq(92, n.segment, Node(e->SFLOWC.find(s.v())) - Node(m.SFLOWC.find(s.v())));
  });
  w.eq(92, n.second, e->SMOMC - m.SMOMC);
}

}  // namespace

void ZQ_STRMSENSOR::Equations(zq::EqnWalk& w) {
  const ZQ_SetValue& C = Components(w, *this);
  // Membership test in PROPERTYLIST. The strings must match the VALIDPROPERTIES entries set in
  // Statements.
  const auto wanted = [&](const char* property) { return StringInSet(property, w.read(PROPERTYLIST)) != 0; };
  // Static, so the set of three-phase options is built once and shared across walks.
  static const ZQ_StrSetValue threePhases("Liquid-FreeWater\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
  const auto threePhase = [&] { return StringInSet(w.read(VALIDPHASES), threePhases) != 0; };
  // The stream's state, through the links: null while the sensor stands alone.
  auto* F_ = F.get();
  auto* FV_ = FV.get();
  auto* H_ = H.get();
  auto* MWC_ = MWC.get();
  auto* P_ = P.get();
  auto* Z_ = Z.get();
  auto z = [&](ZQ_StringSetIter& c) { return Node(At(Z_, c.v())); };
  auto mwc = [&](ZQ_StringSetIter& c) { return Node(At(MWC_, c.v())); };
  auto zprops = [&](ZQ_StringSetIter& c) { return Node(ZPROPS.find(c.v())); };

  // T is the flash temperature when phase properties are calculated, and the stream's temperature
  // otherwise.
  if (TextIs(w.read(CALCPHASEPROPS), "Yes"))
    w.eq(1, "ZQ_Eqn1", T - TFLASH);
  else
    w.eq(1, "ZQ_Eqn2", T - TSTREAM.get());

  // Equates ZPROPS, per component, to the composition of the phase passed in.
  auto composition = [&](const char* name, auto* phase) {
    w.forEachText(C, [&](ZQ_StringSetIter& c) { w.eq(2, name, zprops(c) - Node(phase->find(c.v()))); });
  };
  // Branch order matters: a single-phase option or "Total" uses the stream's Z before PROPPHASE is
  // looked at. For example, "Vapor-Only" with PROPPHASE "Vapor" takes this branch, not the next.
  if (TextIs(w.read(CALCPHASEPROPS), "No") || TextIs(w.read(VALIDPHASES), "Vapor-Only") ||
      TextIs(w.read(VALIDPHASES), "Liquid-Only") || TextIs(w.read(PROPPHASE), "Total")) {
    w.forEachText(C, [&](ZQ_StringSetIter& c) { w.eq(2, "ZQ_Eqn3", zprops(c) - z(c)); });
  } else if (TextIs(w.read(PROPPHASE), "Vapor")) {
    composition("ZQ_Eqn4", &Y);
  } else if (TextIs(w.read(PROPPHASE), "1st liquid") && threePhase()) {
    composition("ZQ_Eqn5", &X1);
  } else if (TextIs(w.read(PROPPHASE), "2nd liquid") && threePhase()) {
    composition("ZQ_Eqn6", &X2);
  } else if (TextIs(w.read(PROPPHASE), "Liquid") && TextIs(w.read(VALIDPHASES), "Vapor-Liquid")) {
    composition("ZQ_Eqn7", &X);
  } else if (TextIs(w.read(PROPPHASE), "Liquid") && threePhase()) {
    // ZPROPS is the LF-weighted blend of X1 and X2, written multiplied out so that no division by
    // LF1 + LF2 appears. Example: LF1 0.3, LF2 0.1, X1 0.5, X2 0.1 gives ZPROPS = 0.16 / 0.4 =
    // 0.4.
    w.forEachText(C, [&](ZQ_StringSetIter& c) {
      w.eq(2, "ZQ_Eqn8", (LF1 + LF2) * zprops(c) - (LF1 * Node(X1.find(c.v())) + LF2 * Node(X2.find(c.v()))));
    });
  }

  // The links to the one property submodel the options choose.
  const char* const vap = "Vapor-Only";
  // Each block below links one submodel array. Only the block whose phases equal VALIDPHASES, and
  // only with CALCPHASEPROPS "Yes", emits equations; the others walk an empty set. Group numbers 3
  // to 80 are distinct.
  Link(w, *this, 3, "ZQ_Eqn9", PVAP, vap, &ZQ_PROPS_VAPOR::T, &TFLASH);
  Link(w, *this, 4, "ZQ_Eqn10", PVAP, vap, &ZQ_PROPS_VAPOR::P, P_);
  LinkEach(w, *this, 5, "ZQ_Eqn11", PVAP, vap, &ZQ_PROPS_VAPOR::Y, Z_);
  Link(w, *this, 6, "ZQ_Eqn12", PVAP, vap, &ZQ_PROPS_VAPOR::H, H_);
  Link(w, *this, 7, "ZQ_Eqn13", PVAP, vap, &ZQ_PROPS_VAPOR::RHO, &RHO);
  Link(w, *this, 8, "ZQ_Eqn14", PVAP, vap, &ZQ_PROPS_VAPOR::MW, &MW);

  const char* const liq = "Liquid-Only";
  Link(w, *this, 9, "ZQ_Eqn15", PLIQ, liq, &ZQ_PROPS_LIQUID::T, &TFLASH);
  Link(w, *this, 10, "ZQ_Eqn16", PLIQ, liq, &ZQ_PROPS_LIQUID::P, P_);
  LinkEach(w, *this, 11, "ZQ_Eqn17", PLIQ, liq, &ZQ_PROPS_LIQUID::X, Z_);
  Link(w, *this, 12, "ZQ_Eqn18", PLIQ, liq, &ZQ_PROPS_LIQUID::H, H_);
  Link(w, *this, 13, "ZQ_Eqn19", PLIQ, liq, &ZQ_PROPS_LIQUID::RHO, &RHO);
  Link(w, *this, 14, "ZQ_Eqn20", PLIQ, liq, &ZQ_PROPS_LIQUID::MW, &MW);

  const char* const lwe = "Liquid-FreeWater";
  // The free-water submodel links both liquid phases' fractions, enthalpies, densities and molar
  // weights to the sensor's L1/L2 variables.
  Link(w, *this, 15, "ZQ_Eqn21", PLIQW, lwe, &ZQ_PROPS_LWE::T, &TFLASH);
  Link(w, *this, 16, "ZQ_Eqn22", PLIQW, lwe, &ZQ_PROPS_LWE::P, P_);
  LinkEach(w, *this, 17, "ZQ_Eqn23", PLIQW, lwe, &ZQ_PROPS_LWE::Z, Z_);
  LinkEach(w, *this, 18, "ZQ_Eqn24", PLIQW, lwe, &ZQ_PROPS_LWE::X1, &X1);
  LinkEach(w, *this, 19, "ZQ_Eqn25", PLIQW, lwe, &ZQ_PROPS_LWE::X2, &X2);
  Link(w, *this, 20, "ZQ_Eqn26", PLIQW, lwe, &ZQ_PROPS_LWE::LF1, &LF1);
  Link(w, *this, 21, "ZQ_Eqn27", PLIQW, lwe, &ZQ_PROPS_LWE::LF2, &LF2);
  Link(w, *this, 22, "ZQ_Eqn28", PLIQW, lwe, &ZQ_PROPS_LWE::H, H_);
  Link(w, *this, 23, "ZQ_Eqn29", PLIQW, lwe, &ZQ_PROPS_LWE::HL1, &HL1);
  Link(w, *this, 24, "ZQ_Eqn30", PLIQW, lwe, &ZQ_PROPS_LWE::HL2, &HL2);
  Link(w, *this, 25, "ZQ_Eqn31", PLIQW, lwe, &ZQ_PROPS_LWE::RHOL1, &RHOL1);
  Link(w, *this, 26, "ZQ_Eqn32", PLIQW, lwe, &ZQ_PROPS_LWE::RHOL2, &RHOL2);
  Link(w, *this, 27, "ZQ_Eqn33", PLIQW, lwe, &ZQ_PROPS_LWE::MWL1, &MWL1);
  Link(w, *this, 28, "ZQ_Eqn34", PLIQW, lwe, &ZQ_PROPS_LWE::MWL2, &MWL2);

  const char* const vl = "Vapor-Liquid";
  Link(w, *this, 29, "ZQ_Eqn35", PFLASH2, vl, &ZQ_PROPS_FLASH2::T, &TFLASH);
  Link(w, *this, 30, "ZQ_Eqn36", PFLASH2, vl, &ZQ_PROPS_FLASH2::P, P_);
  LinkEach(w, *this, 31, "ZQ_Eqn37", PFLASH2, vl, &ZQ_PROPS_FLASH2::Z, Z_);
  LinkEach(w, *this, 32, "ZQ_Eqn38", PFLASH2, vl, &ZQ_PROPS_FLASH2::X, &X);
  LinkEach(w, *this, 33, "ZQ_Eqn39", PFLASH2, vl, &ZQ_PROPS_FLASH2::Y, &Y);
  Link(w, *this, 34, "ZQ_Eqn40", PFLASH2, vl, &ZQ_PROPS_FLASH2::VF, &VF);
  Link(w, *this, 35, "ZQ_Eqn41", PFLASH2, vl, &ZQ_PROPS_FLASH2::LF, &LF);
  Link(w, *this, 36, "ZQ_Eqn42", PFLASH2, vl, &ZQ_PROPS_FLASH2::H, H_);
  Link(w, *this, 37, "ZQ_Eqn43", PFLASH2, vl, &ZQ_PROPS_FLASH2::HL, &HL);
  Link(w, *this, 38, "ZQ_Eqn44", PFLASH2, vl, &ZQ_PROPS_FLASH2::HV, &HV);
  Link(w, *this, 39, "ZQ_Eqn45", PFLASH2, vl, &ZQ_PROPS_FLASH2::RHOV, &RHOV);
  Link(w, *this, 40, "ZQ_Eqn46", PFLASH2, vl, &ZQ_PROPS_FLASH2::RHOL, &RHOL);
  Link(w, *this, 41, "ZQ_Eqn47", PFLASH2, vl, &ZQ_PROPS_FLASH2::MWV, &MWV);
  Link(w, *this, 42, "ZQ_Eqn48", PFLASH2, vl, &ZQ_PROPS_FLASH2::MWL, &MWL);

  const char* const vlw = "Vapor-Liquid-FreeWater";
  Link(w, *this, 43, "ZQ_Eqn49", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::T, &TFLASH);
  Link(w, *this, 44, "ZQ_Eqn50", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::P, P_);
  LinkEach(w, *this, 45, "ZQ_Eqn51", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::Z, Z_);
  LinkEach(w, *this, 46, "ZQ_Eqn52", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::X1, &X1);
  LinkEach(w, *this, 47, "ZQ_Eqn53", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::X2, &X2);
  LinkEach(w, *this, 48, "ZQ_Eqn54", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::Y, &Y);
  Link(w, *this, 49, "ZQ_Eqn55", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::VF, &VF);
  Link(w, *this, 50, "ZQ_Eqn56", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::LF1, &LF1);
  Link(w, *this, 51, "ZQ_Eqn57", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::LF2, &LF2);
  Link(w, *this, 52, "ZQ_Eqn58", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::H, H_);
  Link(w, *this, 53, "ZQ_Eqn59", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::HL1, &HL1);
  Link(w, *this, 54, "ZQ_Eqn60", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::HL2, &HL2);
  Link(w, *this, 55, "ZQ_Eqn61", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::HV, &HV);
  Link(w, *this, 56, "ZQ_Eqn62", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::RHOV, &RHOV);
  Link(w, *this, 57, "ZQ_Eqn63", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::RHOL1, &RHOL1);
  Link(w, *this, 58, "ZQ_Eqn64", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::RHOL2, &RHOL2);
  Link(w, *this, 59, "ZQ_Eqn65", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::MWV, &MWV);
  Link(w, *this, 60, "ZQ_Eqn66", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::MWL1, &MWL1);
  Link(w, *this, 61, "ZQ_Eqn67", PFLASH2W, vlw, &ZQ_PROPS_FLASH2W::MWL2, &MWL2);

  const char* const vll = "Vapor-Liquid-Liquid";
  Link(w, *this, 62, "ZQ_Eqn68", PFLASH3, vll, &ZQ_PROPS_FLASH3::T, &TFLASH);
  Link(w, *this, 63, "ZQ_Eqn69", PFLASH3, vll, &ZQ_PROPS_FLASH3::P, P_);
  LinkEach(w, *this, 64, "ZQ_Eqn70", PFLASH3, vll, &ZQ_PROPS_FLASH3::Z, Z_);
  LinkEach(w, *this, 65, "ZQ_Eqn71", PFLASH3, vll, &ZQ_PROPS_FLASH3::X1, &X1);
  LinkEach(w, *this, 66, "ZQ_Eqn72", PFLASH3, vll, &ZQ_PROPS_FLASH3::X2, &X2);
  LinkEach(w, *this, 67, "ZQ_Eqn73", PFLASH3, vll, &ZQ_PROPS_FLASH3::Y, &Y);
  Link(w, *this, 68, "ZQ_Eqn74", PFLASH3, vll, &ZQ_PROPS_FLASH3::VF, &VF);
  Link(w, *this, 69, "ZQ_Eqn75", PFLASH3, vll, &ZQ_PROPS_FLASH3::LF1, &LF1);
  Link(w, *this, 70, "ZQ_Eqn76", PFLASH3, vll, &ZQ_PROPS_FLASH3::LF2, &LF2);
  Link(w, *this, 71, "ZQ_Eqn77", PFLASH3, vll, &ZQ_PROPS_FLASH3::H, H_);
  Link(w, *this, 72, "ZQ_Eqn78", PFLASH3, vll, &ZQ_PROPS_FLASH3::HL1, &HL1);
  Link(w, *this, 73, "ZQ_Eqn79", PFLASH3, vll, &ZQ_PROPS_FLASH3::HL2, &HL2);
  Link(w, *this, 74, "ZQ_Eqn80", PFLASH3, vll, &ZQ_PROPS_FLASH3::HV, &HV);
  Link(w, *this, 75, "ZQ_Eqn81", PFLASH3, vll, &ZQ_PROPS_FLASH3::RHOV, &RHOV);
  Link(w, *this, 76, "ZQ_Eqn82", PFLASH3, vll, &ZQ_PROPS_FLASH3::RHOL1, &RHOL1);
  Link(w, *this, 77, "ZQ_Eqn83", PFLASH3, vll, &ZQ_PROPS_FLASH3::RHOL2, &RHOL2);
  Link(w, *this, 78, "ZQ_Eqn84", PFLASH3, vll, &ZQ_PROPS_FLASH3::MWV, &MWV);
  Link(w, *this, 79, "ZQ_Eqn85", PFLASH3, vll, &ZQ_PROPS_FLASH3::MWL1, &MWL1);
  Link(w, *this, 80, "ZQ_Eqn86", PFLASH3, vll, &ZQ_PROPS_FLASH3::MWL2, &MWL2);

  // Mixture properties of the phase split.
  if (TextIs(w.read(CALCPHASEPROPS), "Yes")) {
    // MW is always the molar weight of the stream's overall composition Z, whichever phase split
    // applies.
    auto molarWeight = [&](const char* name) {
      w.eq(81, name, MW - SigmaText(C, [&](ZQ_StringSetIter& c) { return mwc(c) * z(c); }));
    };
    if (TextIs(w.read(VALIDPHASES), "Liquid-FreeWater")) {
      molarWeight("ZQ_Eqn87");
      // Volumes add: 1/RHO = LF1/RHOL1 + (1-LF1)/RHOL2, written in product form. Example: LF1 0.5,
      // RHOL1 10, RHOL2 50 give 1/RHO = 0.06, so RHO is about 16.7.
      w.eq(81, "ZQ_Eqn88", 1 - RHO * (LF1 / RHOL1 + (1 - LF1) / RHOL2));
      w.eq(81, "ZQ_Eqn89", zq::props::MassDensityOfMolar(RHOML1, RHOL1, MWL1));
      w.eq(81, "ZQ_Eqn90", zq::props::MassDensityOfMolar(RHOML2, RHOL2, MWL2));
    } else if (TextIs(w.read(VALIDPHASES), "Vapor-Liquid")) {
      molarWeight("ZQ_Eqn91");
      // Same form with the vapor fraction VF and one liquid.
      w.eq(81, "ZQ_Eqn92", 1 - RHO * (VF / RHOV + (1 - VF) / RHOL));
      w.eq(81, "ZQ_Eqn93", zq::props::MassDensityOfMolar(RHOML, RHOL, MWL));
      w.eq(81, "ZQ_Eqn94", zq::props::MassDensityOfMolar(RHOMV, RHOV, MWV));
    } else if (TextIs(w.read(VALIDPHASES), "Vapor-Liquid-Liquid") ||
               TextIs(w.read(VALIDPHASES), "Vapor-Liquid-FreeWater")) {
      molarWeight("ZQ_Eqn95");
      // The second liquid's fraction is taken as 1 - VF - LF1, so the three fractions sum to one.
      w.eq(81, "ZQ_Eqn96", 1 - RHO * ((VF / RHOV + LF1 / RHOL1) + ((1 - VF) - LF1) / RHOL2));
      w.eq(81, "ZQ_Eqn97", zq::props::MassDensityOfMolar(RHOML1, RHOL1, MWL1));
      w.eq(81, "ZQ_Eqn98", zq::props::MassDensityOfMolar(RHOML2, RHOL2, MWL2));
      w.eq(81, "ZQ_Eqn99", zq::props::MassDensityOfMolar(RHOMV, RHOV, MWV));
    }
    // RHOM is defined whenever CALCPHASEPROPS is "Yes", even if VALIDPHASES matched none of the
    // branches above.
    w.eq(81, "ZQ_Eqn100", zq::props::MassDensityOfMolar(RHOM, RHO, MW));
  }

  // True components.
  if (wanted("True Composition")) {
    // The routine fills the true compositions, the vapor and solid fractions, and the
    // true-to-apparent ratio from T, P and the stream's Z.
    w.call<ZQProc_PTRUECMPVLS>(82, "ZQ_Eqn101", Rigorous(*this, zq::site::ZQ_STRMSENSOR_ZQ_Eqn101), T, P_,
                               each(Z_, C), each(TRUE_Y, C), each(TRUE_X, C), each(TRUE_S, C), TRUE_VF,
                               TRUE_SF, TRUEAPPRATIO);
    // The true total flow is the stream's flow F scaled by TRUEAPPRATIO.
    w.eq(82, "ZQ_Eqn102", TRUETOTALFLOW - Node(F_) * TRUEAPPRATIO);
    // The liquid share is whatever remains after the solid and vapor fractions.
    w.eq(82, "ZQ_Eqn103", TRUETOTALLIQUIDFLOW - TRUETOTALFLOW * ((1 - TRUE_SF) - TRUE_VF));
    w.eq(82, "ZQ_Eqn104", TRUETOTALSOLIDFLOW - TRUETOTALFLOW * TRUE_SF);
    w.eq(82, "ZQ_Eqn105", TRUETOTALVAPORFLOW - TRUETOTALFLOW * TRUE_VF);
    w.forEachText(C, [&](ZQ_StringSetIter& c) {
      w.eq(82, "ZQ_Eqn106",
           Node(TRUESOLIDFLOW.find(c.v())) - (Node(TRUE_S.find(c.v())) * TRUETOTALFLOW) * TRUE_SF);
      w.eq(82, "ZQ_Eqn107",
           Node(TRUELIQUIDFLOW.find(c.v())) - Node(TRUE_X.find(c.v())) * TRUETOTALLIQUIDFLOW);
      w.eq(82, "ZQ_Eqn108",
           Node(TRUEVAPORFLOW.find(c.v())) - (Node(TRUE_Y.find(c.v())) * TRUETOTALFLOW) * TRUE_VF);
    });
    // Kept as a second loop so that each component's total sums the three phase flows defined in
    // the loop above.
    w.forEachText(C, [&](ZQ_StringSetIter& c) {
      w.eq(
          82, "ZQ_Eqn109",
          Node(TRUEFLOW.find(c.v())) - ((Node(TRUESOLIDFLOW.find(c.v())) + Node(TRUELIQUIDFLOW.find(c.v()))) +
                                        Node(TRUEVAPORFLOW.find(c.v()))));
    });
  }

  // Petroleum properties and pH of the property composition; the property asked of the routine is named
  // after the variable that receives it.
  const auto petroleum = [&](int k, const char* name, int key, const char* property, ZQ_REALVARIABLE& out) {
    // Each call asks the routine for the named property of the ZPROPS composition and writes the
    // result to out.
    w.call<ZQProc_PPROPZ>(k, name, Rigorous(*this, key), property, each(ZPROPS, C), out);
  };
  if (wanted("Specific Gravity (60/60 F)"))
    petroleum(83, "ZQ_Eqn110", zq::site::ZQ_STRMSENSOR_ZQ_Eqn110, "SG", SG);
  if (wanted("Watson UOP K-factor"))
    petroleum(84, "ZQ_Eqn111", zq::site::ZQ_STRMSENSOR_ZQ_Eqn111, "WAT", WAT);
  if (wanted("Cetane Number"))
    petroleum(85, "ZQ_Eqn112", zq::site::ZQ_STRMSENSOR_ZQ_Eqn112, "CETANENO", CETANENO);
  if (wanted("Reid Vapor Pressure"))
    petroleum(86, "ZQ_Eqn113", zq::site::ZQ_STRMSENSOR_ZQ_Eqn113, "REIDVP", REIDVP);
  if (wanted("Low Heating Values")) {
    // Both heating values share group 87 and differ only in the property asked for.
    petroleum(87, "ZQ_Eqn114", zq::site::ZQ_STRMSENSOR_ZQ_Eqn114, "QVALGRS", QVALGRS);
    petroleum(87, "ZQ_Eqn115", zq::site::ZQ_STRMSENSOR_ZQ_Eqn115, "QVALNET", QVALNET);
  }
  if (wanted("ASTM D86 Temperature"))
    w.call<ZQProc_PPROPZPCT>(88, "ZQ_Eqn116", Rigorous(*this, zq::site::ZQ_STRMSENSOR_ZQ_Eqn116), "D86T",
                             each(ZPROPS, C), PROPLVOLPCDIST, D86T);
  if (wanted("ASTM D1160 Temperature"))
    w.call<ZQProc_PPROPZPPCT>(89, "ZQ_Eqn117", Rigorous(*this, zq::site::ZQ_STRMSENSOR_ZQ_Eqn117), "D1160T",
                              each(ZPROPS, C), PROPPRESSURE, PROPLVOLPCDIST, D1160T);
  if (wanted("pH"))
    w.call<ZQProc_PPH>(90, "ZQ_Eqn118", Rigorous(*this, zq::site::ZQ_STRMSENSOR_ZQ_Eqn118), T, P_,
                       each(ZPROPS, C), PH);

  // Cumulative flows: held while the solution mode reads 1 (they decay, their derivative being minus
  // themselves), integrated over model time otherwise.
  if (wanted("Cumulative flows")) {
    // SOLMODE is set by the PSOLMODE routine and decides the branch below at run time.
    w.call<ZQProc_PSOLMODE>(91, "ZQ_Eqn119", Local(zq::site::ZQ_STRMSENSOR_ZQ_Eqn119), SOLMODE);
    auto fccum = [&](ZQ_StringSetIter& c) { return FCCUM.find(c.v()); };
    auto fmccum = [&](ZQ_StringSetIter& c) { return FMCCUM.find(c.v()); };
    // Scales a derivative by 3600 / TIMESCALER. With TIMESCALER 60, the derivative times 60 must
    // equal the flow; with 3600, the factor is 1.
    auto rate = [&](ZQ_VarParam* held) { return Node(held) * (3600 / TIMESCALER); };
    // Passes through a null from find, so a missing element gives a null node instead of
    // dereferencing it.
    auto derivative = [](auto* variable) -> ZQ_VarParam* {
      return variable != nullptr ? &variable->DERIVATIVE() : nullptr;
    };
    // The branch is chosen during solving, not during the walk: |SOLMODE - 1| < 1e-5 holds the
    // cumulative flows, and anything else integrates them.
    w.runtimeIf(
        "ZQ_If22", zq::Less(Abs(-1.0 + SOLMODE), 1e-05),
        [&] {
          w.forEachText(C, [&](ZQ_StringSetIter& c) {
            // dX/dt + X = 0.
            w.eq(91, "ZQ_Eqn120", Node(derivative(fccum(c))) + Node(fccum(c)));
          });
          w.forEachText(C, [&](ZQ_StringSetIter& c) {
            w.eq(91, "ZQ_Eqn121", Node(derivative(fmccum(c))) + Node(fmccum(c)));
          });
          w.eq(91, "ZQ_Eqn122", FVCUM.DERIVATIVE() + FVCUM);
        },
        [&] {
          w.forEachText(C, [&](ZQ_StringSetIter& c) {
            // The scaled rate of each component's cumulative molar flow equals the stream's F
            // times that component's Z.
            w.eq(91, "ZQ_Eqn123", rate(derivative(fccum(c))) - Node(F_) * z(c));
          });
          w.forEachText(C, [&](ZQ_StringSetIter& c) {
            w.eq(91, "ZQ_Eqn124", rate(derivative(fmccum(c))) - (Node(F_) * z(c)) * mwc(c));
          });
          // The cumulative volume flow integrates the stream's FV.
          w.eq(91, "ZQ_Eqn125", rate(&FVCUM.DERIVATIVE()) - Node(FV_));
        });
    // Both totals are defined outside the runtime branch, so they hold in either solution mode.
    w.eq(91, "ZQ_Eqn126", FCUM - SigmaText(C, [&](ZQ_StringSetIter& c) { return Node(fccum(c)); }));
    w.eq(91, "ZQ_Eqn127", FMCUM - SigmaText(C, [&](ZQ_StringSetIter& c) { return Node(fmccum(c)); }));
  }

  // Polymer moments of the chosen submodel.
  if (TextIs(w.read(POLYMER_IN_STREAM), "Yes") && TextIs(w.read(CALCPHASEPROPS), "Yes")) {
    auto links = [&](auto& array, const char* phases, const zq::streams::MomentLinks& n) {
      // A row with a null zeroth name has no moment links.
      if (n.zeroth == nullptr || !TextIs(w.read(VALIDPHASES), phases)) return false;
      PolymerLinks(w, *this, array, n);
      return true;
    };
    bool chosen = false;
// The short-circuit stops after the first matching row, so at most one submodel's moments are
// linked.
#define ZQ_SENSOR_PROPERTY(Array, Element, Statement, Phases, FlashBasis, Polymer, Moments) \
  chosen = chosen || links(Array, Phases, Moments);
#include "library/streams/sensor_submodels.def"
  }
}

// All three return the MWC·Z sum computed by MolarWeightSum.
double ZQ_STRMSENSOR::Sigma121742256() { return MolarWeightSum(*this); }
double ZQ_STRMSENSOR::Sigma121744096() { return MolarWeightSum(*this); }
double ZQ_STRMSENSOR::Sigma121744736() { return MolarWeightSum(*this); }
// Sum of the per-component cumulative mass flows, the same sum that ZQ_Eqn127 sets FMCUM to.
double ZQ_STRMSENSOR::Sigma121963648() {
  return zq::setfn::Sigma(Components(*this),
                          [&](ZQ_StringSetIter& c, zq::Get& get) { return get(FMCCUM.find(c.v())); });
}
// Sum of the per-component cumulative molar flows, the same sum that ZQ_Eqn126 sets FCUM to.
double ZQ_STRMSENSOR::Sigma121964224() {
  return zq::setfn::Sigma(Components(*this),
                          [&](ZQ_StringSetIter& c, zq::Get& get) { return get(FCCUM.find(c.v())); });
}

ZQ_EXPORT_TYPE(STRMSENSOR)

ZQ_INSTANTIATE_ROW(ZQ_STRMSENSOR, ZQ_ARRAY_I)
