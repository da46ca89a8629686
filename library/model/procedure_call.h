// Procedure calls in an equation section:
//   w.call<ZQProc_PFLASH>(2, "Proc_flash", {.callSiteId = 7, .mode = 100, .list = &ComponentList()},
//                         T, P, zq::each(Z, comps), zq::each(Y, comps), zq::each(X, comps), VF, HV, HL);
// A scalar argument is a property (or a pointer to one, null when its link is missing) passed by
// reference, or an int, double, text or set iterator passed by value; an array argument is zq::each over
// the array's index sets. Everything a call needs is looked up before its first host call, so a missing
// link or element fails the walk at the call in both modes.
#pragma once
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "library/frame/allocation.h"
#include "library/model/elements.h"
#include "library/model/eqn_walk.h"

namespace zq {

struct ProcedureSite {
  int callSiteId;              // distinct per call site of the library
  int mode;                    // handed to the objects' SetMode
  ZQ_COMPONENTLISTNAME* list;  // the component list the objects are given, where their class takes one
  int procEquationFlag = 0;    // handed to every equation of the call
};

// The elements of an array over its index sets, the first index running fastest.
template <class Array, std::size_t N>
struct ArrayArgument {
  Array* array;
  std::array<WJValue, N> sets;

  // Calls fn with each element (null where it is missing), in the order of the description.
  template <class Fn>
  void ForEach(Fn&& fn) const {
    Combination<N> at{sets};
    if (at.Empty()) return;
    do fn(at.Find(*array));
    while (at.Next(true));
  }
};

template <class Array, class... Sets>
ArrayArgument<Array, sizeof...(Sets)> each(Array& array, const Sets&... sets) {
  static_assert(sizeof...(Sets) >= 1, "an array runs over at least one set");
  return {&array, {WJValue(sets)...}};
}
// An array reached through a link: null while the link is missing, which fails the call at its site.
template <class Array, class... Sets>
ArrayArgument<Array, sizeof...(Sets)> each(Array* array, const Sets&... sets) {
  static_assert(sizeof...(Sets) >= 1, "an array runs over at least one set");
  return {array, {WJValue(sets)...}};
}

// A cut through an array at a fixed first index: the elements over the members of its other index sets,
// the second index running fastest (a row of a two-index array is a vector, a slice of a three-index one
// a matrix).
template <class Array, class First, std::size_t N>
struct RowArgument {
  Array* array;
  First first;
  std::array<WJValue, N> sets;

  template <class Fn>
  void ForEach(Fn&& fn) const {
    Combination<N> at{sets};
    if (at.Empty()) return;
    do fn(at.Find(*array, first));
    while (at.Next(true));
  }
};

template <class Array, class First, class... Sets>
RowArgument<Array, First, sizeof...(Sets)> row(Array& array, First first, const Sets&... sets) {
  static_assert(sizeof...(Sets) >= 1, "a cut runs over at least one set");
  return {&array, first, {WJValue(sets)...}};
}

// One column of a two-index array: the elements over the members of a set at a fixed last index, handed
// over as a vector.
template <class Array, class Last>
struct ColumnArgument {
  Array* array;
  Last last;
  std::array<WJValue, 1> sets;

  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (int i = 0; i < sets[0].SetSize(); ++i) fn(array->find(SetMember{&sets[0], i}, last));
  }
};

template <class Array, class Set, class Last>
ColumnArgument<Array, Last> column(Array& array, const Set& set, Last last) {
  return {&array, last, {WJValue(set)}};
}

