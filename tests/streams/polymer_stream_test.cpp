// The polymer stream as a class and through its first statements: what it registers and in which order,
// how its arrays are dimensioned, its identity and script, its globals and internal sets, and the option,
// composition and specification defaults for a grid of options, and the statements that are not carried
// out: one whose element the host has not created yet, and an even split over no components.
#include "library/streams/polymer_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/streams/material_stream_support.h"
#include "tests/support/case_name.h"
#include "tests/support/zqhost.h"

// Every test builds its stream through this factory and hands the returned pointer to an Instance.
extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::host::Call;
using zq::test::Instance;
using namespace zq::test::stream;
using zq::test::PropertyNames;
using zq::test::With;
using namespace zq::streams;

using PolymerSetup = std::function<void(ZQ_POLYMERSTREAM&)>;

// The parameterised suites below derive from this fixture, so each of their cases runs under the
// same host setup as the plain tests.
class PolymerStream : public zq::test::HostTest {};

TEST_F(PolymerStream, RegistersItsGlobalsFirstSortedWithoutRegardToCase) {
  Instance stream(POLYMERSTREAMFactory());
  // The expected order compares names as if all were one case: "CIS_FLOW_SCALE" comes before
  // "CISFLOW_SCALE" because lowered 'f' sorts after '_', although upper-case 'F' sorts before it.
  const std::vector<std::string> globals{
      "ASEFLOW_SCALE",    "ASSFLOW_SCALE",     "ASSMOM_SCALE",   "ASTMOM_SCALE",   "ATTSET",
      "CATATTSET",        "CATSITEATTSET",     "CDSFLOW_SCALE",  "CIONFLOW_SCALE", "CIS_FLOW_SCALE",
      "CISFLOW_SCALE",    "CPSFLOW_SCALE",     "CVSFLOW_SCALE",  "DISTRIBUTION",   "DISTTYPE",
      "DSEFLOW_SCALE",    "DSSFLOW_SCALE",     "DSSMOM_SCALE",   "DSTMOM_SCALE",   "FRAGFLOW_SCALE",
      "GLOBALFLASHBASIS", "GLOBALMAX_SITES",   "GLOBALPDRIVEN",  "HTHFLOW_SCALE",  "LCB_SCALE",
      "LEFLOW_SCALE",     "LSFLOW_SCALE",      "LSMOM_SCALE",    "LSTMOM_SCALE",   "NPTSMWD",
      "P0FLOW_SCALE",     "POLYMERSTREAMATTS", "PT0FLOW_SCALE",  "SATFLOW_SCALE",  "SCB_SCALE",
      "SEGATTSET",        "SFLOW_SCALE",       "SITEATTSET",     "SITESEGATTSET",  "SMOM_SCALE",
      "TDBFLOW_SCALE",    "TMOM_SCALE",        "TRANSFLO_SCALE", "UPDATEVERSION",  "UPPER",
      "XFLOW_SCALE",      "ZMOM_SCALE"};
  // Checks the literal's own count, so the prefix comparison and the loop below cover exactly
  // these 47 names.
  ASSERT_EQ(globals.size(), 47u);
  const std::vector<std::string> names = PropertyNames(*stream);
  // 313 properties in all: the 47 globals first, then everything else the stream registers.
  ASSERT_EQ(names.size(), 313u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 47), globals);
  // Each of the first 47 properties must be a global. The check at index 47 marks the boundary:
  // the first property after them is not one.
  for (int i = 0; i < 47; ++i)
    EXPECT_NE(dynamic_cast<ZQ_GlobalBase*>(stream->Properties()[i]), nullptr) << names[i];
  EXPECT_EQ(dynamic_cast<ZQ_GlobalBase*>(stream->Properties()[47]), nullptr);
  // The ports come straight after the globals, inlet before outlet.
  EXPECT_EQ(names[47], "IN_F");
  EXPECT_EQ(names[48], "OUT_P");
  // EPS is registered directly after the sensor array, and N is the last property of all.
  EXPECT_EQ(names[Position(names, "SSENSOR") + 1], "EPS");
  EXPECT_EQ(names.back(), "N");
  // Descriptions handed over byte for byte, the trailing blank, the double blank and the missing ones
  // included.
  EXPECT_STREQ(stream->FindProperty("MWV")->Description(), "Vapor molar weight ");
  EXPECT_STREQ(stream->FindProperty("ASMWSEG")->Description(), "Site aggregate average  segment MW");
  EXPECT_STREQ(stream->FindProperty("DISTRIBUTION")->Description(), "Switch for Polymer MWD");
  EXPECT_STREQ(stream->FindProperty("POLSITE")->Description(), "Scalar atts feed");
  // EXPECT_STREQ tells a null pointer from "", so these missing descriptions must come back as
  // empty strings, not null.
  EXPECT_STREQ(stream->FindProperty("POLYMERSTREAMATTS")->Description(), "");
  EXPECT_STREQ(stream->FindProperty("RARRAY")->Description(), "");
}

