// The polymer stream's equations 1 to 178 for the configurations the model works through, on the
// components A, B, C: which names reach the host, in which group, how often, a few trees, both walks in
// agreement over the grid of options, and the lookups that stop both walks at the same site.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/allocator.h"
#include "host/framework/journal.h"
#include "library/streams/polymer_stream.h"
#include "tests/streams/material_stream_equations_support.h"
#include "tests/streams/polymer_stream_support.h"
#include "tests/support/case_name.h"
#include "tests/support/sample.h"
#include "tests/support/zqhost.h"

extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::test::Instance;
using zq::test::stream::Folded;
using zq::test::stream::Outcome;
using Lines = std::vector<std::string>;

// One cell of the stream's options; a null text leaves the stream's own default.
struct Cell {
  const char* validPhases = nullptr;
  const char* flowBasis = nullptr;
  const char* compBasis = nullptr;
  const char* passThrough = nullptr;
  bool inConnected = false;
  int totalFlowSpec = -1;  // -1 the default, else false or true
  bool assays = false;     // one assay and one blend beside the feed's components
  bool slipMatched = false;
  bool fixedTotals = false;      // the user fixes the specified totals FR, FMR, FVR and FVLSTDR
  const char* points = nullptr;  // the distribution points, as an integer-set literal
  const char* distType = nullptr;
  const char* sites = nullptr;  // the catalyst sites, as an integer-set literal
};

void Configure(ZQ_POLYMERSTREAM& s, const Cell& o) {
  zq::test::polymer::Config c;
  c.polymer = c.catalyst = c.derived = c.sensor = nullptr;
  c.selection = false;
  c.phases = o.validPhases;
  c.flowBasis = o.flowBasis;
  c.compBasis = o.compBasis;
  c.passThrough = o.passThrough;
  c.connected = o.inConnected;
  c.totalFlowSpec = o.totalFlowSpec;
  c.totalsSpec = o.fixedTotals ? SpecFixed : 0;
  c.assays = o.assays;
  c.slipMatched = o.slipMatched;
  c.distType = o.distType;
  c.points = o.points;
  zq::test::polymer::Apply(s, c);
  if (o.sites != nullptr) s.SITES.SetUserValue(ZQ_IntSetValue(o.sites));
}

Outcome Drive(ZQ_POLYMERSTREAM& s) {
  return zq::test::stream::DriveStream(s, [](ZQ_ModelType&) {});
}

// The names of this program's first 178 sites, folded.
Lines OwnSites(const Outcome& run) {
  Outcome own = run;
  own.equations.clear();
  for (const auto& e : run.equations)
    if (std::stoi(e.first.substr(6)) <= 178) own.equations.push_back(e);
  return Folded(own);
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The trees handed over under `name`, as infix text.
Lines Trees(ZQ_POLYMERSTREAM& s, const std::string& name) {
  Lines trees;
  for (const zq::host::Emitted& e : s.Emissions())
    if (e.kind == zq::host::Emitted::Equation && e.name == name)
      trees.push_back(zq::host::RenderInfix(e.tokens));
  return trees;
}

class PolymerStreamEquations : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zq::test::stream::UseLists();
  }
  static Lines Golden(const Cell& o) {
    Instance stream(POLYMERSTREAMFactory());
    Configure(*stream, o);
    const Outcome run = Drive(*stream);
    EXPECT_TRUE(run.agree) << run.why;
    EXPECT_GE(run.declared, 0);
    return OwnSites(run);
  }
};

const Lines kFlash2Links = {"ZQ_Eqn23@23",    "ZQ_Eqn24@24", "ZQ_Eqn25@25 x3", "ZQ_Eqn26@26 x3",
                            "ZQ_Eqn27@27 x3", "ZQ_Eqn28@28", "ZQ_Eqn29@29",    "ZQ_Eqn30@30",
                            "ZQ_Eqn31@31",    "ZQ_Eqn32@32", "ZQ_Eqn33@33",    "ZQ_Eqn34@34",
                            "ZQ_Eqn35@35"};
const Lines kNormal = {"ZQ_Eqn70@70",    "ZQ_Eqn71@70", "ZQ_Eqn72@70", "ZQ_Eqn73@70",
                       "ZQ_Eqn74@70 x3", "ZQ_Eqn75@70", "ZQ_Eqn76@70"};
const Lines kOutlet = {"ZQ_Eqn94@71", "ZQ_Eqn95@72",    "ZQ_Eqn96@73",  "ZQ_Eqn97@74 x3",
                       "ZQ_Eqn98@75", "ZQ_Eqn99@76 x3", "ZQ_Eqn100@77", "ZQ_Eqn101@78"};

// A feed of the stream's defaults: a vapour-liquid flash, the total flow by mole, the composition by
// normalised component mole flows.
TEST_F(PolymerStreamEquations, AnUnconnectedStreamFlashesItsFeed) {
  EXPECT_EQ(Golden({}), Join({kFlash2Links,
                              kNormal,
                              kOutlet,
                              {"ZQ_Eqn102@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                               "ZQ_Eqn118@79 x3", "ZQ_Eqn120@79 x3", "ZQ_Eqn123@79 x3", "ZQ_Eqn137@79 x3",
                               "ZQ_Eqn160@79", "ZQ_Eqn163@79"}}));
}

TEST_F(PolymerStreamEquations, AConnectedStreamTakesItsFlowsFromTheInlet) {
  Cell o;
  o.inConnected = true;
  EXPECT_EQ(Golden(o),
            Join({kNormal,
                  kOutlet,
                  {"ZQ_Eqn164@80 x3", "ZQ_Eqn165@80 x3", "ZQ_Eqn166@80 x3", "ZQ_Eqn167@80", "ZQ_Eqn168@80",
                   "ZQ_Eqn169@80", "ZQ_Eqn171@80", "ZQ_Eqn173@80", "ZQ_Eqn175@80"}}));
  o.fixedTotals = true;
  o.slipMatched = true;
  const Lines fixed = Golden(o);
  EXPECT_EQ(Lines(fixed.end() - 3, fixed.end()), (Lines{"ZQ_Eqn170@80", "ZQ_Eqn172@80", "ZQ_Eqn174@80"}));
}

// The link family of each phase option, its groups and equation counts; none while the inlet is
// connected; the option compared without regard to case.
TEST_F(PolymerStreamEquations, EachPhaseOptionLinksItsOwnSubmodel) {
  // Water among the components: the free-water members need the component their WATERID names.
  zq::test::stream::UseLists({"A", "B", "Water"});
  struct Case {
    const char* phases;
    Lines links;
  };
  const Case cases[] = {
      {"vapor-only", {"ZQ_Eqn1@1", "ZQ_Eqn2@2", "ZQ_Eqn3@3 x3", "ZQ_Eqn4@4", "ZQ_Eqn5@5"}},
      {"Liquid-Only", {"ZQ_Eqn6@6", "ZQ_Eqn7@7", "ZQ_Eqn8@8 x3", "ZQ_Eqn9@9", "ZQ_Eqn10@10"}},
      {"Liquid-FreeWater",
       {"ZQ_Eqn11@11", "ZQ_Eqn12@12", "ZQ_Eqn13@13 x3", "ZQ_Eqn14@14 x3", "ZQ_Eqn15@15 x3", "ZQ_Eqn16@16",
        "ZQ_Eqn17@17", "ZQ_Eqn18@18", "ZQ_Eqn19@19", "ZQ_Eqn20@20", "ZQ_Eqn21@21", "ZQ_Eqn22@22"}},
      {"Vapor-Liquid", kFlash2Links},
      {"Vapor-Liquid-FreeWater",
       {"ZQ_Eqn36@36", "ZQ_Eqn37@37", "ZQ_Eqn38@38 x3", "ZQ_Eqn39@39 x3", "ZQ_Eqn40@40 x3", "ZQ_Eqn41@41 x3",
        "ZQ_Eqn42@42", "ZQ_Eqn43@43", "ZQ_Eqn44@44", "ZQ_Eqn45@45", "ZQ_Eqn46@46", "ZQ_Eqn47@47",
        "ZQ_Eqn48@48", "ZQ_Eqn49@49", "ZQ_Eqn50@50", "ZQ_Eqn51@51", "ZQ_Eqn52@52"}},
      {"Vapor-Liquid-Liquid",
       {"ZQ_Eqn53@53", "ZQ_Eqn54@54", "ZQ_Eqn55@55 x3", "ZQ_Eqn56@56 x3", "ZQ_Eqn57@57 x3", "ZQ_Eqn58@58 x3",
        "ZQ_Eqn59@59", "ZQ_Eqn60@60", "ZQ_Eqn61@61", "ZQ_Eqn62@62", "ZQ_Eqn63@63", "ZQ_Eqn64@64",
        "ZQ_Eqn65@65", "ZQ_Eqn66@66", "ZQ_Eqn67@67", "ZQ_Eqn68@68", "ZQ_Eqn69@69"}},
      {"Solid-Only", {}},
  };
  for (const Case& c : cases)
    for (bool inConnected : {false, true}) {
      SCOPED_TRACE(std::string(c.phases) + (inConnected ? " connected" : " open"));
      Cell o;
      o.validPhases = c.phases;
      o.inConnected = inConnected;
      Lines links;
      for (const std::string& l : Golden(o))
        if (std::stoi(l.substr(6)) <= 69) links.push_back(l);
      EXPECT_EQ(links, inConnected ? Lines{} : c.links);
    }
}

