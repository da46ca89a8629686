// The solid and mixture-entropy submodels: their tables, and every phase state and method of the
// mixture entropy.
#include <gtest/gtest.h>

#include <set>

#include "library/properties/mixture_entropy.h"
#include "library/properties/solid.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/case_name.h"

// The factories are declared here with C linkage and called directly, so each test builds a fresh
// submodel through the same entry point the host uses.
extern "C" ZQ_PROPS_SOLID* PROPS_SOLIDFactory();
extern "C" ZQ_PROPS_ENTR* PROPS_ENTRFactory();

namespace {

using zq::test::Equations;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Statements;

// Adds nothing to PropertyTest; the parameterized fixtures below derive from it so that every test
// here shares one suite name.
class SolidAndEntropy : public zq::test::PropertyTest {};

// The solid has no local branch: the method option selects nothing, and each property has its group.
TEST_F(SolidAndEntropy, SolidDeclaresItsThreeRigorousProceduresWhateverTheMethod) {
  // Both method values must give the same equations and statements; SCOPED_TRACE tags any failure
  // with the mode that produced it.
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    // The expected groups @1 to @3 assume the static group counter starts at zero, and the first
    // iteration's model leaves it advanced.
    ZQ_ModelType::m_stLastGroup = 0;
    Instance m(PROPS_SOLIDFactory());
    // Set after the Instance is made, because the global only exists once a submodel linking it
    // has been registered.
    SetGlobal("GLOBALPROPMODE", WJValue(mode));
    // Statements taken from this mark on belong to this model's walk alone, not to construction or
    // earlier iterations.
    std::size_t mark = JournalMark();
    zq::test::ExpectWalksAgree(*m);
    // Each property gets its own group and a procedure in mode 0 with the component list and flag
    // 0; there is no mode-5 parameter call as the local vapour method has.
    EXPECT_EQ(Equations(*m), (std::vector<std::string>{"Rig_enth_mol_sol@1 WJ55IF_gpisex mode 0 list flag 0",
                                                       "Rig_dens_mol_sol@2 WJ55IF_gpismx mode 0 list flag 0",
                                                       "Rig_molweight@3 WJ55IF_gpi0wx mode 0 list flag 0"}));
    EXPECT_EQ(m->OwnEqnCount(), 3);
    std::vector<std::string> statements = Statements(mark);
    // The default list holds three components, so X(C), the last composition assigned, gets 1/3.
    EXPECT_EQ(statements.back(), "stmt 11 X(C) := 0.3333333333333333");
    EXPECT_EQ(statements.size(), 13u) << "five globals, PROPMODE, four bounds and three X";
  }
}

TEST_F(SolidAndEntropy, SolidWithoutComponentsPassesEmptyCompositions) {
  // With no components, the composition array has no elements to assign.
  Components({});
  Instance m(PROPS_SOLIDFactory());
  std::size_t mark = JournalMark();
  zq::test::ExpectWalksAgree(*m);
  // Only the first eight characters are compared, so any statement numbered 11, the composition
  // statement, fails whatever its target.
  for (const std::string& s : Statements(mark)) EXPECT_NE(s.substr(0, 8), "stmt 11 ") << s;
  EXPECT_EQ(m->m_procNonZeros, 3 + 3 + 1) << "T and P with the output; the molar weight its output alone";
}

// One VALIDPHASES text and method, with the equation strings expected in declaration order.
struct PhaseCase {
  const char* validPhases;
  const char* mode;
  std::vector<std::string> equations;
};
// Lets gtest print a failing case field by field instead of as raw bytes.
void PrintTo(const PhaseCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "validPhases", c.validPhases, "mode", c.mode, "equations", c.equations);
}
// A blank and a hyphen between the phases would give the same name.
std::string PhasesAndMode(const char* validPhases, const char* mode) {
  // The phase text becomes part of the test name with blanks spelled out, so "Vapor Liquid" and
  // "Vapor-Liquid" get different names.
  return zq::test::NameOf(zq::test::Spell(validPhases, ' ', "Blank"), mode);
}

// Shared by the single-phase and mixed rigorous cases; every entropy equation lands in group 1.
const char* kVapor = "Rig_entr_mol_vap@1 WJ55IF_gpidvsx mode 0 list flag 0";
const char* kLiquid = "Rig_entr_mol_liq@1 WJ55IF_gpidlsx mode 0 list flag 0";

