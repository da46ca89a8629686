// The value of an equation's expression on the current values, each term read as v() reads it, each
// operator as the host evaluates it: a statement's start value and its equation come from one expression.
// A term whose link or element is missing is a miss of the Get, so that the statement is not carried out
// (the walk fails the equation on the same term).
#pragma once
#include <array>
#include <vector>

#include "host/framework/eop_value.h"
#include "library/model/expression.h"
#include "library/model/lookups.h"

namespace zq {

inline double CurrentValue(const VarTerm& t, Get& get) {
  // Every property keeps its current value as a real too, which is what v() of a real one answers.
  struct Current {
    const ZQ_VarParam* property;
    double v() const { return property->Real(); }
  } current{t.property};
  return get(t.property != nullptr ? &current : nullptr);
}
inline double CurrentValue(const NumberTerm& t, Get&) { return t.value; }
inline double CurrentValue(const IntegerTerm& t, Get&) { return t.value; }
inline double CurrentValue(const IteratorTerm& t, Get&) { return t.iterator->v(); }
// A text has no numeric value.
double CurrentValue(const TextTerm&, Get&) = delete;

template <EOp Op>
double CurrentValue(const Nullary<Op>&, Get&) {
  return eop::OperatorValue(Op, {});
}
template <EOp Op, class A>
double CurrentValue(const Unary<Op, A>& u, Get& get) {
  const std::array<double, 1> v{CurrentValue(u.a, get)};
  return eop::OperatorValue(Op, v);
}
template <EOp Op, class A, class B>
double CurrentValue(const Binary<Op, A, B>& b, Get& get) {
  const std::array<double, 2> v{CurrentValue(b.a, get), CurrentValue(b.b, get)};
  return eop::OperatorValue(Op, v);
}
template <EOp Op, class I, class F>
double CurrentValue(const ListOver<Op, I, F>& l, Get& get) {
  std::vector<double> v;
  I it(*l.set);
  while (it.Next()) v.push_back(CurrentValue(Node(l.operand(it)), get));
  return eop::OperatorValue(Op, v);
}
template <EOp Op, class O, class I, class F>
double CurrentValue(const ListOverPairs<Op, O, I, F>& l, Get& get) {
  std::vector<double> v;
  O outer(*l.outer);
  while (outer.Next()) {
    I inner(*l.inner);
    while (inner.Next()) v.push_back(CurrentValue(Node(l.operand(outer, inner)), get));
  }
  return eop::OperatorValue(Op, v);
}
template <class L>
double CurrentValue(const SharedListRef<L>& r, Get& get) {
  return CurrentValue(r.shared->list(), get);
}
// A property (or a pointer to one) standing alone.
template <Operand E>
requires(!IsNode<Bare<E>>::value) double CurrentValue(E&& e, Get& get) { return CurrentValue(Node(e), get); }

}  // namespace zq
