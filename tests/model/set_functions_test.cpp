// The set functions over small sets of terms: start values on an empty set, the left-out position of a
// product, the selection test of a maximum or minimum, unordered comparisons, a missing element's term
// left out, loops over several sets, and the shared result of a union function.
#include "library/model/set_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using zq::Get;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLowest = -1.7976931348623157e308;
constexpr double kHighest = 1.7976931348623157e308;
constexpr double kNone = 1e300;  // marks a member whose element is missing

// An array over the integers 1..n whose elements can be missing.
struct Cell {
  double value;
  double v() const { return value; }
};
struct Terms {
  std::vector<Cell> cells;
  explicit Terms(std::vector<double> values) {
    for (double v : values) cells.push_back({v});
  }
  const Cell* find(int i) const {
    if (i < 1 || i > static_cast<int>(cells.size()) || cells[i - 1].value == kNone) return nullptr;
    return &cells[i - 1];
  }
  ZQ_IntSetValue set() const { return ZQ_IntSetValue(1, static_cast<int>(cells.size())); }
};

enum class Kind { Sigma, Prod, Max, Min };

struct Case {
  const char* what;
  Kind kind;
  std::vector<double> terms;
  int position;  // p of a product, k of a maximum or minimum
  double x;
  double expected;
};

double Evaluate(const Case& c) {
  const Terms terms(c.terms);
  auto term = [&](ZQ_IntegerSetIter& i, Get& get) { return get(terms.find(i.v())); };
  switch (c.kind) {
    case Kind::Sigma:
      return zq::setfn::Sigma(terms.set(), term);
    case Kind::Prod:
      return zq::setfn::Prod(terms.set(), c.position, term);
    case Kind::Max:
      return zq::setfn::Max(terms.set(), c.position, c.x, term);
    case Kind::Min:
      return zq::setfn::Min(terms.set(), c.position, c.x, term);
  }
  return kNaN;
}

