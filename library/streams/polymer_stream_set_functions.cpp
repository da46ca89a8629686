// The polymer stream's generated set functions: 155 sums, one row each under its generated name (several
// compute the same sum under different names), and the union of its distribution points. A term whose
// element is missing is left out.
#include <tuple>

#include "library/properties/property_frame.h"
#include "library/streams/polymer_stream.h"
#include "library/streams/stream_defaults.h"
#include "library/streams/stream_set_terms.h"

using zq::props::Components;
using zq::streams::Intersection;
using zq::streams::Of;
using zq::streams::Only;
using zq::streams::Over;
using zq::streams::Product;
using zq::streams::Times;
using zq::streams::TimesHeld;

namespace {

using Segment = ZQ_StringSetIter;
using Site = ZQ_IntegerSetIter;

// The element at the loop members and fixed indices, as `index` orders them.
template <class... Its, class A, class Index>
auto Cell(A& a, Index index) {
  // The returned term takes one iterator per type in Its, then the getter. `index` turns those
  // iterators into a key tuple, and std::apply spreads it into find, so one template serves arrays
  // with one, two or three keys: AttributeEach at segment A and site 2 reads a.find(A, 2, name).
  // The term holds `a` by reference, so it must be used while the array lives, as every Sigma
  // below does at once.
  return [&a, index](Its&... members, zq::Get& get) {
    // What find returns goes straight to get, so a missing element is dealt with by the getter,
    // not here.
    return get(std::apply([&a](auto... k) { return a.find(k...); }, index(members...)));
  };
}

// A(s, j): the loop's segment at the enclosing site.
template <class A>
auto AtSite(A& a, const Site& j) {
  // The site j is held by reference, so the term is valid only while the caller's j lives. For
  // SEGMENTS {A, B} and site 3 it reads a.find(A, 3) and a.find(B, 3).
  return Cell<Segment>(a, [&j](Segment& s) { return std::tuple(s.v(), j.v()); });
}
// A(x, i): the enclosing segment at the loop's site.
template <class A>
auto OfSegment(A& a, const Segment& x) {
  // The keys keep the order segment then site, as in AtSite; only which of the two is fixed and
  // which one the sum loops over changes.
  return Cell<Site>(a, [&x](Site& i) { return std::tuple(x.v(), i.v()); });
}
// The inlet's attribute arrays under a fixed attribute name: POLSEG(s, name), or POLSITE(i, name) over sites.
template <class It = Segment, class A>
auto Attribute(A& a, const char* name) {
  // It defaults to Segment, so the site sums call Attribute<Site>. The name is kept as a pointer,
  // and every call below passes a string literal, which outlives the term.
  return Cell<It>(a, [name](It& m) { return std::tuple(m.v(), name); });
}
// POLSITESEG(s, j, name), POLSITESEG(x, i, name) and, over segments and sites, POLSITESEG(s, i, name).
template <class A>
auto AttributeAtSite(A& a, const Site& j, const char* name) {
  // Like AtSite, with the attribute name as a third key; j is again held by reference.
  return Cell<Segment>(a, [&j, name](Segment& s) { return std::tuple(s.v(), j.v(), name); });
}
template <class A>
auto AttributeOfSegment(A& a, const Segment& x, const char* name) {
  // The fixed segment x comes first and the looped site second, so POLSITESEG is keyed segment,
  // site, name in all three of these helpers.
  return Cell<Site>(a, [&x, name](Site& i) { return std::tuple(x.v(), i.v(), name); });
}
// The term takes a segment, then a site, which is the order in which every call below hands the
// two sets to Each.
template <class A>
auto AttributeEach(A& a, const char* name) {
  return Cell<Segment, Site>(a, [name](Segment& s, Site& i) { return std::tuple(s.v(), i.v(), name); });
}

}  // namespace

