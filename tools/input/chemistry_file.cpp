/*
 * Reads the line-based chemistry format into a ChemistryFile and turns it into the structure
 * settings of a CHEMISTRY. ReadWordLines hands each line's words to Parser::Line, which picks a
 * handler by the folded first word; the duplicate checks in m_numbers and m_typed span the whole
 * file. Finish runs only after every line was accepted and rejects a file with no reaction.
 * ChemistrySettings then emits the reaction sets, the component types, the per-reaction entries
 * and the user's set lines, in that order.
 */
#include "tools/input/chemistry_file.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "host/framework/flowsheet.h"

namespace zq::zqhost {
namespace {

using zq::host::Fold;

// Seventeen significant digits let a double read back to the same value; 0.1 prints as
// 0.10000000000000001 and -1 as -1.
std::string Number(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  return out.str();
}

// Private inheritance keeps the base's helpers (Fail, IsName, OneOf, Components, the
// word-to-number Number) internal; inside the class, the member Number hides the free Number
// above.
class Parser : WordLineParser {
 public:
  Parser(const std::string& source, ChemistryFile* file, std::string* error)
      : WordLineParser(source, error), m_file(file) {}

  // m_line is set first so that any Fail and the reaction built below carry this line; words[0] is
  // read unchecked, so each line must bring at least one word.
  bool Line(const std::vector<std::string>& words, int line) {
    m_line = line;
    const std::string directive = Fold(words[0]);
    if (directive == "components") return Components(words, &m_file->components);
    if (directive == "type") return Types(words);
    if (directive == "reaction") return Reaction(words);
    if (directive == "set") {
      // Everything after the path is the value, so "set RXN_STATUS(2) Off" stores path
      // RXN_STATUS(2) with the words {Off}.
      if (words.size() < 3) return Fail("'set' needs a property and a value");
      m_file->settings.push_back({words[1], {words.begin() + 2, words.end()}, line});
      return true;
    }
    return Fail("unknown directive '" + words[0] + "'");
  }

  bool Finish() {
    if (m_file->reactions.empty()) return Fail("no reaction");
    return true;
  }

 private:
  bool Types(const std::vector<std::string>& words) {
    // An odd size of at least 3 is the directive plus whole pairs, e.g. "type NaCl Salt Na+ Ion"
    // has 5 words.
    if (words.size() < 3 || words.size() % 2 != 1)
      return Fail("'type' needs pairs of a component and a type");
    for (std::size_t i = 1; i < words.size(); i += 2) {
      if (!IsName(words[i])) return Fail("'" + words[i] + "' is not a component name");
      // m_typed lives across lines and holds folded names, so a component typed again on a later
      // line, or in another spelling that folds the same, is rejected.
      if (!m_typed.insert(Fold(words[i])).second)
        return Fail("the type of '" + words[i] + "' is given twice");
      // An empty result means the word matched none of the four types.
      const std::string type = OneOf(words[i + 1], {"Dis", "Ion", "Salt", "VLE"});
      if (type.empty()) return Fail("'" + words[i + 1] + "' is not a component type (Dis, Ion, Salt or VLE)");
      m_file->types.emplace_back(words[i], type);
    }
    return true;
  }

