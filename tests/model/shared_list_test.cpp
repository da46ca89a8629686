// A list stated once before a loop (zq::Shared) and used by every statement of the loop stands for the same
// list written in each statement: the same declarations and trees, its operands made once per walk instead
// of once per statement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/model/expression_value.h"
#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

enum class Form { Inline, Shared, Kept };

// X × i, counting the operands made.
struct TimesX {
  ZQ_NOTYPE* x;
  int* made;
  auto operator()(ZQ_IntegerSetIter& i) const {
    ++*made;
    return *x * i;
  }
};

struct Lists : zq::Generated<Lists, ZQ_GENERICMODEL> {
  Lists() { Construct(); }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, SHAREDLISTS); }
  void Members(zq::Registrar& r) {
    r.add(X, "X");
    r.add(Y, "Y");
  }
  void Equations(zq::EqnWalk& w) {
    using namespace zq;
    auto pair = [&](ZQ_StringSetIter& c, ZQ_IntegerSetIter& i) {
      ++madePairs;
      return X * (c.v()[0] == 'A' ? 2.0 : 5.0) * i;
    };
    // Each statement of the loop reads both lists; the second statement reads the sum twice.
    auto loop = [&](const auto& sum, const auto& pairs) {
      w.forEachText(names, [&](ZQ_StringSetIter& c) {
        w.eq(1, "First", Y * sum - pairs * (c.v()[0] == 'A' ? 1.0 : 3.0));
        w.eq(2, "Second", sum - sum * X);
      });
    };
    switch (form) {
      case Form::Inline:
        // The pairs' second set is made for the list alone.
        loop(Sigma(numbers, TimesX{&X, &made}),
             SigmaPairs<ZQ_StringSetIter, ZQ_IntegerSetIter>(names, ZQ_IntSetValue(1, 2), pair));
        break;
      case Form::Shared: {
        const auto sum = Shared(Sigma(numbers, TimesX{&X, &made}));
        const auto pairs =
            Shared(SigmaPairs<ZQ_StringSetIter, ZQ_IntegerSetIter>(names, ZQ_IntSetValue(1, 2), pair));
        loop(sum, pairs);
        break;
      }
      case Form::Kept: {
        // The sum kept by the model from one walk to the next.
        const auto pairs =
            Shared(SigmaPairs<ZQ_StringSetIter, ZQ_IntegerSetIter>(names, ZQ_IntSetValue(1, 2), pair));
        loop(kept, pairs);
        break;
      }
    }
  }
  ZQ_NOTYPE X{true}, Y{true};
  ZQ_IntSetValue numbers{1, 3};
  ZQ_StrSetValue names{"A\"B\"C\""};
  Form form = Form::Inline;
  int made = 0, madePairs = 0;
  zq::SharedList<zq::ListOver<EOpSigma, ZQ_IntegerSetIter, TimesX>> kept{
      zq::Sigma(numbers, TimesX{&X, &made})};
};

using SharedLists = zq::test::HostTest;

std::vector<std::string> Trees(const Lists& model) {
  std::vector<std::string> trees;
  for (const auto& e : model.Emissions()) trees.push_back(e.name + ": " + zq::host::RenderInfix(e.tokens));
  return trees;
}

TEST_F(SharedLists, StandForTheListWrittenInEveryStatementAndAreMadeOncePerWalk) {
  Lists model;
  zq::host::Driver driver;
  ASSERT_EQ(driver.Run(model).error, "");
  const auto declared = model.Declarations();
  const auto trees = Trees(model);
  ASSERT_EQ(trees.size(), 6u);
  EXPECT_EQ(trees[0],
            "First: Y * sigma(X * <1>, X * <2>, X * <3>) - sigma(X * 2.0 * <1>, X * 2.0 * <2>, "
            "X * 5.0 * <1>, X * 5.0 * <2>, X * 5.0 * <1>, X * 5.0 * <2>) * 1.0");

  const struct {
    Form form;
    int made, madePairs;  // operands made by one walk
  } forms[] = {
      {Form::Inline, 3 * 3 * 3, 3 * 6},  // three members, three sums and one list of pairs per member
      {Form::Shared, 3, 6},
      {Form::Kept, 3, 6},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(static_cast<int>(f.form));
    model.form = f.form;
    for (const auto& walk : {std::function<int()>([&] { return driver.SetUpEquations(model); }),
                             std::function<int()>([&] { return driver.JacPattern(model); })}) {
      model.made = model.madePairs = 0;
      EXPECT_EQ(walk(), 6);
      EXPECT_EQ(model.made, f.made);
      EXPECT_EQ(model.madePairs, f.madePairs);
    }
    ASSERT_EQ(model.Declarations().size(), declared.size());
    // Each walk of the driver numbers its groups on from the last.
    const int shift = model.Declarations()[0].group - declared[0].group;
    for (std::size_t i = 0; i < declared.size(); ++i) {
      EXPECT_EQ(model.Declarations()[i].group - shift, declared[i].group) << i;
      EXPECT_EQ(model.Declarations()[i].nonZeros, declared[i].nonZeros) << i;
    }
    EXPECT_EQ(Trees(model), trees);
    zq::test::ExpectWalksAgree(model);
  }
}

// The value of an expression holding a shared list is the list's.
TEST_F(SharedLists, ValueIsTheListsValue) {
  Lists model;
  zq::host::Driver().Run(model);
  model.X.SetCurrentValue(2.0);
  model.Y.SetCurrentValue(3.0);
  const auto sum = zq::Shared(zq::Sigma(model.numbers, TimesX{&model.X, &model.made}));
  zq::Get get;
  EXPECT_EQ(zq::CurrentValue(model.Y * sum, get), 3.0 * (2.0 + 4.0 + 6.0));
  EXPECT_FALSE(get.missing());
}

}  // namespace
