// The members the flashes of a vapour and two liquids share (flash_state_members.def): declared in each
// variant's class by the rows, registered and dimensioned by the functions of flash_steps.h in the rows'
// order.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"

// What a row becomes in the class of a variant. Variant is Plain, Entropy or External; Liquid2 the shape
// the family gives a value for each component of liquid 2 (Scalar or Array). A class declares each group
// by defining its row macro before including the rows: ZQ_FLASH_OPTION(...) as
// ZQ_FLASH_OPTION_DECLARE(Variant, __VA_ARGS__), ZQ_FLASH_STATE(...) as
// ZQ_FLASH_STATE_DECLARE(Variant, Liquid2, __VA_ARGS__), ZQ_FLASH_FACTOR as ZQ_FLASH_FACTOR_DECLARE.
#define ZQ_FLASH_OPTION_DECLARE(Variant, Kind, Type, Name, ...) \
  ZQ_FLASH_HOLD(ZQ_FLASH_##Variant##_HOLDS_##Kind, Scalar, Type, Name)
#define ZQ_FLASH_STATE_DECLARE(Variant, Liquid2, Kind, Shape, Type, Name, ...) \
  ZQ_FLASH_HOLD(ZQ_FLASH_##Variant##_HOLDS_##Kind, ZQ_FLASH_SHAPE_##Shape(Liquid2), Type, Name)
#define ZQ_FLASH_FACTOR_DECLARE(Type, Name) Type Name{true};

// How each variant holds a row of each kind: as a member of its own, as a link, or not at all.
#define ZQ_FLASH_Plain_HOLDS_Own Member
#define ZQ_FLASH_Plain_HOLDS_Linked Member
#define ZQ_FLASH_Plain_HOLDS_Entropy None
#define ZQ_FLASH_Entropy_HOLDS_Own Member
#define ZQ_FLASH_Entropy_HOLDS_Linked Member
#define ZQ_FLASH_Entropy_HOLDS_Entropy Member
#define ZQ_FLASH_External_HOLDS_Own Member
#define ZQ_FLASH_External_HOLDS_Linked Link
#define ZQ_FLASH_External_HOLDS_Entropy None

#define ZQ_FLASH_SHAPE_Scalar(Liquid2) Scalar
#define ZQ_FLASH_SHAPE_Array(Liquid2) Array
#define ZQ_FLASH_SHAPE_Liquid2(Liquid2) Liquid2

// The arguments are expanded here, so that the pasting below sees Member/Link/None and Scalar/Array.
#define ZQ_FLASH_HOLD(How, Shape, Type, Name) ZQ_FLASH_HOLD_AS(How, Shape, Type, Name)
#define ZQ_FLASH_HOLD_AS(How, Shape, Type, Name) ZQ_FLASH_HOLD_##How##_##Shape(Type, Name)
#define ZQ_FLASH_HOLD_Member_Scalar(Type, Name) Type Name{true};
#define ZQ_FLASH_HOLD_Member_Array(Type, Name) ZQ_ARRAY_S<Type, Type> Name;
#define ZQ_FLASH_HOLD_Link_Scalar(Type, Name) ZQ_External<Type> Name;
#define ZQ_FLASH_HOLD_Link_Array(Type, Name) ZQ_External<ZQ_ARRAY_S<Type, Type>> Name;
#define ZQ_FLASH_HOLD_None_Scalar(Type, Name)
#define ZQ_FLASH_HOLD_None_Array(Type, Name)
