// User input to a structure a show needs (a reaction configuration, a chemistry), read from a file of
// zqhost's own line format: the values given as the structure's properties come to exist, and the
// structure itself the shown type when it is one, else a named global one of the flowsheet that the shown
// model is pointed at.
#pragma once
#include <functional>
#include <initializer_list>
#include <istream>
#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "tools/input/library.h"

namespace zq::zqhost {

// A user value: a property below the structure by dotted path, and its words.
struct StructureSetting {
  std::string path;
  std::vector<std::string> words;
  int line = 0;
};

// Reads a file of word lines ('#' starts a comment); `line` gets the words of every line that has any.
// False with `error` ("SOURCE:LINE: what") for a line that is not text, a refusal of `line` (which sets
// `error` itself) or a read failure.
bool ReadWordLines(std::istream& in, const std::string& source,
                   const std::function<bool(const std::vector<std::string>& words, int line)>& line,
                   std::string* error);

// What the parsers of the word-line formats share: errors placed at the file's line, the names they accept,
// their choices and numbers, and the 'components' line.
class WordLineParser {
 public:
  // Names become array indices and path parts: no blanks, quotes, commas, dots or parentheses.
  static bool IsName(const std::string& word);

 protected:
  WordLineParser(const std::string& source, std::string* error) : m_source(source), m_error(error) {}

  // Sets the error "SOURCE:LINE: what"; false.
  bool Fail(const std::string& what);
  // 'components NAME...' into `components`: given once, at least one name, none twice (compared without
  // regard to case).
  bool Components(const std::vector<std::string>& words, std::vector<std::string>* components);

  // The spelling of `word` among `choices`, compared without regard to case, or empty.
  static std::string OneOf(const std::string& word, std::initializer_list<const char*> choices);
  // A finite number that is the whole word, read as --set reads one (user_value.h).
  static bool Number(const std::string& word, double* value);

  int m_line = 0;

 private:
  std::string m_source;
  std::string* m_error;
};

// Gives one property its user value from the words of a setting, by the kind of the property; false with
// `error` ("LINE: what", for the caller to put the file's name before) when the words do not fit.
bool GiveSetting(ZQ_Containable* target, const StructureSetting& setting, std::string* error);

// Gives `structure` the settings, each as soon as its property exists: every round lets the host size
// the arrays over the sets given so far and run the defaults, which create what the next settings reach.
// `source` names the file and `noun` the structure in the error about a property it never gets.
bool FillStructure(ZQ_ModelType& structure, const std::vector<StructureSetting>& settings,
                   const std::string& source, const char* noun, std::string* error);

// The structure a shown `root` needs: a root of kind `containerId` is filled itself; for a root with the
// property `reference`, a global structure named `name` is created in `flowsheet` through the `library`'s
// `type` factory, filled, and named in that property. Any other root is refused with `refusal`.
struct StructureRequest {
  std::string type;                // e.g. "CHEMISTRY"
  const char* containerId;         // e.g. "Structure CHEMISTRY\tV8.8"
  std::string name;                // the global structure's name
  const char* reference;           // the root's property that names it, e.g. "CHEMISTRYNAME"
  const char* refusal;             // the error for any other root
  const char* noun;                // what the structure is called in errors, e.g. "chemistry"
  std::string componentList = "";  // the structure's own component list, when not the default one
};
bool ProvideStructure(const Library& library, zq::host::Flowsheet& flowsheet, ZQ_ModelType& root,
                      const StructureRequest& request, const std::vector<StructureSetting>& settings,
                      const std::string& source, std::string* error);

}  // namespace zq::zqhost
