#include "library/types/variables/variable_types.h"

#define ZQ_VARIABLE_TYPE(Type, Base, Value, Lower, Upper, Unit, Quantity, Row, Column, Scale, ...) \
  ZQ_DEFINE_TYPE_CLASS_BASICS(Type, Base)                                                          \
  ZQ_CELL(Column, ZQ_DEFINE_CONSTANT, Type, ZQ_PQCol)                                              \
  ZQ_CELL(Row, ZQ_DEFINE_CONSTANT, Type, ZQ_PQRow)                                                 \
  ZQ_CELL(Value, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultVALUE)                                         \
  ZQ_CELL(Lower, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultLOWER)                                         \
  ZQ_CELL(Quantity, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultPHYSICALQUANTITY)                           \
  ZQ_CELL(Unit, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultBASEUOMNAME)                                    \
  ZQ_CELL(Scale, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultSCALE)                                         \
  ZQ_CELL(Upper, ZQ_DEFINE_DEFAULT, Type, ZQ_DefaultUPPER)
#include "library/types/variables/variable_types.def"
#undef ZQ_VARIABLE_TYPE
