/*
 * Opens the model library with dlopen, looks up its exported symbols by name, and finds the
 * creator of a type by name. A Library holds the handle for its whole life and closes it when
 * destroyed; a failed open keeps dlerror's text, which Load prints. FindType tries the exported
 * "<name>Factory" symbol first and falls back to a case-insensitive match in the library's table
 * of port types.
 */
#include "tools/zqhost/library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <iostream>

#include "library/frame/exports.h"
#include "library/ports/port_registry.h"

namespace zq::zqhost {

std::string DefaultLibraryPath() {
  char exe[PATH_MAX];
  // readlink writes no NUL, so the returned length n builds the string, and sizeof - 1 leaves
  // room; when the link cannot be read, the bare file name is left to dlopen's own search.
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "libTarvelo340_1.so";
  std::string dir(exe, static_cast<std::size_t>(n));
  // Drops the executable's own name, so /opt/x/bin/zqhost gives /opt/x/bin and then
  // /opt/x/bin/../lib/….
  dir = dir.substr(0, dir.rfind('/'));
  return dir + "/../lib/libTarvelo340_1.so";
}

Library::Library(const std::string& path) {
  // RTLD_NOW resolves every symbol at load time, so an unresolved one makes the open fail here
  // rather than at a later call.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = why != nullptr ? why : "";
  }
}

Library::~Library() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* Library::Symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

bool Load(const Library& library, const std::string& path) {
  if (library.Loaded()) return true;
  std::cerr << "zqhost: cannot load " << path << ": " << library.Error() << "\n";
  return false;
}

namespace {

// Ports have no factory; the library's table of port types creates them for inspection.
Creator FindPortType(const Library& library, const std::string& name) {
  auto* ports = library.Find<const ZQ_PortTypeEntry*>("zq_PortTypes");
  auto* count = library.Find<const int*>("zq_PortTypeCount");
  // Both the table and its count must be exported; if either is missing, no port type is found.
  for (int i = 0; ports != nullptr && count != nullptr && i < *count; ++i)
    if (WJValue::CompareCI(ports[i].name, name.c_str()) == 0) return ports[i].create;
  return nullptr;
}

}  // namespace

TypeCreator FindType(const Library& library, const std::string& name) {
  // The origin names the factory symbol and is replaced by "port type" only when there is no
  // factory and the port table matches.
  TypeCreator found{library.Find<Creator>(name + "Factory"), name + "Factory"};
  if (found.create == nullptr && (found.create = FindPortType(library, name)) != nullptr)
    found.origin = "port type";
  return found;
}

}  // namespace zq::zqhost
