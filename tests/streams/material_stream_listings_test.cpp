// Golden listings of the material stream on the components A and B: what it hands the host as a feed, with
// its inlet connected, under reverse flow, on each flow and composition basis, with assays and blends, its
// sensor active, solid substreams and the free-water phase sets. Together they reach every equation,
// run-time condition and procedure site of the stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/streams/material_stream_equations_support.h"
#include "tests/support/case_name.h"
#include "tests/support/listing.h"

namespace {

using zq::test::ExpectListing;
using zq::test::Instance;
using zq::test::stream::Options;

struct Case {
  const char* listing;
  Options options;
  bool water = false;  // the components A and Water, as the free-water phase sets need, for A and B
  // What the options do not set: before the stream is first driven, and where the host takes the input.
  void (*before)(ZQ_MATERIALSTREAM&) = nullptr;
  void (*input)(ZQ_MATERIALSTREAM&) = nullptr;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.listing; }

// The component list's simulation approach and chemistry: electrolytes, with the chemistry CHEM1.
void UseChemistry() {
  ZQ_ComponentListOptionArray& options = zq::host::Flowsheet::Current().DefaultList().OptionArray();
  options("TRUE-COMP").Set(ZQ_StrSetValue("Yes\""));
  options("CHEMISTRY").Set(ZQ_StrSetValue("CHEM1\""));
}

Options With(void (*set)(Options&)) {
  Options o;
  set(o);
  return o;
}

// One configuration per branch the stream takes, named for what it sets: each phase set's forward and
// reverse submodel links (reverse flow leaves the inlet unconnected and the outlet free), the flow bases
// with their specified totals fixed or free, the composition bases with and without true components and
// assays, the connected inlet with and without reverse flow, the tears, the cut, the plain connection, the
// sensor and the solid substreams.
const Case kCases[] = {
    {"feed", {}},
    {"reverse", With([](Options& o) { o.reverse = true; })},
    {"reverse_fixed_true_mass_flow", With([](Options& o) {
       o.reverse = true;
       o.fixedTotals = true;
       o.trueComps = "Yes";
       o.compBasis = "Mass-Flow";
       o.totalFlowSpec = 0;
     })},
    {"reverse_fixed_solid_mass_flow", With([](Options& o) {
       o.reverse = true;
       o.fixedTotals = true;
       o.validPhases = "Solid-Only";
       o.compBasis = "Mass-Flow";
     })},
    {"reverse_fixed_mass_vapor_mass_frac", With([](Options& o) {
       o.reverse = true;
       o.fixedTotals = true;
       o.flowBasis = "Mass";
       o.validPhases = "Vapor-Only";
       o.compBasis = "Mass-Frac";
     })},
    {"reverse_fixed_stdvol_true_liquid", With([](Options& o) {
       o.reverse = true;
       o.fixedTotals = true;
       o.flowBasis = "StdVol";
       o.trueComps = "Yes";
       o.validPhases = "Liquid-Only";
       o.compBasis = "StdVol-Flow";
     })},
    {"reverse_fixed_stdvol_liquid", With([](Options& o) {
       o.reverse = true;
       o.fixedTotals = true;
       o.flowBasis = "StdVol";
       o.validPhases = "Liquid-Only";
       o.compBasis = "StdVol-Frac";
     })},
    {"reverse_eflash_vapor_true_mole_conc", With([](Options& o) {
       o.reverse = true;
       o.validPhases = "Vapor-Only";
       o.eflash = "Yes";
       o.trueComps = "Yes";
       o.compBasis = "Mole-Conc";
     })},
    {"reverse_liquid_freewater", With([](Options& o) {
       o.reverse = true;
       o.validPhases = "Liquid-FreeWater";
       o.compBasis = "Mass-Conc";
     }),
     true},
    {"reverse_vapor_liquid_freewater_true", With([](Options& o) {
       o.reverse = true;
       o.validPhases = "Vapor-Liquid-FreeWater";
       o.trueComps = "Yes";
       o.compBasis = "Mass-Conc";
     }),
     true},
    {"reverse_vapor_liquid_liquid_true", With([](Options& o) {
       o.reverse = true;
       o.validPhases = "Vapor-Liquid-Liquid";
       o.trueComps = "Yes";
       o.compBasis = "Mole-Frac";
     })},
    {"true_mass_frac", With([](Options& o) {
       o.trueComps = "Yes";
       o.compBasis = "Mass-Frac";
     })},
    {"true_free", With([](Options& o) {
       o.trueComps = "Yes";
       o.totalFlowSpec = 0;
     })},
    {"mass_mole_frac", With([](Options& o) {
       o.flowBasis = "Mass";
       o.compBasis = "Mole-Frac";
     })},
    {"mass_free", With([](Options& o) {
       o.flowBasis = "Mass";
       o.totalFlowSpec = 0;
     })},
    {"mass_true_free", With([](Options& o) {
       o.flowBasis = "Mass";
       o.trueComps = "Yes";
       o.compBasis = "Mass-Flow";
       o.totalFlowSpec = 0;
     })},
    {"volume_stdvol_flow", With([](Options& o) {
       o.flowBasis = "Volume";
       o.compBasis = "StdVol-Flow";
     })},
    {"volume_free", With([](Options& o) {
       o.flowBasis = "Volume";
       o.compBasis = "StdVol-Flow";
       o.totalFlowSpec = 0;
     })},
    {"stdvol", With([](Options& o) { o.flowBasis = "StdVol"; })},
    {"stdvol_free_mass_flow", With([](Options& o) {
       o.flowBasis = "StdVol";
       o.compBasis = "Mass-Flow";
       o.totalFlowSpec = 0;
     })},
    {"stdvol_true_stdvol_frac", With([](Options& o) {
       o.flowBasis = "StdVol";
       o.trueComps = "Yes";
       o.compBasis = "StdVol-Frac";
     })},
    {"stdvol_true_free", With([](Options& o) {
       o.flowBasis = "StdVol";
       o.trueComps = "Yes";
       o.compBasis = "StdVol-Flow";
       o.totalFlowSpec = 0;
     })},
    {"assays_mole_frac", With([](Options& o) {
       o.assays = true;
       o.compBasis = "Mole-Frac";
     })},
    {"assays_mass_frac", With([](Options& o) {
       o.assays = true;
       o.compBasis = "Mass-Frac";
     })},
    {"assays_stdvol_frac", With([](Options& o) {
       o.assays = true;
       o.compBasis = "StdVol-Frac";
     })},
    {"assays_mole_flow", With([](Options& o) { o.assays = true; })},
    {"assays_mole_flow_free", With([](Options& o) {
       o.assays = true;
       o.totalFlowSpec = 0;
     })},
    {"assays_mass_flow", With([](Options& o) {
       o.assays = true;
       o.compBasis = "Mass-Flow";
     })},
    {"assays_mass_flow_free", With([](Options& o) {
       o.assays = true;
       o.compBasis = "Mass-Flow";
       o.totalFlowSpec = 0;
     })},
    {"assays_stdvol_flow", With([](Options& o) {
       o.assays = true;
       o.compBasis = "StdVol-Flow";
     })},
    {"assays_stdvol_flow_free", With([](Options& o) {
       o.assays = true;
       o.compBasis = "StdVol-Flow";
       o.totalFlowSpec = 0;
     })},
    {"inlet_connected", With([](Options& o) { o.inConnected = true; })},
    {"inlet_connected_fixed_slip_matched", With([](Options& o) {
       o.inConnected = true;
       o.fixedTotals = true;
       o.slipMatched = true;
     })},
    {"reverse_inlet_connected", With([](Options& o) {
       o.reverse = true;
       o.inConnected = true;
     })},
    {"reverse_inlet_connected_fixed_true_mass_frac", With([](Options& o) {
       o.reverse = true;
       o.inConnected = true;
       o.fixedTotals = true;
       o.trueComps = "Yes";
       o.compBasis = "Mass-Frac";
     })},
    {"reverse_inlet_connected_fixed_mass_frac", With([](Options& o) {
       o.reverse = true;
       o.inConnected = true;
       o.fixedTotals = true;
       o.compBasis = "Mass-Frac";
     })},
    {"reverse_inlet_connected_true_mole_frac", With([](Options& o) {
       o.reverse = true;
       o.inConnected = true;
       o.trueComps = "Yes";
       o.compBasis = "Mole-Frac";
     })},
    {"reverse_inlet_connected_assays_mass_frac", With([](Options& o) {
       o.reverse = true;
       o.inConnected = true;
       o.assays = true;
       o.compBasis = "Mass-Frac";
     })},
    {"reverse_inlet_connected_assays_mole_frac", With([](Options& o) {
       o.reverse = true;
       o.inConnected = true;
       o.assays = true;
       o.compBasis = "Mole-Frac";
     })},
    {"tear_forward", With([](Options& o) {
       o.inConnected = true;
       o.passThrough = "Tear_ForwardP";
     })},
    {"tear_reverse", With([](Options& o) {
       o.inConnected = true;
       o.passThrough = "Tear_ReverseP";
     })},
    {"cut", With([](Options& o) {
       o.inConnected = true;
       o.passThrough = "Cut";
     })},
    {"cut_slip_matched", With([](Options& o) {
       o.inConnected = true;
       o.passThrough = "Cut";
       o.slipMatched = true;
     })},
    {"not_mixed", With([](Options& o) {
       o.mixed = "No";
       o.inConnected = true;
     })},
    {"sensor_inlet_connected", With([](Options& o) {
       o.sensor = true;
       o.inConnected = true;
     })},
    {"not_mixed_free", With([](Options& o) { o.mixed = "No"; })},
    {"cut_pressure_driven", With([](Options& o) {
       o.inConnected = true;
       o.passThrough = "Cut";
       o.reverse = true;
     })},
    {"reverse_outlet_connected", With([](Options& o) {
       o.reverse = true;
       o.outConnected = true;
     })},
    // The inlet's reverse variables matched: fixed while the flow runs forward.
    {"inlet_connected_reverse_matched", With([](Options& o) { o.inConnected = true; }), false, nullptr,
     [](ZQ_MATERIALSTREAM& s) {
       for (ZQ_REALVARIABLE* v :
            std::initializer_list<ZQ_REALVARIABLE*>{&s.IN_F.TREV, &s.IN_F.HREV, &s.IN_F.AVREV})
         v->ISMATCHED().SetUserValue(WJValue(true));
       for (int i = 0; i < s.IN_F.ZREV.ElementCount(); ++i)
         if (auto* z = dynamic_cast<ZQ_REALVARIABLE*>(s.IN_F.ZREV.ElementAt(i)))
           z->ISMATCHED().SetUserValue(WJValue(true));
     }},
    // An electrolyte chemistry the component list names, with the liquid and without it.
    {"chemistry", {}, false, [](ZQ_MATERIALSTREAM&) { UseChemistry(); }},
    {"chemistry_vapor", With([](Options& o) { o.validPhases = "Vapor-Only"; }), false,
     [](ZQ_MATERIALSTREAM&) { UseChemistry(); }},
    {"solids", With([](Options& o) { o.solids = true; })},
    {"solids_mixcipsd", With([](Options& o) { o.solids = true; }), false,
     [](ZQ_MATERIALSTREAM& s) { s.STREAMCLASS.SetUserValue(WJValue("MIXCIPSD")); }},
    {"solids_mixncpsd", With([](Options& o) { o.solids = true; }), false,
     [](ZQ_MATERIALSTREAM& s) { s.STREAMCLASS.SetUserValue(WJValue("MIXNCPSD")); }},
    {"solids_inlet_connected", With([](Options& o) {
       o.solids = true;
       o.inConnected = true;
     })},
};

class MaterialStreamListings : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zq::test::stream::UseLists({"A", "B"});
  }
  static std::string StreamListing(const Case& c) {
    if (c.water) zq::test::stream::UseLists({"A", "Water"});
    Instance stream(MATERIALSTREAMFactory());
    zq::test::stream::Configure(*stream, c.options);
    ZQ_MATERIALSTREAM& s = *stream;
    if (c.before != nullptr) c.before(s);
    const zq::host::DriveResult result = zq::host::Driver().Run(s, [&](ZQ_ModelType&) {
      zq::test::stream::GiveInput(s, c.options);
      if (c.input != nullptr) c.input(s);
    });
    return zq::test::Listing(s, result);
  }
};

