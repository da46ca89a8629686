// The vapour submodels: the default run against their tables, every option they branch on, and the
// entropy type chained to its base.
#include "library/properties/vapor.h"

#include <gtest/gtest.h>

#include "tests/properties/property_fixture.h"
#include "tests/support/case_name.h"

extern "C" ZQ_PROPS_VAPOR* PROPS_VAPORFactory();
extern "C" ZQ_PROPS_VAP_ENTR* PROPS_VAP_ENTRFactory();

namespace {

using zq::test::Equations;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Statements;

class Vapor : public zq::test::PropertyTest {};

TEST_F(Vapor, DefaultRunFollowsTheTables) {
  Instance m(PROPS_VAPORFactory());
  std::vector<std::string> names = zq::test::PropertyNames(*m);
  EXPECT_EQ(names, (std::vector<std::string>{"GLOBALPROPMODE", "P_MAX", "P_MIN", "T_MAX", "T_MIN", "PROPMODE",
                                             "T", "P", "Y", "H", "RHO", "MW", "DSID", "POLYMERPROP",
                                             "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"}));
  EXPECT_STREQ(m->PROPMODE.Description(), "Property calculation method");
  EXPECT_STREQ(m->T_MIN.Description(), "Temperature lower limit (C)");

  m->SetDims();
  std::size_t mark = JournalMark();
  EXPECT_EQ(m->ExecuteAssignments(5, 2), 0);
  EXPECT_EQ(Statements(mark),
            (std::vector<std::string>{
                "stmt 1 GLOBALPROPMODE := \"Rigorous\"", "stmt 2 P_MAX := 500", "stmt 3 P_MIN := 1e-5",
                "stmt 4 T_MAX := 9726.85", "stmt 5 T_MIN := -253.15", "stmt 6 PROPMODE := \"Rigorous\"",
                "stmt 7 T.LOWER := -253.15", "stmt 8 T.UPPER := 9726.85", "stmt 9 P.LOWER := 1e-5",
                "stmt 10 P.UPPER := 500", "stmt 11 Y(A) := 0.3333333333333333",
                "stmt 11 Y(B) := 0.3333333333333333", "stmt 11 Y(C) := 0.3333333333333333",
                "stmt 12 POLYMERPROP := \"No\"", "stmt 13 SEGMENTS := {}"}));
  for (const auto& e : zq::host::TheJournal().Entries()) {
    if (e.call == zq::host::Call::Assign) {
      EXPECT_EQ(e.a, 5u) << "the type's own statements carry a";
    }
  }

  EXPECT_EQ(m->SetUpEquations(), 3);
  EXPECT_EQ(m->OwnEqnCount(), 3);
  // H and RHO: T, P and three Y each, plus the output; MW: three Y plus the output.
  EXPECT_EQ(zq::test::NonZeros(*m), 6 + 6 + 4);
  EXPECT_EQ(zq::test::JacPattern(*m), 3);
  EXPECT_EQ(Equations(*m), (std::vector<std::string>{"Rig_enth_mol_vap@1 WJ55IF_gpidvhx mode 0 list flag 0",
                                                     "Rig_dens_mol_vap@1 WJ55IF_gpidvmx mode 0 list flag 0",
                                                     "Rig_molweight@2 WJ55IF_gpi0wx mode 0 list flag 0"}));
}

struct OptionCase {
  const char* globalMode;  // GLOBALPROPMODE
  const char* polymer;     // POLYMERPROP as a user sets it, or null for the type's own "No"
  std::vector<std::string> vapor;
  std::vector<std::string> entropy;  // the entropy level's own, after the base's
};
void PrintTo(const OptionCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "globalMode", c.globalMode, "polymer", c.polymer, "vapor", c.vapor, "entropy",
                        c.entropy);
}

const std::vector<std::string> kRigorous = {"Rig_enth_mol_vap@1 WJ55IF_gpidvhx mode 0 list flag 0",
                                            "Rig_dens_mol_vap@1 WJ55IF_gpidvmx mode 0 list flag 0",
                                            "Rig_molweight@2 WJ55IF_gpi0wx mode 0 list flag 0"};
const std::vector<std::string> kPolymer = {"ZQ_Eqn3@1 WJ55IF_gpipenthv mode 0 list flag 0",
                                           "ZQ_Eqn4@1 WJ55IF_gpipdenv mode 0 list flag 0",
                                           "Rig_molweight@2 WJ55IF_gpi0wx mode 0 list flag 0"};
const std::vector<std::string> kLocal = {"Loc_vapor_par@1 WJ55IF_gplvpr mode 5 list flag 1",
                                         "Loc_enth_mol_vap@1 WJ55IF_wvqvex mode 0 nolist flag 0",
                                         "Loc_dens_mol_vap@1 WJ55IF_wvqvmx mode 0 nolist flag 0",
                                         "Rig_molweight@2 WJ55IF_gpi0wx mode 0 list flag 0"};
const std::vector<std::string> kRigorousEntropy = {"Rig_entr_mol_vap@3 WJ55IF_gpidvsx mode 0 list flag 0"};
const std::vector<std::string> kLocalEntropy = {"Loc_entr_par@3 WJ55IF_gplvsp mode 5 list flag 1",
                                                "Loc_entr_mol_vap@3 WJ55IF_wvqvsx mode 0 nolist flag 0"};

