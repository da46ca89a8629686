// The polymer stream's attribute equations (group 82) and moment equations (group 83) for the
// configurations the model works through: the catalyst branch of a stream without polymer, the polymer
// branch with an open or a connected inlet, with and without catalyst sites and derived attributes, and
// the moments handed to the submodel and the sensor. The stream's option values and sets are given as a
// user would give them; each expectation names the equations in walk order, folded per name.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/framework/expression.h"
#include "library/streams/polymer_stream.h"
#include "tests/streams/material_stream_equations_support.h"
#include "tests/streams/polymer_stream_support.h"

extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::test::Instance;
using Lines = std::vector<std::string>;

using zq::test::polymer::Apply;
using zq::test::polymer::Config;
using zq::test::polymer::Names;

// What the two walks gave for groups 82 and 83.
struct Walks {
  int declared = 0;
  int built = 0;
  bool agree = false;
  std::string why;
  std::vector<const zq::host::Emitted*> equations;  // of groups 82 and 83, in order
  Lines folded;                                     // "ZQ_Eqn217@82 x3"
};

class PolymerAttributeEquations : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zq::test::stream::UseLists();
  }

  Walks Drive(const Config& c) {
    stream = std::make_unique<Instance<ZQ_POLYMERSTREAM>>(POLYMERSTREAMFactory());
    ZQ_POLYMERSTREAM& s = **stream;
    const zq::test::stream::Outcome all =
        zq::test::stream::DriveStream(s, [&](ZQ_ModelType&) { Apply(s, c); });
    Walks run{all.declared, all.built, all.agree, all.why, {}, {}};
    zq::test::stream::Outcome own;
    for (const zq::host::Emitted& e : s.Emissions())
      if (e.kind == zq::host::Emitted::Equation && e.group - s.GroupBase() >= 82) {
        run.equations.push_back(&e);
        own.equations.emplace_back(e.name, e.group - s.GroupBase());
      }
    run.folded = zq::test::stream::Folded(own);
    return run;
  }
  Lines Golden(const Config& c) {
    const Walks run = Drive(c);
    EXPECT_TRUE(run.agree) << run.why;
    EXPECT_GE(run.declared, 0);
    return run.folded;
  }
  // The folded lines from the first of a name on.
  static Lines From(const Walks& run, const std::string& name) {
    Lines tail;
    bool from = false;
    for (const std::string& line : run.folded) {
      from = from || line.rfind(name + "@", 0) == 0;
      if (from) tail.push_back(line);
    }
    return tail;
  }
  // The infix text of the first equation of a name.
  std::string Tree(const Walks& run, const std::string& name) {
    for (const zq::host::Emitted* e : run.equations)
      if (e->name == name) return zq::host::RenderInfix(e->tokens);
    return "<none>";
  }

  std::unique_ptr<Instance<ZQ_POLYMERSTREAM>> stream;
};

// A stream without polymer that carries catalyst on two sites, open inlet, derived attributes: the
// copies over the attributes both ports hold, the inlet's catalyst from the site fractions (only the
// attributes the stream names), the catalyst mass flow and the site flows per catalyst mass.
TEST_F(PolymerAttributeEquations, APolymerFreeStreamPassesItsCatalystAttributes) {
  Config c;
  c.polymer = "No";
  c.catalyst = "yes";
  c.derived = "Yes";
  c.sites = 2;
  c.catalysts = {"B"};
  c.catatts = {"CPSFLOW", "CDSFLOW"};
  c.catsiteatts = {"CVSFLOW", "P0FLOW"};
  const Names inlet = {"CDSFLOW"};
  EXPECT_EQ(Golden(c),
            (Lines{"ZQ_Eqn179@82 x2", "ZQ_Eqn180@82 x4", "ZQ_Eqn183@82", "ZQ_Eqn184@82", "ZQ_Eqn185@82 x2",
                   "ZQ_Eqn187@82 x2", "ZQ_Eqn194@82", "ZQ_Eqn195@82", "ZQ_Eqn196@82", "ZQ_Eqn197@82 x2"}));
  // Outlet {CPSFLOW, CDSFLOW} against inlet {CDSFLOW}: one copy; the stream's CATATTS still names
  // CPSFLOW, which the inlet lacks, so its site fails both walks.
  c.inletCatatts = &inlet;
  const Walks run = Drive(c);
  EXPECT_TRUE(run.agree) << run.why;
  EXPECT_LT(run.declared, 0);
  ASSERT_FALSE(run.folded.empty());
  EXPECT_EQ(run.folded.front(), "ZQ_Eqn179@82");
}

