// zqhost: the command-line front of the stand-in host. It loads the model library by name, creates a type
// through its exported factory and drives it the way the host does, then prints what the type declared.
// The subcommands register themselves (command.h); this file only builds the command line.
#include <CLI/CLI.hpp>

#include "host/platform/dynamic_library.h"
#include "tools/input/library.h"
#include "tools/zqhost/command.h"

namespace zq::zqhost {

std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

}  // namespace zq::zqhost

int main(int argc, char** argv) {
  using namespace zq::zqhost;
  zq::platform::WriteStandardStreamsAsIs();
  CLI::App app{
      "zqhost: the stand-in host of the model library.\n"
      "Loads libTarvelo340_1.so, creates a top-level type through its exported factory <TYPE>Factory,\n"
      "drives it through SetDims, ExecuteAssignments, SetUpEquations and JacPattern on a small default\n"
      "flowsheet (the component list A, B, C, default options, every port unconnected) and prints its\n"
      "properties, its assignments and its equations (name, group relative to the group base, infix text).\n"
      "Port types have no factory: show creates one (see list --ports) through the library's exported table\n"
      "of port types, zq_PortTypes, and drives it alone as the root of the flowsheet."};
  app.require_subcommand(1);
  Globals globals{DefaultLibraryPath()};
  app.add_option("--library", globals.libraryPath, "the model library to load")->capture_default_str();

  std::vector<std::pair<CLI::App*, std::function<int(const Globals&)>>> runs;
  for (const Command& command : Commands()) {
    CLI::App* sub = app.add_subcommand(command.name, command.help);
    runs.emplace_back(sub, command.declare(*sub));
  }
  CLI11_PARSE(app, argc, argv);
  for (auto& [sub, run] : runs)
    if (sub->parsed()) return run(globals);
  return 1;
}
