// The polymer stream's attribute equations: group 82 ties the inlet port's scaled polymer and catalyst
// attributes to the stream's own attribute variables (a polymer-free stream passes its catalyst
// attributes; a polymer stream copies its attributes to the outlet, takes them from its own variables
// while the inlet is open, derives them from a connected inlet on request, and relates them to its
// polymer and catalyst mass flows), and group 83 hands the stream's moments to its active property
// submodel and its sensor.
#include "library/frame/helpers.h"
#include "library/model/call_sites.h"
#include "library/model/procedure_call.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/properties/property_frame.h"
#include "library/streams/polymer_stream.h"
#include "library/streams/stream_equations.h"

namespace {

using zq::EqnWalk;
using zq::EqualsZero;
using zq::Shared;
using zq::Sigma;
using zq::SigmaPairs;
using zq::SigmaText;
using zq::streams::IntegerIntersection;
using zq::streams::Intersection;
using zq::streams::TermAt;
using zq::streams::TermOf;
using Stream = ZQ_POLYMERSTREAM;
using Seg = ZQ_StringSetIter;
using Site = ZQ_IntegerSetIter;

// Elements at the site a loop stands on, and at a (segment, site) pair.
template <class Array>
auto TermAt(Array& array, Site& i) {
  return TermOf(array.find(i.v()));
}
template <class Array>
auto TermAt(Array& array, Seg& g, Site& i) {
  return TermOf(array.find(g.v(), i.v()));
}

// The three kinds of per-site polymer besides the whole: live polymer is scaled through POLSCALES like
// every other attribute, the aggregate and dissociated polymer carry fixed factors instead and have no
// composite second moment. A kind's arrays and their attribute names are its rows of
// polymer_site_arrays.def.
struct SiteArrays {
#define ZQ_SITE_ARRAY(Name, ...) decltype(&Stream::LS##Name) Name;
#include "library/streams/polymer_site_arrays.def"
};
struct SiteNames {
#define ZQ_SITE_ARRAY(Name, ...) const char* Name;
#include "library/streams/polymer_site_arrays.def"
};
struct SiteKind {
  SiteArrays a;
  SiteNames name;
  decltype(&Stream::LSMOM) composite;  // the composite second moment, null where the kind has none
  double momentFactor;                 // 0: divided by the attribute's scale after the polymer mass flow
  double endFactor;
  double segmentFactor;
  // The second-moment block (its composite's slot empty where there is none), then the segment block.
  const char* eqn[10];
};

// The live kind's rows: its per-site arrays, "LS"-prefixed names, the composite LSMOM and all ten
// equation names. Its three zero factors send every quantity through the attribute's scale in
// SiteKindBlocks.
const SiteKind kLive{{
#define ZQ_SITE_ARRAY(Name, ...) &Stream::LS##Name,
#include "library/streams/polymer_site_arrays.def"
                     },
                     {
#define ZQ_SITE_ARRAY(Name, ...) "LS" #Name,
#include "library/streams/polymer_site_arrays.def"
                     },
                     &Stream::LSMOM,
                     0.0,
                     0.0,
                     0.0,
                     {"ZQ_Eqn373", "ZQ_Eqn374", "ZQ_Eqn375", "ZQ_Eqn376", "ZQ_Eqn377", "ZQ_Eqn378",
                      "ZQ_Eqn379", "ZQ_Eqn380", "ZQ_Eqn381", "ZQ_Eqn382"}};
// The aggregate kind has no composite, so eqn[1] is null and SiteKindBlocks skips that row. Its
// non-zero factors multiply the quantity before dividing by RATE_POL+EPS, with no scale. For
// example, an end flow of 2e-9 at RATE_POL 4 gives 1e9*2e-9/4 = 0.5 for the inlet term.
const SiteKind kAggregate{{
#define ZQ_SITE_ARRAY(Name, ...) &Stream::AS##Name,
#include "library/streams/polymer_site_arrays.def"
                          },
                          {
#define ZQ_SITE_ARRAY(Name, ...) "AS" #Name,
#include "library/streams/polymer_site_arrays.def"
                          },
                          nullptr,
                          1000.0,
                          1e9,
                          1e6,
                          {"ZQ_Eqn383", nullptr, "ZQ_Eqn384", "ZQ_Eqn385", "ZQ_Eqn386", "ZQ_Eqn387",
                           "ZQ_Eqn388", "ZQ_Eqn389", "ZQ_Eqn390", "ZQ_Eqn391"}};
// The dissociated kind uses the same factors and null composite as the aggregate kind; only its
// "DS" arrays, names and equation names differ.
const SiteKind kDissociated{{
#define ZQ_SITE_ARRAY(Name, ...) &Stream::DS##Name,
#include "library/streams/polymer_site_arrays.def"
                            },
                            {
#define ZQ_SITE_ARRAY(Name, ...) "DS" #Name,
#include "library/streams/polymer_site_arrays.def"
                            },
                            nullptr,
                            1000.0,
                            1e9,
                            1e6,
                            {"ZQ_Eqn392", nullptr, "ZQ_Eqn393", "ZQ_Eqn394", "ZQ_Eqn395", "ZQ_Eqn396",
                             "ZQ_Eqn397", "ZQ_Eqn398", "ZQ_Eqn399", "ZQ_Eqn400"}};

// The names of one block of catalyst sites tied to the stream's site fractions: the potential and dead
// sites (scalars), the vacant and inhibited sites (per site), and where the block has them the
// initiator flows P0, PT0 and counter-ion (per site).
struct CatalystRows {
  // Slots in order: CPSFLOW, CDSFLOW, CVSFLOW, CISFLOW, then P0FLOW, PT0FLOW and CIONFLOW; only
  // the first `count` slots are read.
  const char* eqn[7];
  // The callers pass 4 or 7; any count below 7 ends CatalystFromFractions after the four site
  // rows.
  int count;
};

// Binds one stream and one equation walk. Each entry point at the foot of the file builds a fresh
// Program, so no state outlives a call. Every row goes through w.eq under group 82 or 83, as a
// residual written as one side minus the other.
class Program {
 public:
  // The initializers follow declaration order: s and w are bound before r is built from them. IN
  // and OUT refer to the stream's own inlet and outlet ports.
  Program(Stream& s, EqnWalk& w) : s(s), w(w), r(s, w), IN(s.IN_F), OUT(s.OUT_P) {}

  void Group82();
  void Group83();

 private:
  // `"X" in S`: the stream's (or a port's) set holds the text.
  bool In(const char* text, ZQ_Set& set) const { return StringInSet(text, r.Set(set)) != 0; }

  // Terms of the inlet's attribute arrays and of the stream's scales, by attribute name.
  auto Scale(const char* a) { return TermOf(s.POLSCALES.find(a)); }
  auto InScalar(const char* a) { return TermOf(IN.POLSCALAR.find(a)); }
  auto InSeg(Seg& g, const char* a) { return TermOf(IN.POLSEG.find(g.v(), a)); }
  auto InSite(Site& i, const char* a) { return TermOf(IN.POLSITE.find(i.v(), a)); }
  auto InSiteSeg(Seg& g, Site& i, const char* a) { return TermOf(IN.POLSITESEG.find(g.v(), i.v(), a)); }
  // Catalyst attributes are keyed by name alone for the scalar array, or by site and name for the
  // per-site array.
  auto InCat(const char* a) { return TermOf(IN.CATSCALAR.find(a)); }
  auto InCatSite(Site& i, const char* a) { return TermOf(IN.CATSITE.find(i.v(), a)); }

  // Sums over the stream's segments, its sites, and its (segment, site) pairs.
  template <class Fn>
  auto SumSegments(Fn fn) {
    // Segments are text-valued, so their sums use SigmaText; sites are integer-valued and use
    // Sigma.
    return SigmaText(r.Set(s.SEGMENTS), fn);
  }
  template <class Fn>
  auto SumSites(Fn fn) {
    return Sigma(r.Set(s.SITES), fn);
  }
  template <class Fn>
  auto SumPairs(Fn fn) {
    // A double sum over every (segment, site) pair of the two sets.
    return SigmaPairs<Seg, Site>(r.Set(s.SEGMENTS), r.Set(s.SITES), fn);
  }
  // Loops over the stream's segments and sites.
  template <class Fn>
  void Segments(Fn&& fn) {
    // Text-valued loop for segments; Sites uses the integer loop. Each calls fn once per member
    // with the loop's iterator.
    w.forEachText(r.Set(s.SEGMENTS), fn);
  }
  template <class Fn>
  void Sites(Fn&& fn) {
    w.forEach(r.Set(s.SITES), fn);
  }
  // Segments outer, sites inner.
  template <class Fn>
  void Pairs(Fn&& fn) {
    Segments([&](Seg& g) { Sites([&](Site& i) { fn(g, i); }); });
  }

