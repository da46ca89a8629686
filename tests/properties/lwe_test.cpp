// The liquid-free-water split and its external-state variant: what they register and assign by default, the
// equations of every flash basis and property method, the counts in closed form, the water's own equations
// over the water and non-water sets, the set functions, the array the streams hold, and the failures.
#include "library/properties/lwe.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "library/frame/links.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/lle_support.h"
#include "tests/support/case_name.h"

// Tests build each split only through these C-linkage factories, never by constructing
// ZQ_PROPS_LWE or ZQ_PROPS_LWE_EXT directly.
extern "C" ZQ_PROPS_LWE* PROPS_LWEFactory();
extern "C" ZQ_PROPS_LWE_EXT* PROPS_LWE_EXTFactory();

namespace {

using namespace zq::test::lle;

// Components whose last member is the water, "W" unless a test names another.
class Lwe : public SplitTest {
 protected:
  Lwe() : SplitTest("W") {}
};

TEST_F(Lwe, RegistersItsPropertiesInOrder) {
  Instance split(PROPS_LWEFactory());
  EXPECT_EQ(Registered(*split), (std::vector<std::string>{"GLOBALFLASHBASIS",
                                                          "GLOBALFLASHSMOOTHTOL",
                                                          "GLOBALPROPMODE",
                                                          "MWW",
                                                          "P_MAX",
                                                          "P_MIN",
                                                          "T_MAX",
                                                          "T_MIN",
                                                          "WATERID",
                                                          "PROPMODE",
                                                          "FLASHBASIS",
                                                          "FLASHSMOOTHTOL",
                                                          "T",
                                                          "P",
                                                          "X1",
                                                          "X2",
                                                          "Z",
                                                          "LF1",
                                                          "LF2",
                                                          "H",
                                                          "HL1",
                                                          "HL2",
                                                          "RHOL1",
                                                          "RHOL2",
                                                          "MWL1",
                                                          "MWL2",
                                                          "EFF",
                                                          "KLW",
                                                          "RHOML1",
                                                          "RHOML2",
                                                          "L1FACTOR",
                                                          "L2FACTOR",
                                                          "ZFACTOR",
                                                          "DSID",
                                                          "POLYMERPROP",
                                                          "SEGMENTS",
                                                          "ZMOMC",
                                                          "SFLOWC",
                                                          "SMOMC"}));
  // The external-state split registers the same 39 names, but its eight links (HL1, HL2, LF1, LF2,
  // P, T, X1, X2) come right after WATERID in alphabetical order, ahead of PROPMODE, while the
  // plain split keeps them among its state.
  Instance ext(PROPS_LWE_EXTFactory());
  EXPECT_EQ(Registered(*ext), (std::vector<std::string>{"GLOBALFLASHBASIS",
                                                        "GLOBALFLASHSMOOTHTOL",
                                                        "GLOBALPROPMODE",
                                                        "MWW",
                                                        "P_MAX",
                                                        "P_MIN",
                                                        "T_MAX",
                                                        "T_MIN",
                                                        "WATERID",
                                                        "HL1",
                                                        "HL2",
                                                        "LF1",
                                                        "LF2",
                                                        "P",
                                                        "T",
                                                        "X1",
                                                        "X2",
                                                        "PROPMODE",
                                                        "FLASHBASIS",
                                                        "FLASHSMOOTHTOL",
                                                        "Z",
                                                        "H",
                                                        "RHOL1",
                                                        "RHOL2",
                                                        "MWL1",
                                                        "MWL2",
                                                        "EFF",
                                                        "KLW",
                                                        "RHOML1",
                                                        "RHOML2",
                                                        "L1FACTOR",
                                                        "L2FACTOR",
                                                        "ZFACTOR",
                                                        "DSID",
                                                        "POLYMERPROP",
                                                        "SEGMENTS",
                                                        "ZMOMC",
                                                        "SFLOWC",
                                                        "SMOMC"}));
  // The members that are not links come in the plain split's order, with the plain split's descriptions.
  auto unlinked = [](const ZQ_ModelType& m) {
    std::vector<std::pair<std::string, std::string>> out;
    // The names are matched padded with spaces so that only whole names drop out; unpadded, "H"
    // would be found inside "HL1" and H would wrongly be excluded.
    for (const ZQ_Containable* p : m.Properties())
      if (dynamic_cast<const ZQ_ExternalBase*>(p) == nullptr &&
          std::string(" HL1 HL2 LF1 LF2 P T X1 X2 ").find(" " + std::string(p->Name()) + " ") ==
              std::string::npos)
        out.emplace_back(p->Name(), p->Description() == nullptr ? "" : p->Description());
    return out;
  };
  // Both lists must match in order as well as in names and descriptions, so moving or redescribing
  // a non-link member in only one split fails here.
  EXPECT_EQ(unlinked(*ext), unlinked(*split));
  // 39 registered names minus the eight links leaves 31.
  EXPECT_EQ(unlinked(*split).size(), 31u);
  const auto own = unlinked(*split);
  // The map only allows lookup by name; the order has already been checked above.
  std::map<std::string, std::string> described(own.begin(), own.end());
  EXPECT_EQ(described["WATERID"], "Water component ID");
  EXPECT_EQ(described["MWW"], "");
  EXPECT_EQ(described["EFF"], "Water equilibrium efficiency");
}

TEST_F(Lwe, DefaultAssignmentsFollowTheStatementTable) {
  // Four components make every composition default 1/4, which gives the 0.25 checked for X2(D) and
  // Z(A).
  Components({"A", "B", "C", "D"});
  std::vector<std::string> expected{"1 GLOBALFLASHBASIS",
                                    "2 GLOBALFLASHSMOOTHTOL",
                                    "3 GLOBALPROPMODE",
                                    "4 MWW",
                                    "5 P_MAX",
                                    "6 P_MIN",
                                    "7 T_MAX",
                                    "8 T_MIN",
                                    "9 WATERID",
                                    "10 PROPMODE",
                                    "11 FLASHBASIS",
                                    "12 FLASHSMOOTHTOL",
                                    "13 T.LOWER",
                                    "14 T.UPPER",
                                    "15 P.LOWER",
                                    "16 P.UPPER"};
  // Statements 17 to 19 each journal one entry per component in list order, so the expected list
  // grows from 16 to 28 entries before the last four are added, 32 in all.
  for (const auto& [n, array] : std::vector<std::pair<int, std::string>>{{17, "X1"}, {18, "X2"}, {19, "Z"}})
    for (const char* c : {"A", "B", "C", "D"})
      expected.push_back(std::to_string(n) + " " + array + "(" + c + ")");
  for (const char* s : {"20 MWL2", "21 EFF.SPEC", "22 EFF", "23 POLYMERPROP"}) expected.push_back(s);

  Instance split(PROPS_LWEFactory());
  // Dimensions are set before any assignment, so the array statements have elements to write.
  split->SetDims();
  // Two calls with different first arguments must journal the same statements, so a repeated call
  // re-runs the whole table instead of skipping values already assigned.
  for (int call = 0; call < 2; ++call) {
    // The mark limits Statements to journal entries made after this point, leaving out earlier
    // calls.
    const std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(split->ExecuteAssignments(100 + call, 0), 0);
    EXPECT_EQ(zq::test::flash::Statements(mark), expected) << "call " << call;
  }
  EXPECT_EQ(split->X2("D").Real(), 0.25);
  EXPECT_EQ(split->Z("A").Real(), 0.25);
  EXPECT_EQ(split->MWL2.Real(), 18.01528) << "the water's molar weight";
  EXPECT_EQ(split->EFF.Real(), 1.0);
  EXPECT_EQ(split->EFF.SPEC().v(), SpecFixed);
  EXPECT_EQ(split->T.LOWER().Real(), -253.15);
  EXPECT_EQ(split->P.UPPER().Real(), 500.0);
  EXPECT_STREQ(split->WATERID.get()->v(), "Water");
  EXPECT_STREQ(split->POLYMERPROP.v(), "No");
  EXPECT_STREQ(split->PROPMODE.v(), "Rigorous");
}

// A polymer, in any case, makes the property method rigorous after the global's text was copied.
TEST_F(Lwe, APolymerForcesTheRigorousMethod) {
  // Both "yes" and "YES" force the rigorous method, so the polymer test ignores case; only "No"
  // leaves the copied global in place.
  for (const char* polymer : {"yes", "YES", "No"}) {
    Instance split(PROPS_LWEFactory());
    split->SetDims();
    split->POLYMERPROP.SetUserValue(WJValue(polymer));
    // The global is set to Local before the assignments run, so without a polymer PROPMODE ends as
    // "Local", copied from GLOBALPROPMODE.
    SetGlobal("GLOBALPROPMODE", WJValue("Local"));
    const std::size_t mark = zq::test::JournalMark();
    split->ExecuteAssignments(100, 0);
    const std::vector<std::string> statements = zq::test::flash::Statements(mark);
    const bool forced = std::string(polymer) != "No";
    // When forced, statement 24 overwrites PROPMODE after POLYMERPROP; otherwise statement 23 is
    // the last one journalled.
    EXPECT_EQ(statements.back(), forced ? "24 PROPMODE" : "23 POLYMERPROP") << polymer;
    EXPECT_STREQ(split->PROPMODE.v(), forced ? "Rigorous" : "Local") << polymer;
  }
}

// An empty component list assigns no element and divides by nothing.
TEST_F(Lwe, AnEmptyComponentListAssignsNoElement) {
  Components({});
  Instance split(PROPS_LWEFactory());
  split->SetDims();
  const std::size_t mark = zq::test::JournalMark();
  split->ExecuteAssignments(100, 0);
  // An array element would show up as "NAME(component)", so no parenthesis in any statement means
  // no element was assigned.
  for (const std::string& s : zq::test::flash::Statements(mark))
    EXPECT_EQ(s.find('('), std::string::npos) << s;
}

// The external-state split writes the bounds and compositions of its holder's liquid state.
TEST_F(Lwe, TheExternalStateSplitAssignsThroughItsLinks) {
  UseComponents({"A", "B", "W"});
  LweHolder holder;
  const std::size_t mark = zq::test::JournalMark();
  // A negative pattern count would mean the walk failed, and the statements that follow would then
  // not be worth checking.
  ASSERT_GE(Drive(holder.SPLIT, {}, &holder).jacPattern, 0);
  std::vector<std::string> onHolder;
  // Statements on the split itself ("SPLIT."), the globals, the bounds P_MAX, P_MIN, T_MAX and
  // T_MIN (matched by "_M"), MWW and WATERID are dropped, leaving only what lands on the holder.
  for (const std::string& s : zq::test::flash::Statements(mark))
    if (s.find("SPLIT.") == std::string::npos && s.find("GLOBAL") == std::string::npos &&
        s.find("_M") == std::string::npos && s.find("MWW") == std::string::npos &&
        s.find("WATERID") == std::string::npos)
      onHolder.push_back(s);
  // Only the bounds and X1 and X2 reach the holder; Z is assigned on the split itself, as the
  // check on SPLIT.Z below shows.
  EXPECT_EQ(onHolder,
            (std::vector<std::string>{"13 T.LOWER", "14 T.UPPER", "15 P.LOWER", "16 P.UPPER", "17 X1(A)",
                                      "17 X1(B)", "17 X1(W)", "18 X2(A)", "18 X2(B)", "18 X2(W)"}));
  // With three components, each composition defaults to 1/3, both on the holder's X1 and on the
  // split's own Z.
  EXPECT_EQ(holder.X1("W").Real(), 1.0 / 3);
  EXPECT_EQ(holder.SPLIT.Z("W").Real(), 1.0 / 3);
}

// ---------------------------------------------------------------------------------------------------------
// Equations.

struct EquationCase {
  const char* what;
  Options options;
  std::vector<std::string> block7;  // the phase-existence block
  std::vector<std::string> block9;  // the property block
  // The name list built below has 1 + n + 4 + |block7| + (n - 1) + |block9| rows, that is 2n + 4 +
  // |block7| + |block9|; for the defaults, 4 + 3 + 8 gives 15.
  int extra;                        // the count is 2n + extra
};
// Used by gtest to print a failing parameter field by field, instead of as a dump of raw bytes.
void PrintTo(const EquationCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "options", c.options, "block7", c.block7, "block9", c.block9,
                        "extra", c.extra);
}