// The catalyst branch needs catalyst on sites, and a connected inlet sets its unmatched catalyst
// attributes to zero instead of taking them from the fractions; with derived attributes it also ties
// them to the fractions (Eqn190 on) besides the site flows.
TEST_F(PolymerAttributeEquations, TheCatalystBranchFollowsItsOptions) {
  struct Case {
    const char* catalyst;
    int sites;
    bool connected;
    const char* derived;
    Lines expected;
  };
  const Case cases[] = {
      {"Yes", 0, false, "YES", {}},
      {"No", 2, false, "YES", {}},
      {"Yes", 1, true, "No", {"ZQ_Eqn179@82", "ZQ_Eqn180@82", "ZQ_Eqn181@82", "ZQ_Eqn182@82"}},
      {"Yes",
       1,
       true,
       "yes",
       {"ZQ_Eqn179@82", "ZQ_Eqn180@82", "ZQ_Eqn181@82", "ZQ_Eqn182@82", "ZQ_Eqn190@82", "ZQ_Eqn192@82",
        "ZQ_Eqn195@82", "ZQ_Eqn197@82"}},
  };
  for (const Case& k : cases) {
    Config c;
    c.polymer = "NO";
    c.catalyst = k.catalyst;
    c.sites = k.sites;
    c.connected = k.connected;
    c.derived = k.derived;
    c.catatts = {"CPSFLOW"};
    c.catsiteatts = {"CVSFLOW"};
    EXPECT_EQ(Golden(c), k.expected) << k.catalyst << " " << k.sites << " " << k.connected << " "
                                     << k.derived;
  }
}

// An open inlet without sites, no optional attribute: the segment weights, the whole-polymer ties and
// SMOMC zero; the polymer copies its (empty) attribute sets to nothing.
TEST_F(PolymerAttributeEquations, AnOpenInletTakesTheWholePolymersAttributes) {
  Config c;
  c.phases = "Solid-Only";
  EXPECT_EQ(Golden(c),
            (Lines{"ZQ_Eqn199@82", "ZQ_Eqn200@82 x3", "ZQ_Eqn214@82 x3", "ZQ_Eqn215@82", "ZQ_Eqn216@82",
                   "ZQ_Eqn217@82 x3", "ZQ_Eqn218@82", "ZQ_Eqn219@82 x3", "ZQ_Eqn222@82"}));
  c.atts = {"ZMOM", "SMOM", "TMOM", "LCB", "SCB", "FRAGFLOW", "HTHFLOW", "LSMOM"};
  c.segatts = {"SFLOW", "CIS-FLOW", "TRANSFLO", "TDBFLOW", "XFLOW", "LEFLOW"};
  const Walks run = Drive(c);
  EXPECT_TRUE(run.agree) << run.why;
  // Without LSFLOW neither live segment row; every other row follows its own test.
  EXPECT_EQ(run.folded, (Lines{"ZQ_Eqn199@82 x8", "ZQ_Eqn200@82 x18", "ZQ_Eqn214@82 x3", "ZQ_Eqn215@82",
                               "ZQ_Eqn216@82",    "ZQ_Eqn217@82 x3",  "ZQ_Eqn218@82",    "ZQ_Eqn219@82 x3",
                               "ZQ_Eqn220@82",    "ZQ_Eqn221@82",     "ZQ_Eqn223@82",    "ZQ_Eqn224@82",
                               "ZQ_Eqn225@82",    "ZQ_Eqn226@82",     "ZQ_Eqn227@82",    "ZQ_Eqn228@82 x3",
                               "ZQ_Eqn229@82 x3", "ZQ_Eqn230@82 x3",  "ZQ_Eqn231@82 x3", "ZQ_Eqn234@82"}));
  EXPECT_EQ(Tree(run, "ZQ_Eqn216"), "1 - POLSCALES(ZMOM) * DPN * (MWSEG * IN_F.POLSCALAR(ZMOM))");
}