// The iterator is unused. The sum is the stream's ZN times VLSTDC over its components, the same
// value Sigma122286768 computes without a parameter and the stdVolume sum of FeedBasis.
double ZQ_POLYMERSTREAM::Sigma122286408(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Times(ZN, VLSTDC));
}
double ZQ_POLYMERSTREAM::Sigma122286768() { return zq::setfn::Sigma(Components(*this), Times(ZN, VLSTDC)); }
double ZQ_POLYMERSTREAM::Sigma122287608(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(ZN));
}
// Only components that are in both FEEDINDEX and the stream enter, each adding FMCR / MWC: 10 / 2
// + 20 / 4 = 10. This is the moleFlow sum that the Mass-Flow ties of FeedCompositions divide by.
double ZQ_POLYMERSTREAM::Sigma122289208(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(FMCR, MWC));
}
// The set depends on x through Only, so the result can change from one component to the next; the
// other Only sums below have the same shape with other arrays.
double ZQ_POLYMERSTREAM::Sigma122289808(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(ZR));
}
// Each name in BLENDNAMES gives one term, built by TimesHeld from ZR, the BLENDS holders, the ZN
// member pointer and x. The assay sums have the same shape with ASSAYS and ZQ_ASSAY members.
double ZQ_POLYMERSTREAM::Sigma122290328(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZR, BLENDS, &ZQ_BLEND::ZN, x));
}
double ZQ_POLYMERSTREAM::Sigma122291008(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZR, ASSAYS, &ZQ_ASSAY::ZN, x));
}
double ZQ_POLYMERSTREAM::Sigma122291288(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZMR, ASSAYS, &ZQ_ASSAY::ZMN, x));
}
double ZQ_POLYMERSTREAM::Sigma122291528(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(ZMR));
}
double ZQ_POLYMERSTREAM::Sigma122292168(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZMR, BLENDS, &ZQ_BLEND::ZMN, x));
}
double ZQ_POLYMERSTREAM::Sigma122292608(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZVLSTDR, ASSAYS, &ZQ_ASSAY::ZVLSTDN, x));
}
double ZQ_POLYMERSTREAM::Sigma122293208(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(ZVLSTDR));
}
double ZQ_POLYMERSTREAM::Sigma122293928(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZVLSTDR, BLENDS, &ZQ_BLEND::ZVLSTDN, x));
}
// Sigma122297768 computes the same sum, and Sigma122295408 and Sigma122296928 both give its assay
// counterpart, so a change to one of these must be made to its twin too.
double ZQ_POLYMERSTREAM::Sigma122295368(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FCR, BLENDS, &ZQ_BLEND::ZN, x));
}
double ZQ_POLYMERSTREAM::Sigma122295408(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FCR, ASSAYS, &ZQ_ASSAY::ZN, x));
}
double ZQ_POLYMERSTREAM::Sigma122295848(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(FCR));
}
double ZQ_POLYMERSTREAM::Sigma122296568(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(FCR));
}
double ZQ_POLYMERSTREAM::Sigma122296928(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FCR, ASSAYS, &ZQ_ASSAY::ZN, x));
}
double ZQ_POLYMERSTREAM::Sigma122297768(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FCR, BLENDS, &ZQ_BLEND::ZN, x));
}
// Sigma122300288 is its twin. Sigma122299128 pairs with Sigma122300248, and Sigma122299688 with
// Sigma122302648, in the same way for the assay and blend mass sums.
double ZQ_POLYMERSTREAM::Sigma122298568(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(FMCR));
}
double ZQ_POLYMERSTREAM::Sigma122299128(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FMCR, ASSAYS, &ZQ_ASSAY::ZMN, x));
}
double ZQ_POLYMERSTREAM::Sigma122299688(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FMCR, BLENDS, &ZQ_BLEND::ZMN, x));
}
double ZQ_POLYMERSTREAM::Sigma122300248(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FMCR, ASSAYS, &ZQ_ASSAY::ZMN, x));
}
double ZQ_POLYMERSTREAM::Sigma122300288(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(FMCR));
}
// Sigma122304128 is its twin, as are Sigma122302928 with Sigma122304688 and Sigma122303168 with
// Sigma122305248.
double ZQ_POLYMERSTREAM::Sigma122302608(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(FVLSTDCR));
}
double ZQ_POLYMERSTREAM::Sigma122302648(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FMCR, BLENDS, &ZQ_BLEND::ZMN, x));
}
double ZQ_POLYMERSTREAM::Sigma122302928(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FVLSTDCR, ASSAYS, &ZQ_ASSAY::ZVLSTDN, x));
}
double ZQ_POLYMERSTREAM::Sigma122303168(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FVLSTDCR, BLENDS, &ZQ_BLEND::ZVLSTDN, x));
}
double ZQ_POLYMERSTREAM::Sigma122304128(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(Only(x, FEEDINDEX.v()), Of(FVLSTDCR));
}
double ZQ_POLYMERSTREAM::Sigma122304688(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FVLSTDCR, ASSAYS, &ZQ_ASSAY::ZVLSTDN, x));
}
double ZQ_POLYMERSTREAM::Sigma122305248(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FVLSTDCR, BLENDS, &ZQ_BLEND::ZVLSTDN, x));
}
// Only components listed by both the stream and the inlet enter, so an inlet component the stream
// lacks adds nothing. MWC 18 and 44 with inlet Z 0.5 and 0.5 give 9 + 22 = 31.
double ZQ_POLYMERSTREAM::Sigma122306288() {
  return zq::setfn::Sigma(Intersection(Components(*this), Components(IN_F)), Times(MWC, IN_F.Z));
}
// The iterator is unused. The terms ZN(c) * MWC(c) are the right-hand sides of the ZMN ties in
// FeedBasis, summed here over the stream's components.
double ZQ_POLYMERSTREAM::Sigma122307608(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Times(ZN, MWC));
}
// The inlet's fractions are summed over the inlet's own component list, not the stream's.
double ZQ_POLYMERSTREAM::Sigma122307768() { return zq::setfn::Sigma(Components(IN_F), Of(IN_F.Z)); }
// Sigma123151072 and Sigma123165792 compute the same segment sum.
double ZQ_POLYMERSTREAM::Sigma122317888() { return zq::setfn::Sigma(SEGMENTS.v(), Times(MWSEGS, SFRAC)); }
// Sigma122613968 computes the same sum; both ignore the iterator.
double ZQ_POLYMERSTREAM::Sigma122560048(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(FVLSTDCR));
}
// This is the total that the StdVol-Flow branch without TOTFLOWSPEC sets FVLSTD equal to in
// FeedCompositions, taken over FEEDINDEX1 as it is there.
double ZQ_POLYMERSTREAM::Sigma122561264() { return zq::setfn::Sigma(FEEDINDEX1.v(), Of(FVLSTDCN)); }
// Sigma122624496 is the same sum, the total that the Mass-Flow branch without TOTFLOWSPEC sets FM
// to; Sigma122621488 is its mole counterpart for F.
double ZQ_POLYMERSTREAM::Sigma122564432() { return zq::setfn::Sigma(Components(*this), Of(FMCN)); }
// The integer iterator is unused. The sum matches segmentFlow in Abscissa: the inlet's SFLOW over
// all segments, with an absent entry leaving its term out.
double ZQ_POLYMERSTREAM::Sigma122577808(ZQ_IntegerSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
// Every segment is paired with every site, matching siteSegmentFlow in Abscissa; Sigma123085424
// computes the same sum.
double ZQ_POLYMERSTREAM::Sigma122578864(ZQ_IntegerSetIter&) {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
// Sigma122620176 computes the same sum.
double ZQ_POLYMERSTREAM::Sigma122613488(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(FCR));
}
double ZQ_POLYMERSTREAM::Sigma122613968(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(FVLSTDCR));
}
// Z, ZM and FC are summed over the stream's components and ZVLSTD and FVLSTDC over FEEDINDEX1. The
// specified ZR, ZMR, ZVLSTDR, FCR, FMCR and FVLSTDCR are summed over FEEDINDEX. These are the sets
// the specified and normalised helpers of FeedCompositions sum over.
double ZQ_POLYMERSTREAM::Sigma122615024(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(Z));
}
double ZQ_POLYMERSTREAM::Sigma122616208(ZQ_StringSetIter&) { return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZR)); }
double ZQ_POLYMERSTREAM::Sigma122616688(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(ZM));
}
double ZQ_POLYMERSTREAM::Sigma122617328(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZMR));
}
double ZQ_POLYMERSTREAM::Sigma122617808(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX1.v(), Of(ZVLSTD));
}
double ZQ_POLYMERSTREAM::Sigma122619280(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZVLSTDR));
}
double ZQ_POLYMERSTREAM::Sigma122620176(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(FCR));
}
double ZQ_POLYMERSTREAM::Sigma122620496(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(FC));
}
double ZQ_POLYMERSTREAM::Sigma122621488() { return zq::setfn::Sigma(Components(*this), Of(FCN)); }
double ZQ_POLYMERSTREAM::Sigma122623376(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(FMCR));
}
double ZQ_POLYMERSTREAM::Sigma122623664(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(FMC));
}
double ZQ_POLYMERSTREAM::Sigma122624496() { return zq::setfn::Sigma(Components(*this), Of(FMCN)); }
double ZQ_POLYMERSTREAM::Sigma122625264(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX1.v(), Of(FVLSTDC));
}
// Sigma123065168 is the same sum, with an unused iterator.
double ZQ_POLYMERSTREAM::Sigma123064144() { return zq::setfn::Sigma(SEGMENTS.v(), Of(SFLOWC)); }
double ZQ_POLYMERSTREAM::Sigma123065168(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), Of(SFLOWC));
}
// The inlet's SZMOM summed over sites; Sigma123098288, Sigma123108400 and Sigma123216280 compute
// the same sum.
double ZQ_POLYMERSTREAM::Sigma123066960() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SZMOM"));
}
// The fixed segment x leads the key, so this sums the inlet's SSFLOW of x across all sites;
// Sigma123108944 and Sigma123216600 are the same.
double ZQ_POLYMERSTREAM::Sigma123068368(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), AttributeOfSegment(IN_F.POLSITESEG, x, "SSFLOW"));
}
// Sigma123110736, Sigma123113136 and Sigma123216952 compute the same sum of the inlet's SSMOM.
double ZQ_POLYMERSTREAM::Sigma123069008() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SSMOM"));
}
// Every SFLOW sum down to Sigma123083728 computes the inlet's SFLOW over segments in this same
// way.
double ZQ_POLYMERSTREAM::Sigma123076464() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123076688(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123077584() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123078288() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
// Sigma123080368 and Sigma123081552 give the same LSFLOW sum.
double ZQ_POLYMERSTREAM::Sigma123079472() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "LSFLOW"));
}
// Sigma123080912 and Sigma123081168 give the same LEFLOW sum.
double ZQ_POLYMERSTREAM::Sigma123079824() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "LEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123079920() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123080368(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "LSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123080912() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "LEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123081168(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "LEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123081552() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "LSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123082416() {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123083728(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), Attribute(IN_F.POLSEG, "SFLOW"));
}
// Each sum from here to Sigma123094960 fixes the site j and loops over segments; those with a
// second string iterator ignore it. Seven of them read SSFLOW at j.
double ZQ_POLYMERSTREAM::Sigma123084624(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123085424(ZQ_IntegerSetIter&) {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123085488(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123086128(ZQ_IntegerSetIter& j, ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123086288(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123087408(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123087440(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123088432(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "LSSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123088720(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "LSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123089136(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123089776(ZQ_IntegerSetIter& j, ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "LSSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123089872(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "LSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123090416(ZQ_IntegerSetIter& j, ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "LSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123090544(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "LSSFLOW"));
}
// ASSFLOW, ASEFLOW, DSSFLOW and DSEFLOW each come back under several names with the same site key;
// Sigma123091536, Sigma123093136 and Sigma123092304 all sum ASSFLOW at j.
double ZQ_POLYMERSTREAM::Sigma123091536(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "ASSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123091664(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "ASEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123091888(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "ASEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123092304(ZQ_IntegerSetIter& j, ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "ASSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123092656(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "DSSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123093136(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "ASSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123093360(ZQ_IntegerSetIter& j, ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "ASEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123093456(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "DSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123093520(ZQ_IntegerSetIter& j, ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "DSSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123093968(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "DSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123094736(ZQ_IntegerSetIter& j, ZQ_StringSetIter&) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "DSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123094960(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AttributeAtSite(IN_F.POLSITESEG, j, "DSSFLOW"));
}
// Unlike the sums around it, this reads the stream's own LSEFLOW rather than the inlet's
// POLSITESEG; Sigma123095664 likewise reads its own LSSFLOW.
double ZQ_POLYMERSTREAM::Sigma123095568(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), OfSegment(LSEFLOW, x));
}
double ZQ_POLYMERSTREAM::Sigma123095664(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), OfSegment(LSSFLOW, x));
}
double ZQ_POLYMERSTREAM::Sigma123095760(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), AttributeOfSegment(IN_F.POLSITESEG, x, "LSSFLOW"));
}
// Every segment-site pair of the inlet's LSSFLOW, with the iterator unused; Sigma123097392 is the
// same.
double ZQ_POLYMERSTREAM::Sigma123096112(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()),
                          AttributeEach(IN_F.POLSITESEG, "LSSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123096208(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), AttributeOfSegment(IN_F.POLSITESEG, x, "LSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123096560() { return zq::setfn::Sigma(SEGMENTS.v(), Of(LSFLOW)); }
double ZQ_POLYMERSTREAM::Sigma123096656() { return zq::setfn::Sigma(SEGMENTS.v(), Of(LEFLOW)); }
// The same pairing for LSEFLOW; Sigma123097488 and Sigma123097616 compute it too.
double ZQ_POLYMERSTREAM::Sigma123096816(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()),
                          AttributeEach(IN_F.POLSITESEG, "LSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123097392() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()),
                          AttributeEach(IN_F.POLSITESEG, "LSSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123097488() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()),
                          AttributeEach(IN_F.POLSITESEG, "LSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123097616() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()),
                          AttributeEach(IN_F.POLSITESEG, "LSEFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123098288() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SZMOM"));
}
// From here on, sums built with Of, AtSite or OfSegment read the stream's own arrays, while those
// built with Attribute helpers read the inlet's.
double ZQ_POLYMERSTREAM::Sigma123100944() { return zq::setfn::Sigma(SEGMENTS.v(), Of(SFLOW)); }
double ZQ_POLYMERSTREAM::Sigma123104976() { return zq::setfn::Sigma(SEGMENTS.v(), Of(LEFLOW)); }
double ZQ_POLYMERSTREAM::Sigma123105232() { return zq::setfn::Sigma(SEGMENTS.v(), Of(LSFLOW)); }
// Of<Site> is used wherever the loop runs over SITES.
double ZQ_POLYMERSTREAM::Sigma123106416() { return zq::setfn::Sigma(SITES.v(), Of<Site>(SZMOM)); }
double ZQ_POLYMERSTREAM::Sigma123106864(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AtSite(SSFLOW, j));
}
double ZQ_POLYMERSTREAM::Sigma123107472(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), OfSegment(SSFLOW, x));
}
double ZQ_POLYMERSTREAM::Sigma123107568() { return zq::setfn::Sigma(SITES.v(), Of<Site>(SFMOM)); }
// Sigma123111472, Sigma123114064, Sigma123115824, Sigma123116496 and Sigma123109040 compute the
// same inlet SSFLOW pair sum.
double ZQ_POLYMERSTREAM::Sigma123108304() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123108400() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SZMOM"));
}
double ZQ_POLYMERSTREAM::Sigma123108944(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), AttributeOfSegment(IN_F.POLSITESEG, x, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123109040(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123110256() { return zq::setfn::Sigma(SITES.v(), Of<Site>(SSMOM)); }
double ZQ_POLYMERSTREAM::Sigma123110736() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SSMOM"));
}
double ZQ_POLYMERSTREAM::Sigma123111472() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123112144() { return zq::setfn::Sigma(SITES.v(), Of<Site>(STMOM)); }
double ZQ_POLYMERSTREAM::Sigma123112528() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "STMOM"));
}
double ZQ_POLYMERSTREAM::Sigma123113136() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SSMOM"));
}
double ZQ_POLYMERSTREAM::Sigma123113936() { return zq::setfn::Sigma(SITES.v(), Of<Site>(SLCB)); }
double ZQ_POLYMERSTREAM::Sigma123114064() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123114448() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SLCB"));
}
double ZQ_POLYMERSTREAM::Sigma123115152() { return zq::setfn::Sigma(SITES.v(), Of<Site>(SSCB)); }
double ZQ_POLYMERSTREAM::Sigma123115664() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SSCB"));
}
double ZQ_POLYMERSTREAM::Sigma123115824() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123116240() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SATFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123116496() {
  return zq::setfn::Sigma(zq::setfn::Each(SEGMENTS.v(), SITES.v()), AttributeEach(IN_F.POLSITESEG, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123116528() { return zq::setfn::Sigma(SITES.v(), Of<Site>(SATFLOW)); }
double ZQ_POLYMERSTREAM::Sigma123117584() { return zq::setfn::Sigma(SITES.v(), Of<Site>(LSSMOM)); }
// These are the stream's own per-site segment sums, one for each flow array, with no two of them
// alike.
double ZQ_POLYMERSTREAM::Sigma123119280(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AtSite(LSSFLOW, j));
}
double ZQ_POLYMERSTREAM::Sigma123119440(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AtSite(LSEFLOW, j));
}
double ZQ_POLYMERSTREAM::Sigma123121360(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AtSite(ASSFLOW, j));
}
double ZQ_POLYMERSTREAM::Sigma123122000(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AtSite(ASEFLOW, j));
}
double ZQ_POLYMERSTREAM::Sigma123123632(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AtSite(DSEFLOW, j));
}
double ZQ_POLYMERSTREAM::Sigma123123728(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), AtSite(DSSFLOW, j));
}
// Each segment adds its MWSEGS times its SSFRAC at site j: MWSEGS 28 and 42 with fractions 0.5 and
// 0.5 give 14 + 21 = 35. Sigma123159472 is the same sum.
double ZQ_POLYMERSTREAM::Sigma123145592(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), Product(Of(MWSEGS), AtSite(SSFRAC, j)));
}
double ZQ_POLYMERSTREAM::Sigma123151072() { return zq::setfn::Sigma(SEGMENTS.v(), Times(MWSEGS, SFRAC)); }
double ZQ_POLYMERSTREAM::Sigma123159472(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), Product(Of(MWSEGS), AtSite(SSFRAC, j)));
}
// LSFRAC weights the same MWSEGS. The LSSFRAC, ASSFRAC and DSSFRAC sums below put the factors in
// the other order, which leaves the product unchanged.
double ZQ_POLYMERSTREAM::Sigma123164632() { return zq::setfn::Sigma(SEGMENTS.v(), Times(LSFRAC, MWSEGS)); }
double ZQ_POLYMERSTREAM::Sigma123165792() { return zq::setfn::Sigma(SEGMENTS.v(), Times(MWSEGS, SFRAC)); }
double ZQ_POLYMERSTREAM::Sigma123172272(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), Product(AtSite(LSSFRAC, j), Of(MWSEGS)));
}
double ZQ_POLYMERSTREAM::Sigma123172912(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), Product(AtSite(ASSFRAC, j), Of(MWSEGS)));
}
double ZQ_POLYMERSTREAM::Sigma123174312(ZQ_IntegerSetIter& j) {
  return zq::setfn::Sigma(SEGMENTS.v(), Product(AtSite(DSSFRAC, j), Of(MWSEGS)));
}
double ZQ_POLYMERSTREAM::Sigma123216280() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SZMOM"));
}
double ZQ_POLYMERSTREAM::Sigma123216600(ZQ_StringSetIter& x) {
  return zq::setfn::Sigma(SITES.v(), AttributeOfSegment(IN_F.POLSITESEG, x, "SSFLOW"));
}
double ZQ_POLYMERSTREAM::Sigma123216952() {
  return zq::setfn::Sigma(SITES.v(), Attribute<Site>(IN_F.POLSITE, "SSMOM"));
}

