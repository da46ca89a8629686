/*
 * Turns free text into test-name form, with runs of other characters becoming one underscore, and
 * spells a chosen character out as a word.
 */
#include "tests/support/case_name.h"

#include <cctype>

namespace zq::test {

std::string TestName(const std::string& text) {
  std::string name;
  bool gap = false;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      gap = true;
      continue;
    }
    // Underscores go only between kept characters, so "-a--b-" gives a_b.
    if (gap && !name.empty()) name += '_';
    gap = false;
    name += c;
  }
  return name.empty() ? "none" : name;
}

std::string TestName(const char* text) { return TestName(std::string(text != nullptr ? text : "")); }

std::string Spell(std::string text, char character, const char* word) {
  const std::string spelled = std::string(" ") + word + " ";
  for (std::size_t at = text.find(character); at != std::string::npos; at = text.find(character, at)) {
    text.replace(at, 1, spelled);
    // Stepping past the inserted word keeps a word that contains the character from being replaced
    // again.
    at += spelled.size();
  }
  return text;
}

}  // namespace zq::test