// The smooth basis writes Equilibrium3 as a smoothing expression and has no Equilibrium5, so the
// phase-existence block shrinks by one row and extra drops from 15 to 14.
const std::vector<std::string> kProcedureFactors{"Equilibrium3", "Equilibrium4", "Equilibrium5"};
const std::vector<std::string> kSmoothFactors{"Equilibrium3", "Equilibrium4"};
// Rig_mole_dens_liq1 and Rig_mole_dens_liq2 are expressions, as TreesKeepTheirShape shows; the
// other six rows of this branch are procedure sites.
const std::vector<std::string> kRigorous{"Rig_enth_mol_liq2",  "Rig_dens_mol_liq2",  "Rig_molweight1",
                                         "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_enth_mol_liq1",
                                         "Rig_dens_mol_liq1",  "Rig_klwvalues"};
// The polymer branch keeps the first five rigorous rows and puts ZQ_Eqn21 to ZQ_Eqn23 in place of
// the rigorous liquid-1 enthalpy, liquid-1 density and KLW rows.
const std::vector<std::string> kPolymer{
    "Rig_enth_mol_liq2",  "Rig_dens_mol_liq2", "Rig_molweight1", "Rig_mole_dens_liq1",
    "Rig_mole_dens_liq2", "ZQ_Eqn21",          "ZQ_Eqn22",       "ZQ_Eqn23"};
