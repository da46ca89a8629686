// Arrays over integer (I) and text (S) index sets, one letter per dimension. The host stores, sizes and
// disposes of the elements; the wrapper adds the typed lookup and the creation of a new element.
//
// `operator()` is for elements that must exist; `find()` answers null for an index without an element.
#pragma once
#include "host/framework/array.h"
#include "host/system/generic.h"

namespace zq {

template <class Self, class Base, class T, class... Index>
class ArrayOf : public Base {
 public:
  Self& operator*() { return static_cast<Self&>(*this); }
  Self& v() { return static_cast<Self&>(*this); }
  T& operator()(Index... index);
  T* find(Index... index);
  ZQ_Type* NewElement() override;
};

}  // namespace zq

#define ZQ_ARRAY_FORM(Form, Base, ...)                                 \
  template <class T, class T2>                                         \
  class Form : public zq::ArrayOf<Form<T, T2>, Base, T, __VA_ARGS__> { \
   public:                                                             \
    Form();                                                            \
    Form(const Form& other);                                           \
    ~Form() override;                                                  \
    Form& operator=(const Form& other);                                \
  };
ZQ_ARRAY_FORM(ZQ_ARRAY_I, ZQ_BASE_I, int)
ZQ_ARRAY_FORM(ZQ_ARRAY_S, ZQ_BASE_S, const char*)
ZQ_ARRAY_FORM(ZQ_ARRAY_II, ZQ_BASE_II, int, int)
ZQ_ARRAY_FORM(ZQ_ARRAY_IS, ZQ_BASE_IS, int, const char*)
ZQ_ARRAY_FORM(ZQ_ARRAY_SI, ZQ_BASE_SI, const char*, int)
ZQ_ARRAY_FORM(ZQ_ARRAY_SS, ZQ_BASE_SS, const char*, const char*)
ZQ_ARRAY_FORM(ZQ_ARRAY_ISS, ZQ_BASE_ISS, int, const char*, const char*)
ZQ_ARRAY_FORM(ZQ_ARRAY_SIS, ZQ_BASE_SIS, const char*, int, const char*)
#undef ZQ_ARRAY_FORM
