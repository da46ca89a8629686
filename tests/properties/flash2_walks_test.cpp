// Over every option the flashes branch on: both walks declare the same equations, and every procedure
// equation evaluates on the stand-in mixture to a finite residual whose Jacobian row matches differences.
#include <gtest/gtest.h>

#include <tuple>

#include "host/framework/component_list.h"
#include "library/properties/flash2.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/sample.h"

// The plain and entropy flashes come from these C-linkage factories. ForEachType calls each one
// once and wraps the result in an Instance.
extern "C" ZQ_PROPS_FLASH2* PROPS_FLASH2Factory();
extern "C" ZQ_PROPS_FLASH2_ENTR* PROPS_FLASH2_ENTRFactory();

namespace {

using zq::test::Instance;
using zq::test::flash::Options;

// These are the seven FLASHBASIS values of the walk grid, "Sequential" among them. The evaluation
// grid below leaves "Sequential" out.
const char* const kBases[] = {"Equation",    "SmoothEquation", "Procedure", "ProcedurePH",
                              "ProcedurePV", "ProcedureTV",    "Sequential"};

using zq::test::UseComponents;

// Each variant, with the model the host drives: the flash itself, or the model that holds the flash on
// its own state.
template <class Visit>
void ForEachType(Visit&& visit) {
  {
    // Each Instance sits in its own block, so it is destroyed before the next variant is built.
    // The holder lives until the function returns.
    Instance flash(PROPS_FLASH2Factory());
    visit(*flash, *flash);
  }
  {
    Instance entropy(PROPS_FLASH2_ENTRFactory());
    visit(*entropy, *entropy);
  }
  // For the holder, the options and the trace go to its FLASH member, while the holder itself is
  // passed as the root that the host drives and walks.
  zq::test::flash::Flash2Holder holder(zq::test::flash::Offer::All);
  visit(holder.FLASH, holder);
}

using Grid = std::tuple<const char*, const char*, const char*, const char*, const char*, bool>;

class Flash2Walks : public zq::test::HostTest, public ::testing::WithParamInterface<Grid> {};

TEST_P(Flash2Walks, Agree) {
  // The grid has 7 × 2 × 2 × 2 × 2 × 2 = 224 cells. CellWalked picks the ones this build runs, and
  // every other cell is reported as skipped rather than passed.
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  // Each parameter by name, not as a structured binding: clang 14 lets no lambda use one.
  const auto& cell = GetParam();
  const auto& basis = std::get<0>(cell);
  const auto& mode = std::get<1>(cell);
  const auto& polymer = std::get<2>(cell);
  const auto& efficiency = std::get<3>(cell);
  const auto& damping = std::get<4>(cell);
  const auto& withComponents = std::get<5>(cell);
  // When the last field is false, the component list is empty, so the two walks must also agree
  // with no components at all.
  UseComponents(withComponents ? std::vector<std::string>{"A", "B", "C"} : std::vector<std::string>{});
  ForEachType([&](ZQ_ModelType& model, ZQ_ModelType& root) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    // The options go to the model that owns them, and the root is passed along as the model the
    // host drives. For the two standalone variants the root is the same object as the model.
    zq::test::flash::SetOptions(model,
                                {{"FLASHBASIS", basis},
                                 {"PROPMODE", mode},
                                 {"POLYMERPROP", polymer},
                                 {"EFFTYPE", efficiency},
                                 {"PROPDAMPING", damping}},
                                &root);
    zq::test::ExpectWalksAgree(root);
  });
}

// GridName names each instantiated test after the values of its cell.
INSTANTIATE_TEST_SUITE_P(Options, Flash2Walks,
                         ::testing::Combine(::testing::ValuesIn(kBases),
                                            ::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes"),
                                            ::testing::Values("Vaporization", "Murphree"),
                                            ::testing::Values("Off", "On"), ::testing::Bool()),
                         zq::test::GridName());

using Evaluated = std::tuple<const char*, const char*, const char*, const char*>;

class Flash2Evaluation : public zq::test::HostTest, public ::testing::WithParamInterface<Evaluated> {};

TEST_P(Flash2Evaluation, RowsMatchDifferences) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  const auto& cell = GetParam();
  const auto& basis = std::get<0>(cell);
  const auto& mode = std::get<1>(cell);
  const auto& polymer = std::get<2>(cell);
  const auto& efficiency = std::get<3>(cell);
  // Both components are fixed here, so only the four option fields vary between cells.
  UseComponents({"A", "B"});
  ForEachType([&](ZQ_ModelType& model, ZQ_ModelType& root) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    zq::test::flash::SetOptions(
        model, {{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"POLYMERPROP", polymer}, {"EFFTYPE", efficiency}},
        &root);
    zq::host::Driver driver;
    // An ASSERT inside the lambda returns only from the lambda. A failed driver run for one
    // variant therefore still lets the later variants be evaluated.
    ASSERT_GE(driver.Run(root).jacPattern, 0);
    zq::test::flash::ExpectProcedureRowsMatchDifferences(model, &root);
  });
}

// This grid has six bases × 2 × 2 × 2 = 48 cells. Neither "Sequential" nor PROPDAMPING is varied
// here, and the component list is always A and B.
INSTANTIATE_TEST_SUITE_P(Options, Flash2Evaluation,
                         ::testing::Combine(::testing::Values("Equation", "SmoothEquation", "Procedure",
                                                              "ProcedurePH", "ProcedurePV", "ProcedureTV"),
                                            ::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes"),
                                            ::testing::Values("Vaporization", "Murphree")),
                         zq::test::GridName());

}  // namespace