// Local has nine rows against rigorous's eight, hence extra 16.
const std::vector<std::string> kLocal{"Loc_lwe_par",        "Loc_enth_mol_liq1",  "Loc_dens_mass_liq1",
                                      "Loc_molewt_liq1",    "Loc_mole_dens_liq1", "Loc_enth_mol_liq2",
                                      "Loc_dens_mass_liq2", "Loc_mole_dens_liq2", "Loc_klwvalues"};

// "smoothequation" in small letters checks that the basis is matched without regard to case.
const EquationCase kEquationCases[] = {
    {"Defaults", {}, kProcedureFactors, kRigorous, 15},
    {"SmoothInSmallLetters", {{"FLASHBASIS", "smoothequation"}}, kSmoothFactors, kRigorous, 14},
    // This split has no flash procedure: every other basis closes the phase factors by procedures.
    {"ProcedureBasis", {{"FLASHBASIS", "ProcedurePH"}}, kProcedureFactors, kRigorous, 15},
    {"Polymer", {{"POLYMERPROP", "YES"}}, kProcedureFactors, kPolymer, 15},
    {"Local", {{"PROPMODE", "Local"}}, kProcedureFactors, kLocal, 16},
    // A user's local method outranks the polymer's rigorous default; the local models take no polymer.
    {"LocalWithPolymer", {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}}, kProcedureFactors, kLocal, 16},
};

