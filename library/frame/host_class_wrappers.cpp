// The wrappers through which the library creates objects of host classes: array elements and flowsheet
// globals, built with the host's own constructors. They come from the host allocator through the host
// classes' own allocation operators, so deleting one returns its block to the allocator that gave it.
#include <iterator>
#include <string_view>

#include "host/framework/parameter.h"
#include "host/framework/set.h"
#include "host/framework/variable.h"
#include "host/system/generic.h"
#include "library/frame/wrapper_instances.h"

#define ZQ_HOST_CLASS(Class, ...) ZQ_FOR_EACH(ZQ_INSTANTIATE_WRAPPER, Class, __VA_ARGS__)
#include "library/frame/host_class_wrappers.def"
#undef ZQ_HOST_CLASS

// Nineteen arrays, five globals and four externals over host classes.
namespace {
constexpr std::string_view kHostClassWrappers[] = {
#define ZQ_WRAPPER_NAME(Class, Wrapper) #Wrapper,
#define ZQ_HOST_CLASS(Class, ...) ZQ_FOR_EACH(ZQ_WRAPPER_NAME, Class, __VA_ARGS__)
#include "library/frame/host_class_wrappers.def"
#undef ZQ_HOST_CLASS
#undef ZQ_WRAPPER_NAME
};
constexpr int Count(std::string_view kind) {
  int n = 0;
  for (std::string_view wrapper : kHostClassWrappers) n += wrapper == kind ? 1 : 0;
  return n;
}
static_assert(Count("ZQ_Global") == 5 && Count("ZQ_External") == 4 &&
              std::size(kHostClassWrappers) - Count("ZQ_Global") - Count("ZQ_External") == 19);
}  // namespace
