/*
 * Turns each procedure class into one comparable row and back. Completed fills a row from an
 * object of the class and its static tables. RowText writes the row as one line whose fields are
 * separated by two blanks, and ParseRow splits a line on those same double blanks and reads each
 * field back. The Flag tables drive both writing and reading of the Jacobian and hook words.
 * KeptRow parses the stored listing once into a map by class name, so tests can look up what to
 * expect of a class.
 */
#include "tests/procedures/class_row.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <typeinfo>

#include "host/framework/registration.h"
#include "tests/support/listing.h"

namespace zq::test {

// The caller must already have set row.inputs and row.outputs, since both table loops are bounded
// by them. The base casts are tried in order, and the first match names the base.
ClassRow Completed(ClassRow row, const ZQ_ProcedureType& object, int (*type)(int), int (*dimensions)(int),
                   bool (*isVariableInput)(int)) {
  row.name = zq::host::ClassName(typeid(object));
  row.routine = object.ProcedureName();
  row.library = object.DLLName();
  row.base = dynamic_cast<const ZQ_ProcedureType_C*>(&object) != nullptr   ? "ZQ_ProcedureType_C"
             : dynamic_cast<const ZQ_ProcedureType_F*>(&object) != nullptr ? "ZQ_ProcedureType_F"
                                                                           : "ZQ_ProcedureType";
  // Only whether the object names a component list is kept, not the name.
  row.list = object.ComponentListName() != nullptr;
  for (int i = 0; i < row.inputs + row.outputs; ++i) {
    row.types.push_back(type(i));
    row.dimensions.push_back(dimensions(i));
  }
  // bIsVar covers inputs only, so this table has no output side.
  for (int i = 0; i < row.inputs; ++i) row.variable.push_back(isVariableInput(i) ? 1 : 0);
  return row;
}

namespace {

// The words of the Jacobian and hooks columns, each with its member of the row.
struct Flag {
  const char* word;
  // A pointer to a bool member lets one table both print a flag and set it when parsing.
  bool ClassRow::*member;
};
constexpr Flag kDerivativeHooks[] = {{"CreateDerivatives", &ClassRow::createDerivatives},
                                     {"NegateDerivatives", &ClassRow::negateDerivatives}};
constexpr Flag kHooks[] = {{"AlwaysCall", &ClassRow::alwaysCall},
                           {"Precall", &ClassRow::precall},
                           {"Postcall", &ClassRow::postcall},
                           {"PresetOutputs", &ClassRow::presetOutputs},
                           {"PostsetInputs", &ClassRow::postsetInputs}};

// A table's entries from `from` to `to`, or "-" when there are none.
std::string Entries(const std::vector<int>& table, std::size_t from, std::size_t to) {
  // Indices past the table's end are skipped. Entries({4,4,4},0,2) gives "4 4", and an empty range
  // gives "-".
  std::string text;
  for (std::size_t i = from; i < to && i < table.size(); ++i)
    text += (text.empty() ? "" : " ") + std::to_string(table[i]);
  return text.empty() ? "-" : text;
}
// Eight types with inputs 3 give "4 4 4 / 4 4 4 4 4"; with inputs 0 the left side reads "- / ...".
std::string Table(const std::vector<int>& table, int inputs) {
  const auto split = static_cast<std::size_t>(inputs);
  return Entries(table, 0, split) + " / " + Entries(table, split, table.size());
}

// Only double blanks separate fields, so "level 2", "no list" and "hooks Precall, Postcall" each
// stay one field. A line ending in two blanks yields a trailing empty field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t at = 0; at <= line.size();) {
    const std::size_t gap = line.find("  ", at);
    fields.push_back(line.substr(at, gap == std::string::npos ? std::string::npos : gap - at));
    if (gap == std::string::npos) break;
    at = gap + 2;
  }
  return fields;
}

// Reads "word n word n ..." with the words given; false unless the text is exactly that.
bool Numbers(const std::string& text, std::initializer_list<std::pair<const char*, int*>> words) {
  std::istringstream in(text);
  for (const auto& [word, value] : words) {
    std::string read;
    if (!(in >> read) || read != word || !(in >> *value)) return false;
  }
  std::string rest;
  return !(in >> rest);
}

// Reads the entries of one side of a table up to `end` (the end of the text where it is empty): numbers,
// or "-" alone for none.
bool Entries(std::istringstream& in, std::vector<int>* table, const std::string& end) {
  std::vector<std::string> tokens;
  std::string token;
  while (in >> token && token != end) tokens.push_back(token);
  if (!end.empty() && token != end) return false;
  if (tokens.size() == 1 && tokens.front() == "-") return true;
  for (const std::string& t : tokens) {
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return false;
    table->push_back(std::stoi(t));
  }
  return !tokens.empty();
}
// bIsVar has no slash, so inputsOnly reads one side. Otherwise the input side must hold exactly
// `inputs` entries, and the outputs are appended after it to match Completed's layout.
bool Table(const std::string& text, const char* name, int inputs, std::vector<int>* table, bool inputsOnly) {
  std::istringstream in(text);
  std::string word;
  if (!(in >> word) || word != name) return false;
  if (inputsOnly) return Entries(in, table, "") && static_cast<int>(table->size()) == inputs;
  std::vector<int> outputs;
  if (!Entries(in, table, "/") || static_cast<int>(table->size()) != inputs || !Entries(in, &outputs, ""))
    return false;
  table->insert(table->end(), outputs.begin(), outputs.end());
  return true;
}