// result is a function-local static, so one set is shared by every call on every stream, and the
// returned reference stays valid after return. Union gets the integer set that ZQ_IntSetValue
// builds from 1 and DistributionPoints(), and each point i gives RARRAY at i.
ZQ_SetValue& ZQ_POLYMERSTREAM::UnionFn115551664() {
  static ZQ_SetValue result = EmptySet();
  return zq::setfn::Union(result, ZQ_IntSetValue(1, DistributionPoints()),
                          [&](Site& i, zq::Get& get) { return get(RARRAY.find(i.v())); });
}

// An UPPER of 0 or less has no logarithm to sample on: no point at all then, as for NPTSMWD 0.
int ZQ_POLYMERSTREAM::DistributionPoints() {
  // DISTRIBUTION may be absent, and a null pointer counts as not sampled.
  ZQ_ONOFF* distribution = DISTRIBUTION.get();
  const bool sampled =
      distribution != nullptr && TextIs((*distribution).v(), "On") && TextIs(POLYMER_IN_STREAM.v(), "Yes");
  // A missing NPTSMWD gives 0 points, and a missing UPPER also gives none.
  ZQ_INTEGERPARAMETER* points = NPTSMWD.get();
  ZQ_INTEGERPARAMETER* upper = UPPER.get();
  const int n = points != nullptr ? points->v() : 0;
  // With DISTRIBUTION On, POLYMER_IN_STREAM Yes, NPTSMWD 50 and UPPER 6, the result is 50. UPPER
  // 0, a missing UPPER or POLYMER_IN_STREAM No each give 0.
  return sampled && upper != nullptr && upper->v() > 0 ? n : 0;
}
