// Expressions of equations, written with C++ operators and named functions so that an equation reads as
// its model writes it: `W - (*IN_WS).W`. They are small value objects; the walker visits them in prefix
// order. An `int` is an integer term and a `double` a number term; other arithmetic types do not convert.
#pragma once
#include <concepts>
#include <type_traits>

#include "host/framework/eop.h"
#include "host/framework/property.h"
#include "host/framework/value.h"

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
// A list operator over the members of a set: one operand per member, in the set's order.
template <EOp Op, class Iterator, class Fn>
struct ListOver {
  const WJValue* set;
  Fn operand;  // Iterator& -> expression
};
template <EOp Op>
struct Nullary {};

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
template <EOp Op>
struct IsNode<Nullary<Op>> : std::true_type {};

template <class T>
using Bare = std::remove_cvref_t<T>;

// What may stand in an expression.
template <class T>
concept Operand = IsNode<Bare<T>>::value || std::derived_from<Bare<T>, ZQ_VarParam> ||
                  std::same_as<Bare<T>, ZQ_IntegerSetIter> || std::same_as < Bare<T>,
double > || std::same_as<Bare<T>, int> || std::same_as<std::decay_t<T>, const char*> ||
    (std::is_pointer_v<Bare<T>> && std::derived_from<std::remove_pointer_t<Bare<T>>, ZQ_VarParam>);

// What makes an operator expression ours: a property, an iterator or a node (not two plain numbers).
template <class T>
concept Symbolic = IsNode<Bare<T>>::value || std::derived_from<Bare<T>, ZQ_VarParam> ||
    std::same_as<Bare<T>, ZQ_IntegerSetIter>;

template <class T>
auto Node(T&& x) {
  using B = Bare<T>;
  if constexpr (IsNode<B>::value)
    return B(x);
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

template <EOp Op, class A, class B>
auto Make(A&& a, B&& b) {
  return Binary<Op, decltype(Node(a)), decltype(Node(b))>{Node(a), Node(b)};
}
template <EOp Op, class A>
auto Make(A&& a) {
  return Unary<Op, decltype(Node(a))>{Node(a)};
}

// Named operators.
template <Operand A>
auto EqualsZero(A&& a) {
  return Make<EOpEqualsZero>(a);
}
template <Operand A>
auto Negate(A&& a) {
  return Make<EOpNegate>(a);
}
template <Operand A>
auto Sqrt(A&& a) {
  return Make<EOpSqrt>(a);
}
template <Operand A>
auto Exp(A&& a) {
  return Make<EOpExp>(a);
}
template <Operand A>
auto Ln(A&& a) {
  return Make<EOpLn>(a);
}
template <Operand A>
auto Abs(A&& a) {
  return Make<EOpAbs>(a);
}
template <Operand A>
auto Square(A&& a) {
  return Make<EOpSquare>(a);
}
template <Operand A>
auto Int(A&& a) {
  return Make<EOpInt>(a);
}
template <Operand A>
auto Latch(A&& a) {
  return Make<EOpLatch>(a);
}
template <Operand A, Operand B>
auto Pow(A&& a, B&& b) {
  return Make<EOpPower>(a, b);
}
template <Operand A, Operand B>
auto Max(A&& a, B&& b) {
  return Make<EOpMax>(a, b);
}
template <Operand A, Operand B>
auto Min(A&& a, B&& b) {
  return Make<EOpMin>(a, b);
}
template <Operand A, Operand B>
auto Delay(A&& a, B&& b) {
  return Make<EOpDelay>(a, b);
}
template <Operand A, Operand B>
auto Equal(A&& a, B&& b) {
  return Make<EOpEqual>(a, b);
}
template <Operand A, Operand B>
auto NotEqual(A&& a, B&& b) {
  return Make<EOpNotEqual>(a, b);
}
template <Operand A, Operand B>
auto Greater(A&& a, B&& b) {
  return Make<EOpGreater>(a, b);
}
template <Operand A, Operand B>
auto Less(A&& a, B&& b) {
  return Make<EOpLess>(a, b);
}
template <Operand A, Operand B>
auto GreaterEqual(A&& a, B&& b) {
  return Make<EOpGreaterEqual>(a, b);
}
template <Operand A, Operand B>
auto LessEqual(A&& a, B&& b) {
  return Make<EOpLessEqual>(a, b);
}
template <Operand A, Operand B>
auto And(A&& a, B&& b) {
  return Make<EOpAnd>(a, b);
}
template <Operand A, Operand B>
auto Or(A&& a, B&& b) {
  return Make<EOpOr>(a, b);
}
inline auto Time() { return Nullary<EOpTime>{}; }

// Lists over a set; `operand` receives the iterator positioned on each member.
template <class Fn>
auto Sigma(const WJValue& set, Fn operand) {
  return ListOver<EOpSigma, ZQ_IntegerSetIter, Fn>{&set, operand};
}
template <class Fn>
auto SigmaText(const WJValue& set, Fn operand) {
  return ListOver<EOpSigma, ZQ_StringSetIter, Fn>{&set, operand};
}
template <class Fn>
auto ProductList(const WJValue& set, Fn operand) {
  return ListOver<EOpProductList, ZQ_IntegerSetIter, Fn>{&set, operand};
}
template <class Fn>
auto MaxList(const WJValue& set, Fn operand) {
  return ListOver<EOpMaxList, ZQ_IntegerSetIter, Fn>{&set, operand};
}
template <class Fn>
auto MinList(const WJValue& set, Fn operand) {
  return ListOver<EOpMinList, ZQ_IntegerSetIter, Fn>{&set, operand};
}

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
