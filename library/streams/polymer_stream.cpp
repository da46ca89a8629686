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
  return Holds(set, [](auto& p) { return p.v(); });
}

void ZQ_POLYMERSTREAM::Members(zq::Registrar& r) {
  r.add(ASEFLOW_SCALE, "ASEFLOW_SCALE");
  r.add(ASSFLOW_SCALE, "ASSFLOW_SCALE");
  r.add(ASSMOM_SCALE, "ASSMOM_SCALE");
  r.add(ASTMOM_SCALE, "ASTMOM_SCALE");
  r.add(ATTSET, "ATTSET");
  r.add(CATATTSET, "CATATTSET");
  r.add(CATSITEATTSET, "CATSITEATTSET");
  r.add(CDSFLOW_SCALE, "CDSFLOW_SCALE");
  r.add(CIONFLOW_SCALE, "CIONFLOW_SCALE");
  r.add(CIS_FLOW_SCALE, "CIS_FLOW_SCALE");
  r.add(CISFLOW_SCALE, "CISFLOW_SCALE");
  r.add(CPSFLOW_SCALE, "CPSFLOW_SCALE");
  r.add(CVSFLOW_SCALE, "CVSFLOW_SCALE");
  r.add(DISTRIBUTION, "DISTRIBUTION", "Switch for Polymer MWD");
  r.add(DISTTYPE, "DISTTYPE", "Distribution plot style: MWD or CLD");
  r.add(DSEFLOW_SCALE, "DSEFLOW_SCALE");
  r.add(DSSFLOW_SCALE, "DSSFLOW_SCALE");
  r.add(DSSMOM_SCALE, "DSSMOM_SCALE");
  r.add(DSTMOM_SCALE, "DSTMOM_SCALE");
  r.add(FRAGFLOW_SCALE, "FRAGFLOW_SCALE");
  r.add(GLOBALFLASHBASIS, "GLOBALFLASHBASIS", "Global flash calculation method");
  r.add(GLOBALMAX_SITES, "GLOBALMAX_SITES");
  r.add(GLOBALPDRIVEN, "GLOBALPDRIVEN", "Simulation is pressure driven");
  r.add(HTHFLOW_SCALE, "HTHFLOW_SCALE");
  r.add(LCB_SCALE, "LCB_SCALE");
  r.add(LEFLOW_SCALE, "LEFLOW_SCALE");
  r.add(LSFLOW_SCALE, "LSFLOW_SCALE");
  r.add(LSMOM_SCALE, "LSMOM_SCALE");
  r.add(LSTMOM_SCALE, "LSTMOM_SCALE");
  r.add(NPTSMWD, "NPTSMWD", "Number of points sampled in calculation of MWD");
  r.add(P0FLOW_SCALE, "P0FLOW_SCALE");
  r.add(POLYMERSTREAMATTS, "POLYMERSTREAMATTS");
  r.add(PT0FLOW_SCALE, "PT0FLOW_SCALE");
  r.add(SATFLOW_SCALE, "SATFLOW_SCALE");
  r.add(SCB_SCALE, "SCB_SCALE");
  r.add(SEGATTSET, "SEGATTSET");
  r.add(SFLOW_SCALE, "SFLOW_SCALE");
  r.add(SITEATTSET, "SITEATTSET");
  r.add(SITESEGATTSET, "SITESEGATTSET");
  r.add(SMOM_SCALE, "SMOM_SCALE");
  r.add(TDBFLOW_SCALE, "TDBFLOW_SCALE");
  r.add(TMOM_SCALE, "TMOM_SCALE");
  r.add(TRANSFLO_SCALE, "TRANSFLO_SCALE");
  r.add(UPDATEVERSION, "UPDATEVERSION");
  r.add(UPPER, "UPPER", "Upper limit on distribution");
  r.add(XFLOW_SCALE, "XFLOW_SCALE");
  r.add(ZMOM_SCALE, "ZMOM_SCALE");
  RegisterStreamMembers(*this, r);
#define ZQ_PROPERTY_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array);
#include "library/streams/polymer_submodels.def"
  r.add(ASSAYS, "ASSAYS");
  r.add(BLENDS, "BLENDS");
#define ZQ_SENSOR_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array)->ExternalsMap("TSTREAM\0T\0Z\0ZN\0");
#include "library/streams/polymer_submodels.def"
#define ZQ_POLYMER_MEMBER(Type, Name, Description) r.add(Name, #Name, Description);
#define ZQ_POLYMER_INDEX_SET(Name, Description) r.add(Name, #Name, Description);
#define ZQ_POLYMER_ARRAY(Index, Type, Name, Description, ...) r.add(Name, #Name, Description);
#include "library/streams/polymer_members.def"
  r.add(RSET, "RSET");
  r.internalSet(ZQ_RARRAY_SET1, "ZQ_RARRAY_SET1");
  r.add(RARRAY, "RARRAY");
  r.add(N, "N", "DPN or MWN");
}

void ZQ_POLYMERSTREAM::Dims(zq::Dimensions& d) {
  DimensionStreamMembers(*this, d);
#define ZQ_PROPERTY_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/polymer_submodels.def"
  d.over(ASSAYS, ASSAYNAMES);
  d.over(BLENDS, BLENDNAMES);
#define ZQ_SENSOR_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/polymer_submodels.def"
#define ZQ_POLYMER_ARRAY(Index, Type, Name, Description, ...) d.over(Name, __VA_ARGS__);
#include "library/streams/polymer_members.def"
  d.over(RARRAY, ZQ_RARRAY_SET1);
  d.over(N, RSET);
}

