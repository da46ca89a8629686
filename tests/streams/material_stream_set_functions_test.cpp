// The material stream's set functions as one table: each row's set and term written out, evaluated
// here on the stream's current values and compared with the function of that name.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "tests/streams/material_stream_support.h"

namespace {

using zq::test::Instance;
using namespace zq::test::stream;

// One sum under test: the stream's function of that name, and in set and term the description from
// which Expected rebuilds its value.
struct Row {
  const char* name;
  // Takes the stream and an iterator standing at the outer member; rows built with NONE ignore the
  // iterator.
  std::function<double(ZQ_MATERIALSTREAM&, ZQ_StringSetIter&)> call;
  const char* set;   // "comps", a named set, "IN_F", "OUT_P", "A&B", or "{c}&FEEDINDEX"
  const char* term;  // "X", "X*Y" or "X/Y"; an array of a port as "IN_F.Z"
};

// Row for a function of the outer member: the stringised name labels failures, and the lambda
// passes the iterator on to the member function of that name.
#define OUTER(n, set, term)                                                           \
  Row {                                                                               \
#n, [](ZQ_MATERIALSTREAM & s, ZQ_StringSetIter & c) { return s.n(c); }, set, term \
  }
// Row for a function with no arguments; it accepts the iterator only so that both kinds of row
// share one call signature.
#define NONE(n, set, term)                                                        \
  Row {                                                                           \
#n, [](ZQ_MATERIALSTREAM & s, ZQ_StringSetIter&) { return s.n(); }, set, term \
  }

// clang-format off
const std::vector<Row> kSums{
    NONE(Sigma121762296, "comps", "ZR_N*VLSTDC"),
    NONE(Sigma121763456, "comps", "ZN*VLSTDC"),
    OUTER(Sigma121763736, "comps", "MWC*ZN"),
    OUTER(Sigma121765056, "comps", "ZN"),
    OUTER(Sigma121765696, "FEEDINDEX1&comps", "ZVLSTDN/VLSTDC"),
    OUTER(Sigma121766856, "FEEDINDEX&comps", "FMCR/MWC"),
    OUTER(Sigma121767656, "FEEDINDEX&comps", "FMCR/MWC"),
    OUTER(Sigma121769536, "FEEDINDEX&comps", "FVLSTDCR/VLSTDC"),
    OUTER(Sigma121769816, "FEEDINDEX&comps", "FVLSTDCR/VLSTDC"),
    OUTER(Sigma121770336, "{c}&FEEDINDEX", "ZR"),
    OUTER(Sigma121772976, "{c}&FEEDINDEX", "ZMR"),
    OUTER(Sigma121773776, "comps", "ZM/MWC"),
    OUTER(Sigma121775576, "FEEDINDEX&comps", "ZMR/MWC"),
    OUTER(Sigma121777176, "FEEDINDEX&comps", "ZMR/MWC"),
    OUTER(Sigma121778136, "{c}&FEEDINDEX", "ZVLSTDR"),
    OUTER(Sigma121780416, "FEEDINDEX1&comps", "ZVLSTD/VLSTDC"),
    OUTER(Sigma121781016, "FEEDINDEX&comps", "ZVLSTDR/VLSTDC"),
    OUTER(Sigma121781696, "FEEDINDEX&comps", "ZVLSTDR/VLSTDC"),
    OUTER(Sigma121782976, "{c}&FEEDINDEX", "FCR"),
    OUTER(Sigma121785056, "{c}&FEEDINDEX", "FCR"),
    NONE(Sigma121934112, "comps", "GEN"),
    OUTER(Sigma121944448, "FEEDINDEX", "FCR"),
    OUTER(Sigma121946144, "FEEDINDEX", "FCR"),
    OUTER(Sigma121948288, "FEEDINDEX", "ZR"),
    OUTER(Sigma121949280, "comps", "Z"),
    OUTER(Sigma121949920, "FEEDINDEX", "ZR"),
    OUTER(Sigma122120888, "comps", "FC"),
    NONE(Sigma122122072, "FEEDINDEX", "FCR"),
    NONE(Sigma122122904, "comps", "FCN"),
    OUTER(Sigma122123736, "comps", "FMC"),
    NONE(Sigma122124824, "FEEDINDEX", "FMCR"),
    NONE(Sigma122126104, "comps", "FMCN"),
    OUTER(Sigma122127288, "FEEDINDEX1", "FVLSTDC"),
    NONE(Sigma122127992, "FEEDINDEX1", "FVLSTDCN"),
    NONE(Sigma122128280, "FEEDINDEX", "FVLSTDCR"),
    NONE(Sigma122130776, "comps", "GEN"),
    NONE(Sigma122133240, "comps", "FMCN"),
    OUTER(Sigma122140056, "FEEDINDEX", "ZR"),
    OUTER(Sigma122140280, "comps", "Z"),
    OUTER(Sigma122141112, "FEEDINDEX", "ZR"),
    OUTER(Sigma122322968, "{c}&FEEDINDEX", "FMCR"),
    OUTER(Sigma122323208, "{c}&FEEDINDEX", "FMCR"),
    OUTER(Sigma122326168, "{c}&FEEDINDEX", "FVLSTDCR"),
    OUTER(Sigma122328048, "{c}&FEEDINDEX", "FVLSTDCR"),
    OUTER(Sigma122329728, "comps", "ZR_N"),
    NONE(Sigma122330288, "comps&IN_F", "MWC*IN_F.Z"),
    OUTER(Sigma122330608, "comps", "MWC*ZR_N"),
    NONE(Sigma122330928, "IN_F", "IN_F.Z"),
    OUTER(Sigma122332648, "comps", "ZN*MWC"),
    OUTER(Sigma122335768, "{c}&FEEDINDEX", "ZMR"),
    OUTER(Sigma122336648, "OUT_P", "OUT_P.ZREV"),
    OUTER(Sigma122337248, "comps", "ZM"),
    OUTER(Sigma122337888, "comps&OUT_P", "MWC*OUT_P.ZREV"),
    OUTER(Sigma122338048, "OUT_P", "OUT_P.ZREV"),
    OUTER(Sigma122338848, "FEEDINDEX", "ZMR"),
    OUTER(Sigma122339648, "comps&OUT_P", "MWC*OUT_P.ZREV"),
    OUTER(Sigma122339888, "OUT_P", "OUT_P.ZREV"),
    OUTER(Sigma122340088, "FEEDINDEX", "ZMR"),
    OUTER(Sigma122340648, "comps&OUT_P", "MWC*OUT_P.ZREV"),
    OUTER(Sigma122341168, "{c}&FEEDINDEX", "ZR"),
    OUTER(Sigma121771176, "BLENDNAMES", "ZR*BLENDS.ZN"),
    OUTER(Sigma121771776, "ASSAYNAMES", "ZR*ASSAYS.ZN"),
    OUTER(Sigma121773256, "ASSAYNAMES", "ZMR*ASSAYS.ZMN"),
    OUTER(Sigma121774736, "BLENDNAMES", "ZMR*BLENDS.ZMN"),
    OUTER(Sigma121778776, "ASSAYNAMES", "ZVLSTDR*ASSAYS.ZVLSTDN"),
    OUTER(Sigma121779816, "BLENDNAMES", "ZVLSTDR*BLENDS.ZVLSTDN"),
    OUTER(Sigma121783256, "BLENDNAMES", "FCR*BLENDS.ZN"),
    OUTER(Sigma121783376, "ASSAYNAMES", "FCR*ASSAYS.ZN"),
    OUTER(Sigma121784816, "ASSAYNAMES", "FCR*ASSAYS.ZN"),
    OUTER(Sigma122321888, "BLENDNAMES", "FCR*BLENDS.ZN"),
    OUTER(Sigma122322168, "ASSAYNAMES", "FMCR*ASSAYS.ZMN"),
    OUTER(Sigma122323008, "BLENDNAMES", "FMCR*BLENDS.ZMN"),
    OUTER(Sigma122324208, "ASSAYNAMES", "FMCR*ASSAYS.ZMN"),
    OUTER(Sigma122324728, "BLENDNAMES", "FMCR*BLENDS.ZMN"),
    OUTER(Sigma122325928, "BLENDNAMES", "FVLSTDCR*BLENDS.ZVLSTDN"),
    OUTER(Sigma122326048, "ASSAYNAMES", "FVLSTDCR*ASSAYS.ZVLSTDN"),
    OUTER(Sigma122328088, "ASSAYNAMES", "FVLSTDCR*ASSAYS.ZVLSTDN"),
    OUTER(Sigma122328488, "BLENDNAMES", "FVLSTDCR*BLENDS.ZVLSTDN"),
    OUTER(Sigma122334968, "ASSAYNAMES", "ZMR*ASSAYS.ZMN"),
    OUTER(Sigma122335048, "BLENDNAMES", "ZMR*BLENDS.ZMN"),
    OUTER(Sigma122341608, "ASSAYNAMES", "ZR*ASSAYS.ZN"),
    OUTER(Sigma122342448, "BLENDNAMES", "ZR*BLENDS.ZN"),
};
// clang-format on

class MaterialStreamSetFunctions : public zq::test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // Every test reads this one instance, which TearDown releases.
    stream = MATERIALSTREAMFactory();
    // FEEDINDEX holds a member the component list does not, and lists them in an order of its own.
    Drive(*stream, [](ZQ_MATERIALSTREAM& s) {
      User(s, "FEEDINDEX", ZQ_StrSetValue(R"(C"OIL"A")"));
      // FEEDINDEX1 holds B alone, so rows summed over it read only the B element.
      User(s, "FEEDINDEX1", ZQ_StrSetValue(R"(B")"));
      // The assay and the blend are named by members of FEEDINDEX, as the petroleum feed has them.
      User(s, "ASSAYNAMES", ZQ_StrSetValue(R"(OIL")"));
      // C is a blend name as well as a member of FEEDINDEX, so the BLENDS(C) arrays below are
      // filled alongside BLENDS(OIL).
      User(s, "BLENDNAMES", ZQ_StrSetValue(R"(OIL"C")"));
    });
    // Every element of every array a term reads gets a value of its own.
    int k = 0;
    for (const char* array : {"ZR",
                              "ZMR",
                              "ZVLSTDR",
                              "FCR",
                              "FMCR",
                              "FVLSTDCR",
                              "Z",
                              "ZM",
                              "ZVLSTD",
                              "FC",
                              "FMC",
                              "FVLSTDC",
                              "ZN",
                              "ZMN",
                              "ZVLSTDN",
                              "FCN",
                              "FMCN",
                              "FVLSTDCN",
                              "MWC",
                              "VLSTDC",
                              "GEN",
                              "ZR_N",
                              "IN_F.Z",
                              "OUT_P.ZREV",
                              "ASSAYS(OIL).ZN",
                              "ASSAYS(OIL).ZMN",
                              "ASSAYS(OIL).ZVLSTDN",
                              "BLENDS(OIL).ZN",
                              "BLENDS(OIL).ZMN",
                              "BLENDS(OIL).ZVLSTDN",
                              "BLENDS(C).ZN",
                              "BLENDS(C).ZMN",
                              "BLENDS(C).ZVLSTDN"}) {
      // k numbers the arrays from 1 and j numbers the members from 1, so each element gets k +
      // 0.125*j. For example, ZR(A) is 1.125, ZMR(C) is 2.375, MWC(A) is 19.125 and MWC(C) is
      // 19.375. No two values are equal, so a sum that reads the wrong element differs from the
      // expected one.
      ++k;
      int j = 0;
      for (const char* member : {"A", "B", "C", "OIL"}) {
        ++j;
        // Elements an array does not have, such as members outside its index set, are passed over
        // and keep their values.
        if (auto* e = Element(array, member)) e->SetCurrentValue(k + 0.125 * j);
      }
    }
  }
  void TearDown() override {
    // The stream is released before the host's own teardown, the reverse of the order in SetUp.
    stream->Release();
    HostTest::TearDown();
  }

  // Returns null when the path names nothing, or names something that is not a ZQ_VarParamProp;
  // Expected counts a null as a missing element.
  ZQ_VarParamProp* Element(const std::string& array, const std::string& member) {
    return dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*stream, array + "(" + member + ")"));
  }
  // Turns a row's set description into a set value; outer is the member the iterator stands at.
  ZQ_SetValue Set(const std::string& name, const char* outer) {
    if (name == "comps") return ZQ_SetValue((*stream->ComponentList()).v());
    if (name == "IN_F") return ZQ_SetValue((*stream->IN_F.ComponentList()).v());
    if (name == "OUT_P") return ZQ_SetValue((*stream->OUT_P.ComponentList()).v());
    // This case is checked before the '&' split below, which would otherwise send "{c}" to the
    // property lookup. With FEEDINDEX holding C, OIL and A, the result is {A} for outer A and the
    // empty set for outer B, which the direct checks in the sum test bear out.
    if (name == "{c}&FEEDINDEX") return stream->FEEDINDEX.v() >= outer ? ZQ_SetValue(outer) : ZQ_SetValue();
    // Any other compound is split at its first '&', and its two sides are combined with the set
    // type's *=. The split recurses, so each side may be "comps", a port or a named set.
    if (auto amp = name.find('&'); amp != std::string::npos) {
      ZQ_SetValue both = Set(name.substr(0, amp), outer);
      both *= Set(name.substr(amp + 1), outer);
      return both;
    }
    // The name must be one of the stream's set properties, since the cast result is used directly.
    return ZQ_SetValue(dynamic_cast<ZQ_Set*>(stream->FindProperty(name.c_str()))->v());
  }
  // The row's sum, from its description: a term with a missing element is left out.
  double Expected(const Row& row, const char* outer) {
    const std::string term = row.term;
    // op is npos for a single-array term, and substr(0, op) below then takes the whole term, port
    // arrays such as "IN_F.Z" included.
    const std::size_t op = term.find_first_of("*/");
    double sum = 0.0;
    const ZQ_SetValue set = Set(row.set, outer);
    for (int i = 0; i < set.SetSize(); ++i) {
      const char* j = set.String(i);
      ZQ_VarParamProp* first = Element(term.substr(0, op), j);
      // An assay's or blend's array is read at the outer member: ASSAYS.ZN is ASSAYS(j).ZN(c).
      std::string secondName = op == std::string::npos ? "" : term.substr(op + 1);
      ZQ_VarParamProp* second = nullptr;
      if (const std::size_t dot = secondName.find('.');
          dot != std::string::npos && secondName[0] != 'I' && secondName[0] != 'O')
        second = Element(secondName.substr(0, dot) + "(" + j + ")" + secondName.substr(dot), outer);
      else if (!secondName.empty())
        second = Element(secondName, j);
      // For example, "ZR" over "{c}&FEEDINDEX" sums ZR(A) alone, 1.125, at outer A; at outer B the
      // set is empty and the sum stays 0.
      if (first == nullptr || (op != std::string::npos && second == nullptr)) continue;
      if (op == std::string::npos)
        sum += first->Real();
      else
        sum += term[op] == '*' ? first->Real() * second->Real() : first->Real() / second->Real();
    }
    return sum;
  }

