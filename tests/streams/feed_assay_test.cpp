// The assay and blend submodels inside a stream and alone, and the feed and product models between the
// simulator's SI port and the library's port: their statements, their equations and the values those give.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "library/frame/allocation.h"
#include "library/streams/assay_blend.h"
#include "library/streams/feed_product.h"
#include "tests/properties/property_fixture.h"
#include "tests/streams/stream_holder.h"
#include "tests/support/zqhost.h"

extern "C" ZQ_ASSAY* ASSAYFactory();
extern "C" ZQ_BLEND* BLENDFactory();
extern "C" ZQ_VERTOFEED* VERTOFEEDFactory();
extern "C" ZQ_VERTOPRODUCT* VERTOPRODUCTFactory();

namespace {

using zq::test::Equations;
using zq::test::Instance;
using zq::test::streams::StreamHolder;

class StreamSide : public zq::test::PropertyTest {
 protected:
  static Instance<StreamHolder> NewStream(const char* flowBasis, const char* compBasis) {
    StreamHolder* stream = zq::New<StreamHolder>();
    stream->AddRef();
    stream->sensors = 0;
    stream->NAMES.SetUserValue(ZQ_StrSetValue("Crude\""));
    stream->FLOWBASIS.SetUserValue(WJValue(flowBasis));
    stream->COMPBASIS.SetUserValue(WJValue(compBasis));
    return Instance<StreamHolder>(stream);
  }
  static int Count(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0;
    return n;
  }
};

// The volume fractions exist on a standard-volume flow basis or a standard-volume composition basis,
// told apart without regard to case.
TEST_F(StreamSide, VolumeFractionsFollowTheStreamsBases) {
  struct Row {
    const char* flow;
    const char* comp;
    bool volume;
  };
  const Row rows[] = {{"Mole", "Mole-Frac", false},
                      {"stdvol", "Mole-Frac", true},
                      {"Mass", "StdVol-Frac", true},
                      {"Mass", "stdvol-flow", true},
                      {"Mass", "Mass-Frac", false}};
  Components({"A", "B", "C"});
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.flow) + " " + row.comp);
    auto stream = NewStream(row.flow, row.comp);
    zq::test::ExpectWalksAgree(*stream);
    for (ZQ_ModelType* element : {static_cast<ZQ_ModelType*>(stream->ASSAYS.find("Crude")),
                                  static_cast<ZQ_ModelType*>(stream->BLENDS.find("Crude"))}) {
      ASSERT_NE(element, nullptr);
      const auto equations = Equations(*element);
      EXPECT_EQ(Count(equations, "ZQ_Eqn1@"), 3);
      EXPECT_EQ(Count(equations, "ZQ_Eqn2@"), row.volume ? 3 : 0);
      EXPECT_EQ(element->LocalEqnCount(), row.volume ? 6 : 3);
    }
  }
}

// The mass fraction of each component against its share of the molar weight; the volume fraction alike.
// With three components each equation declares 1 + 2*3 + 3 + 2 = 12 non-zeros, repeats included.
TEST_F(StreamSide, FractionTreesAndTheirNonZeros) {
  Components({"A", "B", "C"});
  auto stream = NewStream("StdVol", "Mole-Frac");
  zq::host::Driver().Run(*stream);
  ZQ_ASSAY& assay = *stream->ASSAYS.find("Crude");
  const auto equations = Equations(assay);
  ASSERT_EQ(equations.size(), 6u);
  EXPECT_EQ(equations[1],
            "ZQ_Eqn1@1: ZMN(B) * sigma(/MWC(A) * ZN(A), /MWC(B) * ZN(B), /MWC(C) * ZN(C)) - "
            "sigma(ZN(A), ZN(B), ZN(C)) * ZN(B) * /MWC(B)");
  EXPECT_EQ(equations[5],
            "ZQ_Eqn2@2: ZVLSTDN(C) * sigma(ZN(A) * /VLSTDC(A), ZN(B) * /VLSTDC(B), ZN(C) * /VLSTDC(C)) - "
            "sigma(ZN(A), ZN(B), ZN(C)) * ZN(C) * /VLSTDC(C)");
  for (const zq::host::Declared& d : assay.Declarations()) EXPECT_EQ(d.nonZeros.size(), 12u);

  // The blend is the same model under its own name: the same equations and names, in the same groups of
  // its own (numbered from its base, which follows the assay's two).
  ZQ_BLEND& blend = *stream->BLENDS.find("Crude");
  EXPECT_EQ(blend.GroupBase(), assay.GroupBase() + 2);
  auto relative = [](ZQ_ModelType& m, int base) {
    std::vector<std::string> out;
    for (const zq::host::Emitted& e : m.Emissions())
      out.push_back(e.name + "@" + std::to_string(e.group - base) + ": " + zq::host::RenderInfix(e.tokens));
    return out;
  };
  EXPECT_EQ(relative(blend, blend.GroupBase()), relative(assay, assay.GroupBase()));
}

