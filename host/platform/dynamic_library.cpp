#include "host/platform/dynamic_library.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#endif

namespace zq::platform {

std::string LibraryFile(const std::string& directory, const std::string& name) {
  return directory + "/" + kLibraryPrefix + name + kLibrarySuffix;
}

void* OpenLibrary(const std::string& path, bool global) {
#ifdef _WIN32
  (void)global;
  std::string file = path;
  for (char& c : file)
    if (c == '/') c = '\\';
  return reinterpret_cast<void*>(LoadLibraryA(file.c_str()));
#else
  return dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
#endif
}

void* FindSymbol(void* library, const char* name) {
  if (library == nullptr || name == nullptr) return nullptr;
#ifdef _WIN32
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
#else
  return dlsym(library, name);
#endif
}

bool CloseLibrary(void* library) {
#ifdef _WIN32
  return FreeLibrary(static_cast<HMODULE>(library)) != 0;
#else
  return dlclose(library) == 0;
#endif
}

bool IsLoaded(const std::string& path) {
#ifdef _WIN32
  return GetModuleHandleA(path.c_str()) != nullptr;
#else
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
#endif
}

std::string LastError() {
#ifdef _WIN32
  return "error " + std::to_string(GetLastError());
#else
  const char* why = dlerror();
  return why != nullptr ? why : "";
#endif
}

void* FindProcessSymbol(const char* name) {
#ifdef _WIN32
  for (HMODULE module : {GetModuleHandleA(nullptr), GetModuleHandleA("xjvexp.dll")})
    if (void* symbol = FindSymbol(reinterpret_cast<void*>(module), name)) return symbol;
  return nullptr;
#else
  return dlsym(RTLD_DEFAULT, name);
#endif
}

std::string ModuleDirectory(const void* address) {
  std::string file;
#ifdef _WIN32
  HMODULE module = nullptr;
  char path[MAX_PATH];
  if (GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<const char*>(address), &module) != 0) {
    DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
    if (n > 0 && n < MAX_PATH) file.assign(path, n);
  }
  const auto slash = file.find_last_of("/\\");
#else
  Dl_info info{};
  if (dladdr(address, &info) != 0 && info.dli_fname != nullptr) file = info.dli_fname;
  const auto slash = file.rfind('/');
#endif
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

const void* ModuleBase(const void* address) {
#ifdef _WIN32
  HMODULE module = nullptr;
  if (GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<const char*>(address), &module) == 0)
    return nullptr;
  return reinterpret_cast<const void*>(module);
#else
  Dl_info info{};
  return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
#endif
}

std::string ProgramDirectory() {
  std::string file;
#ifdef _WIN32
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (n > 0 && n < MAX_PATH) file.assign(path, n);
  const auto slash = file.find_last_of("/\\");
#else
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) file.assign(path, static_cast<std::size_t>(n));
  const auto slash = file.rfind('/');
#endif
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

std::string LibraryDirectory() {
#ifdef _WIN32
  return ProgramDirectory();
#else
  return ProgramDirectory() + "/../lib";
#endif
}

void WriteStandardStreamsAsIs() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace zq::platform
