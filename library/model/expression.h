// Expressions of equations, written with C++ operators and named functions so that an equation reads as
// its model writes it: `W - (*IN_WS).W`. They are small value objects; the walker visits them in prefix
// order. An `int` is an integer term and a `double` a number term; other arithmetic types do not convert.
#pragma once
#include <concepts>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/framework/eop.h"
#include "host/framework/property.h"
#include "host/framework/value.h"
#include "library/frame/table_cells.h"

namespace zq {

struct VarTerm {
  ZQ_VarParam* property;  // null when the link or element it stands for is missing
};
struct NumberTerm {
  double value;
};
struct IntegerTerm {
  int value;
};
struct TextTerm {
  const char* text;
};
struct IteratorTerm {
  ZQ_IntegerSetIter* iterator;
};
template <EOp Op, class A>
struct Unary {
  A a;
};
template <EOp Op, class A, class B>
struct Binary {
  A a;
  B b;
};
template <class T>
auto Node(T&& x);

// A list's operands as one walk made them, with the iterators they refer to, for the next walk over the
// same tree to take instead of looking every element up again. A copied node starts without them.
template <class N, class... Iterators>
struct MadeOperands {
  MadeOperands() = default;
  MadeOperands(const MadeOperands&) {}
  MadeOperands& operator=(const MadeOperands&) { return *this; }
  std::tuple<std::optional<Iterators>...> iterators;
  std::vector<N> nodes;
  bool made = false;
};

// A list operator over the members of a set: one operand per member, in the set's order.
template <EOp Op, class Iterator, class Fn>
struct ListOver {
  const WJValue* set;
  Fn operand;  // Iterator& -> expression
  mutable MadeOperands<decltype(Node(std::declval<const Fn&>()(std::declval<Iterator&>()))), Iterator> made;
};
// A list operator over the members of two sets, the second running inside the first: one operand per
// pair, all under the one list.
template <EOp Op, class Outer, class Inner, class Fn>
struct ListOverPairs {
  const WJValue* outer;
  const WJValue* inner;
  Fn operand;  // (Outer&, Inner&) -> expression
  mutable MadeOperands<
      decltype(Node(std::declval<const Fn&>()(std::declval<Outer&>(), std::declval<Inner&>()))), Outer, Inner>
      made;
};
template <EOp Op>
struct Nullary {};

// A list stated once, before the loop whose statements use it (zq::Shared): each walk makes its operands
// the first time a statement needs them, and every statement of the walk replays them, so that a loop over
// n members looks the list's elements up n times instead of n². Its operands must not depend on the loop's
// iterator, which is not in scope where the list is stated. It keeps its own copies of its sets, so that a
// set made for it (an intersection) may go, and it stays where it was made: statements point at it.
template <class L>
class SharedList {
 public:
  explicit SharedList(L list) : m_list(std::move(list)) {
    if constexpr (requires { m_list.set; }) {
      m_sets[0] = *m_list.set;
      m_list.set = &m_sets[0];
    } else {
      m_sets[0] = *m_list.outer;
      m_sets[1] = *m_list.inner;
      m_list.outer = &m_sets[0];
      m_list.inner = &m_sets[1];
    }
  }
  SharedList(const SharedList&) = delete;
  SharedList& operator=(const SharedList&) = delete;

  using List = L;
  const L& list() const { return m_list; }

