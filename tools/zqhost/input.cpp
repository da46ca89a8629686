// The show options that set up the flowsheet and give the root its user input: the component list and
// its options, connected ports and user values.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include "host/framework/component_list.h"
#include "host/framework/flowsheet.h"
#include "host/framework/link.h"
#include "tools/input/structure_input.h"
#include "tools/input/user_value.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

// Splits NAME=VALUE; the name must not be empty.
bool Assignment(const std::string& text, const char* option, std::string* name, std::string* value,
                std::string* error) {
  auto eq = text.find('=');
  if (eq == std::string::npos) {
    *error = std::string(option) + " needs NAME=VALUE, got '" + text + "'";
    return false;
  }
  *name = text.substr(0, eq);
  *value = text.substr(eq + 1);
  if (name->empty()) {
    *error = std::string(option) + " needs a name before '=', got '" + text + "'";
    return false;
  }
  return true;
}

// Component names as the file readers take them, so that a list given here could be given in a file too.
bool CheckComponentNames(const std::vector<std::string>& names, const std::string& what, std::string* error) {
  if (!CheckNames(names, what, error)) return false;
  for (const std::string& name : names)
    if (!WordLineParser::IsName(name)) {
      *error = what + ": '" + name +
               "' is not a component name (letters, digits, '_', '-' and '+', at most 40 of them)";
      return false;
    }
  return true;
}

std::string components = "A,B,C";
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--components", components,
                          "the default component list, comma-separated (empty: no components)")
              ->capture_default_str();
        },
    .prepare =
        [](Session& session, std::string* error) {
          std::vector<std::string> names = Entries(components);
          if (!CheckComponentNames(names, "--components", error)) return false;
          return session.flowsheet.SetComponents("Default", names, error);
        },
});

// Further component lists by name (the non-conventional and conventional-inert substreams' NC1, CI1, ...).
std::vector<std::string> lists;
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--list", lists,
                          "fill a component list other than the default one, LIST=A,B (e.g. NC1=COAL,ASH); "
                          "repeatable");
        },
    .prepare =
        [](Session& session, std::string* error) {
          for (const std::string& given : lists) {
            std::string list, members;
            if (!Assignment(given, "--list", &list, &members, error)) return false;
            std::vector<std::string> names = Entries(members);
            if (!CheckComponentNames(names, "--list " + list, error)) return false;
            if (!session.flowsheet.SetComponents(list, names, error)) return false;
          }
          return true;
        },
});

// The options of a particle size distribution that the library reads as numbers, "<PSD>_INTERVALS" a
// count and "<PSD>_SIZEOFINTERVAL_<i>" a size: a text that spells none would silently read as 0.
bool NumericOption(const std::string& name, const std::string& value, std::string* error) {
  const std::string folded = zq::host::Fold(name);
  if (folded.ends_with("_intervals")) {
    int count = 0;
    if (ParseInteger(value, &count) && count >= 0) return true;
    *error = "--option " + name + " is a number of intervals, an integer from 0; got '" + value + "'";
    return false;
  }
  if (folded.find("_sizeofinterval_") != std::string::npos) {
    double size = 0.0;
    if (ParseNumber(value, &size)) return true;
    *error = "--option " + name + " is an interval size, a finite number; got '" + value + "'";
    return false;
  }
  return true;
}

// An option goes to the default list or to one that --list fills: any other name is a slip, which would
// otherwise create a list nothing reads.
bool KnownList(const std::string& list, const std::string& option, std::string* error) {
  if (zq::host::Fold(list) == zq::host::Fold(zq::host::Flowsheet::kDefaultList)) return true;
  for (const std::string& given : lists)
    if (zq::host::Fold(given.substr(0, given.find('='))) == zq::host::Fold(list)) return true;
  *error = "--option " + option + ": no component list '" + list +
           "' (the default list, or one given with --list)";
  return false;
}

// Component-list options: a text, or a set of texts when the value holds commas.
std::vector<std::string> options;
ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option(
              "--option", options,
              "give a component-list option, [LIST:]NAME=VALUE (e.g. NC1_PSDNAME=PSD1, "
              "PSD1_INTERVALS=3, Solids:SITES=S1,S2); the default list unless LIST is given, which "
              "--list must fill; a value with commas is a set of texts; repeatable");
        },
    .prepare =
        [](Session& session, std::string* error) {
          for (const std::string& option : options) {
            std::string name, value;
            if (!Assignment(option, "--option", &name, &value, error)) return false;
            std::string list = "Default";
            if (auto colon = name.find(':'); colon != std::string::npos) {
              list = name.substr(0, colon);
              name = name.substr(colon + 1);
              if (list.empty() || name.empty()) {
                *error = "--option needs LIST:NAME=VALUE, got '" + option + "'";
                return false;
              }
            }
            if (!NumericOption(name, value, error) || !KnownList(list, option, error)) return false;
            ZQ_ComponentListOption& slot = session.flowsheet.List(list).OptionArray()(name.c_str());
            if (value.find(',') == std::string::npos) {
              slot.SetText(value.c_str());
              continue;
            }
            std::vector<std::string> members = Entries(value);
            if (!CheckNames(members, "--option " + name, error)) return false;
            ZQ_SetValue set{ZQ_SetValue::kEmptyCode};
            for (const std::string& m : members) set += m.c_str();
            slot.Set(set);
          }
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
              *error = port.empty() ? "--connect needs a port name" : "no port '" + port + "' to connect";
              return false;
            }
            p->PortConnected.SetUserValue(WJValue(true));
          }
          return true;
        },
});