// An open inlet with two sites: the site pass of each site (Eqn238 per segment, then Eqn239) and the
// live, aggregate and dissociated rows of the names given.
TEST_F(PolymerAttributeEquations, AnOpenInletWithSitesTiesEachSite) {
  Config c;
  c.phases = "Solid-Only";
  c.sites = 2;
  c.atts = {};
  c.segatts = {};
  c.siteatts = {"SZMOM"};
  c.sitesegatts = {"SSFLOW"};
  EXPECT_EQ(Golden(c), (Lines{"ZQ_Eqn201@82 x2", "ZQ_Eqn202@82 x6", "ZQ_Eqn214@82 x3", "ZQ_Eqn235@82 x2",
                              "ZQ_Eqn236@82", "ZQ_Eqn237@82 x3", "ZQ_Eqn238@82 x3", "ZQ_Eqn239@82",
                              "ZQ_Eqn238@82 x3", "ZQ_Eqn239@82", "ZQ_Eqn242@82"}));
  c.siteatts = {"SZMOM", "SSMOM", "LSSMOM"};
  c.sitesegatts = {"SSFLOW", "LSEFLOW", "ASSFLOW", "ASEFLOW"};
  c.catatts = {"CPSFLOW"};
  const Walks run = Drive(c);
  EXPECT_TRUE(run.agree) << run.why;
  const Lines tail = From(run, "ZQ_Eqn240");
  EXPECT_EQ(tail, (Lines{"ZQ_Eqn240@82", "ZQ_Eqn241@82 x2", "ZQ_Eqn249@82 x2", "ZQ_Eqn250@82 x3",
                         "ZQ_Eqn251@82 x3", "ZQ_Eqn250@82 x3", "ZQ_Eqn251@82 x3", "ZQ_Eqn256@82"}));
}

// A connected inlet whose zeroth moment is not matched sets every inlet attribute to zero; matched, none.
TEST_F(PolymerAttributeEquations, AnUnmatchedConnectedInletIsSetToZero) {
  Config c;
  c.connected = true;
  c.atts = {"ZMOM", "SMOM"};
  EXPECT_EQ(Golden(c), (Lines{"ZQ_Eqn199@82 x2", "ZQ_Eqn200@82 x3", "ZQ_Eqn206@82 x2", "ZQ_Eqn207@82 x3"}));
  c.zmomMatched = true;
  EXPECT_EQ(Golden(c), (Lines{"ZQ_Eqn199@82 x2", "ZQ_Eqn200@82 x3"}));
  c.zmomMatched = false;
  c.sites = 2;
  c.atts = {};
  c.segatts = {};
  c.siteatts = {"SZMOM"};
  c.sitesegatts = {"SSFLOW"};
  c.catsiteatts = {"CVSFLOW"};
  EXPECT_EQ(Golden(c), (Lines{"ZQ_Eqn201@82 x2", "ZQ_Eqn202@82 x6", "ZQ_Eqn204@82 x2", "ZQ_Eqn209@82 x2",
                              "ZQ_Eqn210@82 x6", "ZQ_Eqn212@82 x2"}));
}

// Derived attributes of a connected inlet without sites: the segment weights, the fractions (Eqn264 with
// its denominator unguarded), the averages; then what follows from the polymer rate.
TEST_F(PolymerAttributeEquations, AConnectedInletDerivesTheWholePolymersAttributes) {
  Config c;
  c.connected = true;
  c.zmomMatched = true;
  c.derived = "YES";
  c.segments = {"S1", "S2"};
  c.polymers = {"A", "C"};
  c.segatts = {"SFLOW", "LSFLOW", "LEFLOW", "CIS-FLOW", "XFLOW"};
  const Walks run = Drive(c);
  EXPECT_TRUE(run.agree) << run.why;
  EXPECT_EQ(run.folded, (Lines{"ZQ_Eqn199@82", "ZQ_Eqn200@82 x10", "ZQ_Eqn263@82 x2", "ZQ_Eqn264@82 x2",
                               "ZQ_Eqn265@82", "ZQ_Eqn266@82", "ZQ_Eqn271@82", "ZQ_Eqn272@82",
                               "ZQ_Eqn273@82 x2", "ZQ_Eqn274@82 x2", "ZQ_Eqn278@82 x2", "ZQ_Eqn282@82 x2",
                               // one rate equation per polymer component, each on the one RATE_POL
                               "ZQ_Eqn319@82 x2", "ZQ_Eqn320@82", "ZQ_Eqn321@82 x2", "ZQ_Eqn322@82",
                               "ZQ_Eqn323@82", "ZQ_Eqn334@82", "ZQ_Eqn335@82 x2", "ZQ_Eqn336@82",
                               "ZQ_Eqn337@82 x2", "ZQ_Eqn338@82", "ZQ_Eqn339@82"}));
  EXPECT_EQ(Tree(run, "ZQ_Eqn264"),
            "SFRAC(S1) - IN_F.POLSEG(S1,SFLOW) / sigma(IN_F.POLSEG(S1,SFLOW), IN_F.POLSEG(S2,SFLOW))");
}