class VaporOptions : public Vapor, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(VaporOptions, SelectTheirProcedures) {
  const OptionCase& c = GetParam();
  for (bool entropy : {false, true}) {
    SCOPED_TRACE(entropy ? "PROPS_VAP_ENTR" : "PROPS_VAPOR");
    ZQ_ModelType::m_stLastGroup = 0;
    ZQ_PROPS_VAPOR* raw = entropy ? PROPS_VAP_ENTRFactory() : PROPS_VAPORFactory();
    Instance m(raw);
    SetGlobal("GLOBALPROPMODE", WJValue(c.globalMode));
    if (c.polymer != nullptr) SetUser(&m->POLYMERPROP, WJValue(c.polymer));
    zq::test::ExpectWalksAgree(*m);
    std::vector<std::string> expected = c.vapor;
    if (entropy) {
      const auto& own = expected == kLocal ? kLocalEntropy : kRigorousEntropy;
      expected.insert(expected.end(), own.begin(), own.end());
    }
    EXPECT_EQ(Equations(*m), expected);
  }
}

// Every test ignores case; "Yes" in any case forces the rigorous method, while any POLYMERPROP other than
// "No" selects the polymer procedures once the method is rigorous.
INSTANTIATE_TEST_SUITE_P(
    Table, VaporOptions,
    ::testing::Values(OptionCase{"Rigorous", nullptr, kRigorous, {}},
                      OptionCase{"rIGOROUS", "no", kRigorous, {}}, OptionCase{"Local", nullptr, kLocal, {}},
                      OptionCase{"", nullptr, kLocal, {}}, OptionCase{"Local", "yes", kPolymer, {}},
                      OptionCase{"Local", "Yes", kPolymer, {}}, OptionCase{"Rigorous", "Maybe", kPolymer, {}},
                      OptionCase{"Local", "Maybe", kLocal, {}}),
    zq::test::NameBy([](const OptionCase& c) {
      return zq::test::NameOf(c.globalMode, "Polymer", c.polymer);
    }));

// The polymer procedures take the segment flows over the component list's segments.
TEST_F(Vapor, PolymerProceduresTakeEverySegmentFlow) {
  zq::host::Flowsheet::Current().DefaultList().OptionArray()("SEGMENTS").Set(ZQ_StrSetValue("S1\"S2\""));
  Instance m(PROPS_VAPORFactory());
  SetUser(&m->POLYMERPROP, WJValue("Yes"));
  zq::test::ExpectWalksAgree(*m);
  EXPECT_EQ(m->SFLOWC.ElementCount(), 2);
  EXPECT_EQ(Equations(*m), kPolymer);
  // H and RHO: T, P, three Y, ZMOMC, two SFLOWC and SMOMC, plus the output; MW: three Y plus the output.
  EXPECT_EQ(m->m_procNonZeros, 10 + 10 + 4);
}

TEST_F(Vapor, EmptyComponentSetAssignsNoCompositionAndPassesEmptyLists) {
  Components({});
  Instance m(PROPS_VAP_ENTRFactory());
  std::size_t mark = JournalMark();
  zq::test::ExpectWalksAgree(*m);
  for (const std::string& s : Statements(mark)) EXPECT_EQ(s.find("stmt 11 "), std::string::npos) << s;
  // Each procedure's only solver inputs are T and P (none for the molar weight).
  EXPECT_EQ(m->m_procNonZeros, 3 + 3 + 1 + 3);
  EXPECT_EQ(Equations(*m).size(), 4u);
}

TEST_F(Vapor, EntropyLevelNumbersItsBlockAfterTheBasesGroupsAndCountsItsOwn) {
  Instance m(PROPS_VAP_ENTRFactory());
  SetGlobal("GLOBALPROPMODE", WJValue("Local"));
  m->SetDims();
  std::size_t mark = JournalMark();
  m->ExecuteAssignments(5, 2);
  for (const auto& e : zq::host::TheJournal().Entries()) {
    if (e.call == zq::host::Call::Assign) {
      EXPECT_EQ(e.a, 4u) << "the base's statements carry a - 1";
    }
  }
  EXPECT_FALSE(Statements(mark).empty());
  ZQ_ModelType::m_stLastGroup = 40;
  EXPECT_EQ(m->SetUpEquations(), 6) << "DSID, H, RHO, MW of the base and DSID_ENTR, S of its own";
  EXPECT_EQ(m->ZQ_PROPS_VAPOR::GroupBase(), 40);
  EXPECT_EQ(m->GroupBase(), 42) << "the counter as the base left it, not the base's group base";
  EXPECT_EQ(m->OwnEqnCount(), 2);
  EXPECT_EQ(m->LocalEqnCount(), 6);
  EXPECT_EQ(zq::test::JacPattern(*m), 6);
  // Pattern entries of its own two equations only: DSID_ENTR with T, P and three Y; S with T, P, three Y
  // and DSID_ENTR.
  EXPECT_EQ(m->OwnNonZeroCount(), 6 + 7);
  EXPECT_EQ(Equations(*m).back().substr(0, 20), "Loc_entr_mol_vap@43 ");
}

TEST_F(Vapor, ElementsOfTheStreamsArraysAreCompleteSubmodels) {
  ZQ_ARRAY_I<ZQ_PROPS_VAPOR, ZQ_PROPS_VAPOR> array;
  ZQ_Type* first = array.NewElement();
  ZQ_Type* second = array.NewElement();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(static_cast<ZQ_PROPS_VAPOR*>(first)->Properties().size(), 18u);
  EXPECT_EQ(&*array, &array);
  delete first;  // as the host disposes of the elements it owns
  delete second;
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(array.NewElement(), nullptr);
}

}  // namespace
