/*
 * Reads zqhost's reaction text format into a ReactionFile, and turns a ReactionFile into the
 * ordered user values of a reaction configuration. ParseReactionFile passes each word line from
 * ReadWordLines to Parser::Line, which dispatches on the directive. A directive after "reaction"
 * applies to the reaction most recently started, which the parser holds by pointer into the file's
 * reaction vector. Parser::Finish runs once after every line is accepted and checks across
 * reactions: that there is at least one, that GLHHW classes fit their subclasses, and that named
 * components are listed. ConfigurationSettings numbers classes and concentration types by first
 * appearance and emits counts before the paths they size.
 */
#include "tools/input/reaction_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <unordered_set>

#include "host/framework/flowsheet.h"
#include "tools/input/user_value.h"

namespace zq::zqhost {

namespace {

using zq::host::Fold;

// The kinetic classes in the order the reactions first name them.
std::vector<std::string> Classes(const ReactionFile& file) {
  std::vector<std::string> classes;
  for (const auto& r : file.reactions)
    if (std::find(classes.begin(), classes.end(), r.rxnclass) == classes.end()) classes.push_back(r.rxnclass);
  return classes;
}

// The words of the last setting of `path` among `settings` (compared without regard to case), joined by
// blanks; `fallback` when none sets it.
std::string SettingText(const std::vector<ReactionFile::Setting>& settings, const std::string& path,
                        const std::string& fallback) {
  std::string text = fallback;
  for (const auto& s : settings)
    if (Fold(s.path) == Fold(path)) {
      // Clearing on every match makes a later setting of the same path replace an earlier one
      // instead of adding to it.
      text.clear();
      for (const auto& w : s.words) text += (text.empty() ? "" : " ") + w;
    }
  return text;
}

// A concentration type: a reacting phase and a concentration basis.
using ConcentrationType = std::pair<std::string, std::string>;
const char* const kDefaultPhase = "Vapor";
const char* const kDefaultBasis = "Molarity";

// The concentration type of each subclass of a GLHHW class, from the class's own parameters (their
// defaults where the file sets none), for subclasses 1 to the class's NSUBCLS.
std::vector<ConcentrationType> SubclassTypes(const ReactionFile& file, std::size_t classNumber) {
  const std::string cls = "CLSPARAM(" + std::to_string(classNumber) + ").";
  double count = 1;
  // A value that is not a number, or lies outside 1 to 1000, falls back to one subclass; a
  // fraction such as 2.5 is truncated to 2 by the cast below.
  if (!ParseNumber(SettingText(file.settings, cls + "NSUBCLS", "1"), &count) || count < 1 || count > 1000)
    count = 1;
  std::vector<ConcentrationType> types;
  for (int s = 1; s <= static_cast<int>(count); ++s) {
    // E.g. class 2, subclass 1 reads "CLSPARAM(2).GLHHW(1).PHASE" and "...CBASIS".
    const std::string sub = cls + "GLHHW(" + std::to_string(s) + ").";
    types.emplace_back(SettingText(file.settings, sub + "PHASE", kDefaultPhase),
                       SettingText(file.settings, sub + "CBASIS", kDefaultBasis));
  }
  return types;
}

bool SameType(const ConcentrationType& a, const ConcentrationType& b) {
  // Compared folded, so "vapor" and "Vapor" are one type.
  return Fold(a.first) == Fold(b.first) && Fold(a.second) == Fold(b.second);
}

// Line is called once per non-blank word line and Finish once at the end. m_reaction is the
// reaction that directives such as stoich modify, m_names holds every reaction name seen in the
// file, and m_given is reset for each reaction.
class Parser : WordLineParser {
 public:
  Parser(const std::string& source, ReactionFile* file, std::string* error)
      : WordLineParser(source, error), m_file(file) {}

