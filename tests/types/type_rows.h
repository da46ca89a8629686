// The variable and parameter type tables as the tests read them: one entry per row of the library's own
// tables, with each cell kept as the row gives it, so that the tests can work out what every type must
// report, inherited members included, without asking the library.
#pragma once
#include <memory>
#include <string_view>

#include "host/framework/parameter.h"
#include "host/framework/variable.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

namespace zq::test {

// One cell of a row: declared with a number, a text or an integer, or not declared at all.
struct Cell {
  bool declared = false;
  double number = 0.0;
  const char* text = "";
  int integer = 0;
};

template <class T, class Host>
std::unique_ptr<Host> Create(bool complete) {
  return std::unique_ptr<Host>(new T(complete));
}

struct VariableRow {
  const char* type;
  const char* base;  // "ZQ_REALVARIABLE" or another row's type
  Cell value, lower, upper, unit, quantity, row, column, scale;
  std::unique_ptr<ZQ_Variable> (*create)(bool complete);
};

struct StringParameterRow {
  const char* type;
  Cell text;
  const char* valid;  // the set literal, or null
  std::unique_ptr<ZQ_STRINGPARAMETER> (*create)(bool complete);
};

struct RealParameterRow {
  const char* type;
  Cell value, lower, upper, unit, quantity, row, column, description;
  std::unique_ptr<ZQ_REALPARAMETER> (*create)(bool complete);
};

struct IntegerParameterRow {
  const char* type;
  Cell value;
  std::unique_ptr<ZQ_INTEGERPARAMETER> (*create)(bool complete);
};

#define N(x) \
  Cell { true, double(x), "", 0 }
#define T(x) \
  Cell { true, 0.0, x, 0 }
#define I(x) \
  Cell { true, 0.0, "", x }
#define _ \
  Cell {}

inline const VariableRow kVariableRows[] = {
#define ZQ_VARIABLE_TYPE(Type, Base, Value, Lower, Upper, Unit, Quantity, Row, Column, Scale, ...) \
  {#Type, #Base, Value, Lower, Upper, Unit, Quantity, Row, Column, Scale, &Create<Type, ZQ_Variable>},
#include "library/types/variables/variable_types.def"
#undef ZQ_VARIABLE_TYPE
};

#define ZQ_STRING_PARAMETER(Type, Text, Valid, ...) {#Type, Text, Valid, &Create<Type, ZQ_STRINGPARAMETER>},
#define ZQ_REAL_PARAMETER(...)
#define ZQ_INTEGER_PARAMETER(...)
inline const StringParameterRow kStringParameterRows[] = {
#include "library/types/parameters/parameter_types.def"
};
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER

#define ZQ_STRING_PARAMETER(...)
#define ZQ_REAL_PARAMETER(Type, Value, Lower, Upper, Unit, Quantity, Row, Column, Description, ...) \
  {#Type, Value, Lower, Upper, Unit, Quantity, Row, Column, Description, &Create<Type, ZQ_REALPARAMETER>},
inline const RealParameterRow kRealParameterRows[] = {
#include "library/types/parameters/parameter_types.def"
};
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER

#define ZQ_REAL_PARAMETER(...)
#define ZQ_INTEGER_PARAMETER(Type, Value, ...) {#Type, Value, &Create<Type, ZQ_INTEGERPARAMETER>},
inline const IntegerParameterRow kIntegerParameterRows[] = {
#include "library/types/parameters/parameter_types.def"
};
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER

#undef N
#undef T
#undef I
#undef _

// A variable type's defaults, by member.
enum class VariableMember { Value, Lower, Upper, Unit, Quantity, Row, Column, Scale };

inline const Cell& CellOf(const VariableRow& row, VariableMember member) {
  switch (member) {
    case VariableMember::Value:
      return row.value;
    case VariableMember::Lower:
      return row.lower;
    case VariableMember::Upper:
      return row.upper;
    case VariableMember::Unit:
      return row.unit;
    case VariableMember::Quantity:
      return row.quantity;
    case VariableMember::Row:
      return row.row;
    case VariableMember::Column:
      return row.column;
    case VariableMember::Scale:
      return row.scale;
  }
  return row.value;
}

inline const VariableRow* FindVariableRow(std::string_view type) {
  for (const VariableRow& row : kVariableRows)
    if (type == row.type) return &row;
  return nullptr;
}

// The row whose own member answers for `row`, following the Base column; null when no type of the chain
// declares it and the host's real variable answers.
inline const VariableRow* Declarer(const VariableRow& row, VariableMember member) {
  for (const VariableRow* at = &row; at != nullptr; at = FindVariableRow(at->base))
    if (CellOf(*at, member).declared) return at;
  return nullptr;
}

// What the host's real variable reports for a member that no type of the chain declares.
inline Cell HostVariableDefault(VariableMember member) {
  switch (member) {
    case VariableMember::Value:
      return {true, 1.0};
    case VariableMember::Lower:
      return {true, -1e37};
    case VariableMember::Upper:
      return {true, 1e37};
    case VariableMember::Scale:
      return {true, 1.0};
    default:
      return {true};
  }
}

inline Cell Resolved(const VariableRow& row, VariableMember member) {
  const VariableRow* declarer = Declarer(row, member);
  return declarer != nullptr ? CellOf(*declarer, member) : HostVariableDefault(member);
}

}  // namespace zq::test
