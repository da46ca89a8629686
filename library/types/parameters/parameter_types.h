// The parameter types: options and settings that carry their own defaults. A string type has a default
// text and a set of valid texts, a real type a default and bounds, the integer type a default. Each class
// derives directly from its host parameter class, adds no data and declares exactly the defaults of its
// row; every other default is the host's.
#pragma once
#include "host/framework/parameter.h"
#include "library/frame/table_cells.h"

#define ZQ_STRING_PARAMETER(Type, Text, Valid, ...)          \
  class Type : public ZQ_STRINGPARAMETER {                   \
   public:                                                   \
    ZQ_TYPE_CLASS_BASICS(Type)                               \
    ZQ_CELL(Text, ZQ_DECLARE_DEFAULT, Type, ZQ_DefaultVALUE) \
    ZQ_Value* ZQ_DefaultVALID() const override;              \
  };
#define ZQ_REAL_PARAMETER(Type, Value, Lower, Upper, Unit, Quantity, Row, Column, Description, ...) \
  class Type : public ZQ_REALPARAMETER {                                                            \
   public:                                                                                          \
    ZQ_TYPE_CLASS_BASICS(Type)                                                                      \
    ZQ_CELL(Description, ZQ_DECLARE_TEXT, Type, ZQ_DefaultDESCRIPTION)                              \
    ZQ_REAL_DEFAULTS(DECLARE, Type, Value, Lower, Upper, Unit, Quantity, Row, Column)               \
  };
#define ZQ_INTEGER_PARAMETER(Type, Value, ...)                \
  class Type : public ZQ_INTEGERPARAMETER {                   \
   public:                                                    \
    ZQ_TYPE_CLASS_BASICS(Type)                                \
    ZQ_CELL(Value, ZQ_DECLARE_DEFAULT, Type, ZQ_DefaultVALUE) \
  };
#include "library/types/parameters/parameter_types.def"
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER
