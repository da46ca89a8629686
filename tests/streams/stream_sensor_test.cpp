// The stream sensor inside a stream that holds it: its members, its assignments and the submodel they
// choose, the options it writes into that submodel, its 92 equation groups over every option it branches
// on, the run-time IF of its cumulative flows, and what happens when it stands alone.
#include "library/streams/stream_sensor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/allocator.h"
#include "host/framework/procedure.h"
#include "library/frame/allocation.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/property_fixture.h"
#include "tests/streams/stream_holder.h"
#include "tests/support/zqhost.h"

extern "C" ZQ_STRMSENSOR* STRMSENSORFactory();

namespace {

using zq::test::Equations;
using zq::test::Instance;
using zq::test::streams::StreamHolder;

// The user's options of the sensor ("" leaves the default).
struct SensorOptions {
  const char* validPhases = "";
  const char* calcPhaseProps = "";
  const char* propPhase = "";
  const char* polymer = "";
  const char* properties = nullptr;  // a set literal
  const char* segments = nullptr;
};

const char* const kAllProperties =
    "ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\"Low Heating Values\"pH\""
    "Reid Vapor Pressure\"Specific Gravity (60/60 F)\"True Composition\"Watson UOP K-factor\"";

class Sensor : public zq::test::PropertyTest {
 protected:
  static Instance<StreamHolder> NewStream() {
    StreamHolder* stream = zq::New<StreamHolder>();
    stream->AddRef();
    stream->NAMES.SetUserValue(ZQ_SetValue());
    return Instance<StreamHolder>(stream);
  }
  // Drives the stream, the user's options given to the sensor as soon as it exists.
  static zq::host::DriveResult Drive(StreamHolder& stream, const SensorOptions& o) {
    auto give = [&](ZQ_ModelType&) {
      ZQ_STRMSENSOR* s = stream.SSENSOR.find(1);
      if (s == nullptr) return;
      auto text = [](ZQ_VarParamProp& p, const char* v) {
        if (*v != '\0') p.SetUserValue(WJValue(v));
      };
      text(s->VALIDPHASES, o.validPhases);
      text(s->CALCPHASEPROPS, o.calcPhaseProps);
      text(s->PROPPHASE, o.propPhase);
      text(s->POLYMER_IN_STREAM, o.polymer);
      if (o.properties != nullptr) s->PROPERTYLIST.SetUserValue(ZQ_StrSetValue(o.properties));
      if (o.segments != nullptr) s->SEGMENTS.SetUserValue(ZQ_StrSetValue(o.segments));
    };
    return zq::host::Driver().Run(stream, give);
  }
  static std::vector<std::string> Names(ZQ_ModelType& m) {
    std::vector<std::string> out;
    for (const zq::host::Emitted& e : m.Emissions())
      if (e.kind == zq::host::Emitted::Equation) out.push_back(e.name + "@" + std::to_string(e.group));
    return out;
  }
  static int ElementCount(ZQ_STRMSENSOR& s) {
    return s.PVAP.ElementCount() + s.PLIQ.ElementCount() + s.PLIQW.ElementCount() + s.PFLASH2.ElementCount() +
           s.PFLASH2W.ElementCount() + s.PFLASH3.ElementCount();
  }
};

TEST_F(Sensor, RegistersItsNinetyTwoProperties) {
  Instance<ZQ_STRMSENSOR> sensor(STRMSENSORFactory());
  std::vector<std::string> names;
  std::map<std::string, std::string> described;
  for (const ZQ_Containable* p : sensor->Properties()) {
    names.push_back(p->Name());
    described[p->Name()] = p->Description() == nullptr ? "" : p->Description();
  }
  ASSERT_EQ(names.size(), 92u);
  EXPECT_EQ(names.front(), "GLOBALTIMESCALER");
  EXPECT_EQ(names.back(), "SMOMC");
  for (const char* array : {"PVAP", "PLIQ", "PLIQW", "PFLASH2", "PFLASH2W", "PFLASH3"}) {
    auto at = std::find(names.begin(), names.end(), array);
    ASSERT_NE(at, names.end());
    EXPECT_EQ(*(at - 1), "ZQ_" + std::string(array) + "_SET1");
  }
  EXPECT_EQ(described["MWV"], "Vapor molar weight ");
  EXPECT_EQ(described["MWL"], "Liquid molar weight");
  EXPECT_EQ(described["SG"], "Specific Gravity (60/60F)");
  EXPECT_EQ(described["F"], "");
  EXPECT_EQ(described["POLYMER_IN_STREAM"], "Yes if stream contains any polymer");
  EXPECT_TRUE(sensor->ContainerDerivesFrom("model strmsensor\tv8.8"));
  EXPECT_EQ(sensor->ContainerDerivesFrom("Model STRMSENSOR"),
            ZQ_GENERICMODEL(false).ContainerDerivesFrom("Model STRMSENSOR"));
}

TEST_F(Sensor, ArraysFollowTheComponentsAndSegments) {
  Components({"A", "B", "C", "D"});
  auto stream = NewStream();
  Drive(*stream, {.segments = "S1\"S2\"S3\""});
  ZQ_STRMSENSOR& s = stream->Sensor();
  for (ZQ_Matrix* array : std::initializer_list<ZQ_Matrix*>{
           &s.FCCUM, &s.FMCCUM, &s.TRUE_Y, &s.TRUE_X, &s.TRUE_S, &s.TRUESOLIDFLOW, &s.TRUELIQUIDFLOW,
           &s.TRUEVAPORFLOW, &s.TRUEFLOW, &s.ZPROPS, &s.Y, &s.X, &s.X1, &s.X2})
    EXPECT_EQ(array->ElementCount(), 4);
  EXPECT_EQ(s.SFLOWC.ElementCount(), 3);
  // Statements 28 to 35: an even composition over the four components.
  for (auto* array : {&s.TRUE_Y, &s.TRUE_X, &s.TRUE_S, &s.ZPROPS, &s.Y, &s.X, &s.X1, &s.X2})
    for (const char* c : {"A", "B", "C", "D"}) EXPECT_EQ((*array)(c).v(), 0.25);
}

// The default statements of the sensor, in order, for two components: numbers, targets and values, with
// integer zeros where the statement assigns an integer.
TEST_F(Sensor, DefaultStatements) {
  Components({"A", "B"});
  auto stream = NewStream();
  const std::size_t mark = zq::test::JournalMark();
  Drive(*stream, {});
  std::vector<std::string> first;
  for (const std::string& line : zq::test::Statements(mark)) {
    if (line.find("SSENSOR(1)") == std::string::npos) continue;
    first.push_back(line);
    if (line.find("stmt 39 ") != std::string::npos) break;
  }
  const std::vector<std::string> expected = {
      "stmt 8 SSENSOR(1).TIMESCALER := 3600",
      "stmt 9 SSENSOR(1).VALIDPROPERTIES := {\"ASTM D1160 Temperature\", \"ASTM D86 Temperature\", \"Cetane "
      "Number\", \"Cumulative flows\", \"Low Heating Values\", \"pH\", \"Reid Vapor Pressure\", \"Specific "
      "Gravity (60/60 F)\", \"True Composition\", \"Watson UOP K-factor\"}",
      "stmt 10 SSENSOR(1).CALCPHASEPROPS := \"No\"",
      "stmt 11 SSENSOR(1).PROPPRESSURE.SPEC := 4",
      "stmt 12 SSENSOR(1).PROPLVOLPCDIST.SPEC := 4",
      "stmt 13 SSENSOR(1).D86T.UPPER := 1e37",
      "stmt 14 SSENSOR(1).D1160T.UPPER := 1e37",
      "stmt 15 SSENSOR(1).FCCUM(A).SPEC := 2",
      "stmt 15 SSENSOR(1).FCCUM(B).SPEC := 2",
      "stmt 16 SSENSOR(1).FCCUM(A) := 0",
      "stmt 16 SSENSOR(1).FCCUM(B) := 0",
      "stmt 17 SSENSOR(1).FCCUM(A).UPPER := 1e20",
      "stmt 17 SSENSOR(1).FCCUM(B).UPPER := 1e20",
      "stmt 18 SSENSOR(1).FMCCUM(A).SPEC := 2",
      "stmt 18 SSENSOR(1).FMCCUM(B).SPEC := 2",
      "stmt 19 SSENSOR(1).FMCCUM(A) := 0",
      "stmt 19 SSENSOR(1).FMCCUM(B) := 0",
      "stmt 20 SSENSOR(1).FMCCUM(A).UPPER := 1e20",
      "stmt 20 SSENSOR(1).FMCCUM(B).UPPER := 1e20",
      "stmt 21 SSENSOR(1).FCUM := 0",
      "stmt 22 SSENSOR(1).FCUM.UPPER := 1e20",
      "stmt 23 SSENSOR(1).FMCUM := 0",
      "stmt 24 SSENSOR(1).FMCUM.UPPER := 1e20",
      "stmt 25 SSENSOR(1).FVCUM.SPEC := 2",
      "stmt 26 SSENSOR(1).FVCUM := 0",
      "stmt 27 SSENSOR(1).FVCUM.UPPER := 1e20",
      "stmt 28 SSENSOR(1).TRUE_Y(A) := 0.5",
      "stmt 28 SSENSOR(1).TRUE_Y(B) := 0.5",
      "stmt 29 SSENSOR(1).TRUE_X(A) := 0.5",
      "stmt 29 SSENSOR(1).TRUE_X(B) := 0.5",
      "stmt 30 SSENSOR(1).TRUE_S(A) := 0.5",
      "stmt 30 SSENSOR(1).TRUE_S(B) := 0.5",
      "stmt 31 SSENSOR(1).ZPROPS(A) := 0.5",
      "stmt 31 SSENSOR(1).ZPROPS(B) := 0.5",
      "stmt 32 SSENSOR(1).Y(A) := 0.5",
      "stmt 32 SSENSOR(1).Y(B) := 0.5",
      "stmt 33 SSENSOR(1).X(A) := 0.5",
      "stmt 33 SSENSOR(1).X(B) := 0.5",
      "stmt 34 SSENSOR(1).X1(A) := 0.5",
      "stmt 34 SSENSOR(1).X1(B) := 0.5",
      "stmt 35 SSENSOR(1).X2(A) := 0.5",
      "stmt 35 SSENSOR(1).X2(B) := 0.5",
      "stmt 39 SSENSOR(1).POLYMER_IN_STREAM := \"No\""};
  EXPECT_EQ(first, expected);
  // With the defaults no submodel exists.
  EXPECT_EQ(ElementCount(stream->Sensor()), 0);
}

// One submodel at most, chosen by the phases when the phase properties are asked for; the flash basis the
// sensor writes into a flash outranks the flash's own default; the polymer options reach the chosen one.
TEST_F(Sensor, ChoosesOneSubmodelAndWritesItsOptions) {
  struct Row {
    const char* phases;
    const char* calc;
    const char* array;  // null: none
    bool flash;
    bool polymer;  // the vapour takes no polymer options
  };
  const Row rows[] = {{"Vapor-Only", "Yes", "PVAP", false, false},
                      {"liquid-only", "yes", "PLIQ", false, true},
                      {"Liquid-FreeWater", "Yes", "PLIQW", false, true},
                      {"Vapor-Liquid", "Yes", "PFLASH2", true, true},
                      {"Vapor-Liquid-FreeWater", "Yes", "PFLASH2W", true, true},
                      {"Vapor-Liquid-Liquid", "YES", "PFLASH3", true, true},
                      {"Solid-Only", "Yes", nullptr, false, false},
                      {"Vapor-Liquid", "No", nullptr, false, false}};
  Components({"A", "B"});
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.phases) + " " + row.calc);
    auto stream = NewStream();
    zq::host::DriveResult result = Drive(
        *stream,
        {.validPhases = row.phases, .calcPhaseProps = row.calc, .polymer = "Yes", .segments = "S1\"S2\""});
    EXPECT_EQ(result.error, "");
    ZQ_STRMSENSOR& s = stream->Sensor();
    EXPECT_EQ(ElementCount(s), row.array != nullptr ? 1 : 0);
    if (row.array == nullptr) continue;
    auto* array = dynamic_cast<ZQ_Matrix*>(zq::host::FindPath(s, row.array));
    ASSERT_NE(array, nullptr);
    ASSERT_EQ(array->ElementCount(), 1);
    ZQ_Containable* element = array->ElementAt(0);
    auto option = [&](const char* name) {
      auto* p = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*element, name));
      return p != nullptr ? p->Current().ToText() : std::string("(none)");
    };
    EXPECT_EQ(option("POLYMERPROP"), row.polymer ? "\"yes\"" : "\"No\"");
    EXPECT_EQ(option("SEGMENTS"), row.polymer ? "{\"S1\", \"S2\"}" : "{}");
    if (row.flash) {
      EXPECT_EQ(option("FLASHBASIS"), "\"ProcedurePH\"");
    }
  }
}

