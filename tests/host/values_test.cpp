// Set literals and set operations of the stand-in host, which loops, elements and equation order follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/framework/value.h"

namespace {

std::vector<std::string> Members(const WJValue& set) {
  std::vector<std::string> out;
  for (int i = 0; i < set.SetSize(); ++i)
    out.push_back((set.ValueType() & WJValue::kText) != 0 ? set.String(i) : std::to_string(set.Integer(i)));
  return out;
}

struct LiteralCase {
  const char* literal;
  std::vector<std::string> members;
};

class TextLiterals : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(TextLiterals, EachMemberIsFollowedByOneQuote) {
  EXPECT_EQ(Members(ZQ_StrSetValue(GetParam().literal)), GetParam().members);
}

INSTANTIATE_TEST_SUITE_P(Sets, TextLiterals,
                         ::testing::Values(LiteralCase{R"(No"Yes")", {"No", "Yes"}},
                                           LiteralCase{R"("Free-Radical"Zeigler Natta")",
                                                       {"", "Free-Radical", "Zeigler Natta"}},
                                           LiteralCase{R"(Property method, rigorous"Pressure & enthalpy")",
                                                       {"Property method, rigorous", "Pressure & enthalpy"}},
                                           LiteralCase{nullptr, {}}),
                         [](const auto& info) { return "literal" + std::to_string(info.index); });

TEST(IntegerLiterals, RangesAndSingleMembers) {
  EXPECT_EQ(Members(ZQ_IntSetValue(R"(1":4")")), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Members(ZQ_IntSetValue(R"(1")")), (std::vector<std::string>{"1"}));
  EXPECT_EQ(ZQ_IntSetValue(1, 0).SetSize(), 0) << "the gating 'no element' set";
}

TEST(SetOperations, KeepTheLeftOperandsOrderAndIgnoreCase) {
  ZQ_StrSetValue left(R"(C"a"B")");
  WJValue cut = left;
  cut *= ZQ_StrSetValue(R"(b"c"D")");
  EXPECT_EQ(Members(cut), (std::vector<std::string>{"C", "B"}));
  cut += "b";
  cut += "d";
  EXPECT_EQ(Members(cut), (std::vector<std::string>{"C", "B", "d"}))
      << "a member already present is not added";
  cut -= "c";
  EXPECT_EQ(Members(cut), (std::vector<std::string>{"B", "d"}));
  EXPECT_FALSE(left >= "yes");
  EXPECT_TRUE(ZQ_StrSetValue(R"(No"Yes")") >= "yes");
  EXPECT_EQ(ZQ_StrSetValue(R"(a"b")"), ZQ_StrSetValue(R"(B"A")"));
  EXPECT_NE(ZQ_StrSetValue(R"(a")"), ZQ_SetValue(ZQ_SetValue::kEmptyCode));
}

TEST(SetOperations, ASingleTextOrIntegerIntersectsAsTheOneMemberSetItStandsFor) {
  WJValue text("B");
  text *= ZQ_StrSetValue(R"(A"b")");
  EXPECT_EQ(Members(text), (std::vector<std::string>{"B"}));
  WJValue outside("Z");
  outside *= ZQ_StrSetValue(R"(A"B")");
  EXPECT_EQ(outside.SetSize(), 0);
  EXPECT_TRUE(outside.IsSet());
  WJValue set = ZQ_IntSetValue(1, 3);
  set *= WJValue(2);
  EXPECT_EQ(Members(set), (std::vector<std::string>{"2"}));
}

TEST(CompareCI, IsZeroForTextsEqualWithoutRegardToCase) {
  EXPECT_EQ(WJValue::CompareCI("Procedure", "PROCEDURE"), 0);
  EXPECT_NE(WJValue::CompareCI("ProcedurePH", "Procedure"), 0);
  EXPECT_EQ(WJValue::CompareCI(nullptr, ""), 0);
}

TEST(SetIterators, VisitMembersInTheSetsOrderFromACopy) {
  ZQ_IntegerSetIter it(ZQ_IntSetValue(3, 5));  // the temporary is gone once the iterator is built
  std::vector<int> seen;
  while (it.Next()) seen.push_back(it.v());
  EXPECT_EQ(seen, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(it.Elements(), 3);
  EXPECT_FALSE(it.Next());
}

}  // namespace