 private:
  friend class EqnWalk;
  L m_list;
  WJValue m_sets[2];
  // The walk that made its operands (0: none yet) and whether every operand was complete.
  mutable unsigned long long m_walk = 0;
  mutable bool m_complete = false;
};
// A statement's reference to a shared list.
template <class L>
struct SharedListRef {
  const SharedList<L>* shared;
};

template <EOp Op, class I, class F>
SharedList<ListOver<Op, I, F>> Shared(ListOver<Op, I, F> list) {
  return SharedList<ListOver<Op, I, F>>(std::move(list));
}
template <EOp Op, class O, class I, class F>
SharedList<ListOverPairs<Op, O, I, F>> Shared(ListOverPairs<Op, O, I, F> list) {
  return SharedList<ListOverPairs<Op, O, I, F>>(std::move(list));
}

template <class T>
struct IsNode : std::false_type {};
template <>
struct IsNode<VarTerm> : std::true_type {};
template <>
struct IsNode<NumberTerm> : std::true_type {};
template <>
struct IsNode<IntegerTerm> : std::true_type {};
template <>
struct IsNode<TextTerm> : std::true_type {};
template <>
struct IsNode<IteratorTerm> : std::true_type {};
template <EOp Op, class A>
struct IsNode<Unary<Op, A>> : std::true_type {};
template <EOp Op, class A, class B>
struct IsNode<Binary<Op, A, B>> : std::true_type {};
template <EOp Op, class I, class F>
struct IsNode<ListOver<Op, I, F>> : std::true_type {};
template <EOp Op, class O, class I, class F>
struct IsNode<ListOverPairs<Op, O, I, F>> : std::true_type {};
template <EOp Op>
struct IsNode<Nullary<Op>> : std::true_type {};
template <class L>
struct IsNode<SharedListRef<L>> : std::true_type {};
template <class T>
struct IsSharedList : std::false_type {};
template <class L>
struct IsSharedList<SharedList<L>> : std::true_type {};

template <class T>
using Bare = std::remove_cvref_t<T>;

// A shared list stands in an expression by name only: the statements point at it.
template <class T>
concept NamedSharedList = IsSharedList<Bare<T>>::value && std::is_lvalue_reference_v<T>;

// What may stand in an expression.
template <class T>
concept Operand = IsNode<Bare<T>>::value || NamedSharedList<T> || std::derived_from<Bare<T>, ZQ_VarParam> ||
                  std::same_as<Bare<T>, ZQ_IntegerSetIter> || std::same_as < Bare<T>,
double > || std::same_as<Bare<T>, int> || std::same_as<std::decay_t<T>, const char*> ||
    (std::is_pointer_v<Bare<T>> && std::derived_from<std::remove_pointer_t<Bare<T>>, ZQ_VarParam>);

// What makes an operator expression ours: a property, an iterator or a node (not two plain numbers).
template <class T>
concept Symbolic = IsNode<Bare<T>>::value || NamedSharedList<T> || std::derived_from<Bare<T>, ZQ_VarParam> ||
    std::same_as<Bare<T>, ZQ_IntegerSetIter>;

template <class T>
auto Node(T&& x) {
  using B = Bare<T>;
  if constexpr (IsNode<B>::value)
    return B(x);
  else if constexpr (IsSharedList<B>::value)
    return SharedListRef<typename B::List>{&x};
  else if constexpr (std::derived_from<B, ZQ_VarParam>)
    return VarTerm{const_cast<ZQ_VarParam*>(static_cast<const ZQ_VarParam*>(&x))};
  else if constexpr (std::is_pointer_v<B>)
    return VarTerm{x};
  else if constexpr (std::same_as<B, ZQ_IntegerSetIter>)
    return IteratorTerm{const_cast<ZQ_IntegerSetIter*>(&x)};
  else if constexpr (std::same_as<B, double>)
    return NumberTerm{x};
  else if constexpr (std::same_as<B, int>)
    return IntegerTerm{x};
  else
    return TextTerm{x};
}

template <EOp Op>
auto Make() {
  return Nullary<Op>{};
}
template <EOp Op, class A>
auto Make(A&& a) {
  return Unary<Op, decltype(Node(a))>{Node(a)};
}
template <EOp Op, class A, class B>
auto Make(A&& a, B&& b) {
  return Binary<Op, decltype(Node(a)), decltype(Node(b))>{Node(a), Node(b)};
}

// The named operators, one for each row of the operator table that names one: Sqrt(x), Pow(x, y),
// Time(), ... over operands; and each list operator twice, over a set of integers (Sigma) and over a set
// of texts (SigmaText), its `operand` receiving the iterator positioned on each member; and over the
// pairs of two sets (SigmaPairs<OuterIterator, InnerIterator>), the second set running inside the first.
#define ZQ_NAMED_OPERATOR(Function, Name, Arity, Form) ZQ_NAMED_OPERATOR_##Form(Function, Name, Arity)
#define ZQ_NAMED_OPERATOR_NODE(Function, Name, Arity) \
  template <Operand... A>                             \
  requires(sizeof...(A) == (Arity)) auto Function(A&&... a) { return Make<Name>(a...); }
#define ZQ_NAMED_OPERATOR_Root ZQ_NAMED_OPERATOR_NODE
#define ZQ_NAMED_OPERATOR_Prefix ZQ_NAMED_OPERATOR_NODE
#define ZQ_NAMED_OPERATOR_Infix ZQ_NAMED_OPERATOR_NODE
#define ZQ_NAMED_OPERATOR_Call ZQ_NAMED_OPERATOR_NODE
#define ZQ_NAMED_OPERATOR_List(Function, Name, Arity)                            \
  template <class Fn>                                                            \
  auto Function(const WJValue& set, Fn operand) {                                \
    return ListOver<Name, ZQ_IntegerSetIter, Fn>{&set, operand};                 \
  }                                                                              \
  template <class Fn>                                                            \
  auto Function##Text(const WJValue& set, Fn operand) {                          \
    return ListOver<Name, ZQ_StringSetIter, Fn>{&set, operand};                  \
  }                                                                              \
  template <class Outer, class Inner, class Fn>                                  \
  auto Function##Pairs(const WJValue& outer, const WJValue& inner, Fn operand) { \
    return ListOverPairs<Name, Outer, Inner, Fn>{&outer, &inner, operand};       \
  }
#define ZQ_EOP(Name, Code, Arity, Form, Spelling, Precedence, Function, Value) \
  ZQ_CELL(Function, ZQ_NAMED_OPERATOR, Name, Arity, Form)
#include "host/framework/eop.def"
#undef ZQ_EOP
#undef ZQ_NAMED_OPERATOR
#undef ZQ_NAMED_OPERATOR_NODE
#undef ZQ_NAMED_OPERATOR_Root
#undef ZQ_NAMED_OPERATOR_Prefix
#undef ZQ_NAMED_OPERATOR_Infix
#undef ZQ_NAMED_OPERATOR_Call
#undef ZQ_NAMED_OPERATOR_List

}  // namespace zq

// Arithmetic operators over properties, iterators and expressions (never over two plain numbers).
template <zq::Operand A, zq::Operand B>
requires(zq::Symbolic<A> || zq::Symbolic<B>) auto operator+(A&& a, B&& b) { return zq::Make<EOpAdd>(a, b); }
template <zq::Operand A, zq::Operand B>
requires(zq::Symbolic<A> || zq::Symbolic<B>) auto operator-(A&& a, B&& b) {
  return zq::Make<EOpSubtract>(a, b);
}
template <zq::Operand A, zq::Operand B>
requires(zq::Symbolic<A> || zq::Symbolic<B>) auto operator*(A&& a, B&& b) {
  return zq::Make<EOpMultiply>(a, b);
}
template <zq::Operand A, zq::Operand B>
requires(zq::Symbolic<A> || zq::Symbolic<B>) auto operator/(A&& a, B&& b) {
  return zq::Make<EOpDivide>(a, b);
}
template <zq::Symbolic A>
auto operator-(A&& a) {
  return zq::Make<EOpNegate>(a);
}