// The connection of the outlet: torn (the pressure's direction by the option), or cut with the
// differences kept and the stream standing on its own specifications.
TEST_F(PolymerStreamEquations, TearsCopyByProceduresAndACutKeepsTheDifferences) {
  struct Case {
    const char* passThrough;
    Lines group70;
  };
  const Case cases[] = {
      {"Tear_ForwardP",
       {"ZQ_Eqn77@70", "ZQ_Eqn78@70", "ZQ_Eqn79@70", "ZQ_Eqn80@70 x3", "ZQ_Eqn81@70", "ZQ_Eqn82@70",
        "ZQ_Eqn83@70"}},
      {"tear_reversep",
       {"ZQ_Eqn77@70", "ZQ_Eqn78@70", "ZQ_Eqn79@70", "ZQ_Eqn80@70 x3", "ZQ_Eqn81@70", "ZQ_Eqn82@70",
        "ZQ_Eqn84@70"}},
      {"CUT",
       {"ZQ_Eqn85@70", "ZQ_Eqn86@70", "ZQ_Eqn87@70", "ZQ_Eqn88@70", "ZQ_Eqn89@70", "ZQ_Eqn90@70 x3",
        "ZQ_Eqn91@70", "ZQ_Eqn92@70", "ZQ_Eqn93@70"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passThrough);
    Cell o;
    o.inConnected = true;
    o.passThrough = c.passThrough;
    const Lines golden = Golden(o);
    Lines group70, group79, group80;
    for (const std::string& l : golden) {
      const std::string k = l.substr(l.find('@') + 1, 2);
      (k == "70" ? group70 : k == "79" ? group79 : group80).push_back(l);
    }
    EXPECT_EQ(group70, c.group70);
    const bool cut = c.passThrough[0] == 'C';
    // A cut stream is a feed of its own: group 79 instead of 80, its slip from the inlet's.
    EXPECT_EQ(group79.empty(), !cut);
    if (cut) {
      EXPECT_EQ(group79.back(), "ZQ_Eqn162@79");
    }
    EXPECT_EQ(std::count(group80.begin(), group80.end(), "ZQ_Eqn175@80"), cut ? 0 : 1);
  }
}

// The flow basis and the composition basis of a feed: exactly these names of sites 102 to 163.
struct BasisCase {
  const char* flowBasis;
  const char* compBasis;
  bool assays;
  int totalFlowSpec;
  Lines feed;
};
void PrintTo(const BasisCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "flowBasis", c.flowBasis, "compBasis", c.compBasis, "assays", c.assays,
                        "totalFlowSpec", c.totalFlowSpec, "feed", c.feed);
}