// Derived attributes of a connected inlet with sites: for each site its pass in row order, then the
// segment pass of the live polymer, the catalyst; then the site-resolved attributes from the rates.
TEST_F(PolymerAttributeEquations, AConnectedInletWithSitesDerivesPerSite) {
  Config c;
  c.connected = true;
  c.zmomMatched = true;
  c.derived = "YES";
  c.segments = {"S1", "S2"};
  c.sites = 2;
  c.catalysts = {"B", "C"};
  c.atts = {};
  c.segatts = {};
  c.siteatts = {"SZMOM"};
  c.sitesegatts = {"SSFLOW", "LSSFLOW", "LSEFLOW"};
  c.catsiteatts = {"CISFLOW"};
  const Walks run = Drive(c);
  EXPECT_TRUE(run.agree) << run.why;
  const Lines site = {"ZQ_Eqn283@82", "ZQ_Eqn284@82",    "ZQ_Eqn285@82 x2", "ZQ_Eqn291@82",
                      "ZQ_Eqn292@82", "ZQ_Eqn293@82 x2", "ZQ_Eqn294@82 x2", "ZQ_Eqn306@82"};
  Lines expected = {"ZQ_Eqn201@82 x2", "ZQ_Eqn202@82 x12", "ZQ_Eqn204@82 x2", "ZQ_Eqn263@82 x2"};
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), site.begin(), site.end());
  for (int g = 0; g < 2; ++g)
    for (const char* n : {"ZQ_Eqn307@82", "ZQ_Eqn308@82", "ZQ_Eqn309@82", "ZQ_Eqn310@82"})
      expected.push_back(n);
  for (const char* n :
       {"ZQ_Eqn311@82",    "ZQ_Eqn312@82",    "ZQ_Eqn313@82",    "ZQ_Eqn314@82",    "ZQ_Eqn318@82 x2",
        "ZQ_Eqn319@82",    "ZQ_Eqn340@82 x2", "ZQ_Eqn341@82 x2", "ZQ_Eqn342@82",    "ZQ_Eqn343@82 x4",
        "ZQ_Eqn344@82 x2", "ZQ_Eqn345@82 x2", "ZQ_Eqn346@82",    "ZQ_Eqn347@82",    "ZQ_Eqn348@82",
        "ZQ_Eqn349@82",    "ZQ_Eqn350@82 x2", "ZQ_Eqn351@82 x2", "ZQ_Eqn377@82 x2", "ZQ_Eqn378@82 x4",
        "ZQ_Eqn379@82 x4", "ZQ_Eqn380@82 x2", "ZQ_Eqn381@82 x2", "ZQ_Eqn382@82 x2", "ZQ_Eqn404@82 x2"})
    expected.push_back(n);
  EXPECT_EQ(run.folded, expected);
  // The pair sums run segment by segment, site by site within a segment.
  EXPECT_EQ(
      Tree(run, "ZQ_Eqn348"),
      "0.001 * DPN - 0.001 * sigma(IN_F.POLSITESEG(S1,1,SSFLOW), IN_F.POLSITESEG(S1,2,SSFLOW), "
      "IN_F.POLSITESEG(S2,1,SSFLOW), IN_F.POLSITESEG(S2,2,SSFLOW)) / (EPS + sigma(IN_F.POLSITE(1,SZMOM), "
      "IN_F.POLSITE(2,SZMOM))) * POLSCALES(SSFLOW) / POLSCALES(SZMOM)");
}

