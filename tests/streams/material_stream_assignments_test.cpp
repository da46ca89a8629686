// The material stream's assignments: its globals, the internal sets per option, the statements that run
// for a grid of options with their values, and the statements that are not carried out: one whose element
// the host has not created yet, and an even split over no components.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/streams/material_stream_support.h"
#include "tests/support/case_name.h"

namespace {

using zq::host::Call;
using zq::test::Instance;
using namespace zq::test::stream;
using zq::test::With;

// Adds nothing to HostTest. The parameterised fixtures below derive from it so they share its
// setup.
class MaterialStreamAssignments : public zq::test::HostTest {};

// A default stream over A, B, C with nothing connected: the statements of a settled round, in the order
// they run.
TEST_F(MaterialStreamAssignments, DefaultStreamRunsItsStatementsInOrder) {
  Instance stream(MATERIALSTREAMFactory());
  // Drive returns the statements of a settled round, in the order they ran.
  const std::vector<Statement> statements = Drive(*stream);
  // Range includes both ends, so this is statements 1 to 29. The same holds below: Range(30, 50)
  // counts the 21 sets.
  std::vector<int> expected = Range(1, 29);
  for (int n : Range(51, 70)) expected.push_back(n);
  // 72, 73, 109 and 178 appear three times because they run once per component A, B and C.
  for (int n : {72, 72, 72, 73, 73, 73, 77, 84, 85, 96, 97}) expected.push_back(n);
  // Statements 98 to 102 likewise run once per component, giving three entries each.
  for (int n : {98, 99, 100, 101, 102})
    for (int k = 0; k < 3; ++k) expected.push_back(n);
  for (int n : {104, 105, 106, 107, 108, 109, 109, 109, 110, 111, 116, 117, 119, 120, 126})
    expected.push_back(n);
  for (int n : Range(148, 155)) expected.push_back(n);
  for (int n : {156, 157, 159, 160, 162, 163, 164})
    for (int k = 0; k < 3; ++k) expected.push_back(n);
  for (int n : {169, 173, 174, 178, 178, 178, 184, 185, 205, 206, 207, 208, 209}) expected.push_back(n);
  // The whole sequence is compared in order. A statement that moves, disappears or runs once more
  // than expected fails here, and the rendered round is printed.
  EXPECT_EQ(Numbers(statements), expected) << Rendered(statements);

  const std::string text = Rendered(statements);
  // With three components an even split is 1/3, rendered as 0.3333333333333333. The CAUSRATTS
  // fragment lacks its closing brace, so only the start of a longer set is matched.
  for (const char* line :
       {"72 IN_F.Z(A) := 0.3333333333333333", "101 ZN(C) := 0.3333333333333333",
        "98 ZR(B) := 0.3333333333333333", "126 PFLASH2(1).FLASHBASIS := \"Equation\"", "169 FR.SPEC := 4",
        "77 FEEDINDEX := {\"A\", \"B\", \"C\"}", "105 T.UPPER := 9726.85", "106 T.LOWER := -253.15",
        "7 CAUSRATTS := {\"ELEM1\", \"ELEM10\""})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The holder's option outranks the element's own default.
  EXPECT_STREQ(stream->PFLASH2.find(1)->FLASHBASIS.v(), "Equation");
  // In a settled default round every statement is accepted, unlike the first call tested next.
  for (const Statement& s : statements) EXPECT_TRUE(s.accepted) << s.n << " " << s.target;
}

// The first call on a fresh stream: PFLASH2's set was empty when the pass began (TRUECOMPS still held its
// own default), so statement 126 finds no element and is not carried out; the element comes with the set.
TEST_F(MaterialStreamAssignments, FirstCallSkipsTheElementNotCreatedYet) {
  Instance stream(MATERIALSTREAMFactory());
  // SetDims sizes the stream before a single assignment pass is run by hand, instead of through
  // Drive.
  stream->SetDims();
  // Only journal entries added after the mark belong to this one call.
  const std::size_t mark = zq::test::JournalMark();
  stream->ExecuteAssignments(zq::host::Driver::kA, 0);
  bool statement126 = false;
  const auto& entries = zq::host::TheJournal().Entries();
  // Statement 126 is searched for only among assignment calls.
  for (std::size_t i = mark; i < entries.size(); ++i)
    if (entries[i].call == Call::Assign && entries[i].statement == 126) statement126 = true;
  EXPECT_FALSE(statement126);
  // Pass 1 sized the set from the values pass 0 left, so the element exists for the next round.
  EXPECT_EQ(stream->ZQ_PFLASH2_SET1.v().SetSize(), 1);
  EXPECT_NE(stream->PFLASH2.find(1), nullptr);
  // PEFLASH2 stays empty, since it holds its element only when TRUECOMPS is "Yes".
  EXPECT_EQ(stream->ZQ_PEFLASH2_SET1.v().SetSize(), 0);
}

TEST_F(MaterialStreamAssignments, EachSetIsInitialisedInBothPassesUnderOneNumber) {
  Instance stream(MATERIALSTREAMFactory());
  stream->SetDims();
  // The 21 sets, PSOL's to PFLASH3_REV's and then the sensor's, are statements 30 to 50.
  std::vector<std::pair<int, int>> expected;  // (statement, pass)
  // The expected order is all 21 sets in pass 0, then the same 21 in pass 1, giving 42 pairs.
  for (int pass : {0, 1})
    for (int n : Range(30, 50)) expected.emplace_back(n, pass);
  EXPECT_EQ(InternalSetPasses(*stream), expected);
}

// A failing base: every statement and both passes of the sets still run, and the base's result is
// returned; the third argument changes nothing.
TEST_F(MaterialStreamAssignments, RunsOnAfterAFailingBaseAndReturnsItsResult) {
  Instance stream(MATERIALSTREAMFactory());
  stream->SetDims();
  // -7 is a distinctive non-zero code, so a returned -7 can only have come from the failing base.
  const FailingBaseRound round = RoundAfterFailingBase(*stream, -7);
  EXPECT_EQ(round.result, -7);
  // The first, a middle and the last statement of the default round all still ran.
  EXPECT_TRUE(Has(round.statements, 1));
  EXPECT_TRUE(Has(round.statements, 120));
  EXPECT_TRUE(Has(round.statements, 209));
  // All 21 sets ran their second pass, matching statements 30 to 50.
  EXPECT_EQ(round.secondPasses, 21);
}

// Which submodel sets hold their element, per option, once the build has settled.
struct SetCase {
  const char* name;
  Setup setup;
  // The names of the submodel sets expected to hold an element. An empty set means none does.
  std::set<std::string> holding;
};
void PrintTo(const SetCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "holding", c.holding);
}

