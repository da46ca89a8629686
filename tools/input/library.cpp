/*
 * Library owns one handle from OpenLibrary and closes it in its destructor; copying is deleted, so
 * it is closed once. FindType resolves a user's type name in two steps: a case-insensitive match
 * against zq_TopLevelTypes gives the spelling used to look up "<Name>Factory", and when no factory
 * is found the port table zq_PortTypes is searched.
 */
#include "tools/input/library.h"

#include <iostream>

#include "host/platform/dynamic_library.h"
#include "library/frame/exports.h"
#include "library/ports/port_registry.h"

namespace zq::zqhost {

std::string DefaultLibraryPath() {
  return platform::LibraryFile(platform::LibraryDirectory(), "Tarvelo340_1");
}

Library::Library(const std::string& path) {
  // An empty name would give this program itself.
  if (path.empty()) {
    error_ = "no library named";
    return;
  }
  handle_ = platform::OpenLibrary(path, /*global*/ true);
  if (handle_ == nullptr) error_ = platform::LastError();
}

Library::~Library() {
  if (handle_ != nullptr) platform::CloseLibrary(handle_);
}

void* Library::Symbol(const std::string& name) const { return platform::FindSymbol(handle_, name.c_str()); }

std::string BesideLibrary(const Library& library, const std::string& module) {
  // The address of zq_TopLevelTypes lies inside the library, so the module holding it tells the
  // library's directory; without the symbol the result is empty.
  const void* anchor = library.Symbol("zq_TopLevelTypes");
  return anchor != nullptr ? platform::LibraryFile(platform::ModuleDirectory(anchor), module) : "";
}

bool Load(const Library& library, const std::string& path) {
  if (library.Loaded()) return true;
  std::cerr << "zqhost: the library '" << path << "' could not be loaded: " << library.Error() << "\n";
  return false;
}

namespace {

// Ports have no factory; the library's table of port types creates them for inspection.
Creator FindPortType(const Library& library, const std::string& name) {
  auto* ports = library.Find<const ZQ_PortTypeEntry*>("zq_PortTypes");
  auto* count = library.Find<const int*>("zq_PortTypeCount");
  // Both the table and its count must be present; the first case-insensitive match wins.
  for (int i = 0; ports != nullptr && count != nullptr && i < *count; ++i)
    if (WJValue::CompareCI(ports[i].name, name.c_str()) == 0) return Creator(ports[i].create);
  return nullptr;
}

// Type names are matched without regard to case: the library's table gives the spelling of the factory.
std::string TopLevelName(const Library& library, const std::string& name) {
  auto* types = library.Find<const ZQ_TopLevelType*>("zq_TopLevelTypes");
  auto* count = library.Find<const int*>("zq_TopLevelTypeCount");
  for (int i = 0; types != nullptr && count != nullptr && i < *count; ++i)
    if (WJValue::CompareCI(types[i].name, name.c_str()) == 0) return types[i].name;
  // An unmatched name is returned as given, so the factory lookup then uses the user's own
  // spelling.
  return name;
}

}  // namespace

TypeCreator FindType(const Library& library, const std::string& name) {
  const std::string type = TopLevelName(library, name);
  TypeCreator found{Creator::Factory(type, library.Symbol(type + "Factory")), type + "Factory"};
  // The port table is searched with the name as given, and only when no factory was found;
  // otherwise origin keeps "<Type>Factory", even when that lookup failed too.
  if (found.create == nullptr && (found.create = FindPortType(library, name)) != nullptr)
    found.origin = "port type";
  return found;
}

}  // namespace zq::zqhost