// The three kinds of site polymer: live through the scales with a composite second moment, aggregate and
// dissociated through fixed factors; each block behind its own test.
TEST_F(PolymerAttributeEquations, LiveAggregateAndDissociatedSitesDifferOnlyInTheirData) {
  Config c;
  c.phases = "Solid-Only";
  c.derived = "YES";
  c.segments = {"S1"};
  c.sites = 1;
  c.atts = {};
  c.segatts = {};
  c.siteatts = {"SZMOM", "LSSMOM", "ASSMOM", "DSSMOM", "SLCB"};
  c.sitesegatts = {"SSFLOW", "LSSFLOW", "LSEFLOW", "ASSFLOW", "ASEFLOW", "DSEFLOW"};
  const Walks run = Drive(c);
  EXPECT_TRUE(run.agree) << run.why;
  // Without DSSFLOW neither dissociated block.
  EXPECT_EQ(
      From(run, "ZQ_Eqn364"),
      (Lines{"ZQ_Eqn364@82", "ZQ_Eqn365@82", "ZQ_Eqn366@82", "ZQ_Eqn373@82", "ZQ_Eqn374@82", "ZQ_Eqn375@82",
             "ZQ_Eqn376@82", "ZQ_Eqn377@82", "ZQ_Eqn378@82", "ZQ_Eqn379@82", "ZQ_Eqn380@82", "ZQ_Eqn381@82",
             "ZQ_Eqn382@82", "ZQ_Eqn383@82", "ZQ_Eqn384@82", "ZQ_Eqn385@82", "ZQ_Eqn386@82", "ZQ_Eqn387@82",
             "ZQ_Eqn388@82", "ZQ_Eqn389@82", "ZQ_Eqn390@82", "ZQ_Eqn391@82"}));
  EXPECT_EQ(Tree(run, "ZQ_Eqn373"),
            "LSSMOM(1) / (RATE_POL + EPS) / POLSCALES(LSSMOM) - IN_F.POLSITE(1,LSSMOM)");
  EXPECT_EQ(Tree(run, "ZQ_Eqn387"), "1e9 * ASEFLOW(S1,1) / (RATE_POL + EPS) - IN_F.POLSITESEG(S1,1,ASEFLOW)");
}

// The near-one constants of the aggregate rows are handed over bit for bit.
TEST_F(PolymerAttributeEquations, TheAggregateConstantsAreExact) {
  Config c;
  c.connected = true;
  c.zmomMatched = true;
  c.derived = "YES";
  c.sites = 1;
  c.atts = {};
  c.segatts = {};
  c.siteatts = {"SZMOM"};
  c.sitesegatts = {"SSFLOW", "ASSFLOW", "ASEFLOW"};
  const Walks run = Drive(c);
  EXPECT_TRUE(run.agree) << run.why;
  auto firstNumber = [&](const std::string& name, double skip) {
    for (const zq::host::Emitted* e : run.equations)
      if (e->name == name)
        for (const zq::host::Token& t : e->tokens)
          if (t.kind == zq::host::Token::Number && t.number != skip) return t.number;
    return 0.0;
  };
  EXPECT_EQ(std::bit_cast<std::uint64_t>(firstNumber("ZQ_Eqn296", 0.001)), 0x3FEFFFFFFFFFFFFFull);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(firstNumber("ZQ_Eqn297", 0.0)),
            std::bit_cast<std::uint64_t>(std::nextafter(1e-06, 1.0)));
}

// A name the lists hold but the stream does not scale: the site that reads its scale fails both walks
// at that site, and nothing after it is handed over.
TEST_F(PolymerAttributeEquations, ANameWithoutAScaleFailsBothWalksAtItsSite) {
  struct Case {
    Names atts, segatts, catatts, scales;
    const char* polymer;
    int sites;
    const char* last;  // the last equation handed over
  };
  const Case cases[] = {
      // SMOM selected but not scaled: the whole polymer's second moment.
      {{"ZMOM", "SMOM"}, {"SFLOW"}, {}, {"ZMOM", "SFLOW"}, "Yes", 0, "ZQ_Eqn219@82 x3"},
      // Nothing selected (the default): the zeroth moment that every whole polymer reads.
      {{}, {}, {}, {}, "Yes", 0, "ZQ_Eqn215@82"},
      // A catalyst attribute of a stream without polymer.
      {{}, {}, {"CPSFLOW"}, {}, "No", 1, "ZQ_Eqn179@82"},
  };
  for (const Case& k : cases) {
    Config c;
    c.phases = "Solid-Only";
    c.polymer = k.polymer;
    c.catalyst = "Yes";
    c.sites = k.sites;
    c.atts = k.atts;
    c.segatts = k.segatts;
    c.catatts = k.catatts;
    c.scales = &k.scales;
    const Walks run = Drive(c);
    EXPECT_TRUE(run.agree) << run.why;
    EXPECT_LT(run.declared, 0);
    ASSERT_FALSE(run.folded.empty());
    EXPECT_EQ(run.folded.back(), k.last) << k.polymer << " " << k.atts.size();
  }
}

