// The three-phase flash on its enclosing model's state: held by a model that owns T, P, X1, X2, Y, the
// phase results and the efficiency type, it writes only the bounds of T and P there, declares its own
// order of the property sites on the holder's variables, and fails at the site that needs a link or an
// element the holder lacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "library/properties/flash3.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/two_liquid_holder.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::flash::EmittedGroups;
using zq::test::flash::EmittedNames;
using zq::test::flash::Expand;
using zq::test::flash::Flash3Holder;
using zq::test::flash::Options;
using zq::test::flash::TwoLiquidOffer;

// Fixture for the three-phase flash held on a model's state; each test builds its own
// Flash3Holder, so no holder or option state carries from one test to the next.
class Flash3Ext : public zq::test::HostTest {};

// The expected list has three runs: nine globals and bounds (indices 0 to 8), fourteen links from
// EFFTYPE to Y (indices 9 to 22), then the flash's own properties from PROPMODE on. The first two
// runs are in alphabetical order; the own properties are not.
TEST_F(Flash3Ext, RegistersTheLinksAfterTheGlobals) {
  Flash3Holder holder(TwoLiquidOffer::All);
  std::vector<std::string> names = zq::test::PropertyNames(holder.FLASH);
  EXPECT_EQ(names, (std::vector<std::string>{"GLOBALFLASHBASIS",
                                             "GLOBALFLASHSMOOTHTOL",
                                             "GLOBALLLSTABILITYCHECK",
                                             "GLOBALPROPDAMPING",
                                             "GLOBALPROPMODE",
                                             "P_MAX",
                                             "P_MIN",
                                             "T_MAX",
                                             "T_MIN",
                                             "EFFTYPE",
                                             "HL1",
                                             "HL2",
                                             "HV",
                                             "LF1",
                                             "LF2",
                                             "MWV",
                                             "P",
                                             "RHOV",
                                             "T",
                                             "VF",
                                             "X1",
                                             "X2",
                                             "Y",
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
                                             "VALIDPHASES",
                                             "Z",
                                             "VFR",
                                             "H",
                                             "RHOL1",
                                             "RHOL2",
                                             "MWL1",
                                             "MWL2",
                                             "EFF1",
                                             "EFF2",
                                             "YIN",
                                             "RESID",
                                             "K1",
                                             "K2",
                                             "RHOML1",
                                             "RHOML2",
                                             "LOCK1",
                                             "LOCK2",
                                             "VFACTOR",
                                             "L1FACTOR",
                                             "L2FACTOR",
                                             "ZFACTOR",
                                             "DSID"}));
  // Indices 9 through 22 are exactly the fourteen link entries, EFFTYPE to Y, in the list above.
  for (std::size_t i = 9; i < 23; ++i)
    EXPECT_EQ(holder.FLASH.Properties()[i]->Description(), std::string()) << "links carry no description";
}

