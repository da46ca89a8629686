// zqhost: the command-line front of the stand-in host. It loads the model library by name, creates a type
// through its exported factory and drives it the way the host does, then prints what the type declared.
#include <dlfcn.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <climits>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/framework/expression.h"
#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/host.h"
#include "library/frame/exports.h"
#include "library/ports/port_registry.h"

namespace {

using zq::host::Call;
using zq::host::Flowsheet;
using zq::host::Journal;
using zq::host::TheJournal;

std::string DefaultLibraryPath() {
  char exe[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "libTarvelo340_1.so";
  std::string dir(exe, static_cast<std::size_t>(n));
  dir = dir.substr(0, dir.rfind('/'));
  return dir + "/../lib/libTarvelo340_1.so";
}

struct Library {
  void* handle = nullptr;
  explicit Library(const std::string& path) { handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL); }
  ~Library() {
    if (handle != nullptr) dlclose(handle);
  }
  template <class T>
  T Find(const std::string& name) const {
    return reinterpret_cast<T>(dlsym(handle, name.c_str()));
  }
};

// Container ids end in a tab and the version; shown with a blank instead.
std::string Shown(const char* id) {
  std::string text = id != nullptr ? id : "";
  for (char& c : text)
    if (c == '\t') c = ' ';
  return text;
}

const char* SpecName(int code) {
  switch (code) {
    case SpecFree:
      return "free";
    case SpecInitial:
      return "initial";
    case SpecFixed:
      return "fixed";
    case SpecRateInitial:
      return "rate-initial";
  }
  return "?";
}

void PrintProperty(ZQ_Containable& p, int indent, std::ostream& out);

void PrintContainer(ZQ_Container& c, int indent, std::ostream& out) {
  for (ZQ_Containable* p : c.Properties()) PrintProperty(*p, indent, out);
}

void PrintProperty(ZQ_Containable& p, int indent, std::ostream& out) {
  std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
  char name[64];
  std::snprintf(name, sizeof name, "%-15s ", p.Name());
  out << pad << name;
  if (auto* port = dynamic_cast<ZQ_PortType*>(&p)) {
    out << Shown(port->ZQ_DefaultDESCRIPTION());
    if (p.RegisteredDirection() == ZQ_DirectionInput) out << ", input";
    if (p.RegisteredDirection() == ZQ_DirectionOutput) out << ", output";
    out << ", host port type " << port->HostPortType()
        << (port->PortConnected.v() ? ", connected" : ", not connected") << "\n";
    PrintContainer(*port, indent + 1, out);
  } else if (auto* model = dynamic_cast<ZQ_ModelType*>(&p)) {
    out << Shown(model->ZQ_DefaultDESCRIPTION()) << "\n";
    PrintContainer(*model, indent + 1, out);
  } else if (auto* variable = dynamic_cast<ZQ_Variable*>(&p)) {
    out << WJValue(variable->Real()).ToText();
    if (!variable->Attributes().unit.empty()) out << " " << variable->Attributes().unit;
    out << "  [" << WJValue(variable->LOWER().Real()).ToText() << ", "
        << WJValue(variable->UPPER().Real()).ToText() << "]  " << SpecName(variable->SPEC().v()) << "\n";
  } else if (auto* array = dynamic_cast<ZQ_Matrix*>(&p)) {
    out << "array of " << array->ElementCount() << "\n";
    for (int i = 0; i < array->ElementCount(); ++i) PrintProperty(*array->ElementAt(i), indent + 1, out);
  } else if (auto* set = dynamic_cast<ZQ_Set*>(&p)) {
    out << set->v().ToText() << "\n";
  } else if (auto* value = dynamic_cast<ZQ_VarParamProp*>(&p)) {
    out << value->Current().ToText() << "\n";
  } else {
    out << "link\n";
  }
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

bool SetValue(ZQ_ModelType& root, const std::string& assignment, std::string* error) {
  auto eq = assignment.find('=');
  if (eq == std::string::npos) {
    *error = "--set needs NAME=VALUE, got '" + assignment + "'";
    return false;
  }
  std::string name = assignment.substr(0, eq), text = assignment.substr(eq + 1);
  auto* property = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(root, name));
  if (property == nullptr) {
    *error = "no property '" + name + "' to set";
    return false;
  }
  if (property->Kind() == WJValue::kText) {
    property->SetUserValue(WJValue(text.c_str()));
    return true;
  }
  char* end = nullptr;
  double number = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0') {
    *error = "'" + name + "' takes a number, got '" + text + "'";
    return false;
  }
  property->SetUserValue(WJValue(number));
  return true;
}

// Ports have no factory; the library's table of port types creates them for inspection.
using Creator = ZQ_ModelType* (*)();
Creator FindPortType(const Library& library, const std::string& name) {
  auto* ports = library.Find<const ZQ_PortTypeEntry*>("zq_PortTypes");
  auto* count = library.Find<const int*>("zq_PortTypeCount");
  for (int i = 0; ports != nullptr && count != nullptr && i < *count; ++i)
    if (WJValue::CompareCI(ports[i].name, name.c_str()) == 0) return ports[i].create;
  return nullptr;
}

