// Unloading the library destroys the defaults it built, last built first, and no others. This program
// does not link the library: it loads it as the host does, so that closing it really unloads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/framework/model.h"
#include "host/framework/value.h"

namespace {

const void* g_library = nullptr;  // load address of the library
bool g_closing = false;
std::vector<const ZQ_Value*> g_built;      // the library's defaults, in the order they were built
std::vector<const ZQ_Value*> g_lost;       // library defaults destroyed while it was still loaded
std::vector<const ZQ_Value*> g_destroyed;  // every default destroyed while the library was closing

// Only the library's own statics count: the host's defaults live in the host and stay.
bool InLibrary(const ZQ_Value* value) {
  Dl_info info{};
  return dladdr(value, &info) != 0 && info.dli_fbase == g_library;
}

void Observe(const ZQ_Value* value, bool built) {
  if (built) {
    if (InLibrary(value)) g_built.push_back(value);
  } else if (g_closing) {
    g_destroyed.push_back(value);
  } else if (std::find(g_built.begin(), g_built.end(), value) != g_built.end()) {
    g_lost.push_back(value);
  }
}

std::string LibraryPath() {
  const char* dir = std::getenv("ZQ_LIBRARY_DIR");
  return std::string(dir != nullptr ? dir : ".") + "/libTarvelo340_1.so";
}

TEST(Unload, DestroysTheBuiltDefaultsInReverseOrderAndNoOthers) {
  const std::string path = LibraryPath();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  using Factory = ZQ_ModelType* (*)();
  auto workStream = reinterpret_cast<Factory>(dlsym(handle, "WORKSTREAMFactory"));
  auto heatStream = reinterpret_cast<Factory>(dlsym(handle, "HEATSTREAMFactory"));
  ASSERT_NE(workStream, nullptr);
  ASSERT_NE(heatStream, nullptr);
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(workStream), &info), 0);
  g_library = info.dli_fbase;
  zq::host::ObserveDefaultValues(&Observe);

  // Power and speed defaults, then the heat flow's; a second work stream builds nothing new.
  for (Factory factory : {workStream, heatStream, workStream}) {
    ZQ_ModelType* stream = factory();
    ASSERT_NE(stream, nullptr);
    stream->Release();
  }
  const std::vector<const ZQ_Value*> built = g_built;
  EXPECT_EQ(built.size(), 15u) << "value, bounds, unit and quantity of three variable types, each once";
  EXPECT_TRUE(g_lost.empty()) << "defaults live as long as the library";

  g_closing = true;
  ASSERT_EQ(dlclose(handle), 0);
  g_closing = false;
  zq::host::ObserveDefaultValues(nullptr);
  EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library is really unloaded";

  std::vector<const ZQ_Value*> expected(built.rbegin(), built.rend());
  EXPECT_EQ(g_destroyed, expected);
}

}  // namespace