// Only the bounds of the holder's T and P are written there; no composition is given a start value.
TEST_F(Flash3Ext, AssignsTheBoundsOfTheLinkedStateOnly) {
  Flash3Holder holder(TwoLiquidOffer::All);
  // Taken before the run, so the journal read below holds only this run's assignment statements.
  const std::size_t mark = zq::test::JournalMark();
  zq::host::Driver driver;
  ASSERT_GE(driver.Run(holder).jacPattern, 0);
  // Builds one statement per component with a shared number, e.g. each(26, "EFF1", ".SPEC") gives
  // "26 FLASH.EFF1(A).SPEC", "26 FLASH.EFF1(B).SPEC" and "26 FLASH.EFF1(C).SPEC".
  auto each = [](int n, const std::string& array, const std::string& tail = "") {
    std::vector<std::string> out;
    for (const char* c : {"A", "B", "C"})
      out.push_back(std::to_string(n) + " FLASH." + array + "(" + c + ")" + tail);
    return out;
  };
  // Numbers 20 to 23 are absent from the flash's list because those four statements are written on
  // the holder's T and P, checked separately below.
  std::vector<std::string> expected{
      "11 FLASH.PROPMODE",       "12 FLASH.FLASHBASIS",       "13 FLASH.RIGOR",    "14 FLASH.PROPDAMPING",
      "15 FLASH.FLASHSMOOTHTOL", "16 FLASH.LLSTABILITYCHECK", "17 FLASH.KEYCOMPS", "19 FLASH.VALIDPHASES",
      "24 FLASH.VFR.LOWER",      "25 FLASH.VFR.UPPER"};
  // Appends 18 element statements, three for each of 26 to 31, in ascending order after the scalar
  // statements.
  for (auto part : {each(26, "EFF1", ".SPEC"), each(27, "EFF1"), each(28, "EFF2", ".SPEC"), each(29, "EFF2"),
                    each(30, "RESID", ".SPEC"), each(31, "RESID")})
    expected.insert(expected.end(), part.begin(), part.end());
  // The first assignment round.
  std::vector<std::string> statements = zq::test::flash::Statements(mark);
  // A second assignment round starts by repeating the first statement; the search starts one past
  // the front so it finds that repeat, and when there is none it returns end and nothing is
  // erased.
  const auto again = std::find(statements.begin() + 1, statements.end(), statements.front());
  statements.erase(again, statements.end());
  std::vector<std::string> onFlash, onHolder;
  // The FLASH. test comes first, so a flash statement stays in onFlash whatever else it contains;
  // statements naming GLOBAL or containing "_M" that are not on the flash go to neither list.
  for (const std::string& s : statements) {
    if (s.find("FLASH.") != std::string::npos)
      onFlash.push_back(s);
    else if (s.find("GLOBAL") == std::string::npos && s.find("_M") == std::string::npos)
      onHolder.push_back(s);
  }
  EXPECT_EQ(onFlash, expected);
  // The holder's own statements are only its T and P bounds, numbered 20 to 23, between the
  // flash's 19 and 24.
  EXPECT_EQ(onHolder, (std::vector<std::string>{"20 T.LOWER", "21 T.UPPER", "22 P.LOWER", "23 P.UPPER"}));
  EXPECT_EQ(holder.T.LOWER().Real(), -253.15);
  EXPECT_EQ(holder.P.UPPER().Real(), 500.0);
  EXPECT_EQ(holder.FLASH.VFR.UPPER().Real(), 1001.0);
  EXPECT_EQ(holder.FLASH.KEYCOMPSA.ElementCount(), 1);
}

// One basis case: what names the test, options go to the flash, efficiency goes to the holder's
// EFFTYPE because the flash only links it, and flashBlock uses "name*k" for k repeats that Expand
// writes out.
struct EquationCase {
  const char* what;
  Options options;
  const char* efficiency;
  std::vector<std::string> flashBlock;  // names after "Phase_fractions" and "Required_VF", for A, B, C
};
// Lets gtest print a failing case by its fields instead of raw bytes.
void PrintTo(const EquationCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "options", c.options, "efficiency", c.efficiency, "flashBlock",
                        c.flashBlock);
}

class Flash3ExtEquations : public Flash3Ext, public ::testing::WithParamInterface<EquationCase> {};

TEST_P(Flash3ExtEquations, DeclareTheirOwnOrderOnTheHoldersVariables) {
  const EquationCase& c = GetParam();
  Flash3Holder holder(TwoLiquidOffer::All);
  // Set on the holder, not the flash, since EFFTYPE is one of the linked properties.
  holder.EFFTYPE.SetUserValue(WJValue(c.efficiency));
  zq::test::flash::SetOptions(holder.FLASH, c.options);
  zq::host::Driver driver;
  const zq::host::DriveResult r = driver.Run(holder);
  // Every basis case starts with these two equations before its own block.
  std::vector<std::string> expected{"Phase_fractions", "Required_VF"};
  const std::vector<std::string> block = Expand(c.flashBlock);
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(EmittedNames(holder.FLASH), expected);
  // Group numbers are relative to GroupBase: Phase_fractions is 1, Required_VF is 2, and every
  // later equation is 3.
  std::vector<int> groups(expected.size(), 3);
  groups[0] = 1;
  groups[1] = 2;
  EXPECT_EQ(EmittedGroups(holder.FLASH, holder.FLASH.GroupBase()), groups);
  EXPECT_GE(r.jacPattern, 0);
  // Each emitted name counts as one equation, so the own count equals the expanded list's length.
  EXPECT_EQ(holder.FLASH.OwnEqnCount(), static_cast<int>(expected.size()));
  zq::test::ExpectWalksAgree(holder);
}

