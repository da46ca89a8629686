// Over every option the three-phase flashes branch on: both walks declare the same equations, and every
// procedure equation evaluates on the stand-in mixture to a finite residual whose Jacobian row matches
// differences.
#include <gtest/gtest.h>

#include <tuple>

#include "host/framework/component_list.h"
#include "library/properties/flash3.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/property_fixture.h"
#include "tests/properties/two_liquid_holder.h"
#include "tests/support/sample.h"

extern "C" ZQ_PROPS_FLASH3* PROPS_FLASH3Factory();
extern "C" ZQ_PROPS_FLASH3_ENTR* PROPS_FLASH3_ENTRFactory();

namespace {

using zq::test::Instance;

const char* const kBases[] = {"Equation",    "SmoothEquation", "Procedure", "ProcedurePH",
                              "ProcedurePV", "ProcedureTV",    "Sequential"};

using zq::test::UseComponents;

// Each variant, with the model the host drives: the flash itself, or the model that holds the external
// flash on its own state.
template <class Visit>
void ForEachType(Visit&& visit) {
  {
    // Each variant sits in its own block, so its Instance is destroyed before the next variant is
    // built; the holder below lives until ForEachType returns.
    Instance flash(PROPS_FLASH3Factory());
    // For a model the host drives directly, the options target and the root are the same object.
    visit(*flash, *flash);
  }
  {
    Instance entropy(PROPS_FLASH3_ENTRFactory());
    visit(*entropy, *entropy);
  }
  zq::test::flash::Flash3Holder holder(zq::test::flash::TwoLiquidOffer::All);
  // Options go to the inner FLASH, while the walks and the run use the holder that owns it.
  visit(holder.FLASH, holder);
}

// The external flash has no polymer option: it is left out of its options.
zq::test::flash::Options Without(zq::test::flash::Options options, ZQ_ModelType& model) {
  // Drops every option whose property the model cannot find, except EFFTYPE, which is always kept;
  // for example, if FindProperty("POLYMERPROP") returns null, that pair is removed.
  std::erase_if(options, [&](const auto& o) {
    return model.FindProperty(o.first.c_str()) == nullptr && o.first != "EFFTYPE";
  });
  return options;
}

using Grid = std::tuple<const char*, const char*, const char*, const char*, bool, bool, bool>;

// Parameters are basis, PROPMODE, POLYMERPROP, EFFTYPE, then three flags: damping versus stability
// check, key components, and a three-component list.
class Flash3Walks : public zq::test::HostTest, public ::testing::WithParamInterface<Grid> {};

TEST_P(Flash3Walks, Agree) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  // Each parameter by name, not as a structured binding: clang 14 lets no lambda use one.
  const auto& cell = GetParam();
  const auto& basis = std::get<0>(cell);
  const auto& mode = std::get<1>(cell);
  const auto& polymer = std::get<2>(cell);
  const auto& efficiency = std::get<3>(cell);
  // A single flag drives two options in opposition: true means damping On with the liquid-liquid
  // stability check Off, and false means the reverse, so the grid never has both on or both off.
  const auto& dampedWithoutCheck = std::get<4>(cell);
  const auto& keys = std::get<5>(cell);
  const auto& withComponents = std::get<6>(cell);
  // When false, the component list is empty, so the walks also run with no components declared.
  UseComponents(withComponents ? std::vector<std::string>{"A", "B", "C"} : std::vector<std::string>{});
  ForEachType([&](ZQ_ModelType& model, ZQ_ModelType& root) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    zq::test::flash::SetOptions(model,
                                Without({{"FLASHBASIS", basis},
                                         {"PROPMODE", mode},
                                         {"POLYMERPROP", polymer},
                                         {"EFFTYPE", efficiency},
                                         {"PROPDAMPING", dampedWithoutCheck ? "On" : "Off"},
                                         {"LLSTABILITYCHECK", dampedWithoutCheck ? "Off" : "On"}},
                                        model),
                                &root);
    // Key components are set only in cells with the keys flag, and after the other options.
    if (keys)
      dynamic_cast<ZQ_VarParamProp*>(model.FindProperty("KEYCOMPS"))->SetUserValue(ZQ_StrSetValue("B\"A\""));
    // Compares the equations both walks declare on the root, so the holder's walk covers its inner
    // flash.
    zq::test::ExpectWalksAgree(root);
  });
}

// 7 bases × 2 modes × 2 polymer settings × 2 efficiency types × 2 × 2 × 2 flags gives 448 cells,
// each run on three model variants when CellWalked admits it.
INSTANTIATE_TEST_SUITE_P(Options, Flash3Walks,
                         ::testing::Combine(::testing::ValuesIn(kBases),
                                            ::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes"),
                                            ::testing::Values("Vaporization", "Murphree"), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Bool()),
                         zq::test::GridName());

using Evaluated = std::tuple<const char*, const char*, const char*, const char*>;

class Flash3Evaluation : public zq::test::HostTest, public ::testing::WithParamInterface<Evaluated> {};

// Uses a fixed two-component list and no flag axes, so only the four option axes vary.
TEST_P(Flash3Evaluation, RowsMatchDifferences) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  const auto& cell = GetParam();
  const auto& basis = std::get<0>(cell);
  const auto& mode = std::get<1>(cell);
  const auto& polymer = std::get<2>(cell);
  const auto& efficiency = std::get<3>(cell);
  UseComponents({"A", "B"});
  ForEachType([&](ZQ_ModelType& model, ZQ_ModelType& root) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    zq::test::flash::SetOptions(
        model,
        Without(
            {{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"POLYMERPROP", polymer}, {"EFFTYPE", efficiency}},
            model),
        &root);
    // Key components are set in every cell here, because the evaluation needs them.
    dynamic_cast<ZQ_VarParamProp*>(model.FindProperty("KEYCOMPS"))->SetUserValue(ZQ_StrSetValue("B\""));
    zq::host::Driver driver;
    // A failed ASSERT inside the lambda returns only from the lambda, so the remaining variants
    // still run.
    ASSERT_GE(driver.Run(root).jacPattern, 0);
    // Compares each procedure equation's Jacobian row against numerical differences on the same
    // model and root.
    zq::test::flash::ExpectProcedureRowsMatchDifferences(model, &root);
  });
}

// Sequential is left out, giving 6 × 2 × 2 × 2 = 48 cells.
INSTANTIATE_TEST_SUITE_P(Options, Flash3Evaluation,
                         ::testing::Combine(::testing::Values("Equation", "SmoothEquation", "Procedure",
                                                              "ProcedurePH", "ProcedurePV", "ProcedureTV"),
                                            ::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes"),
                                            ::testing::Values("Vaporization", "Murphree")),
                         zq::test::GridName());

}  // namespace
