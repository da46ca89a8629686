#include "tools/zqhost/show.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "host/framework/journal.h"
#include "host/framework/listing.h"
#include "tools/zqhost/print.h"

namespace zq::zqhost {

std::vector<ShowOption>& ShowOptions() {
  static std::vector<ShowOption> options;
  return options;
}

namespace {

// Runs one stage of every option in turn; the first refusal stops it.
bool RunStage(Stage ShowOption::*stage, Session& session, std::string* error) {
  for (auto& option : ShowOptions())
    if (option.*stage && !(option.*stage)(session, error)) return false;
  return true;
}

int Show(const Globals& globals, const std::string& type) {
  Library library(globals.libraryPath);
  if (!Load(library, globals.libraryPath)) return 1;
  Session session{library, type, FindType(library, type), zq::host::Flowsheet::Current()};
  if (session.creator.create == nullptr) {
    std::cerr << "zqhost: " << NoSuchType(library, type) << "\n";
    return 2;
  }
  // Leaves the flowsheet as it was found, whatever way the run ends.
  struct Cleanup {
    Session& s;
    ~Cleanup() {
      if (s.instance != nullptr) s.instance->Release();
      s.flowsheet.Reset();
    }
  } cleanup{session};

  std::string error;
  if (!RunStage(&ShowOption::prepare, session, &error)) {
    std::cerr << "zqhost: " << error << "\n";
    return 2;
  }
  zq::host::TheJournal().Clear();
  if (!RunStage(&ShowOption::create, session, &error)) {
    std::cerr << "zqhost: " << error << "\n";
    return 2;
  }
  if (session.instance == nullptr) session.instance = session.creator.create();
  if (session.instance == nullptr) {
    std::cerr << "zqhost: creating " << type << " (" << session.creator.origin << ") returned null\n";
    return 1;
  }
  if (!RunStage(&ShowOption::apply, session, &error)) {
    std::cerr << "zqhost: " << error << "\n";
    return 2;
  }

  ZQ_ModelType& root = *session.instance;
  zq::host::Driver driver;
  session.result = driver.Run(root, [&](ZQ_ModelType& tree) {
    for (auto& input : session.inputs)
      if (error.empty() && !input(tree, &error)) return;
  });
  if (!error.empty()) {
    std::cerr << "zqhost: " << error << "\n";
    return 2;
  }
  const zq::host::DriveResult& result = session.result;

  int status = 0;
  // The options report first: their warnings go to standard error ahead of the listing, and what they
  // say on standard output closes it.
  std::ostringstream reports;
  for (auto& option : ShowOptions())
    if (option.report && !option.report(session, reports)) status = 1;
  // Written as it is made: the listing of a large flowsheet would otherwise be held whole, beside the
  // flowsheet, past what the memory guard allows.
  std::ostream& out = std::cout;
  out << Shown(root.ZQ_DefaultDESCRIPTION()) << "  (" << session.creator.origin << ")\n\nProperties\n";
  PrintContainer(root, 1, out);
  out << "\nAssignments\n";
  zq::host::PrintAssignments(result.roundStarts, out);
  out << "\nEquations (group base g = " << result.groupBase << ")\n";
  std::string siteError;
  zq::host::PrintEquations(root, result.groupBase, out, SiteLines(library, &siteError));
  out << "\nSetUpEquations " << result.setUpEquations << ", JacPattern " << result.jacPattern
      << ", ExecuteAssignments " << result.assignments << "\n";
  // A walk that fails hands the host no usable equations: a show of them is no success.
  if (result.setUpEquations < 0 || result.jacPattern < 0) {
    out << "error: the equations could not be set up (a link, element or structure they need is missing "
           "here, or the host refused what they asked)\n";
    status = 1;
  }
  if (!result.failedWalks.empty()) out << "error: " << result.failedWalks << "\n";
  std::string why;
  if (!zq::host::WalksAgree(root, &why)) {
    out << "the two walks disagree: " << why << "\n";
    status = 1;
  }
  if (!result.error.empty()) {
    out << "error: " << result.error << "\n";
    status = 1;
  }
  if (!siteError.empty()) {
    out << "error: " << siteError << "\n";
    status = 1;
  }
  out << reports.str();
  out.flush();
  return status;
}

}  // namespace

ZQHOST_COMMAND("show", "create one type and print what it declares", [](CLI::App& show) {
  auto type = std::make_shared<std::string>();
  show.add_option("TYPE", *type,
                  "type name without its class prefix, e.g. WORKSTREAM, or a port type, e.g. MATERIALPORT")
      ->required();
  for (auto& option : ShowOptions())
    if (option.declare) option.declare(show);
  return [type](const Globals& globals) { return Show(globals, *type); };
});

}  // namespace zq::zqhost