// ZN is fixed at zero for every component, in two loops; an empty component list assigns and declares
// nothing, and SetLocalEqnCount receives the base's count.
TEST_F(StreamSide, CompositionIsFixedAndAnEmptyListDeclaresNothing) {
  Components({"A", "B"});
  auto stream = NewStream("StdVol", "Mole-Frac");
  const std::size_t mark = zq::test::JournalMark();
  zq::host::Driver().Run(*stream);
  std::vector<std::string> assay;
  for (const std::string& line : zq::test::Statements(mark))
    if (line.find("ASSAYS") != std::string::npos) assay.push_back(line);
  EXPECT_EQ(assay, (std::vector<std::string>{
                       "stmt 1 ASSAYS(Crude).ZN(A) := 0", "stmt 1 ASSAYS(Crude).ZN(B) := 0",
                       "stmt 2 ASSAYS(Crude).ZN(A).SPEC := 4", "stmt 2 ASSAYS(Crude).ZN(B).SPEC := 4"}));

  Components({});
  auto empty = NewStream("StdVol", "StdVol-Frac");
  const std::size_t before = zq::test::JournalMark();
  zq::test::ExpectWalksAgree(*empty);
  ZQ_ASSAY& alone = *empty->ASSAYS.find("Crude");
  EXPECT_TRUE(Equations(alone).empty());
  EXPECT_EQ(alone.LocalEqnCount(), 0);
  for (const std::string& line : zq::test::Statements(before))
    EXPECT_EQ(line.find("ASSAYS"), std::string::npos);
  ZQ_StringSetIter unused(ZQ_SetValue{});
  EXPECT_EQ(alone.Sigma121732816(unused), 0.0);
}

// The set functions sum over the components on current values, through the links to the stream.
TEST_F(StreamSide, SetFunctionsSumOnCurrentValues) {
  Components({"A", "B"});
  auto stream = NewStream("StdVol", "Mole-Frac");
  zq::host::Driver().Run(*stream);
  stream->MWC("A").SetCurrentValue(10.0);
  stream->MWC("B").SetCurrentValue(30.0);
  stream->VLSTDC("A").SetCurrentValue(2.0);
  stream->VLSTDC("B").SetCurrentValue(4.0);
  for (ZQ_BLEND* blend : {stream->BLENDS.find("Crude")}) {
    blend->ZN("A").SetCurrentValue(0.25);
    blend->ZN("B").SetCurrentValue(0.75);
    ZQ_StringSetIter unused(ZQ_SetValue{});
    EXPECT_DOUBLE_EQ(blend->Sigma121736456(unused), 1.0);
    EXPECT_DOUBLE_EQ(blend->Sigma121735536(unused), 0.25 * 10 + 0.75 * 30);
    EXPECT_DOUBLE_EQ(blend->Sigma121737776(unused), 0.25 * 2 + 0.75 * 4);
    EXPECT_DOUBLE_EQ(blend->Sigma121736576(unused), 1.0);
  }
}

