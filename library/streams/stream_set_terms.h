// The terms and loop sets of the streams' generated sums (zq::setfn::Sigma): an element of an array at
// the loop member, a product or quotient of two such terms, an array of an assay or blend named by the
// loop member, and the intersections the sums run over. A term whose element is missing is left out.
#pragma once
#include "library/model/lookups.h"
#include "library/model/set_functions.h"
#include "library/properties/property_frame.h"

namespace zq::streams {

// X(m), m the loop member: a text by default, a site number with ZQ_IntegerSetIter.
template <class It = ZQ_StringSetIter, class A>
auto Of(A& a) {
  return [&a](It& m, Get& get) { return get(a.find(m.v())); };
}

// f × g and f / g at the same member; the first factor is read first.
template <class It = ZQ_StringSetIter, class F, class G>
auto Product(F f, G g) {
  return [f, g](It& m, Get& get) {
    const double first = f(m, get);
    return first * g(m, get);
  };
}
template <class It = ZQ_StringSetIter, class F, class G>
auto Quotient(F f, G g) {
  return [f, g](It& m, Get& get) {
    const double first = f(m, get);
    return first / g(m, get);
  };
}

// X(m) × Y(m), X(m) / Y(m).
template <class A, class B>
auto Times(A& a, B& b) {
  return Product(Of(a), Of(b));
}
template <class A, class B>
auto Over(A& a, B& b) {
  return Quotient(Of(a), Of(b));
}

// X(m) × holder(m).Y(c): element m of the stream's array times element c, the outer member, of array Y
// of the assay or blend named m.
template <class A, class H, class M>
auto TimesHeld(A& a, H& holders, M member, const ZQ_StringSetIter& outer) {
  return [&a, &holders, member, &outer](ZQ_StringSetIter& m, Get& get) {
    auto* holder = holders.find(m.v());
    const double first = get(a.find(m.v()));
    return first * get(props::At(holder != nullptr ? &(holder->*member) : nullptr, outer.v()));
  };
}

// A copy of the first set intersected with the second, in the first set's order.
inline ZQ_SetValue Intersection(const ZQ_SetValue& first, const ZQ_SetValue& second) {
  ZQ_SetValue both(first);
  both *= second;
  return both;
}
// {c} ∩ set: the outer member alone when the set holds it, else nothing.
inline ZQ_SetValue Only(const ZQ_StringSetIter& outer, const ZQ_SetValue& set) {
  ZQ_SetValue only = EmptySet();
  only += outer.v();
  only *= set;
  return only;
}

}  // namespace zq::streams