  // A stream quantity per unit of polymer (or catalyst) mass flow, divided by its attribute's scale.
  template <class X>
  auto PerPolymer(X&& x, const char* a) {
    // EPS keeps a zero polymer mass flow finite. For example, x = 2, RATE_POL = 4 and a scale of
    // 0.5 give (2/4)/0.5 = 1.
    return (x / (s.RATE_POL + s.EPS)) / Scale(a);
  }
  // The ratio of two inlet sums (the denominator guarded by EPS in front) with the numerator's scale over
  // the denominator's; with a factor on the numerator, or without.
  template <class N, class D>
  auto InletRatio(double factor, N&& numerator, D&& denominator, const char* num, const char* den) {
    // Example: factor 0.001, numerator 50, denominator 0.05, both scales 1 give roughly
    // 0.001*50/0.05 = 1. A row of 0.001*DPN minus this then yields DPN = 1000.
    return (((factor * numerator) / (s.EPS + denominator)) * Scale(num)) / Scale(den);
  }
  template <class N, class D>
  auto InletRatio(N&& numerator, D&& denominator, const char* num, const char* den) {
    return ((numerator / (s.EPS + denominator)) * Scale(num)) / Scale(den);
  }
  // An average molecular weight over the average segment weight is the degree of polymerization; the
  // polydispersity index times the number average is the weight average (both sides times 0.001).
  template <class M, class S, class D>
  auto Average(M&& mw, S&& segment, D&& dp) {
    // Example: mw 100000 and segment 28 give 0.001*100000/28 ≈ 3.571, so the row holds dp ≈ 3571.
    return ((0.001 * mw) / (segment + s.EPS)) - (0.001 * dp);
  }
  template <class P, class N, class W>
  auto Dispersity(P&& pdi, N&& dpn, W&& dpw) {
    // Example: pdi 2 and dpn 1000 give 0.001*2000 = 2, so the row holds dpw = 2000.
    return (0.001 * (pdi * dpn)) - (0.001 * dpw);
  }
  // A fraction of one member's inlet flow in the sum over all members, guarded or not.
  template <class F, class N, class D>
  void Fraction(const char* name, F&& fraction, N&& numerator, D&& denominator) {
    // The denominator always carries EPS here. Example: numerator 3 over denominator 12 gives a
    // fraction of 0.25; a zero denominator with a zero numerator gives a fraction of zero.
    w.eq(82, name, fraction - (numerator / (s.EPS + denominator)));
  }

  bool DistributionOn();
  void CatalystFromFractions(const CatalystRows& rows);
  template <class Shape>
  void CatalystFlows(const char* const (&eqn)[4], Shape&& shape);
  void PolymerFreeCatalyst();
  void Copies();
  void UnmatchedInlet();
  void OpenInlet();
  void OpenInletWhole();
  void OpenInletSites();
  void OpenInletFixedKind(const SiteKind& k, const char* const (&eqn)[3]);
  void ConnectedInlet();
  void ConnectedInletWhole();
  void ConnectedInletSites();
  void ConnectedInletFixedKind(Site& i, const SiteKind& k, const char* const (&eqn)[5]);
  void FromPolymerRate();
  void FromPolymerRateWhole();
  void FromPolymerRateSites();
  void SiteKindBlocks(const SiteKind& kind);
  template <class Array>
  void LinkMoments(Array& array, const zq::streams::MomentLinks& n);

