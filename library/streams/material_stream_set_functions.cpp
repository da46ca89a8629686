// The generated set functions of the material stream, one row each under its generated name (several
// compute the same expression under different names). A term whose element is missing is left out.
#include "library/properties/property_frame.h"
#include "library/streams/material_stream.h"
#include "library/streams/stream_set_terms.h"

using zq::props::Components;

using zq::streams::Intersection;
using zq::streams::Of;
using zq::streams::Only;
using zq::streams::Over;
using zq::streams::Times;
using zq::streams::TimesHeld;

// Each method forwards one generated expression to zq::setfn::Sigma or zq::setfn::Max as two
// things: a set to range over, and a term built from the stream's per-element arrays. The set is
// the stream's components from Components, the feed index sets FEEDINDEX or FEEDINDEX1, their
// intersection, a port's components, or the assay and blend name sets. Nothing is cached, so every
// call reads the members it names as they stand at that moment. A string-set iterator argument is
// either ignored or handed on as the outer position to Only or TimesHeld. Rows with equal bodies
// are independent, so changing one expression means repeating the change in each twin to keep them
// equal.
double ZQ_MATERIALSTREAM::Max121775536(ZQ_StringSetIter&, int k, double x) {
  return zq::setfn::Max(Components(*this), k, x, Of(MWC));
}
// Same body as Max121775536: the iterator is unused, and k and x pass straight to Max over the
// stream's components with MWC as the term.
double ZQ_MATERIALSTREAM::Max121776496(ZQ_StringSetIter&, int k, double x) {
  return zq::setfn::Max(Components(*this), k, x, Of(MWC));
}
// Third copy of the MWC maximum; the three rows differ only in name.
double ZQ_MATERIALSTREAM::Max121778016(ZQ_StringSetIter&, int k, double x) {
  return zq::setfn::Max(Components(*this), k, x, Of(MWC));
}
// Takes no iterator, so the result depends only on the stream's own ZR_N and VLSTDC over its
// components; the next row uses ZN in place of ZR_N.
double ZQ_MATERIALSTREAM::Sigma121762296() {
  return zq::setfn::Sigma(Components(*this), Times(ZR_N, VLSTDC));
}
double ZQ_MATERIALSTREAM::Sigma121763456() { return zq::setfn::Sigma(Components(*this), Times(ZN, VLSTDC)); }
// The iterator is ignored; the term pairs MWC with ZN, the same two arrays that Sigma122332648
// uses in the opposite order.
double ZQ_MATERIALSTREAM::Sigma121763736(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Times(MWC, ZN));
}
double ZQ_MATERIALSTREAM::Sigma121765056(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(ZN));
}
// FEEDINDEX1 is cut down to the stream's components first, so a feed index without a component
// entry is never reached; the term is ZVLSTDN over VLSTDC.
double ZQ_MATERIALSTREAM::Sigma121765696(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX1.v(), Components(*this)), Over(ZVLSTDN, VLSTDC));
}
// Feed indexes outside the component set are dropped before FMCR over MWC is formed;
// Sigma121767656 is identical.
double ZQ_MATERIALSTREAM::Sigma121766856(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(FMCR, MWC));
}
double ZQ_MATERIALSTREAM::Sigma121767656(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(FMCR, MWC));
}
// FVLSTDCR over VLSTDC on the feed indexes that are components; Sigma121769816 repeats it.
double ZQ_MATERIALSTREAM::Sigma121769536(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(FVLSTDCR, VLSTDC));
}
double ZQ_MATERIALSTREAM::Sigma121769816(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(FVLSTDCR, VLSTDC));
}
// Uses the caller's outer position: Only pairs it with FEEDINDEX, so the result follows where the
// enclosing loop stands rather than the whole set; the term is ZR alone.
double ZQ_MATERIALSTREAM::Sigma121770336(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(ZR));
}
// Ranges over the blend names; TimesHeld combines ZR with the ZN member of each BLENDS element,
// read at the outer position.
double ZQ_MATERIALSTREAM::Sigma121771176(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZR, BLENDS, &ZQ_BLEND::ZN, outer));
}
// Assay counterpart of the previous row: ASSAYNAMES with ASSAYS and ZQ_ASSAY::ZN.
double ZQ_MATERIALSTREAM::Sigma121771776(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZR, ASSAYS, &ZQ_ASSAY::ZN, outer));
}
// Same shape as Sigma121770336 with ZMR as the term; Sigma122335768 repeats it.
double ZQ_MATERIALSTREAM::Sigma121772976(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(ZMR));
}
// ZMR paired with each assay's ZMN; Sigma122334968 is identical.
double ZQ_MATERIALSTREAM::Sigma121773256(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZMR, ASSAYS, &ZQ_ASSAY::ZMN, outer));
}
// Ranges over the full component set with no feed-index filter; the term is ZM over MWC.
double ZQ_MATERIALSTREAM::Sigma121773776(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Over(ZM, MWC));
}
// Blend counterpart with ZMN; Sigma122335048 repeats it.
double ZQ_MATERIALSTREAM::Sigma121774736(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZMR, BLENDS, &ZQ_BLEND::ZMN, outer));
}
// ZMR over MWC on the feed indexes that are also components; Sigma121777176 repeats it.
double ZQ_MATERIALSTREAM::Sigma121775576(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(ZMR, MWC));
}
double ZQ_MATERIALSTREAM::Sigma121777176(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(ZMR, MWC));
}
// Outer-position row with ZVLSTDR as the term.
double ZQ_MATERIALSTREAM::Sigma121778136(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(ZVLSTDR));
}
// ZVLSTDR paired with each assay's ZVLSTDN; the blend version follows.
double ZQ_MATERIALSTREAM::Sigma121778776(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZVLSTDR, ASSAYS, &ZQ_ASSAY::ZVLSTDN, outer));
}
double ZQ_MATERIALSTREAM::Sigma121779816(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZVLSTDR, BLENDS, &ZQ_BLEND::ZVLSTDN, outer));
}
// Like Sigma121765696 on FEEDINDEX1, but with ZVLSTD in place of ZVLSTDN.
double ZQ_MATERIALSTREAM::Sigma121780416(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX1.v(), Components(*this)), Over(ZVLSTD, VLSTDC));
}
// Uses FEEDINDEX rather than FEEDINDEX1, with ZVLSTDR over VLSTDC; Sigma121781696 repeats it.
double ZQ_MATERIALSTREAM::Sigma121781016(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(ZVLSTDR, VLSTDC));
}
double ZQ_MATERIALSTREAM::Sigma121781696(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(FEEDINDEX.v(), Components(*this)), Over(ZVLSTDR, VLSTDC));
}
// Outer-position FCR; Sigma121785056 repeats it.
double ZQ_MATERIALSTREAM::Sigma121782976(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(FCR));
}
// FCR paired with each blend's ZN; Sigma122321888 repeats it.
double ZQ_MATERIALSTREAM::Sigma121783256(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FCR, BLENDS, &ZQ_BLEND::ZN, outer));
}
// FCR paired with each assay's ZN; Sigma121784816 is the same row.
double ZQ_MATERIALSTREAM::Sigma121783376(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FCR, ASSAYS, &ZQ_ASSAY::ZN, outer));
}
double ZQ_MATERIALSTREAM::Sigma121784816(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FCR, ASSAYS, &ZQ_ASSAY::ZN, outer));
}
double ZQ_MATERIALSTREAM::Sigma121785056(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(FCR));
}
// No iterator and no filter: GEN over the components; Sigma122130776 repeats it.
double ZQ_MATERIALSTREAM::Sigma121934112() { return zq::setfn::Sigma(Components(*this), Of(GEN)); }
// The iterator is ignored, so unlike the Only rows this takes the whole FEEDINDEX set;
// Sigma121946144 and Sigma122122072 give the same FCR result.
double ZQ_MATERIALSTREAM::Sigma121944448(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(FCR));
}
double ZQ_MATERIALSTREAM::Sigma121946144(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(FCR));
}
// ZR over all of FEEDINDEX; Sigma121949920, Sigma122140056 and Sigma122141112 share this body.
double ZQ_MATERIALSTREAM::Sigma121948288(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZR));
}
// Z over the components; Sigma122140280 shares this body.
double ZQ_MATERIALSTREAM::Sigma121949280(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(Z));
}
double ZQ_MATERIALSTREAM::Sigma121949920(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZR));
}
// FC over the components, beside the FCN row two lines down.
double ZQ_MATERIALSTREAM::Sigma122120888(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(FC));
}
double ZQ_MATERIALSTREAM::Sigma122122072() { return zq::setfn::Sigma(FEEDINDEX.v(), Of(FCR)); }
double ZQ_MATERIALSTREAM::Sigma122122904() { return zq::setfn::Sigma(Components(*this), Of(FCN)); }
double ZQ_MATERIALSTREAM::Sigma122123736(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(FMC));
}
// FMCR ranges over FEEDINDEX, while FMC and FMCN range over the components.
double ZQ_MATERIALSTREAM::Sigma122124824() { return zq::setfn::Sigma(FEEDINDEX.v(), Of(FMCR)); }
double ZQ_MATERIALSTREAM::Sigma122126104() { return zq::setfn::Sigma(Components(*this), Of(FMCN)); }
// The FVLSTDC and FVLSTDCN rows range over FEEDINDEX1; the FVLSTDCR row ranges over FEEDINDEX.
double ZQ_MATERIALSTREAM::Sigma122127288(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX1.v(), Of(FVLSTDC));
}
double ZQ_MATERIALSTREAM::Sigma122127992() { return zq::setfn::Sigma(FEEDINDEX1.v(), Of(FVLSTDCN)); }
double ZQ_MATERIALSTREAM::Sigma122128280() { return zq::setfn::Sigma(FEEDINDEX.v(), Of(FVLSTDCR)); }
double ZQ_MATERIALSTREAM::Sigma122130776() { return zq::setfn::Sigma(Components(*this), Of(GEN)); }
// Same body as Sigma122126104.
double ZQ_MATERIALSTREAM::Sigma122133240() { return zq::setfn::Sigma(Components(*this), Of(FMCN)); }
double ZQ_MATERIALSTREAM::Sigma122140056(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZR));
}
double ZQ_MATERIALSTREAM::Sigma122140280(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(Z));
}
double ZQ_MATERIALSTREAM::Sigma122141112(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZR));
}
double ZQ_MATERIALSTREAM::Sigma122321888(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FCR, BLENDS, &ZQ_BLEND::ZN, outer));
}
// FMCR paired with each assay's ZMN; Sigma122324208 repeats it, and Sigma122323008 and
// Sigma122324728 are the matching blend pair.
double ZQ_MATERIALSTREAM::Sigma122322168(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FMCR, ASSAYS, &ZQ_ASSAY::ZMN, outer));
}
// Outer-position FMCR; Sigma122323208 repeats it.
double ZQ_MATERIALSTREAM::Sigma122322968(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(FMCR));
}
double ZQ_MATERIALSTREAM::Sigma122323008(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FMCR, BLENDS, &ZQ_BLEND::ZMN, outer));
}
double ZQ_MATERIALSTREAM::Sigma122323208(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(FMCR));
}
double ZQ_MATERIALSTREAM::Sigma122324208(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FMCR, ASSAYS, &ZQ_ASSAY::ZMN, outer));
}
double ZQ_MATERIALSTREAM::Sigma122324728(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FMCR, BLENDS, &ZQ_BLEND::ZMN, outer));
}
// FVLSTDCR paired with each blend's ZVLSTDN; Sigma122328488 repeats it, and the assay rows
// Sigma122326048 and Sigma122328088 are twins too.
double ZQ_MATERIALSTREAM::Sigma122325928(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FVLSTDCR, BLENDS, &ZQ_BLEND::ZVLSTDN, outer));
}
double ZQ_MATERIALSTREAM::Sigma122326048(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FVLSTDCR, ASSAYS, &ZQ_ASSAY::ZVLSTDN, outer));
}
// Outer-position FVLSTDCR; Sigma122328048 is its twin.
double ZQ_MATERIALSTREAM::Sigma122326168(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(FVLSTDCR));
}
double ZQ_MATERIALSTREAM::Sigma122328048(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(FVLSTDCR));
}
double ZQ_MATERIALSTREAM::Sigma122328088(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(FVLSTDCR, ASSAYS, &ZQ_ASSAY::ZVLSTDN, outer));
}
double ZQ_MATERIALSTREAM::Sigma122328488(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(FVLSTDCR, BLENDS, &ZQ_BLEND::ZVLSTDN, outer));
}
// ZR_N over the components; Sigma122330608 pairs the same array with MWC.
double ZQ_MATERIALSTREAM::Sigma122329728(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(ZR_N));
}
// Ranges only over components present in both this stream and the inlet IN_F, so a component the
// inlet lacks never reaches IN_F.Z; the term pairs MWC with the inlet's Z.
double ZQ_MATERIALSTREAM::Sigma122330288() {
  return zq::setfn::Sigma(Intersection(Components(*this), Components(IN_F)), Times(MWC, IN_F.Z));
}
double ZQ_MATERIALSTREAM::Sigma122330608(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Times(MWC, ZR_N));
}
// Reads only the inlet: its components and its Z, with nothing taken from this stream.
double ZQ_MATERIALSTREAM::Sigma122330928() { return zq::setfn::Sigma(Components(IN_F), Of(IN_F.Z)); }
double ZQ_MATERIALSTREAM::Sigma122332648(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Times(ZN, MWC));
}
double ZQ_MATERIALSTREAM::Sigma122334968(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZMR, ASSAYS, &ZQ_ASSAY::ZMN, outer));
}
double ZQ_MATERIALSTREAM::Sigma122335048(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZMR, BLENDS, &ZQ_BLEND::ZMN, outer));
}
double ZQ_MATERIALSTREAM::Sigma122335768(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(ZMR));
}
// Outlet counterpart: OUT_P's components and its ZREV; Sigma122338048 and Sigma122339888 repeat
// it.
double ZQ_MATERIALSTREAM::Sigma122336648(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(OUT_P), Of(OUT_P.ZREV));
}
double ZQ_MATERIALSTREAM::Sigma122337248(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(*this), Of(ZM));
}
// Components common to the stream and its outlet, pairing MWC with OUT_P.ZREV; Sigma122339648 and
// Sigma122340648 are the same.
double ZQ_MATERIALSTREAM::Sigma122337888(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(Components(*this), Components(OUT_P)), Times(MWC, OUT_P.ZREV));
}
double ZQ_MATERIALSTREAM::Sigma122338048(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(OUT_P), Of(OUT_P.ZREV));
}
// ZMR over all of FEEDINDEX; Sigma122340088 repeats it.
double ZQ_MATERIALSTREAM::Sigma122338848(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZMR));
}
double ZQ_MATERIALSTREAM::Sigma122339648(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(Components(*this), Components(OUT_P)), Times(MWC, OUT_P.ZREV));
}
double ZQ_MATERIALSTREAM::Sigma122339888(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Components(OUT_P), Of(OUT_P.ZREV));
}
double ZQ_MATERIALSTREAM::Sigma122340088(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(FEEDINDEX.v(), Of(ZMR));
}
double ZQ_MATERIALSTREAM::Sigma122340648(ZQ_StringSetIter&) {
  return zq::setfn::Sigma(Intersection(Components(*this), Components(OUT_P)), Times(MWC, OUT_P.ZREV));
}
// The last three rows repeat the ZR rows Sigma121770336, Sigma121771776 and Sigma121771176.
double ZQ_MATERIALSTREAM::Sigma122341168(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(Only(outer, FEEDINDEX.v()), Of(ZR));
}
double ZQ_MATERIALSTREAM::Sigma122341608(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(ASSAYNAMES.v(), TimesHeld(ZR, ASSAYS, &ZQ_ASSAY::ZN, outer));
}
double ZQ_MATERIALSTREAM::Sigma122342448(ZQ_StringSetIter& outer) {
  return zq::setfn::Sigma(BLENDNAMES.v(), TimesHeld(ZR, BLENDS, &ZQ_BLEND::ZN, outer));
}