class PolymerStreamBases : public PolymerStreamEquations, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(PolymerStreamBases, DeclareExactlyTheirFeedSites) {
  const BasisCase& c = GetParam();
  Cell o;
  o.flowBasis = c.flowBasis;
  o.compBasis = c.compBasis;
  o.assays = c.assays;
  o.totalFlowSpec = c.totalFlowSpec;
  Lines feed;
  for (const std::string& l : Golden(o))
    if (l.find("@79") != std::string::npos) feed.push_back(l);
  EXPECT_EQ(feed, c.feed);
}

// A feed's specified total is fixed by its defaults, except where unnormalised component flows make up
// the total flow. The assay and the blend mix into every component; sums over FEEDINDEX hold A alone (the
// assay's and the blend's specified values count only in the mixes).
INSTANTIATE_TEST_SUITE_P(
    Cases, PolymerStreamBases,
    ::testing::Values(
        BasisCase{"Mole",
                  "Mole-Frac",
                  false,
                  -1,
                  {"ZQ_Eqn102@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                   "ZQ_Eqn118@79 x3", "ZQ_Eqn121@79 x3", "ZQ_Eqn123@79 x3", "ZQ_Eqn128@79 x3", "ZQ_Eqn160@79",
                   "ZQ_Eqn163@79"}},
        BasisCase{"StdVol",
                  "Mole-Frac",
                  true,
                  -1,
                  {"ZQ_Eqn108@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                   "ZQ_Eqn116@79", "ZQ_Eqn118@79 x3", "ZQ_Eqn119@79 x3", "ZQ_Eqn121@79 x3", "ZQ_Eqn123@79 x3",
                   "ZQ_Eqn125@79 x3", "ZQ_Eqn126@79 x3", "ZQ_Eqn127@79 x3", "ZQ_Eqn158@79 x3",
                   "ZQ_Eqn159@79 x3", "ZQ_Eqn160@79", "ZQ_Eqn163@79"}},
        BasisCase{"Mole",
                  "Mole-Flow",
                  true,
                  0,
                  {"ZQ_Eqn103@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                   "ZQ_Eqn118@79 x3", "ZQ_Eqn121@79 x3", "ZQ_Eqn123@79 x3", "ZQ_Eqn138@79 x3",
                   "ZQ_Eqn139@79 x3", "ZQ_Eqn141@79", "ZQ_Eqn160@79", "ZQ_Eqn163@79"}},
        BasisCase{"Mass",
                  "Mass-Flow",
                  false,
                  0,
                  {"ZQ_Eqn105@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                   "ZQ_Eqn118@79 x3", "ZQ_Eqn121@79 x3", "ZQ_Eqn122@79 x3", "ZQ_Eqn147@79 x3", "ZQ_Eqn148@79",
                   "ZQ_Eqn160@79", "ZQ_Eqn163@79"}},
        BasisCase{"Mole",
                  "StdVol-Flow",
                  false,
                  0,
                  {"ZQ_Eqn103@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                   "ZQ_Eqn116@79", "ZQ_Eqn118@79 x3", "ZQ_Eqn119@79 x3", "ZQ_Eqn121@79 x3", "ZQ_Eqn123@79 x3",
                   "ZQ_Eqn124@79 x3", "ZQ_Eqn154@79 x3", "ZQ_Eqn155@79", "ZQ_Eqn160@79", "ZQ_Eqn163@79"}},
        BasisCase{"Volume",
                  "Mole-Conc",
                  false,
                  -1,
                  {"ZQ_Eqn106@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                   "ZQ_Eqn117@79", "ZQ_Eqn118@79 x3", "ZQ_Eqn121@79 x3", "ZQ_Eqn123@79 x3", "ZQ_Eqn156@79 x3",
                   "ZQ_Eqn160@79", "ZQ_Eqn163@79"}},
        BasisCase{"Mass",
                  "Mass-Conc",
                  false,
                  -1,
                  {"ZQ_Eqn104@79", "ZQ_Eqn111@79", "ZQ_Eqn113@79", "ZQ_Eqn114@79", "ZQ_Eqn115@79",
                   "ZQ_Eqn117@79", "ZQ_Eqn118@79 x3", "ZQ_Eqn121@79 x3", "ZQ_Eqn123@79 x3", "ZQ_Eqn157@79 x3",
                   "ZQ_Eqn160@79", "ZQ_Eqn163@79"}}),
    zq::test::NameBy([](const BasisCase& c) { return zq::test::NameOf(c.flowBasis, c.compBasis); }));

