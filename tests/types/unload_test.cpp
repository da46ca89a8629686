// Unloading the library destroys the defaults it built, last built first, and no others. This program
// does not link the library: it loads it as the host does, so that closing it really unloads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/framework/model.h"
#include "host/framework/value.h"
#include "host/platform/dynamic_library.h"
#include "tools/input/library.h"

namespace {

const void* g_library = nullptr;  // load address of the library
bool g_closing = false;
std::vector<const ZQ_Value*> g_built;      // the library's defaults, in the order they were built
std::vector<const ZQ_Value*> g_lost;       // library defaults destroyed while it was still loaded
std::vector<const ZQ_Value*> g_destroyed;  // every default destroyed while the library was closing

// Only the library's own statics count: the host's defaults live in the host and stay.
bool InLibrary(const ZQ_Value* value) { return zq::platform::ModuleBase(value) == g_library; }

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
  return zq::platform::LibraryFile(dir != nullptr ? dir : ".", "Tarvelo340_1");
}

TEST(Unload, DestroysTheBuiltDefaultsInReverseOrderAndNoOthers) {
  const std::string path = LibraryPath();
  void* handle = zq::platform::OpenLibrary(path);
  ASSERT_NE(handle, nullptr) << zq::platform::LastError();
  using Factory = zq::zqhost::Creator;
  void* workStreamSymbol = zq::platform::FindSymbol(handle, "WORKSTREAMFactory");
  auto workStream = zq::zqhost::Creator::Factory("WORKSTREAM", workStreamSymbol);
  auto heatStream =
      zq::zqhost::Creator::Factory("HEATSTREAM", zq::platform::FindSymbol(handle, "HEATSTREAMFactory"));
  ASSERT_NE(workStream, nullptr);
  ASSERT_NE(heatStream, nullptr);
  g_library = zq::platform::ModuleBase(workStreamSymbol);
  ASSERT_NE(g_library, nullptr);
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
  ASSERT_TRUE(zq::platform::CloseLibrary(handle));
  g_closing = false;
  zq::host::ObserveDefaultValues(nullptr);
  EXPECT_FALSE(zq::platform::IsLoaded(path)) << "the library is really unloaded";

  std::vector<const ZQ_Value*> expected(built.rbegin(), built.rend());
  EXPECT_EQ(g_destroyed, expected);
}

}  // namespace
