// Loading libraries and finding their exports by name, on Linux and on Windows: the few operations the
// stand-in host, its routine libraries, zqhost and the tests need, in one small static library (with the
// one other thing a program needs to behave the same on both).
#pragma once
#include <string>

#ifdef _WIN32
#define ZQ_DLL_EXPORT __declspec(dllexport)
#else
#define ZQ_DLL_EXPORT __attribute__((visibility("default")))
#endif

namespace zq::platform {

#ifdef _WIN32
inline constexpr const char* kLibraryPrefix = "";
inline constexpr const char* kLibrarySuffix = ".dll";
#else
inline constexpr const char* kLibraryPrefix = "lib";
inline constexpr const char* kLibrarySuffix = ".so";
#endif

// The file of library `name` in `directory`: lib<name>.so here, <name>.dll on Windows.
std::string LibraryFile(const std::string& directory, const std::string& name);
// Why the file at `path` cannot be a loadable library of this platform (not one, or cut short: a part the
// loader would map lies beyond its end); empty when it may be, or when the file cannot be opened.
std::string ImageFault(const std::string& path);
// A handle, or null when the library does not load (a file named by its path is checked first). `global`
// makes its symbols visible to libraries loaded later (Linux only: Windows has no such namespace).
void* OpenLibrary(const std::string& path, bool global = false);
void* FindSymbol(void* library, const char* name);
// True when the handle was released.
bool CloseLibrary(void* library);
// Whether the library at `path` is loaded in this process now; loads nothing.
bool IsLoaded(const std::string& path);
// Why the last load failed, as far as the system says.
std::string LastError();
// A function the running program offers to the libraries it loads: found among every loaded library on
// Linux; on Windows in the program itself or in the host framework's library, where the host keeps them.
void* FindProcessSymbol(const char* name);
// The directory of the file (program or library) that holds `address`; "." when it cannot be told.
std::string ModuleDirectory(const void* address);
// Where the file that holds `address` is loaded; null when it cannot be told.
const void* ModuleBase(const void* address);
// The directory of the running program; "." when it cannot be told.
std::string ProgramDirectory();
// Where the build lays the libraries beside the running program: ../lib here, the program's own directory
// on Windows, which looks there for the DLLs a program needs.
std::string LibraryDirectory();

// Standard output and error written byte for byte: Windows would otherwise write each line end as CR LF.
void WriteStandardStreamsAsIs();

}  // namespace zq::platform
