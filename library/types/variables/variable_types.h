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
    ZQ_CELL(Column, ZQ_DECLARE_CONSTANT, ZQ_PQCol)                                                 \
    ZQ_CELL(Row, ZQ_DECLARE_CONSTANT, ZQ_PQRow)                                                    \
    ZQ_CELL(Value, ZQ_DECLARE_DEFAULT, ZQ_DefaultVALUE)                                            \
    ZQ_CELL(Lower, ZQ_DECLARE_DEFAULT, ZQ_DefaultLOWER)                                            \
    ZQ_CELL(Quantity, ZQ_DECLARE_DEFAULT, ZQ_DefaultPHYSICALQUANTITY)                              \
    ZQ_CELL(Unit, ZQ_DECLARE_DEFAULT, ZQ_DefaultBASEUOMNAME)                                       \
    ZQ_CELL(Scale, ZQ_DECLARE_DEFAULT, ZQ_DefaultSCALE)                                            \
    ZQ_CELL(Upper, ZQ_DECLARE_DEFAULT, ZQ_DefaultUPPER)                                            \
  };
#include "library/types/variables/variable_types.def"
#undef ZQ_VARIABLE_TYPE
