// Golden listings of the property submodels and the chemistry: what each hands the host under each
// property method, flash basis and option its equations branch on, and a check that together the listings
// reach every equation, run-time condition and procedure site of each type.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "library/properties/bubble_dew.h"
#include "library/properties/chemistry.h"
#include "library/properties/eflash.h"
#include "library/properties/flash2.h"
#include "library/properties/flash2w.h"
#include "library/properties/flash3.h"
#include "library/properties/flash4.h"
#include "library/properties/liquid.h"
#include "library/properties/lle.h"
#include "library/properties/lwe.h"
#include "library/properties/mixture_entropy.h"
#include "library/properties/solid.h"
#include "library/properties/vapor.h"
#include "tests/properties/chemistry_support.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/flash4_holder.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/listing.h"

// Declares a type's factory with C linkage: ZQ_FACTORY(PROPS_LLE) becomes extern "C" ZQ_PROPS_LLE*
// PROPS_LLEFactory();. The macro is undefined after the list.
#define ZQ_FACTORY(NAME) extern "C" ZQ_##NAME* NAME##Factory();
// Every type that a case, a holder or a chemistry listing below makes is declared here. ZQ_TYPE
// and ZQ_MAKE paste the same names, so a type missing from this list fails to compile where it is
// used.
ZQ_FACTORY(CHEMISTRY)
ZQ_FACTORY(PROPS_VAPOR)
ZQ_FACTORY(PROPS_VAP_ENTR)
ZQ_FACTORY(PROPS_SOLID)
ZQ_FACTORY(PROPS_LIQUID)
ZQ_FACTORY(PROPS_LIQUID_EXT)
ZQ_FACTORY(PROPS_LIQ_ENTR)
ZQ_FACTORY(PROPS_ENTR)
ZQ_FACTORY(PROPS_BUB2)
ZQ_FACTORY(PROPS_DEW2)
ZQ_FACTORY(PROPS_FLASH2)
ZQ_FACTORY(PROPS_FLASH2_ENTR)
ZQ_FACTORY(PROPS_FLASH2_EXT)
ZQ_FACTORY(PROPS_FLASH2W)
ZQ_FACTORY(PROPS_FLASH2W_ENTR)
ZQ_FACTORY(PROPS_FLASH2W_EXT)
ZQ_FACTORY(PROPS_FLASH3)
ZQ_FACTORY(PROPS_FLASH3_ENTR)
ZQ_FACTORY(PROPS_FLASH3_EXT)
ZQ_FACTORY(PROPS_LLE)
ZQ_FACTORY(PROPS_LLE_EXT)
ZQ_FACTORY(PROPS_LWE)
ZQ_FACTORY(PROPS_LWE_EXT)
ZQ_FACTORY(PROPS_EFLASH)
ZQ_FACTORY(PROPS_EFLASH_EXT)
#undef ZQ_FACTORY

namespace {

using zq::test::DriveListing;
using zq::test::ExpectListing;
using zq::test::Instance;
using zq::test::flash::Options;
using Factory = ZQ_ModelType* (*)();
// A type's factory as one that returns the model.
#define ZQ_MAKE(NAME) (+[]() -> ZQ_ModelType* { return NAME##Factory(); })
// The type's name and factory, as a case names them.
#define ZQ_TYPE(NAME) #NAME, ZQ_MAKE(NAME)
using Names = std::vector<std::string>;

using zq::test::UseComponents;

// Values a user gives by path, as zqhost's --set does: a set, or an element given once it exists.
using Given = std::vector<std::pair<std::string, WJValue>>;

// The property a path names below `root`, a link standing for what it links to; null when there is none.
ZQ_VarParamProp* Settable(ZQ_ModelType& root, const std::string& path) {
  // FindPath resolves the path below root, for example "X(Na+)". The result may be a variable, a
  // link, another containable, or nothing.
  ZQ_Containable* found = zq::host::FindPath(root, path);
  // A link is followed to what it links to, so a path naming an external-state member reaches the
  // property behind it.
  if (auto* external = dynamic_cast<ZQ_ExternalBase*>(found)) found = external->ExternalLink();
  // The cast gives null when nothing was found or when the thing found is not a variable or
  // parameter. Callers read that as nothing settable at this root.
  return dynamic_cast<ZQ_VarParamProp*>(found);
}

// The listing of a type created by its factory with `options` and `given` from the user; an external-state
// type sits inside `holder` (its base type), whose properties of the same names its links reach, and an
// option or value it links is given to the holder.
std::string ListingOf(Factory make, const Options& options, Factory holder = nullptr,
                      const Given& given = {}) {
  // Null when no holder is wanted. Otherwise the holder is made and its dimensions set before the
  // model joins it, so its own variables are sized first.
  Instance<ZQ_ModelType> enclosing(holder != nullptr ? holder() : nullptr);
  if (holder != nullptr) enclosing->SetDims();
  Instance<ZQ_ModelType> model(make());
  // The model is added to the holder under the name PROPS, as LiquidHolder holds its external
  // liquid. Its links then reach the holder's properties of the same names.
  if (holder != nullptr) model->AddProperty(enclosing.object, "PROPS", nullptr, ZQ_DirectionNone, false);
  // Options are set once the model is in place. SetOptions is passed the enclosing model, so an
  // option the model links can be given to the holder.
  zq::test::flash::SetOptions(*model, options, enclosing.object);
  // Without user values, the standard drive produces the listing.
  if (given.empty()) return DriveListing(*model);
  // Paths already given, so a path is set once even if give runs again. A path not found at one
  // call, such as an element not yet made, can still be given at a later one.
  std::set<std::string> done;
  auto give = [&](ZQ_ModelType& root) {
    for (const auto& [path, value] : given) {
      ZQ_VarParamProp* property = Settable(root, path);
      // A path the model does not have is looked up on the holder, where the model's links lead.
      if (property == nullptr && holder != nullptr) property = Settable(*enclosing, path);
      // insert's second is true only for a path not seen before, which limits SetUserValue to once
      // per path.
      if (property != nullptr && done.insert(path).second) property->SetUserValue(value);
    }
  };
  // A driver of its own, so the callback belongs to this single run.
  zq::host::Driver driver;
  // The driver runs the model with give as its callback; the values it sets take part in the run
  // whose result the listing shows.
  const zq::host::DriveResult result = driver.Run(*model, give);
  // Each given path must have been found by some call of give. A misspelled path fails here and is
  // named, instead of changing nothing unnoticed.
  for (const auto& [path, value] : given) EXPECT_TRUE(done.count(path) != 0) << "no property " << path;
  // The listing is built from the model and the result of that same run.
  return zq::test::Listing(*model, result);
}

// One kept listing: the file it is compared with, the type's name and factory as ZQ_TYPE pastes
// them, the options, and fields that only some cases need.
struct Case {
  std::string listing;  // tests/properties/listings/<listing>.txt
  // The type's name, which the coverage test matches cases by.
  std::string type;
  Factory make;
  Options options;
  // The components the flowsheet has while the case runs. The water, electrolyte and trace cases
  // give their own.
  Names components = {"A", "B"};
  // For an external-state type, the factory of its base type, which is made into the enclosing
  // model.
  Factory holder = nullptr;
  const zq::test::ChemistrySpec* chemistry = nullptr;  // created as "Brine" on `components`
  // Values the user gives by path during the run, for the key-component and trace cases.
  Given given = {};
};

// Prints only the listing name, which is also what each test instance is named by.
void PrintTo(const Case& c, std::ostream* out) { *out << c.listing; }

class PropertyListings : public zq::test::HostTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PropertyListings, MatchTheKeptListing) {
  const Case& c = GetParam();
  // The chemistry is made under the name "Brine", which is the name every electrolyte case gives
  // as CHEMISTRYNAME.
  if (c.chemistry != nullptr) zq::test::MakeChemistry("Brine", *c.chemistry);
  // The case's components are set before ListingOf makes the model, since its variables are sized
  // over them.
  UseComponents(c.components);
  // The fresh listing is compared with the kept file under properties/ that has the case's listing
  // name.
  ExpectListing(ListingOf(c.make, c.options, c.holder, c.given), std::string("properties/") + c.listing);
}

// Option sets shared by the single-phase cases. An empty set leaves every option at the type's
// default.
const Options kLocal = {{"PROPMODE", "Local"}};
const Options kPolymer = {{"POLYMERPROP", "Yes"}};

