// The material stream's equations for the configurations the model works through, on the components
// A, B, C: which names reach the host, in which group, how often, and a few of their trees; and the
// failures that stop both walks at the same site.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "host/framework/journal.h"
#include "host/host.h"
#include "tests/streams/material_stream_equations_support.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::Instance;
using zq::test::stream::Drive;
using zq::test::stream::Folded;
using zq::test::stream::Options;
using Lines = std::vector<std::string>;

// Fixture for the golden comparisons. Every test starts from the base host setup with the default
// lists (A, B, C plus the NC1 and CI1 substream lists) already installed.
class MaterialStreamEquations : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // This runs after the base setup, so the lists are in place before any test creates a stream
    // from the factory.
    zq::test::stream::UseLists();
  }
  // Builds a fresh stream for each call, so two calls in one test never share state.
  static Lines Golden(const Options& o) {
    Instance stream(MATERIALSTREAMFactory());
    zq::test::stream::Configure(*stream, o);
    const auto run = Drive(*stream, o);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function. A
    // disagreement is reported, yet the folded lines are still returned for the caller's
    // comparison.
    EXPECT_TRUE(run.agree) << run.why;
    return Folded(run);
  }
};

// The body of a feed whose composition is given by component mole flows (the stream's default basis),
// after its state and molar weights.
const Lines kFeedOnMoleFlows = {
    "ZQ_Eqn211@144",    "ZQ_Eqn215@144",    "ZQ_Eqn216@144",    "ZQ_Eqn238@144",    "ZQ_Eqn240@144",
    "ZQ_Eqn241@144",    "ZQ_Eqn242@144",    "ZQ_Eqn247@144 x3", "ZQ_Eqn250@144 x3", "ZQ_Eqn254@144 x3",
    "ZQ_Eqn272@144 x3", "ZQ_Eqn297@144 x3", "ZQ_Eqn299@144 x3", "ZQ_Eqn301@144 x3", "ZQ_Eqn303@144 x3",
    "ZQ_Eqn304@144",    "ZQ_Eqn307@144"};

// A connected inlet that passes its flows on: the inlet's flows, the weights and the inlet's state.
const Lines kFromConnectedInlet = {"ZQ_Eqn188@144", "ZQ_Eqn189@144", "ZQ_Eqn193@144", "ZQ_Eqn198@144",
                                   "ZQ_Eqn199@144 x3"};
const Lines kConnectedInletState = {"ZQ_Eqn311@144 x3", "ZQ_Eqn312@144 x3", "ZQ_Eqn313@144 x3",
                                    "ZQ_Eqn314@144",    "ZQ_Eqn315@144",    "ZQ_Eqn316@144",
                                    "ZQ_Eqn323@144",    "ZQ_Eqn329@144",    "ZQ_Eqn340@144"};

// Concatenates the parts in the order given. Golden lines are compared in order, so the order of
// the parts is part of the expectation.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The feed's flows under reverse flow: a pressure-driven stream leaves FR free, so F is tied to FR as it
// stands instead of through the inlet's AV.
Lines ReverseFeed() {
  // Copies the feed body and replaces only its first line (ZQ_Eqn211 becomes ZQ_Eqn213). Every
  // later line is unchanged.
  Lines feed = kFeedOnMoleFlows;
  feed.front() = "ZQ_Eqn213@144";
  return feed;
}

// Unlike the body at offset 144, each of these sits in its own group, with an offset equal to its
// number. The x3 entries repeat once per component A, B, C.
const Lines kFlashLinks = {"ZQ_Eqn40@40", "ZQ_Eqn41@41", "ZQ_Eqn42@42 x3", "ZQ_Eqn43@43 x3", "ZQ_Eqn44@44 x3",
                           "ZQ_Eqn45@45", "ZQ_Eqn46@46", "ZQ_Eqn47@47",    "ZQ_Eqn48@48",    "ZQ_Eqn49@49",
                           "ZQ_Eqn50@50", "ZQ_Eqn51@51", "ZQ_Eqn52@52"};
const Lines kWeights = {"ZQ_Eqn200@144 x3", "ZQ_Eqn201@144", "ZQ_Eqn202@144"};

