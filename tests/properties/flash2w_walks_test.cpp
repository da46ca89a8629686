// Over every option the free-water flashes branch on and every place of the water in the list: both walks
// declare the same equations, every procedure equation evaluates on the stand-in mixture to a finite
// residual whose Jacobian row matches differences, and the command-line host shows each type in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "library/properties/flash2w.h"
#include "tests/properties/flash2w_support.h"
#include "tests/properties/two_liquid_holder.h"
#include "tests/support/sample.h"
#include "tests/support/zqhost.h"

extern "C" ZQ_PROPS_FLASH2W* PROPS_FLASH2WFactory();
extern "C" ZQ_PROPS_FLASH2W_ENTR* PROPS_FLASH2W_ENTRFactory();

namespace {

using zq::test::Instance;
using zq::test::flash::Flash2WHolder;
using zq::test::flash::UseComponents;

const char* const kBases[] = {"Equation",    "SmoothEquation", "Procedure", "ProcedurePH",
                              "ProcedurePV", "ProcedureTV",    "Sequential"};

// The water first, in the middle, last, alone; and a list without it, which only the procedure bases
// accept.
const std::vector<std::string> kLists[] = {{"Water", "A", "B"}, {"A", "Water", "B"}, {"A", "B", "Water"},
                                           {"Water"},           {"A", "B"},          {}};

// Each variant, with the model the host drives: the flash itself, or the model that holds the flash on
// its own state.
template <class Visit>
void ForEachType(Visit&& visit) {
  {
    Instance flash(PROPS_FLASH2WFactory());
    visit(*flash, *flash);
  }
  {
    Instance entropy(PROPS_FLASH2W_ENTRFactory());
    visit(*entropy, *entropy);
  }
  Flash2WHolder holder;
  visit(holder.FLASH, holder);
}

bool EquationBasis(const std::string& basis) { return basis == "Equation" || basis == "SmoothEquation"; }

using Grid = std::tuple<const char*, const char*, const char*, const char*, const char*, int>;

class Flash2WWalks : public zq::test::HostTest, public ::testing::WithParamInterface<Grid> {};

TEST_P(Flash2WWalks, Agree) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  // Each parameter by name, not as a structured binding: clang 14 lets no lambda use one.
  const auto& cell = GetParam();
  const auto& basis = std::get<0>(cell);
  const auto& mode = std::get<1>(cell);
  const auto& polymer = std::get<2>(cell);
  const auto& efficiency = std::get<3>(cell);
  const auto& damping = std::get<4>(cell);
  const auto& list = std::get<5>(cell);
  const std::vector<std::string>& components = kLists[list];
  UseComponents(components);
  const bool hasWater = std::find(components.begin(), components.end(), "Water") != components.end();
  ForEachType([&](ZQ_ModelType& model, ZQ_ModelType& root) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    zq::test::flash::Options options{{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"PROPDAMPING", damping}};
    if (model.FindProperty("POLYMERPROP") != nullptr) options.push_back({"POLYMERPROP", polymer});
    options.push_back({"EFFTYPE", efficiency});
    zq::test::flash::SetOptions(model, options, &root);
    if (hasWater || !EquationBasis(basis)) {
      zq::test::ExpectWalksAgree(root);
      return;
    }
    // Without the water the equation bases fail both walks alike.
    zq::host::Driver driver;
    driver.Run(root);
    EXPECT_EQ(model.SetUpEquations(), zq::kFail);
  });
}

INSTANTIATE_TEST_SUITE_P(Options, Flash2WWalks,
                         ::testing::Combine(::testing::ValuesIn(kBases),
                                            ::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes"),
                                            ::testing::Values("Vaporization", "Murphree"),
                                            ::testing::Values("Off", "On"), ::testing::Range(0, 6)),
                         zq::test::GridName());

using Evaluated = std::tuple<const char*, const char*, const char*, const char*>;

class Flash2WEvaluation : public zq::test::HostTest, public ::testing::WithParamInterface<Evaluated> {};

TEST_P(Flash2WEvaluation, RowsMatchDifferences) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  const auto& cell = GetParam();
  const auto& basis = std::get<0>(cell);
  const auto& mode = std::get<1>(cell);
  const auto& polymer = std::get<2>(cell);
  const auto& efficiency = std::get<3>(cell);
  UseComponents({"A", "Water"});
  ForEachType([&](ZQ_ModelType& model, ZQ_ModelType& root) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    zq::test::flash::Options options{{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"EFFTYPE", efficiency}};
    if (model.FindProperty("POLYMERPROP") != nullptr) options.push_back({"POLYMERPROP", polymer});
    zq::test::flash::SetOptions(model, options, &root);
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(root).jacPattern, 0);
    zq::test::flash::ExpectProcedureRowsMatchDifferences(model, &root);
  });
}

INSTANTIATE_TEST_SUITE_P(Options, Flash2WEvaluation,
                         ::testing::Combine(::testing::Values("Equation", "SmoothEquation", "Procedure",
                                                              "ProcedurePH", "ProcedurePV", "ProcedureTV"),
                                            ::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes"),
                                            ::testing::Values("Vaporization", "Murphree")),
                         zq::test::GridName());

TEST(Flash2WZqhost, ShowsEveryTypeWithFiniteResiduals) {
  const char* const shows[] = {
      "show PROPS_FLASH2W --components A,Water,B --eval",
      "show PROPS_FLASH2W --components Water --set PROPMODE=Local --eval",
      "show PROPS_FLASH2W --components A,B --set FLASHBASIS=ProcedurePH --eval",
      "show PROPS_FLASH2W_ENTR --components Water,A --eval",
      "show PROPS_FLASH2W_ENTR --components A,B --set FLASHBASIS=Procedure --eval",
      "show PROPS_FLASH2W_EXT --components A,B,Water --eval",
      "show PROPS_FLASH2W_EXT --components A,B --set FLASHBASIS=ProcedureTV --eval",
  };
  for (const char* arguments : shows) zq::test::ExpectShownWithFiniteResiduals(arguments);
}

// Without the water component the equation bases cannot be declared: zqhost shows both walks failing.
TEST(Flash2WZqhost, ShowsTheFailureWhenTheWaterIsNotAComponent) {
  const zq::test::ZqhostRun run = zq::test::RunZqhost("show PROPS_FLASH2W --components A,B");
  EXPECT_NE(run.out.find("SetUpEquations -1, JacPattern -1"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("FW_Constraint"), std::string::npos) << run.out;
}

}  // namespace
