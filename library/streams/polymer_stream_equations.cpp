// The polymer stream's equation system, one program that SetUpEquations and
// JacPattern both walk: groups 1 to 69 tie the stream to the property submodel
// its phases select while the inlet is open, group 70 connects the outlet to
// the inlet, groups 71 to 78 tie the outlet and give the molar weights and the
// mass density, group 79 turns a feed's specified flows and compositions into
// the stream's, group 80 does the same from a connected inlet, group 81 gives
// the abscissa of the distribution, and groups 82 and 83 the polymer and
// catalyst attributes and moments.
#include "library/model/call_sites.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/properties/property_frame.h"
#include "library/streams/polymer_stream.h"
#include "library/streams/stream_equations.h"

namespace {

using zq::Abs;
using zq::EqnWalk;
using zq::Shared;
using zq::SigmaText;
using zq::streams::EquilibriumLinks;
using zq::streams::Feed;
using zq::streams::Intersection;
using zq::streams::SubmodelLinks;
using zq::streams::TermAt;
using zq::streams::TermOf;
using zq::streams::Weights;
namespace site = zq::site;

using Reads = zq::streams::StreamReads<ZQ_POLYMERSTREAM>;

// The element types of the link families.
using VAP = ZQ_PROPS_VAPOR;
using LIQ = ZQ_PROPS_LIQUID;

// Groups 1 to 69: while the inlet is open, the submodel of the phases the
// stream admits works out its state. The free-water families take their feed
// composition and enthalpy from the inlet port, the others the stream's own.
void PropertyLinks(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  const Feed own{s.T, s.P, r.Comps(s), s.ZN, s.H};
  const Feed inlet{s.T, s.P, r.Comps(IN), IN.Z, IN.H};
  using namespace zq::streams;

  SubmodelLinks<kPolymerPVAP>(s, w, r).onePhase(1, {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn3", "ZQ_Eqn4", "ZQ_Eqn5"},
                                                &VAP::Y, &VAP::H, &VAP::RHO, own, s.RHO);

  SubmodelLinks<kPolymerPLIQ>(s, w, r).onePhase(6, {"ZQ_Eqn6", "ZQ_Eqn7", "ZQ_Eqn8", "ZQ_Eqn9", "ZQ_Eqn10"},
                                                &LIQ::X, &LIQ::H, &LIQ::RHO, own, s.RHO);

  EquilibriumLinks(s, r, SubmodelLinks<kPolymerPLIQW>(s, w, r), 11,
                   {"ZQ_Eqn11", "ZQ_Eqn12", "ZQ_Eqn13", "ZQ_Eqn14", "ZQ_Eqn15", "ZQ_Eqn16", "ZQ_Eqn17",
                    "ZQ_Eqn18", "ZQ_Eqn19", "ZQ_Eqn20", "ZQ_Eqn21", "ZQ_Eqn22"},
                   inlet);
  EquilibriumLinks(s, r, SubmodelLinks<kPolymerPFLASH2>(s, w, r), 23,
                   {"ZQ_Eqn23", "ZQ_Eqn24", "ZQ_Eqn25", "ZQ_Eqn26", "ZQ_Eqn27", "ZQ_Eqn28", "ZQ_Eqn29",
                    "ZQ_Eqn30", "ZQ_Eqn31", "ZQ_Eqn32", "ZQ_Eqn33", "ZQ_Eqn34", "ZQ_Eqn35"},
                   own);
  EquilibriumLinks(s, r, SubmodelLinks<kPolymerPFLASH2W>(s, w, r), 36,
                   {"ZQ_Eqn36", "ZQ_Eqn37", "ZQ_Eqn38", "ZQ_Eqn39", "ZQ_Eqn40", "ZQ_Eqn41", "ZQ_Eqn42",
                    "ZQ_Eqn43", "ZQ_Eqn44", "ZQ_Eqn45", "ZQ_Eqn46", "ZQ_Eqn47", "ZQ_Eqn48", "ZQ_Eqn49",
                    "ZQ_Eqn50", "ZQ_Eqn51", "ZQ_Eqn52"},
                   inlet);
  EquilibriumLinks(s, r, SubmodelLinks<kPolymerPFLASH3>(s, w, r), 53,
                   {"ZQ_Eqn53", "ZQ_Eqn54", "ZQ_Eqn55", "ZQ_Eqn56", "ZQ_Eqn57", "ZQ_Eqn58", "ZQ_Eqn59",
                    "ZQ_Eqn60", "ZQ_Eqn61", "ZQ_Eqn62", "ZQ_Eqn63", "ZQ_Eqn64", "ZQ_Eqn65", "ZQ_Eqn66",
                    "ZQ_Eqn67", "ZQ_Eqn68", "ZQ_Eqn69"},
                   own);
}

// Group 70: the outlet carries the inlet's values, copies them across a tear
// (pressure forward, or backward under "Tear_ReverseP"), or is cut from it with
// the differences kept.
void PassThrough(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  static constexpr zq::streams::ConnectionSites kSites{
      70,
      {"ZQ_Eqn70", "ZQ_Eqn71", "ZQ_Eqn72", "ZQ_Eqn73", "ZQ_Eqn74", "ZQ_Eqn75", "ZQ_Eqn76"},
      {"ZQ_Eqn77", "ZQ_Eqn78", "ZQ_Eqn79", "ZQ_Eqn80", "ZQ_Eqn81", "ZQ_Eqn82", "ZQ_Eqn83", "ZQ_Eqn84"},
      {site::ZQ_POLYMERSTREAM_ZQ_Eqn77, site::ZQ_POLYMERSTREAM_ZQ_Eqn78, site::ZQ_POLYMERSTREAM_ZQ_Eqn79,
       site::ZQ_POLYMERSTREAM_ZQ_Eqn80, site::ZQ_POLYMERSTREAM_ZQ_Eqn81, site::ZQ_POLYMERSTREAM_ZQ_Eqn82,
       site::ZQ_POLYMERSTREAM_ZQ_Eqn83, site::ZQ_POLYMERSTREAM_ZQ_Eqn84},
      {"ZQ_Eqn85", "ZQ_Eqn86", "ZQ_Eqn87", "ZQ_Eqn88", "ZQ_Eqn89", "ZQ_Eqn90", "ZQ_Eqn91", "ZQ_Eqn92",
       "ZQ_Eqn93"}};
  using zq::streams::Connection;
  Connection how = Connection::Cut;
  if (TextIs(r.Text(s.PASSTHROUGH), "Normal"))
    how = Connection::Normal;
  else if (TextIs(r.Text(s.PASSTHROUGH), "Tear_ForwardP") || TextIs(r.Text(s.PASSTHROUGH), "Tear_ReverseP"))
    how = TextIs(r.Text(s.PASSTHROUGH), "Tear_ForwardP") ? Connection::TearForward : Connection::TearReverse;
  zq::streams::Connect(s, w, r, how, kSites);
}

// Groups 71 to 78: the stream's state is the outlet's; the component molar
// weights and the mixture's come from the component list; the mass density.
void OutletTies(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& OUT = s.OUT_P;
  const ZQ_SetValue& CS = r.Comps(s);
  w.eq(71, "ZQ_Eqn94", s.F - OUT.F);
  w.eq(72, "ZQ_Eqn95", s.T - OUT.T);
  w.eq(73, "ZQ_Eqn96", s.P - OUT.P);
  w.forEachText(Intersection(CS, r.Comps(OUT)),
                [&](ZQ_StringSetIter& c) { w.eq(74, "ZQ_Eqn97", TermAt(s.ZN, c) - TermAt(OUT.Z, c)); });
  w.eq(75, "ZQ_Eqn98", s.H - OUT.H);
  w.call<ZQProc_PMOLWEIGHTS>(76, "ZQ_Eqn99", Weights(s, site::ZQ_POLYMERSTREAM_ZQ_Eqn99, 1),
                             zq::each(s.MWC, CS));
  w.call<ZQProc_PMOLWEIGHT>(77, "ZQ_Eqn100", Weights(s, site::ZQ_POLYMERSTREAM_ZQ_Eqn100, 0),
                            zq::each(s.ZN, CS), s.MW);
  w.eq(78, "ZQ_Eqn101", zq::props::MassDensityOfMolar(s.RHOM, s.RHO, s.MW));
}

// Group 79, first part: the total flow of the flow basis (a fixed or connected
// specification scaled by the inlet's AV), the mixture density, the port ties
// and the mass, volume and standard-volume relations.
void FeedBasis(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  const ZQ_SetValue& CS = r.Comps(s);
  // The total of the flow basis: its specification, scaled by the inlet's AV where fixed or connected.
  auto total = [&](auto& specified, auto& flow, const char* scaled, const char* given) {
    if (r.Specified(specified))
      w.eq(79, scaled, specified * IN.AV - flow);
    else
      w.eq(79, given, specified - flow);
  };
  if (TextIs(r.Text(s.FLOWBASIS), "Mole"))
    total(s.FR, s.F, "ZQ_Eqn102", "ZQ_Eqn103");
  else if (TextIs(r.Text(s.FLOWBASIS), "Mass"))
    total(s.FMR, s.FM, "ZQ_Eqn104", "ZQ_Eqn105");
  else if (TextIs(r.Text(s.FLOWBASIS), "Volume"))
    total(s.FVR, s.FV, "ZQ_Eqn106", "ZQ_Eqn107");
  else if (TextIs(r.Text(s.FLOWBASIS), "StdVol"))
    total(s.FVLSTDR, s.FVLSTD, "ZQ_Eqn108", "ZQ_Eqn109");
  zq::streams::MixtureDensity(s, w, r, 79, {"ZQ_Eqn110", "ZQ_Eqn111", "ZQ_Eqn112"});
  w.eq(79, "ZQ_Eqn113", 1.0 - IN.V * s.RHO);
  w.eq(79, "ZQ_Eqn114", -1.0 + OUT.AV);
  w.eq(79, "ZQ_Eqn115", s.FM - s.F * s.MW);
  auto stdVolume = [&](ZQ_StringSetIter& x) { return TermAt(s.ZN, x) * TermAt(s.VLSTDC, x); };
  if (r.StdVolBasis()) w.eq(79, "ZQ_Eqn116", s.FVLSTD - s.F * SigmaText(CS, stdVolume));
  if (r.VolumeBasis()) w.eq(79, "ZQ_Eqn117", s.FV * s.RHO - s.F);
  w.forEachText(CS, [&](ZQ_StringSetIter& c) {
    w.eq(79, "ZQ_Eqn118", TermAt(s.ZMN, c) * s.MW - TermAt(s.ZN, c) * TermAt(s.MWC, c));
  });
  if (r.StdVolBasis()) {
    const auto volume = Shared(SigmaText(CS, stdVolume));
    const auto fractions = Shared(SigmaText(CS, [&](ZQ_StringSetIter& y) { return TermAt(s.ZN, y); }));
    w.forEachText(Intersection(r.Set(s.FEEDINDEX1), CS, CS), [&](ZQ_StringSetIter& c) {
      w.eq(79, "ZQ_Eqn119",
           TermAt(s.ZVLSTDN, c) * volume - fractions * TermAt(s.ZN, c) * TermAt(s.VLSTDC, c));
    });
  }
}

// Group 79, second part: component flows and fractions by composition basis,
// from the specified ones alone or mixed with the assays and blends.
void FeedCompositions(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  const ZQ_SetValue& CS = r.Comps(s);
  const ZQ_SetValue& FEED = r.Set(s.FEEDINDEX);
  const ZQ_SetValue& FEED1 = r.Set(s.FEEDINDEX1);
  auto over = [&](const ZQ_SetValue& set, auto&& site) { w.forEachText(set, site); };
  auto sumOf = [&](auto& array) { return [&](ZQ_StringSetIter& x) { return TermAt(array, x); }; };
  auto mix = [&](const char* name, auto& target, auto& spec, auto part) {
    zq::streams::AssayBlendMix(s, w, r, 79, name, target, spec, part);
  };
  auto zn = [](auto& holder) -> auto& { return holder.ZN; };
  auto zmn = [](auto& holder) -> auto& { return holder.ZMN; };
  auto zvlstdn = [](auto& holder) -> auto& { return holder.ZVLSTDN; };

  if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && !r.On(s.ASSAYBLEND)) {
    const auto flow = Shared(SigmaText(FEED, sumOf(s.FCR)));
    over(Intersection(FEED, CS),
         [&](ZQ_StringSetIter& c) { w.eq(79, "ZQ_Eqn120", TermAt(s.FCR, c) - flow * TermAt(s.ZN, c)); });
  } else {
    over(CS, [&](ZQ_StringSetIter& c) { w.eq(79, "ZQ_Eqn121", TermAt(s.FCN, c) - s.F * TermAt(s.ZN, c)); });
  }
  if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && !r.On(s.ASSAYBLEND)) {
    const auto moleFlow = Shared(SigmaText(
        Intersection(FEED, CS), [&](ZQ_StringSetIter& x) { return TermAt(s.FMCR, x) / TermAt(s.MWC, x); }));
    over(Intersection(r.Comps(IN), FEED, CS), [&](ZQ_StringSetIter& c) {
      // The addend keeps the quotient defined when every specified mass flow is zero.
      w.eq(79, "ZQ_Eqn122", TermAt(IN.Z, c) - TermAt(s.FMCR, c) / (TermAt(s.MWC, c) * (1e-05 + moleFlow)));
    });
  } else {
    over(CS,
         [&](ZQ_StringSetIter& c) { w.eq(79, "ZQ_Eqn123", TermAt(s.FMCN, c) - s.FM * TermAt(s.ZMN, c)); });
  }
  if (r.StdVolBasis()) {
    if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && !r.On(s.ASSAYBLEND)) {
      const auto flow = Shared(SigmaText(FEED, sumOf(s.FVLSTDCR)));
      over(Intersection(FEED, FEED1), [&](ZQ_StringSetIter& c) {
        w.eq(79, "ZQ_Eqn124", TermAt(s.FVLSTDCR, c) - flow * TermAt(s.ZVLSTDN, c));
      });
    } else {
      over(FEED1, [&](ZQ_StringSetIter& c) {
        w.eq(79, "ZQ_Eqn125", TermAt(s.FVLSTDCN, c) - s.FVLSTD * TermAt(s.ZVLSTDN, c));
      });
    }
  }

  // A basis's values over `comps`, taken from its specification: mixed from the feed's own components,
  // the assays and the blends where these are on, the stream's values then following over all of
  // `comps`; else the specification itself, over the components of `comps` it gives. `follow(name, set,
  // values, valuesSet)` states how the stream's values follow.
  auto specified = [&](const char* const(&names)[3], const ZQ_SetValue& comps, auto& mixed, auto& given,
                       auto part, auto follow) {
    if (r.On(s.ASSAYBLEND)) {
      mix(names[0], mixed, given, part);
      follow(names[1], comps, mixed, comps);
    } else {
      follow(names[2], Intersection(comps, FEED), given, FEED);
    }
  };
  // fraction(c) * SIGMA(values) - values(c), over the components of `set`
  auto normalised = [&](auto& fraction) {
    return [&](const char* name, const ZQ_SetValue& set, auto& values, const ZQ_SetValue& valuesSet) {
      const auto sum = Shared(SigmaText(valuesSet, sumOf(values)));
      over(set, [&](ZQ_StringSetIter& c) { w.eq(79, name, TermAt(fraction, c) * sum - TermAt(values, c)); });
    };
  };
  // flow(c) * SIGMA(values) - values(c) * |total|, over the components of `set`
  auto scaled = [&](auto& flow, auto& total) {
    return [&](const char* name, const ZQ_SetValue& set, auto& values, const ZQ_SetValue& valuesSet) {
      const auto sum = Shared(SigmaText(valuesSet, sumOf(values)));
      over(set, [&](ZQ_StringSetIter& c) {
        w.eq(79, name, TermAt(flow, c) * sum - TermAt(values, c) * Abs(total));
      });
    };
  };
  // flow(c) = values(c), over the components of `set`
  auto taken = [&](auto& flow) {
    return [&](const char* name, const ZQ_SetValue& set, auto& values, const ZQ_SetValue&) {
      over(set, [&](ZQ_StringSetIter& c) { w.eq(79, name, TermAt(flow, c) - TermAt(values, c)); });
    };
  };

  if (TextIs(r.Text(s.COMPBASIS), "Mole-Frac")) {
    specified({"ZQ_Eqn126", "ZQ_Eqn127", "ZQ_Eqn128"}, CS, s.Z, s.ZR, zn, normalised(s.ZN));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Frac")) {
    specified({"ZQ_Eqn129", "ZQ_Eqn130", "ZQ_Eqn131"}, CS, s.ZM, s.ZMR, zmn, normalised(s.ZMN));
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Frac")) {
    // The mix looks the fractions up at every component: one outside
    // FEEDINDEX1 has no element, and the walk fails at this site instead of
    // reading past the array.
    specified({"ZQ_Eqn132", "ZQ_Eqn133", "ZQ_Eqn134"}, FEED1, s.ZVLSTD, s.ZVLSTDR, zvlstdn,
              normalised(s.ZVLSTDN));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && r.On(s.TOTFLOWSPEC)) {
    specified({"ZQ_Eqn135", "ZQ_Eqn136", "ZQ_Eqn137"}, CS, s.FC, s.FCR, zn, scaled(s.FCN, s.F));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && !r.On(s.TOTFLOWSPEC)) {
    specified({"ZQ_Eqn138", "ZQ_Eqn139", "ZQ_Eqn140"}, CS, s.FC, s.FCR, zn, taken(s.FCN));
    w.eq(79, "ZQ_Eqn141", s.F - SigmaText(CS, sumOf(s.FCN)));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && r.On(s.TOTFLOWSPEC)) {
    specified({"ZQ_Eqn142", "ZQ_Eqn143", "ZQ_Eqn144"}, CS, s.FMC, s.FMCR, zmn, scaled(s.FMCN, s.FM));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && !r.On(s.TOTFLOWSPEC)) {
    specified({"ZQ_Eqn145", "ZQ_Eqn146", "ZQ_Eqn147"}, CS, s.FMC, s.FMCR, zmn, taken(s.FMCN));
    w.eq(79, "ZQ_Eqn148", s.FM - SigmaText(CS, sumOf(s.FMCN)));
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && r.On(s.TOTFLOWSPEC)) {
    specified({"ZQ_Eqn149", "ZQ_Eqn150", "ZQ_Eqn151"}, FEED1, s.FVLSTDC, s.FVLSTDCR, zvlstdn,
              scaled(s.FVLSTDCN, s.FVLSTD));
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && !r.On(s.TOTFLOWSPEC)) {
    specified({"ZQ_Eqn152", "ZQ_Eqn153", "ZQ_Eqn154"}, FEED1, s.FVLSTDC, s.FVLSTDCR, zvlstdn,
              taken(s.FVLSTDCN));
    w.eq(79, "ZQ_Eqn155", s.FVLSTD - SigmaText(FEED1, sumOf(s.FVLSTDCN)));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mole-Conc")) {
    over(Intersection(FEED1, CS),
         [&](ZQ_StringSetIter& c) { w.eq(79, "ZQ_Eqn156", TermAt(s.C, c) * s.FV - TermAt(s.FCN, c)); });
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Conc")) {
    over(Intersection(FEED1, CS),
         [&](ZQ_StringSetIter& c) { w.eq(79, "ZQ_Eqn157", TermAt(s.CM, c) * s.FV - TermAt(s.FMCN, c)); });
  }
}

