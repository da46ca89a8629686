// Golden listings of the stream sensor, the assay and blend inside a stand-in of the stream that holds
// them, and the feed and product export models: every equation, run-time condition and procedure site each
// hands the host, over the options they branch on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/frame/allocation.h"
#include "library/streams/assay_blend.h"
#include "library/streams/feed_product.h"
#include "library/streams/stream_sensor.h"
#include "tests/properties/property_fixture.h"
#include "tests/streams/stream_holder.h"
#include "tests/support/case_name.h"
#include "tests/support/listing.h"

extern "C" ZQ_VERTOFEED* VERTOFEEDFactory();
extern "C" ZQ_VERTOPRODUCT* VERTOPRODUCTFactory();

namespace {

using zq::test::ExpectListing;
using zq::test::Instance;
using zq::test::streams::StreamHolder;

// The user's options of the sensor; a null text leaves the default.
struct SensorCase {
  const char* listing;
  const char* validPhases;
  const char* calcPhaseProps;
  const char* propPhase;
  const char* polymer;
  const char* properties;  // a set literal
};
void PrintTo(const SensorCase& c, std::ostream* os) { *os << c.listing; }

const char* const kAllProperties =
    "ASTM D1160 Temperature\"ASTM D86 Temperature\"Cetane Number\"Cumulative flows\"Low Heating Values\"pH\""
    "Reid Vapor Pressure\"Specific Gravity (60/60 F)\"True Composition\"Watson UOP K-factor\"";

// One configuration per branch: each submodel with its links, mixture properties and polymer links, each
// property composition, and every property procedure with the cumulative flows.
const SensorCase kSensorCases[] = {
    {"sensor_default", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"sensor_vapor_only", "Vapor-Only", "Yes", nullptr, nullptr, nullptr},
    {"sensor_liquid_only_polymer", "Liquid-Only", "Yes", nullptr, "Yes", nullptr},
    {"sensor_liquid_freewater_1st_liquid", "Liquid-FreeWater", "Yes", "1st liquid", "Yes", nullptr},
    {"sensor_vapor_liquid_all_properties", "Vapor-Liquid", "Yes", "Liquid", "Yes", kAllProperties},
    {"sensor_vapor_liquid_freewater_2nd_liquid", "Vapor-Liquid-FreeWater", "Yes", "2nd liquid", "Yes",
     nullptr},
    {"sensor_vapor_liquid_liquid_liquid", "Vapor-Liquid-Liquid", "Yes", "Liquid", "Yes", nullptr},
    {"sensor_solid_only_vapor", "Solid-Only", "Yes", "Vapor", nullptr, nullptr},
};

class StreamSideListings : public zq::test::PropertyTest {
 protected:
  void SetUp() override {
    PropertyTest::SetUp();
    Components({"A", "B"});
  }
  static Instance<StreamHolder> NewStream(int sensors, const char* names) {
    StreamHolder* stream = zq::New<StreamHolder>();
    stream->AddRef();
    stream->sensors = sensors;
    stream->NAMES.SetUserValue(ZQ_StrSetValue(names));
    return Instance<StreamHolder>(stream);
  }
  static std::string SensorText(const SensorCase& c) {
    // The free-water submodels need their water component.
    if (c.validPhases != nullptr && std::string(c.validPhases).find("FreeWater") != std::string::npos)
      Components({"A", "Water"});
    auto stream = NewStream(1, "");
    StreamHolder& holder = *stream;
    // The user's options reach the sensor as soon as it exists.
    auto give = [&](ZQ_ModelType&) {
      ZQ_STRMSENSOR* s = holder.SSENSOR.find(1);
      if (s == nullptr) return;
      for (auto [p, v] : {std::pair<ZQ_VarParamProp*, const char*>{&s->VALIDPHASES, c.validPhases},
                          {&s->CALCPHASEPROPS, c.calcPhaseProps},
                          {&s->PROPPHASE, c.propPhase},
                          {&s->POLYMER_IN_STREAM, c.polymer}})
        if (v != nullptr) p->SetUserValue(WJValue(v));
      if (c.properties != nullptr) s->PROPERTYLIST.SetUserValue(ZQ_StrSetValue(c.properties));
      if (c.polymer != nullptr) s->SEGMENTS.SetUserValue(ZQ_StrSetValue("SEG1\""));
    };
    const zq::host::DriveResult result = zq::host::Driver().Run(holder, give);
    return zq::test::Listing(holder, result);
  }
};

class SensorListing : public StreamSideListings, public ::testing::WithParamInterface<SensorCase> {};

TEST_P(SensorListing, MatchesItsFile) {
  ExpectListing(SensorText(GetParam()), std::string("streams/") + GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(Options, SensorListing, ::testing::ValuesIn(kSensorCases),
                         zq::test::NameBy(&SensorCase::listing));

// The assay and the blend on a standard-volume flow basis, a standard-volume composition basis and neither.
struct BasisCase {
  const char* listing;
  const char* flowBasis;
  const char* compBasis;
};
void PrintTo(const BasisCase& c, std::ostream* os) { *os << c.listing; }
class AssayBlendListing : public StreamSideListings, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(AssayBlendListing, MatchesItsFile) {
  auto stream = NewStream(0, "Crude\"");
  stream->FLOWBASIS.SetUserValue(WJValue(GetParam().flowBasis));
  stream->COMPBASIS.SetUserValue(WJValue(GetParam().compBasis));
  ExpectListing(zq::test::DriveListing(*stream), std::string("streams/") + GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(Bases, AssayBlendListing,
                         ::testing::Values(BasisCase{"assay_blend_stdvol_flow", "StdVol", "Mole-Frac"},
                                           BasisCase{"assay_blend_stdvol_frac", "Mass", "StdVol-Frac"},
                                           BasisCase{"assay_blend_mole", "Mole", "Mole-Flow"}),
                         zq::test::NameBy(&BasisCase::listing));

TEST_F(StreamSideListings, Feed) {
  Instance<ZQ_VERTOFEED> feed(VERTOFEEDFactory());
  ExpectListing(zq::test::DriveListing(*feed), "streams/vertofeed");
}

TEST_F(StreamSideListings, Product) {
  Instance<ZQ_VERTOPRODUCT> product(VERTOPRODUCTFactory());
  ExpectListing(zq::test::DriveListing(*product), "streams/vertoproduct");
}

// The names "<prefix><first>" to "<prefix><last>".
std::set<std::string> Names(const char* prefix, int first, int last) {
  std::set<std::string> names;
  for (int n = first; n <= last; ++n) names.insert(prefix + std::to_string(n));
  return names;
}

std::vector<std::string> Listings(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& name : names) out.push_back("streams/" + name);
  return out;
}

// Each of `sites` is a site of the reach (a reached site reads "<its first equation>: <site text>").
void ExpectSites(const std::set<std::string>& reached, const std::vector<std::string>& sites) {
  for (const std::string& site : sites)
    EXPECT_TRUE(std::any_of(reached.begin(), reached.end(), [&](const std::string& r) {
      return r.find(": " + site.substr(site.find("site ") + 5)) != std::string::npos;
    })) << site;
}

// Together the sensor's listings hold each of its equations, its run-time condition, its eleven procedure
// sites, each with its class, call-site key, component list, equation flag and inputs (the stream's
// pressure and composition reached through the sensor's links, written from the root), and its
// assignment statements 1 to 49.
TEST_F(StreamSideListings, SensorListingsReachEverySite) {
  std::vector<std::string> names;
  for (const SensorCase& c : kSensorCases) names.push_back(c.listing);
  const zq::test::Reach reach = zq::test::ListingsReach(Listings(names), "SSENSOR(1)");
  EXPECT_EQ(zq::test::Differences(Names("ZQ_Eqn", 1, 142), reach.equations), "");
  EXPECT_EQ(reach.conditions, (std::set<std::string>{"ZQ_If22"}));
  EXPECT_EQ(reach.sites.size(), 11u);
  EXPECT_EQ(zq::test::StatementDifferences({1, 49}, reach.statements), "");
  ExpectSites(
      reach.sites,
      {"SSENSOR(1): site ZQProc_PTRUECMPVLS key 121084440 mode 0 list flag 0 (T /P [/ZN(A), /ZN(B)])",
       "SSENSOR(1): site ZQProc_PPROPZ key 121085848 mode 0 list flag 0 ('SG' [ZPROPS(A), ZPROPS(B)])",
       "SSENSOR(1): site ZQProc_PPROPZ key 121086040 mode 0 list flag 0 ('WAT' [ZPROPS(A), ZPROPS(B)])",
       "SSENSOR(1): site ZQProc_PPROPZ key 121086104 mode 0 list flag 0 ('CETANENO' [ZPROPS(A), ZPROPS(B)])",
       "SSENSOR(1): site ZQProc_PPROPZ key 121085656 mode 0 list flag 0 ('REIDVP' [ZPROPS(A), ZPROPS(B)])",
       "SSENSOR(1): site ZQProc_PPROPZ key 121084632 mode 0 list flag 0 ('QVALGRS' [ZPROPS(A), ZPROPS(B)])",
       "SSENSOR(1): site ZQProc_PPROPZ key 121086424 mode 0 list flag 0 ('QVALNET' [ZPROPS(A), ZPROPS(B)])",
       "SSENSOR(1): site ZQProc_PPROPZPCT key 121085208 mode 0 list flag 0 ('D86T' [ZPROPS(A), ZPROPS(B)] "
       "PROPLVOLPCDIST)",
       "SSENSOR(1): site ZQProc_PPROPZPPCT key 121084760 mode 0 list flag 0 ('D1160T' [ZPROPS(A), ZPROPS(B)] "
       "PROPPRESSURE PROPLVOLPCDIST)",
       "SSENSOR(1): site ZQProc_PPH key 121085464 mode 0 list flag 0 (T /P [ZPROPS(A), ZPROPS(B)])",
       "SSENSOR(1): site ZQProc_PSOLMODE key 121087384 mode 0 nolist flag 0 ()"});
}

TEST_F(StreamSideListings, AssayAndBlendListingsReachBothEquationsAndStatements) {
  const auto listings = Listings({"assay_blend_stdvol_flow", "assay_blend_stdvol_frac", "assay_blend_mole"});
  for (const char* element : {"ASSAYS(Crude)", "BLENDS(Crude)"}) {
    const zq::test::Reach reach = zq::test::ListingsReach(listings, element);
    EXPECT_EQ(zq::test::Differences(Names("ZQ_Eqn", 1, 2), reach.equations), "") << element;
    EXPECT_TRUE(reach.conditions.empty() && reach.sites.empty()) << element;
    EXPECT_EQ(zq::test::StatementDifferences({1, 2}, reach.statements), "") << element;
  }
}

TEST_F(StreamSideListings, FeedAndProductListingsReachEveryEquationAndStatement) {
  // The feed's statements 1 to 6; the product has none.
  for (const auto& [listing, last] : {std::pair{"vertofeed", 6}, std::pair{"vertoproduct", 0}}) {
    const zq::test::Reach reach = zq::test::ListingsReach(Listings({listing}), "");
    EXPECT_EQ(zq::test::Differences(Names("ZQ_Eqn", 1, 6), reach.equations), "") << listing;
    EXPECT_TRUE(reach.conditions.empty() && reach.sites.empty()) << listing;
    EXPECT_EQ(zq::test::StatementDifferences({1, last}, reach.statements), "") << listing;
  }
}

}  // namespace
