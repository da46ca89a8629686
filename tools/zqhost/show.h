// The show command: creates one type, drives it the way the host does and prints what it declared.
// Its options live in files of their own and register with ZQHOST_SHOW_OPTION; each takes part in
// the stages of one run below, so adding an option touches no other file.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "tools/input/library.h"
#include "tools/zqhost/command.h"

namespace CLI {
class App;
}

namespace zq::zqhost {

// One run of show, handed to every stage.
struct Session {
  const Library& library;
  std::string type;  // as the user named it
  TypeCreator creator;
  zq::host::Flowsheet& flowsheet;
  ZQ_ModelType* instance = nullptr;  // the root, once created
  // Input given during the drive, after every SetDims (values of elements that exist only then); the
  // first refusal stops the run once the drive is over.
  std::vector<std::function<bool(ZQ_ModelType& root, std::string* error)>> inputs;
  zq::host::DriveResult result;
};

// A stage answers false with `error` set to stop the run (exit status 2 before the drive).
using Stage = std::function<bool(Session&, std::string* error)>;
// After the drive: appends to the output; false marks the run as failed (exit status 1).
using Report = std::function<bool(Session&, std::ostream& out)>;

// Options register as their files are initialised, in no order to rely on: no stage may depend on what
// another option does in the same stage.
struct ShowOption {
  // Declares the option's flags on the show subcommand.
  std::function<void(CLI::App& show)> declare;
  // Before the root is created: the flowsheet (components, options, files the host would read).
  Stage prepare;
  // May create the root itself (set session.instance), e.g. inside a holder; the first that does wins,
  // otherwise the type's own creator makes it.
  Stage create;
  // After the root is created, before the drive: the user's input to it.
  Stage apply;
  // After the properties, assignments and equations are printed.
  Report report;
};

std::vector<ShowOption>& ShowOptions();

struct ShowOptionRegistrar {
  explicit ShowOptionRegistrar(ShowOption option) { ShowOptions().push_back(std::move(option)); }
};

}  // namespace zq::zqhost

// ZQHOST_SHOW_OPTION({.declare = ..., .apply = ...});
#define ZQHOST_SHOW_OPTION(...)                                                              \
  static const ::zq::zqhost::ShowOptionRegistrar ZQHOST_CONCAT(zqhostShowOption, __LINE__) { \
    ::zq::zqhost::ShowOption __VA_ARGS__                                                     \
  }
