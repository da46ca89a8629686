// What the host's own bookkeeping needs to know of a property's dynamic type (is it a model, an array, a
// set, a link …), answered from a table kept per type. Every walk of a tree asks it of every property
// several times, and a dynamic_cast that fails across shared libraries compares a type name at every
// level of the hierarchy.
#pragma once
#include <type_traits>

class ZQ_Containable;
class ZQ_Container;
class ZQ_ExternalBase;
class ZQ_GlobalStructureRefBase;
class ZQ_Matrix;
class ZQ_ModelType;
class ZQ_Set;
class ZQ_Type;
class ZQ_VarParamProp;
class ZQ_Variable;
class ZQ_VirtualBase;

namespace zq::host {

// The classes the host tells apart, one bit each in the order listed; every one derives from
// ZQ_Containable without virtual bases, so that a static_cast reaches it once the kind is known.
template <class... T>
struct KindList {};
using HostKinds = KindList<ZQ_VarParamProp, ZQ_Type, ZQ_Variable, ZQ_Set, ZQ_Matrix, ZQ_Container,
                           ZQ_ModelType, ZQ_VirtualBase, ZQ_GlobalStructureRefBase, ZQ_ExternalBase>;

template <class T, class... L>
constexpr unsigned KindBit(KindList<L...>) {
  unsigned bit = 1, found = 0;
  ((found |= std::is_same_v<T, L> ? bit : 0u, bit <<= 1), ...);
  return found;
}
template <class T>
constexpr unsigned kKindOf = KindBit<T>(HostKinds{});

// The kinds `property` is of (kKindOf bits); 0 for null.
unsigned KindsOf(const ZQ_Containable* property);

// `property` as T when it is one, else null (what dynamic_cast answers). T must be complete where used.
template <class T>
T* As(ZQ_Containable* property) {
  static_assert(kKindOf<T> != 0, "a class the host tells apart");
  return (KindsOf(property) & kKindOf<T>) != 0 ? static_cast<T*>(property) : nullptr;
}
// The same for a kind already known.
template <class T>
T* As(ZQ_Containable* property, unsigned kinds) {
  static_assert(kKindOf<T> != 0, "a class the host tells apart");
  return (kinds & kKindOf<T>) != 0 ? static_cast<T*>(property) : nullptr;
}

}  // namespace zq::host
