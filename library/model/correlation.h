// The four-coefficient temperature correlation a + b/T + c·ln(T) + d·T as one expression: the term an
// equation writes and, through CurrentValue, the start value a statement assigns, so that both come from
// one definition.
//
// The sum is grouped in one of two ways. A regrouped sum can differ in its last bits, and the host
// receives both the start values and the equation trees, so each site keeps its grouping:
//   Paired   (a + b/T) + (c·ln(T) + d·T), as every equation and the class's scale at 25 C write it;
//   Running  ((a + b/T) + c·ln(T)) + d·T, left to right, as the rate laws' start values compute it.
#pragma once
#include "library/model/expression.h"

namespace zq {

enum class CorrelationSum { Paired, Running };

template <CorrelationSum Sum = CorrelationSum::Paired, Operand A, Operand B, Operand C, Operand D, Operand T>
auto FourCoefficient(A&& a, B&& b, C&& c, D&& d, T&& t) {
  const auto temperature = Node(t);
  if constexpr (Sum == CorrelationSum::Paired)
    return (Node(a) + Node(b) / temperature) + (Node(c) * Ln(temperature) + Node(d) * temperature);
  else
    return ((Node(a) + Node(b) / temperature) + Node(c) * Ln(temperature)) + Node(d) * temperature;
}

}  // namespace zq