// Created alone, an assay has no stream to read: its walks fail at the first site that needs one, and
// nothing crashes.
TEST_F(StreamSide, AnAssayAloneFailsItsWalks) {
  Components({"A", "B"});
  Instance<ZQ_ASSAY> assay(ASSAYFactory());
  zq::host::DriveResult result = zq::host::Driver().Run(*assay);
  EXPECT_EQ(result.assignments, 0);
  EXPECT_LT(result.setUpEquations, 0);
  EXPECT_LT(result.jacPattern, 0);
  EXPECT_TRUE(Equations(*assay).empty());
  Components({});
  Instance<ZQ_BLEND> blend(BLENDFactory());
  EXPECT_LT(zq::host::Driver().Run(*blend).setUpEquations, 0);
}

// The export models: five scalar conversions and one equation per component both ports hold, the
// constants exactly as the conversions need them.
TEST_F(StreamSide, FeedAndProductConvertUnits) {
  Components({"A", "B", "C"});
  Instance<ZQ_VERTOFEED> feed(VERTOFEEDFactory());
  zq::test::ExpectWalksAgree(*feed);
  EXPECT_EQ(Equations(*feed),
            (std::vector<std::string>{
                "ZQ_Eqn1@1: 3600.0 * EXPORT.F - FEED.F", "ZQ_Eqn2@2: -273.15 + EXPORT.T - FEED.T",
                "ZQ_Eqn3@3: 1e-5 * EXPORT.P - FEED.P", "ZQ_Eqn4@4: 1e-9 * EXPORT.H - FEED.H",
                "ZQ_Eqn5@5: EXPORT.V - FEED.V", "ZQ_Eqn6@6: EXPORT.Z(A) - FEED.Z(A)",
                "ZQ_Eqn6@6: EXPORT.Z(B) - FEED.Z(B)", "ZQ_Eqn6@6: EXPORT.Z(C) - FEED.Z(C)"}));
  Instance<ZQ_VERTOPRODUCT> product(VERTOPRODUCTFactory());
  zq::test::ExpectWalksAgree(*product);
  const auto equations = Equations(*product);
  ASSERT_EQ(equations.size(), 8u);
  EXPECT_EQ(equations[0], "ZQ_Eqn1@1: 0.0002777777777777778 * PROD.F - EXPORT.F");
  EXPECT_EQ(equations[1], "ZQ_Eqn2@2: 273.15 + PROD.T - EXPORT.T");
  EXPECT_EQ(equations[2], "ZQ_Eqn3@3: 100000.0 * PROD.P - EXPORT.P");
  // The flow factor is the double nearest to 1/3600, handed over as a factor.
  const zq::host::Emitted& flow = product->Emissions().front();
  ASSERT_FALSE(flow.tokens.empty());
  bool found = false;
  for (const auto& token : flow.tokens)
    if (token.kind == zq::host::Token::Number) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(token.number), std::bit_cast<std::uint64_t>(1.0 / 3600));
      found = true;
    }
  EXPECT_TRUE(found);
}

// The conversions hold at the states of the examples: 300 K is 26.85 C, 25 C is 298.15 K, 3600 kmol/hr is
// 1 kmol/s and 1 bar is 100000 Pa.
TEST_F(StreamSide, ConversionsHoldAtConsistentStates) {
  Components({"A"});
  Instance<ZQ_VERTOFEED> feed(VERTOFEEDFactory());
  zq::host::Driver().Run(*feed);
  feed->EXPORT.T.SetCurrentValue(300.0);
  feed->FEED.T.SetCurrentValue(26.85);
  Instance<ZQ_VERTOPRODUCT> product(VERTOPRODUCTFactory());
  zq::host::Driver().Run(*product);
  product->PROD.T.SetCurrentValue(25.0);
  product->EXPORT.T.SetCurrentValue(298.15);
  product->PROD.F.SetCurrentValue(3600.0);
  product->EXPORT.F.SetCurrentValue(1.0);
  product->PROD.P.SetCurrentValue(1.0);
  product->EXPORT.P.SetCurrentValue(100000.0);
  auto residual = [](ZQ_ModelType& m, const std::string& name) {
    for (const zq::host::Emitted& e : m.Emissions())
      if (e.name == name) {
        double r = 1.0;
        EXPECT_TRUE(zq::host::EvaluateTree(e.tokens, &r));
        return r;
      }
    ADD_FAILURE() << name;
    return 1.0;
  };
  EXPECT_NEAR(residual(*feed, "ZQ_Eqn2"), 0.0, 1e-12);
  EXPECT_NEAR(residual(*product, "ZQ_Eqn2"), 0.0, 1e-12);
  EXPECT_NEAR(residual(*product, "ZQ_Eqn1"), 0.0, 1e-15);
  EXPECT_NEAR(residual(*product, "ZQ_Eqn3"), 0.0, 1e-9);
}