TEST(SetFunctions, Table) {
  const Case cases[] = {
      {"empty sum", Kind::Sigma, {}, 0, 0, 0.0},
      {"empty product", Kind::Prod, {}, -1, 0, 1.0},
      {"empty product, p = 0", Kind::Prod, {}, 0, 0, 1.0},
      {"empty maximum", Kind::Max, {}, -1, 0, kLowest},
      {"empty minimum", Kind::Min, {}, -1, 0, kHighest},
      {"empty selection", Kind::Max, {}, 0, 0, kLowest},
      {"sum", Kind::Sigma, {0.5, 0.25, 2.0}, 0, 0, 2.75},
      {"product, none left out", Kind::Prod, {2.0, 3.0, 5.0}, -1, 0, 30.0},
      {"product, p = 0 of one member", Kind::Prod, {4.0}, 0, 0, 1.0},
      {"product, p = 1 of three", Kind::Prod, {2.0, 3.0, 5.0}, 1, 0, 10.0},
      {"product, p past the last", Kind::Prod, {2.0, 3.0, 5.0}, 3, 0, 30.0},
      {"product, p below -1", Kind::Prod, {2.0, 3.0}, -7, 0, 6.0},
      {"maximum", Kind::Max, {2.0, 7.0, 3.0}, -1, 0, 7.0},
      {"minimum", Kind::Min, {2.0, 7.0, 3.0}, -1, 0, 2.0},
      {"maximum, k = 1 and x the second term", Kind::Max, {2.0, 7.0, 3.0}, 1, 7.0, 1.0},
      {"maximum, k = 1 and another x", Kind::Max, {2.0, 7.0, 3.0}, 1, 7.000000000000001, 0.0},
      {"maximum, k = 5 of three", Kind::Max, {2.0, 7.0, 3.0}, 5, 7.0, kLowest},
      {"maximum, k below -1", Kind::Max, {2.0, 7.0, 3.0}, -2, 7.0, kLowest},
      {"minimum, k = 0 and x the first term", Kind::Min, {2.0, 7.0, 3.0}, 0, 2.0, 1.0},
      {"minimum, k = 5 of three", Kind::Min, {2.0, 7.0, 3.0}, 5, 2.0, kHighest},
      {"selection of a term that is not a number", Kind::Max, {2.0, kNaN}, 1, kNaN, 0.0},
      // An unordered pair takes the term, and the next ordered one replaces it.
      {"maximum after a NaN", Kind::Max, {5.0, kNaN, 3.0}, -1, 0, 3.0},
      {"minimum after a NaN", Kind::Min, {1.0, kNaN, 3.0}, -1, 0, 3.0},
      // A member whose element is missing contributes nothing; positions still count it.
      {"sum, a missing element", Kind::Sigma, {1.0, kNone, 2.0}, 0, 0, 3.0},
      {"product, a missing element", Kind::Prod, {2.0, kNone, 5.0}, -1, 0, 10.0},
      {"product, p after a missing element", Kind::Prod, {2.0, kNone, 5.0}, 2, 0, 2.0},
      {"maximum, a missing element", Kind::Max, {1.0, kNone}, -1, 0, 1.0},
      {"minimum, only missing elements", Kind::Min, {kNone, kNone}, -1, 0, kHighest},
      {"selection of a missing element", Kind::Max, {1.0, kNone}, 1, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const double got = Evaluate(c);
    EXPECT_TRUE(got == c.expected || (std::isnan(got) && std::isnan(c.expected)))
        << c.what << ": " << got << " instead of " << c.expected;
  }
}

// Several sets walked as one: each combination is one member, the first set outermost, so a position
// counts combinations.
TEST(SetFunctions, SeveralSetsAsOne) {
  const ZQ_StrSetValue phases("V\"L\"");
  const ZQ_IntSetValue members(1, 3);
  std::vector<std::string> order;
  auto term = [&](ZQ_StringSetIter& s, ZQ_IntegerSetIter& i) {
    order.push_back(std::string(s.v()) + std::to_string(i.v()));
    return (s.v()[0] == 'V' ? 10.0 : 100.0) * i.v();
  };
  EXPECT_EQ(zq::setfn::Sigma(zq::setfn::Each(phases, members), term), 660.0);
  EXPECT_EQ(order, (std::vector<std::string>{"V1", "V2", "V3", "L1", "L2", "L3"}));
  // Left out: the fourth combination, L1.
  EXPECT_EQ(zq::setfn::Prod(zq::setfn::Each(phases, members), 3, term), 10.0 * 20 * 30 * 200 * 300);
  EXPECT_EQ(zq::setfn::Max(zq::setfn::Each(phases, members), 4, 200.0, term), 1.0);
}

// The term reads an enclosing loop's member; the set function neither advances that iterator nor
// depends on members the term does not read.
TEST(SetFunctions, EnclosingIteratorsAreReadNotAdvanced) {
  ZQ_IntegerSetIter outer(ZQ_IntSetValue(4, 6));
  ASSERT_TRUE(outer.Next());
  ASSERT_TRUE(outer.Next());
  const ZQ_IntSetValue inner(1, 2);
  auto uses = [&] {
    return zq::setfn::Sigma(inner, [&](ZQ_IntegerSetIter& i) { return i.v() * outer.v(); });
  };
  auto ignores = [&] { return zq::setfn::Sigma(inner, [&](ZQ_IntegerSetIter& i) { return i.v(); }); };
  EXPECT_EQ(uses(), 15.0);
  EXPECT_EQ(outer.v(), 5);
  const double first = ignores();
  ASSERT_TRUE(outer.Next());
  EXPECT_EQ(ignores(), first);
}

// A type's union function: one result for every instance, cleared on each call.
struct Holder {
  ZQ_SetValue members;
  ZQ_SetValue& UnionFn8() {
    static ZQ_SetValue result;
    return zq::setfn::Union(result, members, [&](ZQ_StringSetIter& m) { return m.v(); });
  }
};

TEST(SetFunctions, UnionResultIsSharedAndOverwritten) {
  Holder a{ZQ_StrSetValue("A\"B\"A\"")};
  Holder b{ZQ_StrSetValue("C\"")};
  Holder none{ZQ_SetValue()};
  ZQ_SetValue& kept = a.UnionFn8();
  EXPECT_EQ(kept, ZQ_StrSetValue("A\"B\""));
  ZQ_SetValue& second = b.UnionFn8();
  EXPECT_EQ(&second, &kept);
  EXPECT_EQ(kept, ZQ_StrSetValue("C\""));
  EXPECT_EQ(none.UnionFn8().SetSize(), 0);
}

// Terms that are sets or integers, and a missing set element left out.
TEST(SetFunctions, UnionOfSetsAndIntegers) {
  struct SetCell {
    ZQ_SetValue value;
    const ZQ_SetValue& v() const { return value; }
  };
  const SetCell cells[] = {{ZQ_IntSetValue(1, 2)}, {ZQ_IntSetValue(2, 4)}};
  ZQ_SetValue result;
  zq::setfn::Union(result, ZQ_IntSetValue(1, 3), [&](ZQ_IntegerSetIter& i, Get& get) {
    return get(i.v() <= 2 ? &cells[i.v() - 1] : nullptr);
  });
  EXPECT_EQ(result, ZQ_IntSetValue(1, 4));
  zq::setfn::Union(result, ZQ_IntSetValue(3, 5), [](ZQ_IntegerSetIter& i) { return 10 * i.v(); });
  EXPECT_EQ(result, ZQ_IntSetValue("30\"40\"50\""));
}

}  // namespace
