// The --chemistry option of show: an electrolyte chemistry built from a file of zqhost's own format
// (chemistry_file.h), given as user values to the shown CHEMISTRY, or to a global chemistry named after
// the file that the shown model's CHEMISTRYNAME names. The file's components form the chemistry's own
// list (named after the file), which may differ from the model's.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/framework/component_list.h"
#include "host/framework/flowsheet.h"
#include "tools/input/chemistry_file.h"
#include "tools/input/structure_input.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

std::string path;
std::shared_ptr<ChemistryFile> file;

// The chemistry's component list: its own when the file gives components, else the default list. False
// with `error` when the host cannot hold the file's list.
bool ListOf(Session& session, const std::string& name, std::vector<std::string>* names, std::string* error) {
  if (!file->components.empty()) {
    if (!session.flowsheet.SetComponents(name, file->components, error)) {
      *error = path + ": " + *error;
      return false;
    }
    *names = file->components;
    return true;
  }
  for (ZQ_StringSetIter c(session.flowsheet.DefaultList().v()); c.Next();) names->push_back(c.v());
  return true;
}

ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option(
              "--chemistry", path,
              "build an electrolyte chemistry from FILE (examples/ has one): the shown CHEMISTRY, "
              "or a global one named after the file that the shown model's CHEMISTRYNAME names");
        },
    .prepare =
        [](Session&, std::string* error) {
          if (path.empty()) return true;
          std::ifstream in(path);
          if (!in) {
            *error = "cannot read the chemistry file '" + path + "'";
            return false;
          }
          file = std::make_shared<ChemistryFile>();
          return ParseChemistryFile(in, path, file.get(), error);
        },
    .apply =
        [](Session& session, std::string* error) {
          if (path.empty()) return true;
          const std::string name = std::filesystem::path(path).stem().string();
          // The file's components form a list named after the file, which must not take over the host's.
          if (!file->components.empty() &&
              zq::host::Fold(name) == zq::host::Fold(zq::host::Flowsheet::kDefaultList)) {
            *error = "the chemistry file '" + path + "' would name its component list '" + name +
                     "', which is the flowsheet's default list: give the file another name";
            return false;
          }
          std::vector<std::string> components;
          if (!ListOf(session, name, &components, error)) return false;
          const std::vector<StructureSetting> settings = ChemistrySettings(*file, components);
          const StructureRequest request{
              .type = "CHEMISTRY",
              .containerId = "Structure CHEMISTRY\tV8.8",
              .name = name,
              .reference = "CHEMISTRYNAME",
              .refusal =
                  "--chemistry fills an electrolyte chemistry: show CHEMISTRY or a model with CHEMISTRYNAME",
              .noun = "chemistry",
              .componentList = file->components.empty() ? "" : name};
          return ProvideStructure(session.library, session.flowsheet, *session.instance, request, settings,
                                  path, error);
        },
});

}  // namespace
}  // namespace zq::zqhost