class LweEquations : public Lwe, public ::testing::WithParamInterface<EquationCase> {};

// The equations of each branch in order, with the water component last: "FW_constraint" for every other
// component; and their count in closed form for one, two and three components, for the split and for the
// external-state split inside its holder.
TEST_P(LweEquations, DeclareTheRowsOfTheirBranch) {
  const EquationCase& c = GetParam();
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    std::vector<std::string> components;
    // n - 1 one-letter components come first and the water last, so n = 1 is the water alone and
    // adds no FW_constraint row.
    for (int i = 0; i + 1 < n; ++i) components.push_back(std::string(1, static_cast<char>('A' + i)));
    components.push_back("W");
    UseComponents(components);
    std::vector<std::string> names{"ZQ_Eqn1"};
    names.insert(names.end(), static_cast<std::size_t>(n), "Comp_constraint");
    for (const char* s : {"Enth_constraint", "Phase_fractions", "Equilibrium1", "Equilibrium2"})
      names.push_back(s);
    names.insert(names.end(), c.block7.begin(), c.block7.end());
    names.insert(names.end(), static_cast<std::size_t>(n - 1), "FW_constraint");
    names.insert(names.end(), c.block9.begin(), c.block9.end());
    // For example, with n = 2 and the defaults there are 1 + 2 + 4 + 3 + 1 + 8 = 19 rows, which
    // equals 2·2 + 15.
    const int expected = 2 * n + c.extra;

    Instance split(PROPS_LWEFactory());
    const zq::host::DriveResult result = Drive(*split, c.options);
    EXPECT_EQ(EmittedNames(*split), names);
    // The pattern walk, the set-up walk and the split's own count must all give the same
    // closed-form number.
    EXPECT_EQ(result.jacPattern, expected);
    EXPECT_EQ(result.setUpEquations, expected);
    EXPECT_EQ(split->OwnEqnCount(), expected);

    // The holder variant runs through the same branch and must emit the same names and the same
    // count.
    LweHolder holder;
    ASSERT_GE(Drive(holder.SPLIT, c.options, &holder).jacPattern, 0);
    EXPECT_EQ(EmittedNames(holder.SPLIT), names);
    EXPECT_EQ(holder.SPLIT.OwnEqnCount(), expected);
  }
}