// The links to the chosen submodel: their count for nc shared components, and where they start and end.
TEST_F(Sensor, LinksToTheChosenSubmodel) {
  struct Row {
    const char* phases;
    int scalars, arrays;
    const char* first;
    const char* last;
  };
  const Row rows[] = {{"Vapor-Only", 5, 1, "ZQ_Eqn9@3", "ZQ_Eqn14@8"},
                      {"Liquid-Only", 5, 1, "ZQ_Eqn15@9", "ZQ_Eqn20@14"},
                      {"Liquid-FreeWater", 11, 3, "ZQ_Eqn21@15", "ZQ_Eqn34@28"},
                      {"Vapor-Liquid", 11, 3, "ZQ_Eqn35@29", "ZQ_Eqn48@42"},
                      {"Vapor-Liquid-FreeWater", 15, 4, "ZQ_Eqn49@43", "ZQ_Eqn67@61"},
                      {"Vapor-Liquid-Liquid", 15, 4, "ZQ_Eqn68@62", "ZQ_Eqn86@80"}};
  Components({"A", "B", "W"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.phases);
    auto stream = NewStream();
    Drive(*stream, {.validPhases = row.phases, .calcPhaseProps = "Yes"});
    std::vector<std::string> links;
    for (const std::string& name : Names(stream->Sensor())) {
      const int group = std::stoi(name.substr(name.find('@') + 1));
      if (group >= 3 && group <= 80) links.push_back(name);
    }
    ASSERT_EQ(static_cast<int>(links.size()), row.scalars + 3 * row.arrays);
    EXPECT_EQ(links.front(), row.first);
    EXPECT_EQ(links.back(), row.last);
  }
  // The element's temperature is tied to the flash temperature, its feed to the stream's composition.
  auto stream = NewStream();
  Drive(*stream, {.validPhases = "Vapor-Only", .calcPhaseProps = "Yes"});
  const auto equations = Equations(stream->Sensor());
  EXPECT_NE(std::find(equations.begin(), equations.end(), "ZQ_Eqn9@3: PVAP(1).T - TFLASH"), equations.end());
  EXPECT_NE(std::find(equations.begin(), equations.end(), "ZQ_Eqn11@5: PVAP(1).Y(B) - /ZN(B)"),
            equations.end())
      << ::testing::PrintToString(equations);
}

