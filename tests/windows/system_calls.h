// The few Windows calls the DLL tests make, kept apart from the library's headers: the system's headers
// declare their own IUnknown and IDispatch.
#pragma once
#include <cstdint>
#include <string>

namespace zq::test::windows {

constexpr int kUkEnglish = 0x0809;
// The bytes of resource (type, name) in language `language` of the loaded module; empty when it has none.
// A number names a resource by its identifier (16: the version block).
std::string Resource(void* module, const char* type, const char* name, int language);
std::string Resource(void* module, int type, int name, int language);
// Starts a thread that does nothing and waits for its end; false when it could not.
bool RunThread();
// Whether the module's image has a thread-local storage directory.
bool HasTlsDirectory(void* module);
// Asks the system to send the module no thread notifications; false when it refuses.
bool TurnOffThreadNotifications(void* module);

// The fixed part of a version block.
struct FixedVersion {
  std::uint32_t signature, structVersion, fileMS, fileLS, productMS, productLS, flagsMask, flags, os, type,
      subtype, dateMS, dateLS;
};
constexpr std::uint32_t kWindowsNT32 = 0x40004, kDll = 2;

}  // namespace zq::test::windows
