/*
 * Defines the defaults each variable type declares in its header, expanding every row of the
 * variable table once.
 */
#include "library/types/variables/variable_types.h"

// The row's Scale becomes the type's ZQ_DefaultSCALE.
#define ZQ_VARIABLE_TYPE(Type, Base, Value, Lower, Upper, Unit, Quantity, Row, Column, Scale, ...) \
  ZQ_DEFINE_TYPE_CLASS_BASICS(Type, Base)                                                          \
  ZQ_REAL_DEFAULTS(DEFINE, Type, Value, Lower, Upper, Unit, Quantity, Row, Column)                 \
  ZQ_CELL(Scale, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultSCALE)
#include "library/types/variables/variable_types.def"
#undef ZQ_VARIABLE_TYPE
