// The variable types: real variables that carry their own defaults (value, bounds, unit, physical
// quantity and their place in the host's unit tables). A type declares exactly the defaults of its row and
// answers every other with its base's very object.
#pragma once
#include "host/framework/variable.h"
#include "library/frame/table_cells.h"

#define ZQ_VARIABLE_TYPE(Type, Base, Value, Lower, Upper, Unit, Quantity, Row, Column, Scale, ...) \
  class Type : public Base {                                                                       \
   public:                                                                                         \
    ZQ_TYPE_CLASS_BASICS(Type)                                                                     \
    ZQ_REAL_DEFAULTS(DECLARE, Type, Value, Lower, Upper, Unit, Quantity, Row, Column)              \
    ZQ_CELL(Scale, ZQ_DECLARE_DEFAULT, Type, ZQ_DefaultSCALE)                                      \
  };
#include "library/types/variables/variable_types.def"
#undef ZQ_VARIABLE_TYPE
