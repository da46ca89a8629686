// An electrolyte chemistry in zqhost's own text format, and the user values it gives a CHEMISTRY.
//
//   # comment (from '#' to the end of the line)
//   components H2O H+ OH- NaCl Na+ Cl-    the chemistry's own component list (optional: without it the
//                                          chemistry takes the flowsheet's default list)
//   type NaCl Salt Na+ Ion ...             component types, pairs of a component and Dis, Ion, Salt or VLE
//   reaction 1 Equil H2O -1 H+ 1 OH- 1     a numbered reaction, its type (Equil, Dis or Salt) and its
//                                          coefficients: negative for reactants, positive for products
//   set PATH VALUE...                      any property of the chemistry, e.g. set RXN_STATUS(2) Off
//
// The reactants and products of a reaction are the components of its negative and positive coefficients;
// the salt reactions are those of type Salt, and the reactant of type Salt of a salt reaction is that
// reaction's salt (CSALT). A reaction may name a component outside the list: it stays a reactant or
// product of the reaction, with no coefficient.
#pragma once
#include <istream>
#include <string>
#include <vector>

#include "tools/input/structure_input.h"

namespace zq::zqhost {

struct ChemistryFile {
  struct Reaction {
    int number = 0;
    std::string type;
    std::vector<std::pair<std::string, double>> stoich;
    int line = 0;
  };
  std::vector<std::string> components;
  std::vector<std::pair<std::string, std::string>> types;  // component, type, in the order given
  std::vector<Reaction> reactions;
  std::vector<StructureSetting> settings;
};

// Reads a chemistry; false with `error` ("SOURCE:LINE: what") on the first thing it cannot take.
bool ParseChemistryFile(std::istream& in, const std::string& source, ChemistryFile* file, std::string* error);

// The user values that make a CHEMISTRY over `components` (its component list) hold the file's chemistry,
// as paths below it, the reaction sets first so that the host sizes the arrays the later ones reach.
std::vector<StructureSetting> ChemistrySettings(const ChemistryFile& file,
                                                const std::vector<std::string>& components);

}  // namespace zq::zqhost