// Default options: no ports connected, no reverse flow. The order is flash links, the pass-through
// block, the weights, then the feed body.
TEST_F(MaterialStreamEquations, AnUnconnectedStreamFlashesItsFeedAndPassesItOn) {
  EXPECT_EQ(Golden({}), Join({kFlashLinks,
                              {"ZQ_Eqn153@144", "ZQ_Eqn154@144", "ZQ_Eqn155@144", "ZQ_Eqn156@144",
                               "ZQ_Eqn157@144 x3", "ZQ_Eqn158@144", "ZQ_Eqn159@144", "ZQ_Eqn188@144",
                               "ZQ_Eqn189@144", "ZQ_Eqn190@144", "ZQ_Eqn198@144", "ZQ_Eqn199@144 x3"},
                              kWeights,
                              kFeedOnMoleFlows}));
}

// Connecting the inlet removes the flash links and the feed body. The state then comes from
// kConnectedInletState, after the inlet's flows and the weights.
TEST_F(MaterialStreamEquations, AConnectedPassThroughTakesItsStateFromTheInlet) {
  Options o;
  o.inConnected = true;
  EXPECT_EQ(Golden(o), Join({{"ZQ_Eqn153@144", "ZQ_Eqn154@144", "ZQ_Eqn155@144", "ZQ_Eqn156@144",
                              "ZQ_Eqn157@144 x3", "ZQ_Eqn158@144", "ZQ_Eqn159@144"},
                             kFromConnectedInlet,
                             kWeights,
                             kConnectedInletState}));
}

// Compared with the unconnected case, reverse flow adds groups 127 to 130 and a 177 to 197 block,
// and swaps the feed's first line.
TEST_F(MaterialStreamEquations, UnderReverseFlowTheOutletMirrorsTheInletAndTheStateFollowsTheFlowsSign) {
  Options o;
  o.reverse = true;
  const Lines golden = Golden(o);
  const Lines expected =
      Join({kFlashLinks,
            {"ZQ_Eqn127@127", "ZQ_Eqn128@128",   "ZQ_Eqn129@129 x3", "ZQ_Eqn130@130",    "ZQ_Eqn177@144",
             "ZQ_Eqn178@144", "ZQ_Eqn179@144",   "ZQ_Eqn180@144 x3", "ZQ_Eqn181@144",    "ZQ_Eqn182@144",
             "ZQ_Eqn183@144", "ZQ_Eqn184@144",   "ZQ_Eqn185@144",    "ZQ_Eqn186@144 x3", "ZQ_Eqn187@144",
             "ZQ_Eqn188@144", "ZQ_Eqn189@144",   "ZQ_Eqn190@144",    "ZQ_Eqn194@144",    "ZQ_Eqn195@144 x3",
             "ZQ_Eqn196@144", "ZQ_Eqn197@144 x3"},
            kWeights,
            ReverseFeed()});
  EXPECT_EQ(golden, expected);
}

// The flowsheet may replace a global between two builds of a stream that has read it: the next build reads
// the new one, and hands over what a stream built afresh under it hands over.
TEST_F(MaterialStreamEquations, AGlobalReplacedAfterABuildIsReadByTheNextBuild) {
  Options reverse;
  reverse.reverse = true;
  // Reference lines from a stream built afresh with reverse flow on.
  const Lines withReverseFlow = Golden(reverse);

  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::Configure(*stream, reverse);
  ZQ_LOGICALPARAMETER* first = stream->GLOBALRFLOW.get();
  ASSERT_NE(first, nullptr);
  // Configure set this global to true. Overwriting it to false before the first drive makes that
  // build read no reverse flow, while PDRIVEN stays true.
  first->SetUserValue(WJValue(false));
  const auto before = Drive(*stream, reverse);
  ASSERT_TRUE(before.agree) << before.why;
  EXPECT_NE(Folded(before), withReverseFlow) << "no reverse flow while the global says so";

  // The cast yields null if the new default global is not a logical parameter, and the following
  // ASSERT then stops the test.
  auto* replacement = dynamic_cast<ZQ_LOGICALPARAMETER*>(stream->GLOBALRFLOW.NewDefaultGlobal());
  ASSERT_NE(replacement, nullptr);
  // The replacement gets the global's name before AdoptGlobal installs it on the current flowsheet
  // under that name.
  replacement->SetIdentity(nullptr, "GLOBALRFLOW", nullptr, ZQ_DirectionNone);
  replacement->SetUserValue(WJValue(true));
  zq::host::Flowsheet::Current().AdoptGlobal("GLOBALRFLOW", replacement);
  // Checks that the stream's accessor now yields the replacement, not the object it read in the
  // first build.
  EXPECT_EQ(stream->GLOBALRFLOW.get(), replacement);
  const auto after = Drive(*stream, reverse);
  EXPECT_TRUE(after.agree) << after.why;
  EXPECT_EQ(Folded(after), withReverseFlow);
}

