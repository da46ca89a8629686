#include "library/streams/material_stream.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/ports/solid_attributes.h"
#include "library/properties/property_frame.h"
#include "library/streams/reconcile_script.h"
#include "library/streams/stream_defaults.h"
#include "library/streams/stream_members.h"

using zq::props::Components;
using namespace zq::streams;

ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALSTREAM, Model, MATERIALSTREAM)

bool ZQ_MATERIALSTREAM::Holds(SubmodelSet set) {
  return Holds(set, [](auto& p) { return p.v(); });
}

void ZQ_MATERIALSTREAM::Members(zq::Registrar& r) {
#define ZQ_SOLID_GLOBAL ZQ_SOLID_GLOBAL_REGISTRATION
#include "library/ports/solid_globals.def"
#define ZQ_MATERIAL_GLOBAL ZQ_STREAM_REGISTRATION
#include "library/ports/material_globals.def"

  RegisterStreamMembers(*this, r);

#define ZQ_MATERIAL_OPTION ZQ_STREAM_REGISTRATION
#define ZQ_MATERIAL_OPTION_ARRAY ZQ_STREAM_REGISTRATION
#include "library/streams/material_members.def"

#define ZQ_PROPERTY_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array);
#include "library/streams/material_submodels.def"
  r.add(ASSAYS, "ASSAYS");
  r.add(BLENDS, "BLENDS");
  // The sensor reads the stream's temperature as TSTREAM and its normalised composition as Z; its other
  // externals are the stream's properties of the same names.
#define ZQ_SENSOR_SUBMODEL(Array, ...) ZQ_SUBMODEL_REGISTRATION(Array)->ExternalsMap("TSTREAM\0T\0Z\0ZN\0");
#include "library/streams/material_submodels.def"

#define ZQ_MATERIAL_SUBSTREAM ZQ_STREAM_REGISTRATION
#include "library/streams/material_members.def"
}

void ZQ_MATERIALSTREAM::Dims(zq::Dimensions& d) {
  DimensionStreamMembers(*this, d);
  ZQ_STRINGSET& comps = *ComponentList();
#define ZQ_MATERIAL_OPTION_ARRAY(Type, Name, Description) d.over(Name, comps);
#include "library/streams/material_members.def"
#define ZQ_PROPERTY_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/material_submodels.def"
  d.over(ASSAYS, ASSAYNAMES);
  d.over(BLENDS, BLENDNAMES);
#define ZQ_SENSOR_SUBMODEL(Array, ...) d.over(Array, ZQ_##Array##_SET1);
#include "library/streams/material_submodels.def"
}

void ZQ_MATERIALSTREAM::GlobalDefaults(zq::Statements& s) {
#define ZQ_SOLID_GLOBAL ZQ_SOLID_GLOBAL_DEFAULT
#include "library/ports/solid_globals.def"
#define ZQ_MATERIAL_GLOBAL ZQ_STREAM_GLOBAL_DEFAULT
#include "library/ports/material_globals.def"
}

void ZQ_MATERIALSTREAM::InternalSets(zq::InternalSets& s) {
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, ...) \
  s.condition(Statement, ZQ_##Array##_SET1, Holds(k##Array));
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, ...) \
  s.condition(Statement, ZQ_##Array##_SET1, Holds(k##Array));
#include "library/streams/material_submodels.def"
}

