// The subcommands of zqhost. Each subcommand lives in a file of its own and registers itself with
// ZQHOST_COMMAND; main builds the command line from what is registered, so adding a subcommand touches
// no other file.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zq::zqhost {

// What every subcommand sees: the options given before the subcommand.
struct Globals {
  std::string libraryPath;
};

struct Command {
  const char* name;
  const char* help;
  // Declares the subcommand's options on `sub` and returns what runs it once the line is parsed.
  std::function<std::function<int(const Globals&)>(CLI::App& sub)> declare;
};

std::vector<Command>& Commands();

class Library;
// What to say of a type the library exports under no name: that it does not, and the nearest name it does.
std::string NoSuchType(const Library& library, const std::string& type);

// Of `choices`, the one nearest to `word` by edit distance (without regard to case), if it lies within a
// third of the word's length (at least 2 edits); empty otherwise.
std::string Nearest(const std::string& word, const std::vector<std::string>& choices);

struct CommandRegistrar {
  explicit CommandRegistrar(Command command) { Commands().push_back(std::move(command)); }
};

}  // namespace zq::zqhost

#define ZQHOST_CONCAT_(a, b) a##b
#define ZQHOST_CONCAT(a, b) ZQHOST_CONCAT_(a, b)
// ZQHOST_COMMAND("name", "help", [](CLI::App& sub) { ...; return [=](const Globals& g) { ... }; });
#define ZQHOST_COMMAND(...)                                                            \
  static const ::zq::zqhost::CommandRegistrar ZQHOST_CONCAT(zqhostCommand, __LINE__) { \
    ::zq::zqhost::Command { __VA_ARGS__ }                                              \
  }
