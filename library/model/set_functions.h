// The generated set functions: a sum, product, maximum, minimum or union of one term over the members of
// a set, evaluated on current values. A type defines each of its set functions, under its numeric name,
// in one statement through this mechanism:
//
//   double ZQ_PROPS_FLASH2::Sigma118335992() {
//     return zq::setfn::Sigma(ComponentSet(), [&](ZQ_StringSetIter& i, zq::Get& get) {
//       return get(Y.find(i.v()));
//     });
//   }
//
// The term names the kind of each loop by its iterator parameter (ZQ_IntegerSetIter& or
// ZQ_StringSetIter&), one per set, outermost first; an aggregate over several index sets at once takes
// zq::setfn::Each(first, second, ...) and treats each combination as one member. Iterators of enclosing
// loops are captured by the term and never advanced. A term that looks up elements or links takes a
// trailing `zq::Get&` and reads through it: a lookup that finds nothing leaves that member's term
// out, so a missing element never reaches a dereference.
//
// Sigma, Prod, Max and Min keep no state. A union function owns one function-local static `result`,
// shared by every instance of its type and cleared on each call, so a caller copies or uses it at once:
//
//   ZQ_SetValue& ZQ_X::UnionFn115551664() {
//     static ZQ_SetValue result = EmptySet();
//     return zq::setfn::Union(result, PHASES.v(), [&](ZQ_StringSetIter& p) { return p.v(); });
//   }
#pragma once
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>

#include "host/framework/value.h"
#include "library/frame/helpers.h"
#include "library/model/lookups.h"

namespace zq::setfn {

// Several index sets walked as one, the first outermost.
template <std::size_t N>
struct Sets {
  std::array<const WJValue*, N> sets;
};
template <class... S>
Sets<sizeof...(S)> Each(const S&... sets) {
  return {{&static_cast<const WJValue&>(sets)...}};
}

namespace detail {

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
  using Params = std::tuple<std::remove_cvref_t<A>...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (C::*)(A...) const> {};

template <class Term, std::size_t N>
struct TermOf {
  using Params = typename Signature<Term>::Params;
  static constexpr std::size_t kParams = std::tuple_size_v<Params>;
  static constexpr bool kTakesGet =
      kParams == N + 1 && std::is_same_v<std::tuple_element_t<kParams - 1, Params>, ::zq::Get>;
  static_assert(kParams == N || kTakesGet,
                "a term takes one iterator per set, outermost first, and may take a trailing Get&");
  template <std::size_t I>
  using Iterator = std::tuple_element_t<I, Params>;
};

template <class It>
constexpr bool kIterator = std::is_same_v<It, ZQ_IntegerSetIter> || std::is_same_v<It, ZQ_StringSetIter>;

// Calls visit(iterators...) for each combination of members, in order, until it answers false.
template <class Term, std::size_t N, std::size_t I = 0, class Visit, class... Its>
bool Nest(const std::array<const WJValue*, N>& sets, Visit& visit, Its&... outer) {
  if constexpr (I == N) {
    return visit(outer...);
  } else {
    using It = typename TermOf<Term, N>::template Iterator<I>;
    static_assert(kIterator<It>, "each loop is over an integer set or a text set");
    It it(*sets[I]);
    while (it.Next())
      if (!Nest<Term, N, I + 1>(sets, visit, outer..., it)) return false;
    return true;
  }
}

// The term at the current members, or nothing when a lookup found nothing.
template <class Term, std::size_t N, class... Its>
auto Evaluate(Term& term, Its&... its) {
  if constexpr (TermOf<Term, N>::kTakesGet) {
    ::zq::Get get;
    auto value = term(its..., get);
    return get.missing() ? std::optional<decltype(value)>() : std::optional<decltype(value)>(value);
  } else {
    return std::optional<decltype(term(its...))>(term(its...));
  }
}

// Runs step(evaluate) per member; step evaluates the term only where it needs it and answers whether to
// go on.
template <class Term, std::size_t N, class Step>
void Walk(const Sets<N>& over, Term& term, Step&& step) {
  auto visit = [&](auto&... its) { return step([&] { return Evaluate<Term, N>(term, its...); }); };
  Nest<Term, N>(over.sets, visit);
}

inline Sets<1> One(const WJValue& set) { return {{&set}}; }
template <std::size_t N>
const Sets<N>& One(const Sets<N>& sets) {
  return sets;
}

// A position counter that counts down to the selected member and then stays below 0 (never wraps).
inline bool AtPosition(int& position) {
  const bool here = position == 0;
  if (position >= 0) --position;
  return here;
}

}  // namespace detail

inline constexpr double kMaxStart = -std::numeric_limits<double>::max();
inline constexpr double kMinStart = std::numeric_limits<double>::max();

// The sum, from 0.0, adding each term in set order.
template <class SetOrSets, class Term>
double Sigma(const SetOrSets& set, Term term) {
  double acc = 0.0;
  detail::Walk(detail::One(set), term, [&](auto evaluate) {
    if (auto t = evaluate()) acc = *t + acc;
    return true;
  });
  return acc;
}

// The product, from 1.0, leaving out the member at 0-based position p (none when p is negative or past
// the last member).
template <class SetOrSets, class Term>
double Prod(const SetOrSets& set, int p, Term term) {
  double acc = 1.0;
  detail::Walk(detail::One(set), term, [&](auto evaluate) {
    if (detail::AtPosition(p)) return true;
    if (auto t = evaluate()) acc = *t * acc;
    return true;
  });
  return acc;
}

namespace detail {
// k = -1: the extreme over the set, acc := step(acc, term); k >= 0: 1.0 when the term of the member at
// position k equals x exactly, else 0.0 (a missing term equals nothing). A k past the last member, or
// below -1, gives the start value.
template <class SetOrSets, class Term, class Step>
double Extreme(const SetOrSets& set, int k, double x, Term& term, double start, Step step) {
  double acc = start;
  const bool select = k != -1;
  Walk(One(set), term, [&](auto evaluate) {
    if (select) {
      if (!AtPosition(k)) return true;
      auto t = evaluate();
      acc = t && static_cast<double>(*t) == x ? 1.0 : 0.0;
      return false;
    }
    if (auto t = evaluate()) acc = step(acc, static_cast<double>(*t));
    return true;
  });
  return acc;
}
}  // namespace detail

// The maximum: the running value is kept when it is not below the term; an unordered pair takes the term.
template <class SetOrSets, class Term>
double Max(const SetOrSets& set, int k, double x, Term term) {
  return detail::Extreme(set, k, x, term, kMaxStart, [](double acc, double t) { return MaxOfTwo(acc, t); });
}

// The minimum: the running value is kept when it is not above the term; an unordered pair takes the term.
template <class SetOrSets, class Term>
double Min(const SetOrSets& set, int k, double x, Term term) {
  return detail::Extreme(set, k, x, term, kMinStart, [](double acc, double t) { return MinOfTwo(acc, t); });
}

// The union of the terms (integers, texts or sets) into `result`, which is cleared first.
template <class SetOrSets, class Term>
ZQ_SetValue& Union(ZQ_SetValue& result, const SetOrSets& set, Term term) {
  result.Clear(0);
  int count = 0;
  detail::Walk(detail::One(set), term, [&](auto evaluate) {
    auto t = evaluate();
    if (!t) return true;
    const ZQ_SetValue member(*t);
    if (count++ == 0)
      result = member;
    else
      result += member;
    return true;
  });
  return result;
}

}  // namespace zq::setfn
