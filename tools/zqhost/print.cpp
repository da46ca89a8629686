/*
 * Formats what a shown instance holds and what the host did with it. Properties print one per
 * line, by kind, recursing into ports, submodels and arrays one indent deeper. Procedure equations
 * can be re-evaluated to print residuals and Jacobian rows, and the journal can be printed as a
 * trace. Two show options, --eval and --trace, are registered here. Their report hooks print after
 * the show, and --trace's prepare hook narrows what the journal keeps.
 */
#include "tools/zqhost/print.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/framework/expression.h"
#include "host/framework/journal.h"
#include "host/framework/link.h"
#include "host/framework/listing.h"
#include "host/framework/registration.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {

using zq::host::Call;
using zq::host::Journal;
using zq::host::TheJournal;

// A null id gives an empty string; every tab becomes a blank.
std::string Shown(const char* id) {
  std::string text = id != nullptr ? id : "";
  for (char& c : text)
    if (c == '\t') c = ' ';
  return text;
}

namespace {

// A parameter's bounds where it has them other than the host's defaults, else empty.
std::string ParameterBounds(ZQ_Containable& p) {
  auto shown = [](ZQ_VarParamProp& lower, ZQ_VarParamProp& upper, const ZQ_Value* lowest,
                  const ZQ_Value* highest) -> std::string {
    // Bounds are printed only when either one differs from the host's default; then both current
    // values are shown, even if one matches.
    if (lower.Real() == lowest->Value().AsReal() && upper.Real() == highest->Value().AsReal()) return "";
    return "  [" + lower.Current().ToText() + ", " + upper.Current().ToText() + "]";
  };
  // The host's own defaults, asked of the host's level of the type.
  if (auto* real = dynamic_cast<ZQ_REALPARAMETER*>(&p))
    return shown(real->LOWER(), real->UPPER(), real->ZQ_REALPARAMETER::ZQ_DefaultLOWER(),
                 real->ZQ_REALPARAMETER::ZQ_DefaultUPPER());
  // Integer parameters are handled the same way; every other kind of property gets no bounds text.
  if (auto* integer = dynamic_cast<ZQ_INTEGERPARAMETER*>(&p))
    return shown(integer->LOWER(), integer->UPPER(), integer->ZQ_INTEGERPARAMETER::ZQ_DefaultLOWER(),
                 integer->ZQ_INTEGERPARAMETER::ZQ_DefaultUPPER());
  return "";
}

// The description a property was registered with, or its type's own marked as such.
std::string Description(ZQ_Containable& p) {
  std::string text = zq::host::ShownDescription(p);
  return text.empty() ? "" : "  -- " + Shown(text.c_str());
}
// A port's or submodel's line starts with its type's own description: only a registered one is added.
std::string RegisteredDescription(ZQ_Containable& p) {
  // Only a non-empty registered description is appended, after the type's own description.
  return *p.Description() != '\0' ? "  -- " + Shown(p.Description()) : "";
}

void PrintProperty(ZQ_Containable& p, int indent, std::ostream& out) {
  // Each level of nesting indents by two blanks.
  std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
  char name[64];
  // Pads the name to 15 columns plus a blank; names longer than 62 characters are cut off to fit
  // the 64-byte buffer.
  std::snprintf(name, sizeof name, "%-15s ", p.Name());
  out << pad << name;
  // The first cast that matches decides the line, so reordering these branches changes how a
  // property that is of more than one of these kinds is printed.
  if (auto* port = dynamic_cast<ZQ_PortType*>(&p)) {
    out << Shown(port->ZQ_DefaultDESCRIPTION());
    out << zq::host::DirectionText(p) << ", host port type " << port->HostPortType()
        << (port->PortConnected.v() ? ", connected" : ", not connected") << RegisteredDescription(p) << "\n";
    PrintContainer(*port, indent + 1, out);
  } else if (auto* model = dynamic_cast<ZQ_ModelType*>(&p)) {
    out << Shown(model->ZQ_DefaultDESCRIPTION()) << RegisteredDescription(p) << "\n";
    PrintContainer(*model, indent + 1, out);
  } else if (auto* variable = dynamic_cast<ZQ_Variable*>(&p)) {
    // A variable's line: value, unit when it has one, lower and upper bounds, then its
    // specification name.
    out << WJValue(variable->Real()).ToText();
    if (!variable->Attributes().unit.empty()) out << " " << variable->Attributes().unit;
    out << "  [" << WJValue(variable->LOWER().Real()).ToText() << ", "
        << WJValue(variable->UPPER().Real()).ToText() << "]  " << zq::host::SpecName(variable->SPEC().v())
        << Description(p) << "\n";
  } else if (auto* array = dynamic_cast<ZQ_Matrix*>(&p)) {
    out << "array of " << array->ElementCount() << Description(p) << "\n";
    // Each element is printed as a property of its own, one level deeper.
    for (int i = 0; i < array->ElementCount(); ++i) PrintProperty(*array->ElementAt(i), indent + 1, out);
  } else if (auto* set = dynamic_cast<ZQ_Set*>(&p)) {
    out << set->v().ToText() << Description(p) << "\n";
  } else if (auto* value = dynamic_cast<ZQ_VarParamProp*>(&p)) {
    out << value->Current().ToText() << ParameterBounds(p) << Description(p) << "\n";
  } else if (auto* global = dynamic_cast<ZQ_GlobalBase*>(&p)) {
    // A global stands for the flowsheet's property of its name.
    auto* linked = dynamic_cast<ZQ_VarParamProp*>(global->GlobalLink());
    // An unresolved global prints "(none)" and no bounds.
    out << "global " << (linked != nullptr ? linked->Current().ToText() : "(none)")
        << (linked != nullptr ? ParameterBounds(*linked) : "") << Description(p) << "\n";
  } else if (auto* external = dynamic_cast<ZQ_ExternalBase*>(&p)) {
    ZQ_Containable* linked = external->ExternalLink();
    out << "external " << (linked != nullptr ? linked->Path() : "(unresolved)") << Description(p) << "\n";
  } else {
    // Any other kind is printed as a plain link.
    out << "link" << Description(p) << "\n";
  }
}

}  // namespace