// The flow bases and the composition bases: which names of the feed's totals and compositions appear.
struct BasisCase {
  const char* flowBasis;
  const char* compBasis;
  const char* trueComps;
  Lines present;
  Lines absent;
};
// Lets gtest print a failing case's fields by name rather than as raw bytes.
void PrintTo(const BasisCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "flowBasis", c.flowBasis, "compBasis", c.compBasis, "trueComps", c.trueComps,
                        "present", c.present, "absent", c.absent);
}

class MaterialStreamBases : public MaterialStreamEquations,
                            public ::testing::WithParamInterface<BasisCase> {};

// Present lines must match exactly, including group offset and count. Absent names are matched by
// the prefix name+"@", so any group or count counts. The "@" keeps "ZQ_Eqn30" from matching
// "ZQ_Eqn301".
TEST_P(MaterialStreamBases, DeclareTheirOwnEquations) {
  const BasisCase& c = GetParam();
  Options o;
  o.flowBasis = c.flowBasis;
  o.compBasis = c.compBasis;
  o.trueComps = c.trueComps;
  const Lines golden = Golden(o);
  for (const std::string& line : c.present)
    EXPECT_NE(std::find(golden.begin(), golden.end(), line), golden.end()) << line;
  for (const std::string& name : c.absent)
    EXPECT_TRUE(std::none_of(golden.begin(), golden.end(), [&](const std::string& l) {
      return l.rfind(name + "@", 0) == 0;
    })) << name;
}

// Instances are named by flow and composition basis only. Each pair in the list is distinct, which
// gtest needs for unique names, and trueComps does not affect the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialStreamBases,
    ::testing::Values(
        BasisCase{"Mass",
                  "Mole-Frac",
                  "No",
                  {"ZQ_Eqn223@144", "ZQ_Eqn224@144", "ZQ_Eqn261@144 x3", "ZQ_Eqn299@144 x3"},
                  {"ZQ_Eqn211", "ZQ_Eqn245", "ZQ_Eqn302", "ZQ_Eqn303"}},
        BasisCase{"Volume",
                  "Mass-Frac",
                  "No",
                  {"ZQ_Eqn227@144", "ZQ_Eqn228@144", "ZQ_Eqn265@144 x3"},
                  {"ZQ_Eqn300", "ZQ_Eqn301"}},
        BasisCase{"StdVol",
                  "StdVol-Frac",
                  "No",
                  {"ZQ_Eqn245@144", "ZQ_Eqn248@144 x3", "ZQ_Eqn257@144 x3", "ZQ_Eqn269@144 x3"},
                  {"ZQ_Eqn243", "ZQ_Eqn255", "ZQ_Eqn256"}},
        BasisCase{
            "Mole", "StdVol-Flow", "Yes", {"ZQ_Eqn243@144", "ZQ_Eqn255@144 x3"}, {"ZQ_Eqn245", "ZQ_Eqn248"}},
        BasisCase{"Mole",
                  "Mass-Flow",
                  "No",
                  {"ZQ_Eqn251@144 x3", "ZQ_Eqn253@144 x3", "ZQ_Eqn281@144 x3"},
                  {"ZQ_Eqn250", "ZQ_Eqn254"}},
        BasisCase{
            "Mole", "Mole-Conc", "Yes", {"ZQ_Eqn296@144 x3", "ZQ_Eqn299@144 x3"}, {"ZQ_Eqn297", "ZQ_Eqn298"}},
        BasisCase{"Mole",
                  "Mass-Conc",
                  "Yes",
                  {"ZQ_Eqn297@144 x3", "ZQ_Eqn298@144 x3"},
                  {"ZQ_Eqn296", "ZQ_Eqn299"}}),
    zq::test::NameBy([](const BasisCase& c) { return zq::test::NameOf(c.flowBasis, c.compBasis); }));

