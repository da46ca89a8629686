// Arrays follow their index sets: elements are made through NewElement as soon as a set changes, kept for
// unchanged indices, deleted for removed ones; a missing index finds nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/support/harness.h"

namespace {

// A host array that makes plain real variables, counting what it makes.
template <class Base>
struct Counting : Base {
  int made = 0;
  ZQ_Type* NewElement() override {
    ++made;
    return new ZQ_REALVARIABLE(true);
  }
};

using Array = zq::test::HostTest;

TEST_F(Array, ElementsFollowTheSetAndKeepTheirIdentity) {
  ZQ_STRINGSET names;
  Counting<ZQ_BASE_S> array;
  array.SetDim(names);
  EXPECT_EQ(array.ElementCount(), 0);
  names.Initialise(ZQ_StrSetValue(R"(A"B")"));
  ASSERT_EQ(array.made, 2);
  ZQ_Type* b = array.Find("b");
  ASSERT_NE(b, nullptr) << "text indices match without regard to case";
  names.Initialise(ZQ_StrSetValue(R"(B"C")"));
  EXPECT_EQ(array.made, 3);
  EXPECT_EQ(array.Find("B"), b);
  EXPECT_EQ(array.Find("A"), nullptr);
  EXPECT_EQ(array.Find("Z"), nullptr);
}

TEST_F(Array, TwoIndexArraysFollowTheCrossProductInLetterOrder) {
  ZQ_INTEGERSET rows;
  ZQ_STRINGSET columns;
  Counting<ZQ_BASE_IS> array;
  array.SetDim(rows, columns);
  rows.Initialise(ZQ_IntSetValue(1, 2));
  columns.Initialise(ZQ_StrSetValue(R"(x"y")"));
  EXPECT_EQ(array.ElementCount(), 4);
  EXPECT_NE(array.Find(2, "y"), nullptr);
  EXPECT_EQ(array.Find(3, "y"), nullptr);
  EXPECT_STREQ(array.ElementAt(1)->Name(), "1,y");
}

TEST_F(Array, ARefusedAllocationLeavesTheIndexWithoutAnElement) {
  ZQ_INTEGERSET set;
  Counting<ZQ_BASE_I> array;
  array.SetDim(set);
  long live = zq::host::Allocations().liveBlocks;
  zq::host::FailAllocationsAfter(1);
  set.Initialise(ZQ_IntSetValue(1, 2));
  zq::host::FailAllocationsAfter(-1);
  EXPECT_NE(array.Find(1), nullptr);
  EXPECT_EQ(array.Find(2), nullptr);
  EXPECT_EQ(zq::host::Allocations().liveBlocks, live + 1);
}

// Each SetDims dimensions the array again: over the sets it follows it makes only the elements it lacks
// (one refused before) and keeps the others; over other sets it follows those.
TEST_F(Array, DimensionedAgainItMakesOnlyWhatItLacks) {
  ZQ_INTEGERSET set, other;
  Counting<ZQ_BASE_I> array;
  array.SetDim(set);
  zq::host::FailAllocationsAfter(1);
  set.Initialise(ZQ_IntSetValue(1, 3));
  zq::host::FailAllocationsAfter(-1);
  ASSERT_EQ(array.made, 3);
  ASSERT_EQ(array.ElementCount(), 1);
  ZQ_Type* first = array.Find(1);
  array.SetDim(set);
  EXPECT_EQ(array.made, 5) << "the two refused are asked for again";
  EXPECT_EQ(array.ElementCount(), 3);
  EXPECT_EQ(array.Find(1), first);
  array.SetDim(set);
  EXPECT_EQ(array.made, 5) << "nothing lacks";
  EXPECT_EQ(array.Find(1), first);
  other.Initialise(ZQ_IntSetValue(7, 8));
  array.SetDim(other);
  EXPECT_EQ(array.ElementCount(), 2);
  EXPECT_NE(array.Find(7), nullptr);
  EXPECT_EQ(array.Find(1), nullptr);
  set.Initialise(ZQ_IntSetValue(1, 4));
  EXPECT_EQ(array.ElementCount(), 2) << "a set no longer bound changes nothing";
  array.SetDim(set);
  EXPECT_EQ(array.ElementCount(), 4);
  EXPECT_NE(array.Find(4), nullptr);
}

// An array the host cannot hold keeps the elements it had; the driver reports the refusal.
TEST_F(Array, AnArrayTooLargeForTheHostStaysAsItWas) {
  ZQ_INTEGERSET rows, columns;
  Counting<ZQ_BASE_II> array;
  array.SetDim(rows, columns);
  rows.Initialise(ZQ_IntSetValue(1, 2));
  columns.Initialise(ZQ_IntSetValue(1, 2));
  ASSERT_EQ(array.ElementCount(), 4);
  const long before = zq::host::RefusedStores().count;
  zq::host::SetAllocationBudget(std::size_t{2} << 20);
  columns.Initialise(ZQ_IntSetValue(1, 10000));
  zq::host::SetAllocationBudget(0);
  EXPECT_EQ(columns.v().SetSize(), 10000) << "the set itself fits";
  EXPECT_EQ(zq::host::RefusedStores().count, before + 1);
  EXPECT_EQ(zq::host::RefusedStores().last, 20000u);
  EXPECT_EQ(array.made, 4);
  EXPECT_EQ(array.ElementCount(), 4);
  EXPECT_NE(array.Find(2, 2), nullptr);
}

TEST_F(Array, DeletedElementsReturnTheirBlocks) {
  long live = zq::host::Allocations().liveBlocks;
  {
    ZQ_INTEGERSET set;
    Counting<ZQ_BASE_I> array;
    array.SetDim(set);
    set.Initialise(ZQ_IntSetValue(1, 3));
    EXPECT_EQ(zq::host::Allocations().liveBlocks, live + 3);
    set.Initialise(ZQ_IntSetValue(1, 1));
    EXPECT_EQ(zq::host::Allocations().liveBlocks, live + 1);
  }
  EXPECT_EQ(zq::host::Allocations().liveBlocks, live);
}

// Arrays dimensioned over one set, each noting in `log` that it made an element.
struct Logging : ZQ_BASE_I {
  Logging(int id, std::vector<int>* log) : id(id), log(log) {}
  ZQ_Type* NewElement() override {
    log->push_back(id);
    return new ZQ_REALVARIABLE(true);
  }
  int id;
  std::vector<int>* log;
};

TEST_F(Array, ArraysOverOneSetFollowItInTheOrderTheyWereDimensionedWhileOthersGo) {
  ZQ_INTEGERSET set;
  std::vector<int> log;
  std::vector<std::unique_ptr<Logging>> arrays;
  for (int id = 0; id < 40; ++id) {
    arrays.push_back(std::make_unique<Logging>(id, &log));
    arrays.back()->SetDim(set);
  }
  // Most go, from both ends and the middle, in no particular order; 3, 17, 18, 29 and 39 stay.
  for (int id : {0, 38, 20, 1,  37, 2,  36, 21, 4,  35, 5,  34, 6,  33, 7,  32, 8, 31,
                 9, 30, 10, 28, 11, 27, 12, 26, 13, 25, 14, 24, 15, 23, 16, 22, 19})
    arrays[static_cast<std::size_t>(id)].reset();
  set.Initialise(ZQ_IntSetValue(1, 2));
  EXPECT_EQ(log, (std::vector<int>{3, 3, 17, 17, 18, 18, 29, 29, 39, 39}));

  // One of those left goes, and one dimensioned again comes last.
  arrays[17].reset();
  arrays[3]->SetDim(set);
  log.clear();
  set.Initialise(ZQ_IntSetValue(1, 3));
  EXPECT_EQ(log, (std::vector<int>{18, 29, 39, 3}));
  for (int id : {18, 29, 39, 3}) EXPECT_EQ(arrays[static_cast<std::size_t>(id)]->ElementCount(), 3);
}

// Elements are found by their indices, texts without regard to case, whatever order the lookups come in:
// in set order, backwards, repeated, a key that is the start of another's or runs past it, after the set
// changed. Each lookup names the element it finds by its place in set order, -1 for none.
TEST_F(Array, LookupsFindTheirElementInAnyOrder) {
  const std::string longName = "Long" + std::string(200, 'q') + "Name";
  std::string longUpper = longName;
  for (char& c : longUpper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  ZQ_STRINGSET names;
  Counting<ZQ_BASE_S> texts;
  texts.SetDim(names);
  names.Initialise(ZQ_StrSetValue(("A\"Ab\"aBc\"" + longName + "\"\"").c_str()));
  ASSERT_EQ(texts.ElementCount(), 5);
  struct TextQuery {
    const char* text;
    int at;
  };
  const std::string pastLong = longName + "x", shortLong = longName.substr(0, longName.size() - 1);
  for (const TextQuery& q : std::vector<TextQuery>{
           {"a", 0},
           {"A", 0},
           {"AB", 1},
           {"a", 0},
           {"abc", 2},
           {"ab", 1},
           {"ABCD", -1},
           {longUpper.c_str(), 3},
           {pastLong.c_str(), -1},
           {shortLong.c_str(), -1},
           {nullptr, 4},
           {"", 4},
           {"b", -1},
           {"abc", 2},
           {"ab", 1},
           {"a", 0},
       })
    EXPECT_EQ(texts.Find(q.text), q.at < 0 ? nullptr : texts.ElementAt(q.at))
        << (q.text == nullptr ? "null" : q.text);
  names.Initialise(ZQ_StrSetValue(R"(aBc")"));
  EXPECT_EQ(texts.Find("ABC"), texts.ElementAt(0));
  EXPECT_EQ(texts.Find(""), nullptr);
  EXPECT_EQ(texts.Find("a"), nullptr);

  ZQ_INTEGERSET numbers;
  Counting<ZQ_BASE_I> integers;
  integers.SetDim(numbers);
  numbers.Initialise(ZQ_IntSetValue(R"(3"-7"30")"));
  for (auto [index, at] : std::vector<std::pair<int, int>>{
           {3, 0}, {-7, 1}, {30, 2}, {30, 2}, {-7, 1}, {3, 0}, {7, -1}, {300, -1}, {-3, -1}, {3, 0}})
    EXPECT_EQ(integers.Find(index), at < 0 ? nullptr : integers.ElementAt(at)) << index;

  ZQ_INTEGERSET columns;
  Counting<ZQ_BASE_SI> pairs;
  pairs.SetDim(names, columns);
  names.Initialise(ZQ_StrSetValue(R"(A"Ab")"));
  columns.Initialise(ZQ_IntSetValue(R"(-1"10"1")"));
  ASSERT_EQ(pairs.ElementCount(), 6);
  struct PairQuery {
    const char* text;
    int index;
    int at;
  };
  for (const PairQuery& q : std::vector<PairQuery>{{"a", -1, 0},
                                                   {"a", 10, 1},
                                                   {"a", 1, 2},
                                                   {"a", 1, 2},
                                                   {"AB", -1, 3},
                                                   {"ab", 1, 5},
                                                   {"ab", 10, 4},
                                                   {"ab", 100, -1},
                                                   {"a", 100, -1},
                                                   {"abx", 1, -1},
                                                   {"A", 1, 2},
                                                   {"a\x1f"
                                                    "1",
                                                    0, -1}})
    EXPECT_EQ(pairs.Find(q.text, q.index), q.at < 0 ? nullptr : pairs.ElementAt(q.at))
        << q.text << "," << q.index;
}

// Loops hand a lookup the member's own text, or a copy of the set that shares its members: such an index is
// known by its place in the set, as long as the set still holds it there and every member has its element.
// Each lookup reads the member at a place of `from` (the set as it stands, or a copy kept from before) and
// names the element it must find by its place in set order, -1 for none.
TEST_F(Array, LookupsByTheMembersOwnTextFollowTheSetAsItStands) {
  ZQ_STRINGSET names;
  Counting<ZQ_BASE_S> texts;
  texts.SetDim(names);
  names.Initialise(ZQ_StrSetValue(R"(A"Ab"aBc")"));
  const WJValue before = names.v();  // shares the members the elements were made for
  struct Query {
    const WJValue* from;
    int member;
    int at;
  };
  auto check = [&](const std::vector<Query>& queries, const char* when) {
    for (const Query& q : queries)
      EXPECT_EQ(texts.Find(q.from->String(q.member)), q.at < 0 ? nullptr : texts.ElementAt(q.at))
          << when << ": member " << q.member << " (" << q.from->String(q.member) << ")";
  };
  const WJValue& now = names.v();
  // In set order twice over, repeated, backwards.
  check({{&now, 0, 0},
         {&now, 1, 1},
         {&now, 2, 2},
         {&now, 0, 0},
         {&now, 1, 1},
         {&now, 1, 1},
         {&now, 2, 2},
         {&now, 1, 1},
         {&now, 0, 0},
         {&before, 2, 2},
         {&before, 0, 0}},
        "as made");

  // The same members spelt otherwise change nothing the array holds.
  names.Initialise(ZQ_StrSetValue(R"(a"AB"ABC")"));
  ASSERT_EQ(texts.made, 3);
  check({{&now, 0, 0}, {&now, 1, 1}, {&now, 2, 2}, {&before, 0, 0}, {&before, 1, 1}, {&before, 2, 2}},
        "spelt otherwise");

  // Reordered, one member gone and one added: the copy from before no longer stands for the set.
  names.Initialise(ZQ_StrSetValue(R"(aBc"X"A")"));
  ASSERT_EQ(texts.ElementCount(), 3);
  check({{&before, 0, 2},
         {&before, 1, -1},
         {&before, 2, 0},
         {&now, 0, 0},
         {&now, 1, 1},
         {&now, 2, 2},
         {&before, 0, 2},
         {&now, 2, 2},
         {&before, 2, 0}},
        "reordered");

  // Shrunk to one member, then grown again behind it.
  names.Initialise(ZQ_StrSetValue(R"(X")"));
  check({{&before, 0, -1}, {&now, 0, 0}, {&before, 1, -1}}, "shrunk");
  names.Initialise(ZQ_StrSetValue(R"(X"A"Ab")"));
  check({{&now, 2, 2}, {&now, 0, 0}, {&before, 1, 2}, {&before, 0, 1}, {&now, 1, 1}}, "grown");

  // An element refused: those after it no longer stand at their member's place.
  zq::host::FailAllocationsAfter(0);
  names.Initialise(ZQ_StrSetValue(R"(Q"X"A"Ab")"));
  zq::host::FailAllocationsAfter(-1);
  ASSERT_EQ(texts.ElementCount(), 3);
  check({{&now, 0, -1}, {&now, 1, 0}, {&now, 2, 1}, {&now, 3, 2}, {&now, 0, -1}, {&now, 2, 1}}, "refused");

  // Integers the same, in a set of integers, the same against a set that changed.
  ZQ_INTEGERSET numbers;
  Counting<ZQ_BASE_I> integers;
  integers.SetDim(numbers);
  numbers.Initialise(ZQ_IntSetValue(R"(3"-7"30")"));
  for (auto [index, at] :
       std::vector<std::pair<int, int>>{{3, 0}, {-7, 1}, {30, 2}, {3, 0}, {-7, 1}, {-7, 1}})
    EXPECT_EQ(integers.Find(index), integers.ElementAt(at)) << index;
  numbers.Initialise(ZQ_IntSetValue(R"(30"3")"));
  for (auto [index, at] : std::vector<std::pair<int, int>>{{3, 1}, {30, 0}, {-7, -1}, {3, 1}, {30, 0}})
    EXPECT_EQ(integers.Find(index), at < 0 ? nullptr : integers.ElementAt(at)) << index;
}

}  // namespace