void PrintContainer(ZQ_Container& c, int indent, std::ostream& out) {
  for (ZQ_Containable* p : c.Properties()) PrintProperty(*p, indent, out);
}

zq::host::SiteText SiteLines(const Library& library, std::string* error) {
  // An empty path means the library's location is unknown, so no module can be searched for.
  const std::string path = BesideLibrary(library, "zqhost_site_text");
  if (path.empty()) {
    *error = "cannot tell where the model library was loaded from, nor find the site lines' module beside it";
    return {};
  }
  // Kept loaded for the life of the program, as the library is.
  static const Library module(path);
  using Writer = void (*)(const ZQ_ProcedureEquationType&, std::string&);
  auto writer = module.Loaded() ? module.Find<Writer>("ZQSiteText") : nullptr;
  if (writer == nullptr) {
    *error = module.Loaded() ? "the site lines' module " + path + " has no ZQSiteText"
                             : "cannot load the site lines' module: " + module.Error();
    return {};
  }
  // The returned callable captures the writer's function pointer and returns the text the writer
  // fills for each first equation.
  return [writer](const ZQ_ProcedureEquationType& first) {
    std::string text;
    writer(first, text);
    return text;
  };
}

bool PrintProcedureValues(ZQ_ModelType& root, int groupBase, std::ostream& out) {
  // One failing model makes the result false, but the walk goes on: the return inside the callback
  // only skips that model.
  bool ok = true;
  out << "\nProcedure equations on the current values (residual = output - routine value)\n";
  zq::host::Driver::Walk(root, [&](ZQ_ModelType& model, int) {
    // As the host does before it evaluates: every pre-call first, so that the local-model fits have made
    // their coefficient sets whatever their place among the equations.
    for (const auto& call : model.ProcedureCalls())
      if (call.procedure != nullptr) call.procedure->Precall(true);
    std::vector<zq::host::ProcedureCallValues> calls;
    std::string error;
    if (!zq::host::EvaluateProcedureCalls(model, &calls, &error)) {
      out << "  " << model.Path() << ": " << error << "\n";
      ok = false;
      return;
    }
    // The root has an empty path, so its lines carry no prefix.
    std::string where = model.Path().empty() ? "" : model.Path() + ": ";
    for (const auto& call : calls) {
      // The group is printed relative to the base: group 12 with base 10 prints g+2.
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

void PrintTrace(std::ostream& out) {
  // Each journal entry is rendered on its own indented line, in the journal's order.
  for (const auto& e : TheJournal().Entries()) out << "  " << Journal::Render(e) << "\n";
}

}  // namespace zq::zqhost

// The show options that add to the output.
namespace zq::zqhost {
namespace {

bool eval = false;
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_flag("--eval", eval,
                        "also run Residuals and Jacobian of every procedure equation on the current values "
                        "and print them");
        },
    .report =
        [](Session& session, std::ostream& out) {
          // Without --eval the report succeeds without evaluating; with it, the report fails if
          // any model's procedure calls cannot be evaluated.
          return !eval || PrintProcedureValues(*session.instance, session.result.groupBase, out);
        },
});

bool trace = false;
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_flag("--trace", trace, "also print every call the library made on the host, in order");
        },
    // Without the trace only the assignments are printed: the journal keeps no more, which on a large
    // instance is most of what the host would hold.
    .prepare =
        [](Session&, std::string*) {
          // Keep names the only call kinds retained; with --trace nothing is narrowed, so the
          // journal holds every call.
          if (!trace) zq::host::TheJournal().Keep({Call::Assign, Call::InitialiseInternalIndexSet});
          return true;
        },
    .report =
        [](Session&, std::ostream& out) {
          // Without --trace the report prints nothing and still succeeds.
          if (trace) {
            out << "\nTrace\n";
            PrintTrace(out);
          }
          return true;
        },
});

}  // namespace
}  // namespace zq::zqhost