  Stream& s;
  EqnWalk& w;
  zq::streams::StreamReads<Stream> r;
  ZQ_MATERIALPORTRP& IN;
  ZQ_MATERIALPORTRP& OUT;
};

// Reads the DISTRIBUTION parameter, which can be absent. The callers use the result to decide
// whether the weight distribution W gets rows.
bool Program::DistributionOn() {
  ZQ_STRINGPARAMETER* distribution = s.DISTRIBUTION.get();
  if (distribution == nullptr) {
    // With no parameter, the walk is told to fail and the W rows are skipped rather than read from
    // a missing value.
    w.fail();
    return false;
  }
  return TextIs(r.Text(*distribution), "On");
}

// The inlet's catalyst sites as the stream's site fractions times the sites per catalyst mass, and its
// initiator flows as the stream's, each row behind its own membership test.
void Program::CatalystFromFractions(const CatalystRows& rows) {
  // Each row exists only when the stream's catalyst attribute sets name it. The fraction times
  // MAX_SITES is divided by the attribute's scale to match the scaled inlet term.
  if (In("CPSFLOW", s.CATATTS))
    w.eq(82, rows.eqn[0], InCat("CPSFLOW") - ((s.CPSFRAC * s.MAX_SITES) / Scale("CPSFLOW")));
  if (In("CDSFLOW", s.CATATTS))
    w.eq(82, rows.eqn[1], InCat("CDSFLOW") - ((s.CDSFRAC * s.MAX_SITES) / Scale("CDSFLOW")));
  if (In("CVSFLOW", s.CATSITEATTS))
    Sites([&](Site& i) {
      w.eq(82, rows.eqn[2],
           InCatSite(i, "CVSFLOW") - ((TermAt(s.CVSFRAC, i) * s.MAX_SITES) / Scale("CVSFLOW")));
    });
  if (In("CISFLOW", s.CATSITEATTS))
    Sites([&](Site& i) {
      w.eq(82, rows.eqn[3],
           InCatSite(i, "CISFLOW") - ((TermAt(s.CISFRAC, i) * s.MAX_SITES) / Scale("CISFLOW")));
    });
  // Four-slot rows stop here, so the initiator and counter-ion flows are tied only by the
  // seven-slot callers.
  if (rows.count < 7) return;
  // The initiator flows take a fixed 1.0e9 factor against the stream's per-site flow instead of a
  // scale.
  if (In("P0FLOW", s.CATSITEATTS))
    Sites([&](Site& i) { w.eq(82, rows.eqn[4], InCatSite(i, "P0FLOW") - (1.0e9 * TermAt(s.P0FLOW, i))); });
  if (In("PT0FLOW", s.CATSITEATTS))
    Sites([&](Site& i) { w.eq(82, rows.eqn[5], InCatSite(i, "PT0FLOW") - (1.0e9 * TermAt(s.PT0FLOW, i))); });
  if (In("CIONFLOW", s.CATSITEATTS))
    Sites(
        [&](Site& i) { w.eq(82, rows.eqn[6], InCatSite(i, "CIONFLOW") - (1.0e9 * TermAt(s.CIONFLOW, i))); });
}

// The stream's catalyst site flows against the inlet's attributes per catalyst mass flow; `shape` gives the
// stream side from the flow and the attribute's name.
template <class Shape>
void Program::CatalystFlows(const char* const (&eqn)[4], Shape&& shape) {
  // The shape lambda decides the stream side. Both callers divide the flow by the scale and by
  // RATE_CAT+EPS, in different orders, which is the same value.
  if (In("CPSFLOW", s.CATATTS)) w.eq(82, eqn[0], shape(s.CPSFLOW, "CPSFLOW") - InCat("CPSFLOW"));
  if (In("CDSFLOW", s.CATATTS)) w.eq(82, eqn[1], shape(s.CDSFLOW, "CDSFLOW") - InCat("CDSFLOW"));
  if (In("CVSFLOW", s.CATSITEATTS))
    Sites(
        [&](Site& i) { w.eq(82, eqn[2], shape(TermAt(s.CVSFLOW, i), "CVSFLOW") - InCatSite(i, "CVSFLOW")); });
  if (In("CISFLOW", s.CATSITEATTS))
    Sites(
        [&](Site& i) { w.eq(82, eqn[3], shape(TermAt(s.CISFLOW, i), "CISFLOW") - InCatSite(i, "CISFLOW")); });
}

// Eqn179 to Eqn198: a stream without polymer that carries catalyst on sites.
void Program::PolymerFreeCatalyst() {
  // Catalyst rows apply only when the text reads "Yes" and the stream has sites. Otherwise a
  // polymer-free stream gets no group 82 rows at all.
  if (!TextIs(r.Text(s.CATALYST_IN_STREAM), "Yes") || r.Set(s.SITES) == EmptySet()) return;
  // Copies outlet from inlet only over attributes both ports hold; a member on one port alone gets
  // no row.
  w.forEachText(Intersection(r.Set(OUT.CATATTS), r.Set(IN.CATATTS)), [&](Seg& a) {
    w.eq(82, "ZQ_Eqn179", TermOf(OUT.CATSCALAR.find(a.v())) - TermOf(IN.CATSCALAR.find(a.v())));
  });
  w.forEach(IntegerIntersection(r.Set(OUT.SITES), r.Set(IN.SITES)), [&](Site& i) {
    w.forEachText(Intersection(r.Set(OUT.CATSITEATTS), r.Set(IN.CATSITEATTS)), [&](Seg& a) {
      w.eq(82, "ZQ_Eqn180", TermOf(OUT.CATSITE.find(i.v(), a.v())) - TermOf(IN.CATSITE.find(i.v(), a.v())));
    });
  });
  // A connected inlet takes its catalyst values from the connection, and only the unmatched
  // attributes are pinned. An open inlet takes them from the stream's site fractions instead.
  if (r.Connected(IN)) {
    // An inlet attribute that no connection matches is set to zero.
    w.forEachText(r.Set(s.CATATTS), [&](Seg& a) {
      ZQ_POLATTRIBUTES* e = IN.CATSCALAR.find(a.v());
      // A missing element fails the walk and leaves this member's lambda without a row.
      if (e == nullptr) return w.fail();
      // Only attributes that no connection matches are pinned to zero; matched ones keep the
      // connection's value.
      if (LogicalNot(r.Matched(*e))) w.eq(82, "ZQ_Eqn181", EqualsZero(TermOf(e)));
    });
    Sites([&](Site& i) {
      w.forEachText(r.Set(s.CATSITEATTS), [&](Seg& a) {
        ZQ_POLATTRIBUTES* e = IN.CATSITE.find(i.v(), a.v());
        if (e == nullptr) return w.fail();
        if (LogicalNot(r.Matched(*e))) w.eq(82, "ZQ_Eqn182", EqualsZero(TermOf(e)));
      });
    });
  } else {
    // The open inlet ties all seven catalyst rows, initiator flows included.
    CatalystFromFractions(
        {{"ZQ_Eqn183", "ZQ_Eqn184", "ZQ_Eqn185", "ZQ_Eqn186", "ZQ_Eqn187", "ZQ_Eqn188", "ZQ_Eqn189"}, 7});
  }
  if (TextIs(r.Text(s.DERIVEDATTRIBUTES), "YES")) {
    // A connected inlet adds only the four site rows here; the initiator flows stay with the
    // connection.
    if (r.Connected(IN)) CatalystFromFractions({{"ZQ_Eqn190", "ZQ_Eqn191", "ZQ_Eqn192", "ZQ_Eqn193"}, 4});
    w.forEachText(r.Set(s.CATALYST), [&](Seg& c) {
      // Each catalyst component ties RATE_CAT to its own mass flow. Example: Z 0.01, F 100 and MWC
      // 50 give RATE_CAT = 50.
      w.eq(82, "ZQ_Eqn194", s.RATE_CAT - ((TermAt(IN.Z, c) * IN.F) * TermAt(s.MWC, c)));
    });
    // The stream's site flows per unit of catalyst mass flow, each divided by its scale, against
    // the inlet's catalyst attributes.
    CatalystFlows({"ZQ_Eqn195", "ZQ_Eqn196", "ZQ_Eqn197", "ZQ_Eqn198"},
                  [&](auto&& flow, const char* a) { return (flow / Scale(a)) / (s.RATE_CAT + s.EPS); });
  }
}

// Eqn199 to Eqn205: the outlet carries the inlet's attributes, over the members both ports hold.
void Program::Copies() {
  // Each of the six blocks runs only over members both ports hold, so the outlet gets no row for
  // an attribute, segment or site the inlet lacks.
  w.forEachText(Intersection(r.Set(OUT.ATTS), r.Set(IN.ATTS)), [&](Seg& a) {
    w.eq(82, "ZQ_Eqn199", TermOf(OUT.POLSCALAR.find(a.v())) - TermOf(IN.POLSCALAR.find(a.v())));
  });
  w.forEachText(Intersection(r.Set(OUT.SEGMENTS), r.Set(IN.SEGMENTS)), [&](Seg& g) {
    w.forEachText(Intersection(r.Set(OUT.SEGATTS), r.Set(IN.SEGATTS)), [&](Seg& a) {
      w.eq(82, "ZQ_Eqn200", TermOf(OUT.POLSEG.find(g.v(), a.v())) - TermOf(IN.POLSEG.find(g.v(), a.v())));
    });
  });
  w.forEach(IntegerIntersection(r.Set(OUT.SITES), r.Set(IN.SITES)), [&](Site& i) {
    w.forEachText(Intersection(r.Set(OUT.SITEATTS), r.Set(IN.SITEATTS)), [&](Seg& a) {
      w.eq(82, "ZQ_Eqn201", TermOf(OUT.POLSITE.find(i.v(), a.v())) - TermOf(IN.POLSITE.find(i.v(), a.v())));
    });
  });
  w.forEachText(Intersection(r.Set(OUT.SEGMENTS), r.Set(IN.SEGMENTS)), [&](Seg& g) {
    w.forEach(IntegerIntersection(r.Set(OUT.SITES), r.Set(IN.SITES)), [&](Site& i) {
      w.forEachText(Intersection(r.Set(OUT.SITESEGATTS), r.Set(IN.SITESEGATTS)), [&](Seg& a) {
        w.eq(82, "ZQ_Eqn202",
             TermOf(OUT.POLSITESEG.find(g.v(), i.v(), a.v())) -
                 TermOf(IN.POLSITESEG.find(g.v(), i.v(), a.v())));
      });
    });
  });
  w.forEachText(Intersection(r.Set(OUT.CATATTS), r.Set(IN.CATATTS)), [&](Seg& a) {
    w.eq(82, "ZQ_Eqn203", TermOf(OUT.CATSCALAR.find(a.v())) - TermOf(IN.CATSCALAR.find(a.v())));
  });
  w.forEach(IntegerIntersection(r.Set(OUT.SITES), r.Set(IN.SITES)), [&](Site& i) {
    w.forEachText(Intersection(r.Set(OUT.CATSITEATTS), r.Set(IN.CATSITEATTS)), [&](Seg& a) {
      w.eq(82, "ZQ_Eqn204", TermOf(OUT.CATSITE.find(i.v(), a.v())) - TermOf(IN.CATSITE.find(i.v(), a.v())));
    });
  });
  // The weight distribution is copied over the RSET members both ports hold, and only when
  // DistributionOn is true.
  if (DistributionOn())
    w.forEach(IntegerIntersection(r.Set(OUT.RSET), r.Set(IN.RSET)),
              [&](Site& k) { w.eq(82, "ZQ_Eqn205", TermOf(OUT.W.find(k.v())) - TermOf(IN.W.find(k.v()))); });
}

// Eqn206 to Eqn213: a connected inlet whose zeroth moment no connection matches has its attributes set to
// zero; the one element tested decides for all.
void Program::UnmatchedInlet() {
  // Pins one inlet element to zero under the given equation name.
  auto zero = [&](const char* name, auto* element) { w.eq(82, name, EqualsZero(TermOf(element))); };
  // Without sites, the inlet's scalar ZMOM decides; with sites, the per-site SZMOM below decides.
  if (r.Set(s.SITES) == EmptySet()) {
    ZQ_POLATTRIBUTES* zmom = IN.POLSCALAR.find("ZMOM");
    // A missing ZMOM element fails the walk and leaves without any rows.
    if (zmom == nullptr) return w.fail();
    // When the element is matched, the connection supplies every attribute and nothing is pinned.
    if (!LogicalNot(r.Matched(*zmom))) return;
    w.forEachText(r.Set(IN.ATTS), [&](Seg& a) { zero("ZQ_Eqn206", IN.POLSCALAR.find(a.v())); });
    w.forEachText(r.Set(IN.SEGMENTS), [&](Seg& g) {
      w.forEachText(r.Set(IN.SEGATTS), [&](Seg& a) { zero("ZQ_Eqn207", IN.POLSEG.find(g.v(), a.v())); });
    });
    // W is pinned only when the distribution is on, over the inlet's RSET.
    if (DistributionOn()) w.forEach(r.Set(IN.RSET), [&](Site& k) { zero("ZQ_Eqn208", IN.W.find(k.v())); });
    return;
  }
  // Built once for the whole program. The loop below runs its body for each member of this set and
  // reads SZMOM at that member alone.
  static const ZQ_IntSetValue first("1\"");
  w.forEach(first, [&](Site& k) {
    ZQ_POLATTRIBUTES* zmom = IN.POLSITE.find(k.v(), "SZMOM");
    if (zmom == nullptr) return w.fail();
    if (!LogicalNot(r.Matched(*zmom))) return;
    w.forEach(r.Set(IN.SITES), [&](Site& i) {
      w.forEachText(r.Set(IN.SITEATTS), [&](Seg& a) { zero("ZQ_Eqn209", IN.POLSITE.find(i.v(), a.v())); });
    });
    w.forEachText(r.Set(IN.SEGMENTS), [&](Seg& g) {
      w.forEach(r.Set(IN.SITES), [&](Site& i) {
        w.forEachText(r.Set(IN.SITESEGATTS),
                      [&](Seg& a) { zero("ZQ_Eqn210", IN.POLSITESEG.find(g.v(), i.v(), a.v())); });
      });
    });
    // Only this site branch zeroes the catalyst attributes; the no-site branch above leaves them
    // alone.
    w.forEachText(r.Set(IN.CATATTS), [&](Seg& a) { zero("ZQ_Eqn211", IN.CATSCALAR.find(a.v())); });
    w.forEach(r.Set(IN.SITES), [&](Site& i) {
      w.forEachText(r.Set(IN.CATSITEATTS), [&](Seg& a) { zero("ZQ_Eqn212", IN.CATSITE.find(i.v(), a.v())); });
    });
    if (DistributionOn()) w.forEach(r.Set(IN.RSET), [&](Site& p) { zero("ZQ_Eqn213", IN.W.find(p.v())); });
  });
}

// Eqn214 to Eqn262: an open inlet takes its attributes from the stream's own variables.
void Program::OpenInlet() {
  // Computes MWSEGS for every segment of the stream through the procedure call before the rows
  // below read it.
  w.call<ZQProc_PMOLWEIGHTS_SEG>(82, "ZQ_Eqn214",
                                 zq::props::Rigorous(s, zq::site::ZQ_POLYMERSTREAM_ZQ_Eqn214),
                                 zq::each(s.MWSEGS, r.Set(s.SEGMENTS)));
  if (r.Set(s.SITES) == EmptySet())
    OpenInletWhole();
  else
    OpenInletSites();
}

void Program::OpenInletWhole() {
  // The total of the composite segment flows, read by the HTHFLOW and TDBFLOW rows.
  const auto segmentFlow = Shared(SumSegments([&](Seg& g) { return TermAt(s.SFLOWC, g); }));
  // MWSEG is the SFRAC-weighted average of MWSEGS. Example: two segments of 28 and 42 at fractions
  // 0.5 give 35.
  w.eq(82, "ZQ_Eqn215",
       s.MWSEG - SumSegments([&](Seg& g) { return TermAt(s.MWSEGS, g) * TermAt(s.SFRAC, g); }));
  // Written as 1 minus a product, so DPN = 1/(scale*MWSEG*ZMOM). Example: scale 1, MWSEG 35, ZMOM
  // 0.0286 give DPN ≈ 1000.
  w.eq(82, "ZQ_Eqn216", 1 - ((Scale("ZMOM") * s.DPN) * (s.MWSEG * InScalar("ZMOM"))));
  Segments([&](Seg& g) {
    w.eq(82, "ZQ_Eqn217", TermAt(s.SFRAC, g) - ((Scale("SFLOW") * InSeg(g, "SFLOW")) * s.MWSEG));
  });
  // The 0.001 converts the composite moment into the inlet's units. Example: ZMOMC 2000 with scale
  // 1 gives an inlet ZMOM of 2.
  w.eq(82, "ZQ_Eqn218", ((0.001 * s.ZMOMC) / Scale("ZMOM")) - InScalar("ZMOM"));
  Segments([&](Seg& g) {
    w.eq(82, "ZQ_Eqn219", ((0.001 * TermAt(s.SFLOWC, g)) / Scale("SFLOW")) - InSeg(g, "SFLOW"));
  });
  // Without SMOM in the attribute set, the composite second moment is pinned to zero rather than
  // left free.
  if (In("SMOM", s.ATTS)) {
    w.eq(82, "ZQ_Eqn220", (0.001 * s.DPW) - (0.001 * ((InScalar("SMOM") * Scale("SMOM")) * s.MWSEG)));
    w.eq(82, "ZQ_Eqn221", (s.SMOMC / Scale("SMOM")) - InScalar("SMOM"));
  } else {
    w.eq(82, "ZQ_Eqn222", EqualsZero(s.SMOMC));
  }
  if (In("TMOM", s.ATTS))
    w.eq(82, "ZQ_Eqn223", (((s.DPZ * InScalar("SMOM")) * Scale("SMOM")) / Scale("TMOM")) - InScalar("TMOM"));
  if (In("LCB", s.ATTS))
    w.eq(82, "ZQ_Eqn224", (s.FLCB / (1000.0 * (Scale("LCB") * (s.MWSEG + s.EPS)))) - InScalar("LCB"));
  if (In("SCB", s.ATTS))
    w.eq(82, "ZQ_Eqn225", (s.FSCB / (1000.0 * (Scale("SCB") * (s.MWSEG + s.EPS)))) - InScalar("SCB"));
  if (In("FRAGFLOW", s.ATTS)) w.eq(82, "ZQ_Eqn226", InScalar("FRAGFLOW") - (s.FRAGFLOW / Scale("FRAGFLOW")));
  // The HTHFLOW row applies HTHFRAC to the segment flow less the zeroth moment, times 0.001.
  if (In("HTHFLOW", s.ATTS))
    w.eq(82, "ZQ_Eqn227",
         InScalar("HTHFLOW") - ((0.001 * (s.HTHFRAC * (segmentFlow - s.ZMOMC))) / Scale("HTHFLOW")));
  if (In("CIS-FLOW", s.SEGATTS))
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn228",
           InSeg(g, "CIS-FLOW") -
               ((0.001 * (TermAt(s.CIS_FRAC, g) * TermAt(s.SFLOWC, g))) / Scale("CIS-FLOW")));
    });
  if (In("TRANSFLO", s.SEGATTS))
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn229",
           InSeg(g, "TRANSFLO") -
               ((0.001 * (TermAt(s.TRANSFRA, g) * TermAt(s.SFLOWC, g))) / Scale("TRANSFLO")));
    });
  if (In("TDBFLOW", s.SEGATTS))
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn230",
           InSeg(g, "TDBFLOW") - ((0.001 * (TermAt(s.TDBFRAC, g) * segmentFlow)) / Scale("TDBFLOW")));
    });
  if (In("XFLOW", s.SEGATTS))
    Segments(
        [&](Seg& g) { w.eq(82, "ZQ_Eqn231", InSeg(g, "XFLOW") - (TermAt(s.XDENSITY, g) / Scale("XFLOW"))); });
  // The live rows need both the live segment and live end flows; with either one missing, neither
  // row is written.
  if (In("LSFLOW", s.SEGATTS) && In("LEFLOW", s.SEGATTS)) {
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn232",
           InSeg(g, "LSFLOW") -
               (((TermAt(s.LSFRAC, g) * s.LDPN) * ((s.LPFRAC * InScalar("ZMOM")) * Scale("ZMOM"))) /
                Scale("LSFLOW")));
    });
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn233",
           InSeg(g, "LEFLOW") -
               (((TermAt(s.LEFRAC, g) * s.LPFRAC) * (InScalar("ZMOM") * Scale("ZMOM"))) / Scale("LEFLOW")));
    });
  }
  // The live second moment as LDPN times LPFRAC times the scaled ZMOM times LDPW, over its scale.
  if (In("LSMOM", s.ATTS))
    w.eq(82, "ZQ_Eqn234",
         InScalar("LSMOM") -
             (((s.LDPN * s.LPFRAC) * ((InScalar("ZMOM") * Scale("ZMOM")) * s.LDPW)) / Scale("LSMOM")));
}