TEST_F(PolymerStream, RegistersEachInternalSetRightBeforeItsArray) {
  Instance stream(POLYMERSTREAMFactory());
  const std::vector<std::string> names = PropertyNames(*stream);
  // Holds the previous array's position; each array must come after the one before it, so the list
  // below is also the arrays' registration order.
  std::size_t previous = 0;
  // Each literal is copied into a std::string so that "ZQ_" + array + "_SET1" builds the set's
  // name, e.g. "ZQ_PVAP_SET1".
  for (const std::string array :
       {"PVAP", "PLIQ", "PLIQW", "PFLASH2", "PFLASH2W", "PFLASH3", "SSENSOR", "RARRAY"}) {
    const std::size_t at = Position(names, array);
    // The bound is checked before names[at - 1] and names[at] are read, so a name out of range
    // stops this iteration instead of indexing past the list.
    ASSERT_LT(at, names.size()) << array;
    EXPECT_EQ(names[at - 1], "ZQ_" + array + "_SET1");
    // A strictly rising position rules out two arrays sharing a slot or appearing out of order.
    EXPECT_GT(at, previous) << array;
    previous = at;
  }
  // The assays and blends sit between the submodels and the sensor's set; RSET precedes RARRAY's set.
  EXPECT_EQ(names[Position(names, "PFLASH3") + 1], "ASSAYS");
  EXPECT_EQ(names[Position(names, "ASSAYS") + 1], "BLENDS");
  EXPECT_EQ(names[Position(names, "BLENDS") + 1], "ZQ_SSENSOR_SET1");
  EXPECT_EQ(names[Position(names, "ZQ_RARRAY_SET1") - 1], "RSET");
}

TEST_F(PolymerStream, OnlyItsPortsHaveADirectionEachFollowedByItsHostPortType) {
  // The mark is taken before the stream is built, so the journal entries written during its
  // construction are the ones checked.
  const std::size_t mark = zq::test::JournalMark();
  Instance stream(POLYMERSTREAMFactory());
  ExpectOnlyThePortsDirected(*stream, stream->IN_F, stream->OUT_P, mark);
}

// The sensor element reads the stream's T as its TSTREAM and the stream's ZN, not its Z, as its Z.
TEST_F(PolymerStream, MapsTheSensorsTemperatureAndCompositionOntoTheStream) {
  // Taken before construction, so the trace below counts the mapping calls made while the stream
  // is built.
  const std::size_t mark = zq::test::JournalMark();
  Instance stream(POLYMERSTREAMFactory());
  // Building the stream makes exactly one ExternalsMap call.
  EXPECT_EQ(zq::test::Trace(mark, {Call::ExternalsMap}).size(), 1u);
  // Turning the sensor on makes the driven build create SSENSOR(1); without it the element looked
  // up below would not exist.
  Drive(*stream, PolymerSetup([](ZQ_POLYMERSTREAM& s) { Text(s, "SENSORACTIVE", "Yes"); }));
  // The lookup gives null when element 1 has not been created, so the assertion stops the test
  // before the pointers are compared.
  ZQ_STRMSENSOR* sensor = stream->SSENSOR.find(1);
  ASSERT_NE(sensor, nullptr);
  // Pointers are compared, not values: the sensor's TSTREAM, Z and P must refer to the stream's
  // own T, ZN and P members.
  EXPECT_EQ(sensor->TSTREAM.get(), &stream->T);
  EXPECT_EQ(sensor->Z.get(), &stream->ZN);
  EXPECT_EQ(sensor->P.get(), &stream->P);
}

TEST_F(PolymerStream, ConstructedWithoutRegistrationRegistersNothing) {
  // The false argument builds the stream without registering its properties; the reference is
  // taken before use and released once the check is done.
  ZQ_POLYMERSTREAM* bare = zq::New<ZQ_POLYMERSTREAM>(false);
  ASSERT_NE(bare, nullptr);
  bare->AddRef();
  EXPECT_TRUE(bare->Properties().empty());
  bare->Release();
}

