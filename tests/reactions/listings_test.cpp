// Golden listings of the reaction family: the fronts over the example configurations (which hold the
// per-point model, its converters, class distributions and dispatchers with their rate laws, and the
// configuration-level model with its heat-of-reaction calculators), the rate laws alone in the branches
// the examples do not take, and the configurations themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "library/frame/allocation.h"
#include "library/reactions/attribute_base.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/custom_rate.h"
#include "library/reactions/equilibrium_custom.h"
#include "library/reactions/equilibrium_rate.h"
#include "library/reactions/glhhw_rate.h"
#include "library/reactions/kinetic_parameters.h"
#include "library/reactions/lhhw_rate.h"
#include "library/reactions/parameter_unions.h"
#include "library/reactions/point_model.h"
#include "library/reactions/power_law_rate.h"
#include "library/reactions/reaction_configuration.h"
#include "library/reactions/stoichiometry_adsorption.h"
#include "tests/reactions/front_bench.h"
#include "tests/reactions/reaction_point.h"
#include "tests/support/case_name.h"
#include "tests/support/listing.h"

namespace {

using zq::test::ExpectListing;
using zq::test::FrontBench;
using zq::test::kFullOnePoint;
using zq::test::kFullPoints;
using zq::test::Option;
using zq::test::RateLawBench;
using zq::test::With;

std::string Example(const std::string& name) {
  std::ifstream in(std::string(ZQ_SOURCE_DIR) + "/examples/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

// A listing without its dimensioning block: there the host drives the global configuration, whose
// assignments its own listings hold.
std::string OwnRounds(const std::string& listing) {
  const std::size_t from = listing.find("  SetDims\n");
  if (from == std::string::npos) return listing;
  const std::size_t to = listing.find("  round 1\n", from);
  return listing.substr(0, from) +
         listing.substr(to == std::string::npos ? listing.find("\nEquations") + 1 : to);
}

// One reversible LHHW reaction A + B = C in the first liquid with one adsorption term, its reverse rate
// from the equilibrium constant of its correlation coefficients, and a reaction switched off; no heat of
// reaction.
const std::string kLhhwReversible =
    "components A B C\n"
    "set CALCHEATOFREACTION No\n"
    "reaction R1 LHHW\n"
    "  phase Liquid1\n"
    "  stoich A -1 B -1 C 1\n"
    "  exponent A 1 B 1\n"
    "  reversible Yes\n"
    "  adsorption 1 A 1\n"
    "  set KEQCOEF(1,1) 2\n"
    "  set KEQCOEF(1,2) -1500\n"
    "reaction R2 PowerLaw\n"
    "  phase Liquid1\n"
    "  stoich C -1 A 1\n"
    "  exponent C 1\n"
    "  set STATUS Off\n";

// The heats of reaction of two phases: a vapour reaction with the user's reference heat and a liquid one
// whose heat is calculated.
const std::string kTwoPhases =
    "components A B C\n"
    "reaction R1 PowerLaw\n"
    "  stoich A -1 B 1\n"
    "  exponent A 1\n"
    "  set DHOPT User-Specified\n"
    "reaction R2 PowerLaw\n"
    "  phase Liquid1\n"
    "  stoich B -1 C 1\n"
    "  exponent B 1\n";

// The GLHHW class's one adsorption term, A and C each to the first power.
const std::string kClassTerm =
    "set CLSPARAM(1).GLHHW(1).NADSTERM 1\nset CLSPARAM(1).GLHHW(1).ADSPARAM(1).ACTIVECOMPS A C\n"
    "set CLSPARAM(1).GLHHW(1).ADSPARAM(1).EXPONENT(A) 1\nset CLSPARAM(1).GLHHW(1).ADSPARAM(1).EXPONENT(C) "
    "1\n";

const std::string kProcedure = "set POWMETHOD Procedure\n";

// One vapour reaction A = B for the fronts whose own equations are the point.
const std::string kSmall = "components A B\nreaction R1 PowerLaw\n  stoich A -1 B 1\n  exponent A 1\n";
const std::string kSmallLiquid =
    "components A B\nset CALCHEATOFREACTION No\nreaction R1 PowerLaw\n  phase Liquid1\n  stoich A -1 B 1\n"
    "  exponent A 1\n";

// A reacting first liquid on a solid catalyst.
const std::vector<Option> kLiquidOnCatalyst{{"PHASE", WJValue("Liquid1")},
                                            {"SOLIDCATALYSTPRESENT", WJValue("Yes")}};

class ReactionListings : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zq::test::RegisterFullInnerModels();
  }

  template <class Front>
  std::string FrontListing(const std::string& kinetics, const std::vector<Option>& options = {}) {
    FrontBench<Front> bench(kinetics, options);
    EXPECT_EQ(bench.error, "");
    zq::test::StartCell();  // the listing starts with the front's own drive, the configuration filled
    const auto result = bench.Drive();
    return OwnRounds(zq::test::Listing(*bench.front, result));
  }

  // The rate law of reaction R1 alone, in the point a reactor gives it; `settings` below the configuration.
  template <class Law>
  std::string LawListing(const std::string& kinetics, const std::vector<Option>& settings = {}) {
    auto* law = zq::New<Law>(true);
    law->AddRef();
    RateLawBench bench(kinetics, "R1", law);
    EXPECT_EQ(bench.error, "");
    for (const Option& s : settings) {
      auto* p = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*bench.cfg, s.path));
      EXPECT_NE(p, nullptr) << s.path;
      if (p != nullptr) p->SetUserValue(s.value);
    }
    bench.Drive();
    zq::test::StartCell();
    return OwnRounds(zq::test::DriveListing(*law));
  }
};

// The examples, each in the one-point front.
TEST_F(ReactionListings, PowerLawPair) {
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(Example("powerlaw_pair.rxn")), "reactions/front_powerlaw_pair");
}

TEST_F(ReactionListings, LhhwAdsorption) {
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(Example("lhhw_adsorption.rxn")),
                "reactions/front_lhhw_adsorption");
}

TEST_F(ReactionListings, GlhhwEquilibriumCustom) {
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(Example("glhhw_equil_custom.rxn")),
                "reactions/front_glhhw_equil_custom");
}

