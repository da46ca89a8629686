/*
 * Gives a structure the user's settings read from files of words. ReadWordLines splits each line
 * into words for a caller's parser. GiveSetting turns one setting's words into the value its
 * target element takes, and FillStructure places every setting by path, driving the structure
 * between rounds. ProvideStructure picks what to fill: the shown root when it derives from the
 * requested container, otherwise a global structure created on the flowsheet and named in the
 * root's reference property. Errors go into the caller's string, and the first one stops the work.
 */
#include "tools/zqhost/structure_input.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "host/framework/journal.h"
#include "host/framework/set.h"

namespace zq::zqhost {
namespace {

// Joins with single spaces, so text values lose their spacing: 'a   b' read from a line becomes 'a
// b'.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// Accepts only a whole base-10 word within int range: '12' gives 12, while '', '12x' and
// '99999999999' fail. errno is cleared first because strtol sets it only on overflow.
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

}  // namespace

bool ReadWordLines(std::istream& in, const std::string& source,
                   const std::function<bool(const std::vector<std::string>& words, int line)>& line,
                   std::string* error) {
  std::string text;
  // Lines count from 1 for the messages. Everything from a '#' on is dropped, so blank or
  // comment-only lines never reach the callback. A callback that answers false stops the read and
  // must set the error itself.
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.find('\0') != std::string::npos) {
      *error = source + ":" + std::to_string(number) + ": not a text line";
      return false;
    }
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    std::vector<std::string> list;
    for (std::string word; words >> word;) list.push_back(word);
    if (!list.empty() && !line(list, number)) return false;
  }
  // Only a stream failure counts here: reaching the end sets failbit, which ends the loop without
  // being an error.
  if (in.bad()) {
    *error = source + ": could not be read";
    return false;
  }
  return true;
}

bool GiveSetting(ZQ_Containable* target, const StructureSetting& s, std::string* error) {
  auto fail = [&](const std::string& what) {
    *error = (s.line > 0 ? "line " + std::to_string(s.line) + ": " : "") + s.path + " " + what;
    return false;
  };
  // Integer sets are tried before general sets; each word adds one member.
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
  // Text takes all the words joined, so values may hold spaces. A string parameter whose valid set
  // is non-empty refuses text that set does not accept.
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
  // Case is handled through Fold; 'yes' and 'no' stand for true and false.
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
  // Anything else takes one finite number: '1e400' overflows to infinity and is refused, as is
  // 'nan'.
  char* end = nullptr;
  double number = std::strtod(word.c_str(), &end);
  if (end == word.c_str() || *end != '\0' || !std::isfinite(number))
    return fail("takes a number, not '" + word + "'");
  property->SetUserValue(WJValue(number));
  return true;
}

bool FillStructure(ZQ_ModelType& structure, const std::vector<StructureSetting>& settings,
                   const std::string& source, const char* noun, std::string* error) {
  // A setting whose path does not exist yet waits for a later round. SetDims and Assign run before
  // each round, so a setting given in one round can make elements that later settings name. A
  // round that places none ends the loop, and 16 rounds bound it.
  std::vector<StructureSetting> pending = settings;
  zq::host::Driver driver;
  constexpr int kMaxRounds = 16;
  for (int round = 0; round < kMaxRounds && !pending.empty(); ++round) {
    driver.SetDims(structure);
    driver.Assign(structure, nullptr, nullptr);
    std::vector<StructureSetting> later;
    for (const auto& s : pending) {
      ZQ_Containable* target = zq::host::FindPath(structure, s.path);
      if (target == nullptr)
        later.push_back(s);
      else if (!GiveSetting(target, s, error))
        return false;
    }
    if (later.size() == pending.size()) break;
    pending = std::move(later);
  }
  // Only the first unplaced setting is reported, e.g. 'FILE:4: the configuration has no X'.
  if (!pending.empty()) {
    const auto& s = pending.front();
    *error = source + ":" + (s.line > 0 ? std::to_string(s.line) + ": " : " ") + "the " + noun + " has no " +
             s.path;
    return false;
  }
  zq::host::TheJournal().Clear();
  return true;
}

bool ProvideStructure(Session& session, const StructureRequest& request,
                      const std::vector<StructureSetting>& settings, const std::string& source,
                      std::string* error) {
  // The root must already be created.
  ZQ_ModelType& root = *session.instance;
  auto fill = [&](ZQ_ModelType& structure) {
    if (!request.componentList.empty())
      structure.ComponentList().SetUserValue(WJValue(request.componentList.c_str()));
    return FillStructure(structure, settings, source, request.noun, error);
  };
  // A root that is itself such a structure is filled in place, and its reference property is not
  // needed.
  if (root.ContainerDerivesFrom(request.containerId)) return fill(root);
  auto* reference = dynamic_cast<ZQ_VarParamProp*>(root.FindProperty(request.reference));
  if (reference == nullptr || reference->Kind() != WJValue::kText) {
    *error = request.refusal;
    return false;
  }
  const TypeCreator creator = FindType(session.library, request.type);
  if (creator.create == nullptr) {
    *error = "the library exports no type '" + request.type + "'";
    return false;
  }
  ZQ_ModelType* structure =
      session.flowsheet.CreateStructure(request.name, [&]() -> ZQ_Type* { return creator.create(); });
  if (structure == nullptr) {
    *error = "creating the " + request.type + " '" + request.name + "' returned null";
    return false;
  }
  if (!fill(*structure)) return false;
  // The root names the new structure only once it is filled, so a failed fill leaves the reference
  // as it was.
  reference->SetUserValue(WJValue(request.name.c_str()));
  return true;
}

}  // namespace zq::zqhost