// `lead`, then the words of `flags` it names, the first after a blank or a comma and the others after a
// comma; false for a word that is none of them.
bool Flags(const std::string& text, const std::string& lead, const Flag* flags, std::size_t count,
           ClassRow* row) {
  if (text.rfind(lead, 0) != 0) return false;
  std::string tail = text.substr(lead.size());
  while (!tail.empty()) {
    const std::size_t skip = tail.rfind(", ", 0) == 0 ? 2 : tail.rfind(' ', 0) == 0 ? 1 : 0;
    if (skip == 0) return false;
    tail = tail.substr(skip);
    const std::size_t comma = tail.find(',');
    const std::string word = tail.substr(0, comma);
    tail = comma == std::string::npos ? "" : tail.substr(comma);
    bool known = false;
    for (std::size_t i = 0; i < count; ++i)
      if (word == flags[i].word) row->*flags[i].member = known = true;
    if (!known) return false;
  }
  return true;
}

}  // namespace

// Derivative hooks follow the Jacobian words after commas, and "hooks none" is written when no
// hook is set, which is the form ParseRow expects.
std::string RowText(const ClassRow& row) {
  std::ostringstream out;
  out << row.name << "  " << zq::host::Quoted(row.routine.c_str()) << " in "
      << zq::host::Quoted(row.library.c_str()) << "  " << row.base << "  level " << row.level << "  "
      << (row.list ? "list" : "no list") << "  in " << row.inputs << " out " << row.outputs << " sizes "
      << row.sizes << "  iTypes " << Table(row.types, row.inputs) << "  nDims "
      << Table(row.dimensions, row.inputs) << "  bIsVar " << Entries(row.variable, 0, row.variable.size())
      << "  " << (row.routineDerivatives ? "routine derivatives" : "forward differences");
  for (const Flag& f : kDerivativeHooks)
    if (row.*f.member) out << ", " << f.word;
  out << "  hooks";
  bool any = false;
  for (const Flag& f : kHooks)
    if (row.*f.member) out << (any ? ", " : " ") << f.word, any = true;
  if (!any) out << " none";
  return out.str();
}

bool ParseRow(const std::string& line, ClassRow* out) {
  const std::vector<std::string> f = Fields(line);
  // RowText always writes eleven double-blank fields: name, names, base, level, list, counts,
  // three tables, Jacobian, hooks.
  if (f.size() != 11) return false;
  ClassRow row;
  row.name = f[0];
  // "routine" in "library": names without quotes or blanks, as every routine and library has.
  std::istringstream names(f[1]);
  std::string routine, in, library;
  // The names field must be exactly three tokens with "in" in the middle, so a routine or library
  // containing a blank cannot be read.
  if (!(names >> routine >> in >> library) || in != "in") return false;
  auto unquote = [](const std::string& q, std::string* text) {
    if (q.size() < 2 || q.front() != '"' || q.back() != '"') return false;
    *text = q.substr(1, q.size() - 2);
    return text->find_first_of("\"\\") == std::string::npos;
  };
  if (!unquote(routine, &row.routine) || !unquote(library, &row.library)) return false;
  row.base = f[2];
  if (!Numbers(f[3], {{"level", &row.level}})) return false;
  if (f[4] != "list" && f[4] != "no list") return false;
  row.list = f[4] == "list";
  if (!Numbers(f[5], {{"in", &row.inputs}, {"out", &row.outputs}, {"sizes", &row.sizes}})) return false;
  if (!Table(f[6], "iTypes", row.inputs, &row.types, false) ||
      !Table(f[7], "nDims", row.inputs, &row.dimensions, false) ||
      !Table(f[8], "bIsVar", row.inputs, &row.variable, true))
    return false;
  // The two argument tables must both cover every input and output.
  if (static_cast<int>(row.types.size()) != row.inputs + row.outputs ||
      row.dimensions.size() != row.types.size())
    return false;
  const std::string jacobian = f[9];
  // Any text not starting with "routine derivatives" is read with the lead "forward differences",
  // and Flags then rejects it if it does not match.
  row.routineDerivatives = jacobian.rfind("routine derivatives", 0) == 0;
  if (!Flags(jacobian, row.routineDerivatives ? "routine derivatives" : "forward differences",
             kDerivativeHooks, std::size(kDerivativeHooks), &row))
    return false;
  // "hooks none" leaves every hook flag false.
  if (f[10] != "hooks none" && !Flags(f[10], "hooks", kHooks, std::size(kHooks), &row)) return false;
  *out = row;
  return true;
}

const ClassRow* KeptRow(const std::string& name) {
  // The map is built once on the first call. A missing listing leaves it empty, so every later
  // lookup reports its own failure.
  static const std::map<std::string, ClassRow> kept = [] {
    std::map<std::string, ClassRow> rows;
    std::string text;
    if (!ReadListing("procedures/procedure_classes", &text)) {
      ADD_FAILURE()
          << "no listing tests/procedures/listings/procedure_classes.txt to read the kept rows from";
      return rows;
    }
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      ClassRow row;
      // Headings, blank lines and the column header do not start with "ZQProc_" and are skipped.
      if (line.rfind("ZQProc_", 0) != 0) continue;
      if (ParseRow(line, &row))
        rows[row.name] = row;
      else
        ADD_FAILURE() << "the listing procedures/procedure_classes has a row it cannot read: " << line;
    }
    return rows;
  }();
  const auto it = kept.find(name);
  if (it != kept.end()) return &it->second;
  ADD_FAILURE() << "the listing procedures/procedure_classes keeps no row of " << name;
  return nullptr;
}

}  // namespace zq::test
