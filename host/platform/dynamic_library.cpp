/*
 * Loads, searches and closes shared libraries through dlopen and dlsym or LoadLibrary and
 * GetProcAddress, and finds the directories of the program, of a loaded module and of the
 * libraries. Before a library named by its path reaches the system loader, OpenLibrary has
 * ImageFault read its headers through ImageFile and refuse a file whose tables, segments or
 * sections reach past its end. The reason is kept per thread in t_refusal, which OpenLibrary
 * clears on each call and LastError returns ahead of the loader's own message, so LastError is
 * asked on the thread that called OpenLibrary.
 */
#include "host/platform/dynamic_library.h"

#include <cstdint>
#include <cstdio>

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

namespace {

// Why the last OpenLibrary refused a file itself, before the system loader saw it; empty otherwise.
thread_local std::string t_refusal;

// What a loader maps from a file must lie within it: a truncated library would otherwise be mapped past
// its end, and the first touch of the missing pages kills the process instead of failing the load.
class ImageFile {
 public:
  // The size comes from seeking to the end; if fseek or ftell fails, m_size stays 0 and every
  // later Within with a non-zero length fails.
  explicit ImageFile(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")) {
    if (m_file != nullptr && std::fseek(m_file, 0, SEEK_END) == 0) {
      const long size = std::ftell(m_file);
      m_size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    }
  }
  ~ImageFile() {
    if (m_file != nullptr) std::fclose(m_file);
  }
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  bool Open() const { return m_file != nullptr; }
  std::uint64_t Size() const { return m_size; }
  // Subtracts instead of adding so that offset plus length cannot wrap: with a size of 100, offset
  // 90 and length 20 give 20 > 10, false.
  bool Within(std::uint64_t offset, std::uint64_t length) const {
    return offset <= m_size && length <= m_size - offset;
  }
  // An unsigned integer of `bytes` bytes at `offset`, little-endian unless `big`; false past the end.
  bool Read(std::uint64_t offset, int bytes, std::uint64_t* value, bool big = false) const {
    unsigned char b[8];
    if (!Within(offset, static_cast<std::uint64_t>(bytes)) ||
        std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fread(b, 1, static_cast<std::size_t>(bytes), m_file) != static_cast<std::size_t>(bytes))
      return false;
    *value = 0;
    // Bytes 0x12 then 0x34 read as 0x3412 little-endian and 0x1234 when big.
    for (int i = 0; i < bytes; ++i)
      *value |= static_cast<std::uint64_t>(b[big ? bytes - 1 - i : i]) << (8 * i);
    return true;
  }

 private:
  std::FILE* m_file;
  std::uint64_t m_size = 0;
};

// The ELF header, the program and section tables and every part of the file they point at.
[[maybe_unused]] std::string ElfFault(const ImageFile& f) {
  std::uint64_t magic = 0, elfClass = 0, data = 0;
  if (!f.Read(0, 4, &magic, true) || magic != 0x7F454C46u) return "it is no shared library (no ELF header)";
  if (!f.Read(4, 1, &elfClass) || !f.Read(5, 1, &data) || (elfClass != 1 && elfClass != 2) ||
      (data != 1 && data != 2))
    return "its ELF header is cut short or damaged";
  // An ELF class of 2 means 64-bit fields and a data value of 2 means big-endian; both decide
  // every offset and width read below.
  const bool wide = elfClass == 2, big = data == 2;
  const int word = wide ? 8 : 4;
  std::uint64_t phoff = 0, shoff = 0, phentsize = 0, phnum = 0, shentsize = 0, shnum = 0;
  // Header field offsets differ by width: the program table offset sits at 0x20 in a 64-bit file
  // and at 0x1C in a 32-bit one.
  const bool header =
      f.Read(wide ? 0x20 : 0x1C, word, &phoff, big) && f.Read(wide ? 0x28 : 0x20, word, &shoff, big) &&
      f.Read(wide ? 0x36 : 0x2A, 2, &phentsize, big) && f.Read(wide ? 0x38 : 0x2C, 2, &phnum, big) &&
      f.Read(wide ? 0x3A : 0x2E, 2, &shentsize, big) && f.Read(wide ? 0x3C : 0x30, 2, &shnum, big);
  if (!header) return "its ELF header is cut short";
  // Two 16-bit counts multiply to at most about 2^32, so the product cannot overflow 64 bits.
  if (!f.Within(phoff, phnum * phentsize)) return "its program header table lies beyond the end of the file";
  for (std::uint64_t i = 0; i < phnum; ++i) {
    const std::uint64_t at = phoff + i * phentsize;
    std::uint64_t offset = 0, size = 0;
    // Each program header's file offset and size in the file must lie within the file.
    if (!f.Read(at + (wide ? 8 : 4), word, &offset, big) ||
        !f.Read(at + (wide ? 0x20 : 0x10), word, &size, big) || !f.Within(offset, size))
      return "segment " + std::to_string(i) + " lies beyond the end of the file (the file is cut short)";
  }
  if (shnum > 0 && !f.Within(shoff, shnum * shentsize))
    return "its section header table lies beyond the end of the file (the file is cut short)";
  // A no-bits section (such as .bss) occupies no file bytes, so its offset and size are not
  // checked.
  constexpr std::uint64_t kNoBits = 8;  // a section that takes no room in the file
  for (std::uint64_t i = 0; i < shnum; ++i) {
    const std::uint64_t at = shoff + i * shentsize;
    std::uint64_t type = 0, offset = 0, size = 0;
    if (!f.Read(at + 4, 4, &type, big) || !f.Read(at + (wide ? 0x18 : 0x10), word, &offset, big) ||
        !f.Read(at + (wide ? 0x20 : 0x14), word, &size, big))
      return "its section header table is cut short";
    if (type != kNoBits && !f.Within(offset, size))
      return "section " + std::to_string(i) + " lies beyond the end of the file (the file is cut short)";
  }
  return "";
}

// The DOS stub's pointer, the PE signature, the section table and every section's raw data.
[[maybe_unused]] std::string PeFault(const ImageFile& f) {
  // The 32-bit value at 0x3C gives where the PE signature starts.
  std::uint64_t mz = 0, peAt = 0, signature = 0, sections = 0, optional = 0;
  if (!f.Read(0, 2, &mz) || mz != 0x5A4Du) return "it is no DLL (no MZ header)";
  if (!f.Read(0x3C, 4, &peAt) || !f.Read(peAt, 4, &signature) || signature != 0x4550u)
    return "its PE header is cut short or missing";
  if (!f.Read(peAt + 6, 2, &sections) || !f.Read(peAt + 20, 2, &optional))
    return "its file header is cut short";
  // The section table follows the 4-byte signature, the 20-byte file header and the optional
  // header, whose size is read at peAt + 20: with peAt 0x80 and an optional header of 0xF0 it
  // starts at 0x188.
  const std::uint64_t table = peAt + 24 + optional;
  constexpr std::uint64_t kSectionBytes = 40;
  if (!f.Within(table, sections * kSectionBytes))
    return "its section table lies beyond the end of the file (the file is cut short)";
  for (std::uint64_t i = 0; i < sections; ++i) {
    std::uint64_t size = 0, offset = 0;
    // Each 40-byte entry holds its raw-data size at +16 and raw-data offset at +20; a section with
    // no raw data is not checked.
    if (!f.Read(table + i * kSectionBytes + 16, 4, &size) ||
        !f.Read(table + i * kSectionBytes + 20, 4, &offset) || (size > 0 && !f.Within(offset, size)))
      return "section " + std::to_string(i) + " lies beyond the end of the file (the file is cut short)";
  }
  return "";
}

}  // namespace