// The single-phase types and the bubble and dew points, each with no options and under its polymer
// or local option; PROPS_ENTR under each set of valid phases, with and without PROPMODE Local. The
// external liquid cases state the default components in order to reach the holder field, a plain
// liquid.
const Case kSinglePhase[] = {
    {"vapor", ZQ_TYPE(PROPS_VAPOR), {}},
    {"vapor_polymer", ZQ_TYPE(PROPS_VAPOR), kPolymer},
    {"vapor_local", ZQ_TYPE(PROPS_VAPOR), kLocal},
    {"vap_entr", ZQ_TYPE(PROPS_VAP_ENTR), {}},
    {"vap_entr_polymer", ZQ_TYPE(PROPS_VAP_ENTR), kPolymer},
    {"vap_entr_local", ZQ_TYPE(PROPS_VAP_ENTR), kLocal},
    {"solid", ZQ_TYPE(PROPS_SOLID), {}},
    {"liquid", ZQ_TYPE(PROPS_LIQUID), {}},
    {"liquid_polymer", ZQ_TYPE(PROPS_LIQUID), kPolymer},
    {"liquid_local", ZQ_TYPE(PROPS_LIQUID), kLocal},
    {"liquid_ext", ZQ_TYPE(PROPS_LIQUID_EXT), {}, {"A", "B"}, ZQ_MAKE(PROPS_LIQUID)},
    {"liquid_ext_polymer", ZQ_TYPE(PROPS_LIQUID_EXT), kPolymer, {"A", "B"}, ZQ_MAKE(PROPS_LIQUID)},
    {"liquid_ext_local", ZQ_TYPE(PROPS_LIQUID_EXT), kLocal, {"A", "B"}, ZQ_MAKE(PROPS_LIQUID)},
    {"liq_entr", ZQ_TYPE(PROPS_LIQ_ENTR), {}},
    {"liq_entr_polymer", ZQ_TYPE(PROPS_LIQ_ENTR), kPolymer},
    {"liq_entr_local", ZQ_TYPE(PROPS_LIQ_ENTR), kLocal},
    {"entr_vapor", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Vapor-Only"}}},
    {"entr_vapor_local", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Vapor-Only"}, {"PROPMODE", "Local"}}},
    {"entr_liquid", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Liquid-Only"}}},
    {"entr_liquid_local", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Liquid-Only"}, {"PROPMODE", "Local"}}},
    {"entr_vl", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Vapor-Liquid"}}},
    {"entr_vl_local", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Vapor-Liquid"}, {"PROPMODE", "Local"}}},
    {"entr_vlw", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}},
    {"entr_vlw_local",
     ZQ_TYPE(PROPS_ENTR),
     {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PROPMODE", "Local"}}},
    {"entr_vll", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}},
    {"entr_vll_local", ZQ_TYPE(PROPS_ENTR), {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PROPMODE", "Local"}}},
    {"bub2", ZQ_TYPE(PROPS_BUB2), {}},
    {"bub2_local", ZQ_TYPE(PROPS_BUB2), kLocal},
    {"dew2", ZQ_TYPE(PROPS_DEW2), {}},
    {"dew2_local", ZQ_TYPE(PROPS_DEW2), kLocal},
};

// A flash under each property method and flash basis, with the polymer and efficiency options and the
// damping of the local fit each taken both ways; `extra` is given in every configuration. A flash without
// polymer options (`polymer` false) has no polymer configurations.
std::vector<Case> FlashCases(const std::string& stem, const std::string& type, Factory make,
                             const Names& components, Factory holder = nullptr, const Options& extra = {},
                             bool polymer = true) {
  // A flash configuration: the suffix of its listing name and the options it sets.
  struct Configuration {
    const char* suffix;
    Options options;
  };
  // Fourteen configurations. The equation bases carry the property method, and some carry the
  // damping. The procedure bases set only FLASHBASIS and POLYMERPROP, and the local configurations
  // set no POLYMERPROP.
  const Configuration configurations[] = {
      {"equation",
       {{"FLASHBASIS", "Equation"},
        {"PROPMODE", "Rigorous"},
        {"POLYMERPROP", "No"},
        {"EFFTYPE", "Vaporization"},
        {"PROPDAMPING", "Off"}}},
      {"equation_murphree",
       {{"FLASHBASIS", "Equation"},
        {"PROPMODE", "Rigorous"},
        {"POLYMERPROP", "No"},
        {"EFFTYPE", "Murphree"},
        {"PROPDAMPING", "On"}}},
      {"smooth_polymer",
       {{"FLASHBASIS", "SmoothEquation"},
        {"PROPMODE", "Rigorous"},
        {"POLYMERPROP", "Yes"},
        {"EFFTYPE", "Vaporization"}}},
      {"smooth_polymer_murphree",
       {{"FLASHBASIS", "SmoothEquation"},
        {"PROPMODE", "Rigorous"},
        {"POLYMERPROP", "Yes"},
        {"EFFTYPE", "Murphree"}}},
      {"equation_local",
       {{"FLASHBASIS", "Equation"},
        {"PROPMODE", "Local"},
        {"EFFTYPE", "Vaporization"},
        {"PROPDAMPING", "Off"}}},
      {"smooth_local",
       {{"FLASHBASIS", "SmoothEquation"},
        {"PROPMODE", "Local"},
        {"EFFTYPE", "Murphree"},
        {"PROPDAMPING", "On"}}},
      {"ph", {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "No"}}},
      {"ph_polymer", {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}}},
      {"pv", {{"FLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "No"}}},
      {"pv_polymer", {{"FLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "Yes"}}},
      {"tv", {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "No"}}},
      {"tv_polymer", {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}}},
      {"procedure", {{"FLASHBASIS", "Procedure"}, {"POLYMERPROP", "No"}}},
      {"procedure_polymer", {{"FLASHBASIS", "Procedure"}, {"POLYMERPROP", "Yes"}}},
  };
  // cases collects the result; names records each suffix kept so far.
  std::vector<Case> cases;
  std::set<std::string> names;
  // Each configuration gives at most one case, in table order.
  for (const Configuration& c : configurations) {
    std::string suffix = c.suffix;
    Options options;
    // For a flash without polymer options, POLYMERPROP is dropped, since the type has no such
    // option to set.
    for (const auto& option : c.options)
      if (polymer || option.first != "POLYMERPROP") options.push_back(option);
    // The eight characters of "_polymer" are cut from the suffix too: "smooth_polymer_murphree"
    // becomes "smooth_murphree" and "ph_polymer" becomes "ph".
    if (const std::size_t at = suffix.find("_polymer"); !polymer && at != std::string::npos)
      suffix.erase(at, 8);
    // A suffix seen before is skipped. Without polymer options "ph_polymer" becomes a second "ph",
    // so the fourteen configurations give ten cases; with them, all fourteen are kept.
    if (!names.insert(suffix).second) continue;  // the same as a configuration before it
    // extra comes after the configuration's own options, so it is given in each configuration, as
    // kStable is for the three-phase flashes.
    options.insert(options.end(), extra.begin(), extra.end());
    // The name is stem_suffix, such as "flash3_equation_local", which is also the kept file's
    // name.
    cases.push_back({stem + "_" + suffix, type, make, options, components, holder});
  }
  return cases;
}

// Components for the free-water flash and split cases: A and Water.
const Names kWater = {"A", "Water"};
// The stability check switched on. It is added to every plain, entropy and external three-phase
// flash configuration.
const Options kStable = {{"LLSTABILITYCHECK", "On"}};

// The two-liquid splits: each equilibrium basis, distribution-coefficient source, phase-factor form,
// property method and the stability check.
std::vector<Case> SplitCases(const std::string& stem, const std::string& type, Factory make, Factory holder) {
  // The rigorous method without polymers, the base that the first two splits extend.
  const Options rigorous = {{"PROPMODE", "Rigorous"}, {"POLYMERPROP", "No"}};
  // Takes options by value, so each case gets its own copy with more appended.
  auto with = [](Options options, const Options& more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
  };
  // Every split runs on A and B.
  const Names components = {"A", "B"};
  // Six cases. The first two are rigorous, with opposite flash basis, stability check,
  // distribution-coefficient source and basis. One has polymers on a standard-volume basis. Three
  // are local fits, each with a different KLLSPEC.
  return {
      {stem, type, make,
       with(rigorous, {{"FLASHBASIS", "Equation"},
                       {"LLSTABILITYCHECK", "On"},
                       {"KLLSPEC", "Property method"},
                       {"KLLBASIS", "Mole"}}),
       components, holder},
      {stem + "_smooth_mass", type, make,
       with(rigorous, {{"FLASHBASIS", "SmoothEquation"},
                       {"LLSTABILITYCHECK", "Off"},
                       {"KLLSPEC", "KLL correlation"},
                       {"KLLBASIS", "Mass"}}),
       components, holder},
      {stem + "_polymer_stdvol",
       type,
       make,
       {{"PROPMODE", "Rigorous"}, {"POLYMERPROP", "Yes"}, {"FLASHBASIS", "Equation"}, {"KLLBASIS", "StdVol"}},
       components,
       holder},
      {stem + "_local",
       type,
       make,
       {{"PROPMODE", "Local"},
        {"FLASHBASIS", "Equation"},
        {"KLLSPEC", "Property method"},
        {"KLLBASIS", "Volume"}},
       components,
       holder},
      {stem + "_local_rigorous_kll",
       type,
       make,
       {{"PROPMODE", "Local"},
        {"FLASHBASIS", "SmoothEquation"},
        {"KLLSPEC", "Property method, rigorous"},
        {"KLLBASIS", "Mole"}},
       components,
       holder},
      {stem + "_local_correlation",
       type,
       make,
       {{"PROPMODE", "Local"},
        {"FLASHBASIS", "Equation"},
        {"KLLSPEC", "KLL correlation"},
        {"KLLBASIS", "Mole"}},
       components,
       holder},
  };
}

// Free-water splits on A and Water: rigorous, smooth with polymers, and local. Each appears once
// for PROPS_LWE and once for its external variant inside a PROPS_LWE holder.
const Case kFreeWaterSplits[] = {
    {"lwe",
     ZQ_TYPE(PROPS_LWE),
     {{"FLASHBASIS", "Equation"}, {"PROPMODE", "Rigorous"}, {"POLYMERPROP", "No"}},
     kWater},
    {"lwe_smooth_polymer",
     ZQ_TYPE(PROPS_LWE),
     {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Rigorous"}, {"POLYMERPROP", "Yes"}},
     kWater},
    {"lwe_local", ZQ_TYPE(PROPS_LWE), {{"FLASHBASIS", "Equation"}, {"PROPMODE", "Local"}}, kWater},
    {"lwe_ext",
     ZQ_TYPE(PROPS_LWE_EXT),
     {{"FLASHBASIS", "Equation"}, {"PROPMODE", "Rigorous"}, {"POLYMERPROP", "No"}},
     kWater,
     ZQ_MAKE(PROPS_LWE)},
    {"lwe_ext_smooth_polymer",
     ZQ_TYPE(PROPS_LWE_EXT),
     {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Rigorous"}, {"POLYMERPROP", "Yes"}},
     kWater,
     ZQ_MAKE(PROPS_LWE)},
    {"lwe_ext_local",
     ZQ_TYPE(PROPS_LWE_EXT),
     {{"FLASHBASIS", "Equation"}, {"PROPMODE", "Local"}},
     kWater,
     ZQ_MAKE(PROPS_LWE)},
};

// Salt, dissociation and equilibrium reactions on six species; and the same with the salt and the
// equilibrium reaction switched off.
zq::test::ChemistrySpec Brine(const char* status) {
  // Six species with their roles, then three reactions. The status argument goes to the salt (1)
  // and the equilibrium (2's neighbour, 3) only, so the dissociation (2) takes nothing from the
  // argument.
  return {{{"H2O", "VLE"}, {"NaCl", "Salt"}, {"HAc", "Dis"}, {"Na+", "Ion"}, {"Cl-", "Ion"}, {"H+", "Ion"}},
          {{1, "Salt", {{"NaCl", -1}, {"Na+", 1}, {"Cl-", 1}}, status},
           {2, "Dis", {{"HAc", -1}, {"H+", 1}}},
           {3, "Equil", {{"H2O", -1}, {"H+", 1}}, status}}};
}
// Both switchable reactions on, for most electrolyte cases; kBrineOff serves the smooth Murphree
// case.
const zq::test::ChemistrySpec kBrine = Brine("On");
const zq::test::ChemistrySpec kBrineOff = Brine("Off");
// The six species in the order Brine lists them. They are the components of the first four
// electrolyte cases and of the brine chemistry listing.
const Names kSpecies = {"H2O", "NaCl", "HAc", "Na+", "Cl-", "H+"};
// The example chemistry (examples/brine.chem) on a list of its own, which the flash's list `kBrineSalt`
// only partly covers: the water dissociation and the calcium salt have species outside it, the sodium salt
// lies wholly inside.
const zq::test::ChemistrySpec kBrineExample = {{{"H2O", "VLE"},
                                                {"NaCl", "Salt"},
                                                {"Na+", "Ion"},
                                                {"Cl-", "Ion"},
                                                {"H+", "Ion"},
                                                {"OH-", "Ion"},
                                                {"CaCl2", "Salt"},
                                                {"Ca++", "Ion"}},
                                               {{1, "Salt", {{"NaCl", -1}, {"Na+", 1}, {"Cl-", 1}}},
                                                {2, "Equil", {{"H2O", -1}, {"H+", 1}, {"OH-", 1}}},
                                                {3, "Salt", {{"CaCl2", -1}, {"Ca++", 1}, {"Cl-", 2}}, "Off"}},
                                               "Brine"};
// The trace cases' four components. They hold H2O and the whole sodium salt reaction, but neither
// OH- nor the calcium species.
const Names kBrineSalt = {"H2O", "NaCl", "Na+", "Cl-"};

// The chemistry structure: as its factory makes it over two components, and filled as a user fills the
// brine. It declares no equation; its listing is its statements.
class ChemistryListings : public zq::test::HostTest {};

// The chemistry as its factory leaves it over two components, driven to a listing.
TEST_F(ChemistryListings, AsMade) {
  UseComponents({"A", "B"});
  Instance<ZQ_ModelType> chemistry(CHEMISTRYFactory());
  ExpectListing(DriveListing(*chemistry), "properties/chemistry");
}

// The six species are set as components before the chemistry is made on them.
TEST_F(ChemistryListings, Brine) {
  UseComponents(kSpecies);
  ExpectListing(DriveListing(*zq::test::MakeChemistry("Brine", kBrine)), "properties/chemistry_brine");
}

// The electrolyte flash: each set of valid phases, flash basis and efficiency, the balances and entropies
// on and off, the reactions as equilibria or switched off.
std::vector<Case> ElectrolyteCases(const std::string& stem, const std::string& type, Factory make,
                                   Factory holder) {
  // All three balance and entropy options switched on. The cases built with with({}, ...) leave
  // them at their defaults.
  const Options all = {{"MATERIALBALANCE", "Yes"}, {"ENERGYBALANCE", "Yes"}, {"ENTROPYCALCULATION", "Yes"}};
  // Appends more, then CHEMISTRYNAME "Brine", so every case names the chemistry the test makes.
  auto with = [](Options options, const Options& more) {
    options.insert(options.end(), more.begin(), more.end());
    options.push_back({"CHEMISTRYNAME", "Brine"});
    return options;
  };
  // Four cases: vapour-liquid with everything on; liquid-only smooth with approximate solid
  // density; vapour-only; and vapour-liquid smooth Murphree with the salt and the equilibrium
  // switched off.
  std::vector<Case> cases = {
      {stem, type, make,
       with(all, {{"VALIDPHASES", "Vapor-Liquid"},
                  {"FLASHBASIS", "Equation"},
                  {"EFFTYPE", "Vaporization"},
                  {"APPROXSOLIDDEN", "No"},
                  {"TCRXNS", "Yes"}}),
       kSpecies, holder, &kBrine},
      {stem + "_liquid_smooth", type, make,
       with({}, {{"VALIDPHASES", "Liquid-Only"},
                 {"FLASHBASIS", "SmoothEquation"},
                 {"APPROXSOLIDDEN", "Yes"},
                 {"TCRXNS", "No"}}),
       kSpecies, holder, &kBrine},
      {stem + "_vapor", type, make, with(all, {{"VALIDPHASES", "Vapor-Only"}}), kSpecies, holder, &kBrine},
      {stem + "_smooth_murphree_off", type, make,
       with({}, {{"VALIDPHASES", "Vapor-Liquid"},
                 {"FLASHBASIS", "SmoothEquation"},
                 {"EFFTYPE", "Murphree"},
                 {"TCRXNS", "Yes"}}),
       kSpecies, holder, &kBrineOff},
  };
  // The example chemistry over part of its list, with a salt at the trace limit (1e-5 counts as not above
  // it) and an ion product X(Na+) * X(Cl-) at its limit 1e-10 (which counts as reached) and below it.
  auto trace = [&](const char* suffix, double chloride) {
    // Each trace case runs on the four-species list with the example chemistry and three user
    // values: XS(NaCl) at 1e-5, X(Na+) at 1e-10, and X(Cl-) as passed.
    cases.push_back(
        {stem + suffix,
         type,
         make,
         with({}, {}),
         kBrineSalt,
         holder,
         &kBrineExample,
         {{"XS(NaCl)", WJValue(1e-5)}, {"X(Na+)", WJValue(1e-10)}, {"X(Cl-)", WJValue(chloride)}}});
  };
  // 1e-10 * 1.0 = 1e-10: the ion product sits at its limit, which counts as reached.
  trace("_subset_ionprod_1e10", 1.0);
  // 1e-10 * 0.5 = 5e-11: the product lies below its limit.
  trace("_subset_ionprod_low", 0.5);
  return cases;
}

// Every kept listing of PropertyListings in one vector. The coverage test rebuilds it to find the
// listings of each type.
std::vector<Case> AllCases() {
  std::vector<Case> all(std::begin(kSinglePhase), std::end(kSinglePhase));
  // Appends a group of cases, keeping their order.
  auto add = [&](const std::vector<Case>& more) { all.insert(all.end(), more.begin(), more.end()); };
  const Names two = {"A", "B"};
  // Two-phase flashes on A and B: plain, with entropy, and external.
  add(FlashCases("flash2", ZQ_TYPE(PROPS_FLASH2), two));
  add(FlashCases("flash2_entr", ZQ_TYPE(PROPS_FLASH2_ENTR), two));
  // External flashes run inside their base type. flash2_ext keeps its polymer configurations.
  add(FlashCases("flash2_ext", ZQ_TYPE(PROPS_FLASH2_EXT), two, ZQ_MAKE(PROPS_FLASH2)));
  // The free-water flashes run on A and Water.
  add(FlashCases("flash2w", ZQ_TYPE(PROPS_FLASH2W), kWater));
  add(FlashCases("flash2w_entr", ZQ_TYPE(PROPS_FLASH2W_ENTR), kWater));
  // The free-water external flash has no polymer options. Its POLYMERPROP is dropped, and its
  // polymer configurations fold into the plain ones.
  add(FlashCases("flash2w_ext", ZQ_TYPE(PROPS_FLASH2W_EXT), kWater, ZQ_MAKE(PROPS_FLASH2W), {}, false));
  // The three-phase flashes add the stability check to every configuration.
  add(FlashCases("flash3", ZQ_TYPE(PROPS_FLASH3), two, nullptr, kStable));
  add(FlashCases("flash3_entr", ZQ_TYPE(PROPS_FLASH3_ENTR), two, nullptr, kStable));
  add(FlashCases("flash3_ext", ZQ_TYPE(PROPS_FLASH3_EXT), two, ZQ_MAKE(PROPS_FLASH3), kStable, false));
  // The only three-phase listing with the stability check off, on the external variant.
  all.push_back({"flash3_ext_unstable",
                 ZQ_TYPE(PROPS_FLASH3_EXT),
                 {{"FLASHBASIS", "Equation"}, {"PROPMODE", "Rigorous"}, {"LLSTABILITYCHECK", "Off"}},
                 two,
                 ZQ_MAKE(PROPS_FLASH3)});
  // The splits, first plain and then external inside a PROPS_LLE holder.
  add(SplitCases("lle", ZQ_TYPE(PROPS_LLE), nullptr));
  add(SplitCases("lle_ext", ZQ_TYPE(PROPS_LLE_EXT), ZQ_MAKE(PROPS_LLE)));
  // The second liquid identified by a key component the user gives: it reaches the key-component flash or
  // the local fit as KEYCOMPSA("B") after KEYCOMPSA("0").
  const Options keyFlash = {{"FLASHBASIS", "Procedure"}, {"LIQIDMETHOD", "Key components"}};
  // A local fit that identifies the second liquid by key components, on the split's volume basis.
  const Options keyFit = {{"PROPMODE", "Local"},
                          {"FLASHBASIS", "Equation"},
                          {"KLLSPEC", "Property method"},
                          {"KLLBASIS", "Volume"},
                          {"LIQIDMETHOD", "Key components"}};
  // The user's KEYCOMPS, the set holding B, given by path during the run.
  const Given keyB = {{"KEYCOMPS", ZQ_StrSetValue("B\"")}};
  // Three key-component flashes (plain, with entropy, external) followed by two key-component fits
  // (plain and external); none of them has a chemistry.
  all.push_back({"flash3_keys", ZQ_TYPE(PROPS_FLASH3), keyFlash, two, nullptr, nullptr, keyB});
  all.push_back({"flash3_entr_keys", ZQ_TYPE(PROPS_FLASH3_ENTR), keyFlash, two, nullptr, nullptr, keyB});
  all.push_back(
      {"flash3_ext_keys", ZQ_TYPE(PROPS_FLASH3_EXT), keyFlash, two, ZQ_MAKE(PROPS_FLASH3), nullptr, keyB});
  // The key-component fits go to PROPS_LLE and its external variant.
  all.push_back({"lle_keys", ZQ_TYPE(PROPS_LLE), keyFit, two, nullptr, nullptr, keyB});
  all.push_back({"lle_ext_keys", ZQ_TYPE(PROPS_LLE_EXT), keyFit, two, ZQ_MAKE(PROPS_LLE), nullptr, keyB});
  // The free-water splits follow the key cases; the electrolyte cases come last.
  add(std::vector<Case>(std::begin(kFreeWaterSplits), std::end(kFreeWaterSplits)));
  add(ElectrolyteCases("eflash", ZQ_TYPE(PROPS_EFLASH), nullptr));
  // The electrolyte cases again, for the external variant inside a PROPS_EFLASH holder.
  add(ElectrolyteCases("eflash_ext", ZQ_TYPE(PROPS_EFLASH_EXT), ZQ_MAKE(PROPS_EFLASH)));
  return all;
}
// Each case is named by its listing, so a test name matches the kept file it compares with.
INSTANTIATE_TEST_SUITE_P(Types, PropertyListings, ::testing::ValuesIn(AllCases()),
                         zq::test::NameBy(&Case::listing));

// The four-phase split on its holder's state, with C a polymer and B a monomer: undamped and damped, and
// undamped with A a key component the user gives, which reaches the fit as KEYCOMPSA("A").
struct Flash4Case {
  // The name after flash4_ in the kept file, which is also the case's test name.
  const char* listing;  // tests/properties/listings/flash4_<listing>.txt
  // The PROPDAMPING value.
  const char* damping;
  const char* keys;  // KEYCOMPS as a set literal; null: not given
};
void PrintTo(const Flash4Case& c, std::ostream* out) { *out << c.listing; }

class Flash4Listings : public zq::test::HostTest, public ::testing::WithParamInterface<Flash4Case> {};

// The four-phase case builds its holder itself rather than through ListingOf, so its setup order
// is written out here.
TEST_P(Flash4Listings, MatchTheKeptListing) {
  const Flash4Case& c = GetParam();
  UseComponents({"A", "B", "C"});
  // C is made a polymer on the default list before the holder exists.
  zq::host::Flowsheet::Current().DefaultList().OptionArray()("POLYMER").Set(ZQ_StrSetValue("C\""));
  // The holder is made directly, not by a factory, and sized by a driver local to the test before
  // any assignment runs.
  zq::test::flash::Flash4Holder holder;
  zq::host::Driver driver;
  driver.SetDims(holder);
  holder.ExecuteAssignments(100, 0);  // creates the globals
  // MONSET is set only after the assignments above have created the globals; B becomes the
  // monomer.
  holder.FLASH.MONSET.get()->SetUserValue(ZQ_StrSetValue("B\""));
  // Damping is the only option the unkeyed cases set.
  zq::test::flash::SetOptions(holder.FLASH, {{"PROPDAMPING", c.damping}});
  if (c.keys != nullptr) {
    // The identification method is switched to key components before KEYCOMPS is given.
    zq::test::flash::SetOptions(holder.FLASH, {{"LIQIDMETHOD", "Key components"}});
    // Given as the user's value, like MONSET above.
    holder.FLASH.KEYCOMPS.SetUserValue(ZQ_StrSetValue(c.keys));
  }
  ExpectListing(DriveListing(holder), std::string("properties/flash4_") + c.listing);
}
// Undamped, damped, and undamped with A as the key component. The first field names the listing
// and the second the damping.
const Flash4Case kFlash4Cases[] = {{"Off", "Off", nullptr}, {"On", "On", nullptr}, {"keys", "Off", "A\""}};
INSTANTIATE_TEST_SUITE_P(Configurations, Flash4Listings, ::testing::ValuesIn(kFlash4Cases),
                         zq::test::NameBy(&Flash4Case::listing));

// Every equation name and every procedure site ("name: class") of a type, as its tables give them.
struct Coverage {
  // The type the listings are collected for.
  std::string type;
  // Every equation name its tables give; the set of reached names must equal it exactly.
  Names equations;
  // Every "name: class" pair. One equation has two pairs when it reaches two procedure classes.
  Names sites;
  Names alike = {};  // types whose tables give the same names: their variants on the enclosing model's state
};

void PrintTo(const Coverage& c, std::ostream* out) { *out << c.type; }

// Uses no host fixture: it reads kept listings by name and makes no model.
class ListingCoverage : public ::testing::TestWithParam<Coverage> {};

// The assignment statements of each type as its assignment table numbers them, every one reached by a
// kept listing.
// clang-format off
const std::map<std::string, zq::test::StatementTable> kStatements{
    {"PROPS_VAPOR", {1, 14}},
    {"PROPS_VAP_ENTR", {1, 0}},  // the vapour's statements, as its base's
    {"PROPS_SOLID", {1, 11}},
    {"PROPS_LIQUID", {1, 14}},
    {"PROPS_LIQUID_EXT", {1, 14}},
    {"PROPS_LIQ_ENTR", {1, 14}},
    {"PROPS_ENTR", {1, 14}},
    {"PROPS_BUB2", {1, 14}},
    {"PROPS_DEW2", {1, 14}},
    {"PROPS_FLASH2", {1, 31}},
    {"PROPS_FLASH2_EXT", {1, 26}},
    {"PROPS_FLASH2_ENTR", {1, 31}},
    {"PROPS_FLASH2W", {1, 35}},
    {"PROPS_FLASH2W_EXT", {1, 28}},
    {"PROPS_FLASH2W_ENTR", {1, 35}},
    {"PROPS_FLASH3", {1, 38}},
    {"PROPS_FLASH3_ENTR", {1, 38}},
    {"PROPS_FLASH3_EXT", {1, 31}},
    {"PROPS_LLE", {1, 33}},
    {"PROPS_LLE_EXT", {1, 33}},
    {"PROPS_LWE", {1, 24}},
    {"PROPS_LWE_EXT", {1, 24}},
    {"PROPS_FLASH4", {1, 38}},
    {"PROPS_EFLASH", {1, 84}},
    {"PROPS_EFLASH_EXT", {1, 85}},
};
// clang-format on
// The variants that run a base's statements before their own, and the base.
const std::map<std::string, std::string> kBases{{"PROPS_VAP_ENTR", "PROPS_VAPOR"}};

// An unknown type fails the test but gives an empty table, so the remaining checks still run.
zq::test::StatementTable StatementsOf(const std::string& type) {
  const auto found = kStatements.find(type);
  EXPECT_NE(found, kStatements.end()) << type;
  return found != kStatements.end() ? found->second : zq::test::StatementTable{};
}

// The kept listings of a type together reach each of its equations and procedure sites, and nothing else.
TEST_P(ListingCoverage, TheListingsReachEveryEquationAndSite) {
  const Coverage& c = GetParam();
  // The type itself first, then the variants that share its names.
  Names types = c.alike;
  types.insert(types.begin(), c.type);
  for (const std::string& type : types) {
    // Failures name the type within its group.
    SCOPED_TRACE(type);
    std::vector<std::string> listings;
    // Listings are gathered by the type's name as ZQ_TYPE wrote it, so an alike type needs kept
    // listings of its own.
    for (const Case& k : AllCases())
      if (k.type == type) listings.push_back("properties/" + k.listing);
    // The four-phase listings come from their own table, since AllCases holds none.
    if (type == "PROPS_FLASH4")
      for (const Flash4Case& k : kFlash4Cases)
        listings.push_back(std::string("properties/flash4_") + k.listing);
    // Everything the named listings reach together: equations, statements with those of a base by
    // level, and sites.
    const zq::test::Reach reach = zq::test::ListingsReach(listings);
    // Compared as sets, so an unreached equation fails, and so does a reached one missing from the
    // table.
    EXPECT_EQ(reach.equations, std::set<std::string>(c.equations.begin(), c.equations.end()));
    // An empty difference means every statement of the type's table was reached and no other.
    EXPECT_EQ(zq::test::StatementDifferences(StatementsOf(type), reach.statements), "");
    // Statements reached at a level below the type's own belong to its base. Only the level
    // directly below is expected, and only a type listed in kBases may have any.
    for (const auto& [below, statements] : reach.bases) {
      // A variant that runs its base's statements first, at the level below.
      EXPECT_EQ(below, 1);
      const auto base = kBases.find(type);
      // ASSERT ends the test here, since without a base there is no table to compare with.
      ASSERT_NE(base, kBases.end()) << "the base of " << type;
      EXPECT_EQ(zq::test::StatementDifferences(StatementsOf(base->second), statements), "") << base->second;
    }
    std::set<std::string> reached;  // "name: class" of each site
    for (const std::string& site : reach.sites)
      reached.insert(site.substr(0, site.find(' ', site.find(": ") + 2)));
    // The reached pairs must equal the table's, neither more nor fewer.
    EXPECT_EQ(reached, std::set<std::string>(c.sites.begin(), c.sites.end()));
  }
}

// A variant's names as the names of the type it varies: less those it renames or lacks, with its own.
Names Vary(Names names, const Names& lacks, const Names& own) {
  // Each lacked name is removed wherever it appears, then the variant's own names are appended;
  // order is irrelevant, as the test compares sets. For example, kLiquidEquations less ZQ_Eqn3
  // plus five names gives the entropy liquid's fifteen.
  for (const std::string& name : lacks)
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
  names.insert(names.end(), own.begin(), own.end());
  return names;
}

// The names of the types that a variant (with entropies, or on its holder's state) varies, stated once for
// both.
const Names kVaporEquations = {"Loc_dens_mol_vap", "Loc_enth_mol_vap", "Loc_vapor_par", "Rig_dens_mol_vap",
                               "Rig_enth_mol_vap", "Rig_molweight",    "ZQ_Eqn3",       "ZQ_Eqn4"};
// Vapour sites in "equation: procedure class" form. Each of the eight vapour equations has exactly
// one.
const Names kVaporSites = {
    "Loc_dens_mol_vap: ZQProc_PDENS_MOL_VAPL", "Loc_enth_mol_vap: ZQProc_PENTH_MOL_VAPL",
    "Loc_vapor_par: ZQProc_PVAPOR_PAR",        "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
    "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP",  "Rig_molweight: ZQProc_PMOLWEIGHT",
    "ZQ_Eqn3: ZQProc_PENTH_MOL_VAPP",          "ZQ_Eqn4: ZQProc_PDENS_MOL_VAPP"};
// The liquid's eleven equations. Loc_dens_mol_liq and Rig_dens_mass_liq are the RHOM / MW
// relation, so kLiquidSites has no site for them.
const Names kLiquidEquations = {"Loc_Params",    "Loc_dens_mass_liq", "Loc_dens_mol_liq", "Loc_enth_mol_liq",
                                "Loc_molweight", "Rig_dens_mass_liq", "Rig_dens_mol_liq", "Rig_enth_mol_liq",
                                "Rig_molweight", "ZQ_Eqn3",           "ZQ_Eqn4"};
// Nine sites for eleven equations, each with one class.
const Names kLiquidSites = {
    "Loc_Params: ZQProc_PLIQUID_PAR",          "Loc_dens_mass_liq: ZQProc_PDENS_MASS_LIQL",
    "Loc_enth_mol_liq: ZQProc_PENTH_MOL_LIQL", "Loc_molweight: ZQProc_PMOLWEIGHTL",
    "Rig_dens_mol_liq: ZQProc_PDENS_MOL_LIQ",  "Rig_enth_mol_liq: ZQProc_PENTH_MOL_LIQ",
    "Rig_molweight: ZQProc_PMOLWEIGHT",        "ZQ_Eqn3: ZQProc_PENTH_MOL_LIQP",
    "ZQ_Eqn4: ZQProc_PDENS_MOL_LIQP"};
// The two-phase flash's equations. Some have no site in kFlash2Sites, among them Comp_constraint,
// Phase_fractions, Required_VF and the three *_mole_dens_liq rows.
const Names kFlash2Equations = {"Comp_constraint",   "Enth_constraint",
                                "Equilibrium2",      "Equilibrium3",
                                "Equilibrium4",      "Equilibrium5",
                                "Loc_Equilibrium1a", "Loc_Equilibrium1b",
                                "Loc_MW_liq1",       "Loc_MW_vap",
                                "Loc_dens_mass_liq", "Loc_dens_mol_vap",
                                "Loc_enth_mol_liq",  "Loc_enth_mol_vap",
                                "Loc_flash2_par",    "Loc_kvalues1",
                                "Loc_mole_dens_liq", "Phase_fractions",
                                "Proc_MW_liq",       "Proc_MW_vap",
                                "Proc_dens_mol_liq", "Proc_dens_mol_liqPol",
                                "Proc_dens_mol_vap", "Proc_flash",
                                "Proc_flashPH",      "Proc_flashPHPol",
                                "Proc_flashPV",      "Proc_flashPVOL",
                                "Proc_flashPol",     "Proc_flashTV",
                                "Proc_flashTVOL",    "Proc_kvalues",
                                "Proc_kvaluesPol",   "Proc_mole_dens_liq",
                                "Required_VF",       "Rig_Equilibrium1a",
                                "Rig_Equilibrium1b", "Rig_MW_liq",
                                "Rig_MW_vap",        "Rig_dens_mol_liq",
                                "Rig_dens_mol_vap",  "Rig_enth_mol_liq",
                                "Rig_enth_mol_vap",  "Rig_mole_dens_liq",
                                "ZQ_Eqn20",          "ZQ_Eqn21",
                                "ZQ_Eqn22"};
// Rig_Equilibrium1a appears twice, once for each class it reaches.
const Names kFlash2Sites = {"Equilibrium3: ZQProc_PPHASEFAC",
                            "Equilibrium4: ZQProc_PPHASEFAC",
                            "Loc_Equilibrium1a: ZQProc_PYKXL",
                            "Loc_Equilibrium1b: ZQProc_PYKX_MURPHREEL",
                            "Loc_MW_liq1: ZQProc_PMOLWEIGHTL",
                            "Loc_MW_vap: ZQProc_PMOLWEIGHTL",
                            "Loc_dens_mass_liq: ZQProc_PDENS_MASS_LIQL",
                            "Loc_dens_mol_vap: ZQProc_PDENS_MOL_VAPL",
                            "Loc_enth_mol_liq: ZQProc_PENTH_MOL_LIQL",
                            "Loc_enth_mol_vap: ZQProc_PENTH_MOL_VAPL",
                            "Loc_flash2_par: ZQProc_PFLASH2_PAR",
                            "Loc_kvalues1: ZQProc_PKVALUESL",
                            "Proc_MW_liq: ZQProc_PMOLWEIGHT",
                            "Proc_MW_vap: ZQProc_PMOLWEIGHT",
                            "Proc_dens_mol_liq: ZQProc_PDENS_MOL_LIQ",
                            "Proc_dens_mol_liqPol: ZQProc_PDENS_MOL_LIQP",
                            "Proc_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
                            "Proc_flash: ZQProc_PFLASH",
                            "Proc_flashPH: ZQProc_PFLASHPH",
                            "Proc_flashPHPol: ZQProc_PFLASHPHP",
                            "Proc_flashPV: ZQProc_PFLASHPV",
                            "Proc_flashPVOL: ZQProc_PFLASHPVP",
                            "Proc_flashPol: ZQProc_PFLASHP_MOL",
                            "Proc_flashTV: ZQProc_PFLASHTV",
                            "Proc_flashTVOL: ZQProc_PFLASHTVP",
                            "Proc_kvalues: ZQProc_PKVALUES",
                            "Proc_kvaluesPol: ZQProc_PKVALUESP_MOL",
                            "Rig_Equilibrium1a: ZQProc_PYKX",
                            "Rig_Equilibrium1a: ZQProc_PYKXP",
                            "Rig_Equilibrium1b: ZQProc_PYKX_MURPHREE",
                            "Rig_MW_liq: ZQProc_PMOLWEIGHT",
                            "Rig_MW_vap: ZQProc_PMOLWEIGHT",
                            "Rig_dens_mol_liq: ZQProc_PDENS_MOL_LIQ",
                            "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
                            "Rig_enth_mol_liq: ZQProc_PENTH_MOL_LIQ",
                            "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP",
                            "ZQ_Eqn20: ZQProc_PENTH_MOL_LIQP",
                            "ZQ_Eqn21: ZQProc_PDENS_MOL_LIQP",
                            "ZQ_Eqn22: ZQProc_PKVALUESP_MOL"};
// The free-water flash's equations. Its generated ZQ_Eqn names come from its own table positions,
// so they differ from the two-phase flash's.
const Names kFlash2WEquations = {"Enth_constraint",
                                 "Equilibrium3",
                                 "Equilibrium4",
                                 "Equilibrium5",
                                 "Equilibrium6",
                                 "Equilibrium7",
                                 "Equilibrium8",
                                 "FW_Constraint",
                                 "Loc_Equilibrium1a",
                                 "Loc_Equilibrium1b",
                                 "Loc_Equilibrium2a",
                                 "Loc_Equilibrium2b",
                                 "Loc_K1W",
                                 "Loc_dens_mass_liq1",
                                 "Loc_dens_mass_liq2",
                                 "Loc_dens_mol_vap",
                                 "Loc_enth_mol_liq1",
                                 "Loc_enth_mol_liq2",
                                 "Loc_enth_mol_vap",
                                 "Loc_flash2w_par",
                                 "Loc_kvalues1",
                                 "Loc_kvalues2",
                                 "Loc_mole_dens_liq1",
                                 "Loc_mole_dens_liq2",
                                 "Loc_molewt_liq1",
                                 "Loc_molewt_vap",
                                 "Mole_fractions",
                                 "Phase_fractions",
                                 "Proc_MW_liq1",
                                 "Proc_MW_vap",
                                 "Proc_dens_mol_liq1",
                                 "Proc_dens_mol_liq2",
                                 "Proc_dens_mol_vap",
                                 "Proc_flash",
                                 "Proc_flashPH",
                                 "Proc_flashPHPol",
                                 "Proc_flashPV",
                                 "Proc_flashPVPol",
                                 "Proc_flashPol",
                                 "Proc_flashTV",
                                 "Proc_flashTVPol",
                                 "Proc_kvalues1",
                                 "Proc_kvalues2",
                                 "Proc_mole_dens_liq1",
                                 "Proc_mole_dens_liq2",
                                 "Required_VF",
                                 "Rig_Equilibrium1a",
                                 "Rig_Equilibrium1b",
                                 "Rig_Equilibrium2a",
                                 "Rig_Equilibrium2b",
                                 "Rig_MW_liq1",
                                 "Rig_MW_vap",
                                 "Rig_dens_mol_liq1",
                                 "Rig_dens_mol_liq2",
                                 "Rig_dens_mol_vap",
                                 "Rig_enth_mol_liq1",
                                 "Rig_enth_mol_liq2",
                                 "Rig_enth_mol_vap",
                                 "Rig_kvalues1",
                                 "Rig_kvalues2",
                                 "Rig_mole_dens_liq1",
                                 "Rig_mole_dens_liq2",
                                 "ZQ_Eqn3",
                                 "ZQ_Eqn32",
                                 "ZQ_Eqn33",
                                 "ZQ_Eqn34",
                                 "ZQ_Eqn35",
                                 "ZQ_Eqn36",
                                 "ZQ_Eqn37",
                                 "ZQ_Eqn38",
                                 "ZQ_Eqn39",
                                 "ZQ_Eqn82",
                                 "ZQ_Eqn83",
                                 "ZQ_Eqn84"};
// Equilibrium5 to Equilibrium7 each reach the phase-factor class. The second liquid's rows reach
// the water classes (_WAT, _WATL).
const Names kFlash2WSites = {"Equilibrium5: ZQProc_PPHASEFAC",
                             "Equilibrium6: ZQProc_PPHASEFAC",
                             "Equilibrium7: ZQProc_PPHASEFAC",
                             "Loc_Equilibrium1a: ZQProc_PYKXL",
                             "Loc_Equilibrium1b: ZQProc_PYKX_MURPHREEL",
                             "Loc_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL",
                             "Loc_dens_mass_liq2: ZQProc_PDENS_MASS_WATL",
                             "Loc_dens_mol_vap: ZQProc_PDENS_MOL_VAPL",
                             "Loc_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL",
                             "Loc_enth_mol_liq2: ZQProc_PENTH_MOL_WATL",
                             "Loc_enth_mol_vap: ZQProc_PENTH_MOL_VAPL",
                             "Loc_flash2w_par: ZQProc_PFLASH2W_PAR",
                             "Loc_kvalues1: ZQProc_PKVALUESL",
                             "Loc_kvalues2: ZQProc_PKVALUES_WATL",
                             "Loc_molewt_liq1: ZQProc_PMOLWEIGHTL",
                             "Loc_molewt_vap: ZQProc_PMOLWEIGHTL",
                             "Proc_MW_liq1: ZQProc_PMOLWEIGHT",
                             "Proc_MW_vap: ZQProc_PMOLWEIGHT",
                             "Proc_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ",
                             "Proc_dens_mol_liq2: ZQProc_PDENS_MOL_WAT",
                             "Proc_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
                             "Proc_flash: ZQProc_PFLASH3",
                             "Proc_flashPH: ZQProc_PFLASH3PH",
                             "Proc_flashPHPol: ZQProc_PFLASH3PHP",
                             "Proc_flashPV: ZQProc_PFLASH3PV",
                             "Proc_flashPVPol: ZQProc_PFLASH3PVP",
                             "Proc_flashPol: ZQProc_PFLASH3P_MOL",
                             "Proc_flashTV: ZQProc_PFLASH3TV",
                             "Proc_flashTVPol: ZQProc_PFLASH3TVP",
                             "Proc_kvalues1: ZQProc_PKVALUES",
                             "Proc_kvalues2: ZQProc_PKVALUES_WAT",
                             "Rig_Equilibrium1a: ZQProc_PYKX_WAT",
                             "Rig_Equilibrium1b: ZQProc_PYKX_MURPHREE_WAT",
                             "Rig_MW_liq1: ZQProc_PMOLWEIGHT",
                             "Rig_MW_vap: ZQProc_PMOLWEIGHT",
                             "Rig_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ",
                             "Rig_dens_mol_liq2: ZQProc_PDENS_MOL_WAT",
                             "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
                             "Rig_enth_mol_liq1: ZQProc_PENTH_MOL_LIQ",
                             "Rig_enth_mol_liq2: ZQProc_PENTH_MOL_WAT",
                             "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP",
                             "Rig_kvalues1: ZQProc_PKVALUES",
                             "Rig_kvalues2: ZQProc_PKVALUES_WAT",
                             "ZQ_Eqn32: ZQProc_PDENS_MOL_LIQP",
                             "ZQ_Eqn33: ZQProc_PENTH_MOL_LIQP",
                             "ZQ_Eqn34: ZQProc_PKVALUESP_MOL",
                             "ZQ_Eqn35: ZQProc_PKVALUESP_WAT",
                             "ZQ_Eqn82: ZQProc_PDENS_MOL_LIQP",
                             "ZQ_Eqn83: ZQProc_PKVALUESP_MOL",
                             "ZQ_Eqn84: ZQProc_PKVALUESP_WAT"};
// The three-phase flash's equations, with key-component procedures (the KC names) where the
// two-phase flash has plain ones.
const Names kFlash3Equations = {"Comp_constraint",
                                "Enth_constraint",
                                "Equilibrium3",
                                "Equilibrium4",
                                "Equilibrium5",
                                "Equilibrium6",
                                "Equilibrium7",
                                "Equilibrium8",
                                "Loc_Equilibrium1a",
                                "Loc_Equilibrium1b",
                                "Loc_Equilibrium2a",
                                "Loc_Equilibrium2b",
                                "Loc_MW_liq1",
                                "Loc_MW_liq2",
                                "Loc_MW_vap",
                                "Loc_dens_mass_liq1",
                                "Loc_dens_mass_liq2",
                                "Loc_dens_mol_vap",
                                "Loc_enth_mol_liq1",
                                "Loc_enth_mol_liq2",
                                "Loc_enth_mol_vap",
                                "Loc_flash3_par",
                                "Loc_kvalues1",
                                "Loc_kvalues2",
                                "Loc_mole_dens_liq1",
                                "Loc_mole_dens_liq2",
                                "Phase_fractions",
                                "Proc_MW_liq1",
                                "Proc_MW_liq2",
                                "Proc_MW_vap",
                                "Proc_dens_mol_liq1",
                                "Proc_dens_mol_liq2",
                                "Proc_dens_mol_vap",
                                "Proc_flashKC",
                                "Proc_flashPHKC",
                                "Proc_flashPHPol",
                                "Proc_flashPVKC",
                                "Proc_flashPVPol",
                                "Proc_flashPol",
                                "Proc_flashTVKC",
                                "Proc_flashTVPol",
                                "Proc_kvalues1",
                                "Proc_kvalues2",
                                "Proc_mole_dens_liq1",
                                "Proc_mole_dens_liq2",
                                "Required_VF",
                                "Rig_Equilibrium1a",
                                "Rig_Equilibrium1b",
                                "Rig_Equilibrium2a",
                                "Rig_Equilibrium2b",
                                "Rig_MW_liq1",
                                "Rig_MW_liq2",
                                "Rig_MW_vap",
                                "Rig_dens_mol_liq1",
                                "Rig_dens_mol_liq2",
                                "Rig_dens_mol_vap",
                                "Rig_enth_mol_liq1",
                                "Rig_enth_mol_liq2",
                                "Rig_enth_mol_vap",
                                "Rig_kvalues1",
                                "Rig_kvalues2",
                                "Rig_mole_dens_liq1",
                                "Rig_mole_dens_liq2",
                                "ZQ_Eqn16",
                                "ZQ_Eqn17",
                                "ZQ_Eqn35",
                                "ZQ_Eqn36",
                                "ZQ_Eqn37",
                                "ZQ_Eqn38",
                                "ZQ_Eqn39",
                                "ZQ_Eqn40",
                                "ZQ_Eqn43",
                                "ZQ_Eqn44",
                                "ZQ_Eqn83",
                                "ZQ_Eqn84",
                                "ZQ_Eqn85",
                                "ZQ_Eqn86"};
// Rig_Equilibrium1a and Rig_Equilibrium2a each reach two classes. The external variant's table
// drops the PYKXP pair of each.
const Names kFlash3Sites = {"Equilibrium5: ZQProc_PPHASEFAC",
                            "Equilibrium6: ZQProc_PPHASEFAC",
                            "Equilibrium7: ZQProc_PPHASEFAC",
                            "Loc_Equilibrium1a: ZQProc_PYKXL",
                            "Loc_Equilibrium1b: ZQProc_PYKX_MURPHREEL",
                            "Loc_Equilibrium2a: ZQProc_PYKXL",
                            "Loc_Equilibrium2b: ZQProc_PYKX_MURPHREEL",
                            "Loc_MW_liq1: ZQProc_PMOLWEIGHTL",
                            "Loc_MW_liq2: ZQProc_PMOLWEIGHTL",
                            "Loc_MW_vap: ZQProc_PMOLWEIGHTL",
                            "Loc_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL",
                            "Loc_dens_mass_liq2: ZQProc_PDENS_MASS_LIQL",
                            "Loc_dens_mol_vap: ZQProc_PDENS_MOL_VAPL",
                            "Loc_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL",
                            "Loc_enth_mol_liq2: ZQProc_PENTH_MOL_LIQL",
                            "Loc_enth_mol_vap: ZQProc_PENTH_MOL_VAPL",
                            "Loc_flash3_par: ZQProc_PFLASH3KC_PAR",
                            "Loc_kvalues1: ZQProc_PKVALUESL",
                            "Loc_kvalues2: ZQProc_PKVALUESL",
                            "Proc_MW_liq1: ZQProc_PMOLWEIGHT",
                            "Proc_MW_liq2: ZQProc_PMOLWEIGHT",
                            "Proc_MW_vap: ZQProc_PMOLWEIGHT",
                            "Proc_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ",
                            "Proc_dens_mol_liq2: ZQProc_PDENS_MOL_LIQ",
                            "Proc_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
                            "Proc_flashKC: ZQProc_PFLASH3KC",
                            "Proc_flashPHKC: ZQProc_PFLASH3PHKC",
                            "Proc_flashPHPol: ZQProc_PFLASH3PHP",
                            "Proc_flashPVKC: ZQProc_PFLASH3PVKC",
                            "Proc_flashPVPol: ZQProc_PFLASH3PVP",
                            "Proc_flashPol: ZQProc_PFLASH3P_MOL",
                            "Proc_flashTVKC: ZQProc_PFLASH3TVKC",
                            "Proc_flashTVPol: ZQProc_PFLASH3TVP",
                            "Proc_kvalues1: ZQProc_PKVALUES",
                            "Proc_kvalues2: ZQProc_PKVALUES",
                            "Rig_Equilibrium1a: ZQProc_PYKX",
                            "Rig_Equilibrium1a: ZQProc_PYKXP",
                            "Rig_Equilibrium1b: ZQProc_PYKX_MURPHREE",
                            "Rig_Equilibrium2a: ZQProc_PYKX",
                            "Rig_Equilibrium2a: ZQProc_PYKXP",
                            "Rig_Equilibrium2b: ZQProc_PYKX_MURPHREE",
                            "Rig_MW_liq1: ZQProc_PMOLWEIGHT",
                            "Rig_MW_liq2: ZQProc_PMOLWEIGHT",
                            "Rig_MW_vap: ZQProc_PMOLWEIGHT",
                            "Rig_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ",
                            "Rig_dens_mol_liq2: ZQProc_PDENS_MOL_LIQ",
                            "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
                            "Rig_enth_mol_liq1: ZQProc_PENTH_MOL_LIQ",
                            "Rig_enth_mol_liq2: ZQProc_PENTH_MOL_LIQ",
                            "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP",
                            "Rig_kvalues1: ZQProc_PKVALUES",
                            "Rig_kvalues2: ZQProc_PKVALUES",
                            "ZQ_Eqn35: ZQProc_PENTH_MOL_LIQP",
                            "ZQ_Eqn36: ZQProc_PDENS_MOL_LIQP",
                            "ZQ_Eqn37: ZQProc_PENTH_MOL_LIQP",
                            "ZQ_Eqn38: ZQProc_PDENS_MOL_LIQP",
                            "ZQ_Eqn39: ZQProc_PKVALUESP_MOL",
                            "ZQ_Eqn40: ZQProc_PKVALUESP_MOL",
                            "ZQ_Eqn83: ZQProc_PDENS_MOL_LIQP",
                            "ZQ_Eqn84: ZQProc_PKVALUESP_MOL",
                            "ZQ_Eqn85: ZQProc_PDENS_MOL_LIQP",
                            "ZQ_Eqn86: ZQProc_PKVALUESP_MOL"};

// The electrolyte flash's equations. Most are balance or composition rows with no site in
// kEflashSites.
const Names kEflashEquations = {"Component_Bal",
                                "Dis_Rxn",
                                "Energy_Bal",
                                "Equilibrium",
                                "Equilibrium_off",
                                "Extent",
                                "Flash",
                                "LFactorEq",
                                "Liq_salt_comp",
                                "Liquid_Factor",
                                "Liquid_Fraction",
                                "Material_Bal",
                                "Mole_liq_salt",
                                "Required_VF",
                                "Rig_MW_liq",
                                "Rig_MW_liq_salt",
                                "Rig_MW_sol",
                                "Rig_MW_vap",
                                "Rig_dens_mas_liq",
                                "Rig_dens_mas_liq_salt",
                                "Rig_dens_mas_salt",
                                "Rig_dens_mol_liq",
                                "Rig_dens_mol_liq_salt",
                                "Rig_dens_mol_salt",
                                "Rig_dens_mol_vap",
                                "Rig_enth_mol_liq",
                                "Rig_enth_mol_liq_salt",
                                "Rig_enth_mol_salt",
                                "Rig_enth_mol_vap",
                                "Rig_entr_mol_liq",
                                "Rig_entr_mol_liq_salt",
                                "Rig_entr_mol_salt",
                                "Rig_entr_mol_vap",
                                "Rig_molweight",
                                "SaltEquilibrium",
                                "Salt_Factor",
                                "Salt_comp",
                                "Salt_comp_one",
                                "Salt_comp_zero",
                                "True_Fix",
                                "True_comp",
                                "True_comp_salt",
                                "True_enth",
                                "True_entr",
                                "True_mole",
                                "VFactorEq",
                                "VLE",
                                "VLE_Murphree",
                                "Vapor_Factor",
                                "Vapor_Fraction",
                                "ZQ_Eqn35",
                                "ZQ_Eqn36",
                                "ZQ_Eqn63"};
// Residual classes for the reaction and salt equilibria sit beside the property procedures. In the
// external variant, ZQ_Eqn36's phase-factor site moves to ZQ_Eqn35.
const Names kEflashSites = {"Equilibrium: ZQProc_PEQRESID",
                            "LFactorEq: ZQProc_PPHASEFAC",
                            "Rig_MW_liq: ZQProc_PMOLWEIGHT",
                            "Rig_MW_liq_salt: ZQProc_PMOLWEIGHT",
                            "Rig_MW_sol: ZQProc_PMOLWEIGHT",
                            "Rig_MW_vap: ZQProc_PMOLWEIGHT",
                            "Rig_dens_mol_liq: ZQProc_PDENS_MOL_LIQ",
                            "Rig_dens_mol_salt: ZQProc_PDENS_MOL_SOL_PK",
                            "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
                            "Rig_enth_mol_liq: ZQProc_PENTH_MOL_LIQ",
                            "Rig_enth_mol_salt: ZQProc_PENTH_MOL_SOL_PK",
                            "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP",
                            "Rig_entr_mol_liq: ZQProc_PENTR_MOL_LIQ",
                            "Rig_entr_mol_salt: ZQProc_PENTR_MOL_SOL",
                            "Rig_entr_mol_vap: ZQProc_PENTR_MOL_VAP",
                            "Rig_molweight: ZQProc_PMOLWEIGHT",
                            "SaltEquilibrium: ZQProc_PSALTRESID",
                            "VFactorEq: ZQProc_PPHASEFAC",
                            "VLE: ZQProc_PYKX",
                            "VLE_Murphree: ZQProc_PYKX_MURPHREE",
                            "ZQ_Eqn36: ZQProc_PPHASEFAC"};

// The names as the equation and site tables of each type give them (its own rows, the rows it shares with
// the type it varies, and the generated "ZQ_Eqn<n>" names at its own positions).
const Coverage kCoverage[] = {
    {"PROPS_VAPOR", kVaporEquations, kVaporSites},
    {"PROPS_VAP_ENTR", Vary(kVaporEquations, {}, {"Loc_entr_mol_vap", "Loc_entr_par", "Rig_entr_mol_vap"}),
     Vary(kVaporSites, {},
          {"Loc_entr_mol_vap: ZQProc_PENTR_MOL_VAPL", "Loc_entr_par: ZQProc_PVAP_ENTR_PAR",
           "Rig_entr_mol_vap: ZQProc_PENTR_MOL_VAP"})},
    {"PROPS_SOLID",
     {"Rig_dens_mol_sol", "Rig_enth_mol_sol", "Rig_molweight"},
     {"Rig_dens_mol_sol: ZQProc_PDENS_MOL_SOL_PK", "Rig_enth_mol_sol: ZQProc_PENTH_MOL_SOL_PK",
      "Rig_molweight: ZQProc_PMOLWEIGHT"}},
    {"PROPS_LIQUID", kLiquidEquations, kLiquidSites, {"PROPS_LIQUID_EXT"}},
    {"PROPS_LIQ_ENTR",
     Vary(kLiquidEquations, {"ZQ_Eqn3"},
          {"Loc_entr_mol_liq", "Loc_entr_par", "Rig_entr_mol_liq", "ZQ_Eqn5", "ZQ_Eqn6"}),
     Vary(kLiquidSites, {"ZQ_Eqn3: ZQProc_PENTH_MOL_LIQP", "ZQ_Eqn4: ZQProc_PDENS_MOL_LIQP"},
          {"Loc_entr_mol_liq: ZQProc_PENTR_MOL_LIQL", "Loc_entr_par: ZQProc_PLIQ_ENTR_PAR",
           "Rig_entr_mol_liq: ZQProc_PENTR_MOL_LIQ", "ZQ_Eqn4: ZQProc_PENTH_MOL_LIQP",
           "ZQ_Eqn5: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn6: ZQProc_PENTR_MOL_LIQP"})},
    {"PROPS_ENTR",
     {"Local_Entropy", "Local_Entropy_l", "Local_Entropy_l1", "Local_Entropy_l2", "Local_Entropy_v",
      "Local_Property_Params", "Local_Property_Params_l", "Local_Property_Params_l1",
      "Local_Property_Params_l2", "Local_Property_Params_v", "Molar_Entropy", "Rig_entr_mol_liq",
      "Rig_entr_mol_liq1", "Rig_entr_mol_liq2", "Rig_entr_mol_vap"},
     {"Local_Entropy: ZQProc_PENTR_MOL_LIQL", "Local_Entropy: ZQProc_PENTR_MOL_VAPL",
      "Local_Entropy_l1: ZQProc_PENTR_MOL_LIQL", "Local_Entropy_l2: ZQProc_PENTR_MOL_LIQL",
      "Local_Entropy_l2: ZQProc_PENTR_MOL_WATL", "Local_Entropy_l: ZQProc_PENTR_MOL_LIQL",
      "Local_Entropy_v: ZQProc_PENTR_MOL_VAPL", "Local_Property_Params: ZQProc_PLIQ_ENTR_PAR",
      "Local_Property_Params: ZQProc_PVAP_ENTR_PAR", "Local_Property_Params_l1: ZQProc_PLIQ_ENTR_PAR",
      "Local_Property_Params_l2: ZQProc_PLIQ_ENTR_PAR", "Local_Property_Params_l2: ZQProc_PWAT_ENTR_PAR",
      "Local_Property_Params_l: ZQProc_PLIQ_ENTR_PAR", "Local_Property_Params_v: ZQProc_PVAP_ENTR_PAR",
      "Rig_entr_mol_liq1: ZQProc_PENTR_MOL_LIQ", "Rig_entr_mol_liq2: ZQProc_PENTR_MOL_LIQ",
      "Rig_entr_mol_liq2: ZQProc_PENTR_MOL_WAT", "Rig_entr_mol_liq: ZQProc_PENTR_MOL_LIQ",
      "Rig_entr_mol_vap: ZQProc_PENTR_MOL_VAP"}},
    {"PROPS_BUB2",
     {"Equilibrium1", "Equilibrium2", "Loc_mole_dens_liq", "Local_dens_mass_liq1", "Local_dens_mol_vap",
      "Local_enth_mol_liq1", "Local_enth_mol_vap", "Local_flash2_par", "Local_kvalues1", "Local_molewt_liq1",
      "Local_molewt_vap", "Rig_dens_mol_liq", "Rig_dens_mol_vap", "Rig_enth_mol_liq1", "Rig_enth_mol_vap",
      "Rig_kvalues", "Rig_mole_dens_liq", "Rig_molweight1", "Rig_molweight2"},
     {"Local_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL", "Local_dens_mol_vap: ZQProc_PDENS_MOL_VAPL",
      "Local_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL", "Local_enth_mol_vap: ZQProc_PENTH_MOL_VAPL",
      "Local_flash2_par: ZQProc_PFLASH2_PAR", "Local_kvalues1: ZQProc_PKVALUESL",
      "Local_molewt_liq1: ZQProc_PMOLWEIGHTL", "Local_molewt_vap: ZQProc_PMOLWEIGHTL",
      "Rig_dens_mol_liq: ZQProc_PDENS_MOL_LIQ", "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP",
      "Rig_enth_mol_liq1: ZQProc_PENTH_MOL_LIQ", "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP",
      "Rig_kvalues: ZQProc_PKVALUES", "Rig_molweight1: ZQProc_PMOLWEIGHT",
      "Rig_molweight2: ZQProc_PMOLWEIGHT"},
     {"PROPS_DEW2"}},
    {"PROPS_FLASH2", kFlash2Equations, kFlash2Sites, {"PROPS_FLASH2_EXT"}},
    {"PROPS_FLASH2_ENTR",
     Vary(kFlash2Equations, {"Loc_MW_liq1", "Loc_kvalues1", "ZQ_Eqn20", "ZQ_Eqn21", "ZQ_Eqn22"},
          {"Entr_constraint", "Loc_MW_liq", "Loc_entr_liq_par", "Loc_entr_mol_liq", "Loc_entr_mol_vap",
           "Loc_entr_vap_par", "Loc_kvalues", "Proc_entr_mol_liq", "Proc_entr_mol_pol", "Proc_entr_mol_vap",
           "Rig_entr_mol_liq", "Rig_entr_mol_vap", "ZQ_Eqn23", "ZQ_Eqn24", "ZQ_Eqn25", "ZQ_Eqn26"}),
     Vary(kFlash2Sites,
          {"Loc_MW_liq1: ZQProc_PMOLWEIGHTL", "Loc_kvalues1: ZQProc_PKVALUESL",
           "ZQ_Eqn20: ZQProc_PENTH_MOL_LIQP", "ZQ_Eqn21: ZQProc_PDENS_MOL_LIQP",
           "ZQ_Eqn22: ZQProc_PKVALUESP_MOL"},
          {"Loc_MW_liq: ZQProc_PMOLWEIGHTL", "Loc_entr_liq_par: ZQProc_PLIQ_ENTR_PAR",
           "Loc_entr_mol_liq: ZQProc_PENTR_MOL_LIQL", "Loc_entr_mol_vap: ZQProc_PENTR_MOL_VAPL",
           "Loc_entr_vap_par: ZQProc_PVAP_ENTR_PAR", "Loc_kvalues: ZQProc_PKVALUESL",
           "Proc_entr_mol_liq: ZQProc_PENTR_MOL_LIQ", "Proc_entr_mol_pol: ZQProc_PENTR_MOL_LIQP",
           "Proc_entr_mol_vap: ZQProc_PENTR_MOL_VAP", "Rig_entr_mol_liq: ZQProc_PENTR_MOL_LIQ",
           "Rig_entr_mol_vap: ZQProc_PENTR_MOL_VAP", "ZQ_Eqn23: ZQProc_PENTH_MOL_LIQP",
           "ZQ_Eqn24: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn25: ZQProc_PENTR_MOL_LIQP",
           "ZQ_Eqn26: ZQProc_PKVALUESP_MOL"})},
    {"PROPS_FLASH2W", kFlash2WEquations, kFlash2WSites},
    {"PROPS_FLASH2W_ENTR",
     Vary(kFlash2WEquations,
          {"ZQ_Eqn3", "ZQ_Eqn32", "ZQ_Eqn33", "ZQ_Eqn34", "ZQ_Eqn35", "ZQ_Eqn82", "ZQ_Eqn83", "ZQ_Eqn84"},
          {"Entr_constraint", "Proc_entr_mol_liq1", "Proc_entr_mol_liq2", "Proc_entr_mol_vap",
           "Rig_entr_mol_liq1", "Rig_entr_mol_liq2", "Rig_entr_mol_vap", "ZQ_Eqn4", "ZQ_Eqn40", "ZQ_Eqn41",
           "ZQ_Eqn42", "ZQ_Eqn43", "ZQ_Eqn44", "ZQ_Eqn90", "ZQ_Eqn91", "ZQ_Eqn92", "ZQ_Eqn93"}),
     Vary(kFlash2WSites,
          {"ZQ_Eqn32: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn33: ZQProc_PENTH_MOL_LIQP",
           "ZQ_Eqn34: ZQProc_PKVALUESP_MOL", "ZQ_Eqn35: ZQProc_PKVALUESP_WAT",
           "ZQ_Eqn82: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn83: ZQProc_PKVALUESP_MOL",
           "ZQ_Eqn84: ZQProc_PKVALUESP_WAT"},
          {"Proc_entr_mol_liq1: ZQProc_PENTR_MOL_LIQ", "Proc_entr_mol_liq2: ZQProc_PENTR_MOL_WAT",
           "Proc_entr_mol_vap: ZQProc_PENTR_MOL_VAP", "Rig_entr_mol_liq1: ZQProc_PENTR_MOL_LIQ",
           "Rig_entr_mol_liq2: ZQProc_PENTR_MOL_WAT", "Rig_entr_mol_vap: ZQProc_PENTR_MOL_VAP",
           "ZQ_Eqn36: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn37: ZQProc_PENTH_MOL_LIQP",
           "ZQ_Eqn38: ZQProc_PKVALUESP_MOL", "ZQ_Eqn39: ZQProc_PKVALUESP_WAT",
           "ZQ_Eqn40: ZQProc_PENTR_MOL_LIQP", "ZQ_Eqn90: ZQProc_PDENS_MOL_LIQP",
           "ZQ_Eqn91: ZQProc_PKVALUESP_MOL", "ZQ_Eqn92: ZQProc_PKVALUESP_WAT",
           "ZQ_Eqn93: ZQProc_PENTR_MOL_LIQP"})},
    {"PROPS_FLASH2W_EXT",
     Vary(kFlash2WEquations,
          {"Proc_flash", "Proc_flashPH", "Proc_flashPHPol", "Proc_flashPVPol", "Proc_flashPol",
           "Proc_flashTVPol", "ZQ_Eqn32", "ZQ_Eqn33", "ZQ_Eqn34", "ZQ_Eqn35", "ZQ_Eqn36", "ZQ_Eqn37",
           "ZQ_Eqn38", "ZQ_Eqn39", "ZQ_Eqn82", "ZQ_Eqn83", "ZQ_Eqn84"},
          {"ZQ_Eqn54", "ZQ_Eqn60"}),
     Vary(kFlash2WSites,
          {"Proc_flash: ZQProc_PFLASH3", "Proc_flashPH: ZQProc_PFLASH3PH",
           "Proc_flashPHPol: ZQProc_PFLASH3PHP", "Proc_flashPVPol: ZQProc_PFLASH3PVP",
           "Proc_flashPol: ZQProc_PFLASH3P_MOL", "Proc_flashTVPol: ZQProc_PFLASH3TVP",
           "ZQ_Eqn32: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn33: ZQProc_PENTH_MOL_LIQP",
           "ZQ_Eqn34: ZQProc_PKVALUESP_MOL", "ZQ_Eqn35: ZQProc_PKVALUESP_WAT",
           "ZQ_Eqn82: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn83: ZQProc_PKVALUESP_MOL",
           "ZQ_Eqn84: ZQProc_PKVALUESP_WAT"},
          {"ZQ_Eqn54: ZQProc_PFLASH3PH", "ZQ_Eqn60: ZQProc_PFLASH3"})},
    {"PROPS_FLASH3", kFlash3Equations, kFlash3Sites},
    {"PROPS_FLASH3_ENTR",
     Vary(kFlash3Equations,
          {"ZQ_Eqn16", "ZQ_Eqn35", "ZQ_Eqn36", "ZQ_Eqn37", "ZQ_Eqn38", "ZQ_Eqn83", "ZQ_Eqn84", "ZQ_Eqn85",
           "ZQ_Eqn86"},
          {"Entr_constraint",    "Loc_entr_liq1_par", "Loc_entr_liq2_par", "Loc_entr_mol_liq1",
           "Loc_entr_mol_liq2",  "Loc_entr_mol_vap",  "Loc_entr_vap_par",  "Proc_entr_mol_liq1",
           "Proc_entr_mol_liq2", "Proc_entr_mol_vap", "Rig_entr_mol_liq1", "Rig_entr_mol_liq2",
           "Rig_entr_mol_vap",   "ZQ_Eqn100",         "ZQ_Eqn101",         "ZQ_Eqn102",
           "ZQ_Eqn18",           "ZQ_Eqn41",          "ZQ_Eqn42",          "ZQ_Eqn45",
           "ZQ_Eqn46",           "ZQ_Eqn49",          "ZQ_Eqn50",          "ZQ_Eqn97",
           "ZQ_Eqn98",           "ZQ_Eqn99"}),
     Vary(kFlash3Sites,
          {"ZQ_Eqn35: ZQProc_PENTH_MOL_LIQP", "ZQ_Eqn36: ZQProc_PDENS_MOL_LIQP",
           "ZQ_Eqn37: ZQProc_PENTH_MOL_LIQP", "ZQ_Eqn38: ZQProc_PDENS_MOL_LIQP",
           "ZQ_Eqn39: ZQProc_PKVALUESP_MOL", "ZQ_Eqn40: ZQProc_PKVALUESP_MOL",
           "ZQ_Eqn83: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn84: ZQProc_PKVALUESP_MOL",
           "ZQ_Eqn85: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn86: ZQProc_PKVALUESP_MOL"},
          {"Loc_entr_liq1_par: ZQProc_PLIQ_ENTR_PAR",  "Loc_entr_liq2_par: ZQProc_PLIQ_ENTR_PAR",
           "Loc_entr_mol_liq1: ZQProc_PENTR_MOL_LIQL", "Loc_entr_mol_liq2: ZQProc_PENTR_MOL_LIQL",
           "Loc_entr_mol_vap: ZQProc_PENTR_MOL_VAPL",  "Loc_entr_vap_par: ZQProc_PVAP_ENTR_PAR",
           "Proc_entr_mol_liq1: ZQProc_PENTR_MOL_LIQ", "Proc_entr_mol_liq2: ZQProc_PENTR_MOL_LIQ",
           "Proc_entr_mol_vap: ZQProc_PENTR_MOL_VAP",  "Rig_entr_mol_liq1: ZQProc_PENTR_MOL_LIQ",
           "Rig_entr_mol_liq2: ZQProc_PENTR_MOL_LIQ",  "Rig_entr_mol_vap: ZQProc_PENTR_MOL_VAP",
           "ZQ_Eqn100: ZQProc_PDENS_MOL_LIQP",         "ZQ_Eqn101: ZQProc_PKVALUESP_MOL",
           "ZQ_Eqn102: ZQProc_PENTR_MOL_LIQP",         "ZQ_Eqn39: ZQProc_PENTH_MOL_LIQP",
           "ZQ_Eqn40: ZQProc_PENTR_MOL_LIQP",          "ZQ_Eqn41: ZQProc_PDENS_MOL_LIQP",
           "ZQ_Eqn42: ZQProc_PENTH_MOL_LIQP",          "ZQ_Eqn43: ZQProc_PENTR_MOL_LIQP",
           "ZQ_Eqn44: ZQProc_PDENS_MOL_LIQP",          "ZQ_Eqn45: ZQProc_PKVALUESP_MOL",
           "ZQ_Eqn46: ZQProc_PKVALUESP_MOL",           "ZQ_Eqn97: ZQProc_PDENS_MOL_LIQP",
           "ZQ_Eqn98: ZQProc_PKVALUESP_MOL",           "ZQ_Eqn99: ZQProc_PENTR_MOL_LIQP"})},
    {"PROPS_FLASH3_EXT",
     Vary(kFlash3Equations,
          {"Proc_flashKC",  "Proc_flashPHKC", "Proc_flashPHPol", "Proc_flashPVKC", "Proc_flashPVPol",
           "Proc_flashPol", "Proc_flashTVKC", "Proc_flashTVPol", "ZQ_Eqn35",       "ZQ_Eqn36",
           "ZQ_Eqn37",      "ZQ_Eqn38",       "ZQ_Eqn39",        "ZQ_Eqn40",       "ZQ_Eqn43",
           "ZQ_Eqn44",      "ZQ_Eqn83",       "ZQ_Eqn84",        "ZQ_Eqn85",       "ZQ_Eqn86"},
          {"Proc_flashPV", "Proc_flashTV", "ZQ_Eqn58", "ZQ_Eqn64"}),
     Vary(kFlash3Sites, {"Proc_flashKC: ZQProc_PFLASH3KC",     "Proc_flashPHKC: ZQProc_PFLASH3PHKC",
                         "Proc_flashPHPol: ZQProc_PFLASH3PHP", "Proc_flashPVKC: ZQProc_PFLASH3PVKC",
                         "Proc_flashPVPol: ZQProc_PFLASH3PVP", "Proc_flashPol: ZQProc_PFLASH3P_MOL",
                         "Proc_flashTVKC: ZQProc_PFLASH3TVKC", "Proc_flashTVPol: ZQProc_PFLASH3TVP",
                         "Rig_Equilibrium1a: ZQProc_PYKXP",    "Rig_Equilibrium2a: ZQProc_PYKXP",
                         "ZQ_Eqn35: ZQProc_PENTH_MOL_LIQP",    "ZQ_Eqn36: ZQProc_PDENS_MOL_LIQP",
                         "ZQ_Eqn37: ZQProc_PENTH_MOL_LIQP",    "ZQ_Eqn38: ZQProc_PDENS_MOL_LIQP",
                         "ZQ_Eqn39: ZQProc_PKVALUESP_MOL",     "ZQ_Eqn40: ZQProc_PKVALUESP_MOL",
                         "ZQ_Eqn83: ZQProc_PDENS_MOL_LIQP",    "ZQ_Eqn84: ZQProc_PKVALUESP_MOL",
                         "ZQ_Eqn85: ZQProc_PDENS_MOL_LIQP",    "ZQ_Eqn86: ZQProc_PKVALUESP_MOL"},
          {"Proc_flashPV: ZQProc_PFLASH3PVKC", "Proc_flashTV: ZQProc_PFLASH3TVKC",
           "ZQ_Eqn58: ZQProc_PFLASH3PHKC", "ZQ_Eqn64: ZQProc_PFLASH3KC"})},
    {"PROPS_LLE",
     {"Comp_constraint",
      "Enth_constraint",
      "Equilibrium1",
      "Equilibrium2",
      "Equilibrium3",
      "Equilibrium4",
      "Equilibrium5",
      "Loc_dens_mass_liq1",
      "Loc_dens_mass_liq2",
      "Loc_enth_mol_liq1",
      "Loc_enth_mol_liq2",
      "Loc_kllvalues",
      "Loc_lle_par",
      "Loc_mole_dens_liq1",
      "Loc_mole_dens_liq2",
      "Loc_molewt_liq1",
      "Loc_molewt_liq2",
      "Phase_fractions",
      "Poly_kllvalues",
      "Rig_dens_mol_liq1",
      "Rig_dens_mol_liq2",
      "Rig_enth_mol_liq1",
      "Rig_enth_mol_liq2",
      "Rig_kllvalues",
      "Rig_mole_dens_liq1",
      "Rig_mole_dens_liq2",
      "Rig_molweight1",
      "Rig_molweight2",
      "ZQ_Eqn14",
      "ZQ_Eqn15",
      "ZQ_Eqn26",
      "ZQ_Eqn27",
      "ZQ_Eqn28",
      "ZQ_Eqn29",
      "ZQ_Eqn30"},
     {"Equilibrium3: ZQProc_PPHASEFAC",
      "Equilibrium4: ZQProc_PPHASEFAC",
      "Loc_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL",
      "Loc_dens_mass_liq2: ZQProc_PDENS_MASS_LIQL",
      "Loc_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL",
      "Loc_enth_mol_liq2: ZQProc_PENTH_MOL_LIQL",
      "Loc_kllvalues: ZQProc_PKLLVALUESL",
      "Loc_lle_par: ZQProc_PLLEKC_PAR",
      "Loc_molewt_liq1: ZQProc_PMOLWEIGHTL",
      "Loc_molewt_liq2: ZQProc_PMOLWEIGHTL",
      "Rig_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ",
      "Rig_dens_mol_liq2: ZQProc_PDENS_MOL_LIQ",
      "Rig_enth_mol_liq1: ZQProc_PENTH_MOL_LIQ",
      "Rig_enth_mol_liq2: ZQProc_PENTH_MOL_LIQ",
      "Rig_kllvalues: ZQProc_PKLLVALUES",
      "Rig_molweight1: ZQProc_PMOLWEIGHT",
      "Rig_molweight2: ZQProc_PMOLWEIGHT",
      "ZQ_Eqn26: ZQProc_PKLLVALUESP_MOL",
      "ZQ_Eqn27: ZQProc_PENTH_MOL_LIQP",
      "ZQ_Eqn28: ZQProc_PDENS_MOL_LIQP",
      "ZQ_Eqn29: ZQProc_PENTH_MOL_LIQP",
      "ZQ_Eqn30: ZQProc_PDENS_MOL_LIQP"},
     {"PROPS_LLE_EXT"}},
    {"PROPS_LWE",
     {"Comp_constraint",    "Enth_constraint",   "Equilibrium1",
      "Equilibrium2",       "Equilibrium3",      "Equilibrium4",
      "Equilibrium5",       "FW_constraint",     "Loc_dens_mass_liq1",
      "Loc_dens_mass_liq2", "Loc_enth_mol_liq1", "Loc_enth_mol_liq2",
      "Loc_klwvalues",      "Loc_lwe_par",       "Loc_mole_dens_liq1",
      "Loc_mole_dens_liq2", "Loc_molewt_liq1",   "Phase_fractions",
      "Rig_dens_mol_liq1",  "Rig_dens_mol_liq2", "Rig_enth_mol_liq1",
      "Rig_enth_mol_liq2",  "Rig_klwvalues",     "Rig_mole_dens_liq1",
      "Rig_mole_dens_liq2", "Rig_molweight1",    "ZQ_Eqn1",
      "ZQ_Eqn21",           "ZQ_Eqn22",          "ZQ_Eqn23"},
     {"Equilibrium3: ZQProc_PPHASEFAC", "Equilibrium4: ZQProc_PPHASEFAC",
      "Loc_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL", "Loc_dens_mass_liq2: ZQProc_PDENS_MASS_WATL",
      "Loc_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL", "Loc_enth_mol_liq2: ZQProc_PENTH_MOL_WATL",
      "Loc_klwvalues: ZQProc_PKLWVALUEL", "Loc_lwe_par: ZQProc_PLWE_PAR",
      "Loc_molewt_liq1: ZQProc_PMOLWEIGHTL", "Rig_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ",
      "Rig_dens_mol_liq2: ZQProc_PDENS_MOL_WAT", "Rig_enth_mol_liq1: ZQProc_PENTH_MOL_LIQ",
      "Rig_enth_mol_liq2: ZQProc_PENTH_MOL_WAT", "Rig_klwvalues: ZQProc_PKLWVALUES",
      "Rig_molweight1: ZQProc_PMOLWEIGHT", "ZQ_Eqn21: ZQProc_PENTH_MOL_LIQP",
      "ZQ_Eqn22: ZQProc_PDENS_MOL_LIQP", "ZQ_Eqn23: ZQProc_PKLWVALUESP"},
     {"PROPS_LWE_EXT"}},
    {"PROPS_FLASH4",
     {"Equilibrium3",       "Equilibrium4",
      "Equilibrium5",       "Equilibrium6",
      "Equilibrium7",       "Equilibrium8",
      "Loc_Equilibrium1a",  "Loc_Equilibrium2a",
      "Loc_MW_liq1",        "Loc_MW_liq2",
      "Loc_MW_vap",         "Loc_dens_mass_liq1",
      "Loc_dens_mass_liq2", "Loc_dens_mol_vap",
      "Loc_enth_mol_liq1",  "Loc_enth_mol_liq2",
      "Loc_enth_mol_vap",   "Loc_flash3_par",
      "Loc_kvalues1",       "Loc_kvalues2",
      "Loc_mole_dens_liq2", "Mwp_pr",
      "Phase_fractions",    "ZQ_Eqn12",
      "ZQ_Eqn13",           "ZQ_Eqn14",
      "ZQ_Eqn29",           "ZQ_Eqn30",
      "ZQ_Eqn31",           "hlp_pr"},
     {"Equilibrium5: ZQProc_PPHASEFAC", "Equilibrium6: ZQProc_PPHASEFAC", "Equilibrium7: ZQProc_PPHASEFAC",
      "Loc_Equilibrium1a: ZQProc_PYKXL", "Loc_Equilibrium2a: ZQProc_PYKXL", "Loc_MW_liq1: ZQProc_PMOLWEIGHTL",
      "Loc_MW_liq2: ZQProc_PMOLWEIGHTL", "Loc_MW_vap: ZQProc_PMOLWEIGHTL",
      "Loc_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL", "Loc_dens_mass_liq2: ZQProc_PDENS_MASS_LIQL",
      "Loc_dens_mol_vap: ZQProc_PDENS_MOL_VAPL", "Loc_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL",
      "Loc_enth_mol_liq2: ZQProc_PENTH_MOL_LIQL", "Loc_enth_mol_vap: ZQProc_PENTH_MOL_VAPL",
      "Loc_flash3_par: ZQProc_PFLASH3KC_PAR", "Loc_kvalues1: ZQProc_PKVALUESL",
      "Loc_kvalues2: ZQProc_PKVALUESL", "Mwp_pr: ZQProc_PMOLWEIGHT", "hlp_pr: ZQProc_PENTH_MOL_LIQP"}},
    {"PROPS_EFLASH", kEflashEquations, kEflashSites},
    {"PROPS_EFLASH_EXT", Vary(kEflashEquations, {"ZQ_Eqn36", "ZQ_Eqn63"}, {"ZQ_Eqn34", "ZQ_Eqn62"}),
     Vary(kEflashSites, {"ZQ_Eqn36: ZQProc_PPHASEFAC"}, {"ZQ_Eqn35: ZQProc_PPHASEFAC"})},
};
// One coverage test per entry of kCoverage, named by its type.
INSTANTIATE_TEST_SUITE_P(Types, ListingCoverage, ::testing::ValuesIn(kCoverage),
                         zq::test::NameBy(&Coverage::type));

}  // namespace
