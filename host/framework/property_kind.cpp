#include "host/framework/property_kind.h"

#include <cstring>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "host/framework/array.h"
#include "host/framework/link.h"
#include "host/framework/model.h"
#include "host/framework/set.h"
#include "host/framework/variable.h"

namespace zq::host {

namespace {

template <class... T>
unsigned Classify(const ZQ_Containable* p, KindList<T...>) {
  return ((dynamic_cast<const T*>(p) != nullptr ? kKindOf<T> : 0u) | ...);
}

struct Known {
  // The type's name, checked on every hit: a library unloaded and another loaded in its place may put a
  // different type's information at the same address.
  std::string name;
  unsigned kinds = 0;
};

}  // namespace

unsigned KindsOf(const ZQ_Containable* property) {
  if (property == nullptr) return 0;
  // Every walk asks again of the same properties: after the first, each answers from what it kept.
  const std::type_info& type = typeid(*property);
  if (property->KeptKindsFor(type)) return property->KeptKinds();
  // The host drives its trees from one thread.
  static auto* known = new std::unordered_map<const std::type_info*, Known>;  // never destroyed: used at exit
  auto [at, added] = known->try_emplace(&type);
  if (added || std::strcmp(at->second.name.c_str(), type.name()) != 0)
    at->second = {type.name(), Classify(property, HostKinds{})};
  property->KeepKinds(type, at->second.kinds);
  return at->second.kinds;
}

}  // namespace zq::host
