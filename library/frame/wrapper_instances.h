// Explicit instantiation of the wrappers of one table row: ZQ_External and ZQ_Virtual over the type, and
// for each further wrapper the row names (an array form, ZQ_Global, over a host class ZQ_External, or for a
// structure its by-name reference ZQ_GLOBALSTRUCTUREREFNAME) that wrapper with, for an array, its own
// ZQ_External and ZQ_Virtual.
#pragma once
#include "library/frame/arrays_impl.h"
#include "library/frame/links_impl.h"
#include "library/frame/table_cells.h"

#define ZQ_INSTANTIATE_LINKS(Type)  \
  template class ZQ_External<Type>; \
  template class ZQ_Virtual<Type>;
#define ZQ_INSTANTIATE_WRAPPER(Type, Wrapper) ZQ_INSTANTIATE_##Wrapper(Type)
#define ZQ_INSTANTIATE_ZQ_Global(Type) template class ZQ_Global<Type>;
#define ZQ_INSTANTIATE_ZQ_GLOBALSTRUCTUREREFNAME(Type) template class ZQ_GLOBALSTRUCTUREREFNAME<Type>;
#define ZQ_INSTANTIATE_ZQ_External(Type) template class ZQ_External<Type>;
#define ZQ_INSTANTIATE_ARRAY(Form, Type, Base, ...)                      \
  template class zq::ArrayOf<Form<Type, Type>, Base, Type, __VA_ARGS__>; \
  template class Form<Type, Type>;                                       \
  template class ZQ_External<Form<Type, Type>>;                          \
  template class ZQ_Virtual<Form<Type, Type>>;
#define ZQ_INSTANTIATE_ZQ_ARRAY_I(Type) ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_I, Type, ZQ_BASE_I, int)
#define ZQ_INSTANTIATE_ZQ_ARRAY_S(Type) ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_S, Type, ZQ_BASE_S, const char*)
#define ZQ_INSTANTIATE_ZQ_ARRAY_II(Type) ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_II, Type, ZQ_BASE_II, int, int)
#define ZQ_INSTANTIATE_ZQ_ARRAY_IS(Type) ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_IS, Type, ZQ_BASE_IS, int, const char*)
#define ZQ_INSTANTIATE_ZQ_ARRAY_SI(Type) ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_SI, Type, ZQ_BASE_SI, const char*, int)
#define ZQ_INSTANTIATE_ZQ_ARRAY_SS(Type) \
  ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_SS, Type, ZQ_BASE_SS, const char*, const char*)
#define ZQ_INSTANTIATE_ZQ_ARRAY_ISS(Type) \
  ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_ISS, Type, ZQ_BASE_ISS, int, const char*, const char*)
#define ZQ_INSTANTIATE_ZQ_ARRAY_SIS(Type) \
  ZQ_INSTANTIATE_ARRAY(ZQ_ARRAY_SIS, Type, ZQ_BASE_SIS, const char*, int, const char*)
#define ZQ_INSTANTIATE_ROW(Type, ...) \
  ZQ_INSTANTIATE_LINKS(Type) ZQ_FOR_EACH(ZQ_INSTANTIATE_WRAPPER, Type, __VA_ARGS__)