class SubmodelSets : public MaterialStreamAssignments, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SubmodelSets, HoldTheirElementExactlyWhenTheirRowHolds) {
  Instance stream(MATERIALSTREAMFactory());
  Drive(*stream, GetParam().setup);
  std::set<std::string> holding;
  // Only the names are compared; the sizes HeldSubmodelSets reports are ignored.
  for (const auto& [name, size] : HeldSubmodelSets(*stream)) holding.insert(name);
  EXPECT_EQ(holding, GetParam().holding);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SubmodelSets,
    ::testing::Values(
        SetCase{"Default", {}, {"PFLASH2"}},
        SetCase{"VaporOnly",
                [](auto& s) {
                  Text(s, "VALIDPHASES", "Vapor-Only");
                  // With EFLASH "No", a vapor-only stream holds the plain PVAP rather than PEVAP.
                  Text(s, "EFLASH", "No");
                },
                {"PVAP"}},
        SetCase{"VaporOnlyElectrolyteReverse",
                [](auto& s) {
                  Text(s, "VALIDPHASES", "Vapor-Only");
                  Text(s, "EFLASH", "Yes");
                  // Reverse flow adds the _REV counterpart beside the forward set, here PEVAP_REV.
                  ReverseFlow(s);
                },
                {"PEVAP", "PEVAP_REV"}},
        // Either spelling of the solid literal matches any case.
        SetCase{"SolidInAnyCase",
                [](auto& s) {
                  // The mixed-case spelling must still be recognised as the solid-only option.
                  Text(s, "VALIDPHASES", "sOLID-oNLY");
                  ReverseFlow(s);
                },
                {"PSOL", "PSOL_REV"}},
        SetCase{"LiquidOnly", [](auto& s) { Text(s, "VALIDPHASES", "Liquid-Only"); }, {"PLIQ"}},
        SetCase{"LiquidOnlyTrue",
                [](auto& s) {
                  Text(s, "VALIDPHASES", "Liquid-Only");
                  // TRUECOMPS "Yes" replaces PLIQ with PELIQ.
                  Text(s, "TRUECOMPS", "Yes");
                },
                {"PELIQ"}},
        SetCase{"LiquidFreeWater", [](auto& s) { Text(s, "VALIDPHASES", "Liquid-FreeWater"); }, {"PLIQW"}},
        SetCase{"VaporLiquidTrue", [](auto& s) { Text(s, "TRUECOMPS", "Yes"); }, {"PEFLASH2"}},
        SetCase{"FreeWaterReverse",
                [](auto& s) {
                  Text(s, "VALIDPHASES", "Vapor-Liquid-FreeWater");
                  ReverseFlow(s);
                },
                {"PFLASH2W", "PFLASH2W_REV"}},
        SetCase{"ThreePhase", [](auto& s) { Text(s, "VALIDPHASES", "Vapor-Liquid-Liquid"); }, {"PFLASH3"}},
        SetCase{"NoMixedSubstream", [](auto& s) { Text(s, "MIXEDSUBSTREAM", "No"); }, {}},
        // The sensor follows SENSORACTIVE alone.
        SetCase{"SensorWithoutMixedSubstream",
                [](auto& s) {
                  Text(s, "MIXEDSUBSTREAM", "No");
                  // The sensor set holds its element even though no mixed-substream set does.
                  Text(s, "SENSORACTIVE", "Yes");
                },
                {"SSENSOR"}},
        SetCase{"SensorWithInletConnected",
                [](auto& s) {
                  Flag(s, "IN_F", true);
                  // A connected inlet does not stop the sensor from holding its element.
                  Text(s, "SENSORACTIVE", "Yes");
                },
                {"SSENSOR"}},
        SetCase{"ReverseGlobalButNotPressureDriven",
                [](auto& s) {
                  Flag(s, "GLOBALRFLOW", true);
                  // GLOBALRFLOW with PDRIVEN off gives the default result, with no reverse set.
                  Flag(s, "PDRIVEN", false);
                },
                {"PFLASH2"}},
        SetCase{"BothPortsConnected",
                [](auto& s) {
                  ReverseFlow(s);
                  Flag(s, "IN_F", true);
                  // With reverse flow and both ports connected, no submodel set holds an element.
                  Flag(s, "OUT_P", true);
                },
                {}},
        SetCase{"InletConnectedReverse",
                [](auto& s) {
                  ReverseFlow(s);
                  // With only the inlet connected under reverse flow, only the reverse two-phase
                  // set holds its element.
                  Flag(s, "IN_F", true);
                },
                {"PFLASH2_REV"}}),
    zq::test::CaseName());

