// Test support: the names and printed forms of a parameterised suite's cases, so that a case is listed and
// reported as the options it sets rather than as an index or a dump of its bytes.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

namespace zq::test {

// `text` as a test name: each run of characters other than letters and digits becomes one underscore, none
// leads or trails ("Vapor-Liquid, rigorous" is Vapor_Liquid_rigorous); no text at all is "none".
std::string TestName(const std::string& text);
std::string TestName(const char* text);

// A suite's name generator: `name` (a member pointer or a callable) gives a case's name from its parameter,
// made a valid test name. The names of a suite must differ: the test program stops at start on a duplicate.
template <class F>
auto NameBy(F name) {
  return [name](const auto& info) { return TestName(std::invoke(name, info.param)); };
}

// The words of a case's name, one after another: texts as they are (an empty or null one as "none"),
// numbers in digits. NameOf("F", 3) is "F 3", which NameBy makes F_3.
template <class... T>
std::string NameOf(const T&... words) {
  std::string name;
  auto add = [&name](const auto& word) {
    std::ostringstream text;
    if constexpr (std::is_convertible_v<decltype(word), const char*>) {
      const char* chars = word;
      text << (chars != nullptr ? chars : "");
    } else {
      text << word;
    }
    name += (name.empty() ? "" : " ") + (text.str().empty() ? "none" : text.str());
  };
  (add(words), ...);
  return name;
}

// `text` with each `character` spelled out as ` word `, for cases whose texts differ only in characters
// that a test name cannot hold: Spell("A B", ' ', "Blank") is "A Blank B".
std::string Spell(std::string text, char character, const char* word);

// The name generator of a case whose `name` member names it.
struct CaseName {
  template <class T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return TestName(info.param.name);
  }
};

// Prints a case as its fields by name, for a case's PrintTo: PrintFields(os, "phase", c.phase, "eval",
// c.eval) prints {phase="Vapor-Only", eval=true}. Each value is printed as the test framework prints it.
template <class... T>
void PrintFields(std::ostream* os, const T&... namesAndValues) {
  const char* separator = "";
  auto field = [&](const char* name, const auto& value) {
    *os << separator << name << '=' << ::testing::PrintToString(value);
    separator = ", ";
  };
  auto pairs = [&](auto& self, const char* name, const auto& value, const auto&... rest) -> void {
    field(name, value);
    if constexpr (sizeof...(rest) > 0) self(self, rest...);
  };
  *os << '{';
  if constexpr (sizeof...(T) > 0) pairs(pairs, namesAndValues...);
  *os << '}';
}

}  // namespace zq::test
