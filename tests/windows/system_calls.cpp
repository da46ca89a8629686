#include "tests/windows/system_calls.h"

#include <windows.h>

namespace zq::test::windows {

namespace {

std::string Found(HMODULE module, HRSRC found) {
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return {};
  return std::string(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
}

DWORD WINAPI Nothing(void*) { return 0; }

}  // namespace

std::string Resource(void* module, const char* type, const char* name, int language) {
  HMODULE m = static_cast<HMODULE>(module);
  return Found(m, FindResourceExA(m, type, name, static_cast<WORD>(language)));
}

std::string Resource(void* module, int type, int name, int language) {
  HMODULE m = static_cast<HMODULE>(module);
  return Found(
      m, FindResourceExA(m, MAKEINTRESOURCEA(type), MAKEINTRESOURCEA(name), static_cast<WORD>(language)));
}

bool RunThread() {
  HANDLE thread = CreateThread(nullptr, 0, &Nothing, nullptr, 0, nullptr);
  if (thread == nullptr) return false;
  const bool ended = WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0;
  CloseHandle(thread);
  return ended;
}

static_assert(sizeof(FixedVersion) == sizeof(VS_FIXEDFILEINFO));

}  // namespace zq::test::windows