  bool Reaction(const std::vector<std::string>& words) {
    // Five is the least: directive, number, type and one component with its coefficient.
    if (words.size() < 5 || words.size() % 2 != 1)
      return Fail("'reaction' needs a number, a type and pairs of a component and a coefficient");
    ChemistryFile::Reaction r;
    r.line = m_line;
    char* end = nullptr;
    const long number = std::strtol(words[1].c_str(), &end, 10);
    // The *end test rejects trailing text such as "2a"; an empty word parses to 0 and fails the
    // range check.
    if (*end != '\0' || number < 1 || number > 1000)
      return Fail("the reaction number is an integer from 1 to 1000");
    r.number = static_cast<int>(number);
    if (!m_numbers.insert(r.number).second) return Fail("reaction " + words[1] + " is given twice");
    r.type = OneOf(words[2], {"Dis", "Equil", "Salt"});
    if (r.type.empty()) return Fail("'" + words[2] + "' is not a reaction type (Dis, Equil or Salt)");
    // seen is per reaction: a component may appear in many reactions, but only once in each.
    std::set<std::string> seen;
    for (std::size_t i = 3; i < words.size(); i += 2) {
      if (!IsName(words[i])) return Fail("'" + words[i] + "' is not a component name");
      if (!seen.insert(Fold(words[i])).second) return Fail("component '" + words[i] + "' is given twice");
      // A zero coefficient is accepted; ChemistrySettings then lists it as neither reactant nor
      // product.
      double nu = 0.0;
      if (!Number(words[i + 1], &nu)) return Fail("'" + words[i + 1] + "' is not a coefficient");
      r.stoich.emplace_back(words[i], nu);
    }
    m_file->reactions.push_back(r);
    return true;
  }

  ChemistryFile* m_file;
  std::set<int> m_numbers;
  std::set<std::string> m_typed;  // components whose type is given, folded
};

}  // namespace

// Reading stops at the first line Line refuses, with error already filled; Finish is reached only
// when all lines passed.
bool ParseChemistryFile(std::istream& in, const std::string& source, ChemistryFile* file,
                        std::string* error) {
  Parser parser(source, file, error);
  if (!ReadWordLines(
          in, source,
          [&](const std::vector<std::string>& words, int line) { return parser.Line(words, line); }, error))
    return false;
  return parser.Finish();
}

std::vector<StructureSetting> ChemistrySettings(const ChemistryFile& file,
                                                const std::vector<std::string>& components) {
  std::vector<StructureSetting> out;
  auto add = [&](const std::string& path, std::vector<std::string> words, int line) {
    out.push_back({path, std::move(words), line});
  };
  // Reaction numbers go in file order as decimal strings; salts keeps only those of type Salt.
  std::vector<std::string> all, salts;
  for (const auto& r : file.reactions) {
    all.push_back(std::to_string(r.number));
    if (r.type == "Salt") salts.push_back(std::to_string(r.number));
  }
  add("NRXN", all, 0);
  add("NSRXN", salts, 0);
  // An untyped component counts as VLE; with duplicates rejected while parsing, at most one entry
  // matches.
  auto typeOf = [&](const std::string& component) {
    std::string type = "VLE";
    for (const auto& [c, t] : file.types)
      if (Fold(c) == Fold(component)) type = t;
    return type;
  };
  auto listed = [&](const std::string& component) {
    for (const auto& c : components)
      if (Fold(c) == Fold(component)) return true;
    return false;
  };
  for (const auto& [c, type] : file.types) add("CTYPE(" + c + ")", {type}, 0);
  for (const auto& r : file.reactions) {
    const std::string n = std::to_string(r.number);
    std::vector<std::string> reactants, products;
    for (const auto& [c, nu] : r.stoich) {
      // Zero falls into neither branch, so that component is left out of both REAC and PROD.
      if (nu < 0) reactants.push_back(c);
      if (nu > 0) products.push_back(c);
    }
    add("RXN_TYPE(" + n + ")", {r.type}, r.line);
    add("REAC(" + n + ")", reactants, r.line);
    add("PROD(" + n + ")", products, r.line);
    for (const auto& [c, nu] : r.stoich) {
      // A component outside the list gets no STOIC or CSALT, but it stays in this reaction's REAC
      // or PROD.
      if (!listed(c)) continue;
      add("STOIC(" + n + "," + c + ")", {Number(nu)}, r.line);
      // E.g. "reaction 3 Salt NaCl -1 Na+ 1 Cl- 1", with NaCl typed Salt and listed, gives
      // CSALT(NaCl) = {3}.
      if (r.type == "Salt" && nu < 0 && typeOf(c) == "Salt") add("CSALT(" + c + ")", {n}, r.line);
    }
  }
  // The user's set lines come last, after every generated setting, and keep their own source
  // lines.
  for (const auto& s : file.settings) out.push_back(s);
  return out;
}

}  // namespace zq::zqhost
