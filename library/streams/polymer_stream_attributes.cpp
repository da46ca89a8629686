// The polymer stream's default assignments from its polymer description on: the polymer, catalyst and
// segment sets the component list carries, the attribute sets derived from the selections, the scale of
// every attribute, the attributes' initial values and bounds, the points of the molecular-weight
// distribution (statements 130 to 232); then the sets handed to the ports, the attributes an open inlet
// fixes, and the polymer mode of the submodel and the sensor the stream holds (233 to 326).
#include <cmath>

#include "library/frame/helpers.h"
#include "library/model/value_conversion.h"
#include "library/streams/polymer_stream.h"
#include "library/streams/stream_defaults.h"

using namespace zq::streams;

namespace {

// `first` intersected with (or united with) the global set `second`, as a general value; nothing while
// the global is missing.
auto Intersection(ZQ_STRINGSET& first, ZQ_Global<ZQ_STRINGSET>& second) {
  return [&first, &second](zq::Get& get) {
    ZQ_StrSetValue set(first.v());
    return WJValue(set *= get(second.get()));
  };
}
auto Union(ZQ_STRINGSET& first, ZQ_STRINGSET& second) {
  ZQ_StrSetValue set(first.v());
  return WJValue(set += second.v());
}

bool In(const char* attribute, ZQ_STRINGSET& set) { return StringInSet(attribute, set.v()) != 0; }

// Point i of n on a logarithmic scale up to `upper`: 10^(i·log10(upper)/n), truncated toward zero.
int DistributionPoint(int i, int n, int upper) {
  return TruncateToInt(std::pow(
      10.0, (static_cast<double>(i) * std::log10(static_cast<double>(upper))) / static_cast<double>(n)));
}

// The numbers of the seven catalyst specifications, stated once for a catalyst-only stream and once for
// a polymer stream with sites.
struct CatalystNumbers {
  int cps, cds, cvs, cis, p0, pt0, cion;
};
constexpr CatalystNumbers kCatalystOnly{239, 240, 241, 242, 243, 244, 245};
constexpr CatalystNumbers kPolymerWithSites{306, 307, 308, 309, 310, 311, 312};

}  // namespace