// A file that cannot be opened yields no fault, leaving the loader to report it; only the current
// platform's format is checked.
std::string ImageFault(const std::string& path) {
  const ImageFile file(path);
  if (!file.Open()) return "";
#ifdef _WIN32
  return PeFault(file);
#else
  return ElfFault(file);
#endif
}

// Joins with a forward slash even on Windows; OpenLibrary turns it into backslashes there.
std::string LibraryFile(const std::string& directory, const std::string& name) {
  return directory + "/" + kLibraryPrefix + name + kLibrarySuffix;
}

void* OpenLibrary(const std::string& path, bool global) {
  t_refusal.clear();
  // A name without a directory is searched for by the loader; a file named by its path is checked first.
  if (path.find_first_of("/\\") != std::string::npos) {
    t_refusal = ImageFault(path);
    if (!t_refusal.empty()) {
      t_refusal = path + ": " + t_refusal;
      return nullptr;
    }
  }
#ifdef _WIN32
  (void)global;
  std::string file = path;
  for (char& c : file)
    if (c == '/') c = '\\';
  return reinterpret_cast<void*>(LoadLibraryA(file.c_str()));
#else
  // RTLD_NOW resolves every symbol at load, so a missing one fails the open instead of a later
  // call; global makes the library's symbols visible to libraries loaded after it.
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
  // RTLD_NOLOAD returns a handle only for an already loaded library and adds a reference, which
  // dlclose gives back.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
#endif
}

std::string LastError() {
  if (!t_refusal.empty()) return t_refusal;
#ifdef _WIN32
  return "error " + std::to_string(GetLastError());
#else
  // dlerror clears its message as it returns it, so a second call with nothing new gives "".
  const char* why = dlerror();
  return why != nullptr ? why : "";
#endif
}

void* FindProcessSymbol(const char* name) {
#ifdef _WIN32
  // Searches the executable first, then the named module; a module not loaded gives a null handle,
  // for which FindSymbol returns null.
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
  // UNCHANGED_REFCOUNT means no FreeLibrary is owed for the handle.
  if (GetModuleHandleExA(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<const char*>(address), &module) != 0) {
    DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
    // n equal to MAX_PATH means the name was cut off, so it is dropped and the directory reads as
    // ".".
    if (n > 0 && n < MAX_PATH) file.assign(path, n);
  }
  const auto slash = file.find_last_of("/\\");
#else
  Dl_info info{};
  if (dladdr(address, &info) != 0 && info.dli_fname != nullptr) file = info.dli_fname;
  const auto slash = file.rfind('/');
#endif
  // No slash, an empty name included, gives ".".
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
  // readlink does not end the text with a null; its returned length bounds the copy instead.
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
  // Elsewhere the libraries sit beside the program's directory: a program in /opt/app/bin looks in
  // /opt/app/bin/../lib.
  return ProgramDirectory() + "/../lib";
#endif
}

// Binary mode stops Windows from writing each "\n" as "\r\n"; elsewhere this does nothing.
void WriteStandardStreamsAsIs() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace zq::platform