// Every group of the sensor with its names, for two components, in a configuration with three phases,
// the liquid's composition, polymer and every property asked for; and in the default one.
TEST_F(Sensor, GroupMap) {
  Components({"A", "B"});
  auto stream = NewStream();
  Drive(*stream, {.validPhases = "Vapor-Liquid-Liquid",
                  .calcPhaseProps = "Yes",
                  .propPhase = "Liquid",
                  .polymer = "Yes",
                  .properties = kAllProperties,
                  .segments = "S1\""});
  std::vector<std::string> expected = {"ZQ_Eqn1@1", "ZQ_Eqn8@2", "ZQ_Eqn8@2"};
  auto add = [&](const char* name, int group, int times = 1) {
    for (int i = 0; i < times; ++i) expected.push_back(std::string(name) + "@" + std::to_string(group));
  };
  add("ZQ_Eqn68", 62);
  add("ZQ_Eqn69", 63);
  for (int k = 64; k <= 67; ++k) add(("ZQ_Eqn" + std::to_string(k + 6)).c_str(), k, 2);
  for (int k = 68; k <= 80; ++k) add(("ZQ_Eqn" + std::to_string(k + 6)).c_str(), k);
  for (int n = 95; n <= 100; ++n) add(("ZQ_Eqn" + std::to_string(n)).c_str(), 81);
  add("ZQ_Eqn101", 82, 3 * 2 + 3);
  for (int n = 102; n <= 105; ++n) add(("ZQ_Eqn" + std::to_string(n)).c_str(), 82);
  for (int c = 0; c < 2; ++c)
    for (int n = 106; n <= 108; ++n) add(("ZQ_Eqn" + std::to_string(n)).c_str(), 82);
  add("ZQ_Eqn109", 82, 2);
  for (int n = 110; n <= 113; ++n) add(("ZQ_Eqn" + std::to_string(n)).c_str(), n - 27);
  add("ZQ_Eqn114", 87);
  add("ZQ_Eqn115", 87);
  add("ZQ_Eqn116", 88);
  add("ZQ_Eqn117", 89);
  add("ZQ_Eqn118", 90);
  add("ZQ_Eqn119", 91);
  add("ZQ_Eqn120", 91, 2);
  add("ZQ_Eqn121", 91, 2);
  add("ZQ_Eqn122", 91);
  add("ZQ_Eqn123", 91, 2);
  add("ZQ_Eqn124", 91, 2);
  add("ZQ_Eqn125", 91);
  add("ZQ_Eqn126", 91);
  add("ZQ_Eqn127", 91);
  add("ZQ_Eqn140", 92);
  add("ZQ_Eqn141", 92);
  add("ZQ_Eqn142", 92);
  ZQ_STRMSENSOR& s = stream->Sensor();
  EXPECT_EQ(Names(s), expected);
  // The IF counts one branch: 2n + 1 positions for 4n + 2 equations.
  EXPECT_EQ(s.LocalEqnCount(), static_cast<int>(expected.size()) - (2 * 2 + 1));

  auto plain = NewStream();
  Drive(*plain, {});
  EXPECT_EQ(Equations(plain->Sensor()),
            (std::vector<std::string>{"ZQ_Eqn2@1: T - /T", "ZQ_Eqn3@2: ZPROPS(A) - /ZN(A)",
                                      "ZQ_Eqn3@2: ZPROPS(B) - /ZN(B)"}));
}

