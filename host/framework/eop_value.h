// What each operator of the table (eop.def, its Value column) evaluates to over its operand values: the
// host's evaluator and the library's start values read the table through this one function.
#pragma once
#include <cmath>
#include <span>

#include "host/framework/eop.h"
#include "host/framework/variable.h"

namespace zq::eop {

inline double Truth(bool holds) { return holds ? 1.0 : 0.0; }
inline double NotANumber() { return std::nan(""); }
inline double Sum(std::span<const double> v) {
  double r = 0.0;
  for (double x : v) r += x;
  return r;
}
inline double Product(std::span<const double> v) {
  double r = 1.0;
  for (double x : v) r *= x;
  return r;
}
inline double Largest(std::span<const double> v) {
  double r = v.empty() ? 0.0 : v[0];
  for (double x : v) r = std::fmax(r, x);
  return r;
}
inline double Smallest(std::span<const double> v) {
  double r = v.empty() ? 0.0 : v[0];
  for (double x : v) r = std::fmin(r, x);
  return r;
}

// The value of operator `op` over `v`, one value per operand in order (a list's members, no end mark).
inline double OperatorValue(EOp op, std::span<const double> v) {
  double r = 0.0;
  switch (op) {
#define ZQ_EOP(Name, Code, Arity, Form, Spelling, Precedence, Function, Value) \
  case Name:                                                                   \
    r = Value;                                                                 \
    break;
#include "host/framework/eop.def"
#undef ZQ_EOP
  }
  return r;
}

}  // namespace zq::eop