TEST_F(ReactionListings, LhhwReversibleFromEquilibriumInALiquidOnACatalyst) {
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(kLhhwReversible, kLiquidOnCatalyst),
                "reactions/front_lhhw_reversible");
}

TEST_F(ReactionListings, HeatsOfReactionOfTwoPhases) {
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(kTwoPhases), "reactions/front_two_phases");
}

// A GLHHW class with one adsorption term, its powers written out and by procedure.
TEST_F(ReactionListings, GlhhwClassWithAnAdsorptionTerm) {
  const std::string kinetics = "components A B C\nset CALCHEATOFREACTION No\n" + kClassTerm +
                               "reaction R1 GLHHW\n  stoich A -1 C 1\n  exponent A 1\n";
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(kinetics), "reactions/front_glhhw_class_term");
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(kProcedure + kinetics),
                "reactions/front_glhhw_class_term_procedure");
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>("components A C\nset CALCHEATOFREACTION No\n"
                                            "set CLSPARAM(1).GLHHW(1).NADSTERM 0\n"
                                            "reaction R1 GLHHW\n  stoich A -1 C 1\n  exponent A 1\n"),
                "reactions/front_glhhw_class_without_term");
}

// Activity classes, and a GLHHW class with an adsorption term on partial pressures in N/sqm: the
// configuration-level model copies the activities, the class distribution scales its adsorption terms.
TEST_F(ReactionListings, ActivitiesAndAClassOnPartialPressures) {
  const std::string kinetics = "components A B C\nset CALCHEATOFREACTION No\nset RXNACTDEF Act1 Act2\n" +
                               kClassTerm +
                               "set CLSPARAM(1).GLHHW(1).CBASIS Partial pressure\n"
                               "set CLSPARAM(1).GLHHW(1).PRESUNIT N/sqm\n"
                               "reaction R1 GLHHW\n  stoich A -1 C 1\n  exponent A 1\n";
  ExpectListing(FrontListing<ZQ_KVXRXNRATE>(kinetics), "reactions/front_activities_class_partial_pressure");
}

// A reaction of the configuration whose product the front's component list lacks: its dispatcher switches
// it off.
TEST_F(ReactionListings, AReactionOutsideTheComponentList) {
  FrontBench<ZQ_KVXRXNRATE> bench(
      "components A B C\nset CALCHEATOFREACTION No\nreaction R1 PowerLaw\n  stoich A -1 B 1\n  exponent A 1\n"
      "reaction R2 PowerLaw\n  stoich A -1 C 1\n  exponent A 1\n");
  EXPECT_EQ(bench.error, "");
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  zq::test::StartCell();
  const auto result = bench.Drive();
  ExpectListing(OwnRounds(zq::test::Listing(*bench.front, result)), "reactions/front_reaction_outside_list");
}

// The other fronts, in the vapour and in a liquid on a catalyst without heat of reaction.
TEST_F(ReactionListings, ReplaceableFront) {
  ExpectListing(FrontListing<ZQ_KVXRXNRATECUSTOM>(kSmall, kFullOnePoint), "reactions/custom_front");
  ExpectListing(FrontListing<ZQ_KVXRXNRATECUSTOM>(kSmallLiquid, With(kFullOnePoint, kLiquidOnCatalyst)),
                "reactions/custom_front_liquid");
}

TEST_F(ReactionListings, PointArrayFront) {
  ExpectListing(FrontListing<ZQ_KVXPLUGRXNRATE>(kSmall, {{"NPOINTS", WJValue(2)}}), "reactions/plug_front");
  ExpectListing(FrontListing<ZQ_KVXPLUGRXNRATE>(kSmallLiquid, kLiquidOnCatalyst),
                "reactions/plug_front_liquid");
}

TEST_F(ReactionListings, ReplaceablePointArrayFront) {
  ExpectListing(FrontListing<ZQ_KVXPLUGRXNRATECUSTOM>(kSmall, With(kFullPoints, {{"NPOINTS", WJValue(2)}})),
                "reactions/plug_custom_front");
  ExpectListing(FrontListing<ZQ_KVXPLUGRXNRATECUSTOM>(kSmallLiquid, With(kFullPoints, kLiquidOnCatalyst)),
                "reactions/plug_custom_front_liquid");
}

}  // namespace

