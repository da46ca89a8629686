/*
 * Helpers that put a polymer stream into the state a test Config describes. Apply always sets the
 * stream's options through Options. Only when the Config asks for a selection does it go on to
 * write the polymer, catalyst, segment, site and attribute sets on the stream, on both ports and
 * on the submodels. Names become set values through Texts, which ends each name with a quote. Text
 * skips a null text, so Config fields left null leave their properties untouched.
 */
#include "tests/streams/polymer_stream_support.h"

namespace zq::test::polymer {

namespace {

ZQ_StrSetValue Texts(const Names& names) {
  // An empty list gives the empty literal.
  std::string literal;
  for (const std::string& n : names) literal += n + "\"";
  return ZQ_StrSetValue(literal.c_str());
}

// A null text leaves the property as it was, so Config fields left null keep the stream's current
// values.
void Text(ZQ_VarParamProp& p, const char* text) {
  if (text != nullptr) p.SetUserValue(WJValue(text));
}

void Flag(ZQ_VarParamProp& p, bool flag) { p.SetUserValue(WJValue(flag)); }

// The submodels hold a segment the stream lacks besides one it has; the sensor holds the stream's.
template <class Array>
void SubmodelSegments(Array& array, const ZQ_StrSetValue& segments) {
  // Only element 1 is written, and only when the array has it.
  if (auto* element = array.find(1)) element->SEGMENTS.SetUserValue(segments);
}

void Options(ZQ_POLYMERSTREAM& s, const Config& c) {
  Text(s.POLYMER_IN_STREAM, c.polymer);
  Text(s.CATALYST_IN_STREAM, c.catalyst);
  Text(s.DERIVEDATTRIBUTES, c.derived);
  Text(s.SENSORACTIVE, c.sensor);
  Text(s.VALIDPHASES, c.phases);
  Text(s.FLOWBASIS, c.flowBasis);
  Text(s.COMPBASIS, c.compBasis);
  Text(s.PASSTHROUGH, c.passThrough);
  Flag(s.IN_F.PortConnected, c.connected);
  // A negative totalFlowSpec leaves the flag alone; 1 sets it and any other value clears it.
  if (c.totalFlowSpec >= 0) Flag(s.TOTFLOWSPEC, c.totalFlowSpec == 1);
  // A nonzero totalsSpec goes to the SPEC of all four totals.
  if (c.totalsSpec != 0)
    for (ZQ_REALVARIABLE* total :
         {static_cast<ZQ_REALVARIABLE*>(&s.FR), static_cast<ZQ_REALVARIABLE*>(&s.FMR),
          static_cast<ZQ_REALVARIABLE*>(&s.FVR), static_cast<ZQ_REALVARIABLE*>(&s.FVLSTDR)})
      total->SPEC().SetUserValue(WJValue(c.totalsSpec));
  if (c.assays) {
    Flag(s.ASSAYBLEND, true);
    // The feed components include the one assay and the one blend named below.
    s.FEEDCOMPS.SetUserValue(ZQ_StrSetValue("A\"OIL1\"MIX1\""));
    s.ASSAYNAMES.SetUserValue(ZQ_StrSetValue("OIL1\""));
    s.BLENDNAMES.SetUserValue(ZQ_StrSetValue("MIX1\""));
  }
  if (c.slipMatched) Flag(s.IN_F.SLIP.ISMATCHED(), true);
  // Optional members are written only when the stream has them.
  if (c.distType != nullptr)
    if (ZQ_DISTTYPES* type = s.DISTTYPE.get()) Text(*type, c.distType);
  if (c.points != nullptr) s.RSET.SetUserValue(ZQ_IntSetValue(c.points));
  if (c.distribution) {
    if (ZQ_ONOFF* distribution = s.DISTRIBUTION.get()) Text(*distribution, "On");
    if (ZQ_INTEGERPARAMETER* points = s.NPTSMWD.get()) points->SetUserValue(WJValue(2));
  }
}

}  // namespace

// Joins the six attribute lists in this order and keeps any duplicates.
Names AllNames(const Config& c) {
  Names all;
  for (const Names* list : {&c.atts, &c.segatts, &c.siteatts, &c.sitesegatts, &c.catatts, &c.catsiteatts})
    all.insert(all.end(), list->begin(), list->end());
  return all;
}

void Apply(ZQ_POLYMERSTREAM& s, const Config& c) {
  Options(s, c);
  // Without a selection, only the options are applied.
  if (!c.selection) return;
  s.POLYMER.SetUserValue(Texts(c.polymers));
  s.CATALYST.SetUserValue(Texts(c.catalysts));
  s.SEGMENTS.SetUserValue(Texts(c.segments));
  s.NSITES.SetUserValue(WJValue(c.sites));
  s.SITES.SetUserValue(ZQ_IntSetValue(1, c.sites));
  s.ATTS.SetUserValue(Texts(c.atts));
  s.SEGATTS.SetUserValue(Texts(c.segatts));
  s.SITEATTS.SetUserValue(Texts(c.siteatts));
  s.SITESEGATTS.SetUserValue(Texts(c.sitesegatts));
  s.CATATTS.SetUserValue(Texts(c.catatts));
  s.CATSITEATTS.SetUserValue(Texts(c.catsiteatts));
  const ZQ_StrSetValue other = Texts({"S2", "X"});
  SubmodelSegments(s.PVAP, other);
  SubmodelSegments(s.PLIQ, other);
  SubmodelSegments(s.PLIQW, other);
  SubmodelSegments(s.PFLASH2, other);
  SubmodelSegments(s.PFLASH2W, other);
  SubmodelSegments(s.PFLASH3, other);
  SubmodelSegments(s.SSENSOR, Texts(c.segments));
  // c.scales, when given, replaces the joined attribute lists.
  s.ALLATTS.SetUserValue(Texts(c.scales != nullptr ? *c.scales : AllNames(c)));
  for (ZQ_MATERIALPORTRP* port : {&s.IN_F, &s.OUT_P}) {
    const bool in = port == &s.IN_F;
    port->SEGMENTS.SetUserValue(Texts(c.segments));
    port->SITES.SetUserValue(ZQ_IntSetValue(1, c.sites));
    port->ATTS.SetUserValue(Texts(c.atts));
    port->SEGATTS.SetUserValue(Texts(c.segatts));
    port->SITEATTS.SetUserValue(Texts(c.siteatts));
    port->SITESEGATTS.SetUserValue(Texts(c.sitesegatts));
    // Only the inlet can take its own catalyst attribute list.
    port->CATATTS.SetUserValue(Texts(in && c.inletCatatts != nullptr ? *c.inletCatatts : c.catatts));
    port->CATSITEATTS.SetUserValue(Texts(c.catsiteatts));
  }
  // At the inlet, the matched flags of ZMOM and SZMOM follow zmomMatched, where those elements
  // exist.
  if (ZQ_POLATTRIBUTES* zmom = s.IN_F.POLSCALAR.find("ZMOM"))
    zmom->ISMATCHED().SetUserValue(WJValue(c.zmomMatched));
  if (ZQ_POLATTRIBUTES* szmom = s.IN_F.POLSITE.find(1, "SZMOM"))
    szmom->ISMATCHED().SetUserValue(WJValue(c.zmomMatched));
}

}  // namespace zq::test::polymer