void ZQ_POLYMERSTREAM::GlobalDefaults(zq::Statements& s) {
  s.value(1, ASEFLOW_SCALE.get(), 1e-9);
  s.value(2, ASSFLOW_SCALE.get(), 1e-6);
  s.value(3, ASSMOM_SCALE.get(), 0.001);
  s.value(4, ASTMOM_SCALE.get(), 1000.0);
  s.value(5, ATTSET.get(), ZQ_StrSetValue(R"(FRAGFLOW"HTHFLOW"LCB"LSMOM"SCB"SMOM"TMOM"ZMOM")"));
  s.value(6, CATATTSET.get(), ZQ_StrSetValue(R"(CDSFLOW"CPSFLOW")"));
  s.value(7, CATSITEATTSET.get(), ZQ_StrSetValue(R"(CIONFLOW"CISFLOW"CVSFLOW"P0FLOW"PT0FLOW")"));
  s.value(8, CDSFLOW_SCALE.get(), 1e-6);
  s.value(9, CIONFLOW_SCALE.get(), 1e-9);
  s.value(10, CIS_FLOW_SCALE.get(), 0.001);
  s.value(11, CISFLOW_SCALE.get(), 1e-6);
  s.value(12, CPSFLOW_SCALE.get(), 1e-6);
  s.value(13, CVSFLOW_SCALE.get(), 1e-6);
  s.value(14, DISTRIBUTION.get(), "Off");
  s.value(15, DISTTYPE.get(), "MWD");
  s.value(16, DSEFLOW_SCALE.get(), 1e-9);
  s.value(17, DSSFLOW_SCALE.get(), 1e-6);
  s.value(18, DSSMOM_SCALE.get(), 0.001);
  s.value(19, DSTMOM_SCALE.get(), 1000.0);
  s.value(20, FRAGFLOW_SCALE.get(), 1e-6);
  s.value(21, GLOBALFLASHBASIS.get(), "Equation");
  s.value(22, GLOBALMAX_SITES.get(), 1.0);
  s.spec(23, GLOBALMAX_SITES.get(), SpecFree);
  s.value(24, GLOBALPDRIVEN.get(), false);
  s.value(25, HTHFLOW_SCALE.get(), 0.001);
  s.value(26, LCB_SCALE.get(), 0.001);
  s.value(27, LEFLOW_SCALE.get(), 1e-6);
  s.value(28, LSFLOW_SCALE.get(), 1e-6);
  s.value(29, LSMOM_SCALE.get(), 0.001);
  s.value(30, LSTMOM_SCALE.get(), 1000.0);
  s.value(31, NPTSMWD.get(), 100);
  s.value(32, P0FLOW_SCALE.get(), 1e-9);
  s.value(33, POLYMERSTREAMATTS.get(), "No");
  s.value(34, PT0FLOW_SCALE.get(), 1e-9);
  s.value(35, SATFLOW_SCALE.get(), 0.001);
  s.value(36, SCB_SCALE.get(), 0.001);
  s.value(37, SEGATTSET.get(), ZQ_StrSetValue(R"(CIS-FLOW"LEFLOW"LSFLOW"SFLOW"TDBFLOW"TRANSFLO"XFLOW")"));
  s.value(38, SFLOW_SCALE.get(), 0.001);
  s.value(
      39, SITEATTSET.get(),
      ZQ_StrSetValue(R"(ASSMOM"ASTMOM"DSSMOM"DSTMOM"LSSMOM"LSTMOM"SATFLOW"SLCB"SSCB"SSMOM"STMOM"SZMOM")"));
  s.value(40, SITESEGATTSET.get(),
          ZQ_StrSetValue(R"(ASEFLOW"ASSFLOW"DSEFLOW"DSSFLOW"LSEFLOW"LSSFLOW"SSFLOW")"));
  s.value(41, SMOM_SCALE.get(), 1.0);
  s.value(42, TDBFLOW_SCALE.get(), 0.001);
  s.value(43, TMOM_SCALE.get(), 1000.0);
  s.value(44, TRANSFLO_SCALE.get(), 0.001);
  s.value(45, UPDATEVERSION.get(), 13.2);
  s.value(46, UPPER.get(), 100000);
  s.value(47, XFLOW_SCALE.get(), 0.001);
  s.value(48, ZMOM_SCALE.get(), 0.001);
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
  const ZQ_SetValue& comps = Components(*this);
  const int n = SizeOfSet(comps);
  const bool inletConnected = Connected(IN_F);
  const bool outletConnected = Connected(OUT_P);

  // Options and their sets.
  s.value(57, VALIDPHASES, "Vapor-Liquid");
  s.value(58, FLOWBASIS, "Mole");
  s.value(59, COMPBASIS, "Mole-Flow");
  s.value(60, TOTFLOWSPEC, true);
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
    for (auto& z : zq::Elements(IN_F.Z, Components(IN_F))) s.value(75, z, 1.0 / n);
    for (auto& z : zq::Elements(OUT_P.Z, Components(OUT_P))) s.value(76, z, 1.0 / n);
  }

  // An unconnected inlet is fed by the stream's own specification.
  if (!inletConnected) {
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

  TotalFlowSpecification(s, 106, *this, inletConnected);
  if (!inletConnected || TextIs(PASSTHROUGH.v(), "Cut")) FeedSpecifications(s, 114, *this, comps);

  // A connected stream: its pressure, or the inlet's when the stream is cut.
  if (inletConnected) {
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
  AttributeSets(s);
  AttributeSpecifications(s);
}

const char** const ZQ_POLYMERSTREAM::ScriptTable = kReconcileScript;
ZQ_STATIC_SCRIPT(ZQ_POLYMERSTREAM, kReconcileScriptLength)

ZQ_EXPORT_TYPE(POLYMERSTREAM)
ZQ_INSTANTIATE_ROW(ZQ_POLYMERSTREAM)