// Trees as the host receives them, operand order and constants included: the mixture density of three phases,
// the inlet's fractions from the specified mass flows (guarded by 1e-05), the assay mix of a component
// outside FEEDINDEX.
TEST_F(PolymerStreamEquations, TreesKeepTheirOperandOrderAndConstants) {
  struct Case {
    Cell cell;
    const char* name;
    std::size_t at;
    const char* tree;
  };
  Cell vll;
  vll.validPhases = "Vapor-Liquid-Liquid";
  Cell massFlow;
  massFlow.compBasis = "Mass-Flow";
  massFlow.totalFlowSpec = 0;
  Cell assays;
  assays.compBasis = "Mole-Frac";
  assays.assays = true;
  Cell connected;
  connected.inConnected = true;
  const Case cases[] = {
      {vll, "ZQ_Eqn112", 0, "1 - RHO * (VF / RHOV + LF1 / RHOL1 + (1 - VF - LF1) / RHOL2)"},
      {massFlow, "ZQ_Eqn122", 1,
       "IN_F.Z(B) - FMCR(B) / (MWC(B) * (1e-5 + sigma(FMCR(A) / MWC(A), FMCR(B) / MWC(B), FMCR(C) / "
       "MWC(C))))"},
      {assays, "ZQ_Eqn126", 1,
       "Z(B) - (sigma() + sigma(ZR(OIL1) * ASSAYS(OIL1).ZN(B)) + sigma(ZR(MIX1) * BLENDS(MIX1).ZN(B)))"},
      {connected, "ZQ_Eqn165", 0,
       "ZMN(A) * sigma(ZN(A) * MWC(A), ZN(B) * MWC(B), ZN(C) * MWC(C)) - ZN(A) * MWC(A)"},
      {{},
       "ZQ_Eqn160",
       0,
       "VFMR * sigma(MWC(A) * IN_F.Z(A), MWC(B) * IN_F.Z(B), MWC(C) * IN_F.Z(C)) - VFR * MWV * "
       "sigma(IN_F.Z(A), IN_F.Z(B), IN_F.Z(C))"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Instance stream(POLYMERSTREAMFactory());
    Configure(*stream, c.cell);
    ASSERT_TRUE(Drive(*stream).agree);
    const Lines trees = Trees(*stream, c.name);
    ASSERT_GT(trees.size(), c.at);
    EXPECT_EQ(trees[c.at], c.tree);
  }
}

// The abscissa of the distribution: the chain length itself, handed over as the loop's iterator, or tied
// to the inlet's segment flows, over segments and sites where the stream has sites.
TEST_F(PolymerStreamEquations, TheAbscissaIsTheIteratorOrTheInletsSegmentFlow) {
  Cell cld;
  cld.points = "1\"2\"3\"";
  cld.distType = "cld";
  Instance stream(POLYMERSTREAMFactory());
  Configure(*stream, cld);
  const Outcome run = Drive(*stream);
  ASSERT_TRUE(run.agree) << run.why;
  EXPECT_EQ(OwnSites(run).back(), "ZQ_Eqn176@81 x3");
  int iterators = 0;
  for (const zq::host::Emitted& e : stream->Emissions())
    if (e.name == "ZQ_Eqn176") {
      ASSERT_EQ(e.tokens.size(), 3u);
      EXPECT_EQ(e.tokens[0].code, static_cast<int>(EOpSubtract));
      EXPECT_EQ(e.tokens[2].kind, zq::host::Token::Iterator);
      ++iterators;
    }
  EXPECT_EQ(iterators, 3);

  // Without points, no abscissa whatever the type.
  Cell none;
  none.distType = "CLD";
  for (const std::string& l : Golden(none)) EXPECT_EQ(l.find("@81"), std::string::npos) << l;
}

TEST_F(PolymerStreamEquations, TheMolecularWeightAbscissaSumsTheInletsSegmentFlows) {
  for (const char* sites : {static_cast<const char*>(nullptr), "1\"2\""}) {
    SCOPED_TRACE(sites != nullptr ? "sites" : "no sites");
    Cell mwd;
    mwd.points = "1\"2\"";
    mwd.distType = "MWD";
    mwd.sites = sites;
    Instance stream(POLYMERSTREAMFactory());
    Configure(*stream, mwd);
    // The scales of the two segment-flow attributes.
    stream->ALLATTS.SetUserValue(ZQ_StrSetValue("SFLOW\"SSFLOW\""));
    const Outcome run = Drive(*stream);
    ASSERT_TRUE(run.agree) << run.why;
    const Lines own = OwnSites(run);
    EXPECT_EQ(own.back(), sites != nullptr ? "ZQ_Eqn178@81 x2" : "ZQ_Eqn177@81 x2");
  }
}

// Both walks agree (or fail at the same site) over the grid of the options the sites branch on, and each
// name keeps its group: k for the links, 70 to 81 by the table of the program.
using Grid = std::tuple<const char*, bool, const char*>;
const char* const kPhases[] = {"Vapor-Liquid",       "Vapor-Only",       "Liquid-Only",
                               "Solid-Only",         "Liquid-FreeWater", "Vapor-Liquid-FreeWater",
                               "Vapor-Liquid-Liquid"};
const char* const kPassThrough[] = {"Normal", "Cut", "Tear_ForwardP", "Tear_ReverseP"};
const char* const kFlowBases[] = {"Mole", "Mass", "Volume", "StdVol"};
const char* const kCompBases[] = {"Mole-Frac", "Mass-Frac",   "StdVol-Frac", "Mole-Flow",
                                  "Mass-Flow", "StdVol-Flow", "Mole-Conc",   "Mass-Conc"};

int ExpectedGroup(int n) {
  if (n <= 69) return n;
  if (n <= 93) return 70;
  if (n <= 98) return n - 23;
  if (n <= 101) return n - 23;
  if (n <= 163) return 79;
  if (n <= 175) return 80;
  return 81;
}

class PolymerStreamWalks : public zq::test::HostTest, public ::testing::WithParamInterface<Grid> {};

TEST_P(PolymerStreamWalks, AgreeInEveryCell) {
  const auto& [phases, inConnected, passThrough] = GetParam();
  zq::test::stream::UseLists();
  for (const char* flowBasis : kFlowBases)
    for (const char* compBasis : kCompBases)
      for (bool assays : {false, true})
        for (int total : {0, 1}) {
          Cell o;
          o.validPhases = phases;
          o.inConnected = inConnected;
          o.passThrough = passThrough;
          o.flowBasis = flowBasis;
          o.compBasis = compBasis;
          o.assays = assays;
          o.totalFlowSpec = total;
          o.fixedTotals = total == 1;
          o.slipMatched = assays;
          const std::string cell = std::string(flowBasis) + " " + compBasis + (assays ? " assays" : "") +
                                   " total " + std::to_string(total);
          if (!zq::test::CellWalked(std::string(phases) + (inConnected ? " connected " : " open ") +
                                    passThrough + " " + cell))
            continue;
          zq::test::StartCell();
          Instance stream(POLYMERSTREAMFactory());
          Configure(*stream, o);
          const Outcome run = Drive(*stream);
          EXPECT_TRUE(run.agree) << cell << ": " << run.why;
          for (const auto& [name, k] : run.equations) {
            const int n = std::stoi(name.substr(6));
            if (n <= 178) {
              EXPECT_EQ(k, ExpectedGroup(n)) << cell << ": " << name;
            }
          }
        }
}

INSTANTIATE_TEST_SUITE_P(Options, PolymerStreamWalks,
                         ::testing::Combine(::testing::ValuesIn(kPhases), ::testing::Bool(),
                                            ::testing::ValuesIn(kPassThrough)),
                         zq::test::GridName());

// Lookups by name that find nothing stop both walks at the site that needs them, before it reaches the
// host: a standard-volume mix at a component outside FEEDINDEX1, an assay without its volumes, a scale
// of an attribute the stream does not carry.
TEST_F(PolymerStreamEquations, MissingElementsFailBothWallsAtTheirSite) {
  struct Case {
    const char* site;
    Cell cell;
  };
  Cell mix;  // a cut stream keeps FEEDINDEX1 to the feed's own components, not the assay's
  mix.inConnected = true;
  mix.passThrough = "Cut";
  mix.compBasis = "StdVol-Frac";
  mix.assays = true;
  Cell scale;
  scale.points = "1\"";
  scale.distType = "MWD";
  const Case cases[] = {{"ZQ_Eqn132", mix}, {"ZQ_Eqn177", scale}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site);
    Instance stream(POLYMERSTREAMFactory());
    Configure(*stream, c.cell);
    if (c.site == std::string("ZQ_Eqn177")) stream->ALLATTS.SetUserValue(ZQ_StrSetValue("ZMOM\""));
    const Outcome run = Drive(*stream);
    EXPECT_EQ(run.declared, zq::kFail);
    EXPECT_EQ(run.built, zq::kFail);
    for (const auto& [name, k] : run.equations) EXPECT_NE(name, c.site);
  }
}