  bool Line(const std::vector<std::string>& words, int line) {
    m_line = line;
    const std::string directive = Fold(words[0]);
    // Only "components", "set" and "reaction" are taken before the first reaction. A "set" goes to
    // the file only until a reaction starts, so file-level settings must come first.
    if (directive == "components") return Components(words, &m_file->components);
    if (directive == "set")
      return Set(words, m_reaction != nullptr ? m_reaction->settings : m_file->settings);
    if (directive == "reaction") return StartReaction(words);
    if (m_reaction == nullptr)
      return Fail("'" + words[0] + "' belongs to a reaction; start one with 'reaction'");
    if (directive == "phase") return Phase(words);
    // first = 1 skips the directive word, so pairs start at words[1].
    if (directive == "stoich") return Terms(words, 1, m_reaction->stoich, "coefficient");
    if (directive == "exponent") return Terms(words, 1, m_reaction->exponents, "exponent");
    if (directive == "reverse-exponent") return Terms(words, 1, m_reaction->reverseExponents, "exponent");
    if (directive == "reversible") return Reversible(words);
    if (directive == "adsorption") return Adsorption(words);
    return Fail("unknown directive '" + words[0] + "'");
  }

  bool Finish() {
    if (m_file->reactions.empty()) return Fail("no reaction");
    if (!ClassesFit()) return false;
    // Without a components line, component names are not checked at all.
    if (m_file->components.empty()) return true;
    // Every component a reaction names must be one of the list.
    std::unordered_set<std::string> listed;
    for (const auto& c : m_file->components) listed.insert(Fold(c));
    for (const auto& r : m_file->reactions) {
      // Errors here point at the line where the offending reaction starts.
      m_line = r.line;
      std::vector<const ReactionFile::Terms*> all = {&r.stoich, &r.exponents, &r.reverseExponents};
      // Each adsorption term is its own list and is checked like the others.
      for (const auto& [t, terms] : r.adsorption) all.push_back(&terms);
      for (const ReactionFile::Terms* terms : all)
        for (const auto& [component, value] : *terms)
          if (listed.count(Fold(component)) == 0)
            return Fail("reaction " + r.name + " names '" + component + "', which is not a component");
    }
    return true;
  }

 private:
  // A GLHHW class has one concentration type (the configuration's CLSCONCTYPE of the class), while each of
  // its subclasses names a phase and basis of its own: they must agree, and every subclass a reaction names
  // must be one the class holds.
  bool ClassesFit() {
    // Class j+1 here is the same number ConfigurationSettings gives the class and the index
    // CLSPARAM uses.
    const std::vector<std::string> classes = Classes(*m_file);
    for (std::size_t j = 0; j < classes.size(); ++j) {
      if (classes[j] != "GLHHW") continue;
      const std::vector<ConcentrationType> types = SubclassTypes(*m_file, j + 1);
      // Each subclass is compared with subclass 1; e.g. subclass 1 Vapor/Molarity and subclass 2
      // Liquid/Molarity is refused.
      for (std::size_t s = 1; s < types.size(); ++s)
        if (!SameType(types[s], types[0])) {
          // The class came from some reaction, so the search always finds one and the error names
          // that class's first reaction.
          m_line = std::find_if(m_file->reactions.begin(), m_file->reactions.end(), [&](const auto& r) {
                     return r.rxnclass == classes[j];
                   })->line;
          return Fail("class " + std::to_string(j + 1) +
                      " (GLHHW) has subclasses of different phases or bases (" + types[0].first + ", " +
                      types[0].second + " and " + types[s].first + ", " + types[s].second +
                      "), but a class has one concentration type");
        }
      for (const auto& r : m_file->reactions)
        if (r.rxnclass == classes[j] && static_cast<std::size_t>(r.subclass) > types.size()) {
          m_line = r.line;
          return Fail("reaction " + r.name + " names subclass " + std::to_string(r.subclass) + " of class " +
                      std::to_string(j + 1) + " (GLHHW), which holds " + std::to_string(types.size()) +
                      " (its NSUBCLS)");
        }
    }
    return true;
  }

  bool Set(const std::vector<std::string>& words, std::vector<ReactionFile::Setting>& into) {
    if (words.size() < 3) return Fail("'set' needs a property and a value");
    // The path is kept as written; the remaining words are the value, with the line kept for later
    // errors.
    into.push_back({words[1], {words.begin() + 2, words.end()}, m_line});
    return true;
  }