namespace procedure_args {

template <class T>
struct Dims : std::integral_constant<int, 0> {};
template <class Array, std::size_t N>
struct Dims<ArrayArgument<Array, N>> : std::integral_constant<int, static_cast<int>(N)> {};
template <class Array, class First, std::size_t N>
struct Dims<RowArgument<Array, First, N>> : std::integral_constant<int, static_cast<int>(N)> {};
template <class Array, class Last>
struct Dims<ColumnArgument<Array, Last>> : std::integral_constant<int, 1> {};

template <class T>
constexpr bool kConstant =
    std::is_same_v<T, int> || std::is_same_v<T, double> || std::is_same_v<T, const char*> ||
    std::is_same_v<T, char*> || std::is_same_v<T, ZQ_IntegerSetIter> || std::is_same_v<T, ZQ_StringSetIter>;

// Each argument has the shape of its position: as many dimensions as the class gives it, and a constant
// only at a scalar input.
template <class Proc, class... Args, std::size_t... I>
constexpr bool Fit(std::index_sequence<I...>) {
  return ((Dims<std::decay_t<Args>>::value == Proc::kArguments[I].dimensions &&
           (!kConstant<std::decay_t<Args>> || static_cast<int>(I) < Proc::InputArgs())) &&
          ...);
}

template <class T>
bool Complete(const T& arg) {
  using B = std::decay_t<T>;
  if constexpr (std::is_pointer_v<B> && !kConstant<B>) {
    return arg != nullptr;
  } else if constexpr (Dims<B>::value > 0) {
    if (arg.array == nullptr) return false;
    bool complete = true;
    arg.ForEach([&](auto* element) { complete = complete && element != nullptr; });
    return complete;
  } else {
    return true;
  }
}

template <class Proc, class T>
void Describe(Proc& proc, T&& arg) {
  using B = std::decay_t<T>;
  if constexpr (Dims<B>::value > 0) {
    proc.Argument();
    for (const WJValue& set : arg.sets) proc.SetDimensionSize(set.SetSize());
    arg.ForEach([&](auto* element) { proc.Element(*element); });
  } else if constexpr (std::is_pointer_v<B> && !kConstant<B>) {
    proc.Argument(static_cast<ZQ_VarParam&>(*arg));
  } else if constexpr (kConstant<B>) {
    proc.Argument(arg);
  } else {
    proc.Argument(static_cast<ZQ_VarParam&>(arg));
  }
}

// A procedure object as the site makes it: with the site's component list where the class takes one.
template <class Proc, class Make>
auto Construct(Make&& make, bool counting, const ProcedureSite& site) {
  if constexpr (Proc::kTakesComponentList)
    return make(counting, site.mode, site.list);
  else
    return make(counting, site.mode);
}

}  // namespace procedure_args

template <class Proc, class... Args>
void EqnWalk::call(int k, const char* name, const ProcedureSite& site, Args&&... args) {
  static_assert(sizeof...(Args) == Proc::TotalArgs(), "a call gives every argument of its procedure");
  static_assert(procedure_args::Fit<Proc, Args...>(std::index_sequence_for<Args...>{}),
                "each argument has the shape of its position in the procedure");
  if (m_failed) return;
  if (!(procedure_args::Complete(args) && ...)) {
    m_failed = true;
    return;
  }
  const int group = m_groupBase + k;
  ResolveSiteOwner();
  ZQ_ModelTypeEx* const model = m_ownerModel;
  ZQ_StructureTypeEx* const structure = m_ownerStructure;
  if (model == nullptr && structure == nullptr) {
    m_failed = true;
    return;
  }
  if (m_mode == Mode::Declare) {
    Proc counting = procedure_args::Construct<Proc>([](auto... a) { return Proc(a...); }, true, site);
    (procedure_args::Describe(counting, args), ...);
    if (!counting.IsValid()) {
      m_failed = true;
      return;
    }
    m_model.m_procNonZeros += model != nullptr ? counting.NZAndEqnContribution(model, group, m_n)
                                               : counting.NZAndEqnContribution(structure, group, m_n);
    return;
  }
  Proc* procedure = procedure_args::Construct<Proc>([](auto... a) { return New<Proc>(a...); }, false, site);
  if (procedure == nullptr) {
    m_failed = true;
    return;
  }
  for (int pass = 0; pass < 2; ++pass) {
    (procedure_args::Describe(*procedure, args), ...);
    procedure->LastArgument();
  }
  if (model != nullptr)
    procedure->CreateEquationsAndSetGroup(group, site.callSiteId, m_rows, m_cols, m_n, model, name,
                                          site.procEquationFlag);
  else
    procedure->CreateEquationsAndSetGroup(group, site.callSiteId, m_rows, m_cols, m_n, structure, name,
                                          site.procEquationFlag);
  const bool complete = procedure->IsValid() && procedure->MissingEquations() == 0;
  // The site's own reference, which the object was created with: the equations and the registered call
  // hold it from here on.
  procedure->Release();
  if (!complete) m_failed = true;
}

}  // namespace zq
