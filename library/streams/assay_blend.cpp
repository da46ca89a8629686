/*
 * Writes the assay and blend models once, as a template over the concrete type. Statements gives
 * ZN its value of 0 and fixes it. Equations ties ZMN to ZN through the stream's MWC, and on a
 * standard-volume basis only, ties ZVLSTDN to ZN through VLSTDC. The Sum helpers compute the
 * component sums that each type's numbered set functions return. ZQ_ASSAY and ZQ_BLEND both
 * instantiate the template and only forward those set functions.
 */
#include "library/streams/assay_blend.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/model/set_functions.h"
#include "library/properties/property_frame.h"

using zq::props::At;
using zq::props::Components;

namespace zq::streams {

template <class Self>
void Fractions<Self>::Members(Registrar& r) {
  r.add(COMPBASIS, "COMPBASIS");
  r.add(FLOWBASIS, "FLOWBASIS");
  r.add(MWC, "MWC");
  r.add(VLSTDC, "VLSTDC");
  r.add(ZN, "ZN");
  r.add(ZMN, "ZMN");
  r.add(ZVLSTDN, "ZVLSTDN");
}

template <class Self>
void Fractions<Self>::Dims(Dimensions& d) {
  // All three fraction arrays span the enclosing component list, so they share one index.
  d.over(ZN, *this->ComponentList());
  d.over(ZMN, *this->ComponentList());
  d.over(ZVLSTDN, *this->ComponentList());
}

template <class Self>
void Fractions<Self>::Statements(::zq::Statements& s) {
  const ZQ_SetValue& comps = Components(*this);
  // ZN starts at 0 and is fixed, so the composition must be given to the model.
  for (auto& z : Elements(ZN, comps)) s.value(1, z, 0.0);
  for (auto& z : Elements(ZN, comps)) s.spec(2, z, SpecFixed);
}

template <class Self>
void Fractions<Self>::Equations(EqnWalk& w) {
  const ZQ_SetValue& comps = props::Components(w, *this);
  auto* MWC_ = MWC.get();
  auto* VLSTDC_ = VLSTDC.get();
  auto zn = [&](ZQ_StringSetIter& d) { return Node(ZN.find(d.v())); };

  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    // Multiplied out so that no division by the sum appears: ZMN_c times the sum of MW·z equals
    // the sum of z times z_c·MW_c. With z = (0.5, 0.5) and MWC = (2, 6), the sum is 4, giving ZMN
    // = (0.25, 0.75).
    w.eq(1, "ZQ_Eqn1", Node(ZMN.find(c.v())) * SigmaText(comps, [&](ZQ_StringSetIter& d) {
                         return Node(At(MWC_, d.v())) * zn(d);
                       }) - (SigmaText(comps, zn) * zn(c)) * Node(At(MWC_, c.v())));
  });

  // The volume basis is the enclosing stream's; without the stream it cannot be told, and the walk fails.
  ZQ_STRINGPARAMETER* flowBasis = FLOWBASIS.get();
  ZQ_STRINGPARAMETER* compBasis = COMPBASIS.get();
  // The missing-basis check comes after equation 1, so the mass fractions are written even when
  // the walk then fails.
  if (flowBasis == nullptr || compBasis == nullptr) {
    w.fail();
    return;
  }
  static const ZQ_StrSetValue volumeBases("StdVol-Flow\"StdVol-Frac\"");
  // Volume basis means FLOWBASIS is StdVol or COMPBASIS is in volumeBases. Otherwise ZVLSTDN gets
  // no equation.
  const bool volume =
      TextIs(w.read(*flowBasis), "StdVol") || StringInSet(w.read(*compBasis), volumeBases) != 0;
  if (!volume) return;
  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    // This has the same form as equation 1, with VLSTDC in place of MWC.
    w.eq(2, "ZQ_Eqn2", Node(ZVLSTDN.find(c.v())) * SigmaText(comps, [&](ZQ_StringSetIter& d) {
                         return zn(d) * Node(At(VLSTDC_, d.v()));
                       }) - (SigmaText(comps, zn) * zn(c)) * Node(At(VLSTDC_, c.v())));
  });
}

template <class Self>
double Fractions<Self>::SumZ() {
  // Each sum runs over the same component set that the equations use; get reads each value it
  // needs.
  return setfn::Sigma(Components(*this), [&](ZQ_StringSetIter& d, Get& get) { return get(ZN.find(d.v())); });
}
template <class Self>
double Fractions<Self>::SumMwZ() {
  return setfn::Sigma(Components(*this), [&](ZQ_StringSetIter& d, Get& get) {
    return get(At(MWC.get(), d.v())) * get(ZN.find(d.v()));
  });
}
template <class Self>
double Fractions<Self>::SumZVl() {
  return setfn::Sigma(Components(*this), [&](ZQ_StringSetIter& d, Get& get) {
    return get(ZN.find(d.v())) * get(At(VLSTDC.get(), d.v()));
  });
}

template class Fractions<ZQ_ASSAY>;
template class Fractions<ZQ_BLEND>;

}  // namespace zq::streams

// Each numbered set function ignores its iterator and returns one template sum. Two of them return
// the same sum of ZN.
ZQ_GENERATED_TYPE_BASICS(ZQ_ASSAY, Model, ASSAY)
double ZQ_ASSAY::Sigma121732816(ZQ_StringSetIter&) { return SumZ(); }
double ZQ_ASSAY::Sigma121733456(ZQ_StringSetIter&) { return SumMwZ(); }
double ZQ_ASSAY::Sigma121734376(ZQ_StringSetIter&) { return SumZVl(); }
double ZQ_ASSAY::Sigma121734576(ZQ_StringSetIter&) { return SumZ(); }

ZQ_GENERATED_TYPE_BASICS(ZQ_BLEND, Model, BLEND)
double ZQ_BLEND::Sigma121736456(ZQ_StringSetIter&) { return SumZ(); }
double ZQ_BLEND::Sigma121735536(ZQ_StringSetIter&) { return SumMwZ(); }
double ZQ_BLEND::Sigma121737776(ZQ_StringSetIter&) { return SumZVl(); }
double ZQ_BLEND::Sigma121736576(ZQ_StringSetIter&) { return SumZ(); }

ZQ_EXPORT_TYPE(ASSAY)
ZQ_EXPORT_TYPE(BLEND)

ZQ_INSTANTIATE_ROW(ZQ_ASSAY, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_BLEND, ZQ_ARRAY_S)