// For three components this expands to ten names: Enth_constraint, three Comp_constraint, six
// equilibrium equations.
const std::vector<std::string> kBasis{"Enth_constraint", "Comp_constraint*3", "Equilibrium3", "Equilibrium4",
                                      "Equilibrium5",    "Equilibrium6",      "Equilibrium7", "Equilibrium8"};
// Expands to 17 names for three components: eleven single sites plus two K-value rows of three.
const std::vector<std::string> kRigorousTail{
    "Rig_enth_mol_vap",  "Rig_dens_mol_vap",  "Rig_enth_mol_liq1",  "Rig_dens_mol_liq1", "Rig_mole_dens_liq1",
    "Rig_enth_mol_liq2", "Rig_dens_mol_liq2", "Rig_mole_dens_liq2", "Rig_kvalues1*3",    "Rig_kvalues2*3",
    "Rig_MW_liq1",       "Rig_MW_liq2",       "Rig_MW_vap"};
const std::vector<std::string> kPhaseFactors{"Equilibrium5", "Equilibrium6", "Equilibrium7", "Equilibrium8"};
// Expands to 14 names for three components: eight single sites plus two K-value rows of three.
const std::vector<std::string> kProcedureTail{
    "Proc_dens_mol_vap",   "Proc_dens_mol_liq1", "Proc_mole_dens_liq1", "Proc_dens_mol_liq2",
    "Proc_mole_dens_liq2", "Proc_MW_liq1",       "Proc_MW_liq2",        "Proc_MW_vap",
    "Proc_kvalues1*3",     "Proc_kvalues2*3"};
using zq::test::Join;