// The equations a grid cell declares, the run-time IF of the cumulative flows counting one branch, with
// the two components A and B and the two segments S1 and S2.
int ExpectedEquationCount(const std::string& phases, const std::string& calc, const std::string& propPhase,
                          const std::string& polymer, bool all) {
  const int n = 2;
  // Per phase arrangement, with CALCPHASEPROPS "Yes": the links to its property submodel (scalar links and
  // n per component link), the mixture properties ending in RHOM = RHO * MW, the polymer moment links
  // (ZMOMC, SMOMC and one per shared segment), and the property phases whose composition has no site.
  struct Arrangement {
    const char* phases;
    int links, mixture, polymerLinks;
    std::vector<std::string> noComposition;
  };
  const Arrangement arrangements[] = {
      {"Vapor-Only", 5 + n, 1, 0, {}},
      {"Liquid-Only", 5 + n, 1, 2 + 2, {}},
      {"Liquid-FreeWater", 11 + 3 * n, 4 + 1, 2 + 2, {}},
      {"Vapor-Liquid", 11 + 3 * n, 4 + 1, 2 + 2, {"1st liquid", "2nd liquid"}},
      {"Vapor-Liquid-FreeWater", 15 + 4 * n, 5 + 1, 2 + 2, {}},
      {"Vapor-Liquid-Liquid", 15 + 4 * n, 5 + 1, 2 + 2, {}},
      {"Solid-Only", 0, 1, 0, {"1st liquid", "2nd liquid", "Liquid"}},
  };
  // Every property listed: the true composition (its procedure's 3n + 3 outputs, the four totals and the
  // 4n flows), nine petroleum and pH procedures, and the cumulative flows (the solution mode, 2n + 1
  // positions of the IF, two totals).
  const int properties = (3 * n + 3) + (4 + 4 * n) + 9 + (1 + (2 * n + 1) + 2);
  int count = 1 + (all ? properties : 0);  // the temperature link
  if (calc != "Yes") return count + n;     // the composition of the stream itself
  for (const Arrangement& a : arrangements) {
    if (a.phases != phases) continue;
    const bool composition =
        std::find(a.noComposition.begin(), a.noComposition.end(), propPhase) == a.noComposition.end();
    return count + (composition ? n : 0) + a.links + a.mixture + (polymer == "Yes" ? a.polymerLinks : 0);
  }
  ADD_FAILURE() << "no arrangement " << phases;
  return -1;
}