class EntropyPhases : public SolidAndEntropy, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(EntropyPhases, DeclareTheEntropiesOfThePresentPhases) {
  const PhaseCase& c = GetParam();
  Instance m(PROPS_ENTRFactory());
  SetGlobal("GLOBALPROPMODE", WJValue(c.mode));
  // VALIDPHASES is set as a user's value, so it outranks any default the submodel assigns.
  SetUser(&m->VALIDPHASES, WJValue(c.validPhases));
  zq::test::ExpectWalksAgree(*m);
  EXPECT_EQ(Equations(*m), c.equations);
  // The explicit mixing equation counts once, just as each procedure call does.
  EXPECT_EQ(m->OwnEqnCount(), static_cast<int>(c.equations.size()));
}

// Phase names match whatever their case; the local method puts a mode-5 parameter call with the
// list before each phase's entropy call, which takes no list. Mixed states add the explicit mixing
// equation, and the free-water state gives its second liquid other routines, while the
// liquid-liquid state repeats the first liquid's.
INSTANTIATE_TEST_SUITE_P(
    Table, EntropyPhases,
    ::testing::Values(
        PhaseCase{"Vapor-Only", "Rigorous", {kVapor}},
        PhaseCase{"Vapor-Only",
                  "Local",
                  {"Local_Property_Params@1 WJ55IF_gplvsp mode 5 list flag 1",
                   "Local_Entropy@1 WJ55IF_wvqvsx mode 0 nolist flag 0"}},
        PhaseCase{"liquid-only", "Rigorous", {kLiquid}},
        PhaseCase{"Liquid-Only",
                  "Local",
                  {"Local_Property_Params@1 WJ55IF_gpllsp mode 5 list flag 1",
                   "Local_Entropy@1 WJ55IF_wvqlsx mode 0 nolist flag 0"}},
        PhaseCase{"VAPOR-LIQUID", "Rigorous", {kVapor, kLiquid, "Molar_Entropy@1: S - (VF * SV + LF * SL)"}},
        PhaseCase{"Vapor-Liquid",
                  "Local",
                  {"Local_Property_Params_v@1 WJ55IF_gplvsp mode 5 list flag 1",
                   "Local_Entropy_v@1 WJ55IF_wvqvsx mode 0 nolist flag 0",
                   "Local_Property_Params_l@1 WJ55IF_gpllsp mode 5 list flag 1",
                   "Local_Entropy_l@1 WJ55IF_wvqlsx mode 0 nolist flag 0",
                   "Molar_Entropy@1: S - (VF * SV + LF * SL)"}},
        PhaseCase{"Vapor-Liquid-FreeWater",
                  "Rigorous",
                  {kVapor, "Rig_entr_mol_liq1@1 WJ55IF_gpidlsx mode 0 list flag 0",
                   "Rig_entr_mol_liq2@1 WJ55IF_gpidlsw mode 0 list flag 0",
                   "Molar_Entropy@1: S - (VF * SV + LF1 * SL1 + LF2 * SL2)"}},
        PhaseCase{"Vapor-Liquid-FreeWater",
                  "Local",
                  {"Local_Property_Params_v@1 WJ55IF_gplvsp mode 5 list flag 1",
                   "Local_Entropy_v@1 WJ55IF_wvqvsx mode 0 nolist flag 0",
                   "Local_Property_Params_l1@1 WJ55IF_gpllsp mode 5 list flag 1",
                   "Local_Entropy_l1@1 WJ55IF_wvqlsx mode 0 nolist flag 0",
                   "Local_Property_Params_l2@1 WJ55IF_gplwsp mode 5 list flag 1",
                   "Local_Entropy_l2@1 WJ55IF_wvqwsx mode 0 nolist flag 0",
                   "Molar_Entropy@1: S - (VF * SV + LF1 * SL1 + LF2 * SL2)"}},
        PhaseCase{"Vapor-Liquid-Liquid",
                  "Rigorous",
                  {kVapor, "Rig_entr_mol_liq1@1 WJ55IF_gpidlsx mode 0 list flag 0",
                   "Rig_entr_mol_liq2@1 WJ55IF_gpidlsx mode 0 list flag 0",
                   "Molar_Entropy@1: S - (VF * SV + LF1 * SL1 + LF2 * SL2)"}},
        PhaseCase{"Vapor-Liquid-Liquid",
                  "Local",
                  {"Local_Property_Params_v@1 WJ55IF_gplvsp mode 5 list flag 1",
                   "Local_Entropy_v@1 WJ55IF_wvqvsx mode 0 nolist flag 0",
                   "Local_Property_Params_l1@1 WJ55IF_gpllsp mode 5 list flag 1",
                   "Local_Entropy_l1@1 WJ55IF_wvqlsx mode 0 nolist flag 0",
                   "Local_Property_Params_l2@1 WJ55IF_gpllsp mode 5 list flag 1",
                   "Local_Entropy_l2@1 WJ55IF_wvqlsx mode 0 nolist flag 0",
                   "Molar_Entropy@1: S - (VF * SV + LF1 * SL1 + LF2 * SL2)"}},
        // A text matching none of the five states declares nothing, as the type is meant to.
        PhaseCase{"", "Rigorous", {}}, PhaseCase{"Vapor Liquid", "Local", {}}),
    zq::test::NameBy([](const PhaseCase& c) { return PhasesAndMode(c.validPhases, c.mode); }));

