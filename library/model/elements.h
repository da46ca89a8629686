// The elements of an array over the members of its index sets, one combination of members at a time.
// Statements run over the elements that exist, the first set outermost:
//   for (ZQ_TEMPERATURE& t : zq::Elements(T_NC, NCSOLID)) s.upper(24, t, tMax);
// Procedure arguments visit every combination, the first index fastest, and see null where an element is
// missing (procedure_call.h).
#pragma once
#include <array>
#include <cstddef>
#include <utility>

#include "host/framework/value.h"

namespace zq {

// A member of a set as an array's lookup takes it: an integer or a text.
struct SetMember {
  const WJValue* set;
  int i;
  operator int() const { return set->Integer(i); }
  operator const char*() const { return set->String(i); }
};

// Positions in N sets, stepped through every combination; false when none is left (or a set is empty).
template <std::size_t N>
struct Combination {
  std::array<WJValue, N> sets;
  std::array<int, N> at{};

  bool Empty() const {
    for (const WJValue& set : sets)
      if (set.SetSize() == 0) return true;
    return false;
  }
  // The next combination, the first index running fastest or the last.
  bool Next(bool firstFastest) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::size_t d = firstFastest ? k : N - 1 - k;
      if (++at[d] < sets[d].SetSize()) return true;
      at[d] = 0;
    }
    return false;
  }
  template <class Array>
  auto* Find(Array& array) const {
    return Find(array, std::make_index_sequence<N>{});
  }
  // The element at a fixed first index followed by the current members.
  template <class Array, class First>
  auto* Find(Array& array, const First& first) const {
    return Find(array, first, std::make_index_sequence<N>{});
  }

 private:
  template <class Array, std::size_t... I>
  auto* Find(Array& array, std::index_sequence<I...>) const {
    return array.find(SetMember{&sets[I], at[I]}...);
  }
  template <class Array, class First, std::size_t... I>
  auto* Find(Array& array, const First& first, std::index_sequence<I...>) const {
    return array.find(first, SetMember{&sets[I], at[I]}...);
  }
};

// The existing elements of `array` over `sets`, for a range-for.
template <class Array, std::size_t N>
class ElementRange {
 public:
  using Element =
      std::remove_pointer_t<decltype(std::declval<Combination<N>&>().Find(std::declval<Array&>()))>;

  ElementRange(Array& array, std::array<WJValue, N> sets) : m_array(array), m_sets(std::move(sets)) {}

  class iterator {
   public:
    iterator(Array* array, const std::array<WJValue, N>* sets) : m_array(array) {
      if (array == nullptr) return;
      m_at.sets = *sets;
      if (m_at.Empty()) {
        m_array = nullptr;
        return;
      }
      Settle();
    }
    Element& operator*() const { return *m_element; }
    iterator& operator++() {
      if (m_at.Next(false))
        Settle();
      else
        m_array = nullptr;
      return *this;
    }
    bool operator!=(const iterator& other) const { return m_array != other.m_array; }

   private:
    // Forward to the first combination, from here, that has an element.
    void Settle() {
      for (;;) {
        m_element = m_at.Find(*m_array);
        if (m_element != nullptr) return;
        if (!m_at.Next(false)) {
          m_array = nullptr;
          return;
        }
      }
    }
    Array* m_array;
    Combination<N> m_at;
    Element* m_element = nullptr;
  };

  iterator begin() const { return iterator(&m_array, &m_sets); }
  iterator end() const { return iterator(nullptr, nullptr); }

 private:
  Array& m_array;
  std::array<WJValue, N> m_sets;
};

template <class Array, class... Sets>
ElementRange<Array, sizeof...(Sets)> Elements(Array& array, const Sets&... sets) {
  static_assert(sizeof...(Sets) >= 1, "an array runs over at least one set");
  return {array, {WJValue(static_cast<const WJValue&>(sets))...}};
}

}  // namespace zq
