// Creation of library objects and work arrays on the host allocator. Host objects allocate through their
// class-scope non-throwing operators: a failed allocation yields null and runs no constructor, and a
// constructor that throws gives its block back before the exception passes on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "host/framework/allocator.h"
#include "host/framework/object.h"

namespace zq {

template <class T, class... Args>
T* New(Args&&... args) {
  static_assert(std::is_base_of_v<ZQ_PtrVectorObject, T>, "library objects live on the host allocator");
  return new T(std::forward<Args>(args)...);
}

// A work array of `count` plain values (integers, doubles, pointers), or null. A byte count that does
// not fit asks for the largest 32-bit size, so that the request fails instead of wrapping around.
template <class T>
T* NewArray(std::size_t count) {
  static_assert(std::is_trivial_v<T>, "work arrays hold plain values");
  std::size_t bytes = count * sizeof(T);
  if (count != 0 && bytes / count != sizeof(T)) bytes = std::numeric_limits<std::uint32_t>::max();
  return static_cast<T*>(MyAllocate(bytes));
}

inline void FreeArray(void* array) { MyFree(array); }

}  // namespace zq
