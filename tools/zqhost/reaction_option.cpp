// The --reactions option of show: a reaction configuration built from a file of zqhost's own format
// (reaction_file.h), given as user values to the shown KVXRXNCFG, or to a global configuration named
// after the file that the shown model's IRXNCFG names.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tools/input/reaction_file.h"
#include "tools/input/structure_input.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

std::string path;
std::shared_ptr<ReactionFile> file;

ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option(
              "--reactions", path,
              "build the reaction configuration from FILE (examples/ has three): the shown KVXRXNCFG, "
              "or a global one named after the file that the shown model's IRXNCFG names");
        },
    .prepare =
        [](Session& session, std::string* error) {
          if (path.empty()) return true;
          std::ifstream in(path);
          if (!in) {
            *error = "cannot read the reaction file '" + path + "'";
            return false;
          }
          file = std::make_shared<ReactionFile>();
          return ParseReactionFile(in, path, file.get(), error);
        },
    .apply =
        [](Session& session, std::string* error) {
          if (path.empty()) return true;
          // A list the host cannot hold is the error, not the settings that then find no components.
          if (!file->components.empty() &&
              !session.flowsheet.SetComponents("Default", file->components, error)) {
            *error = path + ": " + *error;
            return false;
          }
          const StructureRequest request{
              .type = "KVXRXNCFG",
              .containerId = "Structure KVXRXNCFG\tV8.8",
              .name = std::filesystem::path(path).stem().string(),
              .reference = "IRXNCFG",
              .refusal = "--reactions fills a reaction configuration: show KVXRXNCFG or a model with IRXNCFG",
              .noun = "configuration"};
          return ProvideStructure(session.library, session.flowsheet, *session.instance, request,
                                  ConfigurationSettings(*file), path, error);
        },
});

}  // namespace
}  // namespace zq::zqhost
