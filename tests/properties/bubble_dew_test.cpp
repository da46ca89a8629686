// The bubble-point and dew-point submodels: their properties and statements, the equations of both
// property methods, the closure each sums, the empty and one-member component sets, and the evaluation of
// their procedure equations on the stand-in mixture.
#include "library/properties/bubble_dew.h"

#include <gtest/gtest.h>

#include "tests/properties/flash2_support.h"
#include "tests/support/case_name.h"

extern "C" ZQ_PROPS_BUB2* PROPS_BUB2Factory();
extern "C" ZQ_PROPS_DEW2* PROPS_DEW2Factory();

namespace {

using zq::test::Instance;
using zq::test::flash::EmittedNames;
using zq::test::flash::Expand;
using zq::test::flash::Tree;

class BubbleDew : public zq::test::HostTest {};

// Runs `check` on a fresh bubble point and a fresh dew point; `closed` is the composition each one sums.
template <class Check>
void ForBoth(Check&& check) {
  {
    Instance bubble(PROPS_BUB2Factory());
    check(static_cast<ZQ_ModelType&>(*bubble), "Y");
  }
  Instance dew(PROPS_DEW2Factory());
  check(static_cast<ZQ_ModelType&>(*dew), "X");
}

TEST_F(BubbleDew, RegisterTwentyPropertiesAndFixHalf) {
  ForBoth([](ZQ_ModelType& model, const char*) {
    std::vector<std::string> names = zq::test::PropertyNames(model);
    EXPECT_EQ(
        names,
        (std::vector<std::string>{
            "GLOBALPROPMODE", "P_MAX", "P_MIN", "T_MAX", "T_MIN", "PROPMODE", "T",   "P", "X",     "Y",
            "HALF",           "HL",    "HV",    "RHOL",  "RHOV",  "MWL",      "MWV", "K", "RHOML", "DSID"}));
    model.SetDims();
    const std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(model.ExecuteAssignments(100, 0), 0);
    EXPECT_EQ(zq::test::flash::Statements(mark),
              (std::vector<std::string>{"1 GLOBALPROPMODE", "2 P_MAX", "3 P_MIN", "4 T_MAX", "5 T_MIN",
                                        "6 PROPMODE", "7 T.LOWER", "8 T.UPPER", "9 P.LOWER", "10 P.UPPER",
                                        "11 X(A)", "11 X(B)", "11 X(C)", "12 Y(A)", "12 Y(B)", "12 Y(C)",
                                        "13 HALF", "14 HALF.SPEC"}));
    auto* half = dynamic_cast<ZQ_FRACTION*>(model.FindProperty("HALF"));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Real(), 0.5);
    EXPECT_EQ(half->SPEC().v(), SpecFixed);
  });
}

struct MethodCase {
  const char* mode;
  std::vector<std::string> block3;
};
void PrintTo(const MethodCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "mode", c.mode, "block3", c.block3);
}

class BubbleDewMethods : public BubbleDew, public ::testing::WithParamInterface<MethodCase> {};

// 2n + 8 equations with the rigorous method, 2n + 9 with the local one; "rigorous" in any case is rigorous.
TEST_P(BubbleDewMethods, DeclareTheirBranch) {
  const MethodCase& c = GetParam();
  ForBoth([&](ZQ_ModelType& model, const char*) {
    SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
    zq::test::flash::SetOptions(model, {{"PROPMODE", c.mode}});
    zq::host::Driver driver;
    const zq::host::DriveResult r = driver.Run(model);
    std::vector<std::string> expected = Expand({"Equilibrium1*3", "Equilibrium2"});
    for (const std::string& name : Expand(c.block3)) expected.push_back(name);
    EXPECT_EQ(EmittedNames(model), expected);
    const std::vector<int> groups = zq::test::flash::EmittedGroups(model, r.groupBase);
    EXPECT_EQ(std::vector<int>(groups.begin(), groups.begin() + 4), (std::vector<int>{1, 1, 1, 2}));
    for (std::size_t i = 4; i < groups.size(); ++i) EXPECT_EQ(groups[i], 3) << expected[i];
    zq::test::ExpectWalksAgree(model);
    zq::test::flash::ExpectProcedureRowsMatchDifferences(model);
  });
}

const std::vector<std::string> kRigorous{"Rig_enth_mol_vap",  "Rig_dens_mol_vap",  "Rig_dens_mol_liq",
                                         "Rig_mole_dens_liq", "Rig_enth_mol_liq1", "Rig_kvalues*3",
                                         "Rig_molweight1",    "Rig_molweight2"};
const std::vector<std::string> kLocal{"Local_flash2_par",    "Local_enth_mol_vap",   "Local_dens_mol_vap",
                                      "Local_enth_mol_liq1", "Local_dens_mass_liq1", "Loc_mole_dens_liq",
                                      "Local_molewt_liq1",   "Local_molewt_vap",     "Local_kvalues1*3"};

INSTANTIATE_TEST_SUITE_P(Modes, BubbleDewMethods,
                         ::testing::Values(MethodCase{"Rigorous", kRigorous},
                                           MethodCase{"rigorous", kRigorous}, MethodCase{"Local", kLocal},
                                           MethodCase{"Anything", kLocal}),
                         zq::test::NameBy(&MethodCase::mode));