int ListPorts(const Library& library) {
  auto* ports = library.Find<const ZQ_PortTypeEntry*>("zq_PortTypes");
  auto* count = library.Find<const int*>("zq_PortTypeCount");
  for (int i = 0; ports != nullptr && count != nullptr && i < *count; ++i)
    std::printf("%-24s %-9s\n", ports[i].name, "Port");
  return 0;
}

int List(const std::string& libraryPath, bool all, bool ports) {
  Library library(libraryPath);
  if (library.handle == nullptr) {
    std::cerr << "zqhost: cannot load " << libraryPath << ": " << dlerror() << "\n";
    return 1;
  }
  auto* types = library.Find<const ZQ_TopLevelType*>("zq_TopLevelTypes");
  auto* count = library.Find<const int*>("zq_TopLevelTypeCount");
  if (types == nullptr || count == nullptr) {
    std::cerr << "zqhost: " << libraryPath << " has no type table\n";
    return 1;
  }
  if (ports) return ListPorts(library);
  for (int i = 0; i < *count; ++i) {
    if (!types[i].built && !all) continue;
    bool found = library.Find<void*>(std::string(types[i].name) + "Factory") != nullptr;
    std::printf("%-24s %-9s %s\n", types[i].name, types[i].kind, found ? "" : "(not built yet)");
  }
  return 0;
}

struct ShowOptions {
  std::string type;
  std::vector<std::string> connect, set;
  std::string components = "A,B,C";
  bool trace = false;
  bool eval = false;
};

// The label of a procedure equation ("[2_3]"), empty for other equations.
std::string ProcedureLabel(const zq::host::Emitted& item) {
  auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(item.procedure);
  return equation != nullptr ? equation->Label() : "";
}

// A procedure equation: its output equals the routine's value at the call's solver inputs.
std::string ProcedureEquationText(const zq::host::Emitted& item) {
  auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(item.procedure);
  std::string output, inputs;
  for (const auto& t : item.tokens) {
    if (t.kind != zq::host::Token::Variable) continue;
    if (output.empty())
      output = t.text;
    else
      inputs += (inputs.empty() ? "" : ", ") + t.text;
  }
  ZQ_ProcedureType* procedure = equation != nullptr ? equation->Procedure() : nullptr;
  std::string routine = procedure != nullptr
                            ? std::string(procedure->ProcedureName()) + "@" + procedure->DLLName()
                            : "procedure";
  return output + " = " + routine + "(" + inputs + ")";
}

// Residuals and Jacobian rows of every procedure equation, evaluated on the current values.
bool PrintProcedureValues(ZQ_ModelType& root, int groupBase, std::ostream& out) {
  bool ok = true;
  out << "\nProcedure equations on the current values (residual = output - routine value)\n";
  zq::host::Driver::Walk(root, [&](ZQ_ModelType& model, int) {
    std::vector<zq::host::ProcedureCallValues> calls;
    std::string error;
    if (!zq::host::EvaluateProcedureCalls(model, &calls, &error)) {
      out << "  " << model.Path() << ": " << error << "\n";
      ok = false;
      return;
    }
    std::string where = model.Path().empty() ? "" : model.Path() + ": ";
    for (const auto& call : calls) {
      out << "  " << where << call.routine << "@" << call.library << "  g+" << call.group - groupBase
          << "  Residuals " << call.residualsResult << ", Jacobian " << call.jacobianResult << "\n";
      for (const auto& eq : call.equations) {
        out << "    " << eq.name << eq.label << "  residual " << WJValue(eq.residual).ToText() << "  row";
        for (const auto& [term, value] : eq.row) out << "  " << term << " " << WJValue(value).ToText();
        out << "\n";
      }
    }
  });
  return ok;
}