TEST_F(PolymerStream, KnowsItsIdentifierAndHandsOutTheStreamsOneScript) {
  Instance stream(POLYMERSTREAMFactory());
  // The identifier holds a tab between the model name and its version. The static query, the
  // default description, the external and the virtual type must all give this same text.
  EXPECT_STREQ(ZQ_POLYMERSTREAM::ZQ_ContainerId(), "Model POLYMERSTREAM\tV8.8");
  EXPECT_STREQ(stream->ZQ_DefaultDESCRIPTION(), "Model POLYMERSTREAM\tV8.8");
  ZQ_External<ZQ_POLYMERSTREAM> external;
  ZQ_Virtual<ZQ_POLYMERSTREAM> virtualStream;
  EXPECT_STREQ(external.ExternalTypeName(), "Model POLYMERSTREAM\tV8.8");
  EXPECT_STREQ(virtualStream.VirtualBaseType(), "Model POLYMERSTREAM\tV8.8");
  // The lower-case argument still matches, so the derivation test compares without regard to case.
  EXPECT_TRUE(stream->ContainerDerivesFrom("model polymerstream\tv8.8"));
  // With a blank for its tab it is the generic stream's question; the material stream is another type.
  EXPECT_EQ(stream->ContainerDerivesFrom("Model POLYMERSTREAM V8.8"),
            stream->ZQ_GENERICSTREAM::ContainerDerivesFrom("Model POLYMERSTREAM V8.8"));
  EXPECT_FALSE(stream->ContainerDerivesFrom("Model MATERIALSTREAM\tV8.8"));
  // With null buffers and zero sizes, both Residuals and Jacobian return 0.
  EXPECT_EQ(stream->Residuals(nullptr, 0, 0), 0);
  EXPECT_EQ(stream->Jacobian(nullptr, 0, 0), 0);

  // A material stream is built only so that its Reconcile script can be compared with the polymer
  // stream's.
  Instance material(MATERIALSTREAMFactory());
  const char16_t* text = stream->Script(u"Reconcile", 0);
  ASSERT_NE(text, nullptr);
  // The script is 656 characters long, the same length the command-line host prints at the end of
  // this file.
  EXPECT_EQ(std::u16string(text).size(), 656u);
  EXPECT_EQ(std::u16string(text), std::u16string(material->Script(u"Reconcile", 0)));
  // Both classes point at one script table, which is why their Reconcile texts are equal.
  EXPECT_EQ(ZQ_POLYMERSTREAM::ScriptTable, ZQ_MATERIALSTREAM::ScriptTable);
}

TEST_F(PolymerStream, DimensionsEachArrayOverItsSetsInOrder) {
  Instance stream(POLYMERSTREAMFactory());
  // Taken after construction, so only the SetDim calls made by SetDims are collected.
  const std::size_t mark = zq::test::JournalMark();
  stream->SetDims();
  std::vector<std::string> dims;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i)
    if (entries[i].call == Call::SetDim) dims.push_back(entries[i].object + " over " + entries[i].name);
  // 136 dimensioned arrays; the rows below check a sample of them, not all of them.
  ASSERT_EQ(dims.size(), 136u);
  // The first and last arrays, and the rows that are easy to get wrong; the component list has no path.
  EXPECT_EQ(dims.front(), "ZR over FEEDINDEX");
  EXPECT_EQ(dims.back(), "N over RSET");
  std::string all;
  for (const std::string& d : dims) all += d + "\n";
  // Every row is searched with its newline, so it cannot match the start of a longer row. For
  // example, "SFLOWC over SEGMENTS" would otherwise also be found inside a row "SFLOWC over
  // SEGMENTS, SITES".
  for (const char* row : {"POLSEG over SEGMENTS, SEGATTS",
                          "POLSITE over SITES, SITEATTS",
                          "CATSITE over SITES, CATSITEATTS",
                          "POLSITESEG over SEGMENTS, SITES, SITESEGATTS",
                          "RARRAY over ZQ_RARRAY_SET1",
                          "ZVLSTD over FEEDINDEX1",
                          "FVLSTDC over FEEDINDEX1",
                          "C over FEEDINDEX1",
                          "CM over FEEDINDEX1",
                          "Z over ",
                          "FMC over ",
                          "Z_DIFF over ",
                          "POLSCALES over ALLATTS",
                          "POLSCALAR over ATTS",
                          "CATSCALAR over CATATTS",
                          "SSFRAC over SEGMENTS, SITES",
                          "SFLOWC over SEGMENTS",
                          "SFSCB over SITES",
                          "PFLASH2W over ZQ_PFLASH2W_SET1",
                          "SSENSOR over ZQ_SSENSOR_SET1",
                          "ASSAYS over ASSAYNAMES"})
    EXPECT_NE(all.find(std::string(row) + "\n"), std::string::npos) << row << "\n" << all;
}

