// The show options that set up the flowsheet and give the root its user input.
#include <cstdlib>
#include <sstream>

#include "host/framework/flowsheet.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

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

std::string components = "A,B,C";
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--components", components, "the default component list, comma-separated")
              ->capture_default_str();
        },
    .prepare =
        [](Session& session, std::string*) {
          session.flowsheet.SetComponents("Default", Split(components, ','));
          return true;
        },
});

std::vector<std::string> connect;
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--connect", connect, "mark a port (by path, e.g. IN_WS) as connected; repeatable");
        },
    .apply =
        [](Session& session, std::string* error) {
          for (const auto& port : connect) {
            auto* p = dynamic_cast<ZQ_PortType*>(zq::host::FindPath(*session.instance, port));
            if (p == nullptr) {
              *error = "no port '" + port + "' to connect";
              return false;
            }
            p->PortConnected.SetUserValue(WJValue(true));
          }
          return true;
        },
});

std::vector<std::string> set;
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--set", set,
                          "give a property a user value, NAME=VALUE (e.g. SPEED=1500); repeatable");
        },
    .apply =
        [](Session& session, std::string* error) {
          for (const auto& s : set)
            if (!SetValue(*session.instance, s, error)) return false;
          return true;
        },
});

}  // namespace
}  // namespace zq::zqhost