// The two walks agree over the options the sensor branches on, and each cell declares what its options
// give.
class SensorGrid : public Sensor,
                   public ::testing::WithParamInterface<
                       std::tuple<const char*, const char*, const char*, const char*, bool>> {};

TEST_P(SensorGrid, WalksAgree) {
  const auto& [phases, calc, propPhase, polymer, all] = GetParam();
  Components({"A", "B"});
  auto stream = NewStream();
  StreamHolder& holder = *stream;
  const zq::host::DriveResult result = Drive(holder, {.validPhases = phases,
                                                      .calcPhaseProps = calc,
                                                      .propPhase = propPhase,
                                                      .polymer = polymer,
                                                      .properties = all ? kAllProperties : "",
                                                      .segments = "S1\"S2\""});
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.setUpEquations, result.jacPattern);
  std::string why;
  zq::host::Driver::Walk(holder, [&](ZQ_ModelType& m, int) {
    EXPECT_TRUE(zq::host::WalksAgree(m, &why)) << m.Path() << ": " << why;
  });
  ZQ_STRMSENSOR& s = holder.Sensor();
  EXPECT_EQ(s.LocalEqnCount(), ExpectedEquationCount(phases, calc, propPhase, polymer, all));
  EXPECT_EQ(s.OwnEqnCount(), s.LocalEqnCount());
}

