// The four-phase polymer split, held by a model that owns the state it links to: what it registers and
// assigns by default, the two sizings of its key-component set, its equation groups over the polymer and
// solvent-activity sets, its trees, its procedure sites, and what it reports without an enclosing model.
#include "library/properties/flash4.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "host/framework/component_list.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/flash4_holder.h"
#include "tests/support/case_name.h"
#include "tests/support/zqhost.h"

extern "C" ZQ_PROPS_FLASH4* PROPS_FLASH4Factory();

namespace {

using namespace zq::test::flash;
using Names = std::vector<std::string>;

// Components, the list's polymers and segments, and the global MONSET.
struct Lists {
  Names components;
  const char* polymers = nullptr;  // a set literal, null for none
  const char* monset = nullptr;
};
void PrintTo(const Lists& s, std::ostream* os) {
  zq::test::PrintFields(os, "components", s.components, "polymers", s.polymers, "monset", s.monset);
}

void UseComponents(const Lists& s) {
  zq::test::UseComponents(s.components);
  zq::host::Flowsheet::Current().DefaultList().OptionArray()("POLYMER").Set(ZQ_StrSetValue(s.polymers));
}

class Flash4 : public zq::test::PropertyTest {
 protected:
  // Drives the holder once with the options the user gives the split; MONSET is the global's user value.
  zq::host::DriveResult Drive(Flash4Holder& holder, const Lists& s, const zq::test::flash::Options& options) {
    UseComponents(s);
    zq::host::Driver driver;
    driver.SetDims(holder);
    holder.ExecuteAssignments(100, 0);  // creates the globals
    if (s.monset != nullptr) holder.FLASH.MONSET.get()->SetUserValue(ZQ_StrSetValue(s.monset));
    zq::test::flash::SetOptions(holder.FLASH, options);
    return driver.Run(holder);
  }
};

Names Registered(const ZQ_ModelType& model) {
  Names names = zq::test::PropertyNames(model);
  return names;
}

TEST_F(Flash4, RegistersItsPropertiesInOrder) {
  Flash4Holder holder;
  EXPECT_EQ(Registered(holder.FLASH), (Names{"GLOBALFLASHBASIS",
                                             "GLOBALFLASHSMOOTHTOL",
                                             "GLOBALLLSTABILITYCHECK",
                                             "GLOBALPROPDAMPING",
                                             "GLOBALPROPMODE",
                                             "MONSET",
                                             "P_MAX",
                                             "P_MIN",
                                             "T_MAX",
                                             "T_MIN",
                                             "CHI",
                                             "HL1",
                                             "HL2",
                                             "HLP",
                                             "HV",
                                             "KP2",
                                             "LF1",
                                             "LF2",
                                             "LFP",
                                             "MWC",
                                             "MWL1",
                                             "MWL2",
                                             "MWP",
                                             "P",
                                             "PARTITION",
                                             "PHIP",
                                             "PSAT",
                                             "RHOL1",
                                             "RHOL2",
                                             "RHOLP",
                                             "RHOML1",
                                             "RHOV",
                                             "SFLOWC",
                                             "SMOMC",
                                             "T",
                                             "TAU_KPY",
                                             "VF",
                                             "X1",
                                             "X2",
                                             "XMA",
                                             "XMM",
                                             "XMP",
                                             "XP",
                                             "Y",
                                             "ZMOMC",
                                             "POLYNRTL",
                                             "PROPMODE",
                                             "FLASHBASIS",
                                             "RIGOR",
                                             "PROPDAMPING",
                                             "FLASHSMOOTHTOL",
                                             "LLSTABILITYCHECK",
                                             "KEYCOMPS",
                                             "ZQ_KEYCOMPSA_SET1",
                                             "KEYCOMPSA",
                                             "LIQIDMETHOD",
                                             "Z",
                                             "VFR",
                                             "H",
                                             "MWV",
                                             "EFF1",
                                             "EFF2",
                                             "YIN",
                                             "RESID",
                                             "POLYMER",
                                             "K1",
                                             "K2",
                                             "KPC",
                                             "RHOML2",
                                             "LOCK1",
                                             "LOCK2",
                                             "VFACTOR",
                                             "L1FACTOR",
                                             "L2FACTOR",
                                             "PFACTOR",
                                             "ZFACTOR",
                                             "DSID",
                                             "SEGMENTS",
                                             "TMOMC"}));
  const auto& p = holder.FLASH.Properties();
  EXPECT_STREQ(p[2]->Description(), "Check for liquid-liquid stability - requires tearing = Update");
  EXPECT_STREQ(p[5]->Description(), "") << "MONSET has no description";
  EXPECT_STREQ(holder.FLASH.ZQ_DefaultDESCRIPTION(), "Model PROPS_FLASH4\tV8.8");
  EXPECT_TRUE(holder.FLASH.ContainerDerivesFrom("model props_flash4\tv8.8"));
}

// The default run over two components: every statement, in order, with its number; the bounds of T and P
// land on the holder's.
TEST_F(Flash4, DefaultAssignmentsFollowTheStatementTable) {
  UseComponents({{"A", "B"}, "B\"", nullptr});
  Flash4Holder holder;
  zq::host::Driver driver;
  driver.SetDims(holder);
  const std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(holder.FLASH.ExecuteAssignments(100, 0), 0);
  const Names statements = zq::test::flash::Statements(mark);
  EXPECT_EQ(statements, (Names{"1 GLOBALFLASHBASIS",
                               "2 GLOBALFLASHSMOOTHTOL",
                               "3 GLOBALLLSTABILITYCHECK",
                               "4 GLOBALPROPDAMPING",
                               "5 GLOBALPROPMODE",
                               "6 MONSET",
                               "7 P_MAX",
                               "8 P_MIN",
                               "9 T_MAX",
                               "10 T_MIN",
                               "12 FLASH.POLYNRTL",
                               "13 FLASH.PROPMODE",
                               "14 FLASH.FLASHBASIS",
                               "15 FLASH.RIGOR",
                               "16 FLASH.PROPDAMPING",
                               "17 FLASH.FLASHSMOOTHTOL",
                               "18 FLASH.LLSTABILITYCHECK",
                               "19 FLASH.KEYCOMPS",
                               "21 T.LOWER",
                               "22 T.UPPER",
                               "23 P.LOWER",
                               "24 P.UPPER",
                               "25 FLASH.VFR.LOWER",
                               "26 FLASH.VFR.UPPER",
                               "27 FLASH.EFF1(A).SPEC",
                               "27 FLASH.EFF1(B).SPEC",
                               "28 FLASH.EFF1(A)",
                               "28 FLASH.EFF1(B)",
                               "29 FLASH.EFF2(A).SPEC",
                               "29 FLASH.EFF2(B).SPEC",
                               "30 FLASH.EFF2(A)",
                               "30 FLASH.EFF2(B)",
                               "31 FLASH.RESID(A).SPEC",
                               "31 FLASH.RESID(B).SPEC",
                               "32 FLASH.RESID(A)",
                               "32 FLASH.RESID(B)",
                               "33 FLASH.POLYMER",
                               "34 FLASH.KPC(A).LOWER",
                               "34 FLASH.KPC(B).LOWER",
                               "35 FLASH.KPC(A).UPPER",
                               "35 FLASH.KPC(B).UPPER",
                               "36 FLASH.SEGMENTS",
                               "37 FLASH.TMOMC",
                               "38 FLASH.TMOMC.SPEC"}));
  ZQ_PROPS_FLASH4& f = holder.FLASH;
  EXPECT_STREQ(f.LLSTABILITYCHECK.v(), "On") << "the global's own default, not the type's";
  EXPECT_STREQ(f.RIGOR.v(), "FULL");
  EXPECT_STREQ(f.POLYNRTL.v(), "Polymer");
  EXPECT_STREQ(f.LIQIDMETHOD.v(), "Density");
  EXPECT_EQ(f.POLYMER.v(), ZQ_StrSetValue("B\""));
  EXPECT_EQ(f.SEGMENTS.v(), ZQ_StrSetValue("S1\"S2\""));
  EXPECT_EQ(holder.T.LOWER().Real(), -253.15);
  EXPECT_EQ(holder.P.UPPER().Real(), 500.0);
  EXPECT_EQ(f.KPC("B").UPPER().Real(), 1e300);
  EXPECT_EQ(f.TMOMC.SPEC().v(), SpecFixed);
  // The integer values of the table stay integers.
  for (std::size_t i = mark; i < zq::host::TheJournal().Entries().size(); ++i) {
    const auto& e = zq::host::TheJournal().Entries()[i];
    if (e.call != Call::Assign) continue;
    if (e.statement == 25 || e.statement == 26 || e.statement == 34 || e.statement == 37) {
      EXPECT_EQ(e.code, WJValue::kInteger) << e.name;
    }
  }
}

// The internal set is sized in the first pass from KEYCOMPS as it stood, then KEYCOMPS is emptied and
// the second pass sizes the set again: "0" alone, one KEYCOMPSA element that no statement assigns. A
// user's key components outrank the emptying: "0" and both names, each element its own name.
TEST_F(Flash4, KeyComponentSetInTwoPasses) {
  UseComponents({{"A", "B", "C"}});
  struct Case {
    const char* what;
    bool user;
    const char* first;  // set literals of the two sizings
    const char* second;
    Names assigned;
  };
  const Case cases[] = {
      {"a default", false, "0\"A\"C\"", "0\"", {}},
      {"a user's", true, "0\"A\"C\"", "0\"A\"C\"", {"20 FLASH.KEYCOMPSA(A)", "20 FLASH.KEYCOMPSA(C)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flash4Holder holder;
    zq::host::Driver driver;
    driver.SetDims(holder);
    if (c.user)
      holder.FLASH.KEYCOMPS.SetUserValue(ZQ_StrSetValue("A\"C\""));
    else
      holder.FLASH.KEYCOMPS.Initialise(ZQ_StrSetValue("A\"C\""));  // as it stands, no user's value
    const std::size_t mark = zq::test::JournalMark();
    holder.FLASH.ExecuteAssignments(100, 0);
    Names sizings;
    Names assigned;
    for (std::size_t i = mark; i < zq::host::TheJournal().Entries().size(); ++i) {
      const auto& e = zq::host::TheJournal().Entries()[i];
      if (e.call == Call::InitialiseInternalIndexSet) {
        EXPECT_EQ(e.statement, 11);
        sizings.push_back(e.value);
      }
    }
    for (const std::string& s : zq::test::flash::Statements(mark))
      if (s.rfind("20 ", 0) == 0) assigned.push_back(s);
    ASSERT_EQ(sizings.size(), 2U);
    EXPECT_EQ(sizings[0], ZQ_StrSetValue(c.first).ToText());
    EXPECT_EQ(sizings[1], ZQ_StrSetValue(c.second).ToText());
    EXPECT_EQ(holder.FLASH.ZQ_KEYCOMPSA_SET1.v(), ZQ_StrSetValue(c.second));
    EXPECT_EQ(assigned, c.assigned);
    if (c.user) {
      EXPECT_STREQ(holder.FLASH.KEYCOMPSA("C").v(), "C");
    }
  }
}

struct EquationCase {
  const char* what;
  Lists setup;
  Names names;   // "Name*n" for n in a row
  Names groups;  // the group offset of each name's run, as "k*n"
  int ownCount;  // 23 + 5N
};
void PrintTo(const EquationCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "setup", c.setup, "names", c.names, "groups", c.groups,
                        "ownCount", c.ownCount);
}

class Flash4Equations : public Flash4, public ::testing::WithParamInterface<EquationCase> {};

// The groups in order: both residuals of one component before the next's, polymers fixed at zero in the
// vapour and both liquids, partitioning for the non-polymers outside MONSET and the solvent activity for
// MONSET. The split counts 23 + 5N equations of its own, whatever the polymers.
TEST_P(Flash4Equations, DeclareEveryGroupInOrder) {
  const EquationCase& c = GetParam();
  Flash4Holder holder;
  const zq::host::DriveResult r = Drive(holder, c.setup, {});
  ASSERT_GE(r.jacPattern, 0);
  EXPECT_EQ(EmittedNames(holder.FLASH), Expand(c.names));
  std::vector<int> groups;
  for (const std::string& g : Expand(c.groups)) groups.push_back(std::stoi(g));
  EXPECT_EQ(EmittedGroups(holder.FLASH, holder.FLASH.GroupBase()), groups);
  EXPECT_EQ(holder.FLASH.OwnEqnCount(), c.ownCount);
  zq::test::ExpectWalksAgree(holder);
}

Names Head() {
  return {"Phase_fractions", "Equilibrium3", "Equilibrium4", "Equilibrium5",
          "Equilibrium6",    "Equilibrium7", "Equilibrium8", "Loc_flash3_par*3"};
}
using zq::test::Join;
Names Locals(int n) {
  const std::string each = "*" + std::to_string(n);
  return {"Loc_enth_mol_vap",
          "Loc_dens_mol_vap",
          "Loc_enth_mol_liq1",
          "Loc_dens_mass_liq1",
          "Loc_MW_liq1",
          "Loc_enth_mol_liq2",
          "Loc_dens_mass_liq2",
          "Loc_MW_liq2",
          "Loc_mole_dens_liq2",
          "Loc_MW_vap",
          "Loc_kvalues1" + each,
          "Loc_kvalues2" + each,
          "hlp_pr",
          "Mwp_pr",
          "ZQ_Eqn29"};
}
Names LocalGroups(int n) {
  const std::string each = "*" + std::to_string(n);
  return {"13", "14", "15",        "16",        "17", "18", "19", "20",
          "21", "22", "23" + each, "24" + each, "25", "26", "27"};
}
const Names kHeadGroups{"1", "2", "3", "4", "5", "6", "7", "8*3"};

INSTANTIATE_TEST_SUITE_P(
    Sets, Flash4Equations,
    ::testing::Values(
        EquationCase{
            "NoPolymerNoMonomer",
            {{"A", "B"}},
            Join({Head(),
                  {"Loc_Equilibrium1a", "Loc_Equilibrium2a", "Loc_Equilibrium1a", "Loc_Equilibrium2a"},
                  Locals(2),
                  {"ZQ_Eqn30*2"}}),
            Join({kHeadGroups, {"9*4"}, LocalGroups(2), {"28*2"}}),
            33},
        EquationCase{"PolymerAndMonomer",
                     {{"A", "B", "C"}, "C\"", "B\""},
                     Join({Head(),
                           {"Loc_Equilibrium1a", "Loc_Equilibrium2a", "Loc_Equilibrium1a",
                            "Loc_Equilibrium2a", "ZQ_Eqn12", "ZQ_Eqn13", "ZQ_Eqn14"},
                           Locals(3),
                           {"ZQ_Eqn30", "ZQ_Eqn31"}}),
                     Join({kHeadGroups, {"9*4", "10", "11", "12"}, LocalGroups(3), {"28", "29"}}),
                     38},
        // A component both polymer and monomer: the polymer rows and the solvent activity, no residual and
        // no partitioning; one equation more than when MONSET holds non-polymers only.
        EquationCase{"PolymerInMonset",
                     {{"A", "B"}, "B\"", "B\""},
                     Join({Head(),
                           {"Loc_Equilibrium1a", "Loc_Equilibrium2a", "ZQ_Eqn12", "ZQ_Eqn13", "ZQ_Eqn14"},
                           Locals(2),
                           {"ZQ_Eqn30", "ZQ_Eqn31"}}),
                     Join({kHeadGroups, {"9*2", "10", "11", "12"}, LocalGroups(2), {"28", "29"}}),
                     34},
        EquationCase{
            "NoComponents", {{}}, Join({Head(), Locals(0)}), Join({kHeadGroups, LocalGroups(0)}), 23}),
    zq::test::NameBy(&EquationCase::what));

// The trees as handed over: double and integer terms kept apart, every parenthesis of the table kept.
TEST_F(Flash4, TreesOfTheExplicitEquations) {
  Flash4Holder holder;
  ASSERT_GE(Drive(holder, {{"A", "B", "C"}, "C\"", "B\""}, {}).jacPattern, 0);
  // Own properties by name, the enclosing model's by their path from the top.
  EXPECT_EQ(Tree(holder.FLASH, "Phase_fractions"), "1.0 - (/VF + /LF1 + /LF2)");
  EXPECT_EQ(Tree(holder.FLASH, "Equilibrium3"),
            "VFACTOR + sigma(/Y(A), /Y(B), /Y(C)) - (L1FACTOR + sigma(/X1(A), /X1(B), /X1(C)))");
  EXPECT_EQ(Tree(holder.FLASH, "Equilibrium8"), "-1.0 + ZFACTOR");
  EXPECT_EQ(Tree(holder.FLASH, "ZQ_Eqn12"), "/Y(C) = 0");
  EXPECT_EQ(Tree(holder.FLASH, "Loc_mole_dens_liq2"), "0.05 * RHOML2 / /MWL2 - 0.05 * /RHOL2");
  EXPECT_EQ(Tree(holder.FLASH, "ZQ_Eqn29"), "-1.0 + sigma(/XP(A), /XP(B), /XP(C))");
  EXPECT_EQ(Tree(holder.FLASH, "ZQ_Eqn30"), "/XP(A) - (1 + LOCK2) * /KP2(A) * /MWP / /MWL2 * /X2(A)");
  EXPECT_EQ(Tree(holder.FLASH, "ZQ_Eqn31"),
            "ln(/Y(B) * /P / /PSAT(B) / (1 - /PHIP)) - (/PHIP + /CHI(B) * sqr(/PHIP))");
}

// Each procedure site with its routine, mode, list and flag, and the key that tells the two damping
// variants of the fit apart: "Off" in any case gives the flag 0.
TEST_F(Flash4, ProcedureSitesAndTheDampingFlag) {
  struct Case {
    const char* damping;
    int key;
  };
  for (const Case& c : {Case{"Off", 119755576}, Case{"OFF", 119755576}, Case{"On", 119755704}}) {
    SCOPED_TRACE(c.damping);
    Flash4Holder holder;
    ASSERT_GE(Drive(holder, {{"A"}}, {{"PROPDAMPING", c.damping}}).jacPattern, 0);
    Names fit;
    for (const std::string& line : zq::test::Equations(holder.FLASH))
      if (line.rfind("Loc_flash3_par", 0) == 0) fit.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(fit, Names(3, "WJ55IF_gpl3pfkc mode 25 list flag 1"));
    EXPECT_EQ(Keys(holder.FLASH, "Loc_flash3_par"), std::vector<int>(3, c.key));
  }
  Flash4Holder holder;
  ASSERT_GE(Drive(holder, {{"A"}}, {}).jacPattern, 0);
  const Names lines = zq::test::Equations(holder.FLASH);
  auto site = [&](const std::string& name) {
    for (const std::string& line : lines)
      if (line.rfind(name + "@", 0) == 0) return line.substr(line.find(' ') + 1);
    return std::string("(none)");
  };
  EXPECT_EQ(site("Equilibrium5"), "WJ55IF_spphasef mode 20 nolist flag 0");
  EXPECT_EQ(site("Loc_Equilibrium2a"), "WJ55IF_spykxl mode 0 list flag 0");
  EXPECT_EQ(site("Loc_kvalues2"), "WJ55IF_wvq0kx mode 0 nolist flag 0");
  EXPECT_EQ(site("hlp_pr"), "WJ55IF_gpipenth mode 0 list flag 0");
  EXPECT_EQ(site("Mwp_pr"), "WJ55IF_gpi0wx mode 0 list flag 0");
  for (const auto& e : holder.FLASH.Emissions())
    if (auto* p = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure);
        p != nullptr && e.name == "hlp_pr") {
      EXPECT_EQ(p->Procedure()->ComponentListName(), &holder.FLASH.POLYNRTL);
    }
  EXPECT_EQ(Keys(holder.FLASH, "Loc_Equilibrium1a"), std::vector<int>{119755960});
  EXPECT_EQ(Keys(holder.FLASH, "Mwp_pr"), std::vector<int>{119756600});
  // The key of every other site, on each equation it hands over (one of each with one component).
  const std::pair<const char*, int> keys[] = {
      {"Equilibrium5", 119755384},       {"Equilibrium6", 119755448},
      {"Equilibrium7", 119755512},       {"Loc_Equilibrium2a", 119756408},
      {"Loc_enth_mol_vap", 119756664},   {"Loc_dens_mol_vap", 119757368},
      {"Loc_enth_mol_liq1", 119758520},  {"Loc_dens_mass_liq1", 119758136},
      {"Loc_MW_liq1", 119757688},        {"Loc_enth_mol_liq2", 119757240},
      {"Loc_dens_mass_liq2", 119758008}, {"Loc_MW_liq2", 119757624},
      {"Loc_MW_vap", 119758584},         {"Loc_kvalues1", 119758264},
      {"Loc_kvalues2", 119758328},       {"hlp_pr", 119758392}};
  for (const auto& [name, key] : keys) EXPECT_EQ(Keys(holder.FLASH, name), std::vector<int>{key}) << name;
}

// Without an enclosing model the links stay unresolved: the assignments skip the bounds of T and P and
// return the base's result, and the equations fail at their first site instead of declaring anything.
TEST_F(Flash4, AloneItsLinksAreMissing) {
  UseComponents({{"A", "B"}});
  Instance flash(PROPS_FLASH4Factory());
  ASSERT_NE(flash.object, nullptr);
  flash->SetDims();
  const std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(flash->ExecuteAssignments(100, 0), 0);
  for (const std::string& s : zq::test::flash::Statements(mark)) {
    const int n = std::stoi(s);
    EXPECT_TRUE(n < 21 || n > 24) << s;
  }
  EXPECT_LT(flash->SetUpEquations(), 0);
}

// Over the options the split branches on: both walks declare the same equations.
using Grid = std::tuple<const char*, bool, bool, bool>;
class Flash4Walks : public Flash4, public ::testing::WithParamInterface<Grid> {};

TEST_P(Flash4Walks, Agree) {
  const auto& [damping, polymer, monomer, components] = GetParam();
  const Names all{"A", "B", "C"};
  Lists s{components ? all : Names{}, polymer ? "C\"" : nullptr, monomer ? "A\"C\"" : nullptr};
  Flash4Holder holder;
  const zq::host::DriveResult result = Drive(holder, s, {{"PROPDAMPING", damping}});
  if (!components && (polymer || monomer)) {
    // A polymer or monomer the empty list lacks: the split fails both walks where it needs it.
    EXPECT_LT(result.setUpEquations, 0);
    EXPECT_EQ(result.jacPattern, result.setUpEquations);
    EXPECT_EQ(result.failedWalks.rfind("SetUpEquations failed in FLASH (-1, ", 0), 0u) << result.failedWalks;
    EXPECT_NE(result.failedWalks.find(", JacPattern in FLASH (-1, "), std::string::npos)
        << result.failedWalks;
    return;
  }
  zq::test::ExpectWalksAgree(holder);
}

INSTANTIATE_TEST_SUITE_P(Options, Flash4Walks,
                         ::testing::Combine(::testing::Values("Off", "on"), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Bool()),
                         zq::test::GridName());

// Every procedure equation evaluates on the stand-in routines to a finite residual whose row matches
// differences.
TEST_F(Flash4, ProcedureRowsMatchDifferences) {
  Flash4Holder holder;
  ASSERT_GE(Drive(holder, {{"A", "B"}}, {}).jacPattern, 0);
  zq::test::flash::ExpectProcedureRowsMatchDifferences(holder.FLASH, &holder);
}

// The command-line host shows the split on its own: its properties and default assignments, and, its
// links having no enclosing model to lead to, equations that fail instead of reaching missing properties.
TEST(Flash4Zqhost, ShowsTheSplitOnItsOwn) {
  const zq::test::ZqhostRun run = zq::test::RunZqhost("show PROPS_FLASH4 --components A,B");
  EXPECT_NE(run.out.find("Model PROPS_FLASH4"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("38  TMOMC.SPEC := fixed"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("SetUpEquations -1, JacPattern -1"), std::string::npos) << run.out;
}

}  // namespace