// Assays and blends: each feed component's specified value mixed with the assays' and blends' fractions.
TEST_F(MaterialStreamEquations, AssaysAndBlendsMixTheSpecifiedFractions) {
  Options o;
  o.compBasis = "Mole-Frac";
  o.assays = true;
  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::Configure(*stream, o);
  const auto run = Drive(*stream, o);
  ASSERT_TRUE(run.agree) << run.why;
  Lines mixes;
  // Outcome keeps only names and offsets, so the equation trees are read from the stream's
  // emissions directly.
  for (const zq::host::Emitted& e : stream->Emissions())
    if (e.kind == zq::host::Emitted::Equation && e.name == "ZQ_Eqn258")
      mixes.push_back(zq::host::RenderInfix(e.tokens));
  // A is a feed component of its own; B and C come only from the assay and the blend.
  ASSERT_EQ(mixes.size(), 3u);
  EXPECT_EQ(
      mixes[0],
      "Z(A) - (sigma(ZR(A)) + sigma(ZR(OIL1) * ASSAYS(OIL1).ZN(A)) + sigma(ZR(MIX1) * BLENDS(MIX1).ZN(A)))");
  EXPECT_EQ(mixes[1],
            "Z(B) - (sigma() + sigma(ZR(OIL1) * ASSAYS(OIL1).ZN(B)) + sigma(ZR(MIX1) * BLENDS(MIX1).ZN(B)))");
}

// Fresh options are made on each pass. Only the last line of the first block depends on the tear
// flag (ZQ_Eqn166 when tearing, ZQ_Eqn167 otherwise).
TEST_F(MaterialStreamEquations, TearsCopyTheInletByProceduresAndChooseThePressuresDirection) {
  for (bool tear : {false, true}) {
    Options o;
    o.inConnected = true;
    o.passThrough = "Tear_ReverseP";
    o.tear = tear;
    const Lines golden = Golden(o);
    const Lines expected = Join({{"ZQ_Eqn160@144", "ZQ_Eqn161@144", "ZQ_Eqn162@144", "ZQ_Eqn163@144 x3",
                                  "ZQ_Eqn164@144", "ZQ_Eqn165@144", tear ? "ZQ_Eqn166@144" : "ZQ_Eqn167@144"},
                                 kFromConnectedInlet,
                                 kWeights,
                                 kConnectedInletState});
    EXPECT_EQ(golden, expected) << "tear " << tear;
  }
}

// With the mixed substream set to "No", only the connected-copy block 144 to 152 is expected: no
// weights, state or feed body follow.
TEST_F(MaterialStreamEquations, APlainConnectionCopiesTheInletAndStopsTheBody) {
  Options o;
  o.mixed = "No";
  o.inConnected = true;
  EXPECT_EQ(Golden(o),
            (Lines{"ZQ_Eqn144@144", "ZQ_Eqn145@144", "ZQ_Eqn146@144", "ZQ_Eqn147@144", "ZQ_Eqn148@144",
                   "ZQ_Eqn149@144 x3", "ZQ_Eqn150@144", "ZQ_Eqn151@144", "ZQ_Eqn152@144"}));
}

TEST_F(MaterialStreamEquations, SolidSubstreamsAreTiedToTheInletsAndComputedWithoutOne) {
  for (bool inConnected : {false, true}) {
    Options o;
    o.solids = true;
    o.inConnected = inConnected;
    const Lines golden = Golden(o);
    Lines substreams;
    for (const std::string& l : golden)
      if (l.find("@146") != std::string::npos) substreams.push_back(l);
    const Lines computed = {"ZQ_Eqn342@146", "ZQ_Eqn343@146", "ZQ_Eqn344@146"};
    const Lines tied = {"ZQ_Eqn345@146", "ZQ_Eqn346@146"};
    // The first block differs by inlet: two tying equations when connected, three computing ones
    // otherwise. The x2 counts come from the two attributes Configure sets.
    Lines expected = inConnected ? tied : computed;
    for (const char* n : {"ZQ_Eqn347@146", "ZQ_Eqn348@146", "ZQ_Eqn349@146"}) expected.push_back(n);
    // One PSD interval per substream and interval of the flowsheet (ten by default).
    expected.push_back("ZQ_Eqn350@146 x10");
    // The attribute arrays, each over one component and two attributes: PROXANAL, ULTANAL, GENANAL, SULFANAL.
    for (const char* n : {"ZQ_Eqn351@146 x2", "ZQ_Eqn352@146 x2", "ZQ_Eqn353@146 x2", "ZQ_Eqn354@146 x2"})
      expected.push_back(n);
    // A second branch point follows the shared attribute lines: 358 and 359 when connected, 355 to
    // 357 when not. The common tail 360 to 373 comes after it.
    for (const Lines& more :
         {inConnected ? Lines{"ZQ_Eqn358@146", "ZQ_Eqn359@146"}
                      : Lines{"ZQ_Eqn355@146", "ZQ_Eqn356@146", "ZQ_Eqn357@146"},
          Lines{"ZQ_Eqn360@146", "ZQ_Eqn361@146", "ZQ_Eqn362@146", "ZQ_Eqn363@146 x10", "ZQ_Eqn364@146 x2",
                "ZQ_Eqn365@146 x2", "ZQ_Eqn366@146 x2", "ZQ_Eqn367@146 x2", "ZQ_Eqn368@146 x2",
                "ZQ_Eqn369@146 x2", "ZQ_Eqn370@146 x2", "ZQ_Eqn371@146 x2", "ZQ_Eqn372@146 x2",
                "ZQ_Eqn373@146 x2"}})
      expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(substreams, expected) << "inlet connected " << inConnected;
  }
}