// Group 79, last part: the assays and blends take the stream's standard liquid
// volumes; the specified vapour fractions; the outlet's slip.
void FeedVolumesAndSlip(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  if (r.On(s.ASSAYBLEND) && r.StdVolBasis()) {
    // An assay's or blend's volumes are reached through its link: a missing
    // holder, link or element fails the walk at the site.
    auto volumes = [&](const char* name, auto& holders, const ZQ_SetValue& names) {
      w.forEachText(names, [&](ZQ_StringSetIter& a) {
        auto* holder = holders.find(a.v());
        auto* linked = holder != nullptr ? holder->VLSTDC.get() : nullptr;
        w.forEachText(r.Comps(s), [&](ZQ_StringSetIter& c) {
          w.eq(79, name, TermOf(linked != nullptr ? linked->find(c.v()) : nullptr) - TermAt(s.VLSTDC, c));
        });
      });
    };
    volumes("ZQ_Eqn158", s.ASSAYS, r.Set(s.ASSAYNAMES));
    volumes("ZQ_Eqn159", s.BLENDS, r.Set(s.BLENDNAMES));
  }
  zq::streams::VapourFractionAndSlip(s, w, r, 79, {"ZQ_Eqn160", "ZQ_Eqn161", "ZQ_Eqn162", "ZQ_Eqn163"});
}

