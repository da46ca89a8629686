// The built library opened the way the host opens it, by its file in ZQ_LIBRARY_DIR, on a fresh host.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/platform/dynamic_library.h"
#include "tests/support/harness.h"

namespace zq::test {

class LoadedLibrary : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    const char* dir = std::getenv("ZQ_LIBRARY_DIR");
    handle = zq::platform::OpenLibrary(zq::platform::LibraryFile(dir != nullptr ? dir : ".", "Tarvelo340_1"));
    ASSERT_NE(handle, nullptr) << zq::platform::LastError();
  }
  // The flowsheet's globals were made by the library: they go before it is unloaded.
  void TearDown() override {
    HostTest::TearDown();
    if (handle != nullptr) zq::platform::CloseLibrary(handle);
  }
  void* Find(const std::string& name) const { return zq::platform::FindSymbol(handle, name.c_str()); }
  void* handle = nullptr;
};

}  // namespace zq::test
