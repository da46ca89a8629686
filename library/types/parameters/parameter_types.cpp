#include "library/types/parameters/parameter_types.h"

// The valid set is parsed once from the literal (null for a set that owners give at run time); the value
// handed out is built from it, so it goes before the set when the library is unloaded.
#define ZQ_STRING_PARAMETER(Type, Text, Valid, ...)       \
  ZQ_DEFINE_TYPE_CLASS_BASICS(Type, ZQ_STRINGPARAMETER)   \
  ZQ_CELL(Text, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultVALUE) \
  ZQ_Value* Type::ZQ_DefaultVALID() const {               \
    static ZQ_StrSetValue Value(Valid);                   \
    static ZQ_Value Default(Value, 0u);                   \
    return &Default;                                      \
  }
#define ZQ_REAL_PARAMETER(Type, Value, Lower, Upper, Unit, Quantity, Row, Column, Description, ...) \
  ZQ_DEFINE_TYPE_CLASS_BASICS(Type, ZQ_REALPARAMETER)                                               \
  ZQ_CELL(Description, ZQ_DEFINE_TEXT, Type, ZQ_DefaultDESCRIPTION)                                 \
  ZQ_REAL_DEFAULTS(DEFINE, Type, Value, Lower, Upper, Unit, Quantity, Row, Column)
#define ZQ_INTEGER_PARAMETER(Type, Value, ...)           \
  ZQ_DEFINE_TYPE_CLASS_BASICS(Type, ZQ_INTEGERPARAMETER) \
  ZQ_CELL(Value, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultVALUE)
#include "library/types/parameters/parameter_types.def"
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER

// The table holds every parameter type of the library: 89 string types, 3 real types, 1 integer type.
namespace {
enum class ParameterKind { String, Real, Integer };
constexpr ParameterKind kParameterKinds[] = {
#define ZQ_STRING_PARAMETER(...) ParameterKind::String,
#define ZQ_REAL_PARAMETER(...) ParameterKind::Real,
#define ZQ_INTEGER_PARAMETER(...) ParameterKind::Integer,
#include "library/types/parameters/parameter_types.def"
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER
};
constexpr int CountOf(ParameterKind kind) {
  int n = 0;
  for (ParameterKind k : kParameterKinds) n += k == kind ? 1 : 0;
  return n;
}
static_assert(CountOf(ParameterKind::String) == 89 && CountOf(ParameterKind::Real) == 3 &&
              CountOf(ParameterKind::Integer) == 1);
}  // namespace