// What the stream hands down (statements 121 to 140) to the submodels its phases select, under reverse flow
// with both ports open: the flash basis to the free-water, two- and three-phase submodels in each direction,
// nothing to the others.
struct HandOffCase {
  const char* name;
  const char* phases;
  // The statements 121 to 140 that must run, in order, rendered the way the test builds them.
  std::vector<std::string> handed;  // "n target := value", in order
};

void PrintTo(const HandOffCase& c, std::ostream* os) { *os << c.phases; }

class HandOffs : public MaterialStreamAssignments, public ::testing::WithParamInterface<HandOffCase> {};

TEST_P(HandOffs, ReachTheSubmodelsOfThePhasesInBothDirections) {
  Instance stream(MATERIALSTREAMFactory());
  const char* phases = GetParam().phases;
  // The lambda copies the pointer. It points at a string literal in the test parameter, which
  // lives for the whole run.
  const std::vector<Statement> statements = Drive(*stream, [phases](ZQ_MATERIALSTREAM& s) {
    Text(s, "VALIDPHASES", phases);
    ReverseFlow(s);
  });
  std::vector<std::string> handed;
  // Rebuilds each statement in the "n target := value" form of the expected list.
  for (const Statement& s : statements)
    if (s.n >= 121 && s.n <= 140) handed.push_back(std::to_string(s.n) + " " + s.target + " := " + s.value);
  EXPECT_EQ(handed, GetParam().handed) << Rendered(statements);
}