// Mixed-case values ("vaporization", "proceduretv", "OFF") expect the same blocks as their usual
// spelling. Default for three components: 2 + 10 + 3 fit + 6 equilibrium + 17 = 38 equations; with
// the stability check off the three fit rows become ZQ_Eqn16 and ZQ_Eqn17, giving 37.
// LocalVaporization keeps the fit although the check is off, and lists one Loc_Equilibrium1a/2a
// pair per component. "Sequential" gets no flash block at all, only factors and the procedure
// tail: 2 + 4 + 14 = 20.
INSTANTIATE_TEST_SUITE_P(
    Bases, Flash3ExtEquations,
    ::testing::Values(
        EquationCase{"Default",
                     {},
                     "Vaporization",
                     Join({kBasis,
                           {"Loc_flash3_par*3", "Rig_Equilibrium1a*3", "Rig_Equilibrium2a*3"},
                           kRigorousTail})},
        EquationCase{"ZeroLocksMurphree",
                     {{"LLSTABILITYCHECK", "OFF"}},
                     "Murphree",
                     Join({kBasis,
                           {"ZQ_Eqn16", "ZQ_Eqn17", "Rig_Equilibrium1b*3", "Rig_Equilibrium2b*3"},
                           kRigorousTail})},
        EquationCase{
            "LocalVaporization",
            {{"PROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}},
            "vaporization",
            Join({kBasis,
                  {"Loc_flash3_par*3",   "Loc_Equilibrium1a", "Loc_Equilibrium2a",  "Loc_Equilibrium1a",
                   "Loc_Equilibrium2a",  "Loc_Equilibrium1a", "Loc_Equilibrium2a",  "Loc_enth_mol_vap",
                   "Loc_dens_mol_vap",   "Loc_enth_mol_liq1", "Loc_dens_mass_liq1", "Loc_MW_liq1",
                   "Loc_mole_dens_liq1", "Loc_enth_mol_liq2", "Loc_dens_mass_liq2", "Loc_MW_liq2",
                   "Loc_mole_dens_liq2", "Loc_MW_vap",        "Loc_kvalues1*3",     "Loc_kvalues2*3"}})},
        EquationCase{"ProcedurePH",
                     {{"FLASHBASIS", "ProcedurePH"}},
                     "Vaporization",
                     Join({kPhaseFactors, {"ZQ_Eqn58*15"}, kProcedureTail})},
        EquationCase{"ProcedurePV",
                     {{"FLASHBASIS", "ProcedurePV"}},
                     "Vaporization",
                     Join({kPhaseFactors, {"Enth_constraint", "Proc_flashPV*14"}, kProcedureTail})},
        EquationCase{"ProcedureTV",
                     {{"FLASHBASIS", "proceduretv"}},
                     "Murphree",
                     Join({kPhaseFactors, {"Enth_constraint", "Proc_flashTV*14"}, kProcedureTail})},
        EquationCase{"Procedure",
                     {{"FLASHBASIS", "Procedure"}},
                     "Vaporization",
                     Join({kPhaseFactors, {"Enth_constraint", "ZQ_Eqn64*14"}, kProcedureTail})},
        EquationCase{"UnknownBasis",
                     {{"FLASHBASIS", "Sequential"}},
                     "Vaporization",
                     Join({kPhaseFactors, kProcedureTail})}),
    zq::test::NameBy(&EquationCase::what));

// n + 9 for the top level and the "Equation" basis, n + 8 for "SmoothEquation", 4n + 14 for either
// property block with the fit, 5n + 18 for a procedure basis; two and three components.
TEST_F(Flash3Ext, CountsFollowTheirClosedForms) {
  // Expected own count is constant + perComponent * n. For Default at n = 3: 23 + 15 = 38,
  // matching the Default basis case above. For Sequential: 14 + 6 = 20.
  struct Case {
    Options options;
    int constant, perComponent;
  } cases[] = {{{}, 9 + 14, 5},
               {{{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 8 + 14, 5},
               {{{"FLASHBASIS", "SmoothEquation"}, {"LLSTABILITYCHECK", "Off"}}, 8 + 13, 5},
               {{{"FLASHBASIS", "ProcedureTV"}}, 2 + 18, 5},
               {{{"FLASHBASIS", "ProcedurePH"}}, 2 + 18, 5},
               {{{"FLASHBASIS", "Sequential"}}, 2 + 12, 2}};
  for (const Case& c : cases) {
    for (int n : {2, 3}) {
      std::vector<std::string> components{"A", "B", "C"};
      // Keeps the first n names, so n = 2 runs on A and B only.
      components.resize(static_cast<std::size_t>(n));
      // Set before the holder is constructed, so the holder and flash are built under the
      // n-component list.
      zq::host::Flowsheet::Current().SetComponents("Default", components);
      Flash3Holder holder(TwoLiquidOffer::All);
      zq::test::flash::SetOptions(holder.FLASH, c.options);
      zq::host::Driver driver;
      ASSERT_GE(driver.Run(holder).jacPattern, 0);
      EXPECT_EQ(holder.FLASH.OwnEqnCount(), c.constant + c.perComponent * n) << "n=" << n;
    }
  }
}

TEST_F(Flash3Ext, EquationsTermTheHoldersVariables) {
  Flash3Holder holder(TwoLiquidOffer::All);
  zq::host::Driver driver;
  driver.Run(holder);
  // Slash-prefixed terms (VF, Y, LF1, X1, LF2, X2) are the holder's linked variables; Z, VFR,
  // VFACTOR and the liquid factors are the flash's own.
  EXPECT_EQ(zq::test::flash::Tree(holder.FLASH, "Comp_constraint"),
            "Z(A) - (/VF * /Y(A) + /LF1 * /X1(A) + /LF2 * /X2(A))");
  EXPECT_EQ(zq::test::flash::Tree(holder.FLASH, "Required_VF"),
            "VFR - (/VF - VFACTOR + 1000 * (L1FACTOR * L2FACTOR))");
  zq::test::flash::ExpectProcedureRowsMatchDifferences(holder.FLASH, &holder);
}

TEST_F(Flash3Ext, SumFunctionsAddTheLinkedCompositions) {
  Flash3Holder holder(TwoLiquidOffer::All);
  zq::host::Driver driver;
  // Only sizes the holder's arrays so the current values below can be set per component.
  driver.SetDims(holder);
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    ++k;
    // With k = 1, 2, 3: X1 sums to 0.125 + 0.25 + 0.375 = 0.75, X2 to 1.5, and Y to 0.0625 + 0.125
    // + 0.1875 = 0.375. All are exact binary fractions, so exact equality holds.
    holder.X1(c).SetCurrentValue(0.125 * k);
    holder.X2(c).SetCurrentValue(0.25 * k);
    holder.Y(c).SetCurrentValue(0.0625 * k);
  }
  EXPECT_EQ(holder.FLASH.Sigma119190632(), 0.75);
  EXPECT_EQ(holder.FLASH.Sigma119189960(), 1.5);
  // Two sum functions both expect the sum over Y.
  EXPECT_EQ(holder.FLASH.Sigma119190056(), 0.375);
  EXPECT_EQ(holder.FLASH.Sigma119190600(), 0.375);

  Flash3Holder lacking(TwoLiquidOffer::NoX2);
  driver.SetDims(lacking);
  // With no X2 link the X2 sum is 0.0 rather than a partial sum.
  EXPECT_EQ(lacking.FLASH.Sigma119189960(), 0.0) << "a missing link leaves every term out";
}

// A link the holder does not offer, or an element its array lacks, fails both walks at the first site
// that needs it: the sites before it are declared, none after.
TEST_F(Flash3Ext, AMissingLinkOrElementFailsTheWalkAtItsSite) {
  // NoX2 fails at Comp_constraint, the first site with an X2 term, after three declared sites;
  // ShortX1 declares Comp_constraint for two components and fails at the third, five sites in all.
  struct Case {
    TwoLiquidOffer offer;
    std::vector<std::string> declared;
  } cases[] = {{TwoLiquidOffer::NoX2, {"Phase_fractions", "Required_VF", "Enth_constraint"}},
               {TwoLiquidOffer::ShortX1,
                Expand({"Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint*2"})}};
  for (const Case& c : cases) {
    Flash3Holder holder(c.offer);
    zq::host::Driver driver;
    driver.SetDims(holder);
    int rounds = 0;
    std::string error;
    // Sizing and assigning by hand, instead of a full Run, lets the test call SetUpEquations
    // itself and check its result.
    driver.Assign(holder, &rounds, &error);
    // Taken after assignment, so the trace counts only the group limits that SetUpEquations sets.
    std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(holder.FLASH.SetUpEquations(), zq::kFail);
    EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::SetGroupLimits}).size(), c.declared.size());
    // The Jacobian pattern walk fails too, so both walks stop at the same site.
    EXPECT_EQ(zq::test::JacPattern(holder.FLASH), zq::kFail);
    EXPECT_EQ(EmittedNames(holder.FLASH), c.declared);
  }
}