namespace {

// Reaction-file text: components A, B and C and reaction R1 of class `cls`, A + B = C, forward exponents
// A 1 and B 1, then the reaction's `lines`; `head` goes before the reaction (configuration settings).
std::string One(const std::string& cls, const std::string& lines, const std::string& head = "") {
  return "components A B C\n" + head + "reaction R1 " + cls +
         "\n  stoich A -1 B -1 C 1\n  exponent A 1 B 1\n" + lines;
}

// A configuration of a rate law's branches: its text, and the settings given below the configuration
// once it is built (values its file cannot take).
struct Branch {
  const char* name;
  std::string kinetics;
  std::vector<Option> settings;
};
void PrintTo(const Branch& c, std::ostream* out) { *out << c.name; }

// A rate constant method that is neither of the two the equations know.
const Option kOtherMethod{"RXNPARAM(R1).KMETHOD", WJValue("Arrhenius")};

// The rate constant by reference temperature on partial pressures in N/sqm, the powers by procedure, the
// reverse constants from the user's correlations; the rate constant on partial pressures in N/sqm by the
// standard form; by reference temperature on another basis; none, on partial pressures in bar, forward
// only, per catalyst weight.
const std::string kReferencePartialPressureProcedure =
    "  set KMETHOD Reference\n  set CBASIS Partial pressure\n  set PRESUNIT N/sqm\n"
    "  reversible Yes\n  set REVPARAMCALC User-Specified\n";
const std::string kStandardPartialPressure = "  set CBASIS Partial pressure\n  set PRESUNIT N/sqm\n";
const std::string kReference = "  set KMETHOD Reference\n";
const std::string kNoneBarCatalyst =
    "  set CBASIS Partial pressure\n  set PRESUNIT bar\n  set RBASIS Cat-Wt\n";
class PowerLawListings : public ReactionListings, public ::testing::WithParamInterface<Branch> {};
TEST_P(PowerLawListings, Branch) {
  const Branch& c = GetParam();
  ExpectListing(LawListing<ZQ_POWERLAWRXNRATE>(c.kinetics, c.settings),
                std::string("reactions/powerlaw_") + c.name);
}
INSTANTIATE_TEST_SUITE_P(
    Reactions, PowerLawListings,
    ::testing::Values(
        Branch{"reference_partial_pressure_procedure",
               One("PowerLaw", kReferencePartialPressureProcedure, kProcedure)},
        Branch{"standard_partial_pressure", One("PowerLaw", kStandardPartialPressure)},
        Branch{"reference", One("PowerLaw", kReference)},
        Branch{"no_rate_constant_bar_catalyst", One("PowerLaw", kNoneBarCatalyst), {kOtherMethod}}),
    zq::test::CaseName());

const std::string kOneTerm = "  adsorption 1 A 1 C 1\n";

class LhhwListings : public ReactionListings, public ::testing::WithParamInterface<Branch> {};
TEST_P(LhhwListings, Branch) {
  const Branch& c = GetParam();
  ExpectListing(LawListing<ZQ_LHHWRXNRATE>(c.kinetics, c.settings), std::string("reactions/lhhw_") + c.name);
}
INSTANTIATE_TEST_SUITE_P(
    Reactions, LhhwListings,
    ::testing::Values(Branch{"reference_partial_pressure_procedure",
                             One("LHHW", kReferencePartialPressureProcedure + kOneTerm, kProcedure)},
                      Branch{"standard_partial_pressure", One("LHHW", kStandardPartialPressure + kOneTerm)},
                      Branch{"reference", One("LHHW", kReference + kOneTerm)},
                      Branch{"no_rate_constant_bar_catalyst_no_adsorption",
                             One("LHHW", kNoneBarCatalyst + "  set LHHW(1).NADSTERM 0\n"),
                             {kOtherMethod}},
                      Branch{"reversible_rigorous",
                             One("LHHW", "  reversible Yes\n  set KEQMETHOD Rigorous\n" + kOneTerm)}),
    zq::test::CaseName());

class GlhhwListings : public ReactionListings, public ::testing::WithParamInterface<Branch> {};
TEST_P(GlhhwListings, Branch) {
  const Branch& c = GetParam();
  ExpectListing(LawListing<ZQ_GLHHWRXNRATE>(c.kinetics, c.settings),
                std::string("reactions/glhhw_") + c.name);
}
INSTANTIATE_TEST_SUITE_P(
    Reactions, GlhhwListings,
    ::testing::Values(Branch{"reference_partial_pressure_procedure",
                             One("GLHHW", kReferencePartialPressureProcedure, kProcedure + kClassTerm)},
                      Branch{"standard_partial_pressure", One("GLHHW", kStandardPartialPressure, kClassTerm)},
                      Branch{"reference", One("GLHHW", kReference, kClassTerm)},
                      Branch{"no_rate_constant_bar_catalyst_no_adsorption",
                             One("GLHHW", kNoneBarCatalyst),
                             {kOtherMethod}}),
    zq::test::CaseName());

const std::string kNoProduct = "set CLSPARAM(1).EQUIL(1).USECONCPRODUCT false\n";
const std::string kRigorous = "  set KEQMETHOD Rigorous\n";

class EquilibriumListings : public ReactionListings, public ::testing::WithParamInterface<Branch> {};
TEST_P(EquilibriumListings, Branch) {
  const Branch& c = GetParam();
  ExpectListing(LawListing<ZQ_EQUILRXNRATE>(c.kinetics, c.settings),
                std::string("reactions/equil_") + c.name);
}
INSTANTIATE_TEST_SUITE_P(
    Reactions, EquilibriumListings,
    ::testing::Values(Branch{"correlation_without_product", One("Equil", "", kNoProduct)},
                      Branch{"correlation_product_procedure", One("Equil", "", kProcedure)},
                      Branch{"rigorous_vapour_without_product", One("Equil", kRigorous, kNoProduct)},
                      Branch{"rigorous_liquid_product", One("Equil", "  phase Liquid1\n" + kRigorous)},
                      Branch{
                          "rigorous_ions_product_procedure",
                          "components A B C D\nset POWMETHOD Procedure\nreaction R1 Equil\n  phase Liquid1\n"
                          "  stoich A -1 B -1 C 1\n  exponent A 1 B 1\n  set KEQMETHOD Rigorous\n"
                          "  set HASIONS Yes\n"}),
    zq::test::CaseName());

}  // namespace

namespace {

// The mole-fraction converter alone in a point, on each basis: one vapour reaction A = Water and one
// concentration type, the converter given its basis and phase.
struct Basis {
  const char* name;
  const char* basis;
  const char* phase;
};
void PrintTo(const Basis& c, std::ostream* out) { *out << c.name; }

class ConverterListings : public zq::test::ReactionTest, public ::testing::WithParamInterface<Basis> {};
TEST_P(ConverterListings, Basis) {
  const Basis& c = GetParam();
  Configure({"A", "Water"}, {{.name = "R1", .stoich = {{"A", -1}, {"Water", 1}}, .exponents = {{"A", 1}}}},
            {{"Vapor", "Mole fraction"}});
  auto* point = new zq::test::ReactionPoint<ZQ_MF2CONC>();
  point->AddRef();
  point->IRXNCFG.SetUserValue(WJValue("KVX"));
  point->SUB.CBASIS.SetUserValue(WJValue(c.basis));
  point->SUB.PHASE.SetUserValue(WJValue(c.phase));
  zq::test::StartCell();
  const auto result = Drive(*point);
  ExpectListing(OwnRounds(zq::test::Listing(point->SUB, result)), std::string("reactions/mf2conc_") + c.name);
  point->Release();
}
INSTANTIATE_TEST_SUITE_P(Bases, ConverterListings,
                         ::testing::Values(Basis{"mole_fraction", "Mole fraction", "Vapor"},
                                           Basis{"mass_fraction", "Mass fraction", "Vapor"},
                                           Basis{"molarity", "Molarity", "Vapor"},
                                           Basis{"molality", "Molality", "Liquid1"},
                                           Basis{"partial_pressure", "Partial pressure", "Vapor"},
                                           Basis{"mass_concentration", "Mass concentration", "Vapor"},
                                           Basis{"mole_gamma", "Mole gamma", "Liquid1"},
                                           Basis{"molal_gamma", "Molal gamma", "Liquid1"},
                                           Basis{"fugacity_vapour", "Fugacity", "Vapor"},
                                           Basis{"fugacity_liquid", "Fugacity", "Liquid1"},
                                           Basis{"activity_vapour", "Activity", "Vapor"},
                                           Basis{"activity_liquid", "Activity", "Liquid1"}),
                         zq::test::CaseName());

}  // namespace