// Each reverse hand-off is numbered 10 above its forward one: 125 and 135, 126 and 136, 129 and
// 139, 130 and 140. Solid, vapor and liquid alone receive nothing.
INSTANTIATE_TEST_SUITE_P(Phases, HandOffs,
                         ::testing::Values(HandOffCase{"SolidOnly", "Solid-Only", {}},
                                           HandOffCase{"VaporOnly", "Vapor-Only", {}},
                                           HandOffCase{"LiquidOnly", "Liquid-Only", {}},
                                           HandOffCase{"LiquidFreeWater",
                                                       "Liquid-FreeWater",
                                                       {"125 PLIQW(1).FLASHBASIS := \"Equation\"",
                                                        "135 PLIQW_REV(1).FLASHBASIS := \"Equation\""}},
                                           HandOffCase{"VaporLiquid",
                                                       "Vapor-Liquid",
                                                       {"126 PFLASH2(1).FLASHBASIS := \"Equation\"",
                                                        "136 PFLASH2_REV(1).FLASHBASIS := \"Equation\""}},
                                           HandOffCase{"VaporLiquidFreeWater",
                                                       "Vapor-Liquid-FreeWater",
                                                       {"129 PFLASH2W(1).FLASHBASIS := \"Equation\"",
                                                        "139 PFLASH2W_REV(1).FLASHBASIS := \"Equation\""}},
                                           HandOffCase{"VaporLiquidLiquid",
                                                       "Vapor-Liquid-Liquid",
                                                       {"130 PFLASH3(1).FLASHBASIS := \"Equation\"",
                                                        "140 PFLASH3_REV(1).FLASHBASIS := \"Equation\""}}),
                         zq::test::CaseName());

// The statements that run for a grid of options, with their values.
struct StatementCase {
  const char* name;
  // The components set on the "Default" list before the stream is created.
  std::vector<std::string> components;
  Setup setup;
  // run lists the statements that must appear and notRun those that must not. lines holds rendered
  // statements that must appear exactly.
  std::vector<int> run;
  std::vector<int> notRun;
  std::vector<std::string> lines;  // "n target := value" that must appear
};
void PrintTo(const StatementCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "components", c.components, "run", c.run, "notRun", c.notRun,
                        "lines", c.lines);
}

