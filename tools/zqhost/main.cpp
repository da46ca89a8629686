// zqhost: the command-line front of the stand-in host. It loads the model library by name, creates a type
// through its exported factory and drives it the way the host does, then prints what the type declared.
// The subcommands register themselves (command.h); this file only builds the command line.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "host/framework/flowsheet.h"
#include "host/platform/dynamic_library.h"
#include "tools/input/library.h"
#include "tools/zqhost/command.h"

namespace zq::zqhost {

std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

std::string Nearest(const std::string& word, const std::vector<std::string>& choices) {
  const std::string folded = zq::host::Fold(word);
  std::string best;
  std::size_t bestDistance = std::max<std::size_t>(2, folded.size() / 3) + 1;
  std::vector<std::size_t> row, next;
  for (const std::string& choice : choices) {
    const std::string c = zq::host::Fold(choice);
    // Levenshtein, one row at a time.
    row.resize(c.size() + 1);
    for (std::size_t j = 0; j <= c.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= folded.size(); ++i) {
      next.assign(c.size() + 1, i);
      for (std::size_t j = 1; j <= c.size(); ++j)
        next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (folded[i - 1] == c[j - 1] ? 0 : 1)});
      row.swap(next);
    }
    if (row[c.size()] < bestDistance) {
      bestDistance = row[c.size()];
      best = choice;
    }
  }
  return best;
}

namespace {

// A first word that names no command would reach the parser as a stray argument, which it answers only
// with "a subcommand is required": say what the word is not, and what it may have meant.
bool UnknownCommand(int argc, char** argv, std::string* error) {
  std::vector<std::string> names;
  for (const Command& command : Commands()) names.push_back(command.name);
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--library") {
      ++i;
      continue;
    }
    if (word.starts_with("-")) continue;
    for (const std::string& name : names)
      if (name == word) return false;
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    const std::string nearest = Nearest(word, names);
    *error = "'" + word + "' is not a command" +
             (nearest.empty() ? "" : "; did you mean '" + nearest + "'?") + " (the commands: " + list + ")";
    return true;
  }
  return false;
}

}  // namespace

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
  if (std::string error; UnknownCommand(argc, argv, &error)) {
    std::cerr << "zqhost: " << error << "\n";
    return 2;
  }
  CLI11_PARSE(app, argc, argv);
  for (auto& [sub, run] : runs)
    if (sub->parsed()) return run(globals);
  return 1;
}
