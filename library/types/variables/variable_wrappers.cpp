/*
 * Instantiates one wrapper per variable type, passing its name and any trailing row arguments to
 * ZQ_INSTANTIATE_ROW.
 */
#include "library/frame/wrapper_instances.h"
#include "library/types/variables/variable_types.h"

#define ZQ_VARIABLE_TYPE(Type, Base, Value, Lower, Upper, Unit, Quantity, Row, Column, Scale, ...) \
  ZQ_INSTANTIATE_ROW(Type __VA_OPT__(, ) __VA_ARGS__)
#include "library/types/variables/variable_types.def"
#undef ZQ_VARIABLE_TYPE
