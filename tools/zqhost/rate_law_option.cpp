// The --in-reaction option of show: a rate law shown where a reactor holds it. zqhost builds the reaction
// configuration of a reaction file (reaction_file.h), names it in the flowsheet, and places the shown type
// in a holder loaded beside the model library (rate_law_holder.h) that offers it the variables and
// submodels of one point for the reaction named, so that its links resolve and --eval evaluates it there.
#include <CLI/CLI.hpp>
#include <fstream>
#include <memory>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/framework/link.h"
#include "host/platform/dynamic_library.h"
#include "tools/input/reaction_file.h"
#include "tools/input/structure_input.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

constexpr const char* kConfigurationName = "Kinetics";

std::string spec;  // FILE:REACTION
std::string source, reaction;
std::shared_ptr<ReactionFile> file;

// The holder's library: beside the model library.
ZQ_ModelType* CreateHolder(const Library& library, std::string* error) {
  const std::string path = BesideLibrary(library, "zqhost_reaction_holder");
  if (path.empty()) {
    *error = "cannot tell where the model library was loaded from";
    return nullptr;
  }
  // Kept loaded for the life of the program: the holder's code runs until the flowsheet is reset.
  static Library holders(path);
  using Factory = ZQ_ModelType* (*)();
  auto factory = holders.Loaded() ? holders.Find<Factory>("RATELAWHOLDERFactory") : nullptr;
  if (factory == nullptr) {
    *error = "cannot load the reaction holder " + path + (holders.Loaded() ? "" : ": " + holders.Error());
    return nullptr;
  }
  ZQ_ModelType* holder = factory();
  if (holder == nullptr) *error = "creating the reaction holder returned null";
  return holder;
}

bool Give(ZQ_ModelType& model, const char* path, const char* text, std::string* error) {
  auto* property = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(model, path));
  if (property == nullptr) {
    *error = std::string("the reaction holder has no ") + path;
    return false;
  }
  property->SetUserValue(WJValue(text));
  return true;
}

bool PlaceInReaction(Session& session, std::string* error) {
  if (spec.empty()) return true;
  // The file's components replace the default list, which --components gives in its own preparation.
  if (!file->components.empty() && !session.flowsheet.SetComponents("Default", file->components, error)) {
    *error = source + ": " + *error;
    return false;
  }
  const TypeCreator configurationType = FindType(session.library, "KVXRXNCFG");
  ZQ_ModelType* configuration =
      configurationType.create == nullptr
          ? nullptr
          : session.flowsheet.CreateStructure(kConfigurationName,
                                              [&]() -> ZQ_Type* { return configurationType.create(); });
  if (configuration == nullptr) {
    *error = "the library cannot create a reaction configuration (KVXRXNCFG)";
    return false;
  }
  if (!FillStructure(*configuration, ConfigurationSettings(*file), source, "configuration", error))
    return false;
  ZQ_ModelType* holder = CreateHolder(session.library, error);
  if (holder == nullptr) return false;
  // The flowsheet keeps the holder until it is reset, after the shown instance is released.
  session.flowsheet.AdoptGlobal("(reaction point)", holder);
  if (!Give(*holder, "IRXNCFG", kConfigurationName, error) || !Give(*holder, "IRXN", reaction.c_str(), error))
    return false;
  ZQ_ModelType* instance = session.creator.create();
  if (instance == nullptr) {
    *error = "creating " + session.type + " returned null";
    return false;
  }
  // A rate law reads its reaction through the external IRXN the point offers; a type without one is no
  // rate law, and the point would hold it to no purpose.
  if (dynamic_cast<ZQ_ExternalBase*>(instance->FindProperty("IRXN")) == nullptr) {
    instance->Release();
    *error =
        "--in-reaction shows a rate law (POWERLAWRXNRATE, LHHWRXNRATE, ...), which links to its "
        "reaction's IRXN; " +
        session.type + " is none";
    return false;
  }
  instance->AddProperty(holder, session.type.c_str(), nullptr, ZQ_DirectionNone, false);
  // The configuration and the point are set up before the rate law reads them.
  zq::host::Driver driver;
  for (ZQ_ModelType* model : {configuration, holder}) {
    driver.SetDims(*model);
    std::string why;
    driver.Assign(*model, nullptr, &why);
    if (!why.empty()) {
      *error = why;
      return false;
    }
  }
  zq::host::TheJournal().Clear();
  session.instance = instance;
  return true;
}

ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--in-reaction", spec,
                          "show a rate law (POWERLAWRXNRATE, LHHWRXNRATE, ...) for reaction NAME of the "
                          "configuration in FILE, given as FILE:NAME, inside a point that holds its links");
        },
    .prepare =
        [](Session& session, std::string* error) {
          if (spec.empty()) return true;
          const auto colon = spec.rfind(':');
          if (colon == std::string::npos || colon == 0 || colon + 1 == spec.size()) {
            *error = "--in-reaction needs FILE:NAME, got '" + spec + "'";
            return false;
          }
          source = spec.substr(0, colon);
          reaction = spec.substr(colon + 1);
          std::ifstream in(source);
          if (!in) {
            *error = "cannot read the reaction file '" + source + "'";
            return false;
          }
          file = std::make_shared<ReactionFile>();
          if (!ParseReactionFile(in, source, file.get(), error)) return false;
          bool known = false;
          for (const auto& r : file->reactions) known |= zq::host::Fold(r.name) == zq::host::Fold(reaction);
          if (!known) {
            *error = source + " has no reaction '" + reaction + "'";
            return false;
          }
          return true;
        },
    .create = PlaceInReaction,
});

}  // namespace
}  // namespace zq::zqhost
