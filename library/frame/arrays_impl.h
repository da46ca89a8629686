// Member definitions of the array wrappers; included only where a family instantiates its arrays.
#pragma once
#include <cassert>

#include "library/frame/arrays.h"
#include "library/frame/container_id.h"

namespace zq {

template <class Self, class Base, class T, class... Index>
T* ArrayOf<Self, Base, T, Index...>::find(Index... index) {
  // Every element of this array came from its NewElement, so it is a T; equations look elements up by
  // the thousand, and a checked cast across the library's boundary compares type names each time.
  return static_cast<T*>(this->Find(index...));
}

template <class Self, class Base, class T, class... Index>
T& ArrayOf<Self, Base, T, Index...>::operator()(Index... index) {
  T* element = find(index...);
  assert(element != nullptr && "an array element used where it must exist");
  return *element;
}

template <class Self, class Base, class T, class... Index>
ZQ_Type* ArrayOf<Self, Base, T, Index...>::NewElement() {
  return NewComplete<T>();
}

}  // namespace zq

#define ZQ_ARRAY_FORM(Form)                                      \
  template <class T, class T2>                                   \
  Form<T, T2>::Form() = default;                                 \
  template <class T, class T2>                                   \
  Form<T, T2>::Form(const Form& other) : Form::ArrayOf(other) {} \
  template <class T, class T2>                                   \
  Form<T, T2>::~Form() = default;                                \
  template <class T, class T2>                                   \
  Form<T, T2>& Form<T, T2>::operator=(const Form& other) {       \
    Form::ArrayOf::operator=(other);                             \
    return *this;                                                \
  }
ZQ_ARRAY_FORM(ZQ_ARRAY_I)
ZQ_ARRAY_FORM(ZQ_ARRAY_S)
ZQ_ARRAY_FORM(ZQ_ARRAY_II)
ZQ_ARRAY_FORM(ZQ_ARRAY_IS)
ZQ_ARRAY_FORM(ZQ_ARRAY_SI)
ZQ_ARRAY_FORM(ZQ_ARRAY_SS)
ZQ_ARRAY_FORM(ZQ_ARRAY_ISS)
ZQ_ARRAY_FORM(ZQ_ARRAY_SIS)
#undef ZQ_ARRAY_FORM
