/*
 * Reads word lines in blocks under the host's memory guard, provides the helpers shared by
 * word-line parsers, and applies settings to a structure model. ReadWordLines drops comments,
 * splits each line into words and calls back for each non-blank line, stopping at the first
 * refusal. FillStructure retries settings whose paths do not exist yet, re-dimensioning between
 * rounds, so a count given in one round makes arrays that later rounds can reach. ProvideStructure
 * fills the root when it is itself the structure. Otherwise it creates a structure in the
 * flowsheet, fills it, and only then names it in the root's reference.
 */
#include "tools/input/structure_input.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>

#include "host/framework/allocator.h"
#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/framework/set.h"
#include "tools/input/user_value.h"

namespace zq::zqhost {

namespace {

// Appends to a line as far as the host's memory guard allows: a line longer than the host can hold ends
// the reading instead of holding the reader past the limit.
bool Append(std::string& text, const char* from, std::size_t count) {
  if (text.size() + count > text.capacity()) {
    // Grows as doubling would, but asks the guard first; e.g. size 100, capacity 128, count 50
    // gives max(150, 256) = 256.
    const std::size_t grown = std::max(text.size() + count, 2 * text.capacity());
    if (!zq::host::Affordable(grown)) return false;
    text.reserve(grown);
  }
  text.append(from, count);
  return true;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words of a line, or false when the host could not hold them. They are priced three times: the
// reader's, and the parser's copy with its index of them.
bool SplitWords(const std::string& text, std::vector<std::string>* words) {
  // The first pass only counts and prices, so nothing is allocated before the guard agrees; each
  // word costs a string object plus its bytes and a terminator.
  std::size_t count = 0, bytes = 0;
  for (std::size_t i = 0; i < text.size();) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) ++count, bytes += sizeof(std::string) + (i - start) + 1;
  }
  // A blank line returns no words without asking the guard.
  if (count == 0) return true;
  if (!zq::host::Affordable(3 * bytes)) return false;
  words->reserve(count);
  for (std::size_t i = 0; i < text.size();) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words->emplace_back(text, start, i - start);
  }
  return true;
}

}  // namespace

bool ReadWordLines(std::istream& in, const std::string& source,
                   const std::function<bool(const std::vector<std::string>& words, int line)>& line,
                   std::string* error) {
  int number = 1;
  auto fail = [&](const std::string& what) {
    *error = source + ":" + std::to_string(number) + ": " + what;
    return false;
  };
  // Read in blocks, each line kept only up to its comment, and weighed by the host's memory guard with
  // what the lines before it left with the parser: a file larger than the host can hold (or /dev/zero)
  // is refused as soon as it is, never read whole.
  std::string text;
  bool begun = false, comment = false;
  auto finish = [&] {
    std::vector<std::string> words;
    if (!SplitWords(text, &words)) return fail("the host could not hold the words of this line");
    // A buffer grown past 64 KiB is released, so one long line does not keep its memory for the
    // rest of the file.
    if (text.capacity() > (std::size_t{1} << 16)) std::string().swap(text);
    text.clear();
    begun = comment = false;
    // Lines with no words skip the callback but still advance the line number.
    if (!words.empty() && !line(words, number)) return false;
    // Affordable(0) asks whether what the parser already holds still fits.
    if (!zq::host::Affordable(0)) return fail("the host could not hold what the file gives up to this line");
    // This stops the line counter before it would overflow int.
    if (number == std::numeric_limits<int>::max()) return fail("the file has more lines than are counted");
    ++number;
    return true;
  };
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  std::vector<char> block(kBlock);
  while (in.read(block.data(), kBlock), in.gcount() > 0) {
    const char* at = block.data();
    const char* const end = at + in.gcount();
    while (at < end) {
      const auto* eol = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
      const char* const stop = eol != nullptr ? eol : end;
      const auto length = static_cast<std::size_t>(stop - at);
      // A NUL byte anywhere in a line, as in a binary file, refuses it.
      if (std::memchr(at, '\0', length) != nullptr) return fail("not a text line");
      if (!comment) {
        const auto* hash = static_cast<const char*>(std::memchr(at, '#', length));
        // The flag lasts until the newline, so text after '#' in later blocks of the same line is
        // also dropped.
        comment = hash != nullptr;
        if (!Append(text, at, static_cast<std::size_t>((comment ? hash : stop) - at)))
          return fail("the host could not hold a line this long (" + std::to_string(text.size()) +
                      " bytes of it read)");
      }
      // Marks a line in progress, so a last line without a newline is still finished after the
      // loop.
      begun = true;
      at = stop;
      if (eol != nullptr) {
        ++at;
        if (!finish()) return false;
      }
    }
  }
  // End of file sets failbit as well, so only badbit means a read error.
  if (in.bad()) {
    *error = source + ": could not be read";
    return false;
  }
  return !begun || finish();
}

bool WordLineParser::Fail(const std::string& what) {
  *m_error = m_source + ":" + std::to_string(m_line) + ": " + what;
  return false;
}

bool WordLineParser::Components(const std::vector<std::string>& words, std::vector<std::string>* components) {
  // A second "components" line is refused because the list is already filled.
  if (!components->empty()) return Fail("the components are given twice");
  if (words.size() < 2) return Fail("'components' needs at least one name");
  std::set<std::string> seen;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (!IsName(words[i])) return Fail("'" + words[i] + "' is not a component name");
    // Folded, so names differing only in case count as duplicates.
    if (!seen.insert(zq::host::Fold(words[i])).second)
      return Fail("component '" + words[i] + "' is given twice");
    components->push_back(words[i]);
  }
  return true;
}