// The property a path names; a global or an external stands for the property it links to.
ZQ_VarParamProp* Settable(ZQ_ModelType& root, const std::string& path) {
  ZQ_Containable* found = zq::host::FindPath(root, path);
  if (auto* global = dynamic_cast<ZQ_GlobalBase*>(found)) found = global->GlobalLink();
  if (auto* external = dynamic_cast<ZQ_ExternalBase*>(found)) found = external->ExternalLink();
  return dynamic_cast<ZQ_VarParamProp*>(found);
}

// Where a value given by the user lies outside what the property admits, empty where it does not.
std::string Outside(ZQ_VarParamProp& property) {
  auto bounds = [&](ZQ_VarParamProp& lower, ZQ_VarParamProp& upper) -> std::string {
    const double v = property.Real();
    if (v >= lower.Real() && v <= upper.Real()) return "";
    return "lies outside its bounds [" + lower.Current().ToText() + ", " + upper.Current().ToText() + "]";
  };
  if (auto* variable = dynamic_cast<ZQ_Variable*>(&property))
    return bounds(variable->LOWER(), variable->UPPER());
  if (auto* real = dynamic_cast<ZQ_REALPARAMETER*>(&property)) return bounds(real->LOWER(), real->UPPER());
  if (auto* integer = dynamic_cast<ZQ_INTEGERPARAMETER*>(&property))
    return bounds(integer->LOWER(), integer->UPPER());
  if (auto* text = dynamic_cast<ZQ_STRINGPARAMETER*>(&property)) {
    const ZQ_SetValue& valid = text->VALID().v();
    if (valid.SetSize() > 0 && !(valid >= text->String()))
      return "is not one of its valid values " + valid.ToText();
  }
  return "";
}

struct UserValue {
  std::string name;
  std::string text;
  ZQ_VarParamProp* property = nullptr;  // once given
};
std::vector<std::string> set;
std::vector<UserValue> userValues;

// Gives every user value whose property exists by now; false with `error` set on a value that does not fit.
bool GiveUserValues(ZQ_ModelType& root, std::string* error) {
  for (UserValue& u : userValues) {
    if (u.property != nullptr) continue;
    ZQ_VarParamProp* property = Settable(root, u.name);
    if (property == nullptr) continue;
    WJValue value;
    if (!ParseUserValue(*property, u.name, u.text, &value, error)) return false;
    property->SetUserValue(value);
    u.property = property;
  }
  return true;
}

ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--set", set,
                          "give a property a user value, NAME=VALUE (e.g. SPEED=1500, W.SPEC=fixed, a set "
                          "RSET=1,2,3, a global NINTERVALSNC=3, an array element Z(A)=0.5, given once "
                          "the element exists, a flag of a variable PV.ISCONNECTED=true, "
                          "OUT_P.TREV.ISMATCHED=true); repeatable");
        },
    .apply =
        [](Session& session, std::string* error) {
          userValues.clear();
          for (const auto& s : set) {
            UserValue u;
            if (!Assignment(s, "--set", &u.name, &u.text, error)) return false;
            userValues.push_back(u);
          }
          if (!GiveUserValues(*session.instance, error)) return false;
          // Array elements may come only with the drive; anything else must exist now.
          for (const UserValue& u : userValues)
            if (u.property == nullptr && u.name.find('(') == std::string::npos) {
              *error = "no property '" + u.name + "' to set";
              return false;
            }
          session.inputs.push_back(
              [](ZQ_ModelType& root, std::string* error) { return GiveUserValues(root, error); });
          return true;
        },
    .report =
        [](Session&, std::ostream& out) {
          bool ok = true;
          for (const UserValue& u : userValues) {
            if (u.property == nullptr) {
              out << "error: no property '" << u.name << "' to set, not even after the run\n";
              ok = false;
            } else if (std::string where = Outside(*u.property); !where.empty()) {
              // On standard error, which reaches the user before the listing is printed.
              std::cerr << "zqhost: warning: the user value " << u.name << " = "
                        << u.property->Current().ToText() << " " << where << "\n";
            }
          }
          return ok;
        },
});

}  // namespace
}  // namespace zq::zqhost
