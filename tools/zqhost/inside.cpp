// The enclosing model of a submodel whose properties link to its holder's (the external-state types):
// `--inside HOLDER` creates a HOLDER through its factory and places the shown type inside it, so that its
// externals resolve to the holder's properties of the same names. A type named <NAME>_EXT goes inside a
// <NAME> by default, when the library exports one.
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "host/framework/flowsheet.h"
#include "host/framework/link.h"
#include "tools/zqhost/print.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

std::string inside;

// The types that stand beside a stream read it through their links: by default they go inside a material
// stream, under the map of names the stream gives them ("" when their names are the stream's).
struct StreamSide {
  const char* type;
  const char* map;  // pairs of texts, each ended by a NUL, the list by a second NUL
};
constexpr StreamSide kStreamSide[] = {{"STRMSENSOR", "TSTREAM\0T\0Z\0ZN\0"}, {"ASSAY", ""}, {"BLEND", ""}};
const StreamSide* StreamSideOf(const std::string& type) {
  for (const StreamSide& side : kStreamSide)
    if (zq::host::Fold(type) == zq::host::Fold(side.type)) return &side;
  return nullptr;
}

// The holder a type goes into: the one named, else the default of an external-state type or of a type
// that stands beside a stream (empty when there is none).
std::string HolderName(const Session& session, bool* named) {
  *named = !inside.empty();
  if (*named) return inside;
  if (StreamSideOf(session.type) != nullptr && FindType(session.library, "MATERIALSTREAM").create != nullptr)
    return "MATERIALSTREAM";
  const std::string suffix = "_EXT";
  const std::string& type = session.type;
  if (type.size() <= suffix.size() || zq::host::Fold(type.substr(type.size() - suffix.size())) != "_ext")
    return "";
  std::string base = type.substr(0, type.size() - suffix.size());
  return FindType(session.library, base).create != nullptr ? base : "";
}

bool PlaceInside(Session& session, std::string* error) {
  bool named = false;
  const std::string holderName = HolderName(session, &named);
  if (holderName.empty()) return true;
  TypeCreator holderType = FindType(session.library, holderName);
  if (holderType.create == nullptr) {
    *error = "the library exports no type '" + holderName + "' to hold " + session.type;
    return false;
  }
  ZQ_ModelType* holder = holderType.create();
  if (holder == nullptr) {
    *error = "creating the holder " + holderName + " returned null";
    return false;
  }
  // The flowsheet keeps the enclosing model until it is reset, after the shown instance is released.
  session.flowsheet.AdoptGlobal("(enclosing " + holderName + ")", holder);
  holder->SetDims();
  ZQ_ModelType* instance = session.creator.create();
  if (instance == nullptr) {
    *error = "creating " + session.type + " returned null";
    return false;
  }
  ZQ_Containable* placed =
      instance->AddProperty(holder, session.type.c_str(), nullptr, ZQ_DirectionNone, false);
  if (const StreamSide* side = StreamSideOf(session.type);
      side != nullptr && placed != nullptr && *side->map != '\0')
    placed->ExternalsMap(side->map);
  session.instance = instance;
  return true;
}

// Where each external of the shown instance leads.
bool ReportLinks(Session& session, std::ostream& out) {
  bool any = false;
  for (ZQ_Containable* p : session.instance->Properties()) {
    auto* link = dynamic_cast<ZQ_ExternalBase*>(p);
    if (link == nullptr) continue;
    if (!any) out << "\nLinks\n";
    any = true;
    ZQ_Containable* target = link->ExternalLink();
    out << "  " << p->Name() << " -> ";
    if (target == nullptr) {
      out << "(unresolved)\n";
      continue;
    }
    out << target->Path();
    if (ZQ_Containable* holder = target->Holder())
      if (auto* model = dynamic_cast<ZQ_ModelType*>(holder))
        out << " of " << Shown(model->ZQ_DefaultDESCRIPTION());
    out << "\n";
  }
  return true;
}

ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option(
              "--inside", inside,
              "place TYPE inside a new HOLDER (a type name), whose properties its externals link to; "
              "a TYPE named <NAME>_EXT goes inside a <NAME> by default, a sensor, assay or blend inside a "
              "MATERIALSTREAM");
        },
    .create = PlaceInside,
    .report = ReportLinks,
});

}  // namespace
}  // namespace zq::zqhost
