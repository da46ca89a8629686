// Every named operator and list operator, over integer and text sets, handed to the host and evaluated
// there: the operator the library builds, the host's spelling of it and the host's value agree, and the
// library's own value of the same expression on the current values is the host's to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "library/model/expression_value.h"
#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

struct Operators : zq::Generated<Operators, ZQ_GENERICMODEL> {
  explicit Operators(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, OPERATORS); }
  void Members(zq::Registrar& r) {
    r.add(X, "X");
    r.add(Y, "Y");
  }
  void Equations(zq::EqnWalk& w) {
    Each([&](int k, const char* name, auto expression) { w.eq(k, name, expression); });
  }
  // Hands each equation's statement number, name and expression to `fn`.
  template <class Fn>
  void Each(Fn&& fn) {
    using namespace zq;
    auto byName = [&](ZQ_StringSetIter& c) { return X * (c.v()[0] == 'A' ? 2.0 : 5.0); };
    auto byNumber = [&](ZQ_IntegerSetIter& i) { return Y * i; };
    fn(1, "EqualsZero", EqualsZero(X));
    fn(2, "And", And(X, 0.0));
    fn(3, "Or", Or(X, 0.0));
    fn(4, "Equal", Equal(X, 2.0));
    fn(5, "Greater", Greater(X, Y));
    fn(6, "Less", Less(X, Y));
    fn(7, "GreaterEqual", GreaterEqual(X, 2));
    fn(8, "LessEqual", LessEqual(Y, 2));
    fn(9, "NotEqual", NotEqual(X, Y));
    fn(10, "Negate", Negate(X));
    fn(11, "Latch", Latch(X));
    fn(12, "Int", Int(Y / X));
    fn(13, "Pow", Pow(X, Y));
    fn(14, "Sqrt", Sqrt(Y));
    fn(15, "Exp", Exp(X));
    fn(16, "Ln", Ln(Y));
    fn(17, "Abs", Abs(X - Y));
    fn(18, "Square", Square(Y));
    fn(19, "Max", Max(X, Y));
    fn(20, "Min", Min(X, Y));
    fn(21, "Delay", Delay(X, 1.0));
    fn(22, "Time", Time() + X);
    fn(23, "Sigma", Sigma(numbers, byNumber));
    fn(24, "ProductList", ProductList(numbers, byNumber));
    fn(25, "MaxList", MaxList(numbers, byNumber));
    fn(26, "MinList", MinList(numbers, byNumber));
    fn(27, "SigmaText", SigmaText(names, byName));
    fn(28, "ProductListText", ProductListText(names, byName));
    fn(29, "MaxListText", MaxListText(names, byName));
    fn(30, "MinListText", MinListText(names, byName));
    // One list over the pairs of two sets, the second set inside the first.
    fn(31, "SigmaPairs",
       SigmaPairs<ZQ_StringSetIter, ZQ_IntegerSetIter>(
           names, numbers, [&](ZQ_StringSetIter& c, ZQ_IntegerSetIter& i) { return byName(c) * i; }));
  }
  ZQ_NOTYPE X{true}, Y{true};
  ZQ_IntSetValue numbers{1, 3};
  ZQ_StrSetValue names{"A\"B\""};
};

struct Expected {
  const char* infix;
  double value;
};

using NamedOperators = zq::test::HostTest;

