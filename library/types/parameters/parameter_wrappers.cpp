/*
 * Instantiates one wrapper per parameter type: each row of the table passes only its type and any
 * trailing arguments to ZQ_INSTANTIATE_ROW, whatever its kind.
 */
#include "library/frame/wrapper_instances.h"
#include "library/types/parameters/parameter_types.h"

// __VA_OPT__ adds the comma only when the row has trailing arguments.
#define ZQ_STRING_PARAMETER(Type, Text, Valid, ...) ZQ_INSTANTIATE_ROW(Type __VA_OPT__(, ) __VA_ARGS__)
#define ZQ_REAL_PARAMETER(Type, Value, Lower, Upper, Unit, Quantity, Row, Column, Description, ...) \
  ZQ_INSTANTIATE_ROW(Type __VA_OPT__(, ) __VA_ARGS__)
#define ZQ_INTEGER_PARAMETER(Type, Value, ...) ZQ_INSTANTIATE_ROW(Type __VA_OPT__(, ) __VA_ARGS__)
#include "library/types/parameters/parameter_types.def"
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER
