// The identifier of the kind of object a link or replaceable member stands for.
#pragma once
#include <type_traits>

#include "host/framework/array.h"
#include "host/framework/model.h"
#include "host/framework/multiport.h"
#include "host/framework/parameter.h"
#include "host/framework/variable.h"
#include "library/frame/allocation.h"

// The identifier text of a library type: its kind, its name and the version every identifier carries,
// for example ZQ_CONTAINER_ID(Port, QXPORT).
#define ZQ_CONTAINER_ID(Kind, Name) #Kind " " #Name "\tV8.8"

namespace zq {

template <class T>
const char* ContainerIdOf() {
  if constexpr (std::is_base_of_v<ZQ_Matrix, T>)
    return ZQ_Matrix::ZQ_ContainerId();
  else if constexpr (std::is_base_of_v<ZQ_MULTIPORT_BaseType, T>)
    return ZQ_MULTIPORT_BaseType::ZQ_ContainerId();  // every multiport form is known by its host base
  else if constexpr (std::is_base_of_v<ZQ_ModelType, T>)
    return T::ZQ_ContainerId();
  else if constexpr (std::is_base_of_v<ZQ_REALVARIABLE, T>)
    return ZQ_REALVARIABLE::ZQ_ContainerId();
  else if constexpr (std::is_base_of_v<ZQ_STRINGPARAMETER, T>)
    return ZQ_STRINGPARAMETER::ZQ_ContainerId();
  else if constexpr (std::is_base_of_v<ZQ_REALPARAMETER, T>)
    return ZQ_REALPARAMETER::ZQ_ContainerId();
  else if constexpr (std::is_base_of_v<ZQ_INTEGERPARAMETER, T>)
    return ZQ_INTEGERPARAMETER::ZQ_ContainerId();
  else
    return T::ZQ_ContainerId();
}

// Builds a T completely: with `true` where the type takes the flag, else with its default constructor.
template <class T>
T* NewComplete() {
  if constexpr (std::is_constructible_v<T, bool>)
    return New<T>(true);
  else
    return New<T>();
}

}  // namespace zq
