// Constants of the streams' equations that one kept listing alone would guard: the ones named here are
// checked apart from any listing, and the check below keeps the list of those still left to one listing.
#include "tests/support/constant_guard.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "host/framework/expression.h"
#include "library/streams/polymer_stream.h"
#include "tests/streams/material_stream_equations_support.h"
#include "tests/streams/polymer_stream_support.h"

extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::host::Token;

class StreamConstants : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zq::test::stream::UseLists();
  }
};

// The closure of a segment's fractions against a connected inlet: the real -1.0 first, then the sum of the
// vinyl, cis and trans fractions and the crosslink density over the inlet's segment flow. One segment and
// only the attributes that bring the equation on, unlike the listing that shows it too.
TEST_F(StreamConstants, ThePolymerSegmentFractionsCloseOnTheRealOne) {
  zq::test::polymer::Config c;
  c.connected = true;
  c.derived = "Yes";
  c.segments = {"S1"};
  c.segatts = {"SFLOW", "CIS-FLOW", "TRANSFLO", "XFLOW"};
  zq::test::Instance<ZQ_POLYMERSTREAM> stream(POLYMERSTREAMFactory());
  const zq::test::stream::Outcome run =
      zq::test::stream::DriveStream(*stream, [&](ZQ_ModelType&) { zq::test::polymer::Apply(*stream, c); });
  EXPECT_TRUE(run.agree) << run.why;
  int found = 0;
  for (const zq::host::Emitted& e : stream->Emissions()) {
    if (e.kind != zq::host::Emitted::Equation || e.name != "ZQ_Eqn281") continue;
    ++found;
    ASSERT_GE(e.tokens.size(), 2u);
    EXPECT_EQ(e.tokens[1].kind, Token::Number) << "a real, not an integer";
    EXPECT_EQ(e.tokens[1].number, -1.0);
    EXPECT_EQ(zq::host::RenderInfix(e.tokens),
              "-1.0 + (VINYLFRA(S1) + (CIS_FRAC(S1) + TRANSFRA(S1) + XDENSITY(S1) / (EPS + "
              "IN_F.POLSEG(S1,SFLOW)) / POLSCALES(SFLOW)))");
  }
  EXPECT_EQ(found, 1);
}

// The equations that a named test of this file guards besides their one listing.
const std::set<std::string> kNamed = {
    "Model POLYMERSTREAM V8.8 |  | ZQ_Eqn281",
};

TEST(StreamConstantGuards, EveryConstantHasASecondGuardOrIsKnownToLackOne) {
  zq::test::ExpectKnownSingleGuards("streams", kNamed);
}

}  // namespace