// A default stream over A, B, C with nothing connected: the statements of a settled round, in order.
TEST_F(PolymerStream, DefaultStreamRunsItsStatementsInOrder) {
  Instance stream(POLYMERSTREAMFactory());
  // With no setup, Drive builds the default stream and returns the statements of the round in the
  // order they ran.
  const std::vector<Statement> statements = Drive(*stream);
  // Statements 49 to 56 initialise the internal sets (see the test of both passes) and do not
  // appear between 48 and 57 here.
  std::vector<int> expected = With(Range(1, 48), Range(57, 74));
  // Statements 75 and 76 run once per component, A, B and C, as in "75 IN_F.Z(A) :=
  // 0.3333333333333333", an even split of 1/3.
  for (int n : {75, 76})
    for (int k = 0; k < 3; ++k) expected.push_back(n);
  for (int n : {78, 84, 85, 92, 93}) expected.push_back(n);
  // Statements 94 to 98 repeat per component in the same way; below, 119 runs three times, once
  // for each component's FCR.
  for (int n : Range(94, 98))
    for (int k = 0; k < 3; ++k) expected.push_back(n);
  for (int n : {100, 101, 103, 110, 114, 115, 119, 119, 119}) expected.push_back(n);
  const std::vector<int> numbers = Numbers(statements);
  // Statements past 129 belong to the polymer attributes.
  EXPECT_EQ(std::vector<int>(numbers.begin(),
                             std::find_if(numbers.begin(), numbers.end(), [](int n) { return n > 129; })),
            expected)
      << Rendered(statements);

  const std::string text = Rendered(statements);
  // Each expected line ends in a newline, so it must appear as a whole rendered line and not as a
  // fragment of a longer value.
  for (const char* line :
       {"4 ASTMOM_SCALE := 1000\n",
        "5 ATTSET := {\"FRAGFLOW\", \"HTHFLOW\", \"LCB\", \"LSMOM\", "
        "\"SCB\", \"SMOM\", \"TMOM\", \"ZMOM\"}\n",
        "31 NPTSMWD := 100\n", "46 UPPER := 100000\n", "41 SMOM_SCALE := 1\n",
        "62 SOLVENT.VALID := {\"A\", \"B\", \"C\"}\n", "75 IN_F.Z(A) := 0.3333333333333333\n",
        "78 FEEDINDEX := {\"A\", \"B\", \"C\"}\n", "97 ZN(C) := 0.3333333333333333\n",
        "103 PFLASH2(1).FLASHBASIS := \"Equation\"\n", "110 FR.SPEC := 4\n", "119 FCR(B).SPEC := 4\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The holder's option outranks the element's own default.
  EXPECT_STREQ(stream->PFLASH2.find(1)->FLASHBASIS.v(), "Equation");
  // Statement 23 frees the global's own SPEC.
  ASSERT_NE(stream->GLOBALMAX_SITES.get(), nullptr);
  // Statement 23 leaves the global's SPEC free, as the host run of the default stream also shows
  // ("23  GLOBALMAX_SITES.SPEC := free").
  EXPECT_EQ(stream->GLOBALMAX_SITES.get()->SPEC().v(), SpecFree);
  // The statement number and target are printed with any rejected statement, to show which one the
  // stream refused.
  for (const Statement& s : statements) EXPECT_TRUE(s.accepted) << s.n << " " << s.target;
}

TEST_F(PolymerStream, EachSetIsInitialisedInBothPassesUnderOneNumber) {
  Instance stream(POLYMERSTREAMFactory());
  stream->SetDims();
  // Pairs of (statement, pass): eight sets, statements 49 to 56, first all in pass 0, then all
  // again in pass 1.
  std::vector<std::pair<int, int>> expected;  // (statement, pass)
  for (int pass : {0, 1})
    for (int n : Range(49, 56)) expected.emplace_back(n, pass);
  // Sets are initialised after SetDims, without a full Drive, and each set keeps the same
  // statement number in both passes.
  EXPECT_EQ(InternalSetPasses(*stream), expected);
}

// A failing base: every statement and both passes of the sets still run, and the base's result is
// returned; the third argument changes nothing.
TEST_F(PolymerStream, RunsOnAfterAFailingBaseAndReturnsItsResult) {
  Instance stream(POLYMERSTREAMFactory());
  stream->SetDims();
  // The base returns -7, a value chosen so that it can be told apart from any success code.
  const FailingBaseRound round = RoundAfterFailingBase(*stream, -7);
  EXPECT_EQ(round.result, -7);
  // The first, a middle and a late statement still run after the failing base.
  EXPECT_TRUE(Has(round.statements, 1));
  EXPECT_TRUE(Has(round.statements, 74));
  EXPECT_TRUE(Has(round.statements, 115));
  // Eight second passes, one for each internal set named in the registration test.
  EXPECT_EQ(round.secondPasses, 8);
}

// Which internal sets hold members, and how many, per option, once the build has settled.
struct SetCase {
  const char* name;
  PolymerSetup setup;
  // Maps a set's name to its member count. Whole maps are compared, so every set left out of the
  // map must be reported as holding nothing.
  std::map<std::string, int> holding;
};
// googletest finds this PrintTo by argument-dependent lookup and uses it to print a failing case
// readably.
void PrintTo(const SetCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "holding", c.holding);
}

// Adds the parameter interface to the plain fixture, so each option case also gets its host setup.
class PolymerSubmodelSets : public PolymerStream, public ::testing::WithParamInterface<SetCase> {};

TEST_P(PolymerSubmodelSets, HoldTheirElementsExactlyWhenTheirRowHolds) {
  Instance stream(POLYMERSTREAMFactory());
  // The case's setup runs where the host takes the user's input, then the build settles before the
  // held sets are read.
  Drive(*stream, GetParam().setup);
  EXPECT_EQ(HeldSubmodelSets(*stream), GetParam().holding);
}

// In the default case only PFLASH2 holds one element. A solid-only stream or a connected inlet
// leaves every submodel set empty, and option texts are matched regardless of case.
INSTANTIATE_TEST_SUITE_P(
    Options, PolymerSubmodelSets,
    ::testing::Values(
        SetCase{"Default", {}, {{"PFLASH2", 1}}},
        SetCase{"VaporOnly", [](auto& s) { Text(s, "VALIDPHASES", "Vapor-Only"); }, {{"PVAP", 1}}},
        SetCase{"LiquidOnlyInAnyCase", [](auto& s) { Text(s, "VALIDPHASES", "lIQUID-oNLY"); }, {{"PLIQ", 1}}},
        SetCase{
            "LiquidFreeWater", [](auto& s) { Text(s, "VALIDPHASES", "Liquid-FreeWater"); }, {{"PLIQW", 1}}},
        SetCase{"FreeWater",
                [](auto& s) { Text(s, "VALIDPHASES", "Vapor-Liquid-FreeWater"); },
                {{"PFLASH2W", 1}}},
        SetCase{
            "ThreePhase", [](auto& s) { Text(s, "VALIDPHASES", "Vapor-Liquid-Liquid"); }, {{"PFLASH3", 1}}},
        SetCase{"SolidOnly", [](auto& s) { Text(s, "VALIDPHASES", "Solid-Only"); }, {}},
        SetCase{"InletConnected", [](auto& s) { Flag(s, "IN_F", true); }, {}},
        // Reverse flow plays no part in the polymer stream.
        SetCase{"OutletConnected", [](auto& s) { Flag(s, "OUT_P", true); }, {{"PFLASH2", 1}}},
        SetCase{"SensorWithInletConnected",
                [](auto& s) {
                  // With the inlet connected no phase submodel holds, but the active sensor still
                  // gets its single element.
                  Flag(s, "IN_F", true);
                  Text(s, "SENSORACTIVE", "Yes");
                },
                {{"SSENSOR", 1}}},
        SetCase{"Distribution",
                [](auto& s) {
                  // RARRAY holds NPTSMWD elements, 100 by default (statement 31), but only when
                  // both the distribution and the polymer are on.
                  Text(s, "DISTRIBUTION", "On");
                  Text(s, "POLYMER_IN_STREAM", "Yes");
                },
                {{"PFLASH2", 1}, {"RARRAY", 100}}},
        SetCase{"DistributionOfFivePoints",
                [](auto& s) {
                  // "on" and "YES" select the same as "On" and "Yes", and five points give RARRAY
                  // five elements.
                  Text(s, "DISTRIBUTION", "on");
                  Text(s, "POLYMER_IN_STREAM", "YES");
                  User(s, "NPTSMWD", WJValue(5));
                },
                {{"PFLASH2", 1}, {"RARRAY", 5}}},
        SetCase{"DistributionOfNoPoints",
                [](auto& s) {
                  Text(s, "DISTRIBUTION", "On");
                  Text(s, "POLYMER_IN_STREAM", "Yes");
                  // With zero points RARRAY has no members, so it is absent from the expected map.
                  User(s, "NPTSMWD", WJValue(0));
                },
                {{"PFLASH2", 1}}},
        SetCase{"DistributionWithoutPolymer",
                [](auto& s) {
                  Text(s, "DISTRIBUTION", "On");
                  // With the polymer off, the distribution alone creates no RARRAY members.
                  Text(s, "POLYMER_IN_STREAM", "No");
                },
                {{"PFLASH2", 1}}},
        SetCase{"PolymerWithoutDistribution",
                [](auto& s) { Text(s, "POLYMER_IN_STREAM", "Yes"); },
                {{"PFLASH2", 1}}}),
    zq::test::CaseName());

// The statements that run for a grid of options, with their values.
struct StatementCase {
  const char* name;
  // The flowsheet's component list for this case. An empty list is allowed, and it is used for the
  // even split over no components.
  std::vector<std::string> components;
  PolymerSetup setup;
  // Statement numbers that must appear in the round; notRun lists those that must not.
  std::vector<int> run;
  std::vector<int> notRun;
  std::vector<std::string> lines;   // "n target := value" that must appear
  std::vector<std::string> absent;  // texts that must not appear
};
void PrintTo(const StatementCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "components", c.components, "run", c.run, "notRun", c.notRun,
                        "lines", c.lines, "absent", c.absent);
}

