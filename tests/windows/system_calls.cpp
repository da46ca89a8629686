/*
 * Thin wrappers over the Win32 calls the DLL tests need, taking the module as a void* and casting
 * it to HMODULE so that callers never include the system headers. Resource lookups copy the found
 * bytes into a std::string. RunThread starts and joins one idle thread. HasTlsDirectory reads the
 * image's PE headers in place. TurnOffThreadNotifications asks for thread attach and detach calls
 * to stop.
 */
#include "tests/windows/system_calls.h"

#include <windows.h>

namespace zq::test::windows {

namespace {

// Any failed step, not found or not loaded, gives an empty string; the size comes from
// SizeofResource, so bytes after an embedded zero are kept.
std::string Found(HMODULE module, HRSRC found) {
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return {};
  return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
}

// The thread body returns at once; only its start and end matter to the caller.
DWORD WINAPI Nothing(void*) { return 0; }

}  // namespace

std::string Resource(void* module, const char* type, const char* name, int language) {
  HMODULE m = static_cast<HMODULE>(module);
  return Found(m, FindResourceExA(m, type, name, static_cast<WORD>(language)));
}

// MAKEINTRESOURCEA turns the numeric type and name into resource identifiers, so 16 and 1 reach
// the version block.
std::string Resource(void* module, int type, int name, int language) {
  HMODULE m = static_cast<HMODULE>(module);
  return Found(
      m, FindResourceExA(m, MAKEINTRESOURCEA(type), MAKEINTRESOURCEA(name), static_cast<WORD>(language)));
}

bool RunThread() {
  HANDLE thread = CreateThread(nullptr, 0, &Nothing, nullptr, 0, nullptr);
  if (thread == nullptr) return false;
  // True only when the wait reports that the thread ended; the handle is closed on both outcomes.
  const bool ended = WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0;
  CloseHandle(thread);
  return ended;
}

bool HasTlsDirectory(void* module) {
  const auto* base = static_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // A loaded module's handle is its image base, and e_lfanew is the offset from there to the NT
  // headers.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  // The count is checked first, so the TLS slot is read only when the directory array reaches it.
  return nt->OptionalHeader.NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_TLS &&
         nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS].VirtualAddress != 0;
}

bool TurnOffThreadNotifications(void* module) {
  return DisableThreadLibraryCalls(static_cast<HMODULE>(module)) != FALSE;
}

// The test fills FixedVersion with memcpy from the resource, so its layout must match the system's
// structure byte for byte.
static_assert(sizeof(FixedVersion) == sizeof(VS_FIXEDFILEINFO));

}  // namespace zq::test::windows