void Program::OpenInletSites() {
  Sites([&](Site& i) {
    w.eq(82, "ZQ_Eqn235",
         TermAt(s.SPFRAC, i) -
             ((TermAt(s.SDPN, i) * TermAt(s.SMWSEG, i)) * (InSite(i, "SZMOM") * Scale("SZMOM"))));
  });
  // The inverse of the 0.001 in the no-site case: the composite is 1000 times the scaled sum over
  // sites. Example: SZMOM 0.5 and 1.5 with scale 1 give ZMOMC = 2000.
  w.eq(82, "ZQ_Eqn236",
       s.ZMOMC - (1000.0 * (SumSites([&](Site& i) { return InSite(i, "SZMOM"); }) * Scale("SZMOM"))));
  Segments([&](Seg& g) {
    w.eq(82, "ZQ_Eqn237",
         TermAt(s.SFLOWC, g) -
             (1000.0 * (SumSites([&](Site& i) { return InSiteSeg(g, i, "SSFLOW"); }) * Scale("SSFLOW"))));
  });
  Sites([&](Site& i) {
    Segments([&](Seg& g) {
      // The site's segment fraction times its polymer fraction equals the scaled site segment flow
      // times the site's segment weight.
      w.eq(82, "ZQ_Eqn238",
           (TermAt(s.SSFRAC, g, i) * TermAt(s.SPFRAC, i)) -
               ((InSiteSeg(g, i, "SSFLOW") * Scale("SSFLOW")) * TermAt(s.SMWSEG, i)));
    });
    // The per-site segment weight as the SSFRAC-weighted average of MWSEGS, in the same form as
    // Eqn215.
    w.eq(82, "ZQ_Eqn239", TermAt(s.SMWSEG, i) - SumSegments([&](Seg& g) {
                            return TermAt(s.MWSEGS, g) * TermAt(s.SSFRAC, g, i);
                          }));
  });
  if (In("SSMOM", s.SITEATTS)) {
    // The composite second moment is the scaled sum of the sites' SSMOM, without the 1000 factor
    // used for the zeroth moment.
    w.eq(82, "ZQ_Eqn240", s.SMOMC - (SumSites([&](Site& i) { return InSite(i, "SSMOM"); }) * Scale("SSMOM")));
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn241",
           (0.001 * (TermAt(s.SDPW, i) * TermAt(s.SPFRAC, i))) -
               (0.001 * ((InSite(i, "SSMOM") * Scale("SSMOM")) * TermAt(s.SMWSEG, i))));
    });
  } else {
    w.eq(82, "ZQ_Eqn242", EqualsZero(s.SMOMC));
  }
  if (In("STMOM", s.SITEATTS))
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn243",
           (((TermAt(s.SDPZ, i) * InSite(i, "SSMOM")) * Scale("SSMOM")) / Scale("STMOM")) -
               InSite(i, "STMOM"));
    });
  if (In("SLCB", s.SITEATTS))
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn244",
           ((TermAt(s.SFLCB, i) * TermAt(s.SPFRAC, i)) /
            (1000.0 * (Scale("SLCB") * (TermAt(s.SMWSEG, i) + s.EPS)))) -
               InSite(i, "SLCB"));
    });
  if (In("SSCB", s.SITEATTS))
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn245",
           ((TermAt(s.SFSCB, i) * TermAt(s.SPFRAC, i)) /
            (1000.0 * (Scale("SSCB") * (TermAt(s.SMWSEG, i) + s.EPS)))) -
               InSite(i, "SSCB"));
    });
  if (In("SATFLOW", s.SITEATTS))
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn246",
           ((TermAt(s.SATFRAC, i) * TermAt(s.SPFRAC, i)) /
            (Scale("SATFLOW") * (TermAt(s.SMWSEG, i) + s.EPS))) -
               InSite(i, "SATFLOW"));
    });
  if (In("LSSFLOW", s.SITESEGATTS) && In("LSEFLOW", s.SITESEGATTS))
    Sites([&](Site& i) {
      Segments([&](Seg& g) {
        w.eq(82, "ZQ_Eqn247",
             InSiteSeg(g, i, "LSSFLOW") - (((TermAt(s.LSSFRAC, g, i) * TermAt(s.LSDPN, i)) *
                                            ((TermAt(s.LSPFRAC, i) * InSite(i, "SZMOM")) * Scale("SZMOM"))) /
                                           Scale("LSSFLOW")));
      });
      Segments([&](Seg& g) {
        w.eq(82, "ZQ_Eqn248",
             InSiteSeg(g, i, "LSEFLOW") -
                 (((TermAt(s.LSEFRAC, g, i) * TermAt(s.LSPFRAC, i)) * (InSite(i, "SZMOM") * Scale("SZMOM"))) /
                  Scale("LSEFLOW")));
      });
    });
  if (In("LSSMOM", s.SITEATTS))
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn249",
           InSite(i, "LSSMOM") - (((TermAt(s.LSDPN, i) * TermAt(s.LSPFRAC, i)) *
                                   ((InSite(i, "SZMOM") * Scale("SZMOM")) * TermAt(s.LSDPW, i))) /
                                  Scale("LSSMOM")));
    });
  // Aggregate and dissociated polymer follow, each behind its own membership test, then all seven
  // catalyst rows.
  OpenInletFixedKind(kAggregate, {"ZQ_Eqn250", "ZQ_Eqn251", "ZQ_Eqn252"});
  OpenInletFixedKind(kDissociated, {"ZQ_Eqn253", "ZQ_Eqn254", "ZQ_Eqn255"});
  CatalystFromFractions(
      {{"ZQ_Eqn256", "ZQ_Eqn257", "ZQ_Eqn258", "ZQ_Eqn259", "ZQ_Eqn260", "ZQ_Eqn261", "ZQ_Eqn262"}, 7});
}