// Group 80: a connected inlet that is not cut gives the stream's flows; the
// specified totals follow the total flows (scaled by the inlet's AV where fixed
// or connected); the outlet's slip.
void ConnectedInlet(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  zq::streams::InletFlows(s, w, r, 80,
                          {"ZQ_Eqn164", "ZQ_Eqn165", "ZQ_Eqn166", "ZQ_Eqn167", "ZQ_Eqn168", "ZQ_Eqn169"});
  if (r.Specified(s.FR))
    w.eq(80, "ZQ_Eqn170", s.F - s.FR * IN.AV);
  else
    w.eq(80, "ZQ_Eqn171", s.F - s.FR);
  if (r.Specified(s.FMR))
    w.eq(80, "ZQ_Eqn172", s.FM - s.FMR * IN.AV);
  else
    w.eq(80, "ZQ_Eqn173", s.FM - s.FMR);
  if (r.Matched(IN.SLIP))
    w.eq(80, "ZQ_Eqn174", OUT.SLIP - IN.SLIP);
  else
    w.eq(80, "ZQ_Eqn175", -1.0 + OUT.SLIP);
}

// Group 81: the abscissa of each distribution point, the chain length itself
// or, for a molecular-weight distribution, tied to the inlet's total segment
// flow (over segments and sites where the stream has catalyst sites). The
// scales are looked up by name: a name missing from the stream's attributes
// fails the walk at the site.
void Abscissa(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  const auto segmentFlow = Shared(SigmaText(
      r.Set(s.SEGMENTS), [&](ZQ_StringSetIter& g) { return TermOf(IN.POLSEG.find(g.v(), "SFLOW")); }));
  const auto siteSegmentFlow = Shared(zq::SigmaPairs<ZQ_StringSetIter, ZQ_IntegerSetIter>(
      r.Set(s.SEGMENTS), r.Set(s.SITES), [&](ZQ_StringSetIter& g, ZQ_IntegerSetIter& j) {
        return TermOf(IN.POLSITESEG.find(g.v(), j.v(), "SSFLOW"));
      }));
  w.forEach(r.Set(s.RSET), [&](ZQ_IntegerSetIter& i) {
    ZQ_DISTTYPES* type = s.DISTTYPE.get();
    if (type == nullptr) return w.fail();
    if (TextIs(r.Text(*type), "CLD")) {
      w.eq(81, "ZQ_Eqn176", TermOf(s.N.find(i.v())) - i);
    } else if (r.Set(s.SITES) == EmptySet()) {
      w.eq(81, "ZQ_Eqn177",
           segmentFlow - i / (1e-05 + TermOf(s.N.find(i.v())) * TermOf(s.POLSCALES.find("SFLOW"))));
    } else {
      w.eq(81, "ZQ_Eqn178",
           siteSegmentFlow - i / (1e-05 + TermOf(s.N.find(i.v())) * TermOf(s.POLSCALES.find("SSFLOW"))));
    }
  });
}

}  // namespace

void ZQ_POLYMERSTREAM::Equations(zq::EqnWalk& w) {
  const Reads r(*this, w);
  PropertyLinks(*this, w, r);
  PassThrough(*this, w, r);
  OutletTies(*this, w, r);
  // A feed, or a stream cut from its inlet, stands on its own specifications;
  // otherwise the inlet decides.
  if (r.Open(IN_F) || TextIs(r.Text(PASSTHROUGH), "Cut")) {
    FeedBasis(*this, w, r);
    FeedCompositions(*this, w, r);
    FeedVolumesAndSlip(*this, w, r);
  }
  if (r.Connected(IN_F) && !TextIs(r.Text(PASSTHROUGH), "Cut")) ConnectedInlet(*this, w, r);
  Abscissa(*this, w, r);
  PolymerAttributeEquations(w);
  PolymerMomentEquations(w);
}