// Each procedure site of both methods with its class, mode, component list and flag, and what it passes by
// value: the fit takes HALF in place of a liquid fraction and the damping integer 0, the local liquid
// procedures the liquid number 1.
TEST_F(BubbleDew, ProcedureSitesPassTheirModesFlagsAndConstants) {
  const std::vector<std::string> rigorous{
      "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP mode 0 list flag 0 (& & &)",
      "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP mode 0 list flag 0 (& & &)",
      "Rig_dens_mol_liq: ZQProc_PDENS_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Rig_enth_mol_liq1: ZQProc_PENTH_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Rig_kvalues: ZQProc_PKVALUES mode 0 list flag 0 (& & & &)",
      "Rig_molweight1: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)",
      "Rig_molweight2: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)"};
  const std::vector<std::string> local{
      "Local_flash2_par: ZQProc_PFLASH2_PAR mode 10 list flag 1 (& & & & & & & & & & & & 0)",
      "Local_enth_mol_vap: ZQProc_PENTH_MOL_VAPL mode 0 nolist flag 0 (& & & &)",
      "Local_dens_mol_vap: ZQProc_PDENS_MOL_VAPL mode 0 nolist flag 0 (& & &)",
      "Local_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL mode 0 nolist flag 0 (& & & 1)",
      "Local_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL mode 0 nolist flag 0 (& & 1)",
      "Local_molewt_liq1: ZQProc_PMOLWEIGHTL mode 0 nolist flag 0 (& &)",
      "Local_molewt_vap: ZQProc_PMOLWEIGHTL mode 0 nolist flag 0 (& &)",
      "Local_kvalues1: ZQProc_PKVALUESL mode 0 nolist flag 0 (& & & 1)"};
  for (const char* mode : {"Rigorous", "Local"}) {
    ForBoth([&](ZQ_ModelType& model, const char*) {
      SCOPED_TRACE(std::string(model.ZQ_DefaultDESCRIPTION()) + " " + mode);
      zq::test::flash::SetOptions(model, {{"PROPMODE", mode}});
      zq::host::Driver driver;
      ASSERT_GE(driver.Run(model).jacPattern, 0);
      EXPECT_EQ(zq::test::flash::Sites(model), std::string(mode) == "Local" ? local : rigorous);
    });
  }
}

// The rigorous K values are called with the key of their type, one for the bubble point and another for
// the dew point.
TEST_F(BubbleDew, TheRigorousKValuesCarryTheKeyOfTheirType) {
  Instance bubble(PROPS_BUB2Factory());
  Instance dew(PROPS_DEW2Factory());
  for (auto [model, key] : {std::pair<ZQ_ModelType*, int>{&*bubble, 119744632}, {&*dew, 119750136}}) {
    SCOPED_TRACE(model->ZQ_DefaultDESCRIPTION());
    zq::test::flash::SetOptions(*model, {{"PROPMODE", "Rigorous"}});
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(*model).jacPattern, 0);
    EXPECT_EQ(zq::test::flash::Keys(*model, "Rig_kvalues"), std::vector<int>(3, key));
  }
}

// The closure sums the vapour at the bubble point and the liquid at the dew point, with -1.0 first; over
// one member and over none.
TEST_F(BubbleDew, TheClosureSumsItsOwnComposition) {
  struct Case {
    std::vector<std::string> components;
    int equations;
  } cases[] = {{{"A"}, 10}, {{}, 8}};
  for (const Case& c : cases) {
    zq::host::Flowsheet::Current().SetComponents("Default", c.components);
    ForBoth([&](ZQ_ModelType& model, const char* closed) {
      SCOPED_TRACE(model.ZQ_DefaultDESCRIPTION());
      zq::host::Driver driver;
      const std::size_t mark = zq::test::JournalMark();
      EXPECT_EQ(driver.Run(model).setUpEquations, c.equations);
      const std::string sum = c.components.empty() ? "" : std::string(closed) + "(A)";
      EXPECT_EQ(Tree(model, "Equilibrium2"), "-1.0 + sigma(" + sum + ")");
      if (c.components.empty()) {
        for (const std::string& s : zq::test::flash::Statements(mark))
          EXPECT_EQ(s.find('('), std::string::npos) << "no element to assign over an empty set: " << s;
      }
      zq::test::ExpectWalksAgree(model);
    });
  }
}

// With the rigorous method neither HALF nor DSID enters an equation.
TEST_F(BubbleDew, TheRigorousMethodLeavesHalfAndTheIdentifierOut) {
  ForBoth([](ZQ_ModelType& model, const char*) {
    zq::host::Driver driver;
    driver.Run(model);
    for (const auto& e : model.Emissions())
      for (const auto& t : e.tokens) EXPECT_TRUE(t.text != "HALF" && t.text != "DSID") << e.name;
    for (const auto& d : model.Declarations())
      for (const ZQ_Containable* term : d.nonZeros)
        EXPECT_TRUE(std::string(term->Name()) != "HALF" && std::string(term->Name()) != "DSID");
  });
}

TEST_F(BubbleDew, SumFunctionsAddTheirClosedComposition) {
  Instance bubble(PROPS_BUB2Factory());
  Instance dew(PROPS_DEW2Factory());
  bubble->SetDims();
  dew->SetDims();
  const double values[] = {0.125, 0.25, 0.5};
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    bubble->Y(c).SetCurrentValue(values[k]);
    dew->X(c).SetCurrentValue(values[k]);
    ++k;
  }
  EXPECT_EQ(bubble->Sigma120165472(), 0.875);
  EXPECT_EQ(dew->Sigma120173088(), 0.875);
}

}  // namespace
