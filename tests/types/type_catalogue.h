// The library's variable and parameter types as the host meets them: one entry per type, made the way the
// host makes a default object of a replaceable member (through the type's ZQ_Virtual wrapper). Only the
// names of the library's type tables are read here, never their cells: what each type reports is read
// from its objects, and what it must report is kept in the listings of tests/types/listings.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/framework/parameter.h"
#include "host/framework/variable.h"
#include "library/frame/links.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

namespace zq::test {

// Objects the host owns go back through their deleting destructor.
struct HostDelete {
  void operator()(ZQ_Type* object) const { delete object; }
};
using Owned = std::unique_ptr<ZQ_Type, HostDelete>;

struct TypeEntry {
  const char* name;
  // A complete object, as the host gets it for a replaceable member's default; null when refused.
  Owned (*create)();
  // The type's part of an object built with `false`, as a derived type builds its base.
  Owned (*part)();
  // Whether an object is of this type (or of one derived from it).
  bool (*is)(ZQ_Type& object);
};

template <class T>
Owned CreateThroughVirtual() {
  ZQ_Virtual<T> holder;
  ZQ_VirtualBase& wrapper = holder;
  return Owned(wrapper.NewDefaultVirtual());
}
template <class T>
Owned CreatePart() {
  return Owned(new T(false));
}
template <class T>
bool IsOf(ZQ_Type& object) {
  return dynamic_cast<T*>(&object) != nullptr;
}

#define ZQ_TEST_TYPE_ENTRY(Type) {#Type, &CreateThroughVirtual<Type>, &CreatePart<Type>, &IsOf<Type>},

inline const TypeEntry kVariableTypes[] = {
#define ZQ_VARIABLE_TYPE(Type, ...) ZQ_TEST_TYPE_ENTRY(Type)
#include "library/types/variables/variable_types.def"
#undef ZQ_VARIABLE_TYPE
};

#define ZQ_STRING_PARAMETER(Type, ...) ZQ_TEST_TYPE_ENTRY(Type)
#define ZQ_REAL_PARAMETER(...)
#define ZQ_INTEGER_PARAMETER(...)
inline const TypeEntry kStringParameterTypes[] = {
#include "library/types/parameters/parameter_types.def"
};
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER

#define ZQ_STRING_PARAMETER(...)
#define ZQ_REAL_PARAMETER(Type, ...) ZQ_TEST_TYPE_ENTRY(Type)
inline const TypeEntry kRealParameterTypes[] = {
#include "library/types/parameters/parameter_types.def"
};
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER

#define ZQ_REAL_PARAMETER(...)
#define ZQ_INTEGER_PARAMETER(Type, ...) ZQ_TEST_TYPE_ENTRY(Type)
inline const TypeEntry kIntegerParameterTypes[] = {
#include "library/types/parameters/parameter_types.def"
};
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER
#undef ZQ_TEST_TYPE_ENTRY

template <std::size_t N>
const TypeEntry* FindIn(const TypeEntry (&types)[N], std::string_view name) {
  for (const TypeEntry& entry : types)
    if (name == entry.name) return &entry;
  return nullptr;
}

inline const TypeEntry* FindType(std::string_view name) {
  for (const TypeEntry* found : {FindIn(kVariableTypes, name), FindIn(kStringParameterTypes, name),
                                 FindIn(kRealParameterTypes, name), FindIn(kIntegerParameterTypes, name)})
    if (found != nullptr) return found;
  return nullptr;
}

// The variable type a variable type derives from directly, found from the classes themselves: the most
// derived of the other types its objects are; null when it derives from the host's real variable.
inline const TypeEntry* VariableBase(const TypeEntry& type) {
  const Owned object = type.create();
  const TypeEntry* base = nullptr;
  for (const TypeEntry& other : kVariableTypes) {
    if (&other == &type || !other.is(*object)) continue;
    if (base == nullptr || base->is(*other.part())) base = &other;
  }
  return base;
}

}  // namespace zq::test