INSTANTIATE_TEST_SUITE_P(
    Options, SensorGrid,
    ::testing::Combine(::testing::Values("Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid",
                                         "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"),
                       ::testing::Values("Yes", "No"),
                       ::testing::Values("Total", "Vapor", "1st liquid", "2nd liquid", "Liquid"),
                       ::testing::Values("Yes", "No"), ::testing::Bool()),
    zq::test::GridName());

// The property composition follows the phase asked for, the first condition that holds choosing.
TEST_F(Sensor, PropertyCompositionFollowsThePhase) {
  struct Row {
    const char* phases;
    const char* calc;
    const char* propPhase;
    const char* name;  // null: nothing declared
  };
  const Row rows[] = {{"Vapor-Liquid", "No", "Vapor", "ZQ_Eqn3"},
                      {"Vapor-Only", "Yes", "Liquid", "ZQ_Eqn3"},
                      {"Liquid-Only", "Yes", "Vapor", "ZQ_Eqn3"},
                      {"Vapor-Liquid-Liquid", "Yes", "Total", "ZQ_Eqn3"},
                      {"Liquid-FreeWater", "Yes", "Vapor", "ZQ_Eqn4"},
                      {"Vapor-Liquid-FreeWater", "Yes", "1st liquid", "ZQ_Eqn5"},
                      {"Liquid-FreeWater", "Yes", "2nd liquid", "ZQ_Eqn6"},
                      {"Vapor-Liquid", "Yes", "Liquid", "ZQ_Eqn7"},
                      {"Vapor-Liquid-Liquid", "Yes", "Liquid", "ZQ_Eqn8"},
                      {"Vapor-Liquid", "Yes", "1st liquid", nullptr},
                      {"Vapor-Liquid", "Yes", "2nd liquid", nullptr},
                      {"Solid-Only", "Yes", "Liquid", nullptr}};
  Components({"A", "B"});
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.phases) + " " + row.calc + " " + row.propPhase);
    auto stream = NewStream();
    Drive(*stream, {.validPhases = row.phases, .calcPhaseProps = row.calc, .propPhase = row.propPhase});
    std::vector<std::string> group2;
    for (const std::string& name : Names(stream->Sensor()))
      if (name.ends_with("@2")) group2.push_back(name);
    if (row.name == nullptr)
      EXPECT_TRUE(group2.empty());
    else
      EXPECT_EQ(group2, std::vector<std::string>(2, std::string(row.name) + "@2"));
  }
  // The mixture of the two liquids weighs each liquid's composition by its fraction; LF1 and LF2 appear
  // twice each among the non-zeros.
  auto stream = NewStream();
  Drive(*stream, {.validPhases = "Vapor-Liquid-Liquid", .calcPhaseProps = "Yes", .propPhase = "Liquid"});
  const auto equations = Equations(stream->Sensor());
  EXPECT_EQ(equations[1], "ZQ_Eqn8@2: (LF1 + LF2) * ZPROPS(A) - (LF1 * X1(A) + LF2 * X2(A))");
  EXPECT_NE(std::find(equations.begin(), equations.end(),
                      "ZQ_Eqn96@81: 1 - RHO * (VF / RHOV + LF1 / RHOL1 + (1 - VF - LF1) / RHOL2)"),
            equations.end());
}

