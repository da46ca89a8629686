// The polymer stream's assignments from its polymer description on: the sets it reads from the component
// list and derives from the selections, the attribute scales, the initial values, the distribution points,
// the sets and specifications of the ports and attributes, and the polymer mode of what it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "library/streams/polymer_stream.h"
#include "tests/streams/material_stream_support.h"
#include "tests/support/case_name.h"
#include "tests/support/zqhost.h"

extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::test::Instance;
using namespace zq::test::stream;
using Polymer = ZQ_POLYMERSTREAM;

class PolymerStreamAttributes : public zq::test::HostTest {};

// The polymer description the component list carries: segments and attribute selections as set literals,
// the number of catalyst sites.
struct Description {
  const char* segments = "";
  int sites = 0;
  const char* polymerAttributes = "";
  const char* catalystAttributes = "";
};
void PrintTo(const Description& d, std::ostream* os) {
  zq::test::PrintFields(os, "segments", d.segments, "sites", d.sites, "polymerAttributes",
                        d.polymerAttributes, "catalystAttributes", d.catalystAttributes);
}
void Describe(const Description& d) {
  ZQ_ComponentListOptionArray& options = zq::host::Flowsheet::Current().DefaultList().OptionArray();
  options("Polymer").Set(ZQ_StrSetValue(R"(POLY")"));
  options("Segments").Set(ZQ_StrSetValue(d.segments));
  options("SITES").SetInteger(d.sites);
  options("POLY-ATT").Set(ZQ_StrSetValue(d.polymerAttributes));
  options("CATA-ATT").Set(ZQ_StrSetValue(d.catalystAttributes));
}

// The statements numbered first to last, in the order they ran.
std::vector<Statement> Between(const std::vector<Statement>& all, int first, int last) {
  std::vector<Statement> out;
  for (const Statement& s : all)
    if (s.n >= first && s.n <= last) out.push_back(s);
  return out;
}
std::vector<int> Repeat(std::initializer_list<std::pair<int, int>> numbersAndCounts) {
  std::vector<int> out;
  for (auto [n, count] : numbersAndCounts) out.insert(out.end(), count, n);
  return out;
}
bool Says(const std::vector<Statement>& statements, const std::string& line) {
  return Rendered(statements).find(line + "\n") != std::string::npos;
}

// The polymer is in the stream (a user's choice: its default is "No").
void WithPolymer(Polymer& s) { Text(s, "POLYMER_IN_STREAM", "Yes"); }

TEST_F(PolymerStreamAttributes, DefaultStreamHasNoPolymerAttributesToWrite) {
  Instance stream(POLYMERSTREAMFactory());
  const std::vector<Statement> statements = Between(Drive(*stream), 130, 326);
  // Nothing selected and no segments or sites: the loops and the scales write nothing, and no polymer
  // reaches the ports, the attributes or the submodels.
  EXPECT_EQ(Numbers(statements),
            Repeat({{130, 1}, {131, 1}, {132, 1}, {133, 1}, {134, 1}, {135, 1}, {136, 1}, {138, 1},
                    {139, 1}, {140, 1}, {141, 1}, {142, 1}, {143, 1}, {144, 1}, {145, 1}, {146, 1},
                    {147, 1}, {148, 1}, {191, 1}, {192, 1}, {193, 1}, {196, 1}, {197, 1}, {198, 1},
                    {200, 1}, {220, 1}, {221, 1}, {227, 1}, {228, 1}, {230, 1}, {232, 1}}))
      << Rendered(statements);
  for (const char* line :
       {"130 EPS := 1e-10", "131 POLYMER_IN_STREAM := \"No\"", "133 DERIVEDATTRIBUTES := \"No\"",
        "138 NSITES := 0", "191 MWN.LOWER := 0", "220 CPSFRAC := 1", "227 MAX_SITES.SPEC := 4",
        "228 MAX_SITES := 1", "232 RSET := {}"})
    EXPECT_TRUE(Says(statements, line)) << line << "\n" << Rendered(statements);
  for (const Statement& s : statements) EXPECT_TRUE(s.accepted) << s.n << " " << s.target;
}

// The scale of every attribute key, as its global's default gives it.
struct Scale {
  int n;
  const char* key;
  double value;
};
const Scale kScales[] = {
    {149, "ZMOM", 0.001},    {150, "SFLOW", 0.001},  {151, "SMOM", 1.0},       {152, "TMOM", 1000},
    {153, "LCB", 0.001},     {154, "SCB", 0.001},    {155, "FRAGFLOW", 1e-6},  {156, "HTHFLOW", 0.001},
    {157, "LSFLOW", 1e-6},   {158, "LEFLOW", 1e-6},  {159, "CIS-FLOW", 0.001}, {160, "TRANSFLO", 0.001},
    {161, "TDBFLOW", 0.001}, {162, "XFLOW", 0.001},  {163, "LSMOM", 0.001},    {164, "SZMOM", 0.001},
    {165, "SSFLOW", 0.001},  {166, "SSMOM", 1.0},    {167, "STMOM", 1000},     {168, "SLCB", 0.001},
    {169, "SSCB", 0.001},    {170, "LSSFLOW", 1e-6}, {171, "LSEFLOW", 1e-6},   {172, "LSSMOM", 0.001},
    {173, "SATFLOW", 0.001}, {174, "CPSFLOW", 1e-6}, {175, "CDSFLOW", 1e-6},   {176, "CVSFLOW", 1e-6},
    {177, "CISFLOW", 1e-6},  {178, "LSTMOM", 1000},  {179, "ASSFLOW", 1e-6},   {180, "ASEFLOW", 1e-9},
    {181, "ASSMOM", 0.001},  {182, "ASTMOM", 1000},  {183, "DSSFLOW", 1e-6},   {184, "DSEFLOW", 1e-9},
    {185, "DSSMOM", 0.001},  {186, "DSTMOM", 1000},  {187, "P0FLOW", 1e-9},    {188, "PT0FLOW", 1e-9},
    {189, "CIONFLOW", 1e-9}};
const char* kAllPolymerAttributes =
    R"(ZMOM"SFLOW"SMOM"TMOM"LCB"SCB"FRAGFLOW"HTHFLOW"LSFLOW"LEFLOW"CIS-FLOW"TRANSFLO"TDBFLOW"XFLOW"LSMOM")"
    R"(SZMOM"SSFLOW"SSMOM"STMOM"SLCB"SSCB"LSSFLOW"LSEFLOW"LSSMOM"SATFLOW"LSTMOM"ASSFLOW"ASEFLOW"ASSMOM")"
    R"(ASTMOM"DSSFLOW"DSEFLOW"DSSMOM"DSTMOM")";