// The aggregate or dissociated polymer of each site from the inlet: fixed factors in place of scales.
void Program::OpenInletFixedKind(const SiteKind& k, const char* const (&eqn)[3]) {
  // The segment rows need both of the kind's flow names in SITESEGATTS.
  if (In(k.name.SFLOW, s.SITESEGATTS) && In(k.name.EFLOW, s.SITESEGATTS))
    Sites([&](Site& i) {
      Segments([&](Seg& g) {
        // Fixed factors 1000 and 1e6 stand in for scales, and the inlet's SZMOM is used without
        // its scale.
        w.eq(82, eqn[0],
             InSiteSeg(g, i, k.name.SFLOW) - (1000.0 * ((TermAt(s.*k.a.SFRAC, g, i) * TermAt(s.*k.a.DPN, i)) *
                                                        (TermAt(s.*k.a.PFRAC, i) * InSite(i, "SZMOM")))));
      });
      Segments([&](Seg& g) {
        w.eq(82, eqn[1],
             InSiteSeg(g, i, k.name.EFLOW) -
                 (1.0e6 * ((TermAt(s.*k.a.EFRAC, g, i) * TermAt(s.*k.a.PFRAC, i)) * InSite(i, "SZMOM"))));
      });
    });
  if (In(k.name.SMOM, s.SITEATTS))
    Sites([&](Site& i) {
      // The kind's second moment as DPN times PFRAC times SZMOM times DPW, all unscaled.
      w.eq(82, eqn[2],
           InSite(i, k.name.SMOM) - ((TermAt(s.*k.a.DPN, i) * TermAt(s.*k.a.PFRAC, i)) *
                                     (InSite(i, "SZMOM") * TermAt(s.*k.a.DPW, i))));
    });
}

// Eqn263 to Eqn318: a connected inlet's attributes give the stream's derived attributes.
void Program::ConnectedInlet() {
  // As in OpenInlet, MWSEGS is computed first because Eqn265 reads it.
  w.call<ZQProc_PMOLWEIGHTS_SEG>(82, "ZQ_Eqn263",
                                 zq::props::Rigorous(s, zq::site::ZQ_POLYMERSTREAM_ZQ_Eqn263),
                                 zq::each(s.MWSEGS, r.Set(s.SEGMENTS)));
  if (r.Set(s.SITES) == EmptySet())
    ConnectedInletWhole();
  else
    ConnectedInletSites();
}

void Program::ConnectedInletWhole() {
  // The inlet's flows over the segments, each stated once for every row that reads it.
  auto flows = [&](const char* a) { return Shared(SumSegments([&, a](Seg& t) { return InSeg(t, a); })); };
  // The three sums are formed before any membership test, so they exist even when the live rows
  // below are skipped.
  const auto segmentFlow = flows("SFLOW");
  const auto liveSegmentFlow = flows("LSFLOW");
  const auto liveEndFlow = flows("LEFLOW");
  // The fractions of the segments in the inlet's segment flow, divided by the flow itself: no EPS guards
  // the denominator here, unlike the ratios below.
  Segments([&](Seg& g) { w.eq(82, "ZQ_Eqn264", TermAt(s.SFRAC, g) - (InSeg(g, "SFLOW") / segmentFlow)); });
  // MWSEG follows from the fractions of Eqn264, so both need the same segment set.
  w.eq(82, "ZQ_Eqn265",
       s.MWSEG - SumSegments([&](Seg& g) { return TermAt(s.MWSEGS, g) * TermAt(s.SFRAC, g); }));
  // Example: a segment flow of 50 over ZMOM 0.05 with unit scales gives 0.001*DPN = 1, so DPN =
  // 1000.
  w.eq(82, "ZQ_Eqn266", (0.001 * s.DPN) - InletRatio(0.001, segmentFlow, InScalar("ZMOM"), "SFLOW", "ZMOM"));
  if (In("SMOM", s.ATTS))
    w.eq(82, "ZQ_Eqn267",
         (0.001 * s.DPW) - InletRatio(0.001, InScalar("SMOM"), segmentFlow, "SMOM", "SFLOW"));
  if (In("TMOM", s.ATTS))
    w.eq(82, "ZQ_Eqn268",
         (0.001 * s.DPZ) - InletRatio(0.001, InScalar("TMOM"), InScalar("SMOM"), "TMOM", "SMOM"));
  if (In("LCB", s.ATTS))
    w.eq(82, "ZQ_Eqn269", s.FLCB - InletRatio(1000.0, InScalar("LCB"), segmentFlow, "LCB", "SFLOW"));
  if (In("SCB", s.ATTS))
    w.eq(82, "ZQ_Eqn270", s.FSCB - InletRatio(1000.0, InScalar("SCB"), segmentFlow, "SCB", "SFLOW"));
  if (In("LSFLOW", s.SEGATTS) && In("LEFLOW", s.SEGATTS)) {
    w.eq(82, "ZQ_Eqn271",
         (0.001 * s.LDPN) - InletRatio(0.001, liveSegmentFlow, liveEndFlow, "LSFLOW", "LEFLOW"));
    // The live polymer fraction as live end flow over ZMOM, with no factor.
    w.eq(82, "ZQ_Eqn272", s.LPFRAC - InletRatio(liveEndFlow, InScalar("ZMOM"), "LEFLOW", "ZMOM"));
    Segments(
        [&](Seg& g) { Fraction("ZQ_Eqn273", TermAt(s.LSFRAC, g), InSeg(g, "LSFLOW"), liveSegmentFlow); });
    Segments([&](Seg& g) { Fraction("ZQ_Eqn274", TermAt(s.LEFRAC, g), InSeg(g, "LEFLOW"), liveEndFlow); });
  }
  if (In("LSMOM", s.ATTS))
    w.eq(82, "ZQ_Eqn275",
         (0.001 * s.LDPW) - InletRatio(0.001, InScalar("LSMOM"), liveSegmentFlow, "LSMOM", "LSFLOW"));
  if (In("FRAGFLOW", s.ATTS)) w.eq(82, "ZQ_Eqn276", InScalar("FRAGFLOW") - (s.FRAGFLOW / Scale("FRAGFLOW")));
  // The HTHFLOW row applies HTHFRAC to the scaled segment flow less the scaled ZMOM, over the
  // HTHFLOW scale.
  if (In("HTHFLOW", s.ATTS))
    w.eq(82, "ZQ_Eqn277",
         InScalar("HTHFLOW") -
             ((s.HTHFRAC * ((segmentFlow * Scale("SFLOW")) - (InScalar("ZMOM") * Scale("ZMOM")))) /
              Scale("HTHFLOW")));
  if (In("CIS-FLOW", s.SEGATTS))
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn278",
           InSeg(g, "CIS-FLOW") -
               (((TermAt(s.CIS_FRAC, g) * InSeg(g, "SFLOW")) * Scale("SFLOW")) / Scale("CIS-FLOW")));
    });
  if (In("TRANSFLO", s.SEGATTS))
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn279",
           InSeg(g, "TRANSFLO") -
               (((TermAt(s.TRANSFRA, g) * InSeg(g, "SFLOW")) * Scale("SFLOW")) / Scale("TRANSFLO")));
    });
  if (In("TDBFLOW", s.SEGATTS))
    Segments([&](Seg& g) {
      w.eq(
          82, "ZQ_Eqn280",
          InSeg(g, "TDBFLOW") - (((TermAt(s.TDBFRAC, g) * segmentFlow) * Scale("SFLOW")) / Scale("TDBFLOW")));
    });
  // VINYLFRA closes the fractions to 1 with cis, trans and the scaled XFLOW share. Example: 0.3,
  // 0.5 and 0.05 leave a vinyl fraction of 0.15.
  if (In("TRANSFLO", s.SEGATTS) && In("CIS-FLOW", s.SEGATTS) && In("XFLOW", s.SEGATTS))
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn281",
           -1.0 + (TermAt(s.VINYLFRA, g) +
                   ((TermAt(s.CIS_FRAC, g) + TermAt(s.TRANSFRA, g)) +
                    ((TermAt(s.XDENSITY, g) / (s.EPS + InSeg(g, "SFLOW"))) / Scale("SFLOW")))));
    });
  if (In("XFLOW", s.SEGATTS))
    Segments(
        [&](Seg& g) { w.eq(82, "ZQ_Eqn282", InSeg(g, "XFLOW") - (TermAt(s.XDENSITY, g) / Scale("XFLOW"))); });
}