TEST_F(NamedOperators, BuildWhatTheHostSpellsAndEvaluates) {
  Operators model;
  zq::host::Driver().Run(model);
  model.X.SetCurrentValue(2.0);
  model.Y.SetCurrentValue(3.0);
  const Expected expected[] = {
      {"X = 0", 2.0},
      {"X and 0.0", 0.0},
      {"X or 0.0", 1.0},
      {"X == 2.0", 1.0},
      {"X > Y", 0.0},
      {"X < Y", 1.0},
      {"X >= 2", 1.0},
      {"Y <= 2", 0.0},
      {"X <> Y", 1.0},
      {"-X", -2.0},
      {"latch(X)", 1.0},  // the held value handed out as on or off
      {"int(Y / X)", 1.0},
      {"X ^ Y", 8.0},
      {"sqrt(Y)", std::sqrt(3.0)},
      {"exp(X)", std::exp(2.0)},
      {"ln(Y)", std::log(3.0)},
      {"abs(X - Y)", 1.0},
      {"sqr(Y)", 9.0},
      {"max(X, Y)", 3.0},
      {"min(X, Y)", 2.0},
      {"delay(X, 1.0)", 2.0},
      {"time() + X", ZQ_Variable::Time() + 2.0},
      {"sigma(Y * <1>, Y * <2>, Y * <3>)", 18.0},
      {"product(Y * <1>, Y * <2>, Y * <3>)", 162.0},
      {"maxlist(Y * <1>, Y * <2>, Y * <3>)", 9.0},
      {"minlist(Y * <1>, Y * <2>, Y * <3>)", 3.0},
      {"sigma(X * 2.0, X * 5.0)", 14.0},
      {"product(X * 2.0, X * 5.0)", 40.0},
      {"maxlist(X * 2.0, X * 5.0)", 10.0},
      {"minlist(X * 2.0, X * 5.0)", 4.0},
      {"sigma(X * 2.0 * <1>, X * 2.0 * <2>, X * 2.0 * <3>, X * 5.0 * <1>, X * 5.0 * <2>, X * 5.0 * <3>)",
       84.0},
  };
  const auto& emitted = model.Emissions();
  ASSERT_EQ(emitted.size(), std::size(expected));
  std::vector<zq::host::Residual> residuals;
  std::string error;
  ASSERT_TRUE(zq::host::EvaluateResiduals(emitted, &residuals, &error)) << error;
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(zq::host::RenderInfix(emitted[i].tokens), expected[i].infix) << emitted[i].name;
    EXPECT_DOUBLE_EQ(residuals[i].value, expected[i].value) << emitted[i].name;
  }
  zq::test::ExpectWalksAgree(model);

  std::size_t i = 0;
  model.Each([&](int, const char* name, auto expression) {
    zq::Get get;
    const double value = zq::CurrentValue(expression, get);
    EXPECT_FALSE(get.missing()) << name;
    ASSERT_LT(i, residuals.size());
    EXPECT_EQ(value, residuals[i++].value) << name;
  });
}

// A term whose property is missing is a miss, so that a statement valued from the expression is not
// carried out; the rest of the expression is still read.
TEST_F(NamedOperators, AMissingTermIsAMiss) {
  Operators model;
  zq::host::Driver().Run(model);
  model.X.SetCurrentValue(2.0);
  ZQ_NOTYPE* missing = nullptr;
  zq::Get whole, lacking;
  EXPECT_EQ(zq::CurrentValue(zq::Exp(model.X) * model.X, whole), std::exp(2.0) * 2.0);
  EXPECT_FALSE(whole.missing());
  zq::CurrentValue(zq::Exp(model.X) * missing, lacking);
  EXPECT_TRUE(lacking.missing());
}

// A list inside a list, the inner operand reading the outer iterator and its own: each walk makes every
// operand once, and the replayed tree has each iterator where it was when its operand was made.
struct Nested : zq::Generated<Nested, ZQ_GENERICMODEL> {
  explicit Nested(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, NESTEDLISTS); }
  void Members(zq::Registrar& r) { r.add(X, "X"); }
  void Equations(zq::EqnWalk& w) {
    using namespace zq;
    w.eq(1, "Nested", SigmaText(names, [&](ZQ_StringSetIter& c) {
           ++outer;
           const double factor = c.v()[0] == 'A' ? 2.0 : 5.0;
           return Sigma(numbers, [&, factor](ZQ_IntegerSetIter& i) {
             ++inner;
             return X * factor * i;
           });
         }));
  }
  ZQ_NOTYPE X{true};
  ZQ_IntSetValue numbers{1, 2};
  ZQ_StrSetValue names{"A\"B\""};
  int outer = 0, inner = 0;
};

TEST_F(NamedOperators, EachWalkMakesEveryListOperandOnce) {
  Nested model;
  zq::host::Driver driver;
  ASSERT_EQ(driver.Run(model).error, "");
  const struct {
    const char* walk;
    std::function<int()> run;
  } walks[] = {
      {"SetUpEquations", [&] { return driver.SetUpEquations(model); }},
      {"JacPattern", [&] { return driver.JacPattern(model); }},
  };
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.walk);
    model.outer = model.inner = 0;
    EXPECT_EQ(walk.run(), 1);
    EXPECT_EQ(model.outer, 2) << "one per text member";
    EXPECT_EQ(model.inner, 4) << "one per pair of members";
  }
  ASSERT_EQ(model.Emissions().size(), 1u);
  EXPECT_EQ(zq::host::RenderInfix(model.Emissions()[0].tokens),
            "sigma(sigma(X * 2.0 * <1>, X * 2.0 * <2>), sigma(X * 5.0 * <1>, X * 5.0 * <2>))");
  zq::test::ExpectWalksAgree(model);
}

}  // namespace