// The properties each phase state leaves out of every equation and argument.
struct UnusedCase {
  // The VALIDPHASES text, matched as in the phase table.
  const char* validPhases;
  const char* mode;
  // Variable names, without index, that no emitted token may reference.
  std::vector<std::string> unused;
};
void PrintTo(const UnusedCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "validPhases", c.validPhases, "mode", c.mode, "unused", c.unused);
}

class EntropyUnused : public SolidAndEntropy, public ::testing::WithParamInterface<UnusedCase> {};

// Checks the tokens actually emitted, not the property list, so a property that is declared but
// never referenced passes.
TEST_P(EntropyUnused, StayOutOfEveryEquation) {
  const UnusedCase& c = GetParam();
  Instance m(PROPS_ENTRFactory());
  SetGlobal("GLOBALPROPMODE", WJValue(c.mode));
  SetUser(&m->VALIDPHASES, WJValue(c.validPhases));
  zq::test::ExpectWalksAgree(*m);
  std::set<std::string> used;
  // Cutting at '(' folds X(A) and X(B) into X; a name without an index has no '(' and is kept
  // whole.
  for (const zq::host::Emitted& e : m->Emissions())
    for (const auto& t : e.tokens)
      if (t.kind == zq::host::Token::Variable) used.insert(t.text.substr(0, t.text.find('(')));
  for (const std::string& name : c.unused) EXPECT_EQ(used.count(name), 0u) << name;
}

// The free-water state uses X1 and LF1 but neither X2 nor the single-liquid X, LF and SL; the
// liquid-only state never touches vapour Y.
INSTANTIATE_TEST_SUITE_P(
    Table, EntropyUnused,
    ::testing::Values(UnusedCase{"Vapor-Only", "Rigorous", {"VF", "LF", "SV", "SL", "X", "X1", "X2"}},
                      UnusedCase{"Liquid-Only", "Local", {"VF", "LF", "SV", "SL", "Y", "DSIDV"}},
                      UnusedCase{"Vapor-Liquid", "Local", {"X1", "X2", "LF1", "LF2", "SL1", "SL2", "DSIDL2"}},
                      UnusedCase{"Vapor-Liquid-FreeWater", "Rigorous", {"X", "LF", "X2", "SL"}},
                      UnusedCase{"Vapor-Liquid-FreeWater", "Local", {"X", "LF", "X2", "SL"}},
                      UnusedCase{"Vapor-Liquid-Liquid", "Local", {"X", "LF", "SL"}}),
    zq::test::NameBy([](const UnusedCase& c) { return PhasesAndMode(c.validPhases, c.mode); }));

TEST_F(SolidAndEntropy, EntropyAssignsItsFourCompositionsAndNothingElse) {
  Components({"A", "B"});
  Instance m(PROPS_ENTRFactory());
  // Dimensions must be set first so that Y, X, X1 and X2 each have elements A and B to assign.
  m->SetDims();
  std::size_t mark = JournalMark();
  m->ExecuteAssignments(5, 2);
  std::vector<std::string> statements = Statements(mark);
  // The first ten statements are the globals, PROPMODE and bounds; after them, each of the four
  // compositions gets 1/2 per component for two components, numbered 11 to 14.
  EXPECT_EQ(std::vector<std::string>(statements.begin() + 10, statements.end()),
            (std::vector<std::string>{"stmt 11 Y(A) := 0.5", "stmt 11 Y(B) := 0.5", "stmt 12 X(A) := 0.5",
                                      "stmt 12 X(B) := 0.5", "stmt 13 X1(A) := 0.5", "stmt 13 X1(B) := 0.5",
                                      "stmt 14 X2(A) := 0.5", "stmt 14 X2(B) := 0.5"}));
  // The mixture entropy's PROPMODE description differs from the vapour submodel's "Property
  // calculation method".
  EXPECT_STREQ(m->PROPMODE.Description(), "Physical property calculation method");
}

}  // namespace