void Program::ConnectedInletSites() {
  // The inlet's flows of one site over the segments, and over every segment and site.
  // Each stated once for every row that reads it: those of a site within the site's pass.
  auto siteFlows = [&](Site& i, const char* a) {
    // Captures the site by reference, so it must be called inside the site pass while that site is
    // current.
    return Shared(SumSegments([&, a](Seg& t) { return InSiteSeg(t, i, a); }));
  };
  auto allFlows = [&](const char* a) {
    // One sum over every segment and site, the denominator of each site's polymer fraction.
    return Shared(SumPairs([&, a](Seg& t, Site& j) { return InSiteSeg(t, j, a); }));
  };
  // Formed before the site pass so every site's Eqn284 reads the same total.
  const auto allSegmentFlow = allFlows("SSFLOW");
  // Tested anew at each use, in the site pass and again before the segment pass.
  auto live = [&] { return In("LSSFLOW", s.SITESEGATTS) && In("LSEFLOW", s.SITESEGATTS); };

  // The site pass: every row of one site before the next site's.
  Sites([&](Site& i) {
    const auto segmentFlow = siteFlows(i, "SSFLOW");
    const auto liveSegmentFlow = siteFlows(i, "LSSFLOW");
    const auto liveEndFlow = siteFlows(i, "LSEFLOW");
    w.eq(82, "ZQ_Eqn283",
         (0.001 * TermAt(s.SDPN, i)) - InletRatio(0.001, segmentFlow, InSite(i, "SZMOM"), "SSFLOW", "SZMOM"));
    // A site's polymer fraction is its segment flow over that of all sites. Example: 30 of 120
    // gives 0.25.
    Fraction("ZQ_Eqn284", TermAt(s.SPFRAC, i), segmentFlow, allSegmentFlow);
    Segments([&](Seg& g) {
      Fraction("ZQ_Eqn285", TermAt(s.SSFRAC, g, i), InSiteSeg(g, i, "SSFLOW"), segmentFlow);
    });
    // Each site's DPW, DPZ and branching rows repeat the no-site ratios with the site's own sums
    // and SS-prefixed scales.
    if (In("SSMOM", s.SITEATTS))
      w.eq(82, "ZQ_Eqn286",
           (0.001 * TermAt(s.SDPW, i)) -
               InletRatio(0.001, InSite(i, "SSMOM"), segmentFlow, "SSMOM", "SSFLOW"));
    if (In("STMOM", s.SITEATTS))
      w.eq(82, "ZQ_Eqn287",
           (0.001 * TermAt(s.SDPZ, i)) -
               InletRatio(0.001, InSite(i, "STMOM"), InSite(i, "SSMOM"), "STMOM", "SSMOM"));
    if (In("SLCB", s.SITEATTS))
      w.eq(82, "ZQ_Eqn288",
           TermAt(s.SFLCB, i) - InletRatio(1000.0, InSite(i, "SLCB"), segmentFlow, "SLCB", "SSFLOW"));
    if (In("SSCB", s.SITEATTS))
      w.eq(82, "ZQ_Eqn289",
           TermAt(s.SFSCB, i) - InletRatio(1000.0, InSite(i, "SSCB"), segmentFlow, "SSCB", "SSFLOW"));
    if (In("SATFLOW", s.SITEATTS))
      w.eq(82, "ZQ_Eqn290",
           TermAt(s.SATFRAC, i) - InletRatio(InSite(i, "SATFLOW"), segmentFlow, "SATFLOW", "SSFLOW"));
    if (live()) {
      w.eq(82, "ZQ_Eqn291",
           (0.001 * TermAt(s.LSDPN, i)) -
               InletRatio(0.001, liveSegmentFlow, liveEndFlow, "LSSFLOW", "LSEFLOW"));
      w.eq(82, "ZQ_Eqn292",
           TermAt(s.LSPFRAC, i) - InletRatio(liveEndFlow, InSite(i, "SZMOM"), "LSEFLOW", "SZMOM"));
      Segments([&](Seg& g) {
        Fraction("ZQ_Eqn293", TermAt(s.LSSFRAC, g, i), InSiteSeg(g, i, "LSSFLOW"), liveSegmentFlow);
      });
      Segments([&](Seg& g) {
        Fraction("ZQ_Eqn294", TermAt(s.LSEFRAC, g, i), InSiteSeg(g, i, "LSEFLOW"), liveEndFlow);
      });
    }
    if (In("LSSMOM", s.SITEATTS))
      w.eq(82, "ZQ_Eqn295",
           (0.001 * TermAt(s.LSDPW, i)) -
               InletRatio(0.001, InSite(i, "LSSMOM"), liveSegmentFlow, "LSSMOM", "LSSFLOW"));
    // Both fixed kinds of this site are written inside its pass, before its SMWSEG row.
    ConnectedInletFixedKind(i, kAggregate, {"ZQ_Eqn296", "ZQ_Eqn297", "ZQ_Eqn298", "ZQ_Eqn299", "ZQ_Eqn300"});
    ConnectedInletFixedKind(i, kDissociated,
                            {"ZQ_Eqn301", "ZQ_Eqn302", "ZQ_Eqn303", "ZQ_Eqn304", "ZQ_Eqn305"});
    // SMWSEG needs every SSFRAC of the site from Eqn285 above.
    w.eq(82, "ZQ_Eqn306", TermAt(s.SMWSEG, i) - SumSegments([&](Seg& g) {
                            return TermAt(s.MWSEGS, g) * TermAt(s.SSFRAC, g, i);
                          }));
  });

  // The segment pass: the composite live flows and moments.
  if (live()) {
    // Totals over all pairs, formed only when the live names are present.
    const auto allLiveSegmentFlow = allFlows("LSSFLOW");
    const auto allLiveEndFlow = allFlows("LSEFLOW");
    // Sums one segment's inlet flow over every site; these sums are not shared.
    auto segmentFlows = [&](Seg& g, const char* a) {
      return SumSites([&, a](Site& i) { return InSiteSeg(g, i, a); });
    };
    Segments([&](Seg& g) {
      // The composite live end and segment flows of each segment are the sums of their per-site
      // values.
      w.eq(82, "ZQ_Eqn307", TermAt(s.LEFLOW, g) - SumSites([&](Site& i) { return TermAt(s.LSEFLOW, g, i); }));
      w.eq(82, "ZQ_Eqn308", TermAt(s.LSFLOW, g) - SumSites([&](Site& i) { return TermAt(s.LSSFLOW, g, i); }));
      Fraction("ZQ_Eqn309", TermAt(s.LSFRAC, g), segmentFlows(g, "LSSFLOW"), allLiveSegmentFlow);
      Fraction("ZQ_Eqn310", TermAt(s.LEFRAC, g), segmentFlows(g, "LSEFLOW"), allLiveEndFlow);
    });
    // LZMOM and LFMOM sum the composites of Eqn307 and Eqn308 over segments.
    w.eq(82, "ZQ_Eqn311", s.LZMOM - SumSegments([&](Seg& g) { return TermAt(s.LEFLOW, g); }));
    w.eq(82, "ZQ_Eqn312", s.LFMOM - SumSegments([&](Seg& g) { return TermAt(s.LSFLOW, g); }));
    w.eq(82, "ZQ_Eqn313",
         (0.001 * s.LDPN) - InletRatio(0.001, allLiveSegmentFlow, allLiveEndFlow, "LSSFLOW", "LSEFLOW"));
    // The composite live fraction is the total live end flow over the sum of every site's SZMOM.
    w.eq(82, "ZQ_Eqn314",
         s.LPFRAC - InletRatio(allLiveEndFlow, SumSites([&](Site& i) { return InSite(i, "SZMOM"); }),
                               "LSEFLOW", "SZMOM"));
  }
  // Only the four site rows; initiator flows get no row for a connected inlet here.
  CatalystFromFractions({{"ZQ_Eqn315", "ZQ_Eqn316", "ZQ_Eqn317", "ZQ_Eqn318"}, 4});
}

// The aggregate or dissociated polymer of site i derived from the inlet, with fixed factors in place of
// scales (the numerator factors are the doubles next to 1 and to 1e-06).
void Program::ConnectedInletFixedKind(Site& i, const SiteKind& k, const char* const (&eqn)[5]) {
  // The site is the method's argument, captured by reference for every sum below.
  auto siteFlows = [&](const char* a) {
    return Shared(SumSegments([&, a](Seg& t) { return InSiteSeg(t, i, a); }));
  };
  // Both sums are formed before the membership test that decides whether the rows are written.
  const auto segmentFlow = siteFlows(k.name.SFLOW);
  const auto endFlow = siteFlows(k.name.EFLOW);
  if (In(k.name.SFLOW, s.SITESEGATTS) && In(k.name.EFLOW, s.SITESEGATTS)) {
    w.eq(82, eqn[0],
         (0.001 * TermAt(s.*k.a.DPN, i)) - ((0.9999999999999999 * segmentFlow) / (s.EPS + endFlow)));
    // PFRAC as the site's end flow over its unscaled SZMOM.
    w.eq(82, eqn[1],
         TermAt(s.*k.a.PFRAC, i) - ((1.0000000000000002e-06 * endFlow) / (s.EPS + InSite(i, "SZMOM"))));
    Segments([&](Seg& g) {
      Fraction(eqn[2], TermAt(s.*k.a.SFRAC, g, i), InSiteSeg(g, i, k.name.SFLOW), segmentFlow);
    });
    Segments([&](Seg& g) {
      Fraction(eqn[3], TermAt(s.*k.a.EFRAC, g, i), InSiteSeg(g, i, k.name.EFLOW), endFlow);
    });
  }
  // DPW as the kind's inlet moment over the site's segment flow, with 0.001 on the left only.
  if (In(k.name.SMOM, s.SITEATTS))
    w.eq(82, eqn[4], (0.001 * TermAt(s.*k.a.DPW, i)) - (InSite(i, k.name.SMOM) / (s.EPS + segmentFlow)));
}

// Eqn319 to Eqn404: the attributes per unit of the polymer mass flow, whatever the inlet.
void Program::FromPolymerRate() {
  // One equation per polymer component, each tying the one mass flow RATE_POL to that component's flow
  // alone: with several polymer components the rows over-determine it.
  w.forEachText(r.Set(s.POLYMER), [&](Seg& p) {
    w.eq(82, "ZQ_Eqn319", s.RATE_POL - ((TermAt(IN.Z, p) * IN.F) * TermAt(s.MWC, p)));
  });
  // The whole-polymer rows serve streams without sites; otherwise every quantity is split per
  // site.
  if (r.Set(s.SITES) == EmptySet())
    FromPolymerRateWhole();
  else
    FromPolymerRateSites();
}