int Show(const std::string& libraryPath, const ShowOptions& o) {
  Library library(libraryPath);
  if (library.handle == nullptr) {
    std::cerr << "zqhost: cannot load " << libraryPath << ": " << dlerror() << "\n";
    return 1;
  }
  using Factory = ZQ_ModelType* (*)();
  auto factory = library.Find<Factory>(o.type + "Factory");
  std::string origin = o.type + "Factory";
  if (factory == nullptr && (factory = FindPortType(library, o.type)) != nullptr) origin = "port type";
  if (factory == nullptr) {
    std::cerr << "zqhost: the library exports no type '" << o.type << "' (see zqhost list)\n";
    return 2;
  }
  Flowsheet& flowsheet = Flowsheet::Current();
  flowsheet.SetComponents("Default", Split(o.components, ','));

  TheJournal().Clear();
  ZQ_ModelType* instance = factory();
  if (instance == nullptr) {
    std::cerr << "zqhost: creating " << o.type << " (" << origin << ") returned null\n";
    return 1;
  }
  int status = 0;
  std::string error;
  for (const auto& port : o.connect) {
    auto* p = dynamic_cast<ZQ_PortType*>(zq::host::FindPath(*instance, port));
    if (p == nullptr) {
      error = "no port '" + port + "' to connect";
      break;
    }
    p->PortConnected.SetUserValue(WJValue(true));
  }
  for (const auto& s : o.set)
    if (error.empty()) SetValue(*instance, s, &error);
  if (!error.empty()) {
    std::cerr << "zqhost: " << error << "\n";
    instance->Release();
    flowsheet.Reset();
    return 2;
  }

  zq::host::Driver driver;
  zq::host::DriveResult result = driver.Run(*instance);

  std::ostringstream out;
  out << Shown(instance->ZQ_DefaultDESCRIPTION()) << "  (" << origin << ")\n\nProperties\n";
  PrintContainer(*instance, 1, out);

  out << "\nAssignments\n";
  for (const auto& e : TheJournal().Entries()) {
    if (e.call == Call::Assign) {
      std::string target = e.name, value = e.value;
      if (target.size() > 5 && target.compare(target.size() - 5, 5, ".SPEC") == 0)
        value = SpecName(std::atoi(value.c_str()));
      out << "  " << e.statement << "  " << target << " := " << value << "  (b " << e.b << ", a " << e.a
          << ")" << (e.accepted ? "" : "  outranked") << "\n";
    } else if (e.call == Call::InitialiseInternalIndexSet) {
      out << "  " << e.statement << "  " << e.object << (e.object.empty() ? "" : ".") << e.name
          << " := " << e.value << "  (pass " << e.code << ")\n";
    }
  }

  out << "\nEquations (group base g = " << result.groupBase << ")\n";
  zq::host::Driver::Walk(*instance, [&](ZQ_ModelType& model, int) {
    for (const auto& item : model.Emissions()) {
      std::string where = model.Path();
      if (item.kind == zq::host::Emitted::Equation) {
        std::string text =
            item.procedure != nullptr ? ProcedureEquationText(item) : zq::host::RenderInfix(item.tokens);
        out << "  " << (where.empty() ? "" : where + ": ") << item.name << ProcedureLabel(item) << "  g+"
            << item.group - result.groupBase << "  " << text << "\n";
      } else if (item.kind == zq::host::Emitted::Condition) {
        out << "  " << (where.empty() ? "" : where + ": ") << item.name << "  if "
            << zq::host::RenderInfix(item.tokens)
            << " (else: the equations that follow, at the same positions)\n";
      }
    }
  });
  out << "\nSetUpEquations " << result.setUpEquations << ", JacPattern " << result.jacPattern
      << ", ExecuteAssignments " << result.assignments << "\n";
  std::string why;
  if (!zq::host::WalksAgree(*instance, &why)) {
    out << "the two walks disagree: " << why << "\n";
    status = 1;
  }
  if (!result.error.empty()) {
    out << "error: " << result.error << "\n";
    status = 1;
  }
  if (o.eval && !PrintProcedureValues(*instance, result.groupBase, out)) status = 1;
  if (o.trace) {
    out << "\nTrace\n";
    for (const auto& e : TheJournal().Entries()) out << "  " << Journal::Render(e) << "\n";
  }
  std::cout << out.str();
  instance->Release();
  flowsheet.Reset();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "zqhost: the stand-in host of the model library.\n"
      "Loads libTarvelo340_1.so, creates a top-level type through its exported factory <TYPE>Factory,\n"
      "drives it through SetDims, ExecuteAssignments, SetUpEquations and JacPattern on a small default\n"
      "flowsheet (the component list A, B, C, default options, every port unconnected) and prints its\n"
      "properties, its assignments and its equations (name, group relative to the group base, infix text).\n"
      "Port types have no factory: show creates one (see list --ports) through the library's exported table\n"
      "of port types, zq_PortTypes, and drives it alone as the root of the flowsheet."};
  app.require_subcommand(1);
  std::string libraryPath = DefaultLibraryPath();
  app.add_option("--library", libraryPath, "the model library to load")->capture_default_str();

  bool all = false;
  auto* list = app.add_subcommand("list", "list the top-level types the library exports");
  list->add_flag("--all", all, "also the types not built yet");
  bool ports = false;
  list->add_flag("--ports", ports, "list the port types instead, which show creates without a factory");

  ShowOptions o;
  auto* show = app.add_subcommand("show", "create one type and print what it declares");
  show->add_option("TYPE", o.type,
                   "type name without its class prefix, e.g. WORKSTREAM, or a port type, e.g. MATERIALPORT")
      ->required();
  show->add_option("--connect", o.connect, "mark a port (by path, e.g. IN_WS) as connected; repeatable");
  show->add_option("--set", o.set, "give a property a user value, NAME=VALUE (e.g. SPEED=1500); repeatable");
  show->add_option("--components", o.components, "the default component list, comma-separated")
      ->capture_default_str();
  show->add_flag("--trace", o.trace, "also print every call the library made on the host, in order");
  show->add_flag(
      "--eval", o.eval,
      "also run Residuals and Jacobian of every procedure equation on the current values and print "
      "them");

  CLI11_PARSE(app, argc, argv);
  if (list->parsed()) return List(libraryPath, all, ports);
  return Show(libraryPath, o);
}