// Each instance is named after its case's what field, for example Branches/LweEquations.Defaults.
INSTANTIATE_TEST_SUITE_P(Branches, LweEquations, ::testing::ValuesIn(kEquationCases),
                         zq::test::NameBy(&EquationCase::what));

TEST_F(Lwe, EachStatementHasItsGroup) {
  UseComponents({"A", "B", "W"});
  Instance split(PROPS_LWEFactory());
  const zq::host::DriveResult result = Drive(*split, {});
  // With three components and the defaults there are 2·3 + 15 = 21 rows: group 1 is ZQ_Eqn1, group
  // 2 the three Comp_constraint rows, groups 3 to 6 the single balances, group 7 the three phase
  // factors, group 8 the two FW_constraint rows and group 9 the eight property rows.
  EXPECT_EQ(EmittedGroups(*split, result.groupBase),
            (std::vector<int>{1, 2, 2, 2, 3, 4, 5, 6, 7, 7, 7, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9}));
}

// The trees as sent, and the water's equations at the member WATERID names, wherever it stands in the list.
TEST_F(Lwe, TreesKeepTheirShape) {
  // The water stands in the middle of the list, so the trees must find it by WATERID and not by
  // its position.
  UseComponents({"A", "W", "B"});
  struct Case {
    Options options;
    const char* name;
    const char* tree;
  } cases[] = {
      {{}, "ZQ_Eqn1", "MWW - MWL2"},
      {{}, "Comp_constraint", "Z(A) - (LF1 * X1(A) + LF2 * X2(A))"},
      {{}, "Enth_constraint", "H - (LF1 * HL1 + LF2 * HL2)"},
      {{}, "Phase_fractions", "1.0 - (LF1 + LF2)"},
      {{}, "Equilibrium1", "X2(W) - KLW * EFF * X1(W)"},
      {{}, "Equilibrium2", "L1FACTOR + sigma(X1(A), X1(W), X1(B)) - (L2FACTOR + sigma(X2(A), X2(W), X2(B)))"},
      {{{"FLASHBASIS", "SmoothEquation"}},
       "Equilibrium3",
       "L1FACTOR - 0.5 * (L1FACTOR - LF1 + sqrt(sqr(L1FACTOR - LF1) + FLASHSMOOTHTOL))"},
      {{}, "Equilibrium5", "-1.0 + ZFACTOR"},
      {{}, "FW_constraint", "X2(A) = 0"},
      {{}, "Rig_mole_dens_liq1", "0.05 * RHOML1 / MWL1 - 0.05 * RHOL1"},
      {{}, "Rig_mole_dens_liq2", "0.05 * RHOML2 / MWW - 0.05 * RHOL2"},
      {{{"PROPMODE", "Local"}}, "Loc_mole_dens_liq2", "0.05 * RHOML2 / MWW - 0.05 * RHOL2"},
  };
  // Each case gets a fresh split, so options set for one case do not carry over into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Instance split(PROPS_LWEFactory());
    Drive(*split, c.options);
    EXPECT_EQ(Tree(*split, c.name), c.tree);
  }
  Instance split(PROPS_LWEFactory());
  Drive(*split, {});
  std::vector<std::string> keptOut;
  for (const auto& e : split->Emissions())
    if (e.name == "FW_constraint") keptOut.push_back(e.tokens.back().text);
  EXPECT_EQ(keptOut, (std::vector<std::string>{"X2(A)", "X2(B)"}));
  // The balances' non-zeros: Equilibrium2 declares 2n + 2, the smoothing six, MWW among them.
  std::vector<std::size_t> counts;
  for (const auto& d : split->Declarations()) counts.push_back(d.nonZeros.size());
  // Declarations are indexed in emission order: 0 is ZQ_Eqn1, 1 to 3 Comp_constraint, 4
  // Enth_constraint, 5 Phase_fractions, 6 Equilibrium1 and 7 Equilibrium2.
  EXPECT_EQ(counts[0], 2u) << "MWW and MWL2";
  // With n = 3, 2n + 2 = 8: L1FACTOR, L2FACTOR and X1 and X2 for each component.
  EXPECT_EQ(counts[7], 8u) << "Equilibrium2";
}