  ZQ_MATERIALSTREAM* stream = nullptr;
};

TEST_F(MaterialStreamSetFunctions, EverySumIsItsRowsSetAndTerm) {
  // Every row's expected value depends on FEEDINDEX being C, OIL and A from SetUp, so the test
  // stops if that value was not taken.
  ASSERT_EQ(stream->FEEDINDEX.v().SetSize(), 3);
  for (const Row& row : kSums)
    for (const char* outer : {"A", "B"}) {
      // Each row gets a fresh iterator over {A, B}: one Next puts it at A and a second at B,
      // matching the outer member passed to Expected.
      ZQ_StringSetIter c(ZQ_StrSetValue(R"(A"B")"));
      c.Next();
      if (outer[0] == 'B') c.Next();
      const double expected = Expected(row, outer);
      // DOUBLE_EQ allows a few ulps of difference, since the function may add its terms in another
      // order than Expected does.
      EXPECT_DOUBLE_EQ(row.call(*stream, c), expected) << row.name << " at " << outer;
    }
  // The outer member alone, when FEEDINDEX holds it.
  ZQ_StringSetIter c(ZQ_StrSetValue(R"(A"B")"));
  c.Next();
  EXPECT_DOUBLE_EQ(stream->Sigma121770336(c), Element("ZR", "A")->Real());
  c.Next();
  // B is not in FEEDINDEX, so the sum runs over an empty set and is exactly zero.
  EXPECT_EQ(stream->Sigma121770336(c), 0.0);
}

