// Golden listings of the polymer stream: what it hands the host in the configurations that together
// reach every one of its equations and procedure sites.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "library/streams/polymer_stream.h"
#include "tests/streams/material_stream_equations_support.h"
#include "tests/streams/polymer_stream_support.h"
#include "tests/support/case_name.h"
#include "tests/support/listing.h"

extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::test::Instance;
using zq::test::polymer::Config;
using zq::test::polymer::Names;

// One listing: its file name, the flowsheet's components and the stream's configuration.
struct Case {
  const char* name;
  Config config;
  Names components = {"A", "B"};
  bool pressureDriven = false;  // PDRIVEN, which the configuration leaves to the stream
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Config Defaults() {
  Config c;
  c.polymer = nullptr;
  c.catalyst = nullptr;
  c.derived = nullptr;
  c.sensor = nullptr;
  c.selection = false;
  return c;
}

// A polymer without sites that asks for nothing but its zeroth moment and segment flows; `phases` chooses
// the stream's submodel, the two bases its feed (null: the stream's own).
Config Plain(const char* phases, const char* flowBasis, const char* compBasis) {
  Config c;
  c.phases = phases;
  c.flowBasis = flowBasis;
  c.compBasis = compBasis;
  c.segments = {"S1", "S2"};
  return c;
}
// The specified totals fixed by the user, or left free.
Config Fixed(Config c) {
  c.totalsSpec = SpecFixed;
  return c;
}
Config Free(Config c) {
  c.totalsSpec = SpecFree;
  return c;
}
Config Totals(Config c, bool normalised) {
  c.totalFlowSpec = normalised ? 1 : 0;
  return c;
}
Config Assays(Config c) {
  c.assays = true;
  return c;
}
Config Pass(Config c, const char* passThrough) {
  c.passThrough = passThrough;
  return c;
}
// A molecular-weight distribution of two points.
Config Distribution(Config c) {
  c.distribution = true;
  c.distType = "MWD";
  return c;
}
// Two sites with their zeroth moment and segment flows only.
Config TwoSites(Config c) {
  c.sites = 2;
  c.atts = {};
  c.segatts = {};
  c.siteatts = {"SZMOM"};
  c.sitesegatts = {"SSFLOW"};
  return c;
}
// A connected inlet cut from the outlet; the slip matched by the connection or not.
Config Cut(Config c, bool slipMatched) {
  c.connected = true;
  c.passThrough = "Cut";
  c.slipMatched = slipMatched;
  c.sensor = "Yes";
  return c;
}

// Every attribute the stream knows, derived attributes, the sensor active and a distribution of two
// points; with or without two catalyst sites.
Config Everything(bool sites, bool connected) {
  Config c;
  c.derived = "Yes";
  c.sensor = "Yes";
  c.connected = connected;
  c.segments = {"S1", "S2"};
  c.distribution = true;
  c.distType = sites ? "MWD" : "CLD";
  c.catalysts = {"B"};
  c.atts = {"ZMOM", "SMOM", "TMOM", "LCB", "SCB", "FRAGFLOW", "HTHFLOW", "LSMOM"};
  c.segatts = {"SFLOW", "CIS-FLOW", "TRANSFLO", "TDBFLOW", "XFLOW", "LSFLOW", "LEFLOW"};
  c.catatts = {"CPSFLOW", "CDSFLOW"};
  if (sites) {
    c.sites = 2;
    c.siteatts = {"SZMOM", "SSMOM", "STMOM", "SLCB", "SSCB", "SATFLOW", "LSSMOM", "ASSMOM", "DSSMOM"};
    c.sitesegatts = {"SSFLOW", "LSSFLOW", "LSEFLOW", "ASSFLOW", "ASEFLOW", "DSSFLOW", "DSEFLOW"};
    c.catsiteatts = {"CVSFLOW", "CISFLOW", "P0FLOW", "PT0FLOW", "CIONFLOW"};
  }
  return c;
}

// A stream without polymer that carries catalyst on two sites, with derived attributes.
Config Catalyst(bool connected) {
  Config c;
  c.polymer = "No";
  c.catalyst = "Yes";
  c.derived = "Yes";
  c.connected = connected;
  c.sites = 2;
  c.catalysts = {"B"};
  c.atts = {};
  c.segatts = {};
  c.catatts = {"CPSFLOW", "CDSFLOW"};
  c.catsiteatts = {"CVSFLOW", "CISFLOW", "P0FLOW", "PT0FLOW", "CIONFLOW"};
  return c;
}

// A feed whose component flows make up its total flow.
Config Feed(Config c, const char* flowBasis, const char* compBasis) {
  c.flowBasis = flowBasis;
  c.compBasis = compBasis;
  c.totalFlowSpec = 0;
  return c;
}

Config Connected(Config c) {
  c.connected = true;
  return c;
}

const Names kWater = {"A", "WATER"};

const Case kCases[] = {
    {"polymer_stream", Defaults()},
    {"polymer_stream_connected", Connected(Defaults())},
    // The submodel of each phase option, each with one flow basis and one composition basis of a feed.
    {"polymer_stream_vapor", Distribution(Pass(Fixed(Plain("Vapor-Only", "Mass", "Mole-Frac")), "Tear_ForwardP"))},
    {"polymer_stream_liquid", Pass(Free(Plain("Liquid-Only", "Volume", "Mass-Frac")), "Tear_ReverseP")},
    {"polymer_stream_liquid_water", Free(Plain("Liquid-FreeWater", "StdVol", "StdVol-Frac")), kWater},
    {"polymer_stream_vapor_liquid_water", Totals(Plain("Vapor-Liquid-FreeWater", "StdVol", "StdVol-Flow"), true),
     kWater},
    {"polymer_stream_vapor_liquid_liquid",
     TwoSites(Totals(Fixed(Plain("Vapor-Liquid-Liquid", "Mole", "Mass-Flow")), true))},
    {"polymer_stream_mole_conc", Plain(nullptr, nullptr, "Mole-Conc")},
    {"polymer_stream_mass_conc", Plain(nullptr, nullptr, "Mass-Conc")},
    // Assays and blends mixed into the feed, for each composition basis they take part in.
    {"polymer_stream_assays_mole_frac", Assays(Fixed(Plain(nullptr, "Volume", "Mole-Frac")))},
    {"polymer_stream_assays_mass_frac", Assays(Plain(nullptr, "Mass", "Mass-Frac"))},
    {"polymer_stream_assays_stdvol_frac", Assays(Plain(nullptr, nullptr, "StdVol-Frac"))},
    {"polymer_stream_assays_mole_flow", Assays(Totals(Plain(nullptr, nullptr, "Mole-Flow"), true))},
    {"polymer_stream_assays_mole_flows", Assays(Totals(Plain(nullptr, nullptr, "Mole-Flow"), false))},
    {"polymer_stream_assays_mass_flow", Assays(Totals(Plain(nullptr, nullptr, "Mass-Flow"), true))},
    {"polymer_stream_assays_mass_flows", Assays(Totals(Plain(nullptr, nullptr, "Mass-Flow"), false))},
    {"polymer_stream_assays_stdvol_flow", Assays(Totals(Plain(nullptr, nullptr, "StdVol-Flow"), true))},
    {"polymer_stream_assays_stdvol_flows", Assays(Totals(Plain(nullptr, nullptr, "StdVol-Flow"), false))},
    // A cut stream stands on its own feed; its moments come from the inlet.
    {"polymer_stream_cut", Cut(Plain(nullptr, nullptr, nullptr), true)},
    {"polymer_stream_cut_sites", Cut(TwoSites(Plain(nullptr, nullptr, nullptr)), false)},
    // Catalyst without polymer, and every polymer attribute; the open ones with component flows that make
    // up the total flow.
    {"polymer_stream_catalyst", Feed(Catalyst(false), nullptr, "StdVol-Flow")},
    {"polymer_stream_catalyst_connected", Catalyst(true)},
    {"polymer_stream_attributes", Feed(Everything(false, false), nullptr, "Mole-Flow")},
    {"polymer_stream_attributes_sites", Feed(Everything(true, false), "Mass", "Mass-Flow")},
    {"polymer_stream_attributes_connected", Fixed(Everything(false, true))},
    {"polymer_stream_attributes_sites_connected", [] {
       Config c = Fixed(Everything(true, true));
       c.slipMatched = true;
       return c;
     }()},
    // A pressure-driven stream, connected with its total volume flow free, and cut with its standard
    // volume flow free.
    {"polymer_stream_volume_connected_pressure_driven", Connected(Plain(nullptr, "Volume", nullptr)),
     {"A", "B"}, true},
    {"polymer_stream_stdvol_cut_pressure_driven", Cut(Plain(nullptr, "StdVol", nullptr), false), {"A", "B"},
     true},
    // The third moments of live, aggregate and dissociated polymer per site.
    {"polymer_stream_site_third_moments", [] {
       Config c = TwoSites(Plain(nullptr, nullptr, nullptr));
       c.siteatts = {"SZMOM", "LSTMOM", "ASTMOM", "DSTMOM"};
       return c;
     }()},
};

class PolymerStreamListings : public zq::test::HostTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PolymerStreamListings, MatchTheirListing) {
  const Case& c = GetParam();
  zq::test::stream::UseLists(c.components);
  Instance stream(POLYMERSTREAMFactory());
  ZQ_POLYMERSTREAM& s = *stream;
  zq::host::Driver driver;
  const zq::host::DriveResult result = driver.Run(s, [&](ZQ_ModelType&) {
    zq::test::polymer::Apply(s, c.config);
    if (c.pressureDriven) s.PDRIVEN.SetUserValue(WJValue(true));
  });
  zq::test::ExpectListing(zq::test::Listing(s, result), std::string("streams/") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Configurations, PolymerStreamListings, ::testing::ValuesIn(kCases),
                         zq::test::CaseName());

// The listings together reach every equation the stream has, "ZQ_Eqn1" to "ZQ_Eqn433", each of its
// twelve procedure sites with their inputs (the copies of a torn connection, the molecular weights of the
// components and the stream over the two component lists the configurations use, and the segment weights
// of an open and of a connected inlet), and every assignment statement, 1 to 326.
TEST(PolymerStreamListingsReach, EveryEquationAndProcedureSite) {
  std::vector<std::string> listings;
  for (const Case& c : kCases) listings.push_back(std::string("streams/") + c.name);
  const zq::test::Reach reach = zq::test::ListingsReach(listings, "");
  std::set<std::string> all;
  for (int n = 1; n <= 433; ++n) all.insert("ZQ_Eqn" + std::to_string(n));
  EXPECT_EQ(reach.equations, all);
  EXPECT_EQ(zq::test::StatementDifferences({1, 326}, reach.statements), "");
  EXPECT_EQ(reach.conditions, std::set<std::string>{});
  std::set<std::string> sites;
  for (const std::string& site : reach.sites) sites.insert("site " + site.substr(site.find(": ") + 2));
  EXPECT_EQ(sites, (std::set<std::string>{
                       "site ZQProc_PCOPY1 key 122145984 mode 0 nolist flag 1 (IN_F.F)",
                       "site ZQProc_PCOPY1 key 122146176 mode 0 nolist flag 1 (IN_F.AV)",
                       "site ZQProc_PCOPY1 key 122147712 mode 0 nolist flag 1 (IN_F.T)",
                       "site ZQProc_PCOPY1 key 122147968 mode 0 nolist flag 1 (IN_F.H)",
                       "site ZQProc_PCOPY1 key 122148288 mode 0 nolist flag 1 (IN_F.V)",
                       "site ZQProc_PCOPY1 key 122149504 mode 0 nolist flag 1 (OUT_P.P)",
                       "site ZQProc_PCOPY1 key 122149952 mode 0 nolist flag 1 (IN_F.P)",
                       "site ZQProc_PCOPYZ key 122146112 mode 0 nolist flag 1 ([IN_F.Z(A), IN_F.Z(B)])",
                       "site ZQProc_PMOLWEIGHT key 122149312 mode 0 list flag 0 ([ZN(A), ZN(B)])",
                       "site ZQProc_PMOLWEIGHT key 122149312 mode 0 list flag 0 ([ZN(A), ZN(WATER)])",
                       "site ZQProc_PMOLWEIGHTS key 122148224 mode 0 list flag 1 ()",
                       "site ZQProc_PMOLWEIGHTS_SEG key 122184256 mode 0 list flag 0 ()",
                       "site ZQProc_PMOLWEIGHTS_SEG key 122192192 mode 0 list flag 0 ()",
                   }));
}

}  // namespace
