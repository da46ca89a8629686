// The DLL as Windows loads it: the load entry runs once and turns off thread notifications, and the
// resources the system reads from the image are the text and version the library keeps as data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/platform/dynamic_library.h"
#include "library/frame/resource.h"
#include "tests/windows/system_calls.h"

namespace {

namespace win = zq::test::windows;

class Dll : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("ZQ_LIBRARY_DIR");
    handle = zq::platform::OpenLibrary(zq::platform::LibraryFile(dir != nullptr ? dir : ".", "Tarvelo340_1"));
    ASSERT_NE(handle, nullptr) << zq::platform::LastError();
  }
  void TearDown() override {
    if (handle != nullptr) zq::platform::CloseLibrary(handle);
  }
  template <class T>
  const T* Find(const char* name) const {
    return static_cast<const T*>(zq::platform::FindSymbol(handle, name));
  }
  void* handle = nullptr;
};

std::uint32_t High(const unsigned short* v) { return std::uint32_t{v[0]} << 16 | v[1]; }
std::uint32_t Low(const unsigned short* v) { return std::uint32_t{v[2]} << 16 | v[3]; }

TEST_F(Dll, LoadEntryRunsOnceAndThreadNotificationsStopWhereTheSystemAllows) {
  ASSERT_NE(Find<int>("zq_LoadCount"), nullptr);
  EXPECT_EQ(*Find<int>("zq_LoadCount"), 1) << "loaded again, the library is not entered again";
  ASSERT_TRUE(win::RunThread());
  const int notifications = *Find<int>("zq_ThreadNotifications");
  // The system turns thread notifications off only for an image without static thread-local storage; the
  // MinGW-w64 runtime gives every image it links a TLS directory (its thread-exit callbacks), so there the
  // entry's request is refused and each thread's start and end reach it, which answer success and do
  // nothing else.
  if (win::HasTlsDirectory(handle)) {
    EXPECT_FALSE(win::TurnOffThreadNotifications(handle));
    EXPECT_EQ(notifications, 2) << "a thread's start and end";
    EXPECT_EQ(*Find<int>("zq_LoadCount"), 1);
  } else {
    EXPECT_TRUE(win::TurnOffThreadNotifications(handle));
    EXPECT_EQ(notifications, 0) << "a thread started and ended unnoticed";
  }
}

TEST_F(Dll, ContentResourceIsTheTextTheLibraryKeeps) {
  const std::string text = win::Resource(handle, "CONTENT", "XML", win::kUkEnglish);
  ASSERT_EQ(text.size(), 99u);
  EXPECT_EQ(text, std::string(Find<char>("zq_ContentXml"), *Find<unsigned>("zq_ContentXmlSize")));
}

TEST_F(Dll, VersionBlockHoldsTheLibrarysVersion) {
  const std::string block = win::Resource(handle, 16, 1, win::kUkEnglish);
  // The fixed part follows the block's header and its key "VS_VERSION_INFO", aligned on four bytes.
  win::FixedVersion fixed{};
  ASSERT_GE(block.size(), 40 + sizeof fixed);
  std::memcpy(&fixed, block.data() + 40, sizeof fixed);
  const ZQ_VersionBlock& version = *Find<ZQ_VersionBlock>("zq_Version");
  EXPECT_EQ(fixed.signature, 0xFEEF04BDu);
  EXPECT_EQ(fixed.fileMS, High(version.fileVersion));
  EXPECT_EQ(fixed.fileLS, Low(version.fileVersion));
  EXPECT_EQ(fixed.productMS, High(version.productVersion));
  EXPECT_EQ(fixed.productLS, Low(version.productVersion));
  EXPECT_EQ(fixed.flagsMask, version.fileFlagsMask);
  EXPECT_EQ(fixed.flags, version.fileFlags);
  EXPECT_EQ(fixed.os, win::kWindowsNT32);
  EXPECT_EQ(fixed.type, win::kDll);
}

}  // namespace