// Every site hands its objects its routine, mode, component list (or none), flag and call-site key; the
// external-state split has keys of its own at the same sites.
TEST_F(Lwe, SitesCarryTheirModeListFlagAndKey) {
  // The water alone gives n = 1, so each site list holds only the procedure rows of that branch;
  // expression rows such as Equilibrium5 and the mole-density rows have no site.
  UseComponents({"W"});
  struct Case {
    Options options;
    // Each entry reads name@group, procedure, mode, whether a component list is passed, the
    // equation flag, then the plain key and the external key.
    std::vector<std::string> sites;  // line, plain key, external key
  } cases[] = {
      {{},
       {"Equilibrium3@7 WJ55IF_spphasef mode 20 nolist flag 0 119840760 119848184",
        "Equilibrium4@7 WJ55IF_spphasef mode 20 nolist flag 0 119840824 119847352",
        "Rig_enth_mol_liq2@9 WJ55IF_gpidlhw mode 0 list flag 0 119842296 119847544",
        "Rig_dens_mol_liq2@9 WJ55IF_gpidlmw mode 0 list flag 0 119841656 119847928",
        "Rig_molweight1@9 WJ55IF_gpi0wx mode 0 list flag 0 119842104 119847288",
        "Rig_enth_mol_liq1@9 WJ55IF_gpidlhx mode 0 list flag 0 119842168 119847416",
        "Rig_dens_mol_liq1@9 WJ55IF_gpidlmx mode 0 list flag 0 119840632 119848312",
        "Rig_klwvalues@9 WJ55IF_gpiklw mode 0 list flag 0 119841336 119848440"}},
      {{{"POLYMERPROP", "Yes"}},
       {"Equilibrium3@7 WJ55IF_spphasef mode 20 nolist flag 0 119840760 119848184",
        "Equilibrium4@7 WJ55IF_spphasef mode 20 nolist flag 0 119840824 119847352",
        "Rig_enth_mol_liq2@9 WJ55IF_gpidlhw mode 0 list flag 0 119842296 119847544",
        "Rig_dens_mol_liq2@9 WJ55IF_gpidlmw mode 0 list flag 0 119841656 119847928",
        "Rig_molweight1@9 WJ55IF_gpi0wx mode 0 list flag 0 119842104 119847288",
        "ZQ_Eqn21@9 WJ55IF_gpipenth mode 0 list flag 0 119841464 119846776",
        "ZQ_Eqn22@9 WJ55IF_gpipden mode 0 list flag 0 119842552 119847608",
        "ZQ_Eqn23@9 WJ55IF_gpipklw mode 0 list flag 0 119840952 119849208"}},
      {{{"PROPMODE", "Local"}},
       {"Equilibrium3@7 WJ55IF_spphasef mode 20 nolist flag 0 119840760 119848184",
        "Equilibrium4@7 WJ55IF_spphasef mode 20 nolist flag 0 119840824 119847352",
        "Loc_lwe_par@9 WJ55IF_gpllwe mode 10 list flag 1 119843320 119849528",
        "Loc_enth_mol_liq1@9 WJ55IF_wvqlex mode 0 nolist flag 0 119844088 119849016",
        "Loc_dens_mass_liq1@9 WJ55IF_wvqldx mode 0 nolist flag 0 119842680 119850744",
        "Loc_molewt_liq1@9 WJ55IF_wvq0wx mode 0 nolist flag 0 119843832 119848760",
        "Loc_enth_mol_liq2@9 WJ55IF_wvqwex mode 0 nolist flag 0 119843576 119850168",
        "Loc_dens_mass_liq2@9 WJ55IF_wvqwdx mode 0 nolist flag 0 119843256 119850552",
        "Loc_klwvalues@9 WJ55IF_wvqklw mode 0 nolist flag 0 119844344 119850296"}},
  };
  for (const Case& c : cases) {
    Instance split(PROPS_LWEFactory());
    LweHolder holder;
    // A new split and a new holder for each case keep one case's options from reaching the next.
    ExpectSitesAndKeys(*split, holder, c.options, c.sites);
  }
}