class Statements : public MaterialStreamAssignments, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(Statements, RunAsTheirConditionsSay) {
  const StatementCase& c = GetParam();
  // The components are set before the factory call, so the new stream is built over this case's
  // list.
  zq::host::Flowsheet::Current().SetComponents("Default", c.components);
  Instance stream(MATERIALSTREAMFactory());
  const std::vector<Statement> statements = Drive(*stream, c.setup);
  const std::vector<int> numbers = Numbers(statements);
  const std::string text = Rendered(statements);
  for (int n : c.run) EXPECT_TRUE(Has(numbers, n)) << n << "\n" << text;
  for (int n : c.notRun) EXPECT_FALSE(Has(numbers, n)) << n << "\n" << text;
  // Appending the newline makes a match stop at the end of the value. For example, "0.5" cannot
  // match a longer number that begins with it.
  for (const std::string& line : c.lines)
    EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
  // No statement hands over a value that is not a number.
  for (const Statement& s : statements) {
    EXPECT_EQ(s.value.find("inf"), std::string::npos) << s.n;
    EXPECT_EQ(s.value.find("nan"), std::string::npos) << s.n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, Statements,
    ::testing::Values(
        StatementCase{"InletConnected",
                      {"A", "B"},
                      [](auto& s) { Flag(s, "IN_F", true); },
                      {59, 92, 93},
                      With(Range(76, 91), {94, 95, 173, 174, 178, 184, 185}),
                      {"59 FEEDINDEX := {}", "93 IN_F.AV := 1"}},
        StatementCase{"AssayBlendFeedsTheFeedComponents",
                      {"A", "B"},
                      [](auto& s) {
                        Flag(s, "ASSAYBLEND", true);
                        // Each name is followed by a double quote, the form this set value takes.
                        // FEEDINDEX then lists the three names.
                        User(s, "FEEDCOMPS", ZQ_StrSetValue(R"(OIL1"OIL2"OIL3")"));
                      },
                      {76, 98, 99, 100},
                      {77},
                      {"76 FEEDINDEX := {\"OIL1\", \"OIL2\", \"OIL3\"}", "98 ZR(OIL3) := 0.5", "100 ZVLSTDR(OIL1) := 0.5"}},
        // An even split over no components is not assigned (it would be 1/0).
        StatementCase{"NoComponentsWithAssays",
                      {},
                      [](auto& s) {
                        Flag(s, "ASSAYBLEND", true);
                        // Statement 76 still runs with the one assay name. The even splits, 72 to
                        // 75 and 98 to 103, do not run because there are no components.
                        User(s, "FEEDCOMPS", ZQ_StrSetValue(R"(OIL1")"));
                      },
                      {76},
                      With(Range(72, 75), {98, 99, 100, 101, 102, 103}),
                      {}},
        StatementCase{"StdVolBasisFreeWater",
                      {"A", "B", "C"},
                      [](auto& s) {
                        Text(s, "VALIDPHASES", "Vapor-Liquid-FreeWater");
                        // On the StdVol basis statement 103 splits ZVLSTDN evenly, giving 1/3 for
                        // each of the three components.
                        Text(s, "FLOWBASIS", "StdVol");
                      },
                      {78, 86, 87, 88, 103, 172, 183},
                      With(Range(79, 85), {89, 90, 91}),
                      {"103 ZVLSTDN(B) := 0.3333333333333333"}},
        StatementCase{"SeveralApproachesAndChemistries",
                      {"A"},
                      [](auto& s) {
                        auto& options = (*s.ComponentList()).OptionArray();
                        // Each option holds two values, and the expected SSIMAPP "Yes" and CHEMID
                        // "Chemistry.C2" are the last of each list.
                        options("TRUE-COMP").Set(ZQ_StrSetValue(R"(No"Yes")"));
                        options("CHEMISTRY").Set(ZQ_StrSetValue(R"(C1"C2")"));
                        Text(s, "VALIDPHASES", "Vapor-Only");
                      },
                      {112, 113, 115, 118},
                      {114, 116, 117},
                      {"112 SSIMAPP := \"Yes\"", "118 CHEMID := \"Chemistry.C2\"", "113 EFLASH := \"Yes\"",
                       "115 TRUECOMPS := \"No\""}},
        StatementCase{"NoChemistryNamed",
                      {"A"},
                      [](auto& s) {
                        auto& options = (*s.ComponentList()).OptionArray();
                        options("TRUE-COMP").SetText("Yes");
                        options("CHEMISTRY").SetText("<none>");
                      },
                      {116, 117},
                      {113, 114, 115},
                      {"118 CHEMID := \"Chemistry.<none>\""}},
        StatementCase{"NoMixedSubstreamUnconnected",
                      {"A", "B"},
                      [](auto& s) { Text(s, "MIXEDSUBSTREAM", "No"); },
                      Range(141, 147),
                      Range(148, 203),
                      {"145 OUT_P.Z(B).SPEC := 4"}},
        StatementCase{"NoMixedSubstreamConnected",
                      {"A", "B"},
                      [](auto& s) {
                        Text(s, "MIXEDSUBSTREAM", "No");
                        // Once the inlet is connected, statements 141 to 147, which ran
                        // unconnected, are skipped along with the rest up to 203.
                        Flag(s, "IN_F", true);
                      },
                      {},
                      Range(141, 203),
                      {}},
        StatementCase{"MassBasisFixed",
                      {"A"},
                      [](auto& s) { Text(s, "FLOWBASIS", "Mass"); },
                      {170},
                      {165, 166, 167, 168, 169, 171, 172},
                      {"170 FMR.SPEC := 4"}},
        StatementCase{"MassBasisPressureDriven",
                      {"A"},
                      [](auto& s) {
                        Text(s, "FLOWBASIS", "Mass");
                        // Pressure-driven flow runs 71 and sets FMR.SPEC to 1 through statement
                        // 166, instead of 4 through statement 170.
                        Flag(s, "PDRIVEN", true);
                      },
                      {71, 166},
                      {170},
                      {"166 FMR.SPEC := 1"}},
        StatementCase{"VaporFractionSpecified",
                      {"A"},
                      [](auto& s) { User(s, "VFR.SPEC", WJValue(static_cast<int>(SpecFixed))); },
                      {178},
                      {173, 174},
                      {}},
        StatementCase{"InletConnectedCut",
                      {"A", "B"},
                      [](auto& s) {
                        Flag(s, "IN_F", true);
                        // A "Cut" passthrough runs 195, which sets IN_F.P.SPEC to 1, and skips 186
                        // to 194.
                        Text(s, "PASSTHROUGH", "Cut");
                      },
                      {165, 173, 174, 184, 185, 195},
                      With(Range(186, 193), {194}),
                      {"195 IN_F.P.SPEC := 1"}},
        StatementCase{"ReverseIntoConnectedOutlet",
                      {"A", "B"},
                      [](auto& s) {
                        ReverseFlow(s);
                        Flag(s, "OUT_P", true);
                        // The outlet's HREV is matched, so 196, 197 and 199 run and 198 does not.
                        Flag(s, "OUT_P.HREV.ISMATCHED", true);
                      },
                      {74, 75, 196, 197, 199},
                      With(Range(148, 164), {198, 200, 201, 202, 203}),
                      {"197 OUT_P.ZREV(B).SPEC := 4"}},
        StatementCase{"ReverseFedThroughConnectedInlet",
                      {"A", "B"},
                      [](auto& s) {
                        ReverseFlow(s);
                        Flag(s, "IN_F", true);
                        // On a mass-fraction basis, 186 and 187 split ZMR evenly, 1/2 over A and
                        // B. The mole statements 188 and 189 are skipped.
                        Text(s, "COMPBASIS", "Mass-Frac");
                      },
                      {95, 186, 187, 190, 191, 192},
                      {188, 189, 193},
                      {"187 ZMR(A).VALUE := 0.5", "191 OUT_P.TREV.VALUE := 25"}},
        StatementCase{"ReverseFedThroughConnectedInletOnMoles",
                      {"A", "B"},
                      [](auto& s) {
                        ReverseFlow(s);
                        // On the default mole basis the split moves to 188 and 189 on ZR. 191
                        // still sets OUT_P.TREV to 25.
                        Flag(s, "IN_F", true);
                      },
                      {188, 189, 190, 191, 192},
                      {186, 187, 193},
                      {"189 ZR(B).VALUE := 0.5", "191 OUT_P.TREV.VALUE := 25"}},
        StatementCase{"InletMatchedWithoutReverse",
                      {"A"},
                      [](auto& s) {
                        Flag(s, "IN_F", true);
                        Flag(s, "IN_F.TREV.ISMATCHED", true);
                        // Matched reverse variables on a forward inlet are fixed by 200 and 202,
                        // while 196, 201 and 203 do not run.
                        Flag(s, "IN_F.ZREV(A).ISMATCHED", true);
                      },
                      {193, 200, 202},
                      {196, 201, 203},
                      {"200 IN_F.TREV.SPEC := 4", "202 IN_F.ZREV(A).SPEC := 4"}},
        StatementCase{"NonConventionalSolids",
                      {"A"},
                      [](auto& s) {
                        // The NC1 list is set inside the setup, before Drive runs. COAL then
                        // appears in statement 226 as ZM_NC(1,COAL).
                        zq::host::Flowsheet::Current().SetComponents("NC1", {"COAL"});
                        Text(s, "STREAMCLASS", "MIXNC");
                        Text(s, "SOLIDSPRESENT", "Yes");
                      },
                      With({210, 211}, Range(218, 226)),
                      With(Range(212, 217), {227}),
                      {"210 NCSOLIDS := \"NC1\"", "211 NCSOLID := {1}", "218 IN_F.NCSOLIDS := \"NC1\"",
                       "226 IN_F.ZM_NC(1,COAL).SPEC := 4"}},
        StatementCase{"SensorGetsThePhases",
                      {"A"},
                      [](auto& s) {
                        Text(s, "SENSORACTIVE", "Yes");
                        // Statement 204 hands the stream's VALIDPHASES, here "Vapor-Only", to the
                        // sensor element.
                        Text(s, "VALIDPHASES", "Vapor-Only");
                      },
                      {204},
                      {},
                      {"204 SSENSOR(1).VALIDPHASES := \"Vapor-Only\""}},
        StatementCase{"NoSolidsPresent",
                      {"A"},
                      [](auto& s) { Text(s, "STREAMCLASS", "MCINCPSD"); },
                      {205, 209},
                      Range(210, 251),
                      {"207 SOLIDSPRESENT.VALUE := \"No\""}}),
    zq::test::CaseName());

}  // namespace
