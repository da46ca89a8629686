/*
 * Supplies the polymer stream's per-type hooks to the frame: member registration, dimensions,
 * global defaults, internal set conditions and the ordered statements of a run, with the script
 * table bound to the reconcile script. Most member lists come from the .def files, expanded with a
 * different macro before each include, so one entry in a .def file reaches registration,
 * dimensioning and statements alike. In Members and Dims the submodel file is included twice:
 * property submodels before ASSAYS and BLENDS, and sensor submodels after them, the order the
 * header declares them in.
 */
#include "library/streams/polymer_stream.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/properties/property_frame.h"
#include "library/streams/reconcile_script.h"
#include "library/streams/stream_defaults.h"
#include "library/streams/stream_members.h"

using zq::props::Components;
using namespace zq::streams;

ZQ_GENERATED_TYPE_BASICS(ZQ_POLYMERSTREAM, Model, POLYMERSTREAM)

bool ZQ_POLYMERSTREAM::Holds(PolymerSubmodelSet set) {
  // The form without a reader reads each option through v().
  return Holds(set, [](auto& p) { return p.v(); });
}

void ZQ_POLYMERSTREAM::Members(zq::Registrar& r) {
#define ZQ_POLYMER_GLOBAL ZQ_STREAM_REGISTRATION
#define ZQ_POLYMER_FREE_GLOBAL ZQ_STREAM_REGISTRATION
#include "library/streams/polymer_globals.def"
  RegisterStreamMembers(*this, r);
#define ZQ_PROPERTY_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array);
#include "library/streams/polymer_submodels.def"
  r.add(ASSAYS, "ASSAYS");
  r.add(BLENDS, "BLENDS");
// Each sensor submodel gets an externals map; its string holds names separated by embedded NUL
// characters.
#define ZQ_SENSOR_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array)->ExternalsMap("TSTREAM\0T\0Z\0ZN\0");
#include "library/streams/polymer_submodels.def"
#define ZQ_POLYMER_MEMBER(Type, Name, Description) r.add(Name, #Name, Description);
#define ZQ_POLYMER_INDEX_SET(Name, Description) r.add(Name, #Name, Description);
#define ZQ_POLYMER_ARRAY(Index, Type, Name, Description, ...) r.add(Name, #Name, Description);
#include "library/streams/polymer_members.def"
  r.add(RSET, "RSET");
  // ZQ_RARRAY_SET1 is registered as an internal set rather than through add; its range is given in
  // InternalSets.
  r.internalSet(ZQ_RARRAY_SET1, "ZQ_RARRAY_SET1");
  r.add(RARRAY, "RARRAY");
  r.add(N, "N", "DPN or MWN");
}

void ZQ_POLYMERSTREAM::Dims(zq::Dimensions& d) {
  DimensionStreamMembers(*this, d);
// Each submodel array lies over its own ZQ_<Array>_SET1, which InternalSets conditions on whether
// the stream holds that submodel.
#define ZQ_PROPERTY_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/polymer_submodels.def"
  d.over(ASSAYS, ASSAYNAMES);
  d.over(BLENDS, BLENDNAMES);
#define ZQ_SENSOR_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/polymer_submodels.def"
#define ZQ_POLYMER_ARRAY(Index, Type, Name, Description, ...) d.over(Name, __VA_ARGS__);
#include "library/streams/polymer_members.def"
  d.over(RARRAY, ZQ_RARRAY_SET1);
  // N lies over RSET, not over the set that sizes RARRAY.
  d.over(N, RSET);
}

void ZQ_POLYMERSTREAM::GlobalDefaults(zq::Statements& s) {
#define ZQ_POLYMER_GLOBAL ZQ_STREAM_GLOBAL_DEFAULT
#define ZQ_POLYMER_FREE_GLOBAL ZQ_STREAM_FREE_GLOBAL_DEFAULT
#include "library/streams/polymer_globals.def"
}

void ZQ_POLYMERSTREAM::InternalSets(zq::InternalSets& s) {
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, ...) \
  s.condition(Statement, ZQ_##Array##_SET1, Holds(kPolymer##Array));
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, ...) \
  s.condition(Statement, ZQ_##Array##_SET1, Holds(kPolymer##Array));
#include "library/streams/polymer_submodels.def"
  // Points of the distribution only for a polymer that asks for them; POLYMER_IN_STREAM is read as the
  // statements of the previous run left it.
  s.range(56, ZQ_RARRAY_SET1, DistributionPoints());
}

