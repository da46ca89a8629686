// The command-line host on the single-phase property submodels: every type shows in full with its
// procedure equations evaluated, and an external-state type inside its enclosing model.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"
#include "tests/support/zqhost.h"

namespace {

using zq::test::RunZqhost;
using zq::test::ShowCase;
using zq::test::ZqhostRun;

// Runs the zqhost host on each single-phase property type with its arguments, through a shared
// helper. Each run's output must contain the listed fragments, and every evaluated residual must
// be finite. Rows that set PROPMODE or VALIDPHASES select the mode the expected equations belong
// to. The external-state liquid rows also check its links to the T, P and X of its enclosing
// model. A last test names a holder type that is not exported and expects status 2 with that name
// in the message.
class ZqhostProperties : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ZqhostProperties, ShowsTheTypeWithFiniteResiduals) {
  zq::test::ExpectShownWithFiniteResiduals(GetParam().arguments, GetParam().shown);
}

// Each row's argument string is also its test name. The 'SetUpEquations n, JacPattern n' fragments
// pin the equation and pattern counts for that component list, and the --inside row moves the
// links to PROPS_LIQ_ENTR.
INSTANTIATE_TEST_SUITE_P(
    Types, ZqhostProperties,
    ::testing::Values(
        ShowCase{"show PROPS_VAPOR --components A,B,C --eval",
                 {"Rig_enth_mol_vap[1]  g+1", "Rig_molweight[1]  g+2", "SetUpEquations 3, JacPattern 3"}},
        ShowCase{"show PROPS_VAP_ENTR --components A,B --eval --set PROPMODE=Local",
                 {"Loc_entr_mol_vap[1]  g+3", "SetUpEquations 6, JacPattern 6"}},
        ShowCase{"show PROPS_SOLID --components A,B,C --eval",
                 {"Rig_dens_mol_sol[1]  g+2", "SetUpEquations 3"}},
        ShowCase{"show PROPS_LIQUID --components A,B,C --eval",
                 {"Rig_dens_mass_liq  g+1  RHOM / MW - RHO", "SetUpEquations 4, JacPattern 4"}},
        ShowCase{"show PROPS_LIQ_ENTR --components A,B,C --eval --set PROPMODE=Local",
                 {"Loc_entr_par[1]  g+1", "SetUpEquations 7, JacPattern 7"}},
        ShowCase{"show PROPS_ENTR --components A,B,C --eval --set VALIDPHASES=Vapor-Liquid-Liquid",
                 {"Molar_Entropy  g+1", "SetUpEquations 4, JacPattern 4"}},
        // The external-state liquid goes inside a liquid submodel, whose T, P and X it links to and assigns.
        ShowCase{"show PROPS_LIQUID_EXT --components A,B,C,D --eval",
                 {"Links\n  P -> P of Model PROPS_LIQUID V8.8\n  T -> T of Model PROPS_LIQUID V8.8\n"
                  "  X -> X of Model PROPS_LIQUID V8.8",
                  "X(D) := 0.25", "SetUpEquations 4, JacPattern 4"}},
        ShowCase{"show PROPS_LIQUID_EXT --inside PROPS_LIQ_ENTR --components A --eval",
                 {"T -> T of Model PROPS_LIQ_ENTR V8.8", "SetUpEquations 4"}}),
    zq::test::NameBy(&ShowCase::arguments));

TEST(ZqhostPropertiesInside, RefusesAHolderTheLibraryDoesNotExport) {
  ZqhostRun run = RunZqhost("show PROPS_LIQUID_EXT --inside NO_SUCH_TYPE");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("no type 'NO_SUCH_TYPE'"), std::string::npos) << run.out;
}

}  // namespace