void Program::FromPolymerRateWhole() {
  // The stream's ZMOM per unit of polymer mass flow over its scale equals the inlet's ZMOM.
  w.eq(82, "ZQ_Eqn320", PerPolymer(s.ZMOM, "ZMOM") - InScalar("ZMOM"));
  Segments(
      [&](Seg& g) { w.eq(82, "ZQ_Eqn321", PerPolymer(TermAt(s.SFLOW, g), "SFLOW") - InSeg(g, "SFLOW")); });
  // FMOM sums the segment flows that Eqn321 ties to the inlet.
  w.eq(82, "ZQ_Eqn322", s.FMOM - SumSegments([&](Seg& g) { return TermAt(s.SFLOW, g); }));
  // Number average over segment weight gives DPN; with SMOM, the PDI, DPW and MWW rows follow.
  w.eq(82, "ZQ_Eqn323", Average(s.MWN, s.MWSEG, s.DPN));
  if (In("SMOM", s.ATTS)) {
    w.eq(82, "ZQ_Eqn324", PerPolymer(s.SMOM, "SMOM") - InScalar("SMOM"));
    w.eq(82, "ZQ_Eqn325", Dispersity(s.PDI, s.DPN, s.DPW));
    w.eq(82, "ZQ_Eqn326", Average(s.MWW, s.MWSEG, s.DPW));
  }
  if (In("TMOM", s.ATTS)) {
    w.eq(82, "ZQ_Eqn327", PerPolymer(s.TMOM, "TMOM") - InScalar("TMOM"));
    w.eq(82, "ZQ_Eqn328", Average(s.MWZ, s.MWSEG, s.DPZ));
  }
  if (In("LCB", s.ATTS)) w.eq(82, "ZQ_Eqn329", PerPolymer(s.LCB, "LCB") - InScalar("LCB"));
  if (In("SCB", s.ATTS)) w.eq(82, "ZQ_Eqn330", PerPolymer(s.SCB, "SCB") - InScalar("SCB"));
  if (In("LSMOM", s.ATTS)) {
    w.eq(82, "ZQ_Eqn331", PerPolymer(s.LSMOM, "LSMOM") - InScalar("LSMOM"));
    w.eq(82, "ZQ_Eqn332", Average(s.LMWW, s.LMWSEG, s.LDPW));
    w.eq(82, "ZQ_Eqn333", Dispersity(s.LPDI, s.LDPN, s.LDPW));
  }
  // The live segment rows: LMWSEG, per-polymer end and segment flows, their sums, and LMWN from
  // LDPN.
  if (In("LEFLOW", s.SEGATTS) && In("LSFLOW", s.SEGATTS)) {
    w.eq(82, "ZQ_Eqn334",
         s.LMWSEG - SumSegments([&](Seg& g) { return TermAt(s.LSFRAC, g) * TermAt(s.MWSEGS, g); }));
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn335", PerPolymer(TermAt(s.LEFLOW, g), "LEFLOW") - InSeg(g, "LEFLOW"));
    });
    w.eq(82, "ZQ_Eqn336", s.LZMOM - SumSegments([&](Seg& g) { return TermAt(s.LEFLOW, g); }));
    Segments([&](Seg& g) {
      w.eq(82, "ZQ_Eqn337", PerPolymer(TermAt(s.LSFLOW, g), "LSFLOW") - InSeg(g, "LSFLOW"));
    });
    w.eq(82, "ZQ_Eqn338", s.LFMOM - SumSegments([&](Seg& g) { return TermAt(s.LSFLOW, g); }));
    w.eq(82, "ZQ_Eqn339", Average(s.LMWN, s.LMWSEG, s.LDPN));
  }
}

void Program::FromPolymerRateSites() {
  // Re-forms the sum over all pairs at each call; each row that calls it gets its own copy.
  auto allFlows = [&] { return SumPairs([&](Seg& g, Site& i) { return InSiteSeg(g, i, "SSFLOW"); }); };
  // Sums one named per-site inlet attribute over the sites.
  auto sites = [&](const char* a) { return SumSites([&, a](Site& i) { return InSite(i, a); }); };

  // One equation per catalyst component, each tying the one mass flow RATE_CAT to that component's flow
  // alone: with several catalyst components the rows over-determine it.
  w.forEachText(r.Set(s.CATALYST), [&](Seg& c) {
    w.eq(82, "ZQ_Eqn340", s.RATE_CAT - ((TermAt(IN.Z, c) * IN.F) * TermAt(s.MWC, c)));
  });
  // Each site's zeroth moment per polymer mass flow, with ZMOM as their sum.
  Sites(
      [&](Site& i) { w.eq(82, "ZQ_Eqn341", PerPolymer(TermAt(s.SZMOM, i), "SZMOM") - InSite(i, "SZMOM")); });
  w.eq(82, "ZQ_Eqn342", s.ZMOM - SumSites([&](Site& i) { return TermAt(s.SZMOM, i); }));
  // Segments are the outer loop and sites the inner one.
  Pairs([&](Seg& g, Site& i) {
    w.eq(82, "ZQ_Eqn343", PerPolymer(TermAt(s.SSFLOW, g, i), "SSFLOW") - InSiteSeg(g, i, "SSFLOW"));
  });
  // SFLOW of a segment sums its per-site flows; SFMOM of a site sums its per-segment flows; FMOM
  // sums the SFMOM.
  Segments([&](Seg& g) {
    w.eq(82, "ZQ_Eqn344", TermAt(s.SFLOW, g) - SumSites([&](Site& i) { return TermAt(s.SSFLOW, g, i); }));
  });
  Sites([&](Site& i) {
    w.eq(82, "ZQ_Eqn345", TermAt(s.SFMOM, i) - SumSegments([&](Seg& g) { return TermAt(s.SSFLOW, g, i); }));
  });
  w.eq(82, "ZQ_Eqn346", s.FMOM - SumSites([&](Site& i) { return TermAt(s.SFMOM, i); }));
  w.eq(82, "ZQ_Eqn347",
       s.MWSEG - SumSegments([&](Seg& g) { return TermAt(s.MWSEGS, g) * TermAt(s.SFRAC, g); }));
  // DPN of the whole from the inlet's totals alone, with no stream variable on the right.
  w.eq(82, "ZQ_Eqn348", (0.001 * s.DPN) - InletRatio(0.001, allFlows(), sites("SZMOM"), "SSFLOW", "SZMOM"));
  w.eq(82, "ZQ_Eqn349", Average(s.MWN, s.MWSEG, s.DPN));
  Segments([&](Seg& g) {
    // Each segment's share of the total site segment flow gives SFRAC, which MWSEG in Eqn347
    // reads.
    Fraction("ZQ_Eqn350", TermAt(s.SFRAC, g), SumSites([&](Site& i) { return InSiteSeg(g, i, "SSFLOW"); }),
             allFlows());
  });
  Sites([&](Site& i) {
    w.eq(82, "ZQ_Eqn351", Average(TermAt(s.SMWN, i), TermAt(s.SMWSEG, i), TermAt(s.SDPN, i)));
  });
  // Per-site second moments, their PDI and MWW, their sum SMOM, and the composite DPW, MWW and
  // PDI.
  if (In("SSMOM", s.SITEATTS)) {
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn352", PerPolymer(TermAt(s.SSMOM, i), "SSMOM") - InSite(i, "SSMOM"));
    });
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn353", Dispersity(TermAt(s.SPDI, i), TermAt(s.SDPN, i), TermAt(s.SDPW, i)));
    });
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn354", Average(TermAt(s.SMWW, i), TermAt(s.SMWSEG, i), TermAt(s.SDPW, i)));
    });
    w.eq(82, "ZQ_Eqn355", s.SMOM - SumSites([&](Site& i) { return TermAt(s.SSMOM, i); }));
    w.eq(82, "ZQ_Eqn356", (0.001 * s.DPW) - InletRatio(0.001, sites("SSMOM"), allFlows(), "SSMOM", "SSFLOW"));
    w.eq(82, "ZQ_Eqn357", Average(s.MWW, s.MWSEG, s.DPW));
    w.eq(82, "ZQ_Eqn358", Dispersity(s.PDI, s.DPN, s.DPW));
  }
  // Per-site third moments, MWZ per site, their sum TMOM, and the composite DPZ and MWZ.
  if (In("STMOM", s.SITEATTS)) {
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn359", PerPolymer(TermAt(s.STMOM, i), "STMOM") - InSite(i, "STMOM"));
    });
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn360", Average(TermAt(s.SMWZ, i), TermAt(s.SMWSEG, i), TermAt(s.SDPZ, i)));
    });
    w.eq(82, "ZQ_Eqn361", s.TMOM - SumSites([&](Site& i) { return TermAt(s.STMOM, i); }));
    w.eq(82, "ZQ_Eqn362",
         (0.001 * s.DPZ) - InletRatio(0.001, sites("STMOM"), sites("SSMOM"), "STMOM", "SSMOM"));
    w.eq(82, "ZQ_Eqn363", Average(s.MWZ, s.MWSEG, s.DPZ));
  }
  // Branching and atactic segments: the per-site flows, their composites and the composite frequency or
  // fraction from the inlet alone.
  if (In("SLCB", s.SITEATTS)) {
    Sites([&](Site& i) { w.eq(82, "ZQ_Eqn364", PerPolymer(TermAt(s.SLCB, i), "SLCB") - InSite(i, "SLCB")); });
    w.eq(82, "ZQ_Eqn365", s.LCB - SumSites([&](Site& i) { return TermAt(s.SLCB, i); }));
    // FLCB takes the factor 1000, as in the connected inlet's Eqn269.
    w.eq(82, "ZQ_Eqn366", s.FLCB - InletRatio(1000.0, sites("SLCB"), allFlows(), "SLCB", "SSFLOW"));
  }
  if (In("SSCB", s.SITEATTS)) {
    Sites([&](Site& i) { w.eq(82, "ZQ_Eqn367", PerPolymer(TermAt(s.SSCB, i), "SSCB") - InSite(i, "SSCB")); });
    w.eq(82, "ZQ_Eqn368", s.SCB - SumSites([&](Site& i) { return TermAt(s.SSCB, i); }));
    w.eq(82, "ZQ_Eqn369", s.FSCB - InletRatio(1000.0, sites("SSCB"), allFlows(), "SSCB", "SSFLOW"));
  }
  if (In("SATFLOW", s.SITEATTS)) {
    Sites([&](Site& i) {
      w.eq(82, "ZQ_Eqn370", PerPolymer(TermAt(s.SATFLOW, i), "SATFLOW") - InSite(i, "SATFLOW"));
    });
    w.eq(82, "ZQ_Eqn371", s.ATFLOW - SumSites([&](Site& i) { return TermAt(s.SATFLOW, i); }));
    // The atactic fraction carries no factor, only the ratio of scales.
    w.eq(82, "ZQ_Eqn372", s.ATFRAC - InletRatio(sites("SATFLOW"), allFlows(), "SATFLOW", "SSFLOW"));
  }
  // Live, aggregate and dissociated blocks in turn, each under its own ten equation names.
  SiteKindBlocks(kLive);
  SiteKindBlocks(kAggregate);
  SiteKindBlocks(kDissociated);
  // Divides by the catalyst mass flow before the scale, which gives the same value as Eqn195 to
  // Eqn198.
  CatalystFlows({"ZQ_Eqn401", "ZQ_Eqn402", "ZQ_Eqn403", "ZQ_Eqn404"},
                [&](auto&& flow, const char* a) { return (flow / (s.RATE_CAT + s.EPS)) / Scale(a); });
}