// Group 83: the moments of the submodel of the stream's phases while the inlet is open, the sensor's
// while it is active, and from a connected inlet with the sensor active.
TEST_F(PolymerAttributeEquations, TheMomentsReachTheSubmodelAndTheSensor) {
  struct Case {
    const char* phases;
    bool connected;
    const char* sensor;
    int sites;
    Lines expected;
  };
  const Case cases[] = {
      {"Vapor-Liquid", false, "No", 0, {"ZQ_Eqn414@83", "ZQ_Eqn415@83", "ZQ_Eqn416@83"}},
      {"Vapor-Only",
       false,
       "Yes",
       0,
       {"ZQ_Eqn405@83", "ZQ_Eqn406@83", "ZQ_Eqn407@83", "ZQ_Eqn423@83", "ZQ_Eqn424@83 x3", "ZQ_Eqn425@83"}},
      {"Solid-Only", false, "Yes", 0, {"ZQ_Eqn423@83", "ZQ_Eqn424@83 x3", "ZQ_Eqn425@83"}},
      {"Vapor-Liquid", true, "No", 0, {}},
      {"Vapor-Liquid",
       true,
       "Yes",
       0,
       {"ZQ_Eqn423@83", "ZQ_Eqn424@83 x3", "ZQ_Eqn425@83", "ZQ_Eqn426@83", "ZQ_Eqn427@83 x3",
        "ZQ_Eqn429@83"}},
      {"Vapor-Liquid",
       true,
       "Yes",
       2,
       {"ZQ_Eqn423@83", "ZQ_Eqn424@83 x3", "ZQ_Eqn425@83", "ZQ_Eqn430@83", "ZQ_Eqn431@83 x3",
        "ZQ_Eqn433@83"}},
  };
  for (const Case& k : cases) {
    Config c;
    c.phases = k.phases;
    c.connected = k.connected;
    c.zmomMatched = true;
    c.sensor = k.sensor;
    c.sites = k.sites;
    if (k.sites > 0) {
      c.siteatts = {"SZMOM"};
      c.sitesegatts = {"SSFLOW"};
    }
    const Walks run = Drive(c);
    EXPECT_TRUE(run.agree) << run.why;
    Lines moments;
    for (const std::string& line : run.folded)
      if (line.find("@83") != std::string::npos) moments.push_back(line);
    EXPECT_EQ(moments, k.expected) << k.phases << " " << k.connected << " " << k.sensor << " " << k.sites;
  }
}

}  // namespace

// Every attribute selected, over the options that choose the branches: both walks agree on every site,
// and none fails.
TEST_F(PolymerAttributeEquations, BothWalksAgreeOverTheOptions) {
  for (const char* polymer : {"Yes", "No"})
    for (const char* derived : {"YES", "No"})
      for (bool connected : {false, true})
        for (int sites : {0, 2})
          for (const char* sensor : {"Yes", "No"}) {
            Config c;
            c.polymer = polymer;
            c.catalyst = "Yes";
            c.derived = derived;
            c.connected = connected;
            c.sites = sites;
            c.sensor = sensor;
            c.phases = "Vapor-Liquid-Liquid";
            c.polymers = {"A", "C"};
            c.catalysts = {"B"};
            c.atts = {"ZMOM", "SMOM", "TMOM", "LCB", "SCB", "FRAGFLOW", "HTHFLOW", "LSMOM"};
            c.segatts = {"SFLOW", "LSFLOW", "LEFLOW", "CIS-FLOW", "TRANSFLO", "TDBFLOW", "XFLOW"};
            c.siteatts = {"SZMOM", "SSMOM", "STMOM", "SLCB", "SSCB", "SATFLOW", "LSSMOM", "ASSMOM", "DSSMOM"};
            c.sitesegatts = {"SSFLOW", "LSSFLOW", "LSEFLOW", "ASSFLOW", "ASEFLOW", "DSSFLOW", "DSEFLOW"};
            c.catatts = {"CPSFLOW", "CDSFLOW"};
            c.catsiteatts = {"CVSFLOW", "CISFLOW", "P0FLOW", "PT0FLOW", "CIONFLOW"};
            const Walks run = Drive(c);
            const std::string cell = std::string(polymer) + " " + derived + " " +
                                     (connected ? "in" : "open") + " " + std::to_string(sites) + " " + sensor;
            EXPECT_TRUE(run.agree) << cell << ": " << run.why;
            EXPECT_GE(run.declared, 0) << cell;
            // Only a stream without polymer or catalyst sites has nothing in groups 82 and 83.
            EXPECT_EQ(run.folded.empty(), polymer[0] == 'N' && sites == 0) << cell;
          }
}