TEST_F(PolymerStreamEquations, ARefusedProcedureObjectFailsJacPattern) {
  Instance stream(POLYMERSTREAMFactory());
  Configure(*stream, {});
  ASSERT_TRUE(Drive(*stream).agree);
  ASSERT_GE(stream->SetUpEquations(), 0);
  zq::host::FailAllocationsAfter(0);
  const int built = zq::test::JacPattern(*stream);
  zq::host::FailAllocationsAfter(-1);
  EXPECT_EQ(built, zq::kFail);
}

TEST_F(PolymerStreamEquations, ANegativeBaseResultIsReturnedWithNothingDeclaredOrHandedOver) {
  Instance stream(POLYMERSTREAMFactory());
  Configure(*stream, {});
  ASSERT_TRUE(Drive(*stream).agree);
  auto& faults = zq::host::Flowsheet::Current().faults;
  faults.baseSetUpEquations = true;
  faults.setUpEquationsResult = -3;
  std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(stream->SetUpEquations(), -3);
  EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::SetGroupLimits}), Lines{});
  faults.baseSetUpEquations = false;
  faults.baseJacPattern = true;
  faults.jacPatternResult = -7;
  mark = zq::test::JournalMark();
  EXPECT_EQ(zq::test::JacPattern(*stream), -7);
  EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::AddEquation}), Lines{});
}

// The command-line host shows the stream's equations with their trees, for a feed and for a connected
// stream, and evaluates its procedure equations to finite residuals.
TEST(PolymerStreamZqhost, ShowsTheEquationsOfAFeedAndOfAConnectedStream) {
  zq::test::ExpectShownWithFiniteResiduals("show POLYMERSTREAM --components A,B,C --eval",
                                           {"ZQ_Eqn23", "ZQ_Eqn99", "ZQ_Eqn163"});
  zq::test::ExpectShownWithFiniteResiduals("show POLYMERSTREAM --components A,B --connect IN_F --eval",
                                           {"ZQ_Eqn70", "ZQ_Eqn100", "ZQ_Eqn175"});
}

}  // namespace
