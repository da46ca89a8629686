// A procedure row's argument list, read at compile time: "T, P, [Z] -> [Y], [X], VF, HV, HL".
//
// One token per argument, the inputs before the arrow and the outputs after it. A token is the argument's
// name, in brackets once per dimension of an array ("[Z]", "[[KIJ]]"), after any of the words
//   int    an integer (a real where the word is missing)
//   text   a text of one block
//   const  an input whose value the routine never hands back (the others may be written back)
// Outputs are reals. A row that breaks these rules does not compile.
#pragma once
#include <array>
#include <string_view>

#include "host/framework/procedure.h"

namespace zq {

struct ArgumentSpec {
  unsigned char type = ArgReal;  // ProcArgType
  unsigned char dimensions = 0;  // 0 for a scalar
  bool variable = true;          // inputs only: whether the routine may hand the value back
  bool output = false;
};

namespace argument_row {

// Reached only by a row that breaks the rules, which then is no constant expression.
inline void Malformed(const char*) {}

constexpr bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool NameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
constexpr std::string_view Trim(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

// The inputs and the outputs part of a row.
constexpr std::string_view Part(std::string_view row, bool outputs) {
  const auto arrow = row.find("->");
  if (arrow == std::string_view::npos || row.find("->", arrow + 2) != std::string_view::npos)
    Malformed("a row has one arrow between its inputs and its outputs");
  return Trim(outputs ? row.substr(arrow + 2) : row.substr(0, arrow));
}

// One argument: its words, then its name in brackets once per dimension.
constexpr ArgumentSpec Token(std::string_view token, bool output) {
  ArgumentSpec a;
  a.output = output;
  a.variable = !output;
  token = Trim(token);
  for (auto blank = token.find(' '); blank != std::string_view::npos; blank = token.find(' ')) {
    const std::string_view word = token.substr(0, blank);
    if (word == "int" && !output)
      a.type = ArgInteger;
    else if (word == "text" && !output)
      a.type = ArgString;
    else if (word == "const" && !output)
      a.variable = false;
    else
      Malformed("inputs take the words int, text and const, outputs none");
    token = Trim(token.substr(blank));
  }
  while (!token.empty() && token.front() == '[' && token.back() == ']') {
    token = token.substr(1, token.size() - 2);
    ++a.dimensions;
  }
  if (token.empty()) Malformed("every argument has a name");
  for (char c : token)
    if (!NameChar(c)) Malformed("a name is letters, digits and underscores, in matched brackets");
  return a;
}

// Calls fn with each argument in order, inputs first.
template <class Fn>
constexpr void ForEachToken(std::string_view row, Fn&& fn) {
  for (bool output : {false, true}) {
    std::string_view part = Part(row, output);
    while (!part.empty()) {
      const auto comma = part.find(',');
      fn(Token(part.substr(0, comma), output));
      if (comma == std::string_view::npos) break;
      part = part.substr(comma + 1);
      if (Trim(part).empty()) Malformed("every argument has a name");
    }
  }
}

}  // namespace argument_row

constexpr int InputCount(std::string_view row) {
  int n = 0;
  argument_row::ForEachToken(row, [&](const ArgumentSpec& a) { n += a.output ? 0 : 1; });
  return n;
}
constexpr int OutputCount(std::string_view row) {
  int n = 0;
  argument_row::ForEachToken(row, [&](const ArgumentSpec& a) { n += a.output ? 1 : 0; });
  return n;
}
// The number of dimension sizes a call of the row gives in all.
constexpr int DimensionSizeCount(std::string_view row) {
  int n = 0;
  argument_row::ForEachToken(row, [&](const ArgumentSpec& a) { n += a.dimensions; });
  return n;
}

template <int N>
constexpr std::array<ArgumentSpec, N> ReadArguments(std::string_view row) {
  std::array<ArgumentSpec, N> args{};
  int i = 0;
  argument_row::ForEachToken(row, [&](const ArgumentSpec& a) {
    if (i < N) args[static_cast<std::size_t>(i)] = a;
    ++i;
  });
  if (i != N) argument_row::Malformed("the row has another number of arguments than counted");
  return args;
}

// The class tables, one entry per argument (per input for the variable flags).
template <std::size_t N>
constexpr std::array<unsigned char, N> TypeTable(const std::array<ArgumentSpec, N>& args) {
  std::array<unsigned char, N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = args[i].type;
  return t;
}
template <std::size_t N>
constexpr std::array<unsigned char, N> DimensionTable(const std::array<ArgumentSpec, N>& args) {
  std::array<unsigned char, N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = args[i].dimensions;
  return t;
}
template <std::size_t NIn, std::size_t N>
constexpr std::array<bool, NIn> VariableTable(const std::array<ArgumentSpec, N>& args) {
  std::array<bool, NIn> t{};
  for (std::size_t i = 0; i < NIn; ++i) t[i] = args[i].variable;
  return t;
}

}  // namespace zq