class PolymerStatements : public PolymerStream, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(PolymerStatements, RunAsTheirConditionsSay) {
  const StatementCase& c = GetParam();
  // The components are set before the stream is created, so the stream is built and driven over
  // this case's list.
  zq::host::Flowsheet::Current().SetComponents("Default", c.components);
  Instance stream(POLYMERSTREAMFactory());
  std::vector<Statement> statements = Drive(*stream, c.setup);
  // Drops every attribute statement numbered above 129. Unlike the default test, statements that
  // come later in the round are kept.
  statements.erase(
      std::remove_if(statements.begin(), statements.end(), [](const Statement& s) { return s.n > 129; }),
      statements.end());
  const std::vector<int> numbers = Numbers(statements);
  const std::string text = Rendered(statements);
  for (int n : c.run) EXPECT_TRUE(Has(numbers, n)) << n << "\n" << text;
  for (int n : c.notRun) EXPECT_FALSE(Has(numbers, n)) << n << "\n" << text;
  // Expected lines must match a whole rendered line. Absent texts carry no newline and match
  // anywhere, so "94 ZR(A)" rules out that target whatever its value.
  for (const std::string& line : c.lines)
    EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
  for (const std::string& bad : c.absent) EXPECT_EQ(text.find(bad), std::string::npos) << bad << "\n" << text;
  // No statement hands over a value that is not a number.
  for (const Statement& s : statements) {
    // Looks for "inf" or "nan" in any value. An even split over no components would produce one of
    // these.
    EXPECT_EQ(s.value.find("inf"), std::string::npos) << s.n;
    EXPECT_EQ(s.value.find("nan"), std::string::npos) << s.n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, PolymerStatements,
    ::testing::Values(
        StatementCase{"InletConnected",
                      {"A", "B"},
                      [](auto& s) { Flag(s, "IN_F", true); },
                      {65, 75, 76, 92, 106, 126},
                      With(Range(77, 91), With(Range(102, 105), Range(107, 125))),
                      {"65 FEEDINDEX := {}", "106 FR.SPEC := 1", "126 P.SPEC := 1"},
                      {}},
        StatementCase{"InletConnectedPressureDriven",
                      {"A", "B"},
                      [](auto& s) {
                        // The global pressure-driven switch is copied into PDRIVEN by statement
                        // 61, and P's specification then comes from 125 instead of 126.
                        Flag(s, "IN_F", true);
                        Flag(s, "GLOBALPDRIVEN", true);
                      },
                      {61, 106, 125},
                      {126, 127, 128},
                      {"61 PDRIVEN := true", "125 P.SPEC := 4"},
                      {}},
        StatementCase{"BothPortsConnectedPressureDriven",
                      {"A"},
                      [](auto& s) {
                        // With both ports connected, even a pressure-driven stream takes statement
                        // 126, and 125 does not run.
                        Flag(s, "IN_F", true);
                        Flag(s, "OUT_P", true);
                        Flag(s, "PDRIVEN", true);
                      },
                      {126},
                      {125},
                      {"126 P.SPEC := 1"},
                      {}},
        StatementCase{"InletConnectedCut",
                      {"A", "B"},
                      [](auto& s) {
                        // A cut inlet gets its own pressure specification through statement 128.
                        // The composition and total-flow statements 110 and 119 do not run.
                        Flag(s, "IN_F", true);
                        Text(s, "PASSTHROUGH", "Cut");
                      },
                      {106, 114, 115, 128},
                      With(Range(77, 91), {110, 119, 125, 126, 127}),
                      {"128 IN_F.P.SPEC := 1"},
                      {}},
        StatementCase{"InletConnectedCutPressureDriven",
                      {"A", "B"},
                      [](auto& s) {
                        // "cut" in lower case still cuts. With pressure driving, statement 127
                        // runs in place of 128.
                        Flag(s, "IN_F", true);
                        Text(s, "PASSTHROUGH", "cut");
                        Flag(s, "PDRIVEN", true);
                      },
                      {127},
                      {125, 126, 128},
                      {"127 IN_F.P.SPEC := 4"},
                      {}},
        StatementCase{"AssayBlendFeedsTheFeedComponents",
                      {"A", "B"},
                      [](auto& s) {
                        // With the assay blend on, FEEDINDEX comes from the feed members by
                        // statement 77 instead of from the components by 78. The feed-member
                        // statements then run over OIL1 to OIL3 and never over A.
                        Flag(s, "ASSAYBLEND", true);
                        // The raw literal writes the feed members as names, each followed by a
                        // double quote.
                        User(s, "FEEDCOMPS", ZQ_StrSetValue(R"(OIL1"OIL2"OIL3")"));
                      },
                      {77, 94, 95, 96, 119},
                      {78},
                      {"77 FEEDINDEX := {\"OIL1\", \"OIL2\", \"OIL3\"}", "94 ZR(OIL3) := 0.5",
                       "96 ZVLSTDR(OIL1) := 0.5", "119 FCR(OIL2).SPEC := 4"},
                      {"94 ZR(A)"}},
        // An even split over no components is not assigned (it would be 1/0).
        StatementCase{"NoComponentsWithAssays",
                      {},
                      [](auto& s) {
                        Flag(s, "ASSAYBLEND", true);
                        // A single feed member, OIL1, while the flowsheet has no components at
                        // all.
                        User(s, "FEEDCOMPS", ZQ_StrSetValue(R"(OIL1")"));
                      },
                      {77, 92, 93, 119},
                      Range(94, 99),
                      {},
                      {"IN_F.Z(", "OUT_P.Z("}},
        StatementCase{"StdVolBasisFreeWater",
                      {"A", "B", "C"},
                      [](auto& s) {
                        // The free-water phases together with a standard-volume basis select
                        // PFLASH2W's statement 104, the standard-volume statements 79 and 99, and
                        // 113 for FVLSTDR.
                        Text(s, "VALIDPHASES", "Vapor-Liquid-FreeWater");
                        Text(s, "FLOWBASIS", "StdVol");
                      },
                      {79, 86, 87, 88, 99, 104, 113, 119, 124},
                      With(Range(80, 85), {89, 90, 91, 102, 103, 105, 109}),
                      {"99 ZVLSTDN(B) := 0.3333333333333333", "104 PFLASH2W(1).FLASHBASIS := \"Equation\"",
                       "113 FVLSTDR.SPEC := 4", "124 VLSTDC(C).SPEC := 4"},
                      {}},
        StatementCase{"VaporOnly",
                      {"A"},
                      [](auto& s) { Text(s, "VALIDPHASES", "Vapor-Only"); },
                      {80},
                      With(Range(81, 91), Range(102, 105)),
                      {"80 VCOMPS := {\"A\"}"},
                      {}},
        StatementCase{"LiquidOnly",
                      {"A"},
                      [](auto& s) { Text(s, "VALIDPHASES", "Liquid-Only"); },
                      {81},
                      With({80}, With(Range(82, 91), Range(102, 105))),
                      {"81 LCOMPS := {\"A\"}"},
                      {}},
        StatementCase{"LiquidFreeWater",
                      {"A"},
                      [](auto& s) { Text(s, "VALIDPHASES", "Liquid-FreeWater"); },
                      {82, 83, 102},
                      With({80, 81, 103, 104, 105}, Range(84, 91)),
                      {"83 L2COMPS := {\"A\"}", "102 PLIQW(1).FLASHBASIS := \"Equation\""},
                      {}},
        StatementCase{"ThreePhase",
                      {"A"},
                      [](auto& s) { Text(s, "VALIDPHASES", "Vapor-Liquid-Liquid"); },
                      {89, 90, 91, 105},
                      With(Range(80, 88), {102, 103, 104}),
                      {"105 PFLASH3(1).FLASHBASIS := \"Equation\""},
                      {}},
        StatementCase{"SolidOnlyFillsNoPhaseSet",
                      {"A"},
                      [](auto& s) { Text(s, "VALIDPHASES", "Solid-Only"); },
                      {78, 110},
                      With(Range(80, 91), Range(102, 105)),
                      {},
                      {}},
        StatementCase{"UnnormalisedComponentFlows",
                      {"A"},
                      [](auto& s) { Flag(s, "TOTFLOWSPEC", false); },
                      {106},
                      {110},
                      {"106 FR.SPEC := 1"},
                      {}},
        // Unnormalised fractions still fix the total flow.
        StatementCase{"UnnormalisedFractions",
                      {"A"},
                      [](auto& s) {
                        // Switching off the total-flow specification removes 106 and 119, while
                        // the mole fractions still run 110 and 116.
                        Flag(s, "TOTFLOWSPEC", false);
                        Text(s, "COMPBASIS", "Mole-Frac");
                      },
                      {110, 116},
                      {106, 119},
                      {"116 ZR(A).SPEC := 4"},
                      {}},
        StatementCase{"MassBasis",
                      {"A"},
                      [](auto& s) {
                        // A mass basis takes 111 and 117 in place of the mole and volume
                        // statements 106 to 110, 112 and 113.
                        Text(s, "FLOWBASIS", "Mass");
                        Text(s, "COMPBASIS", "Mass-Frac");
                      },
                      {111, 117},
                      {106, 107, 108, 109, 110, 112, 113},
                      {"111 FMR.SPEC := 4", "117 ZMR(A).SPEC := 4"},
                      {}},
        StatementCase{"VolumeBasisPressureDriven",
                      {"A"},
                      [](auto& s) {
                        // A volume basis under pressure driving gives FVR statement 108, and 112
                        // does not run; mass flows take 120.
                        Text(s, "FLOWBASIS", "Volume");
                        Flag(s, "PDRIVEN", true);
                        Text(s, "COMPBASIS", "Mass-Flow");
                      },
                      {108, 120},
                      {112},
                      {"108 FVR.SPEC := 1", "120 FMCR(A).SPEC := 4"},
                      {}},
        StatementCase{"StdVolFractions",
                      {"A", "B"},
                      [](auto& s) { Text(s, "COMPBASIS", "StdVol-Frac"); },
                      {79, 99, 118, 124},
                      {},
                      {"118 ZVLSTDR(B).SPEC := 4", "124 VLSTDC(A).SPEC := 4"},
                      {}},
        StatementCase{"StdVolFlows",
                      {"A"},
                      [](auto& s) { Text(s, "COMPBASIS", "StdVol-Flow"); },
                      {79, 110, 121, 124},
                      {106},
                      {"121 FVLSTDCR(A).SPEC := 4"},
                      {}},
        StatementCase{"MassConcentrations",
                      {"A", "B"},
                      [](auto& s) { Text(s, "COMPBASIS", "Mass-Conc"); },
                      {79, 123},
                      {122, 124},
                      {"123 CM(B).SPEC := 4"},
                      {}},
        // C runs over FEEDINDEX1, the components; a feed member that is none of them has no element to fix.
        StatementCase{"MoleConcentrationsOfAFeedOutsideTheComponents",
                      {"A", "B"},
                      [](auto& s) {
                        // The feed holds A and OIL1. B is a component outside the feed, and it
                        // gets no statement 122 either.
                        Text(s, "COMPBASIS", "Mole-Conc");
                        Flag(s, "ASSAYBLEND", true);
                        User(s, "FEEDCOMPS", ZQ_StrSetValue(R"(A"OIL1")"));
                      },
                      {77, 79, 122},
                      {123},
                      {"122 C(A).SPEC := 4"},
                      {"122 C(OIL1)", "122 C(B)"}},
        StatementCase{"VaporFractionSpecified",
                      {"A"},
                      [](auto& s) { User(s, "VFMR.SPEC", WJValue(static_cast<int>(SpecFixed))); },
                      {119},
                      {114, 115},
                      {},
                      {}},
        StatementCase{"SensorGetsThePhases",
                      {"A"},
                      [](auto& s) {
                        // With the sensor on, statement 129 hands the stream's valid phases to
                        // SSENSOR(1).
                        Text(s, "SENSORACTIVE", "Yes");
                        Text(s, "VALIDPHASES", "Vapor-Only");
                      },
                      {129},
                      {},
                      {"129 SSENSOR(1).VALIDPHASES := \"Vapor-Only\""},
                      {}},
        StatementCase{"FlashBasisFromTheGlobal",
                      {"A"},
                      [](auto& s) { Text(s, "GLOBALFLASHBASIS", "Residual"); },
                      {74, 103},
                      {},
                      {"74 FLASHBASIS := \"Residual\"", "103 PFLASH2(1).FLASHBASIS := \"Residual\""},
                      {}}),
    zq::test::CaseName());

// The command-line host shows the stream for its options, with a polymer and its segments.
using zq::test::ShowCase;

// Each case gives the host's command line and the texts that must appear in what it shows.
class ZqhostPolymerStream : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ZqhostPolymerStream, ShowsTheStreamForItsOptions) {
  // Runs the command-line host with the case's arguments and checks that each expected text is in
  // its output.
  zq::test::ExpectShown(GetParam().arguments, GetParam().shown);
}

// The cases are named after their argument strings.
INSTANTIATE_TEST_SUITE_P(
    Options, ZqhostPolymerStream,
    ::testing::Values(
        ShowCase{"show POLYMERSTREAM",
                 {"Model POLYMERSTREAM", "103  PFLASH2(1).FLASHBASIS", "110  FR.SPEC",
                  "23  GLOBALMAX_SITES.SPEC := free"}},
        ShowCase{"show POLYMERSTREAM --components A,B,PS --option POLYMER=PS --option SEGMENTS=STY,BUT "
                 "--connect IN_F",
                 {"126  P.SPEC", "75  IN_F.Z(PS)"}},
        ShowCase{"show POLYMERSTREAM --components A,PS --option POLYMER=PS --option SEGMENTS=STY "
                 "--option POLY-ATT=ZMOM,SFLOW --set DISTRIBUTION=On --set POLYMER_IN_STREAM=Yes --set "
                 "NPTSMWD=10 --set UPPER=1000",
                 {"56  ZQ_RARRAY_SET1 := {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}  (pass 1)",
                  "RARRAY          array of 10"}},
        ShowCase{"show POLYMERSTREAM --set VALIDPHASES=Vapor-Liquid-Liquid --set SENSORACTIVE=Yes",
                 {"105  PFLASH3(1).FLASHBASIS", "129  SSENSOR(1).VALIDPHASES"}},
        ShowCase{
            "show POLYMERSTREAM --set ASSAYBLEND=true --set FEEDCOMPS=OIL1,OIL2 --set COMPBASIS=Mole-Conc",
            {"94  ZR(OIL2)", "79  FEEDINDEX1"}},
        // A matched inlet slip is the outlet's, whether the inlet is cut or passes its flows on.
        ShowCase{"show POLYMERSTREAM --connect IN_F --set IN_F.SLIP.ISMATCHED=true",
                 {"ZQ_Eqn174  g+80  OUT_P.SLIP - IN_F.SLIP"}},
        ShowCase{"show POLYMERSTREAM --connect IN_F --set PASSTHROUGH=Cut --set IN_F.SLIP.ISMATCHED=true",
                 {"ZQ_Eqn161  g+79  OUT_P.SLIP - IN_F.SLIP"}}),
    zq::test::NameBy(&ShowCase::arguments));

TEST(ZqhostPolymerStreamScript, HandsOutTheReconcileScript) {
  zq::test::ZqhostRun run = zq::test::RunZqhost("script POLYMERSTREAM --name Reconcile");
  // The output is printed with each failure so that a bad run can be seen.
  EXPECT_EQ(run.status, 0) << run.out;
  // The printed script has the same 656-character length as the text Script returns in-process.
  EXPECT_EQ(run.out.size(), 656u) << run.out;
  // rfind with start 0 only matches at the beginning, so the output must start with this header.
  EXPECT_EQ(run.out.rfind("RECONCILE\n\nFunction RECONCILE\n", 0), 0u) << run.out;
}

}  // namespace
