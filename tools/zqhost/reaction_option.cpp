// The --reactions option of show: a reaction configuration built from a file of zqhost's own format
// (reaction_file.h), given to a KVXRXNCFG as user values before the host drives it.
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>

#include "host/framework/journal.h"
#include "host/framework/set.h"
#include "tools/zqhost/reaction_file.h"
#include "tools/zqhost/show.h"

namespace zq::zqhost {
namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

bool Integer(const std::string& word, int* value) {
  errno = 0;
  char* end = nullptr;
  long n = std::strtol(word.c_str(), &end, 10);
  if (end == word.c_str() || *end != '\0' || errno != 0 || n < std::numeric_limits<int>::min() ||
      n > std::numeric_limits<int>::max())
    return false;
  *value = static_cast<int>(n);
  return true;
}

// Gives one property its user value from the words of a setting, by the kind of the property.
bool Give(ZQ_Containable* target, const ReactionFile::Setting& s, std::string* error) {
  auto fail = [&](const std::string& what) {
    *error = (s.line > 0 ? "line " + std::to_string(s.line) + ": " : "") + s.path + " " + what;
    return false;
  };
  if (auto* set = dynamic_cast<ZQ_INTEGERSET*>(target)) {
    ZQ_IntSetValue value;
    for (const auto& w : s.words) {
      int n = 0;
      if (!Integer(w, &n)) return fail("holds integers, not '" + w + "'");
      value += n;
    }
    set->SetUserValue(value);
    return true;
  }
  if (auto* set = dynamic_cast<ZQ_Set*>(target)) {
    ZQ_StrSetValue value(nullptr);
    for (const auto& w : s.words) value += w.c_str();
    set->SetUserValue(value);
    return true;
  }
  auto* property = dynamic_cast<ZQ_VarParamProp*>(target);
  if (property == nullptr) return fail("is not a value that can be set");
  if (property->Kind() == WJValue::kText) {
    const std::string text = Joined(s.words);
    if (auto* parameter = dynamic_cast<ZQ_STRINGPARAMETER*>(target)) {
      const ZQ_SetValue& valid = parameter->ZQ_VALIDValue();
      if (valid.SetSize() > 0 && !(valid >= text.c_str()))
        return fail("takes one of " + valid.ToText() + ", not '" + text + "'");
    }
    property->SetUserValue(WJValue(text.c_str()));
    return true;
  }
  if (s.words.size() != 1) return fail("takes one value");
  const std::string& word = s.words.front();
  if (property->Kind() == WJValue::kLogical) {
    const std::string w = zq::host::Fold(word);
    if (w != "true" && w != "false" && w != "yes" && w != "no") return fail("takes true or false");
    property->SetUserValue(WJValue(w == "true" || w == "yes"));
    return true;
  }
  if (property->Kind() == WJValue::kInteger) {
    int n = 0;
    if (!Integer(word, &n)) return fail("takes an integer, not '" + word + "'");
    property->SetUserValue(WJValue(n));
    return true;
  }
  char* end = nullptr;
  double number = std::strtod(word.c_str(), &end);
  if (end == word.c_str() || *end != '\0' || !std::isfinite(number))
    return fail("takes a number, not '" + word + "'");
  property->SetUserValue(WJValue(number));
  return true;
}

std::string path;
std::shared_ptr<ReactionFile> file;

// The settings are given as their properties come to exist: each round lets the host size the arrays
// over the sets given so far and run the defaults, which create the elements the next settings reach.
bool Fill(ZQ_ModelType& configuration, std::string* error) {
  std::vector<ReactionFile::Setting> pending = ConfigurationSettings(*file);
  zq::host::Driver driver;
  constexpr int kMaxRounds = 16;
  for (int round = 0; round < kMaxRounds && !pending.empty(); ++round) {
    driver.SetDims(configuration);
    driver.Assign(configuration, nullptr, nullptr);
    std::vector<ReactionFile::Setting> later;
    for (const auto& s : pending) {
      ZQ_Containable* target = zq::host::FindPath(configuration, s.path);
      if (target == nullptr)
        later.push_back(s);
      else if (!Give(target, s, error))
        return false;
    }
    if (later.size() == pending.size()) break;
    pending = std::move(later);
  }
  if (!pending.empty()) {
    const auto& s = pending.front();
    *error = path + ":" + (s.line > 0 ? std::to_string(s.line) + ": " : " ") + "the configuration has no " +
             s.path;
    return false;
  }
  zq::host::TheJournal().Clear();
  return true;
}

ZQHOST_SHOW_OPTION({
    .declare =
        [](CLI::App& show) {
          show.add_option("--reactions", path,
                          "build the reaction configuration (show KVXRXNCFG) from FILE; examples/ has two");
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
          if (!session.instance->ContainerDerivesFrom("Structure KVXRXNCFG\tV8.8")) {
            *error = "--reactions fills a reaction configuration: show KVXRXNCFG";
            return false;
          }
          if (!file->components.empty()) session.flowsheet.SetComponents("Default", file->components);
          return Fill(*session.instance, error);
        },
});

}  // namespace
}  // namespace zq::zqhost