// The second-moment block and the segment block of one kind of per-site polymer.
void Program::SiteKindBlocks(const SiteKind& k) {
  // The kind's quantity per unit of polymer mass flow, through its scale or its fixed factor.
  auto perPolymer = [&](const char* name, auto&& x, double factor, const char* a, auto&& inlet) {
    // A zero factor selects the scaled path; any other factor multiplies the quantity, and the
    // inlet term is compared unscaled. Example: factor 1000, x 0.002 and RATE_POL 4 give 0.0005.
    if (factor == 0.0)
      w.eq(82, name, PerPolymer(x, a) - inlet);
    else
      w.eq(82, name, ((factor * x) / (s.RATE_POL + s.EPS)) - inlet);
  };
  // The moment block needs the kind's moment name and both flow names.
  if (In(k.name.SMOM, s.SITEATTS) && In(k.name.SFLOW, s.SITESEGATTS) && In(k.name.EFLOW, s.SITESEGATTS)) {
    Sites([&](Site& i) {
      perPolymer(k.eqn[0], TermAt(s.*k.a.SMOM, i), k.momentFactor, k.name.SMOM, InSite(i, k.name.SMOM));
    });
    // Only the live kind has a composite; for the other kinds eqn[1] is null and this row is never
    // written.
    if (k.composite != nullptr)
      w.eq(82, k.eqn[1], s.*k.composite - SumSites([&](Site& i) { return TermAt(s.*k.a.SMOM, i); }));
    Sites([&](Site& i) {
      w.eq(82, k.eqn[2], Dispersity(TermAt(s.*k.a.PDI, i), TermAt(s.*k.a.DPN, i), TermAt(s.*k.a.DPW, i)));
    });
    Sites([&](Site& i) {
      w.eq(82, k.eqn[3], Average(TermAt(s.*k.a.MWW, i), TermAt(s.*k.a.MWSEG, i), TermAt(s.*k.a.DPW, i)));
    });
  }
  // The segment block needs only the two flow names, so it can apply without the moment block.
  if (In(k.name.EFLOW, s.SITESEGATTS) && In(k.name.SFLOW, s.SITESEGATTS)) {
    Sites([&](Site& i) {
      w.eq(82, k.eqn[4], Average(TermAt(s.*k.a.MWN, i), TermAt(s.*k.a.MWSEG, i), TermAt(s.*k.a.DPN, i)));
    });
    Pairs([&](Seg& g, Site& i) {
      // The end flows use the kind's endFactor and the segment flows its segmentFactor, so
      // aggregate and dissociated scale by 1e9 and 1e6.
      perPolymer(k.eqn[5], TermAt(s.*k.a.EFLOW, g, i), k.endFactor, k.name.EFLOW,
                 InSiteSeg(g, i, k.name.EFLOW));
    });
    Pairs([&](Seg& g, Site& i) {
      perPolymer(k.eqn[6], TermAt(s.*k.a.SFLOW, g, i), k.segmentFactor, k.name.SFLOW,
                 InSiteSeg(g, i, k.name.SFLOW));
    });
    Sites([&](Site& i) {
      w.eq(82, k.eqn[7],
           TermAt(s.*k.a.ZMOM, i) - SumSegments([&](Seg& g) { return TermAt(s.*k.a.EFLOW, g, i); }));
    });
    Sites([&](Site& i) {
      w.eq(82, k.eqn[8],
           TermAt(s.*k.a.FMOM, i) - SumSegments([&](Seg& g) { return TermAt(s.*k.a.SFLOW, g, i); }));
    });
    // The kind's segment weight as the SFRAC-weighted average of MWSEGS, per site.
    Sites([&](Site& i) {
      w.eq(82, k.eqn[9], TermAt(s.*k.a.MWSEG, i) - SumSegments([&](Seg& g) {
                           return TermAt(s.*k.a.SFRAC, g, i) * TermAt(s.MWSEGS, g);
                         }));
    });
  }
}

// The order: a polymer-free branch, copies to the outlet, then the inlet's source by connection,
// then derived attributes on request.
void Program::Group82() {
  // Text other than "No" takes the polymer path, including any text other than "Yes".
  if (TextIs(r.Text(s.POLYMER_IN_STREAM), "No")) return PolymerFreeCatalyst();
  Copies();
  // A connected inlet only pins its unmatched attributes; an open inlet takes every attribute from
  // the stream's variables.
  if (r.Connected(IN))
    UnmatchedInlet();
  else
    OpenInlet();
  // Without "YES", only copies and inlet rows are written.
  if (!TextIs(r.Text(s.DERIVEDATTRIBUTES), "YES")) return;
  if (r.Connected(IN)) ConnectedInlet();
  // Runs whether the inlet is connected or open; a connected inlet has also written its derived
  // rows just above.
  FromPolymerRate();
}

// The stream's moments in one property submodel (its element 1), over the segments both hold.
template <class Array>
void Program::LinkMoments(Array& array, const zq::streams::MomentLinks& n) {
  // The submodel's element 1 carries the moments. A missing element fails the walk and writes no
  // rows.
  auto* m = array.find(1);
  if (m == nullptr) return w.fail();
  w.eq(83, n.zeroth, m->ZMOMC - s.ZMOMC);
  // Segment flows are linked only over segments held by both the submodel and the stream.
  w.forEachText(Intersection(r.Set(m->SEGMENTS), r.Set(s.SEGMENTS)),
                [&](Seg& g) { w.eq(83, n.segment, TermAt(m->SFLOWC, g) - TermAt(s.SFLOWC, g)); });
  w.eq(83, n.second, m->SMOMC - s.SMOMC);
}

void Program::Group83() {
  // Only "Yes" writes group 83 rows, unlike Group82, which tests for "No".
  if (!TextIs(r.Text(s.POLYMER_IN_STREAM), "Yes")) return;
  // The submodel whose row holds (the phases it stands for, the inlet open): the first, at most one.
  using namespace zq::streams;
  auto holds = [&](PolymerSubmodelSet set) { return s.Holds(set, r.Reader()); };
  // Returns false without rows when the submodel's set does not hold; otherwise it links the
  // moments and returns true.
  auto links = [&](auto& array, PolymerSubmodelSet set, const zq::streams::MomentLinks& n) {
    if (!holds(set)) return false;
    LinkMoments(array, n);
    return true;
  };
  bool linked = false;
// The || short-circuit skips the links call once a property submodel has linked, so later ones add
// no rows.
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, Phases, Polymer, Moments, ...) \
  linked = linked || links(s.Array, kPolymer##Array, Moments);
// A sensor submodel that does not hold ends Group83 at once, skipping every later entry and the
// inlet rows below.
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, Polymer, Moments, ...) \
  if (!links(s.Array, kPolymer##Array, Moments)) return;
#include "library/streams/polymer_submodels.def"
  // Only a connected inlet ties the composite moments here; an open inlet writes the same rows in
  // Group82.
  if (!r.Connected(IN)) return;
  // The stream's moments from the connected inlet: the composite attributes without sites, sums over the
  // sites with them.
  if (r.Set(s.SITES) == EmptySet()) {
    // The no-site rows repeat Eqn218, Eqn219, Eqn221 and Eqn222 under group 83.
    w.eq(83, "ZQ_Eqn426", ((0.001 * s.ZMOMC) / Scale("ZMOM")) - InScalar("ZMOM"));
    Segments([&](Seg& g) {
      w.eq(83, "ZQ_Eqn427", ((0.001 * TermAt(s.SFLOWC, g)) / Scale("SFLOW")) - InSeg(g, "SFLOW"));
    });
    if (In("SMOM", s.ATTS))
      w.eq(83, "ZQ_Eqn428", (s.SMOMC / Scale("SMOM")) - InScalar("SMOM"));
    else
      w.eq(83, "ZQ_Eqn429", EqualsZero(s.SMOMC));
  } else {
    // The site rows repeat Eqn236, Eqn237, Eqn240 and Eqn242 under group 83.
    w.eq(83, "ZQ_Eqn430",
         s.ZMOMC - (1000.0 * (SumSites([&](Site& i) { return InSite(i, "SZMOM"); }) * Scale("SZMOM"))));
    Segments([&](Seg& g) {
      w.eq(83, "ZQ_Eqn431",
           TermAt(s.SFLOWC, g) -
               (1000.0 * (SumSites([&](Site& i) { return InSiteSeg(g, i, "SSFLOW"); }) * Scale("SSFLOW"))));
    });
    if (In("SSMOM", s.SITEATTS))
      w.eq(83, "ZQ_Eqn432",
           s.SMOMC - (SumSites([&](Site& i) { return InSite(i, "SSMOM"); }) * Scale("SSMOM")));
    else
      w.eq(83, "ZQ_Eqn433", EqualsZero(s.SMOMC));
  }
}

}  // namespace

// Builds a fresh Program on this stream and walk and writes the group 82 attribute rows.
void ZQ_POLYMERSTREAM::PolymerAttributeEquations(zq::EqnWalk& w) { Program(*this, w).Group82(); }

// Builds a fresh Program and writes the group 83 moment rows.
void ZQ_POLYMERSTREAM::PolymerMomentEquations(zq::EqnWalk& w) { Program(*this, w).Group83(); }