#define ZQ_ALONE(X) extern "C" ZQ_##X* X##Factory();
// One entry per line: the formatter reflows a longer macro body differently on every pass.
// clang-format off
#define ZQ_REACTION_TYPES_ALONE(X) \
  X(ADSPARAM) \
  X(CSTOICHPARAM) \
  X(CUSTOMRXNPARAM) \
  X(CUSTOMVARSTRUCT) \
  X(EQUILCLSPARAM) \
  X(EQUILRXNPARAM) \
  X(GLHHWCLSPARAM) \
  X(GLHHWRXNPARAM) \
  X(KVXCLSPARAMUNION) \
  X(KVXRXNATTRDEF) \
  X(KVXRXNBASECFG) \
  X(KVXRXNCFG) \
  X(KVXRXNPARAMUNION) \
  X(LHHWRXNPARAM) \
  X(POWERLAWRXNPARAM) \
  X(RXNCLSDEFSTRUCT) \
  X(KVXRXNBASEMODEL) \
  X(KVXRXNBASECFGMODEL) \
  X(KVXRXNCONTAINER)
// clang-format on
ZQ_REACTION_TYPES_ALONE(ZQ_ALONE)
#undef ZQ_ALONE

namespace {

// Each structure, and each model that only holds others, as its factory creates it, driven alone.
struct Alone {
  const char* name;
  ZQ_ModelType* (*factory)();
};
void PrintTo(const Alone& c, std::ostream* out) { *out << c.name; }

class AloneListings : public zq::test::HostTest, public ::testing::WithParamInterface<Alone> {};
TEST_P(AloneListings, FromItsFactory) {
  ZQ_ModelType* type = GetParam().factory();
  ASSERT_NE(type, nullptr);
  std::string name = GetParam().name;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
  ExpectListing(zq::test::DriveListing(*type), "reactions/alone_" + name);
  type->Release();
}
#define ZQ_ALONE(X) Alone{#X, [] { return static_cast<ZQ_ModelType*>(X##Factory()); }},
const std::vector<Alone> kAlone{ZQ_REACTION_TYPES_ALONE(ZQ_ALONE)};
#undef ZQ_ALONE
INSTANTIATE_TEST_SUITE_P(Types, AloneListings, ::testing::ValuesIn(kAlone), zq::test::CaseName());

// Structures alone in the options their defaults leave out, one listing per structure holding a drive per
// setting: every rate unit and pressure unit the unit conversions know, and the units of a custom variable.
struct Setting {
  const char* title;
  std::vector<Option> options;
};
struct AloneSettings {
  const char* listing;
  ZQ_ModelType* (*factory)();
  std::vector<Setting> settings;
};
void PrintTo(const AloneSettings& c, std::ostream* out) { *out << c.listing; }

class AloneSettingListings : public zq::test::HostTest,
                             public ::testing::WithParamInterface<AloneSettings> {};
TEST_P(AloneSettingListings, EachSetting) {
  std::string text;
  for (const Setting& setting : GetParam().settings) {
    ZQ_ModelType* type = GetParam().factory();
    ASSERT_NE(type, nullptr);
    for (const Option& o : setting.options) {
      auto* p = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*type, o.path));
      EXPECT_NE(p, nullptr) << o.path;
      if (p != nullptr) p->SetUserValue(o.value);
    }
    zq::test::StartCell();
    text += std::string("# ") + setting.title + "\n" + zq::test::DriveListing(*type) + "\n";
    type->Release();
  }
  ExpectListing(text, std::string("reactions/") + GetParam().listing);
}

// Partial pressures in `unit`, with `more` options.
Setting PressureUnit(const char* unit, std::vector<Option> more = {}) {
  more.insert(more.begin(), {{"CBASIS", WJValue("Partial pressure")}, {"PRESUNIT", WJValue(unit)}});
  return {unit, more};
}
const char* const kPressureUnits[] = {"N/sqm",    "psi",     "atm",  "lbf/sqft", "bar",      "torr",
                                      "in-water", "kg/sqcm", "mmHg", "kPa",      "mm-water", "mbar",
                                      "psig",     "atmg",    "barg", "kg/sqcmg"};

std::vector<Setting> ReactionUnits() {
  // The rate units the pressure units do not vary, each beside one pressure unit.
  const std::vector<std::vector<Option>> rates = {
      {{"RATEUNITVOL", WJValue("mol/cc-s")}},
      {{"RBASIS", WJValue("Cat-Wt")}, {"RATEUNITCATWT", WJValue("kmol/kg-s")}},
      {{"RBASIS", WJValue("Cat-Wt")}, {"RATEUNITCATWT", WJValue("mol/gm-s")}}};
  std::vector<Setting> all;
  for (std::size_t i = 0; i < std::size(kPressureUnits); ++i)
    all.push_back(PressureUnit(kPressureUnits[i], i < rates.size() ? rates[i] : std::vector<Option>{}));
  return all;
}
std::vector<Setting> ClassUnits() {
  std::vector<Setting> all;
  for (const char* unit : kPressureUnits) all.push_back(PressureUnit(unit));
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Types, AloneSettingListings,
    ::testing::Values(AloneSettings{"alone_kvxrxnparamunion_units",
                                    [] { return static_cast<ZQ_ModelType*>(KVXRXNPARAMUNIONFactory()); },
                                    ReactionUnits()},
                      AloneSettings{"alone_glhhwclsparam_units",
                                    [] { return static_cast<ZQ_ModelType*>(GLHHWCLSPARAMFactory()); },
                                    ClassUnits()},
                      AloneSettings{"alone_customvarstruct_types",
                                    [] { return static_cast<ZQ_ModelType*>(CUSTOMVARSTRUCTFactory()); },
                                    {{"Pressure", {{"VARTYPE", WJValue("Pressure")}}},
                                     {"Temperature", {{"VARTYPE", WJValue("Temperature")}}}}}),
    zq::test::NameBy(&AloneSettings::listing));

