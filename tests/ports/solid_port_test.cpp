// The solid port over its component-list options: the size distribution named after the substream, the
// attribute and analysis sets, the order of its statements, and the statements whose element is missing.
#include "library/ports/solid_port.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ports/port_fixture.h"

namespace {

using zq::host::Call;
using zq::test::Assignments;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::RunAssignments;
using zq::test::ValueAt;

using Lines = std::vector<std::string>;

ZQ_ComponentListOption& Option(const char* name) {
  return zq::host::Flowsheet::Current().DefaultList().OptionArray()(name);
}

std::string SizesOf(ZQ_SOLIDPORT& port) {
  std::string shown;
  for (int i = 0; i < port.SIZES.ElementCount(); ++i)
    shown +=
        (i == 0 ? "" : " ") + dynamic_cast<ZQ_VarParamProp*>(port.SIZES.ElementAt(i))->Current().ToText();
  return shown;
}

using SolidPort = zq::test::PortTest<ZQ_SOLIDPORT, true>;

// The distribution follows the options: its name from "<substream>_PSDNAME", its intervals from
// "<PSD>_INTERVALS", and one size per boundary from "<PSD>_SIZEOFINTERVAL_<i>"; options may hold texts,
// integers or sets, and their names match without regard to case.
struct PsdCase {
  std::string title;
  std::vector<std::string> components;
  std::function<void()> options;
  std::string psdName, intervals, intervals1, sizes;
  int massFractions;
};

TEST_F(SolidPort, TheSizeDistributionFollowsTheComponentListOptions) {
  const std::vector<PsdCase> cases = {
      {"an empty component list", {}, [] {}, "\"\"", "{}", "{1}", "0", 0},
      {"no distribution named for the substream",
       {"A", "B", "C"},
       [] { Option("SUBSTREAM-NAMES").Set(ZQ_StrSetValue(R"(CI1"NC1")")); },
       "\"\"",
       "{}",
       "{1}",
       "0",
       3},
      {"the intervals as a text",
       {"A", "B", "C"},
       [] {
         Option("nc1_psdname").SetText("PSD1");
         Option("PSD1_INTERVALS").SetText("5");
         const char* sizes[] = {"0.001", "0.002", "0.004", "0.008", "0.016", "0.032"};
         for (int i = 1; i <= 6; ++i)
           Option(("psd1_SizeOfInterval_" + std::to_string(i)).c_str()).SetText(sizes[i - 1]);
       },
       "\"PSD1\"",
       "{1, 2, 3, 4, 5}",
       "{1, 2, 3, 4, 5, 6}",
       "0.001 0.002 0.004 0.008 0.016 0.032",
       3},
      {"the intervals as an integer, sizes as sets, one size missing",
       {"A"},
       [] {
         Option("NC1_PSDNAME").Set(ZQ_StrSetValue(R"(PSD2")"));
         Option("PSD2_INTERVALS").SetInteger(2);
         Option("PSD2_SIZEOFINTERVAL_1").Set(ZQ_StrSetValue(R"(0.5")"));
         Option("PSD2_SIZEOFINTERVAL_3").Set(ZQ_StrSetValue(R"(2.5")"));
       },
       "\"PSD2\"",
       "{1, 2}",
       "{1, 2, 3}",
       "0.5 0 2.5",
       1},
      {"a distribution named by an integer",
       {"A", "B"},
       [] {
         Option("NC1_PSDNAME").SetInteger(7);
         Option("7_INTERVALS").SetText("1");
         Option("7_SIZEOFINTERVAL_2").SetText("3");
       },
       "\"7\"",
       "{1}",
       "{1, 2}",
       "0 3",
       2},
  };
  for (const PsdCase& c : cases) {
    SCOPED_TRACE(c.title);
    zq::host::Flowsheet::Current().Reset();  // fresh lists and options for each case
    zq::host::Flowsheet::Current().SetComponents("Default", c.components);
    c.options();
    Instance<ZQ_SOLIDPORT> solid(zq::test::Referenced<ZQ_SOLIDPORT>(true));
    solid->SUBSTREAMNAME.SetUserValue(WJValue("NC1"));
    RunAssignments(*solid);
    EXPECT_EQ(solid->PSDNAME.Current().ToText(), c.psdName);
    EXPECT_EQ(solid->INTERVALS.v().ToText(), c.intervals);
    EXPECT_EQ(solid->INTERVALS1.v().ToText(), c.intervals1);
    EXPECT_EQ(SizesOf(*solid), c.sizes);
    EXPECT_EQ(solid->PSDZW.ElementCount(), solid->INTERVALS.v().SetSize());
    for (int i = 0; i < solid->SIZES.ElementCount(); ++i) {
      auto* size = dynamic_cast<ZQ_LENGTHPARAMETER*>(solid->SIZES.ElementAt(i));
      EXPECT_EQ(size->LOWER().Real(), 0.0);
      EXPECT_EQ(size->UPPER().Real(), 10.0);
    }
    EXPECT_EQ(solid->ZM.ElementCount(), c.massFractions);
    for (int i = 0; i < solid->ZM.ElementCount(); ++i)
      EXPECT_DOUBLE_EQ(dynamic_cast<ZQ_VarParamProp*>(solid->ZM.ElementAt(i))->Real(), 1.0 / c.massFractions);
  }
}

TEST_F(SolidPort, TheValidSubstreamNamesComeFromTheList) {
  Option("Substream-Names").Set(ZQ_StrSetValue(R"(CI1"NC1"NC2")"));
  RunAssignments(*port);
  EXPECT_EQ(port->SUBSTREAMNAME.VALID().v().ToText(), R"({"CI1", "NC1", "NC2"})");
}

// An attribute set holds the list's components that its option names, in the option's order; an option
// that is not given yields an empty set, so its array has no element.
TEST_F(SolidPort, AttributeSetsHoldOnlyTheListsComponents) {
  Option("CAUSR1").Set(ZQ_StrSetValue(R"(B"X"A")"));
  Option("CAUSR2").SetText("X");  // a single text names one component, here one outside the list
  Option("CAUSR3").SetText("c");
  Option("PROXANAL").Set(ZQ_StrSetValue(R"(Y")"));
  Option("GENANAL").Set(ZQ_StrSetValue(R"(C"Z")"));
  RunAssignments(*port);
  EXPECT_EQ(port->CAUSR1.SET1.v().ToText(), R"({"B", "A"})");
  EXPECT_EQ(port->CAUSR1.values.ElementCount(), 2 * 10);
  EXPECT_EQ(ValueAt(*port, "CAUSR1(B,ELEM10)"), "1e35");
  EXPECT_EQ(port->CAUSR2.SET1.v().ToText(), "{}");
  EXPECT_EQ(port->CAUSR2.values.ElementCount(), 0);
  EXPECT_EQ(port->CAUSR3.SET1.v().ToText(), R"({"c"})");
  EXPECT_EQ(port->PROXANAL.SET1.v().ToText(), "{}");
  EXPECT_EQ(port->PROXANAL.values.ElementCount(), 0);
  EXPECT_EQ(port->GENANAL.values.ElementCount(), 1 * 20);
  EXPECT_EQ(
      port->GENANAL.SET2.v().ToText(),
      R"({"ELEM1", "ELEM10", "ELEM11", "ELEM12", "ELEM13", "ELEM14", "ELEM15", "ELEM16", "ELEM17", )"
      R"("ELEM18", "ELEM19", "ELEM2", "ELEM20", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"})");
  EXPECT_EQ(port->CAUSRELEMENTS.v().ToText(),
            R"({"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4", "ELEM5", "ELEM6", "ELEM7", "ELEM8", "ELEM9"})");
}

// Pass 0 sizes the nineteen internal sets (1-19) and runs the statements (20-30); pass 1 sizes the sets
// again with the same numbers.
TEST_F(SolidPort, SetsAndStatementsRunInTheirNumberedOrder) {
  const Lines attributes = {"CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5",  "CAUSRA",
                            "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE", "CACLASS0"};
  const Lines analyses = {"PROXANAL", "ULTANAL", "SULFANAL", "GENANAL"};
  auto sets = [&](int pass) {
    Lines lines;
    int n = 0;
    for (const std::string& a : attributes) lines.push_back(std::to_string(++n) + " ZQ_" + a + "_SET1");
    for (const std::string& a : analyses) {
      lines.push_back(std::to_string(++n) + " ZQ_" + a + "_SET1");
      lines.push_back(std::to_string(++n) + " ZQ_" + a + "_SET2");
    }
    for (std::string& line : lines) line += " pass " + std::to_string(pass);
    return lines;
  };
  Lines expected = sets(0);
  for (const char* line :
       {"20 SUBSTREAMNAME.VALID", "21 ZM(A)", "21 ZM(B)", "21 ZM(C)", "22 PSDNAME", "23 NINTERVALS",
        "25 INTERVALS", "26 INTERVALS1", "27 SIZES(1).LOWER", "28 SIZES(1).UPPER", "30 CAUSRELEMENTS"})
    expected.push_back(line);
  for (const std::string& line : sets(1)) expected.push_back(line);

  std::size_t mark = JournalMark();
  RunAssignments(*port);
  Lines actual;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.call == Call::InitialiseInternalIndexSet)
      actual.push_back(std::to_string(e.statement) + " " + e.name + " pass " + std::to_string(e.code));
    else if (e.call == Call::Assign && e.a == 100)
      actual.push_back(std::to_string(e.statement) + " " + e.name);
  }
  EXPECT_EQ(actual, expected);
}

// A number of intervals the user gave outranks the port's defaults and sizes the distribution.
TEST_F(SolidPort, AUsersNumberOfIntervalsSizesTheDistribution) {
  port->NINTERVALS.SetUserValue(WJValue(3));
  RunAssignments(*port);
  EXPECT_EQ(port->NINTERVALS.v(), 3);
  EXPECT_EQ(port->INTERVALS.v().ToText(), "{1, 2, 3}");
  EXPECT_EQ(port->SIZES.ElementCount(), 4);
  EXPECT_EQ(port->PSDZW.ElementCount(), 3);
}

// The size statements address elements of a set the statement before has just changed; where an element
// does not exist (the array not dimensioned, or its allocation refused) the statement is not carried out.
TEST_F(SolidPort, SizeStatementsSkipElementsThatDoNotExist) {
  Option("NC1_PSDNAME").SetText("PSD1");
  Option("PSD1_INTERVALS").SetText("2");
  Option("PSD1_SIZEOFINTERVAL_1").SetText("0.5");
  for (bool dimensioned : {false, true}) {
    SCOPED_TRACE(dimensioned ? "elements refused" : "not dimensioned");
    Instance<ZQ_SOLIDPORT> solid(zq::test::Referenced<ZQ_SOLIDPORT>(true));
    solid->SUBSTREAMNAME.SetUserValue(WJValue("NC1"));
    if (dimensioned) {
      solid->SetDims();
      zq::host::FailAllocationsAfter(0);
    }
    std::size_t mark = JournalMark();
    EXPECT_EQ(solid->ExecuteAssignments(100, 0), 0);
    zq::host::FailAllocationsAfter(-1);
    EXPECT_EQ(solid->INTERVALS1.v().ToText(), "{1, 2, 3}");
    EXPECT_EQ(solid->SIZES.ElementCount(), 0);
    for (const std::string& line : Assignments(mark))
      EXPECT_EQ(line.find("SIZES"), std::string::npos) << line;
    if (dimensioned) {
      // Once elements can be made, the next change of the set creates them and the sizes are assigned.
      solid->NINTERVALS.SetUserValue(WJValue(1));
      solid->ExecuteAssignments(100, 0);
      EXPECT_EQ(SizesOf(*solid), "0.5 0");
    }
  }
}

}  // namespace