// The ports keep their own component lists: the feed links only the components both hold, while its
// statements fix every component of its input port; the product's options change nothing it declares.
TEST_F(StreamSide, OnlySharedComponentsAreLinked) {
  Components({"B", "C", "D"});
  zq::host::Flowsheet::Current().SetComponents("Simulator", {"A", "B", "C"});
  Instance<ZQ_VERTOFEED> feed(VERTOFEEDFactory());
  feed->EXPORT.ComponentList().SetUserValue(WJValue("Simulator"));
  const std::size_t mark = zq::test::JournalMark();
  zq::test::ExpectWalksAgree(*feed);
  int fixed = 0;
  for (const std::string& line : zq::test::Statements(mark)) fixed += line.rfind("stmt 6 EXPORT.Z(", 0) == 0;
  EXPECT_EQ(fixed, 3);
  EXPECT_EQ(Count(Equations(*feed), "ZQ_Eqn6@6:"), 2);
  EXPECT_EQ(Equations(*feed).back(), "ZQ_Eqn6@6: EXPORT.Z(C) - FEED.Z(C)");

  Components({"A", "B"});
  Instance<ZQ_VERTOPRODUCT> product(VERTOPRODUCTFactory());
  zq::test::ExpectWalksAgree(*product);
  const auto plain = Equations(*product);
  product->FLASHTYPE.SetUserValue(WJValue("Temperature & pressure"));
  product->VALIDPHASES.SetUserValue(WJValue("Vapor-Only"));
  zq::test::ExpectWalksAgree(*product);
  EXPECT_EQ(Equations(*product), plain);
}

}  // namespace

namespace {

// zqhost shows the five types; the sensor, assay and blend inside a material stream, whose state their
// links read, so that their equations are set up in full.
TEST(StreamSideZqhost, ShowsTheFiveTypes) {
  struct Case {
    const char* arguments;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"show STRMSENSOR --components A,B", {"ZQ_Eqn2  g+1  T - /T", "TSTREAM -> T of Model MATERIALSTREAM"}},
      {"show STRMSENSOR --components A,B --set VALIDPHASES=Vapor-Liquid --set CALCPHASEPROPS=Yes "
       "--set PROPERTYLIST=pH",
       {"ZQ_Eqn35  g+29  PFLASH2(1).T - TFLASH",
        "ZQ_Eqn118[1]  g+90  PH = WJ55IF_gpiph@wvq(T, /P, ZPROPS(A), ZPROPS(B))", "Proc_flashPH"}},
      {"show ASSAY --components A,B", {"ZQ_Eqn1  g+1"}},
      {"show BLEND --components A,B", {"ZQ_Eqn1  g+1"}},
      {"show VERTOFEED", {"ZQ_Eqn2  g+2  -273.15 + EXPORT.T - FEED.T"}},
      {"show VERTOPRODUCT", {"ZQ_Eqn4  g+4  1e9 * PROD.H - EXPORT.H"}},
  };
  for (const Case& c : cases) zq::test::ExpectShown(c.arguments, c.shown);
}

}  // namespace