// The cumulative flows: held while the solution mode reads 1 within 1e-05, integrated otherwise; the IF
// occupies 2n + 1 positions, its condition handed over after the first branch.
TEST_F(Sensor, CumulativeFlowsSwitchOnTheSolutionMode) {
  Components({"A", "B"});
  auto stream = NewStream();
  Drive(*stream, {.properties = "Cumulative flows\""});
  ZQ_STRMSENSOR& s = stream->Sensor();
  const auto equations = Equations(s);
  const std::vector<std::string> expected = {
      "ZQ_Eqn2@1: T - /T",
      "ZQ_Eqn3@2: ZPROPS(A) - /ZN(A)",
      "ZQ_Eqn3@2: ZPROPS(B) - /ZN(B)",
      "ZQ_Eqn119@91 WJ55IF_spsolmod mode 0 nolist flag 0",
      "ZQ_Eqn120@91: $FCCUM(A) + FCCUM(A)",
      "ZQ_Eqn120@91: $FCCUM(B) + FCCUM(B)",
      "ZQ_Eqn121@91: $FMCCUM(A) + FMCCUM(A)",
      "ZQ_Eqn121@91: $FMCCUM(B) + FMCCUM(B)",
      "ZQ_Eqn122@91: $FVCUM + FVCUM",
      "ZQ_Eqn123@91: $FCCUM(A) * (3600 / TIMESCALER) - /F * /ZN(A)",
      "ZQ_Eqn123@91: $FCCUM(B) * (3600 / TIMESCALER) - /F * /ZN(B)",
      "ZQ_Eqn124@91: $FMCCUM(A) * (3600 / TIMESCALER) - /F * /ZN(A) * /MWC(A)",
      "ZQ_Eqn124@91: $FMCCUM(B) * (3600 / TIMESCALER) - /F * /ZN(B) * /MWC(B)",
      "ZQ_Eqn125@91: $FVCUM * (3600 / TIMESCALER) - /FV",
      "ZQ_Eqn126@91: FCUM - sigma(FCCUM(A), FCCUM(B))",
      "ZQ_Eqn127@91: FMCUM - sigma(FMCCUM(A), FMCCUM(B))"};
  EXPECT_EQ(equations, expected);
  // 1 + (2n + 1) + 2 positions for 4n + 5 equations in group 91.
  EXPECT_EQ(s.LocalEqnCount(), 3 + 2 * 2 + 4);

  // The condition follows the first branch and sits at its last position.
  const zq::host::Emitted* condition = nullptr;
  for (const zq::host::Emitted& e : s.Emissions())
    if (e.kind == zq::host::Emitted::Condition) condition = &e;
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->name, "ZQ_If22");
  EXPECT_EQ(zq::host::RenderInfix(condition->tokens), "abs(-1.0 + SOLMODE) < 1e-5");
  struct Mode {
    double solmode;
    bool held;
  };
  for (const Mode& m : {Mode{1.0, true}, Mode{1.000005, true}, Mode{1.00002, false}, Mode{0.0, false}}) {
    s.SOLMODE.SetCurrentValue(m.solmode);
    double value = -1;
    ASSERT_TRUE(zq::host::EvaluateTree(condition->tokens, &value));
    EXPECT_EQ(value != 0.0, m.held) << m.solmode;
  }
  // The derivative is the first non-zero of its equation, the time scaler counted like a variable.
  int withDerivative = 0;
  for (const zq::host::Declared& d : s.Declarations())
    if (d.kind == zq::host::Declared::Instance && !d.nonZeros.empty() &&
        std::string(d.nonZeros.front()->Name()) == "$")
      ++withDerivative;
  EXPECT_EQ(withDerivative, 4 * 2 + 2);
}