TEST_F(MaterialStreamEquations, ARunTimeIfSharesItsPositionsAndCountsOnce) {
  Options o;
  o.inConnected = true;
  o.reverse = true;
  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::Configure(*stream, o);
  const auto run = Drive(*stream, o);
  ASSERT_TRUE(run.agree) << run.why;
  // ZQ_If29 holds T from the inlet or from the outlet's reverse inflow at one position.
  int at191 = -1, at192 = -2;
  std::string condition;
  for (const zq::host::Emitted& e : stream->Emissions()) {
    // Names are matched whatever the emission's kind, since only their positions are compared.
    if (e.name == "ZQ_Eqn191") at191 = e.position;
    if (e.name == "ZQ_Eqn192") at192 = e.position;
    if (e.kind == zq::host::Emitted::Condition && e.name == "ZQ_If29")
      condition = zq::host::RenderInfix(e.tokens);
  }
  EXPECT_EQ(at191, at192);
  EXPECT_EQ(condition, "F >= 0");
}

// A missing element stops both walks at the site that needs it, before the site reaches the host.
TEST_F(MaterialStreamEquations, MixedStdVolFractionsOfACutStreamWithoutTheirElementsFailBothWalks) {
  Options o;
  o.inConnected = true;
  o.passThrough = "Cut";
  o.compBasis = "StdVol-Frac";
  o.assays = true;
  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::Configure(*stream, o);
  const auto run = Drive(*stream, o);
  // Both walks must fail with the same code. An ASSERT is not needed, since a failed run may still
  // have handed over equations to check below.
  EXPECT_EQ(run.declared, zq::kFail);
  EXPECT_EQ(run.built, zq::kFail);
  // The binding's group offset is unused; only the name is checked against the failing site.
  for (const auto& [name, k] : run.equations) EXPECT_NE(name, "ZQ_Eqn266");
}

TEST_F(MaterialStreamEquations, AnActiveSensorWithoutItsElementFailsBothWalks) {
  Options o;
  o.inConnected = true;
  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::Configure(*stream, o);
  // The first drive runs with the sensor inactive, so GiveInput sets nothing on the sensor.
  ASSERT_TRUE(Drive(*stream, o).agree);
  // The option changes after the assignments sized the sensor's set.
  stream->SENSORACTIVE.SetUserValue(WJValue("Yes"));
  // Both walks are called directly, without the driver, so the changed option is read by a stream
  // already sized without it.
  EXPECT_EQ(stream->SetUpEquations(), zq::kFail);
  EXPECT_EQ(zq::test::JacPattern(*stream), zq::kFail);
}

TEST_F(MaterialStreamEquations, ARefusedProcedureObjectFailsJacPattern) {
  Options o;
  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::Configure(*stream, o);
  ASSERT_TRUE(Drive(*stream, o).agree);
  // SetUpEquations runs with allocations working, so the refusal below reaches only JacPattern.
  ASSERT_GE(stream->SetUpEquations(), 0);
  zq::host::FailAllocationsAfter(0);
  const int built = zq::test::JacPattern(*stream);
  // Allocation failure is switched off before the EXPECT, so the host is restored even when the
  // check fails.
  zq::host::FailAllocationsAfter(-1);
  EXPECT_EQ(built, zq::kFail);
}

TEST_F(MaterialStreamEquations, ANegativeBaseJacPatternIsReturnedWithNothingHandedOver) {
  Options o;
  Instance stream(MATERIALSTREAMFactory());
  zq::test::stream::Configure(*stream, o);
  ASSERT_TRUE(Drive(*stream, o).agree);
  auto& faults = zq::host::Flowsheet::Current().faults;
  // The faults belong to the current flowsheet and make the base JacPattern return -7.
  faults.baseJacPattern = true;
  faults.jacPatternResult = -7;
  // The journal is marked just before the call, so the trace below sees only AddEquation calls
  // made by this JacPattern.
  const std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(zq::test::JacPattern(*stream), -7);
  EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::AddEquation}), Lines{});
}

}  // namespace