void ZQ_POLYMERSTREAM::AttributeSets(zq::Statements& s) {
  // The polymer description.
  s.value(130, EPS, 1e-10);
  s.value(131, POLYMER_IN_STREAM, "No");
  s.value(132, CATALYST_IN_STREAM, "No");
  s.value(133, DERIVEDATTRIBUTES, POLYMERSTREAMATTS.get());
  ZQ_ComponentListOptionArray& options = (*ComponentList()).OptionArray();
  s.value(134, POLYMER, options("Polymer").v());
  s.value(135, CATALYST, options("Catalyst").v());
  s.value(136, SEGMENTS, options("Segments").v());
  // Each member in turn: ASEG keeps the last.
  for (ZQ_StringSetIter segment(SEGMENTS.v()); segment.Next();) s.value(137, ASEG, segment.v());
  ZQ_SetValue sites = options("SITES").v();
  s.value(138, NSITES, ValueToInteger(&sites));
  s.value(139, SITES, ZQ_IntSetValue(1, NSITES.v()));
  s.value(140, POLYATTSEL, options("POLY-ATT").v());
  s.value(141, CATATTSEL, options("CATA-ATT").v());
  s.value(142, ATTS, Intersection(POLYATTSEL, ATTSET));
  s.value(143, SEGATTS, Intersection(POLYATTSEL, SEGATTSET));
  s.value(144, SITEATTS, Intersection(POLYATTSEL, SITEATTSET));
  s.value(145, SITESEGATTS, Intersection(POLYATTSEL, SITESEGATTSET));
  s.value(146, CATATTS, Intersection(CATATTSEL, CATATTSET));
  s.value(147, CATSITEATTS, Intersection(CATATTSEL, CATSITEATTSET));
  s.value(148, ALLATTS, Union(POLYATTSEL, CATATTSEL));

  // The scale of each attribute. POLSCALES has elements only for the selected attributes (ALLATTS): the
  // scale of an attribute that is not selected has nowhere to go and is not assigned.
  s.value(149, POLSCALES.find("ZMOM"), ZMOM_SCALE.get());
  s.value(150, POLSCALES.find("SFLOW"), SFLOW_SCALE.get());
  s.value(151, POLSCALES.find("SMOM"), SMOM_SCALE.get());
  s.value(152, POLSCALES.find("TMOM"), TMOM_SCALE.get());
  s.value(153, POLSCALES.find("LCB"), LCB_SCALE.get());
  s.value(154, POLSCALES.find("SCB"), SCB_SCALE.get());
  s.value(155, POLSCALES.find("FRAGFLOW"), FRAGFLOW_SCALE.get());
  s.value(156, POLSCALES.find("HTHFLOW"), HTHFLOW_SCALE.get());
  s.value(157, POLSCALES.find("LSFLOW"), LSFLOW_SCALE.get());
  s.value(158, POLSCALES.find("LEFLOW"), LEFLOW_SCALE.get());
  s.value(159, POLSCALES.find("CIS-FLOW"), CIS_FLOW_SCALE.get());
  s.value(160, POLSCALES.find("TRANSFLO"), TRANSFLO_SCALE.get());
  s.value(161, POLSCALES.find("TDBFLOW"), TDBFLOW_SCALE.get());
  s.value(162, POLSCALES.find("XFLOW"), XFLOW_SCALE.get());
  s.value(163, POLSCALES.find("LSMOM"), LSMOM_SCALE.get());
  s.value(164, POLSCALES.find("SZMOM"), ZMOM_SCALE.get());
  s.value(165, POLSCALES.find("SSFLOW"), SFLOW_SCALE.get());
  s.value(166, POLSCALES.find("SSMOM"), SMOM_SCALE.get());
  s.value(167, POLSCALES.find("STMOM"), TMOM_SCALE.get());
  s.value(168, POLSCALES.find("SLCB"), LCB_SCALE.get());
  s.value(169, POLSCALES.find("SSCB"), SCB_SCALE.get());
  s.value(170, POLSCALES.find("LSSFLOW"), LSFLOW_SCALE.get());
  s.value(171, POLSCALES.find("LSEFLOW"), LEFLOW_SCALE.get());
  s.value(172, POLSCALES.find("LSSMOM"), LSMOM_SCALE.get());
  s.value(173, POLSCALES.find("SATFLOW"), SATFLOW_SCALE.get());
  s.value(174, POLSCALES.find("CPSFLOW"), CPSFLOW_SCALE.get());
  s.value(175, POLSCALES.find("CDSFLOW"), CDSFLOW_SCALE.get());
  s.value(176, POLSCALES.find("CVSFLOW"), CVSFLOW_SCALE.get());
  s.value(177, POLSCALES.find("CISFLOW"), CISFLOW_SCALE.get());
  s.value(178, POLSCALES.find("LSTMOM"), LSTMOM_SCALE.get());
  s.value(179, POLSCALES.find("ASSFLOW"), ASSFLOW_SCALE.get());
  s.value(180, POLSCALES.find("ASEFLOW"), ASEFLOW_SCALE.get());
  s.value(181, POLSCALES.find("ASSMOM"), ASSMOM_SCALE.get());
  s.value(182, POLSCALES.find("ASTMOM"), ASTMOM_SCALE.get());
  s.value(183, POLSCALES.find("DSSFLOW"), DSSFLOW_SCALE.get());
  s.value(184, POLSCALES.find("DSEFLOW"), DSEFLOW_SCALE.get());
  s.value(185, POLSCALES.find("DSSMOM"), DSSMOM_SCALE.get());
  s.value(186, POLSCALES.find("DSTMOM"), DSTMOM_SCALE.get());
  s.value(187, POLSCALES.find("P0FLOW"), P0FLOW_SCALE.get());
  s.value(188, POLSCALES.find("PT0FLOW"), PT0FLOW_SCALE.get());
  s.value(189, POLSCALES.find("CIONFLOW"), CIONFLOW_SCALE.get());

  // Initial values and lower bounds of the attributes, as integers.
  for (auto& x : zq::Elements(SFRAC, SEGMENTS)) s.value(190, x, 1);
  s.lower(191, MWN, 0);
  s.lower(192, MWW, 0);
  s.lower(193, MWZ, 0);
  for (auto& x : zq::Elements(LSFRAC, SEGMENTS)) s.value(194, x, 1);
  for (auto& x : zq::Elements(LEFRAC, SEGMENTS)) s.value(195, x, 1);
  s.lower(196, LMWN, 0);
  s.lower(197, LMWW, 0);
  s.value(198, LPFRAC, 0);
  for (auto& x : zq::Elements(SATFRAC, SITES)) s.value(199, x, 0);
  s.value(200, ATFRAC, 0);
  for (auto& x : zq::Elements(ASSFRAC, SEGMENTS, SITES)) s.value(201, x, 1);
  for (auto& x : zq::Elements(ASEFRAC, SEGMENTS, SITES)) s.value(202, x, 1);
  for (auto& x : zq::Elements(ASMWN, SITES)) s.lower(203, x, 0);
  for (auto& x : zq::Elements(ASMWW, SITES)) s.lower(204, x, 0);
  for (auto& x : zq::Elements(ASPFRAC, SITES)) s.value(205, x, 0);
  for (auto& x : zq::Elements(DSSFRAC, SEGMENTS, SITES)) s.value(206, x, 1);
  for (auto& x : zq::Elements(DSEFRAC, SEGMENTS, SITES)) s.value(207, x, 1);
  for (auto& x : zq::Elements(DSMWN, SITES)) s.lower(208, x, 0);
  for (auto& x : zq::Elements(DSMWW, SITES)) s.lower(209, x, 0);
  for (auto& x : zq::Elements(DSPFRAC, SITES)) s.value(210, x, 0);
  for (auto& x : zq::Elements(LSSFRAC, SEGMENTS, SITES)) s.value(211, x, 1);
  for (auto& x : zq::Elements(LSEFRAC, SEGMENTS, SITES)) s.value(212, x, 1);
  for (auto& x : zq::Elements(LSMWN, SITES)) s.lower(213, x, 0);
  for (auto& x : zq::Elements(LSMWW, SITES)) s.lower(214, x, 0);
  for (auto& x : zq::Elements(LSPFRAC, SITES)) s.value(215, x, 0);
  for (auto& x : zq::Elements(SSFRAC, SEGMENTS, SITES)) s.value(216, x, 1);
  for (auto& x : zq::Elements(SMWN, SITES)) s.lower(217, x, 0);
  for (auto& x : zq::Elements(SMWW, SITES)) s.lower(218, x, 0);
  for (auto& x : zq::Elements(SMWZ, SITES)) s.lower(219, x, 0);
  s.value(220, CPSFRAC, 1);
  s.value(221, CDSFRAC, 0);
  for (auto& x : zq::Elements(CVSFRAC, SITES)) s.value(222, x, 0);
  for (auto& x : zq::Elements(CISFRAC, SITES)) s.value(223, x, 0);
  for (auto& x : zq::Elements(P0FLOW, SITES)) s.value(224, x, 0);
  for (auto& x : zq::Elements(PT0FLOW, SITES)) s.value(225, x, 0);
  for (auto& x : zq::Elements(CIONFLOW, SITES)) s.value(226, x, 0);
  s.spec(227, MAX_SITES, SpecFixed);
  s.value(228, MAX_SITES, GLOBALMAX_SITES.get());
  // An even share among no sites (sites the user gave while the list counts none) is no value at all.
  if (NSITES.v() > 0)
    for (auto& x : zq::Elements(SPFRAC, SITES)) s.value(229, x, 1.0 / NSITES.v());

  // The points of the molecular-weight distribution, on a logarithmic scale up to UPPER, and their set
  // without repeats.
  s.value(230, RSET, EmptySet());
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, DistributionPoints())); i.Next();)
    s.value(231, RARRAY.find(i.v()),
            [&](zq::Get& get) { return DistributionPoint(i.v(), get(NPTSMWD.get()), get(UPPER.get())); });
  s.value(232, RSET, UnionFn115551664());
}

