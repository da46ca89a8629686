#include "tools/input/user_value.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

#include "host/framework/allocator.h"
#include "host/framework/flowsheet.h"
#include "host/framework/set.h"
#include "host/framework/variable.h"

namespace zq::zqhost {

namespace {
// What one member of a set costs while it is read: its entry, and its folded name and node among those
// checked for repeats.
constexpr std::size_t kEntryBytes = 2 * sizeof(std::string) + 4 * sizeof(void*);
}  // namespace

std::vector<std::string> Entries(const std::string& text) {
  std::vector<std::string> entries;
  if (text.empty()) return entries;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    entries.push_back(text.substr(start, comma - start));
  entries.push_back(text.substr(start));
  return entries;
}

bool CheckNames(const std::vector<std::string>& names, const std::string& what, std::string* error) {
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (name.empty()) {
      *error = what + " has an empty entry";
      return false;
    }
    if (name.find('"') != std::string::npos) {
      *error = what + ": '" + name + "' holds a double quote, which no name may hold";
      return false;
    }
    if (!seen.insert(zq::host::Fold(name)).second) {
      *error = what + " names '" + name + "' twice";
      return false;
    }
  }
  return true;
}

namespace {

// A number is written in decimal, the whole word: no blank on either side (the file readers split words at
// blanks, so a blank inside a value is a quoting slip), no hexadecimal, no "inf" or "nan".
bool DecimalSpelling(const std::string& text, const char* allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

}  // namespace

bool ParseInteger(const std::string& text, int* value) {
  if (!DecimalSpelling(text, "+-0123456789")) return false;
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

bool ParseNumber(const std::string& text, double* value, bool* underflow) {
  if (underflow != nullptr) *underflow = false;
  if (!DecimalSpelling(text, "+-.0123456789eE")) return false;
  errno = 0;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  const bool whole = end != text.c_str() && *end == '\0';
  // ERANGE also marks an underflow, which strtod answers with 0 or a number short of its digits.
  const bool tooSmall = whole && errno == ERANGE && std::fabs(number) <= DBL_MIN;
  if (underflow != nullptr) *underflow = tooSmall;
  if (!whole || errno == ERANGE || !std::isfinite(number)) return false;
  *value = number;
  return true;
}

bool ParseUserValue(ZQ_VarParamProp& property, const std::string& name, const std::string& text,
                    WJValue* value, std::string* error) {
  const unsigned short kind = property.Kind();
  if (kind == WJValue::kNone) {
    *error = "'" + name +
             "' is a port, model or array, which holds no value of its own; set one of its properties";
    return false;
  }
  if (kind == WJValue::kText) {
    *value = WJValue(text.c_str());
    return true;
  }
  if ((kind & WJValue::kSet) != 0) {
    // Members comma-separated; an integer set takes integers. On their way in they are held as entries and
    // as the names checked for repeats (the set prices itself): more than the host can hold is refused
    // before they are split.
    const std::size_t count = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    if (!zq::host::Affordable(count * kEntryBytes + 2 * text.size())) {
      *error = "the host could not hold the " + std::to_string(count) + " members given to '" + name + "'";
      return false;
    }
    std::vector<std::string> members = Entries(text);
    if (!CheckNames(members, "'" + name + "'", error)) return false;
    const bool integers = dynamic_cast<ZQ_INTEGERSET*>(&property) != nullptr;
    ZQ_SetValue set{integers ? static_cast<unsigned short>(WJValue::kInteger) : WJValue::kText};
    for (const std::string& m : members) {
      int member = 0;
      if (integers && !ParseInteger(m, &member)) {
        *error = "'" + name + "' is a set of integers; '" + m + "' is none";
        return false;
      }
      if (integers)
        set += member;
      else
        set += m.c_str();
    }
    *value = set;
    return true;
  }
  if (dynamic_cast<ZQ_SpecVarParamProp*>(&property) != nullptr) {
    for (auto [spec, code] : {std::pair{"free", SpecFree}, std::pair{"initial", SpecInitial},
                              std::pair{"fixed", SpecFixed}, std::pair{"rate-initial", SpecRateInitial}})
      if (WJValue::CompareCI(spec, text.c_str()) == 0) {
        *value = WJValue(static_cast<int>(code));
        return true;
      }
    *error = "'" + name + "' takes free, initial, fixed or rate-initial, got '" + text + "'";
    return false;
  }
  if (kind == WJValue::kInteger) {
    int integer = 0;
    if (!ParseInteger(text, &integer)) {
      *error = "'" + name + "' takes an integer from " + std::to_string(INT_MIN) + " to " +
               std::to_string(INT_MAX) + ", got '" + text + "'";
      return false;
    }
    *value = WJValue(integer);
    return true;
  }
  if (kind == WJValue::kLogical) {
    for (auto [word, truth] : {std::pair{"true", true}, std::pair{"yes", true}, std::pair{"1", true},
                               std::pair{"false", false}, std::pair{"no", false}, std::pair{"0", false}})
      if (WJValue::CompareCI(word, text.c_str()) == 0) {
        *value = WJValue(truth);
        return true;
      }
    *error = "'" + name + "' takes true or false, got '" + text + "'";
    return false;
  }
  double number = 0.0;
  bool underflow = false;
  if (!ParseNumber(text, &number, &underflow)) {
    *error = underflow ? "'" + name + "' takes a number a double holds; '" + text +
                             "' is too small and would become 0 or lose its digits"
                       : "'" + name + "' takes a finite number, got '" + text + "'";
    return false;
  }
  *value = WJValue(number);
  return true;
}

}  // namespace zq::zqhost