  bool StartReaction(const std::vector<std::string>& words) {
    // The words are the directive, the name, the class and an optional subclass.
    if (words.size() < 3 || words.size() > 4)
      return Fail("'reaction' needs a name, a class and at most a subclass");
    if (!IsName(words[1])) return Fail("'" + words[1] + "' is not a reaction name");
    // Names are compared folded, so "R1" and "r1" clash.
    if (!m_names.insert(Fold(words[1])).second) return Fail("reaction '" + words[1] + "' is given twice");
    ReactionFile::Reaction reaction;
    reaction.name = words[1];
    // OneOf returns the canonical spelling, which the exact comparison with "GLHHW" in ClassesFit
    // and ConfigurationSettings relies on.
    reaction.rxnclass = OneOf(words[2], {"PowerLaw", "LHHW", "GLHHW", "Equil", "Custom"});
    if (reaction.rxnclass.empty())
      return Fail("'" + words[2] + "' is not a reaction class (PowerLaw, LHHW, GLHHW, Equil or Custom)");
    if (words.size() == 4 && !Count(words[3], &reaction.subclass))
      return Fail("the subclass is a positive integer");
    reaction.line = m_line;
    // The keys are addresses of the current reaction's term lists, so they must not carry over to
    // the next reaction.
    m_given.clear();
    m_file->reactions.push_back(reaction);
    // Taken after the push_back, so the pointer refers to the element where it now lives.
    m_reaction = &m_file->reactions.back();
    return true;
  }

  bool Count(const std::string& word, int* value) {
    double number = 0.0;
    // Accepts a whole number from 1 to 1000; "2.0" gives 2, while "2.5" and "0" are refused.
    if (!Number(word, &number) || number < 1 || number > 1000 || number != std::floor(number)) return false;
    *value = static_cast<int>(number);
    return true;
  }

  bool Phase(const std::vector<std::string>& words) {
    if (words.size() != 2) return Fail("'phase' needs one phase");
    m_reaction->phase = OneOf(words[1], {"Liquid", "Liquid1", "Liquid2", "Vapor"});
    if (m_reaction->phase.empty())
      return Fail("'" + words[1] + "' is not a phase (Liquid, Liquid1, Liquid2 or Vapor)");
    return true;
  }

  bool Reversible(const std::vector<std::string>& words) {
    // Exactly one word is allowed, folded so "YES" passes, then stored as "Yes" or "No".
    const std::string answer = words.size() == 2 ? Fold(words[1]) : "";
    if (answer != "yes" && answer != "no") return Fail("'reversible' takes Yes or No");
    m_reaction->reversible = answer == "yes" ? "Yes" : "No";
    return true;
  }

  // Pairs of a component and a number from words[first] on; a component given twice is refused.
  bool Terms(const std::vector<std::string>& words, std::size_t first, ReactionFile::Terms& into,
             const char* what) {
    // E.g. "stoich A -1 B" leaves three words after the directive, an odd count, and is refused.
    if (words.size() <= first || (words.size() - first) % 2 != 0)
      return Fail("'" + words[0] + "' needs pairs of a component and a " + what);
    for (std::size_t i = first; i < words.size(); i += 2) {
      if (!IsName(words[i])) return Fail("'" + words[i] + "' is not a component name");
      // Keyed by the list, so a component may appear once in stoich and once in exponent, but not
      // twice in either.
      if (!m_given[&into].insert(Fold(words[i])).second)
        return Fail("component '" + words[i] + "' is given twice");
      double value = 0.0;
      if (!Number(words[i + 1], &value)) return Fail("'" + words[i + 1] + "' is not a " + what);
      into.emplace_back(words[i], value);
    }
    return true;
  }

  bool Adsorption(const std::vector<std::string>& words) {
    int term = 0;
    if (words.size() < 2 || !Count(words[1], &term)) return Fail("'adsorption' needs a term number from 1");
    // Checked before operator[] below, which would otherwise create the entry.
    if (m_reaction->adsorption.count(term) != 0)
      return Fail("adsorption term " + words[1] + " is given twice");
    // Words 0 and 1 are the directive and the term number, so the pairs start at 2.
    return Terms(words, 2, m_reaction->adsorption[term], "exponent");
  }

