// Set literals and set operations of the stand-in host, which loops, elements and equation order follow.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "host/framework/set.h"
#include "host/framework/value.h"
#include "tests/support/case_name.h"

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
void PrintTo(const LiteralCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "literal", c.literal, "members", c.members);
}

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
                         zq::test::NameBy(&LiteralCase::literal));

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
  EXPECT_NE(ZQ_StrSetValue(R"(a")"), ZQ_SetValue());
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

// A set that shares its members with the other operand (a copy, or itself) keeps them all; once the copy
// changed apart, only the common members stay.
TEST(SetOperations, ASetIntersectedWithACopyOfItselfKeepsItsMembers) {
  const ZQ_StrSetValue set(R"(C"a"B")");
  WJValue copy = set;
  copy *= set;
  EXPECT_EQ(Members(copy), (std::vector<std::string>{"C", "a", "B"}));
  copy *= copy;
  EXPECT_EQ(Members(copy), (std::vector<std::string>{"C", "a", "B"}));
  WJValue changed = set;
  changed -= "a";
  WJValue cut = set;
  cut *= changed;
  EXPECT_EQ(Members(cut), (std::vector<std::string>{"C", "B"}));
  WJValue empty = ZQ_SetValue(ZQ_SetValue::kEmptyCode);
  WJValue none = empty;
  none *= empty;
  EXPECT_EQ(none.SetSize(), 0);
  EXPECT_TRUE(none.IsSet());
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

// An iterator visits the members its set had when it was made, whatever happens to the set meanwhile.
TEST(SetIterators, KeepTheMembersTheyWereMadeWith) {
  for (int n : {3, 40}) {
    SCOPED_TRACE(n);
    ZQ_SetValue set;
    for (int i = 0; i < n; ++i) set += ("M" + std::to_string(i)).c_str();
    const std::vector<std::string> before = Members(set);
    ZQ_StringSetIter it(set);
    set -= "M0";
    set += "new";
    set *= ZQ_StrSetValue(R"(M1"new")");
    std::vector<std::string> seen;
    while (it.Next()) seen.push_back(it.v());
    EXPECT_EQ(seen, before);
    EXPECT_EQ(Members(set), (std::vector<std::string>{"M1", "new"}));
  }
}

// Members past the int range clamp to it, as every integer text reads; a range never runs past it.
TEST(IntegerLiterals, MembersAndRangeEndsClampToTheIntRange) {
  struct Case {
    const char* literal;
    std::vector<std::string> members;
  };
  for (const Case& c : std::vector<Case>{
           {R"(99999999999999999999":1")", {"2147483647"}},
           {R"(-99999999999999999999")", {"-2147483648"}},
           {R"(2147483646":99999999999999999999")", {"2147483646", "2147483647"}},
           {R"(3":1")", {"3"}},
           {R"(2"1":3")", {"2", "1", "3"}},
       })
    EXPECT_EQ(Members(ZQ_IntSetValue(c.literal)), c.members) << c.literal;
  ZQ_IntSetValue range(R"(1":100000")");
  ASSERT_EQ(range.SetSize(), 100000);
  EXPECT_EQ(range.Integer(99999), 100000);
}

// One rule for every text read as an integer: strtol's reading, clamped to the int range.
TEST(TextToInteger, ClampsWhatTheIntRangeCannotHold) {
  struct Case {
    const char* text;
    int integer;
  };
  for (const Case& c : std::vector<Case>{{"12", 12},
                                         {" -7", -7},
                                         {"99999999999999999999", INT_MAX},
                                         {"-99999999999999999999", INT_MIN},
                                         {"4294967297", INT_MAX},
                                         {"abc", 0},
                                         {"", 0}}) {
    EXPECT_EQ(zq::host::TextToInteger(c.text), c.integer) << c.text;
    EXPECT_EQ(WJValue(c.text).AsInteger(), c.integer) << c.text;
    ZQ_SetValue set;
    set += c.text;
    EXPECT_EQ(set.Integer(0), c.integer) << c.text;
    EXPECT_EQ(set.AsInteger(), c.integer) << c.text;
  }
  EXPECT_FALSE(ZQ_IntSetValue(1, 3) >= "4294967297") << "not the member 1 it truncates to";
}

// Small sets are searched member by member, large ones through a lookup: both answer alike.
// An integer set holds a text that spells one of its members; taking that text away takes the member.
TEST(SetOperations, ATextTakenAwayIsNoMemberAfterwards) {
  for (const char* text : {"0", "7"}) {
    WJValue set = ZQ_IntSetValue(R"(0"7")");
    set += text;  // a text member besides the integer it spells
    ASSERT_TRUE(set >= text);
    set -= text;
    EXPECT_FALSE(set >= text) << text;
  }
  WJValue set = ZQ_IntSetValue(1, 20);
  set -= "5";
  EXPECT_FALSE(set >= "5");
  EXPECT_EQ(set.SetSize(), 19);
}

TEST(SetOperations, AnswerAlikeAtEverySize) {
  for (int n : {3, 40, 2000}) {
    SCOPED_TRACE(n);
    ZQ_SetValue low, high;
    for (int i = 1; i <= n; ++i) low += ("M" + std::to_string(i)).c_str();
    for (int i = n / 2 + 1; i <= n + n / 2; ++i) high += ("m" + std::to_string(i)).c_str();
    EXPECT_TRUE(low >= ("m" + std::to_string(n)).c_str());
    EXPECT_FALSE(low >= ("m" + std::to_string(n + 1)).c_str());
    WJValue both = low;
    both *= high;
    EXPECT_EQ(both.SetSize(), n - n / 2);
    EXPECT_STREQ(both.String(0), ("M" + std::to_string(n / 2 + 1)).c_str()) << "the left operand's spelling";
    WJValue all = low;
    all += high;
    EXPECT_EQ(all.SetSize(), n + n / 2);
    all -= low;
    EXPECT_EQ(all.SetSize(), n / 2);
    EXPECT_FALSE(all >= "M1");
    all += "M1";
    EXPECT_TRUE(all >= "m1") << "a member removed and added again";
    EXPECT_EQ(all.SetSize(), n / 2 + 1);
    WJValue same = low;
    same -= "M1";
    same += "m1";
    EXPECT_EQ(same, low) << "the same members in another order";
    WJValue self = low;
    self *= self;
    EXPECT_EQ(Members(self), Members(low)) << "a set intersected with itself";
    const WJValue& itself = self;  // through a reference, as a caller that does not know it is the same set
    self -= itself;
    EXPECT_EQ(self.SetSize(), 0) << "a set taken from itself";
    EXPECT_FALSE(self >= "M1");
    WJValue ints = ZQ_IntSetValue(1, n);
    ints -= ZQ_IntSetValue(2, n);
    EXPECT_EQ(Members(ints), (std::vector<std::string>{"1"}));
    ints += n;
    EXPECT_TRUE(ints >= std::to_string(n).c_str());
  }
}

// A set too large for the host is refused: it reads as empty, says so, and assigning it changes nothing.
TEST(SetOperations, ASetTooLargeForTheHostIsRefused) {
  struct Budget {
    Budget() { zq::host::SetAllocationBudget(1 << 20); }
    ~Budget() { zq::host::SetAllocationBudget(0); }
  } budget;
  const long before = zq::host::RefusedStores().count;
  for (const WJValue& large : {WJValue(ZQ_IntSetValue(1, 1000000)), WJValue(ZQ_IntSetValue(R"(1":1000000")")),
                               WJValue(ZQ_IntSetValue(INT_MIN, INT_MAX))}) {
    EXPECT_TRUE(large.Refused());
    EXPECT_EQ(large.SetSize(), 0);
    WJValue grown = ZQ_IntSetValue(1, 3);
    grown += large;
    EXPECT_TRUE(grown.Refused()) << "what is built from a refused set is refused too";
  }
  EXPECT_EQ(zq::host::RefusedStores().count, before + 6);
  EXPECT_EQ(zq::host::RefusedStores().largest, std::size_t{1} << 32);
  EXPECT_FALSE(ZQ_IntSetValue(1, 1000).Refused());

  ZQ_INTEGERSET set;
  set.Initialise(ZQ_IntSetValue(1, 2));
  ZQ_IntSetValue large(1, 1000000);
  ZQ_Value value(large, 0, 100, 1);
  EXPECT_EQ(set.Assign(&value), ZQ_AssignRefused);
  set.Initialise(large);
  EXPECT_EQ(set.v().ToText(), "{1, 2}") << "left as it was";
}

// A set built while the host could hold it may be too large to copy later: the copy is refused, a set
// property given it stays as it was, and its text names its size instead of its members.
TEST(SetOperations, ACopyTooLargeForTheHostIsRefused) {
  ZQ_INTEGERSET set;
  set.Initialise(ZQ_IntSetValue(1, 2));
  const ZQ_IntSetValue large(1, 100000);
  ASSERT_FALSE(large.Refused());
  struct Budget {
    Budget() { zq::host::SetAllocationBudget(1 << 20); }
    ~Budget() { zq::host::SetAllocationBudget(0); }
  } budget;
  const long before = zq::host::RefusedStores().count;
  const WJValue copy(large);
  EXPECT_TRUE(copy.Refused());
  EXPECT_EQ(copy.SetSize(), 0);
  set.Initialise(large);
  EXPECT_EQ(set.v().ToText(), "{1, 2}") << "left as it was";
  EXPECT_EQ(zq::host::RefusedStores().count, before + 2);
  EXPECT_EQ(large.ToText(), "{100000 members}");
  EXPECT_EQ(ZQ_IntSetValue(1, 3).ToText(), "{1, 2, 3}");
}

// Copies of a set large enough to be looked up through an index: a change to one, by either operator and
// on either side, leaves the other's members and answers as they were.
TEST(SetOperations, ACopyChangesApartFromItsOriginal) {
  ZQ_SetValue texts, ints;
  for (int i = 0; i < 40; ++i) {
    texts += ("M" + std::to_string(i)).c_str();
    ints += i;
  }
  struct Change {
    const char* what;
    std::function<void(WJValue&)> apply;
    const char* gone;   // a member the changed side no longer has
    const char* added;  // a member only the changed side has, if any
  };
  ZQ_SetValue someTexts, someInts;
  for (int i = 5; i < 60; ++i) {
    someTexts += ("m" + std::to_string(i)).c_str();
    someInts += i;
  }
  const Change changes[] = {
      {"text added and removed",
       [](WJValue& v) {
         v += "new";
         v -= "m3";
       },
       "M3", "NEW"},
      {"integer added and removed",
       [](WJValue& v) {
         v += 99;
         v -= 3;
       },
       "3", "99"},
      {"texts intersected", [&](WJValue& v) { v *= someTexts; }, "M3", nullptr},
      {"integers intersected", [&](WJValue& v) { v *= someInts; }, "3", nullptr},
      {"texts taken away", [&](WJValue& v) { v -= someTexts; }, "M7", nullptr},
      {"integers taken away", [&](WJValue& v) { v -= someInts; }, "7", nullptr},
  };
  for (const Change& c : changes) {
    for (bool changeCopy : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (changeCopy ? ", on the copy" : ", on the original"));
      const WJValue& source = c.gone[0] == 'M' ? static_cast<const WJValue&>(texts) : ints;
      WJValue original = source, copy = original;
      WJValue& changed = changeCopy ? copy : original;
      const WJValue& kept = changeCopy ? original : copy;
      c.apply(changed);
      EXPECT_EQ(kept, source);
      EXPECT_EQ(Members(kept), Members(source));
      EXPECT_EQ(kept >= c.gone, 1);
      EXPECT_EQ(changed >= c.gone, 0);
      EXPECT_NE(changed, source);
      if (c.added == nullptr) continue;
      EXPECT_EQ(kept >= c.added, 0);
      EXPECT_EQ(changed >= c.added, 1);
    }
  }
}

}  // namespace