TEST_F(MaterialStreamSetFunctions, MaximaSelectOrCompareByPosition) {
  // The lowest finite double, which the maxima return where no value is selected and over an empty
  // set.
  constexpr double kLowest = -1.7976931348623157e308;
  ZQ_StringSetIter outer(ZQ_StrSetValue(R"(A")"));
  // SetUp gives these as 19.125 and 19.375; C's weight is the largest among A, B and C.
  const double mwA = Element("MWC", "A")->Real();
  const double mwC = Element("MWC", "C")->Real();
  ZQ_MATERIALSTREAM& s = *stream;
  const std::vector<std::function<double(int, double)>> maxima{
      [&](int k, double x) { return s.Max121775536(outer, k, x); },
      [&](int k, double x) { return s.Max121776496(outer, k, x); },
      [&](int k, double x) { return s.Max121778016(outer, k, x); }};
  for (const auto& max : maxima) {
    // Position -1 yields the largest weight, C's. At position 0 the result is 1.0 for A's weight
    // and 0.0 for C's, so there it is a comparison flag and not a weight.
    EXPECT_EQ(max(-1, 0.0), mwC);
    EXPECT_EQ(max(0, mwA), 1.0);
    EXPECT_EQ(max(0, mwC), 0.0);
    EXPECT_EQ(max(3, mwA), kLowest);  // no position 3 among three components
    EXPECT_EQ(max(-2, mwA), kLowest);
  }
}

TEST_F(MaterialStreamSetFunctions, OverAnEmptySetGiveTheirStartValues) {
  // Empties the default component list, so "comps" and the port lists have no members. The sums
  // then return their start value 0.0, and the maximum returns the lowest double.
  zq::host::Flowsheet::Current().SetComponents("Default", {});
  ZQ_StringSetIter outer(ZQ_StrSetValue(R"(A")"));
  EXPECT_EQ(stream->Sigma121763456(), 0.0);
  EXPECT_EQ(stream->Sigma122330928(), 0.0);
  EXPECT_EQ(stream->Max121775536(outer, -1, 0.0), -1.7976931348623157e308);
}

}  // namespace