bool WordLineParser::IsName(const std::string& word) {
  // A name is 1 to 40 characters of letters, digits, '_', '-' or '+'.
  if (word.empty() || word.size() > 40) return false;
  for (char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '+') return false;
  return true;
}

std::string WordLineParser::OneOf(const std::string& word, std::initializer_list<const char*> choices) {
  for (const char* choice : choices)
    if (zq::host::Fold(word) == zq::host::Fold(choice)) return choice;
  return "";
}

bool WordLineParser::Number(const std::string& word, double* value) { return ParseNumber(word, value); }

// A set takes one member per word, a text all its words, anything else one word, each read as --set reads
// it (user_value.h); a text parameter takes only one of its valid values.
bool GiveSetting(ZQ_Containable* target, const StructureSetting& s, std::string* error) {
  auto fail = [&](const std::string& what) {
    *error = (s.line > 0 ? std::to_string(s.line) + ": " : " ") + what;
    return false;
  };
  auto* property = dynamic_cast<ZQ_VarParamProp*>(target);
  if (property == nullptr) return fail(s.path + " is not a value that can be set");
  std::string text;
  const bool set = (property->Kind() & WJValue::kSet) != 0;
  if (set || property->Kind() == WJValue::kText) {
    // A set joins its words with commas and a text with blanks; e.g. words A B give "A,B" for a
    // set.
    for (const auto& w : s.words) text += (text.empty() ? "" : set ? "," : " ") + w;
  } else if (s.words.size() != 1) {
    return fail(s.path + " takes one value");
  } else {
    text = s.words.front();
  }
  WJValue value;
  std::string why;
  if (!ParseUserValue(*property, s.path, text, &value, &why)) return fail(why);
  if (auto* parameter = dynamic_cast<ZQ_STRINGPARAMETER*>(target); parameter != nullptr && !set) {
    const ZQ_SetValue& valid = parameter->ZQ_VALIDValue();
    // Checked only when the parameter lists valid values.
    if (valid.SetSize() > 0 && !(valid >= text.c_str()))
      return fail(s.path + " takes one of " + valid.ToText() + ", not '" + text + "'");
  }
  property->SetUserValue(value);
  return true;
}

bool FillStructure(ZQ_ModelType& structure, const std::vector<StructureSetting>& settings,
                   const std::string& source, const char* noun, std::string* error) {
  // Marked before filling, so only refusals that happen during this fill are reported.
  const zq::host::RefusalMark refusalsBefore;
  std::vector<StructureSetting> pending = settings;
  zq::host::Driver driver;
  constexpr int kMaxRounds = 16;
  // Each round sizes and assigns the structure first, so arrays sized by values given in the last
  // round exist before their paths are looked up.
  for (int round = 0; round < kMaxRounds && !pending.empty(); ++round) {
    driver.SetDims(structure);
    driver.Assign(structure, nullptr, nullptr);
    std::vector<StructureSetting> later;
    for (const auto& s : pending) {
      ZQ_Containable* target = zq::host::FindPath(structure, s.path);
      if (target == nullptr)
        later.push_back(s);
      else if (!GiveSetting(target, s, error)) {
        *error = source + ":" + *error;
        return false;
      }
    }
    // A round that places nothing stops the retries early, since another round would place nothing
    // either.
    if (later.size() == pending.size()) break;
    pending = std::move(later);
  }
  // A setting that found no place because the host refused to hold it says so.
  if (std::string refused = zq::host::RefusedSince(refusalsBefore); !refused.empty()) {
    *error = source + ": " + refused;
    return false;
  }
  // Only the first unplaced setting is reported, with its line when it has one.
  if (!pending.empty()) {
    const auto& s = pending.front();
    *error = source + ":" + (s.line > 0 ? std::to_string(s.line) + ": " : " ") + "the " + noun + " has no " +
             s.path;
    return false;
  }
  zq::host::TheJournal().Clear();
  return true;
}

bool ProvideStructure(const Library& library, zq::host::Flowsheet& flowsheet, ZQ_ModelType& root,
                      const StructureRequest& request, const std::vector<StructureSetting>& settings,
                      const std::string& source, std::string* error) {
  auto fill = [&](ZQ_ModelType& structure) {
    // The component list is given before the settings, ahead of any of them.
    if (!request.componentList.empty())
      structure.ComponentList().SetUserValue(WJValue(request.componentList.c_str()));
    return FillStructure(structure, settings, source, request.noun, error);
  };
  // When the root derives from the structure's type, it is filled in place and no new structure is
  // made.
  if (root.ContainerDerivesFrom(request.containerId)) return fill(root);
  auto* reference = dynamic_cast<ZQ_VarParamProp*>(root.FindProperty(request.reference));
  // The root must have the reference property and it must take text, since the structure is named
  // there.
  if (reference == nullptr || reference->Kind() != WJValue::kText) {
    *error = request.refusal;
    return false;
  }
  const TypeCreator creator = FindType(library, request.type);
  if (creator.create == nullptr) {
    *error = "the library exports no type '" + request.type + "'";
    return false;
  }
  ZQ_ModelType* structure =
      flowsheet.CreateStructure(request.name, [&]() -> ZQ_Type* { return creator.create(); });
  if (structure == nullptr) {
    *error = "creating the " + request.type + " '" + request.name + "' returned null";
    return false;
  }
  if (!fill(*structure)) return false;
  // The reference names the structure only after every setting was accepted.
  reference->SetUserValue(WJValue(request.name.c_str()));
  return true;
}

}  // namespace zq::zqhost