  ReactionFile* m_file;
  ReactionFile::Reaction* m_reaction = nullptr;
  std::set<std::string> m_names;
  // The components each list of terms of the current reaction has, folded: a file may give thousands.
  std::map<const ReactionFile::Terms*, std::unordered_set<std::string>> m_given;
};

// E.g. Index("Vapor", "A") gives "(Vapor,A)".
std::string Index(const std::string& a, const std::string& b) { return "(" + a + "," + b + ")"; }
std::string Text(double value) {
  std::ostringstream out;
  // Seventeen significant digits let the text read back as the same double; 0.1 becomes
  // "0.10000000000000001".
  out.precision(17);
  out << value;
  return out.str();
}

}  // namespace

bool ParseReactionFile(std::istream& in, const std::string& source, ReactionFile* file, std::string* error) {
  Parser parser(source, file, error);
  // Finish runs only if every line was accepted; a read or line error returns first with `error`
  // already set.
  if (!ReadWordLines(
          in, source,
          [&](const std::vector<std::string>& words, int line) { return parser.Line(words, line); }, error))
    return false;
  return parser.Finish();
}

std::vector<ReactionFile::Setting> ConfigurationSettings(const ReactionFile& file) {
  std::vector<ReactionFile::Setting> out;
  auto add = [&out](std::string path, std::vector<std::string> words, int line) {
    out.push_back({std::move(path), std::move(words), line});
  };
  // negative selects reactants, positive selects products, and both select every component with a
  // non-zero value; zeros are left out of each list.
  auto names = [](const ReactionFile::Terms& terms, bool negative, bool positive) {
    std::vector<std::string> list;
    for (const auto& [component, value] : terms)
      if ((negative && value < 0) || (positive && value > 0)) list.push_back(component);
    return list;
  };

  const std::vector<std::string> classes = Classes(file);
  std::vector<std::string> reactionNames;
  for (const auto& r : file.reactions) reactionNames.push_back(r.name);
  // RXNSET comes first so the RXNLIST entries after it can be reached, numbered from 1 in file
  // order.
  add("RXNSET", reactionNames, 0);
  for (std::size_t k = 0; k < reactionNames.size(); ++k)
    add("RXNLIST(" + std::to_string(k + 1) + ")", {reactionNames[k]}, 0);
  add("NCLS", {std::to_string(classes.size())}, 0);
  for (std::size_t j = 0; j < classes.size(); ++j)
    add("ACTIVECLS(" + std::to_string(j + 1) + ")", {classes[j]}, 0);

  // Per phase and component, the reactions it takes part in and its coefficient in each.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> takesPart;
  for (const auto& r : file.reactions) {
    std::size_t j = 0;
    while (classes[j] != r.rxnclass) ++j;
    add("RXNCLS" + Index(r.name, "1"), {std::to_string(j + 1)}, r.line);
    // Column 1 is the class number and column 2 the subclass.
    add("RXNCLS" + Index(r.name, "2"), {std::to_string(r.subclass)}, r.line);
    const std::string p = "RXNPARAM(" + r.name + ").";
    add(p + "PHASE", {r.phase}, r.line);
    // REVERSIBLE is left unset when the file gives none, which keeps the parameters' own default.
    if (!r.reversible.empty()) add(p + "REVERSIBLE", {r.reversible}, r.line);
    add(p + "REACTANTS", names(r.stoich, true, false), r.line);
    add(p + "PRODUCTS", names(r.stoich, false, true), r.line);
    add(p + "ACTIVECOMPS", names(r.exponents, true, true), r.line);
    for (const auto& [c, e] : r.exponents) add(p + "EXPONENT(" + c + ")", {Text(e)}, r.line);
    if (!r.reverseExponents.empty()) {
      add(p + "ACTIVECOMPSREV", names(r.reverseExponents, true, true), r.line);
      for (const auto& [c, e] : r.reverseExponents) add(p + "EXPONENTREV(" + c + ")", {Text(e)}, r.line);
    }
    if (!r.adsorption.empty()) {
      // The map is ordered, so this is the highest term number; e.g. terms 1 and 3 give NADSTERM
      // 3.
      add(p + "LHHW(1).NADSTERM", {std::to_string(r.adsorption.rbegin()->first)}, r.line);
      for (const auto& [t, terms] : r.adsorption) {
        const std::string a = p + "LHHW(1).ADSPARAM(" + std::to_string(t) + ").";
        std::vector<std::string> adsorbing;
        for (const auto& [c, e] : terms) adsorbing.push_back(c);
        add(a + "ACTIVECOMPS", adsorbing, r.line);
        for (const auto& [c, e] : terms) add(a + "EXPONENT(" + c + ")", {Text(e)}, r.line);
      }
    }
    // The map orders the keys by phase and then by component, which fixes the order of the
    // ACTIVERXN values below.
    for (const auto& [c, nu] : r.stoich) takesPart[{r.phase, c}].push_back(r.name);
  }
  // One concentration type per reacting phase and concentration basis: first those of the reactions, in
  // the order they name them (the basis as the reaction's settings give it, else its parameters' default),
  // then those of the classes. A GLHHW class's type is the phase and basis of its own parameters, which its
  // class-distribution model looks up among the types; the other classes have none of their own and take
  // their first reaction's.
  std::vector<ConcentrationType> types;
  // Returns the 1-based number of the type and appends it if it is new; e.g. Vapor/Molarity,
  // Liquid/Molarity, Vapor/Molarity give 1, 2, 1.
  auto typeNumber = [&types](const ConcentrationType& type) {
    std::size_t j = 0;
    while (j < types.size() && !SameType(types[j], type)) ++j;
    if (j == types.size()) types.push_back(type);
    return j + 1;
  };
  std::vector<std::size_t> typeOf;
  for (const auto& r : file.reactions)
    typeOf.push_back(typeNumber({r.phase, SettingText(r.settings, "CBASIS", kDefaultBasis)}));
  std::vector<std::size_t> classTypeOf;
  std::vector<int> classLine;
  for (std::size_t j = 0; j < classes.size(); ++j) {
    std::size_t k = 0;
    while (file.reactions[k].rxnclass != classes[j]) ++k;
    classLine.push_back(file.reactions[k].line);
    if (classes[j] != "GLHHW") {
      classTypeOf.push_back(typeOf[k]);
      continue;
    }
    // Every subclass finds its type (they agree: the reader refuses a class whose subclasses do not).
    const std::vector<ConcentrationType> subclasses = SubclassTypes(file, j + 1);
    classTypeOf.push_back(typeNumber(subclasses.front()));
    for (const auto& t : subclasses) typeNumber(t);
  }
  // NCONCTYPE is written only after every type is numbered and before the ACTIVECONCTYPE rows it
  // sizes.
  add("NCONCTYPE", {std::to_string(types.size())}, 0);
  for (std::size_t j = 0; j < types.size(); ++j) {
    add("ACTIVECONCTYPE" + Index(std::to_string(j + 1), "1"), {types[j].first}, 0);
    add("ACTIVECONCTYPE" + Index(std::to_string(j + 1), "2"), {types[j].second}, 0);
  }
  for (std::size_t k = 0; k < file.reactions.size(); ++k)
    add("RXNCONCTYPE(" + file.reactions[k].name + ")", {std::to_string(typeOf[k])}, file.reactions[k].line);
  for (std::size_t j = 0; j < classes.size(); ++j)
    add("CLSCONCTYPE(" + std::to_string(j + 1) + ")", {std::to_string(classTypeOf[j])}, classLine[j]);
  // Each ACTIVERXN list precedes the COEF values indexed by its reactions.
  for (const auto& [key, reactions] : takesPart)
    add("CSTOICH" + Index(key.first, key.second) + ".ACTIVERXN", reactions, 0);
  for (const auto& r : file.reactions)
    for (const auto& [c, nu] : r.stoich)
      add("CSTOICH" + Index(r.phase, c) + ".COEF(" + r.name + ")", {Text(nu)}, r.line);
  // File-level settings follow the generated ones, in file order.
  for (const auto& s : file.settings) out.push_back(s);
  for (const auto& r : file.reactions)
    for (const auto& s : r.settings) add("RXNPARAM(" + r.name + ")." + s.path, s.words, s.line);
  return out;
}

}  // namespace zq::zqhost