const char* kAllCatalystAttributes = R"(CPSFLOW"CDSFLOW"CVSFLOW"CISFLOW"P0FLOW"PT0FLOW"CIONFLOW")";

// Only the selected keys have a scale element: the default (nothing selected) assigns no scale at all, a
// full selection all 41 in the table's order, a partial one its own keys only.
TEST_F(PolymerStreamAttributes, ScalesGoToTheSelectedAttributesOnly) {
  struct Case {
    const char* polymer;
    const char* catalyst;
  };
  for (const Case& c : {Case{"", ""}, Case{kAllPolymerAttributes, kAllCatalystAttributes},
                        Case{R"(SSFLOW"SFLOW")", R"(CDSFLOW")"}}) {
    SCOPED_TRACE(std::string(c.polymer) + " / " + c.catalyst);
    HostTest::SetUp();
    Describe({.polymerAttributes = c.polymer, .catalystAttributes = c.catalyst});
    Instance stream(POLYMERSTREAMFactory());
    const std::vector<Statement> statements = Between(Drive(*stream), 149, 189);
    const ZQ_StrSetValue selected(std::string(std::string(c.polymer) + c.catalyst).c_str());
    std::vector<int> expected;
    for (const Scale& scale : kScales) {
      if (StringInSet(scale.key, selected) == 0) continue;
      expected.push_back(scale.n);
      ZQ_REALPARAMETER* element = stream->POLSCALES.find(scale.key);
      ASSERT_NE(element, nullptr) << scale.key;
      EXPECT_EQ(element->v(), scale.value) << scale.key;
    }
    EXPECT_EQ(Numbers(statements), expected) << Rendered(statements);
  }
}

// A scale is read from its global when the statement runs: a user's scale reaches both keys that share it.
TEST_F(PolymerStreamAttributes, ScalesFollowTheirGlobals) {
  Describe({.polymerAttributes = R"(SFLOW"SSFLOW"SMOM")"});
  Instance stream(POLYMERSTREAMFactory());
  Drive(*stream, [](Polymer& s) { User(s, "SFLOW_SCALE", WJValue(0.5)); });
  EXPECT_EQ(stream->POLSCALES.find("SFLOW")->v(), 0.5);
  EXPECT_EQ(stream->POLSCALES.find("SSFLOW")->v(), 0.5);
  EXPECT_EQ(stream->POLSCALES.find("SMOM")->v(), 1.0);
}

// The attribute sets: each selection intersected with its global set, in the selection's order; ALLATTS
// keeps every selected attribute, known or not.
TEST_F(PolymerStreamAttributes, AttributeSetsSortTheSelection) {
  Describe({.polymerAttributes = R"(SSFLOW"LSFLOW"SMOM"SZMOM"BOGUS"ZMOM")",
            .catalystAttributes = R"(P0FLOW"CPSFLOW")"});
  Instance stream(POLYMERSTREAMFactory());
  Drive(*stream);
  const std::map<std::string, ZQ_SetValue> expected{
      {"ATTS", ZQ_StrSetValue(R"(SMOM"ZMOM")")},
      {"SEGATTS", ZQ_StrSetValue(R"(LSFLOW")")},
      {"SITEATTS", ZQ_StrSetValue(R"(SZMOM")")},
      {"SITESEGATTS", ZQ_StrSetValue(R"(SSFLOW")")},
      {"CATATTS", ZQ_StrSetValue(R"(CPSFLOW")")},
      {"CATSITEATTS", ZQ_StrSetValue(R"(P0FLOW")")},
      {"ALLATTS", ZQ_StrSetValue(R"(SSFLOW"LSFLOW"SMOM"SZMOM"BOGUS"ZMOM"P0FLOW"CPSFLOW")")}};
  for (const auto& [name, set] : expected) {
    auto* property = dynamic_cast<ZQ_STRINGSET*>(stream->FindProperty(name.c_str()));
    ASSERT_NE(property, nullptr) << name;
    const ZQ_SetValue& actual = property->v();
    ASSERT_EQ(actual.SetSize(), set.SetSize()) << name;
    for (int i = 0; i < set.SetSize(); ++i) EXPECT_STREQ(actual.String(i), set.String(i)) << name;
  }
}

// The number of sites is the option "SITES" converted to an integer, whatever form the list gives it in;
// the sites are 1 to that number and share the polymer evenly.
TEST_F(PolymerStreamAttributes, SitesComeFromTheSitesOption) {
  struct Case {
    const char* name;
    void (*give)(ZQ_ComponentListOption&);
    int sites;
  };
  const Case cases[] = {
      {"integer", [](ZQ_ComponentListOption& o) { o.SetInteger(2); }, 2},
      {"text", [](ZQ_ComponentListOption& o) { o.SetText("3"); }, 3},
      {"set", [](ZQ_ComponentListOption& o) { o.Set(ZQ_StrSetValue(R"(4"9")")); }, 4},
      {"empty set", [](ZQ_ComponentListOption& o) { o.Set(ZQ_SetValue()); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HostTest::SetUp();
    c.give(zq::host::Flowsheet::Current().DefaultList().OptionArray()("SITES"));
    Instance stream(POLYMERSTREAMFactory());
    const std::vector<Statement> statements = Drive(*stream);
    EXPECT_EQ(stream->NSITES.v(), c.sites);
    EXPECT_EQ(stream->SITES.v().SetSize(), c.sites);
    const std::vector<Statement> shares = Between(statements, 229, 229);
    ASSERT_EQ(static_cast<int>(shares.size()), c.sites);
    for (const Statement& s : shares) EXPECT_EQ(std::stod(s.value), 1.0 / c.sites) << s.target;
  }
}

// Sites the user gives while the list counts none get no share: an even split over no sites would be
// infinite.
TEST_F(PolymerStreamAttributes, SitesTheListDoesNotCountGetNoShare) {
  Instance stream(POLYMERSTREAMFactory());
  stream->SITES.SetUserValue(ZQ_IntSetValue(1, 2));
  const std::vector<Statement> statements = Drive(*stream);
  EXPECT_EQ(stream->NSITES.v(), 0);
  EXPECT_EQ(stream->SPFRAC.ElementCount(), 2);
  EXPECT_TRUE(Between(statements, 229, 229).empty());
}

// Two segments and two sites: every initial value and bound in the table's order, the segment loops
// outside the site loops; ASEG keeps the last segment.
TEST_F(PolymerStreamAttributes, InitialValuesCoverEverySegmentAndSite) {
  Describe({.segments = R"(STY"BUT")", .sites = 2});
  Instance stream(POLYMERSTREAMFactory());
  const std::vector<Statement> all = Drive(*stream);
  const std::vector<Statement> statements = Between(all, 190, 229);
  EXPECT_EQ(Numbers(statements),
            Repeat({{190, 2}, {191, 1}, {192, 1}, {193, 1}, {194, 2}, {195, 2}, {196, 1}, {197, 1},
                    {198, 1}, {199, 2}, {200, 1}, {201, 4}, {202, 4}, {203, 2}, {204, 2}, {205, 2},
                    {206, 4}, {207, 4}, {208, 2}, {209, 2}, {210, 2}, {211, 4}, {212, 4}, {213, 2},
                    {214, 2}, {215, 2}, {216, 4}, {217, 2}, {218, 2}, {219, 2}, {220, 1}, {221, 1},
                    {222, 2}, {223, 2}, {224, 2}, {225, 2}, {226, 2}, {227, 1}, {228, 1}, {229, 2}}))
      << Rendered(statements);
  std::vector<std::string> order;
  for (const Statement& s : Between(statements, 201, 201)) order.push_back(s.target + " := " + s.value);
  EXPECT_EQ(order, (std::vector<std::string>{"ASSFRAC(STY,1) := 1", "ASSFRAC(STY,2) := 1",
                                             "ASSFRAC(BUT,1) := 1", "ASSFRAC(BUT,2) := 1"}));
  EXPECT_TRUE(Says(all, "137 ASEG := \"STY\"")) << Rendered(all);
  EXPECT_TRUE(Says(all, "137 ASEG := \"BUT\""));
  EXPECT_STREQ(stream->ASEG.v(), "BUT");
  EXPECT_TRUE(Says(statements, "204 ASMWW(2).LOWER := 0"));
  EXPECT_TRUE(Says(statements, "229 SPFRAC(1) := 0.5"));
}

// The distribution points: NPTSMWD points on a logarithmic scale up to UPPER for a polymer stream whose
// flowsheet asks for the distribution, RSET their distinct values. An UPPER of 0 or less has no logarithm
// and gives no point, like NPTSMWD 0.
struct PointsCase {
  const char* name;
  const char* distribution;
  const char* polymer;
  int points;
  int upper;
  int written;   // statements 231
  int distinct;  // members of RSET
};
void PrintTo(const PointsCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "distribution", c.distribution, "polymer", c.polymer, "points",
                        c.points, "upper", c.upper, "written", c.written, "distinct", c.distinct);
}
class DistributionPoints : public PolymerStreamAttributes,
                           public ::testing::WithParamInterface<PointsCase> {};

TEST_P(DistributionPoints, SampleTheDistributionUpToUpper) {
  const PointsCase& c = GetParam();
  Instance stream(POLYMERSTREAMFactory());
  const std::vector<Statement> statements = Drive(*stream, [&](Polymer& s) {
    Text(s, "DISTRIBUTION", c.distribution);
    Text(s, "POLYMER_IN_STREAM", c.polymer);
    User(s, "NPTSMWD", WJValue(c.points));
    User(s, "UPPER", WJValue(c.upper));
  });
  EXPECT_EQ(static_cast<int>(Between(statements, 231, 231).size()), c.written) << Rendered(statements);
  EXPECT_EQ(stream->RSET.v().SetSize(), c.distinct);
  // The inlet's distribution follows RSET, each point started at 0 and fixed.
  EXPECT_EQ(static_cast<int>(Between(statements, 264, 264).size()), c.distinct);
  EXPECT_EQ(static_cast<int>(Between(statements, 265, 265).size()), c.distinct);
  for (ZQ_IntegerSetIter r(stream->RSET.v()); r.Next();) {
    ASSERT_GE(r.v(), 1);
    ASSERT_LE(r.v(), c.upper);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DistributionPoints,
                         ::testing::Values(PointsCase{"Default", "On", "Yes", 100, 100000, 100, 89},
                                           PointsCase{"ThreeDecades", "On", "Yes", 3, 1000, 3, 3},
                                           PointsCase{"CaseIgnored", "ON", "yes", 100, 100000, 100, 89},
                                           PointsCase{"DistributionOff", "Off", "Yes", 100, 100000, 0, 0},
                                           PointsCase{"NoPolymer", "On", "No", 100, 100000, 0, 0},
                                           PointsCase{"NoPoints", "On", "Yes", 0, 100000, 0, 0},
                                           PointsCase{"UpperZero", "On", "Yes", 100, 0, 0, 0},
                                           PointsCase{"UpperNegative", "On", "Yes", 100, -5, 0, 0}),
                         zq::test::CaseName());

TEST_F(PolymerStreamAttributes, PointsRiseByAFactorOfTenEveryTwentyForAHundredThousand) {
  Instance stream(POLYMERSTREAMFactory());
  Drive(*stream, [](Polymer& s) {
    Text(s, "DISTRIBUTION", "On");
    WithPolymer(s);
  });
  const std::map<int, int> points{{1, 1}, {6, 1}, {7, 2}, {20, 10}, {40, 100}, {99, 89125}, {100, 100000}};
  for (auto [i, value] : points) {
    ASSERT_NE(stream->RARRAY.find(i), nullptr) << i;
    EXPECT_EQ(stream->RARRAY.find(i)->v(), value) << i;
  }
  // RSET lists each value once, as the union met them: 1 first.
  EXPECT_EQ(stream->RSET.v().Integer(0), 1);
  EXPECT_EQ(stream->RSET.v().Integer(1), 2);
}

// Which of statements 233 to 326 run, for the polymer and catalyst cases of the ports, the attribute
// specifications and the submodels.
struct SpecCase {
  const char* name;
  Description description;
  std::function<void(Polymer&)> setup;
  std::vector<int> expected;
};
void PrintTo(const SpecCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "description", c.description, "expected", c.expected);
}
class Specifications : public PolymerStreamAttributes, public ::testing::WithParamInterface<SpecCase> {};

TEST_P(Specifications, RunForTheirCase) {
  const SpecCase& c = GetParam();
  Describe(c.description);
  Instance stream(POLYMERSTREAMFactory());
  const std::vector<Statement> statements = Between(Drive(*stream, c.setup), 233, 326);
  EXPECT_EQ(Numbers(statements), c.expected) << Rendered(statements);
  for (const Statement& s : statements) EXPECT_TRUE(s.accepted) << s.n << " " << s.target;
}

void Catalyst(Polymer& s) { Text(s, "CATALYST_IN_STREAM", "Yes"); }
void Connect(Polymer& s) { Flag(s, "IN_F", true); }
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Specifications,
    ::testing::Values(
        SpecCase{"Defaults", {.segments = R"(STY")", .sites = 2}, {}, {}},
        SpecCase{"CatalystWithoutSites", {.catalystAttributes = R"(CPSFLOW")"}, Catalyst, {}},
        SpecCase{"CatalystOverTwoSites",
                 {.sites = 2, .catalystAttributes = R"(CPSFLOW"CVSFLOW"CIONFLOW")"},
                 Catalyst,
                 Join({Range(233, 238), Repeat({{239, 1}, {241, 2}, {245, 2}})})},
        SpecCase{"CatalystConnected",
                 {.sites = 2, .catalystAttributes = R"(CPSFLOW")"},
                 [](Polymer& s) {
                   Catalyst(s);
                   Connect(s);
                 },
                 Range(233, 238)},
        SpecCase{"PolymerConnectedWithSensor",
                 {.segments = R"(STY")", .polymerAttributes = R"(SMOM")"},
                 [](Polymer& s) {
                   WithPolymer(s);
                   Connect(s);
                   Text(s, "SENSORACTIVE", "Yes");
                 },
                 Join({Range(246, 263), {325, 326}})},
        SpecCase{"PolymerComposite",
                 {.segments = R"(STY"BUT")", .polymerAttributes = R"(SMOM"LSFLOW"LEFLOW"LSMOM")"},
                 WithPolymer,
                 Join({Range(246, 263),
                       Repeat({{266, 1}, {267, 2}, {268, 1}, {278, 2}, {279, 2}, {280, 1}, {281, 1}, {282, 1}}),
                       {319, 320}})},
        SpecCase{"LivePolymerNeedsBothFlows",
                 {.segments = R"(STY")", .polymerAttributes = R"(LSFLOW"TMOM"CIS-FLOW")"},
                 WithPolymer,
                 Join({Range(246, 263), {266, 267, 269, 274, 319, 320}})},
        SpecCase{"PolymerOverSites",
                 {.segments = R"(STY")",
                  .sites = 2,
                  .polymerAttributes = R"(SMOM"SSMOM"LSSFLOW"LSEFLOW"ASSFLOW")",
                  .catalystAttributes = R"(CDSFLOW"P0FLOW")"},
                 WithPolymer,
                 Join({Range(246, 263),
                       Repeat({{283, 2}, {284, 2}, {285, 2}, {286, 2}, {291, 2}, {292, 2}, {293, 2}, {294, 2},
                               {307, 1}, {310, 2}}),
                       {319, 320}})},
        SpecCase{"VapourOnly",
                 {},
                 [](Polymer& s) {
                   WithPolymer(s);
                   Text(s, "VALIDPHASES", "Vapor-Only");
                 },
                 Join({Range(246, 263), {266, 313, 314}})},
        SpecCase{"SolidOnlyHoldsNoSubmodel",
                 {},
                 [](Polymer& s) {
                   WithPolymer(s);
                   Text(s, "VALIDPHASES", "Solid-Only");
                 },
                 Join({Range(246, 263), {266}})}),
    zq::test::CaseName());

// The submodel and the sensor the stream holds work on the stream's segments in polymer mode.
TEST_F(PolymerStreamAttributes, HeldSubmodelAndSensorTakeThePolymer) {
  Describe({.segments = R"(STY"BUT")"});
  Instance stream(POLYMERSTREAMFactory());
  Drive(*stream, [](Polymer& s) {
    WithPolymer(s);
    Text(s, "VALIDPHASES", "Vapor-Liquid-Liquid");
    Text(s, "SENSORACTIVE", "Yes");
  });
  ASSERT_NE(stream->PFLASH3.find(1), nullptr);
  EXPECT_STREQ(stream->PFLASH3.find(1)->POLYMERPROP.v(), "yes");
  EXPECT_EQ(stream->PFLASH3.find(1)->SEGMENTS.v(), stream->SEGMENTS.v());
  ASSERT_NE(stream->SSENSOR.find(1), nullptr);
  EXPECT_STREQ(stream->SSENSOR.find(1)->POLYMER_IN_STREAM.v(), "yes");
  EXPECT_EQ(stream->SSENSOR.find(1)->SEGMENTS.v().SetSize(), 2);
  // Both ports carry the polymer's sets.
  EXPECT_EQ(stream->IN_F.SEGMENTS.v(), stream->SEGMENTS.v());
  EXPECT_EQ(stream->OUT_P.SEGMENTS.v(), stream->SEGMENTS.v());
}

// zqhost shows the polymer description from the component-list options and the stream's options.
TEST(ZqhostPolymerStream, ShowsThePolymerAttributes) {
  zq::test::ExpectShown(
      "show POLYMERSTREAM --option Segments=STY,BUT --option SITES=2 --option "
      "POLY-ATT=ZMOM,SFLOW,SMOM,SSMOM,SSFLOW,SZMOM "
      "--set POLYMER_IN_STREAM=Yes --set DISTRIBUTION=On --set NPTSMWD=10 --set UPPER=1000",
      {"136  SEGMENTS", "139  SITES", "165  POLSCALES(SSFLOW)", "231  RARRAY(10)", "232  RSET",
       "247  IN_F.RSET", "264  IN_F.W(1000)", "286  SDPW(2).SPEC", "320  PFLASH2(1).SEGMENTS"});
}

}  // namespace