// The configurations of the examples, as the host fills them from the files.
class ConfigurationListings : public zq::test::HostTest, public ::testing::WithParamInterface<const char*> {};
TEST_P(ConfigurationListings, OfTheExample) {
  std::string error;
  ZQ_KVXRXNCFG* cfg = zq::test::KineticsConfiguration(Example(std::string(GetParam()) + ".rxn"), &error);
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(error, "");
  zq::test::StartCell();
  ExpectListing(zq::test::DriveListing(*cfg), std::string("reactions/configuration_") + GetParam());
  cfg->Release();
}
INSTANTIATE_TEST_SUITE_P(Examples, ConfigurationListings,
                         ::testing::Values("powerlaw_pair", "lhhw_adsorption", "glhhw_equil_custom"),
                         zq::test::NameBy(std::identity()));

// The branches of the configuration's statements that the examples do not take: activity classes, a
// reversible liquid reaction whose reverse driving force holds a component of the forward one that is no
// reactant or product and one of neither, rates per volume and per catalyst weight in hours, partial
// pressures in a gauge unit for a reaction and for its GLHHW class, an equilibrium class without the
// concentration product, and the custom variable of a temperature.
class ConfigurationBranches : public zq::test::HostTest {};
TEST_F(ConfigurationBranches, TheExamplesLeaveOut) {
  const std::string kinetics =
      "components A B C D E\n"
      "set RXNACTDEF Act1 Act2\n"
      "set DUMMYCUSTOMVAR.VARTYPE Temperature\n"
      "set CLSPARAM(2).GLHHW(1).CBASIS Partial pressure\n"
      "set CLSPARAM(2).GLHHW(1).PRESUNIT atmg\n"
      "set CLSPARAM(3).EQUIL(1).USECONCPRODUCT false\n"
      "reaction R1 PowerLaw\n"
      "  phase Liquid1\n"
      "  stoich A -1 B 1\n"
      "  exponent A 1 D 1\n"
      "  reversible Yes\n"
      "  reverse-exponent A 2 B 1 D 1 E 1\n"
      "  set RATEUNITVOL lbmol/cuft-hr\n"
      "  set CBASIS Partial pressure\n"
      "  set PRESUNIT psig\n"
      "reaction R2 GLHHW\n"
      "  stoich A -1 C 1\n"
      "  exponent A 1\n"
      "  set RBASIS Cat-Wt\n"
      "  set RATEUNITCATWT kmol/kg-hr\n"
      "reaction R3 Equil\n"
      "  stoich C -1 E 1\n";
  std::string error;
  ZQ_KVXRXNCFG* cfg = zq::test::KineticsConfiguration(kinetics, &error);
  ASSERT_NE(cfg, nullptr);
  EXPECT_EQ(error, "");
  zq::test::StartCell();
  ExpectListing(zq::test::DriveListing(*cfg), "reactions/configuration_branches");
  cfg->Release();
}

}  // namespace

namespace {

// The type a path below a front or a rate law holds, by the member that holds it ("" for the root).
std::string TypeAt(const std::string& root, const std::string& path) {
  if (path.empty()) return root;
  std::vector<std::string> members;
  std::string member;
  for (std::size_t i = 0, depth = 0; i <= path.size(); ++i) {
    const char ch = i < path.size() ? path[i] : '.';
    if (ch == '(') ++depth;
    if (depth == 0 && ch == '.') {
      members.push_back(member);
      member.clear();
    } else if (depth == 0) {
      member += ch;
    }
    if (ch == ')') --depth;
  }
  const std::string& last = members.back();
  if (last == "LAW") return root;  // a rate law alone, below the point that holds its links
  const std::string parent = members.size() > 1 ? members[members.size() - 2] : "";
  if (root == "KVXRXNCFG") {  // the members of a configuration, its parameters per reaction and per class
    if (last == "GLHHW" || last == "EQUIL") return last + (parent == "CLSPARAM" ? "CLSPARAM" : "RXNPARAM");
    static const std::map<std::string, std::string> kParameters{
        {"RXNPARAM", "KVXRXNPARAMUNION"}, {"CLSPARAM", "KVXCLSPARAMUNION"},
        {"POWERLAW", "POWERLAWRXNPARAM"}, {"LHHW", "LHHWRXNPARAM"},
        {"CUSTOM", "CUSTOMRXNPARAM"},     {"ADSPARAM", "ADSPARAM"},
        {"CSTOICH", "CSTOICHPARAM"},      {"DUMMYCUSTOMVAR", "CUSTOMVARSTRUCT"},
        {"CUSTOMVARS", "CUSTOMVARSTRUCT"}};
    const auto found = kParameters.find(last);
    return found != kParameters.end() ? found->second : "?" + path;
  }
  if (last == "GLHHW") return parent == "CLSDIST" ? "GLHHWCLSDIST" : "GLHHWRXNRATE";
  static const std::map<std::string, std::string> kHeldAs{{"IRXNMODEL", "KVXRXNMODEL"},
                                                          {"IRXNCFGMODEL", "KVXRXNCFGMODEL"},
                                                          {"CALCDHRXN", "CALCDHRXN"},
                                                          {"EQUILCALC", "CALCKEQ"},
                                                          {"IDRVFORCE", "CALCCONC"},
                                                          {"DRVFORCE", "MF2CONC"},
                                                          {"CLSDIST", "KVXCLSDISTUNION"},
                                                          {"RXNDIST", "KVXRXNDISTUNION"},
                                                          {"POWERLAW", "POWERLAWRXNRATE"},
                                                          {"LHHW", "LHHWRXNRATE"},
                                                          {"EQUIL", "EQUILRXNRATE"},
                                                          {"CUSTOM", "CUSTOMRXNRATE"},
                                                          {"SUB", "MF2CONC"}};
  const auto found = kHeldAs.find(last);
  return found != kHeldAs.end() ? found->second : "?" + path;
}

}  // namespace

