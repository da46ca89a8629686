// The QX port: the defaults it gives the flowsheet-wide solid globals, the size-distribution sets and
// weight fractions of its NC and CI substreams, the arrays over the globals, and the statements whose
// global cannot be reached.
#include "library/ports/qx_port.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ports/port_fixture.h"

namespace {

using zq::host::Call;
using zq::test::Assignments;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::RunAssignments;
using zq::test::Trace;
using zq::test::ValueAt;

using Lines = std::vector<std::string>;

// The text of a set of the given members, as the journal shows it.
std::string SetText(const std::vector<std::string>& members) {
  std::string text = "{";
  for (std::size_t i = 0; i < members.size(); ++i) text += (i == 0 ? "\"" : ", \"") + members[i] + "\"";
  return text + "}";
}
std::string RangeText(int first, int last) {
  std::string text = "{";
  for (int i = first; i <= last; ++i) text += (i == first ? "" : ", ") + std::to_string(i);
  return text + "}";
}
ZQ_IntSetValue Members(const std::vector<int>& members) {
  ZQ_IntSetValue set;
  for (int m : members) set += m;
  return set;
}

class QxPort : public zq::test::PortTest<ZQ_QXPORT, true> {
 protected:
  ZQ_Type& Global(const char* name) { return *zq::host::Flowsheet::Current().Global(name); }
};

TEST_F(QxPort, GivesTheSolidGlobalsTheirDefaultsOncePerRun) {
  const std::vector<std::string> elements10 = {"ELEM1", "ELEM10", "ELEM2", "ELEM3", "ELEM4",
                                               "ELEM5", "ELEM6",  "ELEM7", "ELEM8", "ELEM9"};
  std::vector<std::string> elements20 = {"ELEM1", "ELEM10"};
  for (int i = 11; i <= 19; ++i) elements20.push_back("ELEM" + std::to_string(i));
  elements20.insert(elements20.end(), {"ELEM2", "ELEM20"});
  for (int i = 3; i <= 9; ++i) elements20.push_back("ELEM" + std::to_string(i));
  auto line = [](int n, const std::string& target, const std::string& value) {
    return "Assign " + target + " := " + value + " (b 0, a 100, stmt " + std::to_string(n) + ")";
  };
  const Lines expected = {
      line(1, "CAUSR1COMPS", "{}"),
      line(2, "CAUSR2COMPS", "{}"),
      line(3, "CAUSR3COMPS", "{}"),
      line(4, "CAUSR4COMPS", "{}"),
      line(5, "CAUSR5COMPS", "{}"),
      line(6, "CAUSRACOMPS", "{}"),
      line(7, "CAUSRATTS", SetText(elements10)),
      line(8, "CAUSRBCOMPS", "{}"),
      line(9, "CAUSRCCOMPS", "{}"),
      line(10, "CAUSRDCOMPS", "{}"),
      line(11, "CAUSRECOMPS", "{}"),
      line(12, "GENANALATTS", SetText(elements20)),
      line(13, "GENANALCOMPS", "{}"),
      line(14, "NINTERVALSCI", "10"),
      line(15, "NINTERVALSNC", "10"),
      line(16, "PROXANALATTS", SetText({"ASH", "FC", "MOISTURE", "VM"})),
      line(17, "PROXANALCOMPS", "{}"),
      line(18, "SULFANALATTS", SetText({"ORGANIC", "PYRITIC", "SULFATE"})),
      line(19, "SULFANALCOMPS", "{}"),
      line(20, "ULTANALATTS",
           SetText({"ASH", "CARBON", "CHLORINE", "HYDROGEN", "NITROGEN", "OXYGEN", "SULFUR"})),
      line(21, "ULTANALCOMPS", "{}"),
  };
  std::size_t mark = JournalMark();
  RunAssignments(*port);
  EXPECT_EQ(Assignments(mark, 100), expected);  // no substream yet: nothing else at this level
  EXPECT_EQ(Global("NINTERVALSNC").Current().ToText(), "10");
  EXPECT_EQ(Global("GENANALATTS").Current().ToText(), SetText(elements20));
  // The internal sets are sized in both passes with the same statement numbers.
  EXPECT_EQ(
      Trace(mark, {Call::InitialiseInternalIndexSet}),
      (Lines{"InitialiseInternalIndexSet ZQ_PSD_NC_SET2 := " + RangeText(1, 10) + " (stmt 22, pass 0)",
             "InitialiseInternalIndexSet ZQ_PSD_CI_SET2 := " + RangeText(1, 10) + " (stmt 23, pass 0)",
             "InitialiseInternalIndexSet ZQ_PSD_NC_SET2 := " + RangeText(1, 10) + " (stmt 22, pass 1)",
             "InitialiseInternalIndexSet ZQ_PSD_CI_SET2 := " + RangeText(1, 10) + " (stmt 23, pass 1)"}));
}

// Each NC substream has PSDNC x NINTERVALSNC weight fractions of 1/NINTERVALSNC; a user's number of
// intervals is kept, and a product beyond the int range gives no entry rather than overflowing.
TEST_F(QxPort, NcDistributionsHaveTheirEntriesAndFractions) {
  struct Row {
    std::string title;
    int distributions, userIntervals;
    std::vector<int> substreams;
    std::string entries;
    int elements;
    double each;
  };
  const std::vector<Row> rows = {
      {"one distribution of the default ten intervals", 1, 0, {1}, RangeText(1, 10), 10, 0.1},
      {"two distributions", 2, 0, {1}, RangeText(1, 20), 20, 0.1},
      {"two substreams", 1, 0, {1, 2}, RangeText(1, 10), 20, 0.1},
      {"a user's four intervals", 1, 4, {3}, RangeText(1, 4), 4, 0.25},
      {"no substream", 1, 0, {}, RangeText(1, 10), 0, 0.0},
      {"a count beyond the int range", -65536, 65536, {1}, "{}", 0, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    zq::host::Flowsheet::Current().Reset();
    zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C"});
    Instance<ZQ_QXPORT> qx(zq::test::Referenced<ZQ_QXPORT>(true));
    qx->PSDNC.SetUserValue(WJValue(row.distributions));
    qx->NCSOLID.SetUserValue(Members(row.substreams));
    if (row.userIntervals != 0) Global("NINTERVALSNC").SetUserValue(WJValue(row.userIntervals));
    std::size_t mark = JournalMark();
    RunAssignments(*qx);
    EXPECT_EQ(qx->ZQ_PSD_NC_SET2.v().ToText(), row.entries);
    ASSERT_EQ(qx->PSD_NC.ElementCount(), row.elements);
    for (int i = 0; i < row.elements; ++i)
      EXPECT_DOUBLE_EQ(dynamic_cast<ZQ_VarParamProp*>(qx->PSD_NC.ElementAt(i))->Real(), row.each);
    int statements = 0;
    for (const std::string& line : Assignments(mark, 100))
      statements += line.find("stmt 27)") != std::string::npos;
    EXPECT_EQ(statements, row.elements);
    if (row.userIntervals != 0) {
      EXPECT_EQ(Global("NINTERVALSNC").Current().ToText(), std::to_string(row.userIntervals));
    }
  }
}

// The substreams take the stream's temperature limits and an even composition over their own lists.
TEST_F(QxPort, SubstreamsAreBoundedAndEvenlyComposed) {
  zq::host::Flowsheet::Current().SetComponents("Solids", {"S1", "S2", "S3"});
  port->CISOLIDS.SetUserValue(WJValue("Solids"));
  port->CISOLID.SetUserValue(Members({7}));
  port->PSDCI.SetUserValue(WJValue(3));
  port->NCSOLID.SetUserValue(Members({1}));
  RunAssignments(*port);
  EXPECT_EQ(ValueAt(*port, "T_CI(7).UPPER"), "9726.85");
  EXPECT_EQ(ValueAt(*port, "T_CI(7).LOWER"), "-253.15");
  EXPECT_EQ(ValueAt(*port, "T_NC(1).LOWER"), "-253.15");
  ASSERT_EQ(port->Z_CI.ElementCount(), 3);
  for (const char* c : {"S1", "S2", "S3"}) EXPECT_DOUBLE_EQ(port->Z_CI(7, c).v(), 1.0 / 3);
  ASSERT_EQ(port->ZM_NC.ElementCount(), 3);  // the NC list is the port's own (the flowsheet's) list
  EXPECT_DOUBLE_EQ(port->ZM_NC(1, "B").v(), 1.0 / 3);
  EXPECT_EQ(port->ZQ_PSD_CI_SET2.v().SetSize(), 30);
  ASSERT_EQ(port->PSD_CI.ElementCount(), 30);
  EXPECT_DOUBLE_EQ(port->PSD_CI(7, 30).v(), 0.1);
  // Analyses and user attributes exist only for the components the globals name.
  EXPECT_EQ(port->PROXANAL.ElementCount(), 0);
  EXPECT_EQ(port->CAUSRA.ElementCount(), 0);
}

TEST_F(QxPort, AnalysisAndAttributeArraysFollowTheGlobals) {
  Global("PROXANALCOMPS").SetUserValue(ZQ_StrSetValue(R"(A")"));
  Global("CAUSRBCOMPS").SetUserValue(ZQ_StrSetValue(R"(A"B")"));
  port->NCSOLID.SetUserValue(Members({1, 2}));
  port->CISOLID.SetUserValue(Members({5}));
  RunAssignments(*port);
  EXPECT_EQ(port->PROXANAL.ElementCount(), 2 * 1 * 4);
  EXPECT_DOUBLE_EQ(port->PROXANAL(2, "A", "MOISTURE").v(), 1e35);
  EXPECT_EQ(port->CAUSRB.ElementCount(), 1 * 2 * 10);
  EXPECT_EQ(port->CAUSRC.ElementCount(), 0);
  EXPECT_EQ(port->GENANAL.ElementCount(), 0);
}

// Without the globals: no default for them, no internal set from them, no bound from the limits, and the
// arrays over them stay undimensioned; what needs no global is still done.
TEST_F(QxPort, StatementsAndArraysNeedingAnUnresolvedGlobalAreLeftOut) {
  zq::host::Flowsheet::Current().faults.unresolvedLinks = true;
  port->NCSOLID.SetUserValue(Members({1}));
  std::size_t mark = JournalMark();
  RunAssignments(*port);
  Lines lines = Assignments(mark, 100);
  for (const std::string& line : lines) {
    std::size_t stmt = line.rfind("stmt ");
    int n = std::stoi(line.substr(stmt + 5));
    EXPECT_TRUE(n == 26) << line;  // only the NC composition
  }
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_TRUE(Trace(mark, {Call::InitialiseInternalIndexSet}).empty());
  EXPECT_EQ(port->PROXANAL.Dimensions(), 0);
  EXPECT_EQ(port->CAUSR1.Dimensions(), 0);
  EXPECT_EQ(ValueAt(*port, "T_NC(1).UPPER"), "5000");  // the temperature type's own bound
}

}  // namespace