void ZQ_MATERIALSTREAM::Statements(zq::Statements& s) {
  const ZQ_SetValue& comps = Components(*this);
  const int n = SizeOfSet(comps);
  const bool inletConnected = Connected(IN_F);
  const bool outletConnected = Connected(OUT_P);
  auto reverseFlow = [&] { return zq::streams::ReverseFlow(*this, [](auto& p) { return p.v(); }); };

  // The defaults: phases and bases, the total-flow switch, the globals' choices, the component and name
  // sets empty, the sensor off.
  s.value(51, VALIDPHASES, "Vapor-Liquid");
  s.value(52, FLOWBASIS, "Mole");
  s.value(53, COMPBASIS, "Mole-Flow");
  s.value(54, TOTFLOWSPEC, true);
  s.value(55, PDRIVEN, GLOBALPDRIVEN.get());
  s.valid(56, SOLVENT, comps);
  s.value(57, ASSAYBLEND, false);
  s.value(58, FEEDCOMPS, EmptySet());
  s.value(59, FEEDINDEX, EmptySet());
  s.value(60, FEEDINDEX1, EmptySet());
  s.value(61, VCOMPS, EmptySet());
  s.value(62, LCOMPS, EmptySet());
  s.value(63, SCOMPS, EmptySet());
  s.value(64, L1COMPS, EmptySet());
  s.value(65, L2COMPS, EmptySet());
  s.value(66, ASSAYNAMES, EmptySet());
  s.value(67, BLENDNAMES, EmptySet());
  s.value(68, SENSORACTIVE, "No");
  s.value(69, TEARSTREAM, false);
  s.value(70, FLASHBASIS, GLOBALFLASHBASIS.get());

  // A pressure-driven stream specifies its total flow.
  if (PDRIVEN.v()) s.value(71, TOTFLOWSPEC, true);

  // The ports' compositions start even, the reverse ones too when flow may reverse.
  if (n > 0) {
    for (auto& z : zq::Elements(IN_F.Z, Components(IN_F))) s.value(72, z, 1.0 / n);
    for (auto& z : zq::Elements(OUT_P.Z, Components(OUT_P))) s.value(73, z, 1.0 / n);
    if (reverseFlow()) {
      for (auto& z : zq::Elements(IN_F.ZREV, Components(IN_F))) s.value(74, z, 1.0 / n);
      for (auto& z : zq::Elements(OUT_P.ZREV, Components(OUT_P))) s.value(75, z, 1.0 / n);
    }
  }

  // An unconnected inlet is fed by the stream's own specification: the feed indexes, and every component
  // in each phase the stream may hold.
  if (!inletConnected) {
    FeedIndexes(s, 76, *this, comps);
    PhaseCompositionSets(s, 79, *this, comps);
  }

  // A connected inlet whose AV nothing matched is fixed at 1.
  if (inletConnected && !IN_F.AV.ISMATCHED().v()) {
    s.spec(92, IN_F.AV, SpecFixed);
    s.value(93, IN_F.AV, 1);
  }

  // Reverse flow through an unconnected outlet: the reverse feed covers the feed components of an assay
  // blend, else every component.
  if (reverseFlow() && !outletConnected) {
    if (ASSAYBLEND.v())
      s.value(94, FEEDINDEX, &FEEDCOMPS);
    else
      s.value(95, FEEDINDEX, comps);
  }

  // Flows, temperature, pressure and vapour fraction are recorded, the feed compositions start even, T
  // takes its limits, generation starts at 0, and the component list names the chemistry and the
  // true-component approach. An even split over no components is no value at all: nothing is assigned then.
  s.record(96, F, true);
  s.record(97, FM, true);
  EvenFeedCompositions(s, 98, *this, comps);
  s.record(104, T, true);
  s.upper(105, T, T_MAX.get());
  s.lower(106, T, T_MIN.get());
  s.record(107, P, true);
  s.record(108, VF, true);
  for (auto& g : zq::Elements(GEN, comps)) s.value(109, g, 0.0);
  ZQ_ComponentListOptionArray& options = (*ComponentList()).OptionArray();
  s.value(110, GLOBALCHEM, options("CHEMISTRY").v());
  s.value(111, SIMAPP, options("TRUE-COMP").v());
  // Each member in turn: SSIMAPP keeps the last.
  for (ZQ_StringSetIter app(SIMAPP.v()); app.Next();) s.value(112, SSIMAPP, app.v());

  // The electrolyte switches: on with the true-component approach and a chemistry; true components only
  // where the valid phases are liquid-only or vapour-liquid.
  if (TextIs(SSIMAPP.v(), "Yes") && GLOBALCHEM.v() != ZQ_StrSetValue(R"(<none>")") &&
      GLOBALCHEM.v() != EmptySet()) {
    s.value(113, EFLASH, "Yes");
    if (StringInSet(VALIDPHASES.v(), ZQ_StrSetValue(R"(Liquid-Only"Vapor-Liquid")")))
      s.value(114, TRUECOMPS, "Yes");
    else
      s.value(115, TRUECOMPS, "No");
  } else {
    s.value(116, EFLASH, "No");
    s.value(117, TRUECOMPS, "No");
  }

  // The chemistry reference (CHEMID keeps the last member of GLOBALCHEM; a reference that yields no
  // structure takes no name), and the mixed substream on.
  for (ZQ_StringSetIter chem(GLOBALCHEM.v()); chem.Next();)
    s.value(118, CHEMID, static_cast<const char*>(ZQ_Concat("Chemistry.", chem.v())));
  s.structureName(119, CHEMISTRYNAME, &CHEMID);
  s.value(120, MIXEDSUBSTREAM, "Yes");

  // The options handed down to the submodel each array holds now. An element the host has not
  // created yet is left for the next round.
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, Phases, Side, Switch, ...) \
  HandOver<__VA_ARGS__>(s, *this, Array, [this] { return Holds(k##Array); });
#include "library/streams/material_submodels.def"

  // Specifications and bounds: without a mixed substream an unconnected inlet fixes the outlet's state.
  if (TextIs(MIXEDSUBSTREAM.v(), "No")) {
    if (!inletConnected) {
      s.spec(141, OUT_P.AV, SpecFixed);
      s.spec(142, OUT_P.F, SpecFixed);
      s.spec(143, OUT_P.T, SpecFixed);
      s.spec(144, OUT_P.P, SpecFixed);
      for (auto& z : zq::Elements(OUT_P.Z, Components(OUT_P))) s.spec(145, z, SpecFixed);
      s.spec(146, OUT_P.H, SpecFixed);
      s.spec(147, OUT_P.V, SpecFixed);
    }
  } else {
    MixedSubstream(s, inletConnected, outletConnected);
  }

  // The sensor takes the stream's valid phases.
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, ...) \
  HandOver<__VA_ARGS__>(s, *this, Array, [this] { return Holds(k##Array); });
#include "library/streams/material_submodels.def"

  // The stream class from its global; no solids and no size distributions until a class asks for them.
  s.value(205, STREAMCLASS, GLOBALSTREAMCLASS.get());
  s.valid(206, STREAMCLASS, STREAMCLASSSET.get());
  s.valueAttribute(207, SOLIDSPRESENT, "No");
  s.value(208, PSDCI, 0);
  s.value(209, PSDNC, 0);

  // The solid substreams, when the stream carries solids.
  if (TextIs(SOLIDSPRESENT.v(), "Yes")) SolidSubstreams(s, inletConnected);
}

// The specifications and bounds of a stream with a mixed substream.
void ZQ_MATERIALSTREAM::MixedSubstream(zq::Statements& s, bool inletConnected, bool outletConnected) {
  const ZQ_SetValue& comps = Components(*this);
  const bool reverseFlow = zq::streams::ReverseFlow(*this, [](auto& p) { return p.v(); });

  // Without reverse flow no flow may turn negative.
  if (!reverseFlow) {
    s.lower(148, F, 0);
    s.lower(149, FM, 0);
    s.lower(150, FV, 0);
    s.lower(151, FVLSTD, 0);
    s.lower(152, FR, 0);
    s.lower(153, FMR, 0);
    s.lower(154, FVR, 0);
    s.lower(155, FVLSTDR, 0);
    for (auto& f : zq::Elements(FC, comps)) s.lower(156, f, 0);
    for (auto& f : zq::Elements(FMC, comps)) s.lower(157, f, 0);
    for (auto& f : zq::Elements(FVLSTDC, FEEDINDEX1)) s.lower(158, f, 0);
    for (auto& f : zq::Elements(FCN, comps)) s.lower(159, f, 0);
    for (auto& f : zq::Elements(FMCN, comps)) s.lower(160, f, 0);
    for (auto& f : zq::Elements(FVLSTDCN, FEEDINDEX1)) s.lower(161, f, 0);
    for (auto& f : zq::Elements(FCR, FEEDINDEX)) s.lower(162, f, 0);
    for (auto& f : zq::Elements(FMCR, FEEDINDEX)) s.lower(163, f, 0);
    for (auto& f : zq::Elements(FVLSTDCR, FEEDINDEX)) s.lower(164, f, 0);
  }

  // The specified total flow.
  TotalFlowSpecification(s, 165, *this, inletConnected);

  // The stream's own state and composition specify the feed.
  if (!inletConnected || TextIs(PASSTHROUGH.v(), "Cut")) {
    FeedSpecifications(s, 173, *this, comps);
    s.value(184, IN_F.AV, 1.0);
    s.spec(185, IN_F.AV, SpecFixed);
  }

  // A connected inlet. Cut, its pressure is fixed when the stream is pressure driven. Passed through, the
  // stream's pressure is fixed when it is pressure driven into an unconnected outlet, and reverse flow
  // through an unconnected outlet fixes the reverse feed at the normalised composition and at T.
  if (inletConnected) {
    if (TextIs(PASSTHROUGH.v(), "Cut")) {
      if (PDRIVEN.v())
        s.spec(194, IN_F.P, SpecFixed);
      else
        s.spec(195, IN_F.P, SpecFree);
    } else {
      if (!outletConnected && reverseFlow) {
        ZQ_SetValue held(FEEDINDEX.v());
        held *= comps;
        if (StringInSet(COMPBASIS.v(), ZQ_StrSetValue(R"(Mass-Conc"Mass-Flow"Mass-Frac")"))) {
          for (auto& z : zq::Elements(ZMR, FEEDINDEX)) s.spec(186, z, SpecFixed);
          for (ZQ_StringSetIter c(held); c.Next();) s.valueAttribute(187, ZMR.find(c.v()), ZMN.find(c.v()));
        } else {
          for (auto& z : zq::Elements(ZR, FEEDINDEX)) s.spec(188, z, SpecFixed);
          for (ZQ_StringSetIter c(held); c.Next();) s.valueAttribute(189, ZR.find(c.v()), ZN.find(c.v()));
        }
        s.spec(190, OUT_P.TREV, SpecFixed);
        s.valueAttribute(191, OUT_P.TREV, &T);
      }
      if (PDRIVEN.v() && !outletConnected)
        s.spec(192, P, SpecFixed);
      else
        s.spec(193, P, SpecFree);
    }
  }

  // Reverse flow into a connected outlet fixes what nothing matched.
  if (reverseFlow && outletConnected) {
    if (!OUT_P.TREV.ISMATCHED().v()) s.spec(196, OUT_P.TREV, SpecFixed);
    for (auto& z : zq::Elements(OUT_P.ZREV, comps))
      if (!z.ISMATCHED().v()) s.spec(197, z, SpecFixed);
    if (!OUT_P.HREV.ISMATCHED().v()) s.spec(198, OUT_P.HREV, SpecFixed);
    if (!OUT_P.AVREV.ISMATCHED().v()) s.spec(199, OUT_P.AVREV, SpecFixed);
  }

  // Without reverse flow, the reverse variables of a connected inlet that are matched are fixed.
  if (!reverseFlow && inletConnected) {
    if (IN_F.TREV.ISMATCHED().v()) s.spec(200, IN_F.TREV, SpecFixed);
    if (IN_F.HREV.ISMATCHED().v()) s.spec(201, IN_F.HREV, SpecFixed);
    for (auto& z : zq::Elements(IN_F.ZREV, comps))
      if (z.ISMATCHED().v()) s.spec(202, z, SpecFixed);
    if (IN_F.AVREV.ISMATCHED().v()) s.spec(203, IN_F.AVREV, SpecFixed);
  }
}

// The NC and CI solid substreams, handed to both ports, and the inlet's fixed when nothing feeds it.
void ZQ_MATERIALSTREAM::SolidSubstreams(zq::Statements& s, bool inletConnected) {
  if (StringInSet(STREAMCLASS.v(), ZQ_StrSetValue(R"(MCINCPSD"MIXCINC"MIXNC"MIXNCPSD")"))) {
    s.value(210, NCSOLIDS, "NC1");
    if (SizeOfSet((*NCSOLIDS).v()) > 0) s.value(211, NCSOLID, ZQ_IntSetValue(R"(1")"));
  }
  if (StringInSet(STREAMCLASS.v(), ZQ_StrSetValue(R"(MCINCPSD"MIXCINC"MIXCISLD"MIXCIPSD")"))) {
    s.value(212, CISOLIDS, "CI1");
    if (SizeOfSet((*CISOLIDS).v()) > 0) s.value(213, CISOLID, ZQ_IntSetValue(R"(1")"));
  }
  if (TextIs(STREAMCLASS.v(), "MCINCPSD")) {
    s.value(214, PSDCI, 1);
    s.value(215, PSDNC, 1);
  } else if (TextIs(STREAMCLASS.v(), "MIXCIPSD")) {
    s.value(216, PSDCI, 1);
  } else if (TextIs(STREAMCLASS.v(), "MIXNCPSD")) {
    s.value(217, PSDNC, 1);
  }

  // An analysis over two globals: nothing while either cannot be reached.
  auto fixAnalysis = [&s](int n, auto& array, ZQ_INTEGERSET& substreams, ZQ_Global<ZQ_STRINGSET>& components,
                          ZQ_Global<ZQ_STRINGSET>& attributes) {
    ZQ_STRINGSET* c = components.get();
    ZQ_STRINGSET* t = attributes.get();
    if (c == nullptr || t == nullptr) return;
    for (auto& e : zq::Elements(array, substreams, c->v(), t->v())) s.spec(n, e, SpecFixed);
  };

  if (NCSOLID.v() != EmptySet()) {
    s.value(218, IN_F.NCSOLIDS, NCSOLIDS.v().v());
    s.value(219, IN_F.NCSOLID, &NCSOLID);
    s.value(220, IN_F.PSDNC, &PSDNC);
    s.value(221, OUT_P.NCSOLIDS, NCSOLIDS.v().v());
    s.value(222, OUT_P.NCSOLID, &NCSOLID);
    s.value(223, OUT_P.PSDNC, &PSDNC);
    if (!inletConnected) {
      for (auto& e : zq::Elements(IN_F.FM_NC, IN_F.NCSOLID)) s.spec(224, e, SpecFixed);
      for (auto& e : zq::Elements(IN_F.T_NC, IN_F.NCSOLID)) s.spec(225, e, SpecFixed);
      for (auto& e : zq::Elements(IN_F.ZM_NC, IN_F.NCSOLID, (*IN_F.NCSOLIDS).v())) s.spec(226, e, SpecFixed);
      for (auto& e : zq::Elements(IN_F.PSD_NC, IN_F.NCSOLID, ZQ_IntSetValue(1, IN_F.PSDNC.v())))
        s.spec(227, e, SpecFixed);
      fixAnalysis(228, IN_F.PROXANAL, IN_F.NCSOLID, PROXANALCOMPS, PROXANALATTS);
      fixAnalysis(229, IN_F.ULTANAL, IN_F.NCSOLID, ULTANALCOMPS, ULTANALATTS);
      fixAnalysis(230, IN_F.GENANAL, IN_F.NCSOLID, GENANALCOMPS, GENANALATTS);
      fixAnalysis(231, IN_F.SULFANAL, IN_F.NCSOLID, SULFANALCOMPS, SULFANALATTS);
    }
  }

  if (CISOLID.v() != EmptySet()) {
    s.value(232, IN_F.CISOLIDS, CISOLIDS.v().v());
    s.value(233, IN_F.CISOLID, &CISOLID);
    s.value(234, IN_F.PSDCI, &PSDCI);
    s.value(235, OUT_P.CISOLIDS, CISOLIDS.v().v());
    s.value(236, OUT_P.CISOLID, &CISOLID);
    s.value(237, OUT_P.PSDCI, &PSDCI);
    if (!inletConnected) {
      for (auto& e : zq::Elements(IN_F.F_CI, IN_F.CISOLID)) s.spec(238, e, SpecFixed);
      for (auto& e : zq::Elements(IN_F.T_CI, IN_F.CISOLID)) s.spec(239, e, SpecFixed);
      for (auto& e : zq::Elements(IN_F.Z_CI, IN_F.CISOLID, (*IN_F.CISOLIDS).v())) s.spec(240, e, SpecFixed);
      for (auto& e : zq::Elements(IN_F.PSD_CI, IN_F.CISOLID, ZQ_IntSetValue(1, IN_F.PSDCI.v())))
        s.spec(241, e, SpecFixed);
      fixAnalysis(242, IN_F.CAUSR1, IN_F.CISOLID, CAUSR1COMPS, CAUSRATTS);
      fixAnalysis(243, IN_F.CAUSR2, IN_F.CISOLID, CAUSR2COMPS, CAUSRATTS);
      fixAnalysis(244, IN_F.CAUSR3, IN_F.CISOLID, CAUSR3COMPS, CAUSRATTS);
      fixAnalysis(245, IN_F.CAUSR4, IN_F.CISOLID, CAUSR4COMPS, CAUSRATTS);
      fixAnalysis(246, IN_F.CAUSR5, IN_F.CISOLID, CAUSR5COMPS, CAUSRATTS);
      fixAnalysis(247, IN_F.CAUSRA, IN_F.CISOLID, CAUSRACOMPS, CAUSRATTS);
      fixAnalysis(248, IN_F.CAUSRB, IN_F.CISOLID, CAUSRBCOMPS, CAUSRATTS);
      fixAnalysis(249, IN_F.CAUSRC, IN_F.CISOLID, CAUSRCCOMPS, CAUSRATTS);
      fixAnalysis(250, IN_F.CAUSRD, IN_F.CISOLID, CAUSRDCOMPS, CAUSRATTS);
      fixAnalysis(251, IN_F.CAUSRE, IN_F.CISOLID, CAUSRECOMPS, CAUSRATTS);
    }
  }
}

const char** const ZQ_MATERIALSTREAM::ScriptTable = kReconcileScript;
ZQ_STATIC_SCRIPT(ZQ_MATERIALSTREAM, kReconcileScriptLength)

ZQ_EXPORT_TYPE(MATERIALSTREAM)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALSTREAM)
