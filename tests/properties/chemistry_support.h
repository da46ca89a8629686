// Small electrolyte chemistries for the tests: components with their types, numbered reactions with their
// type and stoichiometry, created in the flowsheet under a name and filled the way a user fills one.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "library/properties/chemistry.h"

namespace zq::test {

struct ChemistryReaction {
  int number;
  const char* type;                                    // "Equil", "Dis" or "Salt"
  std::vector<std::pair<std::string, double>> stoich;  // negative for reactants, positive for products
  const char* status = "On";
};

struct ChemistrySpec {
  std::vector<std::pair<std::string, std::string>> components;  // name and type ("VLE", "Ion", ...)
  std::vector<ChemistryReaction> reactions;
  std::string list;  // the chemistry's own component list; empty: the flowsheet's default list
};

// Creates the chemistry `name` in the flowsheet and fills it: the reaction sets (the salt reactions are
// those of type "Salt"), the component types, each reaction's type, status, reactants (negative
// coefficients), products (positive ones) and coefficients, and CSALT of the salt reactant of every salt
// reaction; then its defaults run. Reactants and products the list lacks stay in REAC and PROD.
ZQ_CHEMISTRY* MakeChemistry(const std::string& name, const ChemistrySpec& spec);

}  // namespace zq::test