namespace {

// Every listing of this file and the type at its root.
struct Kept {
  const char* listing;
  const char* root;
};
const std::vector<Kept> kKept{
    {"reactions/front_powerlaw_pair", "KVXRXNRATE"},
    {"reactions/front_lhhw_adsorption", "KVXRXNRATE"},
    {"reactions/front_glhhw_equil_custom", "KVXRXNRATE"},
    {"reactions/front_lhhw_reversible", "KVXRXNRATE"},
    {"reactions/front_two_phases", "KVXRXNRATE"},
    {"reactions/front_glhhw_class_term", "KVXRXNRATE"},
    {"reactions/front_glhhw_class_term_procedure", "KVXRXNRATE"},
    {"reactions/front_glhhw_class_without_term", "KVXRXNRATE"},
    {"reactions/custom_front", "KVXRXNRATECUSTOM"},
    {"reactions/custom_front_liquid", "KVXRXNRATECUSTOM"},
    {"reactions/plug_front", "KVXPLUGRXNRATE"},
    {"reactions/plug_front_liquid", "KVXPLUGRXNRATE"},
    {"reactions/plug_custom_front", "KVXPLUGRXNRATECUSTOM"},
    {"reactions/plug_custom_front_liquid", "KVXPLUGRXNRATECUSTOM"},
    {"reactions/powerlaw_reference_partial_pressure_procedure", "POWERLAWRXNRATE"},
    {"reactions/powerlaw_standard_partial_pressure", "POWERLAWRXNRATE"},
    {"reactions/powerlaw_reference", "POWERLAWRXNRATE"},
    {"reactions/powerlaw_no_rate_constant_bar_catalyst", "POWERLAWRXNRATE"},
    {"reactions/lhhw_reference_partial_pressure_procedure", "LHHWRXNRATE"},
    {"reactions/lhhw_standard_partial_pressure", "LHHWRXNRATE"},
    {"reactions/lhhw_reference", "LHHWRXNRATE"},
    {"reactions/lhhw_no_rate_constant_bar_catalyst_no_adsorption", "LHHWRXNRATE"},
    {"reactions/glhhw_reference_partial_pressure_procedure", "GLHHWRXNRATE"},
    {"reactions/glhhw_standard_partial_pressure", "GLHHWRXNRATE"},
    {"reactions/glhhw_reference", "GLHHWRXNRATE"},
    {"reactions/glhhw_no_rate_constant_bar_catalyst_no_adsorption", "GLHHWRXNRATE"},
    {"reactions/equil_correlation_without_product", "EQUILRXNRATE"},
    {"reactions/equil_correlation_product_procedure", "EQUILRXNRATE"},
    {"reactions/equil_rigorous_vapour_without_product", "EQUILRXNRATE"},
    {"reactions/equil_rigorous_liquid_product", "EQUILRXNRATE"},
    {"reactions/equil_rigorous_ions_product_procedure", "EQUILRXNRATE"},
    {"reactions/mf2conc_mole_fraction", "REACTIONPOINT"},
    {"reactions/mf2conc_mass_fraction", "REACTIONPOINT"},
    {"reactions/mf2conc_molarity", "REACTIONPOINT"},
    {"reactions/mf2conc_molality", "REACTIONPOINT"},
    {"reactions/mf2conc_partial_pressure", "REACTIONPOINT"},
    {"reactions/mf2conc_mass_concentration", "REACTIONPOINT"},
    {"reactions/mf2conc_mole_gamma", "REACTIONPOINT"},
    {"reactions/mf2conc_molal_gamma", "REACTIONPOINT"},
    {"reactions/mf2conc_fugacity_vapour", "REACTIONPOINT"},
    {"reactions/mf2conc_fugacity_liquid", "REACTIONPOINT"},
    {"reactions/mf2conc_activity_vapour", "REACTIONPOINT"},
    {"reactions/mf2conc_activity_liquid", "REACTIONPOINT"},
    {"reactions/front_activities_class_partial_pressure", "KVXRXNRATE"},
    {"reactions/front_reaction_outside_list", "KVXRXNRATE"},
    {"reactions/lhhw_reversible_rigorous", "LHHWRXNRATE"},
    {"reactions/configuration_powerlaw_pair", "KVXRXNCFG"},
    {"reactions/configuration_lhhw_adsorption", "KVXRXNCFG"},
    {"reactions/configuration_glhhw_equil_custom", "KVXRXNCFG"},
    {"reactions/configuration_branches", "KVXRXNCFG"},
};

// The listings of a structure or holder alone, and of each in the settings its defaults leave out: only
// what the root itself hands over counts, what it holds being there as its defaults make it.
const std::vector<Kept> kKeptAlone{
#define ZQ_ALONE(X) {"reactions/alone_" #X, #X},
    ZQ_REACTION_TYPES_ALONE(ZQ_ALONE)
#undef ZQ_ALONE
        {"reactions/alone_kvxrxnparamunion_units", "KVXRXNPARAMUNION"},
    {"reactions/alone_glhhwclsparam_units", "GLHHWCLSPARAM"},
    {"reactions/alone_customvarstruct_types", "CUSTOMVARSTRUCT"},
};

// The classes whose bases run statements of their own, and the base: its statements come first, at the
// level below.
const std::map<std::string, std::string> kBase{{"KVXRXNCFG", "KVXRXNBASECFG"},
                                               {"KVXRXNCFGMODEL", "KVXRXNBASECFGMODEL"},
                                               {"KVXRXNMODEL", "KVXRXNBASEMODEL"}};

// What the kept listings reach, per type wherever it is held.
std::map<std::string, zq::test::Reached> ReachedByType() {
  std::map<std::string, zq::test::Reached> byType;
  auto add = [&](const std::string& typeName, const zq::test::Reached& at) {
    zq::test::Reached& type = byType[typeName];
    type.equations.insert(at.equations.begin(), at.equations.end());
    type.conditions.insert(at.conditions.begin(), at.conditions.end());
    type.statements.insert(at.statements.begin(), at.statements.end());
    for (const std::string& site : at.sites) {
      // "<name>: <class> key <key> mode ...": the class and key name the site.
      const std::size_t start = site.find(": ") + 2, mode = site.find(" mode ");
      type.sites.insert(site.substr(start, mode - start));
    }
    for (const auto& [below, statements] : at.bases) {
      std::string base = typeName;
      for (int k = 0; k < below; ++k) {
        const auto found = kBase.find(base);
        base = found != kBase.end() ? found->second : "?base of " + base;
      }
      byType[base].statements.insert(statements.begin(), statements.end());
    }
  };
  for (const Kept& kept : kKept)
    for (const auto& [path, at] : zq::test::ListingsReach({kept.listing}).at)
      add(TypeAt(kept.root, path), at);
  for (const Kept& kept : kKeptAlone) {
    std::string listing = kept.listing;
    std::transform(listing.begin(), listing.end(), listing.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    add(kept.root, zq::test::ListingsReach({listing}, ""));
  }
  return byType;
}

// A type's every equation name, run-time condition, procedure site ("<class> key <key>") and assignment
// statement.
struct Complete {
  const char* type;
  std::set<std::string> equations, conditions, sites;
  zq::test::StatementTable statements;
};
void PrintTo(const Complete& c, std::ostream* out) { *out << c.type; }

std::set<std::string> Numbered(const char* prefix, int first, int last) {
  std::set<std::string> names;
  for (int n = first; n <= last; ++n) names.insert(prefix + std::to_string(n));
  return names;
}
std::set<std::string> Plus(std::set<std::string> a, std::initializer_list<const char*> b) {
  a.insert(b.begin(), b.end());
  return a;
}

class ReactionReach : public ::testing::TestWithParam<Complete> {};

TEST_P(ReactionReach, TheListingsReachEveryEquationConditionAndSite) {
  const Complete& c = GetParam();
  static const std::map<std::string, zq::test::Reached> reached = ReachedByType();
  const auto found = reached.find(c.type);
  const zq::test::Reached none;
  const zq::test::Reached& at = found != reached.end() ? found->second : none;
  EXPECT_EQ(at.equations, c.equations);
  EXPECT_EQ(at.conditions, c.conditions);
  EXPECT_EQ(at.sites, c.sites);
  EXPECT_EQ(zq::test::StatementDifferences(c.statements, at.statements), "");
}

TEST(ReactionReachPaths, EveryPathOfTheListingsHoldsAKnownType) {
  for (const auto& [type, at] : ReachedByType()) EXPECT_NE(type[0], '?') << type;
}

INSTANTIATE_TEST_SUITE_P(
    Types, ReactionReach,
    ::testing::Values(
        Complete{"KVXRXNRATE",
                 Numbered("ZQ_Eqn", 1, 14),
                 {},
                 {"ZQProc_PMOLWEIGHTS key 116628880", "ZQProc_PDENS_MOL_LIQ key 116629136",
                  "ZQProc_PDENS_MOL_VAP key 116629392"},
                 {1, 4}},
        Complete{"KVXRXNRATECUSTOM",
                 Numbered("ZQ_Eqn", 1, 14),
                 {},
                 {"ZQProc_PMOLWEIGHTS key 116631632", "ZQProc_PDENS_MOL_LIQ key 116631312",
                  "ZQProc_PDENS_MOL_VAP key 116630288"},
                 {1, 5}},
        Complete{"KVXPLUGRXNRATE",
                 Numbered("ZQ_Eqn", 1, 14),
                 {},
                 {"ZQProc_PMOLWEIGHTS key 116622800", "ZQProc_PDENS_MOL_LIQ key 116622224",
                  "ZQProc_PDENS_MOL_VAP key 116622992"},
                 {1, 12}},
        Complete{"KVXPLUGRXNRATECUSTOM",
                 Numbered("ZQ_Eqn", 1, 12),
                 {},
                 {"ZQProc_PMOLWEIGHTS key 116624976", "ZQProc_PDENS_MOL_LIQ key 116625360",
                  "ZQProc_PDENS_MOL_VAP key 116624336"},
                 {1, 13}},
        Complete{"KVXRXNMODEL", Numbered("ZQ_Eqn", 1, 6), {}, {}, {1, 11}},
        Complete{"KVXRXNDISTUNION",
                 {"ZQ_Eqn1"},
                 {},
                 {},
                 {1,
                  14,
                  {{7,
                    "a dispatcher is an element of the per-point model, which names its reaction before the "
                    "dispatcher runs"}}}},
        Complete{"KVXRXNCFGMODEL", Numbered("ZQ_Eqn", 1, 3), {}, {}, {1, 14}},
        Complete{"CALCDHRXN",
                 Numbered("ZQ_Eqn", 1, 24),
                 {},
                 {"ZQProc_PENTH_MOL_VAP key 116568976", "ZQProc_PENTH_MOL_VAP key 116569104",
                  "ZQProc_PENTH_MOL_LIQ key 116568464", "ZQProc_PENTH_MOL_LIQ key 116568528"},
                 {1, 6}},
        Complete{"CALCCONC", Numbered("ZQ_Eqn", 1, 3), {}, {}, {1, 0}},
        Complete{"MF2CONC",
                 Numbered("ZQ_Eqn", 1, 20),
                 {"ZQ_If5", "ZQ_If10"},
                 {"ZQProc_PACT_COEFF_LIQ key 116577808", "ZQProc_PACT_COEFF_LIQ key 116577232",
                  "ZQProc_PFUGA_VAP key 116579216", "ZQProc_PFUGA_LIQ key 116580432",
                  "ZQProc_PFUGA_VAP key 116579152", "ZQProc_PFUGA_LIQ key 116578704"},
                 {1, 4}},
        Complete{"CALCKEQ",
                 {"ZQ_Eqn1", "LnKeqTermCorr", "KeqTermCorr", "ZQ_Eqn4", "ZQ_Eqn5", "LnKeqTermRig", "ZQ_Eqn7",
                  "ZQ_Eqn8", "LnKeqTermRigElec", "ZQ_Eqn10"},
                 {},
                 {"ZQProc_PGIBBS_MOL_IDLGAS key 116586064", "ZQProc_PKEQ_ELEC key 116586448"},
                 {1, 11}},
        Complete{"GLHHWCLSDIST",
                 {"LnKadsTerm", "KadsTerm", "ZQ_Eqn3", "ZQ_Eqn4", "ZQ_Eqn5", "AdsExpressTerm", "ZQ_Eqn6"},
                 {},
                 {"ZQProc_PPOW key 116580944"},
                 {1, 18}},
        Complete{"POWERLAWRXNRATE",
                 Plus(Numbered("ZQ_Eqn", 20, 22),
                      {"ZQ_Eqn14", "ZQ_Eqn15", "ZQ_Eqn16", "ZQ_Eqn17", "ZQ_Eqn18", "RateConstantP",
                       "RateConstant", "ZQ_Eqn6", "ZQ_Eqn7", "ZQ_Eqn8", "ZQ_Eqn9", "DFTerm", "DFConst",
                       "DFConstRev", "RateConstantRev", "DFTermrev", "ReactionRate"}),
                 {},
                 {"ZQProc_PPOW key 116589456", "ZQProc_PPOW key 116589008"},
                 {1, 35}},
        Complete{"LHHWRXNRATE",
                 Plus(Numbered("ZQ_Eqn", 25, 28),
                      {"ZQ_Eqn19",  "ZQ_Eqn20",       "ZQ_Eqn21",      "ZQ_Eqn22",     "ZQ_Eqn23",
                       "ZQ_Eqn1",   "LnKadsTerm",     "KadsTerm",      "ZQ_Eqn4",      "ZQ_Eqn5",
                       "ZQ_Eqn6",   "AdsExpressTerm", "RateConstantP", "RateConstant", "ZQ_Eqn13",
                       "ZQ_Eqn14",  "DFTerm",         "DFConst",       "DFConstRev",   "RateConstantRev",
                       "DFTermrev", "ReactionRate"}),
                 {},
                 {"ZQProc_PPOW key 116596112", "ZQProc_PPOW key 116595984", "ZQProc_PPOW key 116598352"},
                 {1, 48}},
        Complete{"GLHHWRXNRATE",
                 Plus(Numbered("ZQ_Eqn", 19, 21),
                      {"ZQ_Eqn13", "ZQ_Eqn14", "ZQ_Eqn15", "ZQ_Eqn16", "ZQ_Eqn17", "RateConstantP",
                       "RateConstant", "ConcU", "ZQ_Eqn7", "ZQ_Eqn8", "DFTerm", "DFConst", "DFConstRev",
                       "RateConstantRev", "DFTermrev", "ReactionRate"}),
                 {},
                 {"ZQProc_PPOW key 116602448", "ZQProc_PPOW key 116604240"},
                 {1, 34}},
        Complete{
            "EQUILRXNRATE",
            {"ZQ_Eqn1",  "ZQ_Eqn2",     "ZQ_Eqn3",      "ZQ_Eqn4",  "ZQ_Eqn5",      "ZQ_Eqn6",  "VapFugCoef",
             "VapAct",   "LiqFugCoef",  "LiqAct",       "ActCoeff", "ElecAct",      "ZQ_Eqn13", "ZQ_Eqn14",
             "ZQ_Eqn15", "SSEquilRate", "DynEquilRate", "ZQ_Eqn18", "EquilRateRig", "ZQ_Eqn20", "EquilRate"},
            {"ZQ_If10", "ZQ_If12", "ZQ_If13"},
            {"ZQProc_PSOLMODE key 116606352", "ZQProc_PPOW key 116607952", "ZQProc_PFUGA_VAP key 116609040",
             "ZQProc_PFUGA_LIQ key 116608784", "ZQProc_PACT_COEFF_LIQ key 116608720",
             "ZQProc_PPOW key 116608656"},
            {1, 22}},
        Complete{"CUSTOMRXNRATE", {"ZQ_Eqn1"}, {}, {}, {1, 11}},
        Complete{"KVXRXNBASEMODEL", {}, {}, {}, {1, 17}}, Complete{"KVXRXNBASECFGMODEL", {}, {}, {}, {1, 5}},
        Complete{"KVXCLSDISTUNION", {}, {}, {}, {1, 3}}, Complete{"KVXRXNCONTAINER", {}, {}, {}, {1, 1}},
        Complete{"KVXRXNBASECFG", {}, {}, {}, {1, 16}}, Complete{"KVXRXNCFG", {}, {}, {}, {1, 12}},
        Complete{"KVXRXNPARAMUNION", {}, {}, {}, {1, 80}}, Complete{"KVXCLSPARAMUNION", {}, {}, {}, {1, 5}},
        Complete{"KVXRXNATTRDEF", {}, {}, {}, {1, 0}}, Complete{"RXNCLSDEFSTRUCT", {}, {}, {}, {1, 0}},
        Complete{"POWERLAWRXNPARAM", {}, {}, {}, {1, 32}}, Complete{"LHHWRXNPARAM", {}, {}, {}, {1, 43}},
        Complete{"GLHHWRXNPARAM", {}, {}, {}, {1, 32}}, Complete{"GLHHWCLSPARAM", {}, {}, {}, {1, 33}},
        Complete{"EQUILRXNPARAM", {}, {}, {}, {1, 0}}, Complete{"EQUILCLSPARAM", {}, {}, {}, {1, 6}},
        Complete{"CUSTOMRXNPARAM", {}, {}, {}, {1, 0}}, Complete{"CUSTOMVARSTRUCT", {}, {}, {}, {1, 5}},
        Complete{"ADSPARAM", {}, {}, {}, {1, 4}}, Complete{"CSTOICHPARAM", {}, {}, {}, {1, 1}}),
    zq::test::NameBy(&Complete::type));

}  // namespace