// The locks reach the equilibrium procedures by reference although the routine may not change them: a
// free lock is a solver column of every residual equation, with its derivative from the routine, a fixed
// one is none; and evaluating the equations never writes a lock back.
TEST_F(Flash3Ext, ALockByReferenceIsAColumnButNeverWrittenBack) {
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed lock" : "free lock");
    Flash3Holder holder(TwoLiquidOffer::All);
    zq::test::flash::SetOptions(holder.FLASH, {{"LLSTABILITYCHECK", "Off"}});
    // A distinct value set before the run; the last check in this loop proves no evaluation wrote
    // the lock back.
    holder.FLASH.LOCK1.SetCurrentValue(0.25);
    // Fixing the lock through its SPEC is what removes it as a solver column in the fixed pass.
    if (fixed) holder.FLASH.LOCK1.SPEC().SetUserValue(WJValue(static_cast<int>(SpecFixed)));
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(holder).jacPattern, 0);
    zq::test::ExpectWalksAgree(holder);
    int rows = 0;
    // Rig_Equilibrium1a is emitted once per component, so three rows are expected.
    for (const zq::host::Emitted& e : holder.FLASH.Emissions()) {
      if (e.name != "Rig_Equilibrium1a") continue;
      ++rows;
      int lockTerms = 0, terms = 0;
      for (const zq::host::Token& t : e.tokens) {
        if (t.kind != zq::host::Token::Variable) continue;
        ++terms;
        lockTerms += t.text == "LOCK1" ? 1 : 0;
      }
      // The output, Y and X1 over three components, T, P, and the lock when it is free; EFF1 is fixed.
      EXPECT_EQ(lockTerms, fixed ? 0 : 1);
      // Nine variable terms when fixed: one output, three Y, three X1, T and P. A free lock makes
      // ten.
      EXPECT_EQ(terms, 1 + 3 + 3 + 2 + (fixed ? 0 : 1));
    }
    EXPECT_EQ(rows, 3);
    zq::test::flash::ExpectProcedureRowsMatchDifferences(holder.FLASH, &holder);
    EXPECT_EQ(holder.FLASH.LOCK1.Real(), 0.25);
  }
}

