// Member definitions of the link wrappers; included only where a family instantiates its wrappers.
#pragma once
#include <cassert>

#include "library/frame/container_id.h"
#include "library/frame/links.h"

// Each wrapper's base starts with no link (nullptr), and get() answers null until the host
// resolves it.
template <class T>
ZQ_External<T>::ZQ_External() : ZQ_ExternalBase(nullptr) {}
template <class T>
ZQ_External<T>::ZQ_External(const ZQ_External& other) : ZQ_ExternalBase(other) {}
template <class T>
ZQ_External<T>::~ZQ_External() = default;
template <class T>
ZQ_External<T>& ZQ_External<T>::operator=(const ZQ_External& other) {
  ZQ_ExternalBase::operator=(other);
  return *this;
}
template <class T>
T* ZQ_External<T>::get() {
  // dynamic_cast answers null both for an unresolved link and for one resolved to an object that
  // is not a T, so callers cannot tell the two cases apart.
  return dynamic_cast<T*>(ExternalLink());
}
template <class T>
T& ZQ_External<T>::operator*() {
  T* linked = get();
  assert(linked != nullptr && "an external used where it must be resolved");
  return *linked;
}
template <class T>
const char* ZQ_External<T>::ExternalTypeName() {
  // ContainerIdOf gives the host base's identifier for matrices, multiports, real variables and
  // string, real and integer parameters, so a type derived from one of these reports its base
  // rather than itself.
  return zq::ContainerIdOf<T>();
}

template <class T>
ZQ_Virtual<T>::ZQ_Virtual() : ZQ_VirtualBase(nullptr) {
  ZQ_STRINGPARAMETER::InitializeSystemAttributes();
}
template <class T>
ZQ_Virtual<T>::~ZQ_Virtual() = default;
template <class T>
ZQ_Virtual<T>& ZQ_Virtual<T>::operator=(const ZQ_Virtual& other) {
  ZQ_VirtualBase::operator=(other);
  return *this;
}
template <class T>
T* ZQ_Virtual<T>::get() {
  return dynamic_cast<T*>(VirtualLink());
}
template <class T>
T& ZQ_Virtual<T>::operator*() {
  T* chosen = get();
  assert(chosen != nullptr && "a replaceable member used where it must exist");
  return *chosen;
}
template <class T>
ZQ_Type* ZQ_Virtual<T>::NewDefaultVirtual() {
  // The default replaceable member is a fresh object of the declared type T itself.
  return zq::NewComplete<T>();
}
template <class T>
const char* ZQ_Virtual<T>::VirtualBaseType() {
  return zq::ContainerIdOf<T>();
}

template <class T>
ZQ_Global<T>::ZQ_Global() : ZQ_GlobalBase(nullptr) {}
template <class T>
ZQ_Global<T>::~ZQ_Global() = default;
template <class T>
ZQ_Global<T>& ZQ_Global<T>::operator=(const ZQ_Global& other) {
  ZQ_GlobalBase::operator=(other);
  return *this;
}
template <class T>
T* ZQ_Global<T>::get() {
  return dynamic_cast<T*>(GlobalLink());
}
template <class T>
T& ZQ_Global<T>::operator*() {
  T* global = get();
  assert(global != nullptr && "a global used where it must exist");
  return *global;
}
template <class T>
ZQ_Type* ZQ_Global<T>::NewDefaultGlobal() {
  return zq::NewComplete<T>();
}

template <class T>
ZQ_GLOBALSTRUCTUREREFNAME<T>::ZQ_GLOBALSTRUCTUREREFNAME() : ZQ_GlobalStructureRefBase(nullptr) {}
template <class T>
ZQ_GLOBALSTRUCTUREREFNAME<T>::~ZQ_GLOBALSTRUCTUREREFNAME() = default;
template <class T>
ZQ_GLOBALSTRUCTUREREFNAME<T>& ZQ_GLOBALSTRUCTUREREFNAME<T>::operator=(
    const ZQ_GLOBALSTRUCTUREREFNAME& other) {
  ZQ_GlobalStructureRefBase::operator=(other);
  return *this;
}
template <class T>
T* ZQ_GLOBALSTRUCTUREREFNAME<T>::get() {
  return dynamic_cast<T*>(Dereference());
}
template <class T>
T& ZQ_GLOBALSTRUCTUREREFNAME<T>::operator*() {
  T* structure = get();
  assert(structure != nullptr && "a structure reference used where it must resolve");
  return *structure;
}
template <class T>
ZQ_GLOBALSTRUCTUREREFNAME<T>::operator T&() {
  // The conversion goes through operator*, so it carries the same assertion on an unresolved
  // reference.
  return **this;
}
template <class T>
ZQ_ModelType* ZQ_GLOBALSTRUCTUREREFNAME<T>::CreateDummyInstance() {
  // Unlike NewComplete, this always passes true, so T needs a constructor that takes the flag.
  return zq::New<T>(true);
}
template <class T>
bool ZQ_GLOBALSTRUCTUREREFNAME<T>::CheckCompatibleStructureType(ZQ_ModelType* candidate) {
  // Compatibility is judged by container-id derivation from T, not by C++ type. The candidate is
  // dereferenced, so it must not be null.
  return candidate->ContainerDerivesFrom(T::ZQ_ContainerId());
}