void ZQ_POLYMERSTREAM::Statements(zq::Statements& s) {
  // The component set, its size and both connection flags are taken once here; every later branch
  // tests these.
  const ZQ_SetValue& comps = Components(*this);
  const int n = SizeOfSet(comps);
  const bool inletConnected = Connected(IN_F);
  const bool outletConnected = Connected(OUT_P);

  // Options and their sets.
  s.value(57, VALIDPHASES, "Vapor-Liquid");
  s.value(58, FLOWBASIS, "Mole");
  s.value(59, COMPBASIS, "Mole-Flow");
  s.value(60, TOTFLOWSPEC, true);
  // PDRIVEN and FLASHBASIS take the flowsheet globals' current values through get().
  s.value(61, PDRIVEN, GLOBALPDRIVEN.get());
  s.valid(62, SOLVENT, comps);
  s.value(63, ASSAYBLEND, false);
  s.value(64, FEEDCOMPS, EmptySet());
  s.value(65, FEEDINDEX, EmptySet());
  s.value(66, FEEDINDEX1, EmptySet());
  s.value(67, VCOMPS, EmptySet());
  s.value(68, LCOMPS, EmptySet());
  s.value(69, L1COMPS, EmptySet());
  s.value(70, L2COMPS, EmptySet());
  s.value(71, ASSAYNAMES, EmptySet());
  s.value(72, BLENDNAMES, EmptySet());
  s.value(73, SENSORACTIVE, "No");
  s.value(74, FLASHBASIS, GLOBALFLASHBASIS.get());

  // The ports' compositions start even.
  if (n > 0) {
    // n counts this stream's components but sets the share for each port's own component set; with
    // 4 components every entry becomes 0.25. The n > 0 guard avoids dividing by zero on an empty
    // set.
    for (auto& z : zq::Elements(IN_F.Z, Components(IN_F))) s.value(75, z, 1.0 / n);
    for (auto& z : zq::Elements(OUT_P.Z, Components(OUT_P))) s.value(76, z, 1.0 / n);
  }

  // An unconnected inlet is fed by the stream's own specification.
  if (!inletConnected) {
    // Feed indexes and the phase composition sets are stated only when no inlet is connected.
    FeedIndexes(s, 77, *this, comps);
    PhaseCompositionSets(s, 80, *this, comps);
  }

  s.record(92, F, true);
  s.record(93, FM, true);
  EvenFeedCompositions(s, 94, *this, comps);
  s.record(100, T, true);
  s.record(101, P, true);

  // The flash basis of the submodel the stream holds now. An element the host has not created yet is left
  // for the next round.
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, Phases, Polymer, Moments, ...) \
  HandOver<__VA_ARGS__>(s, *this, Array, [this] { return Holds(kPolymer##Array); });
#include "library/streams/polymer_submodels.def"

  // Feed specifications follow when the inlet is open or PASSTHROUGH is "Cut".
  TotalFlowSpecification(s, 106, *this, inletConnected);
  if (!inletConnected || TextIs(PASSTHROUGH.v(), "Cut")) FeedSpecifications(s, 114, *this, comps);

  // A connected stream: its pressure, or the inlet's when the stream is cut.
  if (inletConnected) {
    // Uncut: P is fixed only when pressure-driven with no outlet connected, otherwise free. Cut:
    // the inlet's P is fixed or free from PDRIVEN alone.
    if (!TextIs(PASSTHROUGH.v(), "Cut")) {
      if (PDRIVEN.v() && !outletConnected)
        s.spec(125, P, SpecFixed);
      else
        s.spec(126, P, SpecFree);
    } else {
      if (PDRIVEN.v())
        s.spec(127, IN_F.P, SpecFixed);
      else
        s.spec(128, IN_F.P, SpecFree);
    }
  }

#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, Polymer, Moments, ...) \
  HandOver<__VA_ARGS__>(s, *this, Array, [this] { return Holds(kPolymer##Array); });
#include "library/streams/polymer_submodels.def"
  // Attribute sets and specifications come last, after every submodel has been handed over.
  AttributeSets(s);
  AttributeSpecifications(s);
}

const char** const ZQ_POLYMERSTREAM::ScriptTable = kReconcileScript;
ZQ_STATIC_SCRIPT(ZQ_POLYMERSTREAM, kReconcileScriptLength)

ZQ_EXPORT_TYPE(POLYMERSTREAM)
ZQ_INSTANTIATE_ROW(ZQ_POLYMERSTREAM)
