// Over every option the liquid-liquid splits branch on: both walks declare the same equations, and every
// procedure equation evaluates on the stand-in mixture to a finite residual whose Jacobian row matches
// differences.
#include <gtest/gtest.h>

#include <tuple>

#include "library/properties/lle.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/lle_support.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/sample.h"

extern "C" ZQ_PROPS_LLE* PROPS_LLEFactory();

namespace {

using zq::test::Instance;

using zq::test::UseComponents;

// Each variant with the model the host drives: the split itself, or the model that holds the split on its
// own liquid state. Key components, when given, are the user's.
template <class Visit>
void ForEachType(const char* keys, Visit&& visit) {
  {
    Instance split(PROPS_LLEFactory());
    if (keys != nullptr) split->KEYCOMPS.SetUserValue(ZQ_StrSetValue(keys));
    visit(*split, *split);
  }
  zq::test::lle::LleHolder holder;
  if (keys != nullptr) holder.SPLIT.KEYCOMPS.SetUserValue(ZQ_StrSetValue(keys));
  visit(holder.SPLIT, holder);
}

using Grid = std::tuple<const char*, const char*, const char*, const char*, const char*, const char*, bool>;

class LleWalks : public zq::test::HostTest, public ::testing::WithParamInterface<Grid> {};

TEST_P(LleWalks, Agree) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  // Each parameter by name, not as a structured binding: clang 14 lets no lambda use one.
  const auto& cell = GetParam();
  const auto& basis = std::get<0>(cell);
  const auto& mode = std::get<1>(cell);
  const auto& polymer = std::get<2>(cell);
  const auto& check = std::get<3>(cell);
  const auto& spec = std::get<4>(cell);
  const auto& kllBasis = std::get<5>(cell);
  const auto& withComponents = std::get<6>(cell);
  UseComponents(withComponents ? std::vector<std::string>{"A", "B", "C"} : std::vector<std::string>{});
  for (const char* keys : {static_cast<const char*>(nullptr), "A\""}) {
    ForEachType(withComponents ? keys : nullptr, [&](ZQ_ModelType& model, ZQ_ModelType& root) {
      SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
      zq::test::flash::SetOptions(model, {{"FLASHBASIS", basis},
                                          {"PROPMODE", mode},
                                          {"POLYMERPROP", polymer},
                                          {"LLSTABILITYCHECK", check},
                                          {"KLLSPEC", spec},
                                          {"KLLBASIS", kllBasis}});
      zq::test::ExpectWalksAgree(root);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, LleWalks,
    ::testing::Combine(::testing::Values("Equation", "SmoothEquation"),
                       ::testing::Values("Rigorous", "Local"), ::testing::Values("No", "Yes"),
                       ::testing::Values("On", "Off"),
                       ::testing::Values("Property method", "Property method, rigorous", "KLL correlation"),
                       ::testing::Values("Mole", "Mass", "StdVol", "Volume"), ::testing::Bool()),
    zq::test::GridName());

using Evaluated = std::tuple<const char*, const char*, const char*>;

class LleEvaluation : public zq::test::HostTest, public ::testing::WithParamInterface<Evaluated> {};

TEST_P(LleEvaluation, RowsMatchDifferences) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  const auto& cell = GetParam();
  const auto& mode = std::get<0>(cell);
  const auto& polymer = std::get<1>(cell);
  const auto& spec = std::get<2>(cell);
  UseComponents({"A", "B"});
  ForEachType("A\"", [&](ZQ_ModelType& model, ZQ_ModelType& root) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    zq::test::flash::SetOptions(model, {{"PROPMODE", mode}, {"POLYMERPROP", polymer}, {"KLLSPEC", spec}});
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(root).jacPattern, 0);
    zq::test::flash::ExpectProcedureRowsMatchDifferences(model, &root);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Options, LleEvaluation,
    ::testing::Combine(::testing::Values("Rigorous", "Local"), ::testing::Values("No", "Yes"),
                       ::testing::Values("Property method", "Property method, rigorous")),
    zq::test::GridName());

}  // namespace
