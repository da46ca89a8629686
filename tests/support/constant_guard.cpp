/*
 * Finds the equations and conditions whose constants only one kept listing guards, and checks them
 * against a kept file of known ones. Constants scans an equation's infix text for numbers and
 * skips term indices, iterator values and words. ConstantsByListing reads each listing's Equations
 * section and keys every item that has constants by type, path, name and constants, collecting the
 * listings that hold each key. OnlyOneListingGuards keeps the keys held by a single listing.
 * ExpectKnownSingleGuards drops those that named tests also guard and reports the difference from
 * the kept file as one failure.
 */
#include "tests/support/constant_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace zq::test {

namespace {

// Dots and dollars continue a word, so digits in a dotted or dollar name are not read as
// constants.
bool Word(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$'; }

// "[path: ]name" without the path's indices and the name's label.
void Split(const std::string& head, std::string& path, std::string& name) {
  // Without ": " the whole head is the name and the path stays empty.
  const std::size_t colon = head.rfind(": ");
  std::string where = colon == std::string::npos ? "" : head.substr(0, colon);
  name = colon == std::string::npos ? head : head.substr(colon + 2);
  // Text from '[' on is the label; with no '[' the whole name stays.
  name = name.substr(0, name.find('['));
  path.clear();
  int depth = 0;
  // Characters inside parentheses, nested to any depth, are dropped: "A(1).B(x(2))" gives "A.B".
  for (char c : where) {
    if (c == '(') ++depth;
    if (depth == 0) path += c;
    if (c == ')') --depth;
  }
}

}  // namespace

std::vector<std::string> Constants(const std::string& text) {
  std::vector<std::string> constants;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const char c = text[i];
    // A '<' followed by a space or '=' is a comparison and is skipped alone; otherwise everything
    // through the next '>' is skipped, or the rest of the text when none follows.
    if (c == '<' && i + 1 < n && text[i + 1] != ' ' && text[i + 1] != '=') {  // an iterator's value, "<1>"
      const std::size_t end = text.find('>', i);
      i = end == std::string::npos ? n : end + 1;
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t j = i;
      while (j < n && Word(text[j])) ++j;
      // A word with any upper-case letter is a term; a lower-case word followed by '(' is a
      // function, whose arguments are still scanned for numbers.
      const bool term = std::any_of(text.begin() + static_cast<long>(i), text.begin() + static_cast<long>(j),
                                    [](char k) { return std::isupper(static_cast<unsigned char>(k)); });
      if (term && j < n && text[j] == '(') {  // a term's indices, not a function's arguments
        // Skips to the matching ')'; the ++j below steps past it, and on unbalanced text i ends
        // past n, which still stops the outer loop.
        for (int depth = 0; j < n; ++j) {
          if (text[j] == '(') ++depth;
          if (text[j] == ')' && --depth == 0) break;
        }
        ++j;
      }
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < n && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.')) ++j;
      // An exponent is taken only when a digit follows 'e' and its optional sign, so "2e" yields
      // "2" and leaves 'e' to be read as a word.
      if (j < n && (text[j] == 'e' || text[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < n && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < n && std::isdigit(static_cast<unsigned char>(text[k]))) {
          while (k < n && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
          j = k;
        }
      }
      // A minus is the number's sign only at the start or after a space or '(': "(-1.0" gives
      // "-1.0", while "x-1" gives "1".
      const bool negative =
          i > 0 && text[i - 1] == '-' && (i == 1 || text[i - 2] == ' ' || text[i - 2] == '(');
      constants.push_back((negative ? "-" : "") + text.substr(i, j - i));
      i = j;
    } else {
      ++i;
    }
  }
  return constants;
}

std::map<std::string, std::set<std::string>> ConstantsByListing(const std::string& area) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(ZQ_SOURCE_DIR) / "tests" / area / "listings"))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::map<std::string, std::set<std::string>> keys;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::string title;
    // The first line names the listing's type, which becomes the first field of each key.
    std::getline(in, title);
    bool equations = false;
    for (std::string line; std::getline(in, line);) {
      if (line == "Equations") {
        equations = true;
        continue;
      }
      // A blank line ends the Equations section; only two-space-indented lines inside it are
      // items.
      if (line.empty()) equations = false;
      if (!equations || line.rfind("  ", 0) != 0) continue;
      // "  [path: ]name  g+k  text", "  [path: ]name  if text (else: ...)", "  [path: ]site ..."
      const std::string item = line.substr(2);
      const std::size_t gap = item.find("  ");
      if (gap == std::string::npos) continue;
      std::string text = item.substr(gap + 2);
      // A condition keeps the text between "if " and " (else"; with no else, rfind gives npos and
      // the oversized length reaches the end.
      if (text.rfind("if ", 0) == 0) {
        text = text.substr(3, text.rfind(" (else") - 3);
      } else if (text.rfind("g+", 0) == 0) {
        const std::size_t next = text.find("  ");
        text = next == std::string::npos ? "" : text.substr(next + 2);
      } else {
        continue;
      }
      std::string path, name;
      Split(item.substr(0, gap), path, name);
      const std::vector<std::string> constants = Constants(text);
      // Items without constants get no key, so they never count as guarded by one listing.
      if (constants.empty()) continue;
      // For example, title T, path A, name E and constants 0.4 and -1 give "T | A | E | 0.4 -1";
      // the same key from several listings gathers all their stems.
      std::string key = title + " | " + path + " | " + name + " |";
      for (const std::string& constant : constants) key += " " + constant;
      keys[key].insert(file.stem().string());
    }
  }
  return keys;
}

std::set<std::string> OnlyOneListingGuards(const std::string& area) {
  std::set<std::string> single;
  for (const auto& [key, listings] : ConstantsByListing(area))
    if (listings.size() == 1) single.insert(key + "  in " + *listings.begin());
  return single;
}

void ExpectKnownSingleGuards(const std::string& area, const std::set<std::string>& named) {
  std::set<std::string> single = OnlyOneListingGuards(area);
  for (auto at = single.begin(); at != single.end();) {
    // Cutting at the last " | " drops the constants and the "  in" suffix, which leaves the form
    // `named` holds.
    const std::string equation = at->substr(0, at->rfind(" | "));  // "<type> | <path> | <name>"
    // erase returns the next element, so the loop advances in both branches.
    at = named.count(equation) ? single.erase(at) : std::next(at);
  }
  const std::filesystem::path kept =
      std::filesystem::path(ZQ_SOURCE_DIR) / "tests" / area / "one_listing_constants.txt";
  std::set<std::string> known;
  // A missing kept file reads as empty, so every single guard then shows as '+'.
  std::ifstream in(kept);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) known.insert(line);
  // Comparing the collected lines with "" makes one failure print every '+' and '-' key at once.
  std::string differences;
  for (const std::string& key : single)
    if (!known.count(key)) differences += "\n+ " + key;
  for (const std::string& key : known)
    if (!single.count(key)) differences += "\n- " + key;
  EXPECT_EQ(differences, "") << kept.string()
                             << " (+ a constant one listing alone guards, - one that has a second guard now)";
}

}  // namespace zq::test
