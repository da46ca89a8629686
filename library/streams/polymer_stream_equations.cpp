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
using LWE = ZQ_PROPS_LWE;
using FL2 = ZQ_PROPS_FLASH2;
using F2W = ZQ_PROPS_FLASH2W;
using FL3 = ZQ_PROPS_FLASH3;

// Groups 1 to 69: while the inlet is open, the submodel of the phases the
// stream admits works out its state. The free-water families take their feed
// composition and enthalpy from the inlet port.
void PropertyLinks(ZQ_POLYMERSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  const ZQ_SetValue& comps = r.Comps(s);
  const ZQ_SetValue& inComps = r.Comps(IN);

  auto pvap = SubmodelLinks<zq::streams::kPolymerPVAP>(s, w, r);
  pvap.scalar(1, "ZQ_Eqn1", &VAP::T, s.T);
  pvap.scalar(2, "ZQ_Eqn2", &VAP::P, s.P);
  pvap.components(3, "ZQ_Eqn3", &VAP::Y, comps, s.ZN);
  pvap.scalar(4, "ZQ_Eqn4", &VAP::H, s.H);
  pvap.scalar(5, "ZQ_Eqn5", &VAP::RHO, s.RHO);

  auto pliq = SubmodelLinks<zq::streams::kPolymerPLIQ>(s, w, r);
  pliq.scalar(6, "ZQ_Eqn6", &LIQ::T, s.T);
  pliq.scalar(7, "ZQ_Eqn7", &LIQ::P, s.P);
  pliq.components(8, "ZQ_Eqn8", &LIQ::X, comps, s.ZN);
  pliq.scalar(9, "ZQ_Eqn9", &LIQ::H, s.H);
  pliq.scalar(10, "ZQ_Eqn10", &LIQ::RHO, s.RHO);

  auto pliqw = SubmodelLinks<zq::streams::kPolymerPLIQW>(s, w, r);
  pliqw.scalar(11, "ZQ_Eqn11", &LWE::T, s.T);
  pliqw.scalar(12, "ZQ_Eqn12", &LWE::P, s.P);
  pliqw.components(13, "ZQ_Eqn13", &LWE::Z, inComps, IN.Z);
  pliqw.components(14, "ZQ_Eqn14", &LWE::X1, r.Set(s.L1COMPS), s.X1);
  pliqw.components(15, "ZQ_Eqn15", &LWE::X2, r.Set(s.L2COMPS), s.X2);
  pliqw.scalar(16, "ZQ_Eqn16", &LWE::LF1, s.LF1);
  pliqw.scalar(17, "ZQ_Eqn17", &LWE::LF2, s.LF2);
  pliqw.scalar(18, "ZQ_Eqn18", &LWE::H, IN.H);
  pliqw.scalar(19, "ZQ_Eqn19", &LWE::RHOL1, s.RHOL1);
  pliqw.scalar(20, "ZQ_Eqn20", &LWE::RHOL2, s.RHOL2);
  pliqw.scalar(21, "ZQ_Eqn21", &LWE::MWL1, s.MWL1);
  pliqw.scalar(22, "ZQ_Eqn22", &LWE::MWL2, s.MWL2);

  auto pflash2 = SubmodelLinks<zq::streams::kPolymerPFLASH2>(s, w, r);
  pflash2.scalar(23, "ZQ_Eqn23", &FL2::T, s.T);
  pflash2.scalar(24, "ZQ_Eqn24", &FL2::P, s.P);
  pflash2.components(25, "ZQ_Eqn25", &FL2::Z, comps, s.ZN);
  pflash2.components(26, "ZQ_Eqn26", &FL2::X, r.Set(s.LCOMPS), s.X);
  pflash2.components(27, "ZQ_Eqn27", &FL2::Y, r.Set(s.VCOMPS), s.Y);
  pflash2.scalar(28, "ZQ_Eqn28", &FL2::VF, s.VF);
  pflash2.scalar(29, "ZQ_Eqn29", &FL2::VFR, s.VFR);
  pflash2.scalar(30, "ZQ_Eqn30", &FL2::LF, s.LF);
  pflash2.scalar(31, "ZQ_Eqn31", &FL2::H, s.H);
  pflash2.scalar(32, "ZQ_Eqn32", &FL2::RHOV, s.RHOV);
  pflash2.scalar(33, "ZQ_Eqn33", &FL2::RHOL, s.RHOL);
  pflash2.scalar(34, "ZQ_Eqn34", &FL2::MWV, s.MWV);
  pflash2.scalar(35, "ZQ_Eqn35", &FL2::MWL, s.MWL);

  auto pflash2w = SubmodelLinks<zq::streams::kPolymerPFLASH2W>(s, w, r);
  pflash2w.scalar(36, "ZQ_Eqn36", &F2W::T, s.T);
  pflash2w.scalar(37, "ZQ_Eqn37", &F2W::P, s.P);
  pflash2w.components(38, "ZQ_Eqn38", &F2W::Z, inComps, IN.Z);
  pflash2w.components(39, "ZQ_Eqn39", &F2W::X1, r.Set(s.L1COMPS), s.X1);
  pflash2w.components(40, "ZQ_Eqn40", &F2W::X2, r.Set(s.L2COMPS), s.X2);
  pflash2w.components(41, "ZQ_Eqn41", &F2W::Y, r.Set(s.VCOMPS), s.Y);
  pflash2w.scalar(42, "ZQ_Eqn42", &F2W::VF, s.VF);
  pflash2w.scalar(43, "ZQ_Eqn43", &F2W::VFR, s.VFR);
  pflash2w.scalar(44, "ZQ_Eqn44", &F2W::LF1, s.LF1);
  pflash2w.scalar(45, "ZQ_Eqn45", &F2W::LF2, s.LF2);
  pflash2w.scalar(46, "ZQ_Eqn46", &F2W::H, IN.H);
  pflash2w.scalar(47, "ZQ_Eqn47", &F2W::RHOV, s.RHOV);
  pflash2w.scalar(48, "ZQ_Eqn48", &F2W::RHOL1, s.RHOL1);
  pflash2w.scalar(49, "ZQ_Eqn49", &F2W::RHOL2, s.RHOL2);
  pflash2w.scalar(50, "ZQ_Eqn50", &F2W::MWV, s.MWV);
  pflash2w.scalar(51, "ZQ_Eqn51", &F2W::MWL1, s.MWL1);
  pflash2w.scalar(52, "ZQ_Eqn52", &F2W::MWL2, s.MWL2);

  auto pflash3 = SubmodelLinks<zq::streams::kPolymerPFLASH3>(s, w, r);
  pflash3.scalar(53, "ZQ_Eqn53", &FL3::T, s.T);
  pflash3.scalar(54, "ZQ_Eqn54", &FL3::P, s.P);
  pflash3.components(55, "ZQ_Eqn55", &FL3::Z, comps, s.ZN);
  pflash3.components(56, "ZQ_Eqn56", &FL3::X1, r.Set(s.L1COMPS), s.X1);
  pflash3.components(57, "ZQ_Eqn57", &FL3::X2, r.Set(s.L2COMPS), s.X2);
  pflash3.components(58, "ZQ_Eqn58", &FL3::Y, r.Set(s.VCOMPS), s.Y);
  pflash3.scalar(59, "ZQ_Eqn59", &FL3::VF, s.VF);
  pflash3.scalar(60, "ZQ_Eqn60", &FL3::VFR, s.VFR);
  pflash3.scalar(61, "ZQ_Eqn61", &FL3::LF1, s.LF1);
  pflash3.scalar(62, "ZQ_Eqn62", &FL3::LF2, s.LF2);
  pflash3.scalar(63, "ZQ_Eqn63", &FL3::H, s.H);
  pflash3.scalar(64, "ZQ_Eqn64", &FL3::RHOV, s.RHOV);
  pflash3.scalar(65, "ZQ_Eqn65", &FL3::RHOL1, s.RHOL1);
  pflash3.scalar(66, "ZQ_Eqn66", &FL3::RHOL2, s.RHOL2);
  pflash3.scalar(67, "ZQ_Eqn67", &FL3::MWV, s.MWV);
  pflash3.scalar(68, "ZQ_Eqn68", &FL3::MWL1, s.MWL1);
  pflash3.scalar(69, "ZQ_Eqn69", &FL3::MWL2, s.MWL2);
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
  if (TextIs(r.Text(s.FLOWBASIS), "Mole")) {
    if (r.Specified(s.FR))
      w.eq(79, "ZQ_Eqn102", s.FR * IN.AV - s.F);
    else
      w.eq(79, "ZQ_Eqn103", s.FR - s.F);
  } else if (TextIs(r.Text(s.FLOWBASIS), "Mass")) {
    if (r.Specified(s.FMR))
      w.eq(79, "ZQ_Eqn104", s.FMR * IN.AV - s.FM);
    else
      w.eq(79, "ZQ_Eqn105", s.FMR - s.FM);
  } else if (TextIs(r.Text(s.FLOWBASIS), "Volume")) {
    if (r.Specified(s.FVR))
      w.eq(79, "ZQ_Eqn106", s.FVR * IN.AV - s.FV);
    else
      w.eq(79, "ZQ_Eqn107", s.FVR - s.FV);
  } else if (TextIs(r.Text(s.FLOWBASIS), "StdVol")) {
    if (r.Specified(s.FVLSTDR))
      w.eq(79, "ZQ_Eqn108", s.FVLSTDR * IN.AV - s.FVLSTD);
    else
      w.eq(79, "ZQ_Eqn109", s.FVLSTDR - s.FVLSTD);
  }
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

  // fraction(c) * SIGMA(parts) - part(c), over the components of `set`
  auto normalise = [&](const char* name, const ZQ_SetValue& set, auto& fraction, const ZQ_SetValue& partsSet,
                       auto& part) {
    const auto parts = Shared(SigmaText(partsSet, sumOf(part)));
    over(set, [&](ZQ_StringSetIter& c) { w.eq(79, name, TermAt(fraction, c) * parts - TermAt(part, c)); });
  };
  // flow(c) * SIGMA(parts) - part(c) * |total|, over the components of `set`
  auto scale = [&](const char* name, const ZQ_SetValue& set, auto& flow, const ZQ_SetValue& partsSet,
                   auto& part, auto& total) {
    const auto parts = Shared(SigmaText(partsSet, sumOf(part)));
    over(set, [&](ZQ_StringSetIter& c) {
      w.eq(79, name, TermAt(flow, c) * parts - TermAt(part, c) * Abs(total));
    });
  };
  auto same = [&](const char* name, const ZQ_SetValue& set, auto& flow, auto& part) {
    over(set, [&](ZQ_StringSetIter& c) { w.eq(79, name, TermAt(flow, c) - TermAt(part, c)); });
  };

  if (TextIs(r.Text(s.COMPBASIS), "Mole-Frac")) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn126", s.Z, s.ZR, zn);
      normalise("ZQ_Eqn127", CS, s.ZN, CS, s.Z);
    } else {
      normalise("ZQ_Eqn128", Intersection(CS, FEED), s.ZN, FEED, s.ZR);
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Frac")) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn129", s.ZM, s.ZMR, zmn);
      normalise("ZQ_Eqn130", CS, s.ZMN, CS, s.ZM);
    } else {
      normalise("ZQ_Eqn131", Intersection(CS, FEED), s.ZMN, FEED, s.ZMR);
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Frac")) {
    if (r.On(s.ASSAYBLEND)) {
      // The mix looks the fractions up at every component: one outside
      // FEEDINDEX1 has no element, and the walk fails at this site instead of
      // reading past the array.
      mix("ZQ_Eqn132", s.ZVLSTD, s.ZVLSTDR, zvlstdn);
      normalise("ZQ_Eqn133", FEED1, s.ZVLSTDN, FEED1, s.ZVLSTD);
    } else {
      normalise("ZQ_Eqn134", Intersection(FEED1, FEED), s.ZVLSTDN, FEED, s.ZVLSTDR);
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && r.On(s.TOTFLOWSPEC)) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn135", s.FC, s.FCR, zn);
      scale("ZQ_Eqn136", CS, s.FCN, CS, s.FC, s.F);
    } else {
      scale("ZQ_Eqn137", Intersection(CS, FEED), s.FCN, FEED, s.FCR, s.F);
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && !r.On(s.TOTFLOWSPEC)) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn138", s.FC, s.FCR, zn);
      same("ZQ_Eqn139", CS, s.FCN, s.FC);
    } else {
      same("ZQ_Eqn140", Intersection(CS, FEED), s.FCN, s.FCR);
    }
    w.eq(79, "ZQ_Eqn141", s.F - SigmaText(CS, sumOf(s.FCN)));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && r.On(s.TOTFLOWSPEC)) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn142", s.FMC, s.FMCR, zmn);
      scale("ZQ_Eqn143", CS, s.FMCN, CS, s.FMC, s.FM);
    } else {
      scale("ZQ_Eqn144", Intersection(CS, FEED), s.FMCN, FEED, s.FMCR, s.FM);
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && !r.On(s.TOTFLOWSPEC)) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn145", s.FMC, s.FMCR, zmn);
      same("ZQ_Eqn146", CS, s.FMCN, s.FMC);
    } else {
      same("ZQ_Eqn147", Intersection(CS, FEED), s.FMCN, s.FMCR);
    }
    w.eq(79, "ZQ_Eqn148", s.FM - SigmaText(CS, sumOf(s.FMCN)));
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && r.On(s.TOTFLOWSPEC)) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn149", s.FVLSTDC, s.FVLSTDCR, zvlstdn);
      scale("ZQ_Eqn150", FEED1, s.FVLSTDCN, FEED1, s.FVLSTDC, s.FVLSTD);
    } else {
      scale("ZQ_Eqn151", Intersection(FEED1, FEED), s.FVLSTDCN, FEED, s.FVLSTDCR, s.FVLSTD);
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && !r.On(s.TOTFLOWSPEC)) {
    if (r.On(s.ASSAYBLEND)) {
      mix("ZQ_Eqn152", s.FVLSTDC, s.FVLSTDCR, zvlstdn);
      same("ZQ_Eqn153", FEED1, s.FVLSTDCN, s.FVLSTDC);
    } else {
      same("ZQ_Eqn154", Intersection(FEED1, FEED), s.FVLSTDCN, s.FVLSTDCR);
    }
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