// Created alone, the sensor's links are unresolved: its assignments run, its walks fail cleanly.
TEST_F(Sensor, AloneItsWalksFail) {
  Components({"A", "B"});
  Instance<ZQ_STRMSENSOR> sensor(STRMSENSORFactory());
  zq::host::DriveResult result = zq::host::Driver().Run(*sensor);
  EXPECT_EQ(result.assignments, 0);
  EXPECT_LT(result.setUpEquations, 0);
  EXPECT_LT(result.jacPattern, 0);
  EXPECT_EQ(sensor->Sigma121742256(), 0.0);
  Components({});
  Instance<ZQ_STRMSENSOR> empty(STRMSENSORFactory());
  zq::host::Driver().Run(*empty);
  EXPECT_EQ(empty->Sigma121963648(), 0.0);
}

// A procedure object the host cannot allocate fails JacPattern instead of handing over a null object.
TEST_F(Sensor, ARefusedProcedureObjectFailsJacPattern) {
  Components({"A", "B"});
  auto stream = NewStream();
  zq::host::DriveResult result = Drive(*stream, {.properties = "pH\""});
  ASSERT_GE(result.jacPattern, 0);
  ZQ_STRMSENSOR& s = stream->Sensor();
  zq::host::FailAllocationsAfter(0);
  const int r = zq::test::JacPattern(s);
  zq::host::FailAllocationsAfter(-1);
  EXPECT_LT(r, 0);
}

// The set functions read the stream through the links, and the cumulative sums the sensor's own arrays.
TEST_F(Sensor, SetFunctionsSumOnCurrentValues) {
  Components({"A", "B"});
  auto stream = NewStream();
  Drive(*stream, {});
  stream->MWC("A").SetCurrentValue(10.0);
  stream->MWC("B").SetCurrentValue(20.0);
  stream->ZN("A").SetCurrentValue(0.5);
  stream->ZN("B").SetCurrentValue(0.5);
  ZQ_STRMSENSOR& s = stream->Sensor();
  for (double sum : {s.Sigma121742256(), s.Sigma121744096(), s.Sigma121744736()}) EXPECT_DOUBLE_EQ(sum, 15.0);
  s.FCCUM("A").SetCurrentValue(2.0);
  s.FCCUM("B").SetCurrentValue(3.0);
  s.FMCCUM("B").SetCurrentValue(7.0);
  EXPECT_DOUBLE_EQ(s.Sigma121964224(), 5.0);
  EXPECT_DOUBLE_EQ(s.Sigma121963648(), 7.0);
}

}  // namespace

// Every procedure row of the sensor matches central differences of its residual, whichever phase its
// properties are taken from.
TEST_F(Sensor, ProcedureRowsMatchDifferences) {
  for (const char* propPhase : {"Total", "Vapor", "Liquid"}) {
    SCOPED_TRACE(propPhase);
    Components({"A", "B"});
    auto stream = NewStream();
    ASSERT_GE(Drive(*stream, {.propPhase = propPhase, .properties = kAllProperties}).jacPattern, 0);
    // Every property the sensor offers is a procedure of its own: each one is checked.
    std::vector<zq::host::ProcedureCallValues> calls;
    std::string error;
    ASSERT_TRUE(zq::host::EvaluateProcedureCalls(stream->Sensor(), &calls, &error)) << error;
    EXPECT_EQ(calls.size(), 11u) << "every site of the ten properties, two for the heating values";
    zq::test::flash::ExpectProcedureRowsMatchDifferences(stream->Sensor(), stream.object);
  }
}

// zqhost shows the sensor inside the stream that holds it and evaluates its procedure equations.
TEST(SensorZqhost, ShownInsideItsStreamWithFiniteResiduals) {
  // zqhost takes a set as its members separated by commas.
  std::string properties = kAllProperties;
  properties.pop_back();
  std::replace(properties.begin(), properties.end(), '"', ',');
  zq::test::ExpectShownWithFiniteResiduals(
      "show MATERIALSTREAM --components A,B --set SENSORACTIVE=Yes --set 'SSENSOR(1).PROPERTYLIST=" +
          properties + "' --eval",
      {"SSENSOR(1): WJ55IF_gpitrvls", "SSENSOR(1): WJ55IF_gpipzpu", "SSENSOR(1): WJ55IF_gpiph",
       "SSENSOR(1): WJ55IF_spsolmod"});
}