class MaterialStreamListing : public MaterialStreamListings, public ::testing::WithParamInterface<Case> {};

TEST_P(MaterialStreamListing, MatchesItsFile) {
  ExpectListing(StreamListing(GetParam()), std::string("streams/material_stream_") + GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(Configurations, MaterialStreamListing, ::testing::ValuesIn(kCases),
                         zq::test::NameBy(&Case::listing));

// Together the listings hold each of the stream's own equations "ZQ_Eqn1" to "ZQ_Eqn373", its nine
// run-time conditions, its sixteen procedure sites, each with its class, call-site key, component list
// and equation flag (its inputs, which differ with the component list, are read in the listings), and its
// assignment statements 1 to 251 (the globals, the internal index sets and the defaults).
TEST_F(MaterialStreamListings, ReachEverySite) {
  std::vector<std::string> listings;
  for (const Case& c : kCases) listings.push_back(std::string("streams/material_stream_") + c.listing);
  const zq::test::Reach reach = zq::test::ListingsReach(listings, "");
  std::set<std::string> equations;
  for (int n = 1; n <= 373; ++n) equations.insert("ZQ_Eqn" + std::to_string(n));
  EXPECT_EQ(zq::test::Differences(equations, reach.equations), "");
  EXPECT_EQ(zq::test::StatementDifferences({1, 251}, reach.statements), "");
  EXPECT_EQ(reach.conditions, (std::set<std::string>{"ZQ_If29", "ZQ_If31", "ZQ_If49", "ZQ_If50", "ZQ_If57",
                                                     "ZQ_If67", "ZQ_If68", "ZQ_If139", "ZQ_If145"}));
  const std::vector<std::string> sites = {"site ZQProc_PCOPY1 key 122229120 mode 0 nolist flag 1 ",
                                          "site ZQProc_PCOPY1 key 122229696 mode 0 nolist flag 1 ",
                                          "site ZQProc_PCOPY1 key 122229504 mode 0 nolist flag 1 ",
                                          "site ZQProc_PCOPYZ key 122229568 mode 0 nolist flag 1 ",
                                          "site ZQProc_PCOPY1 key 122229632 mode 0 nolist flag 1 ",
                                          "site ZQProc_PCOPY1 key 122228096 mode 0 nolist flag 1 ",
                                          "site ZQProc_PCOPY1 key 122229888 mode 0 nolist flag 1 ",
                                          "site ZQProc_PCOPY1 key 122228224 mode 0 nolist flag 1 ",
                                          "site ZQProc_PMOLWEIGHTS key 122232448 mode 0 list flag 1 ",
                                          "site ZQProc_PMOLWEIGHT key 122233088 mode 0 list flag 0 ",
                                          "site ZQProc_PMOLWEIGHT key 122234624 mode 0 list flag 0 ",
                                          "site ZQProc_PMOLWEIGHT key 122249536 mode 0 list flag 0 ",
                                          "site ZQProc_PENTH_MASS_NCSOLID key 122257152 mode 0 list flag 0 ",
                                          "site ZQProc_PDENS_MASS_NCSOLID key 122257920 mode 0 list flag 0 ",
                                          "site ZQProc_PENTH_MOL_CISOL key 122258944 mode 0 list flag 0 ",
                                          "site ZQProc_PDENS_MOL_CISOL key 122259072 mode 0 list flag 0 "};
  std::set<std::string> heads;  // each site once, whatever inputs the configurations give it
  for (const std::string& r : reach.sites) heads.insert(r.substr(0, r.find(" (")));
  EXPECT_EQ(heads.size(), sites.size());
  for (const std::string& site : sites)
    EXPECT_TRUE(std::any_of(reach.sites.begin(), reach.sites.end(), [&](const std::string& r) {
      return r.find(": " + site.substr(site.find("site ") + 5)) != std::string::npos;
    })) << site;
}

}  // namespace
