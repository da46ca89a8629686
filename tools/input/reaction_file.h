// A reaction configuration in zqhost's own text format, and the user values it gives a configuration.
//
//   # comment (from '#' to the end of the line)
//   components A B C D              the default component list (optional)
//   set PATH VALUE...               a property of the configuration, e.g. set POWMETHOD Procedure
//   reaction NAME CLASS [SUBCLASS]  starts a reaction; CLASS is PowerLaw, LHHW, GLHHW, Equil or Custom
//     phase PHASE                   its reacting phase (default Vapor)
//     stoich C NU [C NU ...]        stoichiometric coefficients: negative for reactants
//     exponent C E [C E ...]        the components of the forward driving force and their exponents
//     reverse-exponent C E [...]    the same for the reverse driving force, given by the user
//     reversible Yes|No
//     adsorption T C E [C E ...]    adsorption term T (1, 2, ...) of an LHHW reaction
//     set PATH VALUE...             a property of the reaction's parameters, e.g. set RATEUNITVOL kmol/cum-hr
//
// The classes in use are numbered in the order the reactions first name them.
#pragma once
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "tools/input/structure_input.h"

namespace zq::zqhost {

struct ReactionFile {
  using Terms = std::vector<std::pair<std::string, double>>;  // component and number, in the order given
  using Setting = StructureSetting;
  struct Reaction {
    std::string name, rxnclass;
    int subclass = 1;
    std::string phase = "Vapor";
    std::string reversible;  // empty: the parameters' own default
    Terms stoich, exponents, reverseExponents;
    std::map<int, Terms> adsorption;
    std::vector<Setting> settings;  // relative to the reaction's parameters
    int line = 0;
  };
  std::vector<std::string> components;
  std::vector<Setting> settings;
  std::vector<Reaction> reactions;
};

// Reads a configuration; false with `error` ("SOURCE:LINE: what") on the first thing it cannot take.
bool ParseReactionFile(std::istream& in, const std::string& source, ReactionFile* file, std::string* error);

// The user values that make a KVXRXNCFG hold the file's reactions, as paths below the configuration, in
// an order in which each path exists once the ones before it are set and the host has sized the arrays.
std::vector<ReactionFile::Setting> ConfigurationSettings(const ReactionFile& file);

}  // namespace zq::zqhost