// Each procedure site over the flash bases, property methods, efficiency types, damping and the stability
// check: its class, mode, component list and flag, and what it passes by value (the damping integer of
// the fit, the component's name and the liquid number of the local procedures). The locks go by
// reference everywhere.
TEST_F(Flash3Ext, ProcedureSitesPassTheirModesFlagsAndConstants) {
  // The fit's argument list is twenty references, then the damping integer by value (0 or 1), then
  // two more references.
  const std::string fit = "Loc_flash3_par: ZQProc_PFLASH3KC_PAR mode 25 list flag 1 (";
  const std::string refs20 = "& & & & & & & & & & & & & & & & & & & &";
  // Only three phase-factor sites appear; Equilibrium8 is not among the procedure sites.
  const std::vector<std::string> factors{"Equilibrium5: ZQProc_PPHASEFAC mode 20 nolist flag 0 (& &)",
                                         "Equilibrium6: ZQProc_PPHASEFAC mode 20 nolist flag 0 (& &)",
                                         "Equilibrium7: ZQProc_PPHASEFAC mode 20 nolist flag 0 (& &)"};
  const std::vector<std::string> rigorous{
      "Rig_enth_mol_vap: ZQProc_PENTH_MOL_VAP mode 0 list flag 0 (& & &)",
      "Rig_dens_mol_vap: ZQProc_PDENS_MOL_VAP mode 0 list flag 0 (& & &)",
      "Rig_enth_mol_liq1: ZQProc_PENTH_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Rig_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Rig_enth_mol_liq2: ZQProc_PENTH_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Rig_dens_mol_liq2: ZQProc_PDENS_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Rig_kvalues1: ZQProc_PKVALUES mode 0 list flag 0 (& & & &)",
      "Rig_kvalues2: ZQProc_PKVALUES mode 0 list flag 0 (& & & &)",
      "Rig_MW_liq1: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)",
      "Rig_MW_liq2: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)",
      "Rig_MW_vap: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)"};
  const std::vector<std::string> local{
      "Loc_enth_mol_vap: ZQProc_PENTH_MOL_VAPL mode 0 nolist flag 0 (& & & &)",
      "Loc_dens_mol_vap: ZQProc_PDENS_MOL_VAPL mode 0 nolist flag 0 (& & &)",
      "Loc_enth_mol_liq1: ZQProc_PENTH_MOL_LIQL mode 0 nolist flag 0 (& & & 1)",
      "Loc_dens_mass_liq1: ZQProc_PDENS_MASS_LIQL mode 0 nolist flag 0 (& & 1)",
      "Loc_MW_liq1: ZQProc_PMOLWEIGHTL mode 0 nolist flag 0 (& &)",
      "Loc_enth_mol_liq2: ZQProc_PENTH_MOL_LIQL mode 0 nolist flag 0 (& & & 2)",
      "Loc_dens_mass_liq2: ZQProc_PDENS_MASS_LIQL mode 0 nolist flag 0 (& & 2)",
      "Loc_MW_liq2: ZQProc_PMOLWEIGHTL mode 0 nolist flag 0 (& &)",
      "Loc_MW_vap: ZQProc_PMOLWEIGHTL mode 0 nolist flag 0 (& &)",
      "Loc_kvalues1: ZQProc_PKVALUESL mode 0 nolist flag 0 (& & & 1)",
      "Loc_kvalues2: ZQProc_PKVALUESL mode 0 nolist flag 0 (& & & 2)"};
  const std::vector<std::string> properties{
      "Proc_dens_mol_vap: ZQProc_PDENS_MOL_VAP mode 0 list flag 0 (& & &)",
      "Proc_dens_mol_liq1: ZQProc_PDENS_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Proc_dens_mol_liq2: ZQProc_PDENS_MOL_LIQ mode 0 list flag 0 (& & &)",
      "Proc_MW_liq1: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)",
      "Proc_MW_liq2: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)",
      "Proc_MW_vap: ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)",
      "Proc_kvalues1: ZQProc_PKVALUES mode 0 list flag 0 (& & & &)",
      "Proc_kvalues2: ZQProc_PKVALUES mode 0 list flag 0 (& & & &)"};
  // Concatenates the parts in the given order into one expected site list.
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Emits the liquid 1 then liquid 2 site for each of A, B, C, closing the form with the quoted
  // name and liquid number, e.g. "Loc_Equilibrium1a: ZQProc_PYKXL mode 0 list flag 0 (& & & & & &
  // 'A' & 1)".
  auto perComponent = [](const std::string& name1, const std::string& name2, const std::string& form) {
    std::vector<std::string> sites;
    for (const char* c : {"A", "B", "C"})
      for (const auto& [name, liquid] : {std::pair{name1, "1"}, std::pair{name2, "2"}})
        sites.push_back(name + ": " + form + " '" + c + "' & " + liquid + ")");
    return sites;
  };
  // A procedure basis has a single flash site in mode 100 with six references.
  auto flash = [](const std::string& name, const std::string& cls) {
    return std::vector<std::string>{name + ": " + cls + " mode 100 list flag 0 (& & & & & &)"};
  };
  struct Case {
    Options options;
    std::vector<std::string> sites;
  };
  // Damping On turns the fit's integer from 0 to 1. Murphree switches to the MURPHREE routines,
  // which take one more reference. The stability check off drops the fit site. Procedure bases
  // have no fit and no equilibrium sites.
  const Case cases[] = {
      {{},
       join({factors,
             {fit + refs20 + " 0 & &)", "Rig_Equilibrium1a: ZQProc_PYKX mode 0 list flag 0 (& & & & & & &)",
              "Rig_Equilibrium2a: ZQProc_PYKX mode 0 list flag 0 (& & & & & & &)"},
             rigorous})},
      {{{"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}},
       join({factors,
             {fit + refs20 + " 1 & &)",
              "Rig_Equilibrium1b: ZQProc_PYKX_MURPHREE mode 0 list flag 0 (& & & & & & & &)",
              "Rig_Equilibrium2b: ZQProc_PYKX_MURPHREE mode 0 list flag 0 (& & & & & & & &)"},
             rigorous})},
      {{{"LLSTABILITYCHECK", "Off"}},
       join({factors,
             {"Rig_Equilibrium1a: ZQProc_PYKX mode 0 list flag 0 (& & & & & & &)",
              "Rig_Equilibrium2a: ZQProc_PYKX mode 0 list flag 0 (& & & & & & &)"},
             rigorous})},
      {{{"PROPMODE", "Local"}, {"PROPDAMPING", "off"}},
       join({factors,
             {fit + refs20 + " 0 & &)"},
             perComponent("Loc_Equilibrium1a", "Loc_Equilibrium2a",
                          "ZQProc_PYKXL mode 0 list flag 0 (& & & & & &"),
             local})},
      {{{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}},
       join({factors,
             {fit + refs20 + " 1 & &)"},
             perComponent("Loc_Equilibrium1b", "Loc_Equilibrium2b",
                          "ZQProc_PYKX_MURPHREEL mode 0 list flag 0 (& & & & & & &"),
             local})},
      {{{"FLASHBASIS", "ProcedurePH"}}, join({factors, flash("ZQ_Eqn58", "ZQProc_PFLASH3PHKC"), properties})},
      {{{"FLASHBASIS", "ProcedurePV"}},
       join({factors, flash("Proc_flashPV", "ZQProc_PFLASH3PVKC"), properties})},
      {{{"FLASHBASIS", "ProcedureTV"}},
       join({factors, flash("Proc_flashTV", "ZQProc_PFLASH3TVKC"), properties})},
      {{{"FLASHBASIS", "Procedure"}}, join({factors, flash("ZQ_Eqn64", "ZQProc_PFLASH3KC"), properties})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    // A fresh holder for each case, so no option set by one case reaches the next.
    Flash3Holder holder(TwoLiquidOffer::All);
    EXPECT_EQ(zq::test::flash::SitesUnder(holder, holder.FLASH, c.options), c.sites);
  }
}

}  // namespace