void ZQ_POLYMERSTREAM::AttributeSpecifications(zq::Statements& s) {
  const bool inletOpen = !Connected(IN_F);
  const bool hasSites = SITES.v() != EmptySet();
  // Fixes the elements of an array over its sets.
  auto fix = [&](int n, auto& array, const auto&... sets) {
    for (auto& x : zq::Elements(array, sets...)) s.spec(n, x, SpecFixed);
  };

  // The catalyst's attributes an open inlet fixes.
  auto catalyst = [&](const CatalystNumbers& n) {
    if (In("CPSFLOW", CATATTS)) s.spec(n.cps, CPSFRAC, SpecFixed);
    if (In("CDSFLOW", CATATTS)) s.spec(n.cds, CDSFRAC, SpecFixed);
    if (In("CVSFLOW", CATSITEATTS)) fix(n.cvs, CVSFRAC, SITES);
    if (In("CISFLOW", CATSITEATTS)) fix(n.cis, CISFRAC, SITES);
    if (In("P0FLOW", CATSITEATTS)) fix(n.p0, P0FLOW, SITES);
    if (In("PT0FLOW", CATSITEATTS)) fix(n.pt0, PT0FLOW, SITES);
    if (In("CIONFLOW", CATSITEATTS)) fix(n.cion, CIONFLOW, SITES);
  };

  if (TextIs(POLYMER_IN_STREAM.v(), "No")) {
    // A catalyst without polymer: its sites and catalyst attributes.
    if (TextIs(CATALYST_IN_STREAM.v(), "Yes") && hasSites) {
      s.value(233, IN_F.SITES, SITES.v());
      s.value(234, IN_F.CATATTS, CATATTS.v());
      s.value(235, IN_F.CATSITEATTS, CATSITEATTS.v());
      s.value(236, OUT_P.SITES, SITES.v());
      s.value(237, OUT_P.CATATTS, CATATTS.v());
      s.value(238, OUT_P.CATSITEATTS, CATSITEATTS.v());
      if (inletOpen) catalyst(kCatalystOnly);
    }
  } else {
    s.value(246, IN_F.SEGMENTS, SEGMENTS.v());
    s.value(247, IN_F.RSET, RSET.v());
    s.value(248, IN_F.SITES, SITES.v());
    s.value(249, IN_F.ATTS, ATTS.v());
    s.value(250, IN_F.SEGATTS, SEGATTS.v());
    s.value(251, IN_F.SITEATTS, SITEATTS.v());
    s.value(252, IN_F.SITESEGATTS, SITESEGATTS.v());
    s.value(253, IN_F.CATATTS, CATATTS.v());
    s.value(254, IN_F.CATSITEATTS, CATSITEATTS.v());
    s.value(255, OUT_P.SEGMENTS, SEGMENTS.v());
    s.value(256, OUT_P.RSET, RSET.v());
    s.value(257, OUT_P.SITES, SITES.v());
    s.value(258, OUT_P.ATTS, ATTS.v());
    s.value(259, OUT_P.SEGATTS, SEGATTS.v());
    s.value(260, OUT_P.SITEATTS, SITEATTS.v());
    s.value(261, OUT_P.SITESEGATTS, SITESEGATTS.v());
    s.value(262, OUT_P.CATATTS, CATATTS.v());
    s.value(263, OUT_P.CATSITEATTS, CATSITEATTS.v());

    if (inletOpen) {
      // The distribution of an open inlet starts at 0 and is fixed.
      ZQ_ONOFF* distribution = DISTRIBUTION.get();
      if (distribution != nullptr && TextIs((*distribution).v(), "On")) {
        for (auto& w : zq::Elements(IN_F.W, IN_F.RSET)) s.value(264, w, 0);
        fix(265, IN_F.W, IN_F.RSET);
      }

      if (!hasSites) {
        // The composite attributes.
        s.spec(266, DPN, SpecFixed);
        fix(267, SFRAC, SEGMENTS);
        if (In("SMOM", ATTS)) s.spec(268, DPW, SpecFixed);
        if (In("TMOM", ATTS)) s.spec(269, DPZ, SpecFixed);
        if (In("LCB", ATTS)) s.spec(270, FLCB, SpecFixed);
        if (In("SCB", ATTS)) s.spec(271, FSCB, SpecFixed);
        if (In("FRAGFLOW", ATTS)) s.spec(272, FRAGFLOW, SpecFixed);
        if (In("HTHFLOW", ATTS)) s.spec(273, HTHFRAC, SpecFixed);
        if (In("CIS-FLOW", SEGATTS)) fix(274, CIS_FRAC, SEGMENTS);
        if (In("TRANSFLO", SEGATTS)) fix(275, TRANSFRA, SEGMENTS);
        if (In("TDBFLOW", SEGATTS)) fix(276, TDBFRAC, SEGMENTS);
        if (In("XFLOW", SEGATTS)) fix(277, XDENSITY, SEGMENTS);
        if (In("LSFLOW", SEGATTS) && In("LEFLOW", SEGATTS)) {
          fix(278, LEFRAC, SEGMENTS);
          fix(279, LSFRAC, SEGMENTS);
          s.spec(280, LPFRAC, SpecFixed);
          s.spec(281, LDPN, SpecFixed);
        }
        if (In("LSMOM", ATTS)) s.spec(282, LDPW, SpecFixed);
      } else {
        // The attributes of each site, then the catalyst's.
        fix(283, SDPN, SITES);
        fix(284, SSFRAC, SEGMENTS, SITES);
        fix(285, SPFRAC, SITES);
        if (In("SSMOM", SITEATTS)) fix(286, SDPW, SITES);
        if (In("STMOM", SITEATTS)) fix(287, SDPZ, SITES);
        if (In("SLCB", SITEATTS)) fix(288, SFLCB, SITES);
        if (In("SSCB", SITEATTS)) fix(289, SFSCB, SITES);
        if (In("SATFLOW", SITEATTS)) fix(290, SATFRAC, SITES);
        if (In("LSSFLOW", SITESEGATTS) && In("LSEFLOW", SITESEGATTS)) {
          fix(291, LSSFRAC, SEGMENTS, SITES);
          fix(292, LSEFRAC, SEGMENTS, SITES);
          fix(293, LSPFRAC, SITES);
          fix(294, LSDPN, SITES);
        }
        if (In("LSSMOM", SITEATTS)) fix(295, LSDPW, SITES);
        if (In("ASSFLOW", SITESEGATTS) && In("ASEFLOW", SITESEGATTS)) {
          fix(296, ASSFRAC, SEGMENTS, SITES);
          fix(297, ASEFRAC, SEGMENTS, SITES);
          fix(298, ASPFRAC, SITES);
          fix(299, ASDPN, SITES);
        }
        if (In("ASSMOM", SITEATTS)) fix(300, ASDPW, SITES);
        if (In("DSSFLOW", SITESEGATTS) && In("DSEFLOW", SITESEGATTS)) {
          fix(301, DSSFRAC, SEGMENTS, SITES);
          fix(302, DSEFRAC, SEGMENTS, SITES);
          fix(303, DSPFRAC, SITES);
          fix(304, DSDPN, SITES);
        }
        if (In("DSSMOM", SITEATTS)) fix(305, DSDPW, SITES);
        catalyst(kPolymerWithSites);
      }
    }
  }

  if (!TextIs(POLYMER_IN_STREAM.v(), "Yes")) return;
  // The submodel the stream holds now (the first whose row holds) works on the polymer's segments, and so
  // does an active sensor. An element the host has not created yet is left for the next round.
  auto polymerMode = [&](auto& array, PolymerSubmodelSet set, PolymerMode n) {
    if (!Holds(set)) return false;
    if (auto* e = array.find(1)) {
      if constexpr (requires { e->POLYMERPROP; })
        s.value(n.mode, e->POLYMERPROP, "yes");
      else
        s.value(n.mode, e->POLYMER_IN_STREAM, "yes");
      s.value(n.segments, e->SEGMENTS, SEGMENTS.v());
    }
    return true;
  };
  bool held = false;
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, Phases, Polymer, ...) \
  held = held || polymerMode(Array, kPolymer##Array, Polymer);
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, Polymer, ...) \
  polymerMode(Array, kPolymer##Array, Polymer);
#include "library/streams/polymer_submodels.def"
}