// The equations of the external-state split term its holder's liquid state.
TEST_F(Lwe, TheExternalStateSplitTermsItsHoldersVariables) {
  UseComponents({"A", "W"});
  LweHolder holder;
  Drive(holder.SPLIT, {}, &holder);
  // A leading "/" marks a term that resolves to the holder's variable; Z, KLW and EFF stay the
  // split's own.
  EXPECT_EQ(Tree(holder.SPLIT, "Comp_constraint"), "Z(A) - (/LF1 * /X1(A) + /LF2 * /X2(A))");
  EXPECT_EQ(Tree(holder.SPLIT, "Equilibrium1"), "/X2(W) - KLW * EFF * /X1(W)");
  EXPECT_EQ(Tree(holder.SPLIT, "FW_constraint"), "/X2(A) = 0");
}

TEST_F(Lwe, SumFunctionsAddInSetOrder) {
  Instance split(PROPS_LWEFactory());
  split->SetDims();
  LweHolder holder;
  zq::host::Driver driver;
  driver.SetDims(holder);
  // X1 adds up to 1.0 and X2 to 0.875; 0.125, 0.25 and 0.5 are exact in binary, while 0.2 and 0.3
  // are not.
  const double x1[] = {0.2, 0.3, 0.5}, x2[] = {0.125, 0.25, 0.5};
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    for (auto* x : {&split->X1, &holder.X1}) x->find(c)->SetCurrentValue(x1[k]);
    for (auto* x : {&split->X2, &holder.X2}) x->find(c)->SetCurrentValue(x2[k]);
    ++k;
  }
  // The parentheses fix the left-to-right order of the sum, since the exact comparison depends on
  // it with 0.2 and 0.3; the first function of each pair sums X1 and the second sums X2, as the
  // expected values show.
  EXPECT_EQ(split->Sigma119660784(), (0.2 + 0.3) + 0.5);
  EXPECT_EQ(split->Sigma119662320(), 0.875);
  EXPECT_EQ(holder.SPLIT.Sigma119987088(), (0.2 + 0.3) + 0.5);
  EXPECT_EQ(holder.SPLIT.Sigma119986576(), 0.875);

  Components({});
  Instance empty(PROPS_LWE_EXTFactory());
  empty->SetDims();
  // An empty list with no holder to link to still sums to zero instead of failing.
  EXPECT_EQ(empty->Sigma119987088(), 0.0) << "no component, and no link";
}

// ---------------------------------------------------------------------------------------------------------
// Failures.

// A WATERID that names no component fails both walks at the water's distribution: the sites before it are
// declared, none after, and the failure is not reported as a shorter success.
TEST_F(Lwe, AWaterIdOutsideTheListFailsAtTheDistribution) {
  for (const char* water : {"H2O", "Water"}) {
    SCOPED_TRACE(water);
    // Neither water name is in {A, B}, so the distribution cannot find the water component.
    UseComponents({"A", "B"}, water);
    Instance split(PROPS_LWEFactory());
    zq::host::Driver driver;
    driver.SetDims(*split);
    SetGlobal("WATERID", WJValue(water));
    int rounds = 0;
    std::string error;
    driver.Assign(*split, &rounds, &error);
    const std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(split->SetUpEquations(), zq::kFail);
    // The number of SetGroupLimits calls journalled during the failed set-up is pinned at five.
    EXPECT_EQ(zq::test::Trace(mark, {Call::SetGroupLimits}).size(), 5u);
    EXPECT_EQ(zq::test::JacPattern(*split), zq::kFail);
    // Equilibrium1 is the first row that names the water's X1 and X2, so the emission stops right
    // after Phase_fractions.
    EXPECT_EQ(EmittedNames(*split), (std::vector<std::string>{"ZQ_Eqn1", "Comp_constraint", "Comp_constraint",
                                                              "Enth_constraint", "Phase_fractions"}));
  }
}

// A procedure object that cannot be created fails JacPattern at its site.
TEST_F(Lwe, ARefusedProcedureObjectFailsThePatternAtItsSite) {
  UseComponents({"A", "W"});
  Instance split(PROPS_LWEFactory());
  const int declared = Drive(*split, {}).setUpEquations;
  ASSERT_GT(declared, 0);
  // With the limit at 0, every later allocation is refused; -1 lifts the limit again.
  zq::host::FailAllocationsAfter(0);
  EXPECT_LT(zq::test::JacPattern(*split), 0);
  zq::host::FailAllocationsAfter(-1);
  // Equilibrium3 is the first procedure site, so the rows emitted stop at Equilibrium2.
  EXPECT_EQ(EmittedNames(*split),
            (std::vector<std::string>{"ZQ_Eqn1", "Comp_constraint", "Comp_constraint", "Enth_constraint",
                                      "Phase_fractions", "Equilibrium1", "Equilibrium2"}));
  // With two components the full count is 2·2 + 15 = 19.
  EXPECT_EQ(zq::test::JacPattern(*split), declared) << "a healthy allocator declares everything again";
}

