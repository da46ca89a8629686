// The list command: what the library exports.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "library/frame/exports.h"
#include "library/ports/port_registry.h"
#include "tools/input/library.h"
#include "tools/zqhost/command.h"

namespace zq::zqhost {
namespace {

// Prints each port type padded to 24 columns with the kind "Port". A library without a port table
// prints nothing and still returns 0.
int ListPorts(const Library& library) {
  auto* ports = library.Find<const ZQ_PortTypeEntry*>("zq_PortTypes");
  auto* count = library.Find<const int*>("zq_PortTypeCount");
  for (int i = 0; ports != nullptr && count != nullptr && i < *count; ++i)
    std::printf("%-24s %-9s\n", ports[i].name, "Port");
  return 0;
}

int List(const Globals& globals, bool ports) {
  Library library(globals.libraryPath);
  // Exits with 1 when the library cannot be loaded or lacks the top-level table. That check also
  // runs for --ports, so ports cannot be listed from a library without top-level types.
  if (!Load(library, globals.libraryPath)) return 1;
  auto* types = library.Find<const ZQ_TopLevelType*>("zq_TopLevelTypes");
  auto* count = library.Find<const int*>("zq_TopLevelTypeCount");
  if (types == nullptr || count == nullptr) {
    std::fprintf(stderr, "zqhost: %s has no type table\n", globals.libraryPath.c_str());
    return 1;
  }
  if (ports) return ListPorts(library);
  for (int i = 0; i < *count; ++i) {
    // Uses the same "<name>Factory" symbol that FindType resolves, so a type marked here cannot be
    // created by show either.
    bool found = library.Find<void*>(std::string(types[i].name) + "Factory") != nullptr;
    std::printf("%-24s %-9s %s\n", types[i].name, types[i].kind, found ? "" : "(no factory found)");
  }
  return 0;
}

}  // namespace

// Gathers names from both the top-level and port tables so the suggestion may be a port type.
// Nearest accepts a distance of at most max(2, length/3): for "MIXR" (4 letters) that is 2, and
// when nothing is that close the hint is left out.
std::string NoSuchType(const Library& library, const std::string& type) {
  std::vector<std::string> names;
  auto* types = library.Find<const ZQ_TopLevelType*>("zq_TopLevelTypes");
  auto* count = library.Find<const int*>("zq_TopLevelTypeCount");
  for (int i = 0; types != nullptr && count != nullptr && i < *count; ++i) names.push_back(types[i].name);
  auto* ports = library.Find<const ZQ_PortTypeEntry*>("zq_PortTypes");
  auto* portCount = library.Find<const int*>("zq_PortTypeCount");
  for (int i = 0; ports != nullptr && portCount != nullptr && i < *portCount; ++i)
    names.push_back(ports[i].name);
  const std::string nearest = Nearest(type, names);
  return "the library exports no type '" + type + "'" +
         (nearest.empty() ? "" : "; did you mean '" + nearest + "'?") + " (see zqhost list)";
}

namespace {

ZQHOST_COMMAND("list", "list the top-level types the library exports", [](CLI::App& list) {
  // Held by a shared_ptr so the bool outlives this declaring lambda: CLI11 writes the parsed flag
  // into it, and the returned runner reads it later.
  auto ports = std::make_shared<bool>(false);
  list.add_flag("--ports", *ports, "list the port types instead, which show creates without a factory");
  return [ports](const Globals& globals) { return List(globals, *ports); };
});

}  // namespace
}  // namespace zq::zqhost