// A link the holder lacks fails both walks at the first site that needs it.
TEST_F(Lwe, AMissingLinkFailsTheWalkAtItsSite) {
  UseComponents({"A", "W"});
  LweHolder holder(Offer::NoX2);
  zq::host::Driver driver;
  driver.SetDims(holder);
  int rounds = 0;
  std::string error;
  driver.Assign(holder, &rounds, &error);
  EXPECT_EQ(holder.SPLIT.SetUpEquations(), zq::kFail);
  EXPECT_EQ(zq::test::JacPattern(holder.SPLIT), zq::kFail);
  // Comp_constraint is the first row to use the holder's X2, so only ZQ_Eqn1 gets emitted.
  EXPECT_EQ(EmittedNames(holder.SPLIT), (std::vector<std::string>{"ZQ_Eqn1"}))
      << "the first balance needs X2";
}

// ---------------------------------------------------------------------------------------------------------
// Over every option the splits branch on, with the water first, last or alone: both walks agree, and every
// procedure equation evaluates to a finite residual whose row matches differences.

using Grid = std::tuple<const char*, const char*, const char*, const char*>;

class LweWalks : public Lwe, public ::testing::WithParamInterface<Grid> {};

TEST_P(LweWalks, Agree) {
  // The grid has 3 bases × 2 modes × 2 polymer settings × 3 lists, 36 cases; each character of the
  // list is one component.
  const auto& [basis, mode, polymer, list] = GetParam();
  std::vector<std::string> components;
  for (const char* c = list; *c != '\0'; ++c) components.push_back(std::string(1, *c));
  UseComponents(components);
  const Options options{{"FLASHBASIS", basis}, {"PROPMODE", mode}, {"POLYMERPROP", polymer}};
  {
    Instance split(PROPS_LWEFactory());
    // Options are set before dimensioning and WATERID is set after it, in the order both walks
    // then run on.
    SetOptions(*split, options);
    zq::host::Driver driver;
    driver.SetDims(*split);
    SetGlobal("WATERID", WJValue("W"));
    zq::test::ExpectWalksAgree(*split);
  }
  // The braces above end the plain split before the holder gets built.
  LweHolder holder;
  SetOptions(holder.SPLIT, options);
  zq::host::Driver driver;
  driver.SetDims(holder);
  SetGlobal("WATERID", WJValue("W"));
  zq::test::ExpectWalksAgree(holder);
}

INSTANTIATE_TEST_SUITE_P(Options, LweWalks,
                         ::testing::Combine(::testing::Values("Equation", "SmoothEquation", "Procedure"),
                                            ::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes"),
                                            ::testing::Values("WAB", "ABW", "W")),
                         zq::test::GridName());

using Evaluated = std::tuple<const char*, const char*>;

class LweEvaluation : public Lwe, public ::testing::WithParamInterface<Evaluated> {};

// Four cases: both property modes, with and without a polymer, over a two-component list with the
// water last.
TEST_P(LweEvaluation, RowsMatchDifferences) {
  const auto& [mode, polymer] = GetParam();
  UseComponents({"A", "W"});
  const Options options{{"PROPMODE", mode}, {"POLYMERPROP", polymer}};
  {
    Instance split(PROPS_LWEFactory());
    ASSERT_GE(Drive(*split, options).jacPattern, 0);
    zq::test::flash::ExpectProcedureRowsMatchDifferences(*split);
  }
  LweHolder holder;
  ASSERT_GE(Drive(holder.SPLIT, options, &holder).jacPattern, 0);
  zq::test::flash::ExpectProcedureRowsMatchDifferences(holder.SPLIT, &holder);
}

INSTANTIATE_TEST_SUITE_P(Options, LweEvaluation,
                         ::testing::Combine(::testing::Values("Rigorous", "Local"),
                                            ::testing::Values("No", "Yes")),
                         zq::test::GridName());

}  // namespace
