// The liquid-liquid split and its external-state variant: what they register and assign by default, the
// equations of every basis, property method and ratio option, the counts in closed form, the key
// components, the set functions, and the failures they report.
#include "library/properties/lle.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "library/frame/links.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/lle_support.h"
#include "tests/support/case_name.h"

// The tests make every split through these two factories and wrap the result in `Instance`; the
// plain and the external-state type each have their own entry point.
extern "C" ZQ_PROPS_LLE* PROPS_LLEFactory();
extern "C" ZQ_PROPS_LLE_EXT* PROPS_LLE_EXTFactory();

namespace {

using namespace zq::test::lle;

// No water is named, so `m_water` stays null unless a test passes one, and `Drive` neither sizes
// the model early nor sets WATERID for these splits.
class Lle : public SplitTest {};

// "Name(i)" once per component, in list order.
std::vector<std::string> PerComponent(const std::string& name, int n) {
  // Returns `n` copies of `name` with no index attached, so with `n` = 3 the list holds three
  // identical entries, one for each row the tests expect `EmittedNames` to report for that
  // equation.
  return std::vector<std::string>(static_cast<std::size_t>(n), name);
}

TEST_F(Lle, RegistersItsPropertiesInOrder) {
  Instance split(PROPS_LLEFactory());
  // The whole order is compared: the globals and bounds first, then the options, the key-component
  // set with its internal set and array, and then the states and per-component properties.
  EXPECT_EQ(Registered(*split), (std::vector<std::string>{"C_TO_K",
                                                          "GLOBALFLASHBASIS",
                                                          "GLOBALFLASHSMOOTHTOL",
                                                          "GLOBALLLSTABILITYCHECK",
                                                          "GLOBALPROPMODE",
                                                          "P_MAX",
                                                          "P_MIN",
                                                          "T_MAX",
                                                          "T_MIN",
                                                          "PROPMODE",
                                                          "FLASHBASIS",
                                                          "FLASHSMOOTHTOL",
                                                          "LLSTABILITYCHECK",
                                                          "KLLSPEC",
                                                          "KLLBASIS",
                                                          "KEYCOMPS",
                                                          "ZQ_KEYCOMPSA_SET1",
                                                          "KEYCOMPSA",
                                                          "LIQIDMETHOD",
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
                                                          "KLL_A",
                                                          "KLL_B",
                                                          "KLL_C",
                                                          "KLL_D",
                                                          "K",
                                                          "RHOML1",
                                                          "RHOML2",
                                                          "LOCK1",
                                                          "LOCK2",
                                                          "L1FACTOR",
                                                          "L2FACTOR",
                                                          "ZFACTOR",
                                                          "DSID",
                                                          "MWC",
                                                          "VLSTDC",
                                                          "POLYMERPROP",
                                                          "SEGMENTS",
                                                          "ZMOMC",
                                                          "SFLOWC",
                                                          "SMOMC"}));
  // The external-state split registers the links right after the globals, in the order of their names.
  Instance ext(PROPS_LLE_EXTFactory());
  // Apart from those eight members, the order matches the plain split's. The eight holder links
  // (HL1 to X2, in alphabetical order) sit between the globals and PROPMODE and are not repeated
  // further down.
  EXPECT_EQ(Registered(*ext), (std::vector<std::string>{"C_TO_K",
                                                        "GLOBALFLASHBASIS",
                                                        "GLOBALFLASHSMOOTHTOL",
                                                        "GLOBALLLSTABILITYCHECK",
                                                        "GLOBALPROPMODE",
                                                        "P_MAX",
                                                        "P_MIN",
                                                        "T_MAX",
                                                        "T_MIN",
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
                                                        "LLSTABILITYCHECK",
                                                        "KLLSPEC",
                                                        "KLLBASIS",
                                                        "KEYCOMPS",
                                                        "ZQ_KEYCOMPSA_SET1",
                                                        "KEYCOMPSA",
                                                        "LIQIDMETHOD",
                                                        "Z",
                                                        "H",
                                                        "RHOL1",
                                                        "RHOL2",
                                                        "MWL1",
                                                        "MWL2",
                                                        "EFF",
                                                        "KLL_A",
                                                        "KLL_B",
                                                        "KLL_C",
                                                        "KLL_D",
                                                        "K",
                                                        "RHOML1",
                                                        "RHOML2",
                                                        "LOCK1",
                                                        "LOCK2",
                                                        "L1FACTOR",
                                                        "L2FACTOR",
                                                        "ZFACTOR",
                                                        "DSID",
                                                        "MWC",
                                                        "VLSTDC",
                                                        "POLYMERPROP",
                                                        "SEGMENTS",
                                                        "ZMOMC",
                                                        "SFLOWC",
                                                        "SMOMC"}));
  // Both types must carry the same descriptions. A null description is stored as "", and
  // `operator[]` also gives "" for a name that was never registered, so the empty-text checks pass
  // in either case.
  for (ZQ_ModelType* m : {static_cast<ZQ_ModelType*>(split.object), static_cast<ZQ_ModelType*>(ext.object)}) {
    std::map<std::string, std::string> described;
    for (const ZQ_Containable* p : m->Properties())
      described[p->Name()] = p->Description() == nullptr ? "" : p->Description();
    EXPECT_EQ(described["C_TO_K"], "");
    EXPECT_EQ(described["GLOBALLLSTABILITYCHECK"],
              "Check for liquid-liquid stability - requires tearing = Update");
    EXPECT_EQ(described["KLL_A"], "First polynominal coefficient");
    EXPECT_EQ(described["VLSTDC"], "Component std. liq. volume");
    EXPECT_EQ(described["KEYCOMPSA"], "");
  }
}

// The options are the type's own KLL parameter types, with their defaults and valid sets.
TEST_F(Lle, TheRatioOptionsAreItsOwnParameterTypes) {
  Instance split(PROPS_LLEFactory());
  Instance ext(PROPS_LLE_EXTFactory());
  // `dynamic_cast` checks the member's dynamic type: each split holds a parameter class specific
  // to its own model (the `_PROPS_LLE` and `_PROPS_LLE_EXT` suffixes) rather than a shared one.
  EXPECT_NE(dynamic_cast<ZQ_KLLSPECTYPE_PROPS_LLE*>(&split->KLLSPEC), nullptr);
  EXPECT_NE(dynamic_cast<ZQ_KLLBASISTYPE_PROPS_LLE_EXT*>(&ext->KLLBASIS), nullptr);
  EXPECT_STREQ(split->KLLSPEC.v(), "Property method");
  EXPECT_STREQ(ext->KLLBASIS.v(), "Mole");
}

TEST_F(Lle, DefaultAssignmentsFollowTheStatementTable) {
  // Four components are set on the default list before the instance exists, so `SetDims` below
  // gives each per-component array four elements, A to D.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C", "D"});
  // Expands a target containing "()" into one row per component by inserting the name before the
  // ")"; for example `each(21, "X1()")` gives "21 X1(A)" through "21 X1(D)", and `each(24,
  // "EFF().SPEC")` gives "24 EFF(A).SPEC". Every target passed here contains "()".
  auto each = [](int n, const std::string& target) {
    std::vector<std::string> out;
    for (const char* c : {"A", "B", "C", "D"}) {
      std::string t = target;
      t.insert(t.find("()") + 1, c);
      out.push_back(std::to_string(n) + " " + t);
    }
    return out;
  };
  // These are the scalar statements in table order. Numbers 10 and 16 produce no row in this
  // configuration, so the list skips them.
  std::vector<std::string> expected{"1 C_TO_K",
                                    "2 GLOBALFLASHBASIS",
                                    "3 GLOBALFLASHSMOOTHTOL",
                                    "4 GLOBALLLSTABILITYCHECK",
                                    "5 GLOBALPROPMODE",
                                    "6 P_MAX",
                                    "7 P_MIN",
                                    "8 T_MAX",
                                    "9 T_MIN",
                                    "11 PROPMODE",
                                    "12 FLASHBASIS",
                                    "13 FLASHSMOOTHTOL",
                                    "14 LLSTABILITYCHECK",
                                    "15 KEYCOMPS",
                                    "17 T.LOWER",
                                    "18 T.UPPER",
                                    "19 P.LOWER",
                                    "20 P.UPPER"};
  // Statements 21 to 31 are per-component, and each one lists all four components before the next
  // statement starts: 11 statements times 4 gives 44 rows.
  for (const auto& [n, target] : std::vector<std::pair<int, std::string>>{{21, "X1()"},
                                                                          {22, "X2()"},
                                                                          {23, "Z()"},
                                                                          {24, "EFF().SPEC"},
                                                                          {25, "EFF()"},
                                                                          {26, "KLL_A().SPEC"},
                                                                          {27, "KLL_B().SPEC"},
                                                                          {28, "KLL_C().SPEC"},
                                                                          {29, "KLL_D().SPEC"},
                                                                          {30, "MWC().SPEC"},
                                                                          {31, "VLSTDC().SPEC"}}) {
    const auto rows = each(n, target);
    expected.insert(expected.end(), rows.begin(), rows.end());
  }
  // POLYMERPROP is the only statement after the per-component block.
  expected.push_back("32 POLYMERPROP");

  Instance split(PROPS_LLEFactory());
  // The arrays must be sized before the assignments run, or the per-component statements would
  // have no elements to write.
  split->SetDims();
  // Two passes with different first arguments must journal the same statements. The mark is taken
  // anew each pass, so the trace counts two InitialiseInternalIndexSet calls within each pass, not
  // across both.
  for (int call = 0; call < 2; ++call) {
    const std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(split->ExecuteAssignments(100 + call, 0), 0);
    EXPECT_EQ(zq::test::flash::Statements(mark), expected) << "call " << call;
    EXPECT_EQ(zq::test::Trace(mark, {Call::InitialiseInternalIndexSet}).size(), 2u)
        << "the key-component set in both passes";
  }
  // With four components the default compositions are spread evenly, 1/4 each.
  EXPECT_EQ(split->X1("C").Real(), 0.25);
  EXPECT_EQ(split->Z("D").Real(), 0.25);
  EXPECT_EQ(split->EFF("A").Real(), 1.0);
  EXPECT_EQ(split->EFF("A").SPEC().v(), SpecFixed);
  EXPECT_EQ(split->KLL_C("B").SPEC().v(), SpecFixed);
  // The spec is set to fixed, but the value stays at the parameter type's own default rather than
  // being assigned.
  EXPECT_EQ(split->KLL_C("B").Real(), 1.0) << "the coefficients keep their type's default";
  EXPECT_EQ(split->MWC("B").Real(), 75.0);
  EXPECT_EQ(split->VLSTDC("B").Real(), 0.05);
  // Through C_TO_K = 273.15, these temperature bounds are 20 and 10000 on the kelvin scale.
  EXPECT_EQ(split->T.LOWER().Real(), -253.15);
  EXPECT_EQ(split->T.UPPER().Real(), 9726.85);
  EXPECT_EQ(split->P.LOWER().Real(), 1e-05);
  EXPECT_EQ(split->P.UPPER().Real(), 500.0);
  EXPECT_EQ(split->C_TO_K.get()->v(), 273.15);
  EXPECT_STREQ(split->LLSTABILITYCHECK.v(), "On") << "taken from the global's default";
  EXPECT_STREQ(split->PROPMODE.v(), "Rigorous");
  EXPECT_STREQ(split->POLYMERPROP.v(), "No");
  EXPECT_EQ(split->KEYCOMPS.v().SetSize(), 0);
}

// An empty component list assigns no element and divides by nothing.
TEST_F(Lle, AnEmptyComponentListAssignsNoElement) {
  // The list is empty, so every per-component array has no elements after `SetDims`.
  zq::host::Flowsheet::Current().SetComponents("Default", {});
  Instance split(PROPS_LLEFactory());
  split->SetDims();
  const std::size_t mark = zq::test::JournalMark();
  split->ExecuteAssignments(100, 0);
  // No journaled statement names an element, so only the scalar assignments ran; the
  // mean-composition rows, which would otherwise divide by the component count, never run.
  for (const std::string& s : zq::test::flash::Statements(mark))
    EXPECT_EQ(s.find('('), std::string::npos) << s;
}

// The external-state split writes the bounds and compositions of its holder's liquid state.
TEST_F(Lle, TheExternalStateSplitAssignsThroughItsLinks) {
  // The default `Offer::All` registers every link, X2 included, and the holder's arrays are sized
  // over the fixture's three-component list.
  LleHolder holder;
  const std::size_t mark = zq::test::JournalMark();
  zq::host::Driver driver;
  const zq::host::DriveResult result = driver.Run(holder);
  // A negative pattern count would mean the walk failed, and the statement split below would then
  // be meaningless.
  ASSERT_GE(result.jacPattern, 0);
  // The first round's statements (a second round follows once the key-component set has made its elements).
  std::vector<std::string> onHolder;
  std::vector<std::string> statements = zq::test::flash::Statements(mark);
  // The journal holds every round, and dividing by `rounds` keeps the first round's share. This
  // relies on every round journaling the same number of statements.
  statements.resize(statements.size() / static_cast<std::size_t>(result.rounds));
  // Drops the split's own members ("SPLIT." prefix), the globals, the "_M" rows and C_TO_K. What
  // remains is written through the links: the bounds (17 to 20) and both compositions (21, 22). Z,
  // statement 23, is the split's own and is filtered out.
  for (const std::string& s : statements)
    if (s.find("SPLIT.") == std::string::npos && s.find("GLOBAL") == std::string::npos &&
        s.find("_M") == std::string::npos && s.find("C_TO_K") == std::string::npos)
      onHolder.push_back(s);
  EXPECT_EQ(onHolder,
            (std::vector<std::string>{"17 T.LOWER", "18 T.UPPER", "19 P.LOWER", "20 P.UPPER", "21 X1(A)",
                                      "21 X1(B)", "21 X1(C)", "22 X2(A)", "22 X2(B)", "22 X2(C)"}));
  // With three components, 1/3 reaches the holder's X2 through the link, and the same value lands
  // in the split's own Z.
  EXPECT_EQ(holder.X2("B").Real(), 1.0 / 3);
  EXPECT_EQ(holder.SPLIT.Z("B").Real(), 1.0 / 3);
}

// ---------------------------------------------------------------------------------------------------------
// Equations.

struct EquationCase {
  const char* what;
  Options options;
  // Called with the component count; gives the expected emitted names in order.
  std::function<std::vector<std::string>(int)> names;  // for c components
  // For example, Defaults with three components gives 3*3 + 17 = 26, the count
  // `EachBlockHasItsGroup` checks.
  int extra;                                           // the count is 3c + extra (2c + extra without a basis)
  // False only for a basis outside its valid set, which drops the c Equilibrium1 rows.
  bool basis = true;
};
// A gtest printer, so a failing parameterised case shows its fields instead of raw bytes.
void PrintTo(const EquationCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "options", c.options, "extra", c.extra, "basis", c.basis);
}

using zq::test::Join;

// Blocks 1 to 6 with the basis declared and the phase factors closed by procedures.
std::vector<std::string> Frame(int c, bool basis = true, bool smooth = false) {
  // Rows in this frame: c + 2 + (c when there is a basis) + 3 + (1 unless smooth). With c = 3 and
  // the defaults this is 12; smooth drops Equilibrium5, and no basis drops the middle block.
  return Join({PerComponent("Comp_constraint", c),
               {"Enth_constraint", "Phase_fractions"},
               basis ? PerComponent("Equilibrium1", c) : std::vector<std::string>{},
               {"Equilibrium2", "Equilibrium3", "Equilibrium4"},
               smooth ? std::vector<std::string>{} : std::vector<std::string>{"Equilibrium5"}});
}
// The three rows of the stability fit that set the lock factors; its single procedure call (flag
// 1) covers all three.
const std::vector<std::string> kFit{"Loc_lle_par", "Loc_lle_par", "Loc_lle_par"};
// The lock factors pinned by trees ("LOCK1 = 0"), which replace the fit when it is not used.
const std::vector<std::string> kFixedLocks{"ZQ_Eqn14", "ZQ_Eqn15"};
// Liquid densities and molecular weights. These are shared by the rigorous and polymer branches
// and absent from the local one.
const std::vector<std::string> kRigorousCommon{"Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_molweight1",
                                               "Rig_molweight2"};
// Rigorous enthalpies and densities of both liquids; the polymer branch drops these in favour of
// its own block.
const std::vector<std::string> kRigorousLiquids{"Rig_enth_mol_liq1", "Rig_dens_mol_liq1", "Rig_enth_mol_liq2",
                                                "Rig_dens_mol_liq2"};
// Replaces both rigorous lists in every local case.
const std::vector<std::string> kLocalLiquids{"Loc_enth_mol_liq1",  "Loc_dens_mass_liq1", "Loc_molewt_liq1",
                                             "Loc_mole_dens_liq1", "Loc_enth_mol_liq2",  "Loc_dens_mass_liq2",
                                             "Loc_molewt_liq2",    "Loc_mole_dens_liq2"};
// c ratio rows followed by four liquid rows; in the sites test these are WJ55IF_gpipkll, then
// gpipenth and gpipden for each liquid.
std::vector<std::string> PolymerBlock(int c) {
  return Join({PerComponent("ZQ_Eqn26", c), {"ZQ_Eqn27", "ZQ_Eqn28", "ZQ_Eqn29", "ZQ_Eqn30"}});
}

// Counting check: Defaults gives (2c + 6) + 3 + 4 + 4 + c = 3c + 17; Polymer gives (2c + 6) + 2 +
// 4 + (c + 4) = 3c + 16.
const EquationCase kEquationCases[] = {
    {"Defaults",
     {},
     [](int c) {
       return Join({Frame(c), kFit, kRigorousCommon, kRigorousLiquids, PerComponent("Rig_kllvalues", c)});
     },
     17},
    {"SmoothInSmallLetters",
     {{"FLASHBASIS", "smoothequation"}},
     [](int c) {
       // The option value is given in lowercase and still selects the smoothed form: Frame loses
       // Equilibrium5, so the count drops to 3c + 16.
       return Join(
           {Frame(c, true, true), kFit, kRigorousCommon, kRigorousLiquids, PerComponent("Rig_kllvalues", c)});
     },
     16},
    {"NoStabilityCheck",
     {{"LLSTABILITYCHECK", "Off"}},
     [](int c) {
       // Two pinned locks in place of the three fit rows give 3c + 16.
       return Join(
           {Frame(c), kFixedLocks, kRigorousCommon, kRigorousLiquids, PerComponent("Rig_kllvalues", c)});
     },
     16},
    {"RigorousMethodRatios",
     {{"KLLSPEC", "Property method, rigorous"}, {"KLLBASIS", "mass"}},
     [](int c) {
       // The rigorous-method ratio option with a mass basis declares the same rows as the
       // defaults; only the Equilibrium1 trees change.
       return Join({Frame(c), kFit, kRigorousCommon, kRigorousLiquids, PerComponent("Rig_kllvalues", c)});
     },
     17},
    {"RigorousCorrelation",
     {{"KLLSPEC", "KLL correlation"}, {"KLLBASIS", "StdVol"}},
     [](int c) {
       // Only the ratio rows change, to the correlation, one per component.
       return Join({Frame(c), kFit, kRigorousCommon, kRigorousLiquids, PerComponent("Poly_kllvalues", c)});
     },
     17},
    {"Polymer",
     {{"POLYMERPROP", "Yes"}},
     [](int c) {
       // Neither the rigorous liquid rows nor the rigorous ratio rows appear; PolymerBlock
       // supplies both.
       return Join({Frame(c), kFixedLocks, kRigorousCommon, PolymerBlock(c)});
     },
     16},
    // The polymer routine gives the ratios whatever the ratio option says.
    {"PolymerWithCorrelation",
     {{"POLYMERPROP", "Yes"}, {"KLLSPEC", "KLL correlation"}},
     [](int c) {
       return Join({Frame(c), kFixedLocks, kRigorousCommon, PolymerBlock(c)});
     },
     16},
    {"Local",
     {{"PROPMODE", "Local"}},
     [](int c) {
       // Eight local liquid rows replace the 4 + 4 rigorous ones, so the count stays at 3c + 17.
       return Join({Frame(c), kFit, kLocalLiquids, PerComponent("Loc_kllvalues", c)});
     },
     17},
    // The local models fit the locks even without the stability check.
    {"LocalNoStabilityCheck",
     {{"PROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}},
     [](int c) {
       return Join({Frame(c), kFit, kLocalLiquids, PerComponent("Loc_kllvalues", c)});
     },
     17},
    {"LocalRigorousRatios",
     {{"PROPMODE", "Local"}, {"KLLSPEC", "Property method, rigorous"}},
     [](int c) {
       return Join({Frame(c), kFit, kLocalLiquids, PerComponent("Rig_kllvalues", c)});
     },
     17},
    {"LocalCorrelation",
     {{"PROPMODE", "Local"}, {"KLLSPEC", "KLL correlation"}},
     [](int c) {
       return Join({Frame(c), kFit, kLocalLiquids, PerComponent("Poly_kllvalues", c)});
     },
     17},
    // A basis outside the valid set leaves block 4 empty, as it always has.
    {"BasisOutsideItsSet",
     {{"KLLBASIS", "Volume"}},
     [](int c) {
       // Frame without Equilibrium1 gives (c + 6) + 3 + 4 + 4 + c = 2c + 17, which is why `basis`
       // is false here.
       return Join(
           {Frame(c, false), kFit, kRigorousCommon, kRigorousLiquids, PerComponent("Rig_kllvalues", c)});
     },
     17,
     false},
};

// Each case from `kEquationCases` runs with the `Lle` fixture.
class LleEquations : public Lle, public ::testing::WithParamInterface<EquationCase> {};

// The equations of each branch in order, and their count in closed form for several component counts, for
// the split and for the external-state split inside its holder.
TEST_P(LleEquations, DeclareTheRowsOfTheirBranch) {
  const EquationCase& c = GetParam();
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    std::vector<std::string> components;
    // Names are single letters from 'A' upward, so n = 3 gives A, B, C.
    for (int i = 0; i < n; ++i) components.push_back(std::string(1, static_cast<char>('A' + i)));
    UseComponents(components);
    // For example, Defaults with n = 2 expects 2*3 + 17 = 23, and BasisOutsideItsSet with n = 2
    // expects 2*2 + 17 = 21.
    const int expected = (c.basis ? 3 : 2) * n + c.extra;

    Instance split(PROPS_LLEFactory());
    // The static group counter is cleared before each plain split is driven, so the run does not
    // depend on models built earlier.
    ZQ_ModelType::m_stLastGroup = 0;
    const zq::host::DriveResult result = Drive(*split, c.options);
    EXPECT_EQ(EmittedNames(*split), c.names(n));
    // The same count must come from the pattern walk, the set-up walk and the model's own count.
    EXPECT_EQ(result.jacPattern, expected);
    EXPECT_EQ(result.setUpEquations, expected);
    EXPECT_EQ(split->OwnEqnCount(), expected);

    LleHolder holder;
    // Options go on the held split itself, because `Run` drives the holder.
    SetOptions(holder.SPLIT, c.options);
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(holder).jacPattern, 0);
    EXPECT_EQ(EmittedNames(holder.SPLIT), c.names(n));
    // The external-state split must declare the same rows and count as the plain one, even though
    // its terms point at the holder.
    EXPECT_EQ(holder.SPLIT.OwnEqnCount(), expected);
  }
}

// `NameBy` uses each case's `what` as the test name.
INSTANTIATE_TEST_SUITE_P(Branches, LleEquations, ::testing::ValuesIn(kEquationCases),
                         zq::test::NameBy(&EquationCase::what));

TEST_F(Lle, EachBlockHasItsGroup) {
  Instance split(PROPS_LLEFactory());
  const zq::host::DriveResult result = Drive(*split, {});
  // Groups relative to the base: block 1 has the three Comp_constraint rows, 2 Enth, 3 Phase, 4
  // the three Equilibrium1 rows, 5 Equilibrium2, 6 Equilibrium3 to 5, and group 7 the fourteen
  // property rows (3 fit + 4 + 4 + 3 ratios).
  EXPECT_EQ(EmittedGroups(*split, result.groupBase),
            (std::vector<int>{1, 1, 1, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}));
  EXPECT_EQ(split->OwnEqnCount(), 26) << "3c + 17 with three components";
}

// The trees as sent: integer ones in the lock factors, doubles elsewhere, every parenthesis kept.
TEST_F(Lle, TreesKeepTheirShape) {
  // Two components, so each sum in the trees shows two terms.
  UseComponents({"A", "B"});
  struct Case {
    Options options;
    const char* name;
    const char* tree;
  } cases[] = {
      {{}, "Comp_constraint", "Z(A) - (LF1 * X1(A) + LF2 * X2(A))"},
      {{}, "Enth_constraint", "H - (LF1 * HL1 + LF2 * HL2)"},
      {{}, "Phase_fractions", "1.0 - (LF1 + LF2)"},
      {{}, "Equilibrium1", "X2(A) * (1 + LOCK2) - (1 + LOCK1) * EFF(A) * (K(A) * X1(A))"},
      {{{"KLLBASIS", "Mass"}},
       "Equilibrium1",
       "X2(A) * MWC(A) * (sigma(X1(A) * MWC(A), X1(B) * MWC(B)) * (1 + LOCK2)) - (1 + LOCK1) * EFF(A) * "
       "(K(A) * X1(A) * (MWC(A) * sigma(X2(A) * MWC(A), X2(B) * MWC(B))))"},
      {{{"KLLBASIS", "StdVol"}},
       "Equilibrium1",
       "X2(A) * VLSTDC(A) * (sigma(X1(A) * VLSTDC(A), X1(B) * VLSTDC(B)) * (1 + LOCK2)) - (1 + LOCK1) * "
       "EFF(A) * (K(A) * X1(A) * (VLSTDC(A) * sigma(X2(A) * VLSTDC(A), X2(B) * VLSTDC(B))))"},
      {{}, "Equilibrium2", "L1FACTOR + sigma(X1(A), X1(B)) - (L2FACTOR + sigma(X2(A), X2(B)))"},
      {{{"FLASHBASIS", "SmoothEquation"}},
       "Equilibrium3",
       "L1FACTOR - 0.5 * (L1FACTOR - LF1 + sqrt(sqr(L1FACTOR - LF1) + FLASHSMOOTHTOL))"},
      {{{"FLASHBASIS", "SmoothEquation"}},
       "Equilibrium4",
       "L2FACTOR - 0.5 * (L2FACTOR - LF2 + sqrt(sqr(L2FACTOR - LF2) + FLASHSMOOTHTOL))"},
      {{}, "Equilibrium5", "-1.0 + ZFACTOR"},
      {{{"LLSTABILITYCHECK", "Off"}}, "ZQ_Eqn14", "LOCK1 = 0"},
      {{{"LLSTABILITYCHECK", "Off"}}, "ZQ_Eqn15", "LOCK2 = 0"},
      {{}, "Rig_mole_dens_liq1", "0.05 * RHOML1 / MWL1 - 0.05 * RHOL1"},
      {{{"PROPMODE", "Local"}}, "Loc_mole_dens_liq2", "0.05 * RHOML2 / MWL2 - 0.05 * RHOL2"},
      {{{"KLLSPEC", "KLL correlation"}},
       "Poly_kllvalues",
       "K(A) - exp(KLL_A(A) + KLL_B(A) / (T + C_TO_K) + (KLL_C(A) * ln(T + C_TO_K) + KLL_D(A) * (T + "
       "C_TO_K)))"},
  };
  // A fresh instance per case, so one case's options never carry into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Instance split(PROPS_LLEFactory());
    Drive(*split, c.options);
    EXPECT_EQ(Tree(*split, c.name), c.tree);
  }
}

// With no components the sums are empty lists, and blocks 1 and 4 and the correlation declare nothing.
TEST_F(Lle, AnEmptyComponentListLeavesTheSumsEmpty) {
  UseComponents({});
  Instance split(PROPS_LLEFactory());
  // The correlation is asked for, but with no components no Poly_kllvalues row exists.
  Drive(*split, {{"KLLSPEC", "KLL correlation"}});
  EXPECT_EQ(Tree(*split, "Equilibrium2"), "L1FACTOR + sigma() - (L2FACTOR + sigma())");
  // Seventeen rows, that is 3*0 + 17: the scalar part of Frame plus the fit and the rigorous
  // liquid rows.
  EXPECT_EQ(EmittedNames(*split),
            (std::vector<std::string>{"Enth_constraint", "Phase_fractions", "Equilibrium2", "Equilibrium3",
                                      "Equilibrium4", "Equilibrium5", "Loc_lle_par", "Loc_lle_par",
                                      "Loc_lle_par", "Rig_mole_dens_liq1", "Rig_mole_dens_liq2",
                                      "Rig_molweight1", "Rig_molweight2", "Rig_enth_mol_liq1",
                                      "Rig_dens_mol_liq1", "Rig_enth_mol_liq2", "Rig_dens_mol_liq2"}));
}

// Every site hands its objects its routine, mode, component list (or none), flag and call-site key; the
// external-state split has keys of its own at the same sites.
TEST_F(Lle, SitesCarryTheirModeListFlagAndKey) {
  // With one component each per-component call appears once. `Sites` drops a line equal to the one
  // before it, so the three fit rows give a single line.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A"});
  struct Case {
    Options options;
    // Rig_mole_dens and Loc_mole_dens rows are trees, not procedure calls, so they never appear
    // here.
    std::vector<std::string> sites;  // each procedure call once, in order: line, plain key, external key
  } cases[] = {
      {{},
       {"Equilibrium3@6 WJ55IF_spphasef mode 20 nolist flag 0 119855736 119731256",
        "Equilibrium4@6 WJ55IF_spphasef mode 20 nolist flag 0 119856056 119731576",
        "Loc_lle_par@7 WJ55IF_gplllekc mode 20 list flag 1 119856120 119731896",
        "Rig_molweight1@7 WJ55IF_gpi0wx mode 0 list flag 0 119856568 119733240",
        "Rig_molweight2@7 WJ55IF_gpi0wx mode 0 list flag 0 119856760 119733048",
        "Rig_enth_mol_liq1@7 WJ55IF_gpidlhx mode 0 list flag 0 119856824 119732216",
        "Rig_dens_mol_liq1@7 WJ55IF_gpidlmx mode 0 list flag 0 119855288 119733112",
        "Rig_enth_mol_liq2@7 WJ55IF_gpidlhx mode 0 list flag 0 119857016 119732408",
        "Rig_dens_mol_liq2@7 WJ55IF_gpidlmx mode 0 list flag 0 119724600 119732856",
        "Rig_kllvalues@7 WJ55IF_gpidkll mode 0 list flag 0 119724920 119732280"}},
      {{{"POLYMERPROP", "Yes"}},
       {"Equilibrium3@6 WJ55IF_spphasef mode 20 nolist flag 0 119855736 119731256",
        "Equilibrium4@6 WJ55IF_spphasef mode 20 nolist flag 0 119856056 119731576",
        "Rig_molweight1@7 WJ55IF_gpi0wx mode 0 list flag 0 119856568 119733240",
        "Rig_molweight2@7 WJ55IF_gpi0wx mode 0 list flag 0 119856760 119733048",
        "ZQ_Eqn26@7 WJ55IF_gpipkll mode 0 list flag 0 119724984 119733752",
        "ZQ_Eqn27@7 WJ55IF_gpipenth mode 0 list flag 0 119725496 119732344",
        "ZQ_Eqn28@7 WJ55IF_gpipden mode 0 list flag 0 119724024 119733368",
        "ZQ_Eqn29@7 WJ55IF_gpipenth mode 0 list flag 0 119725752 119733816",
        "ZQ_Eqn30@7 WJ55IF_gpipden mode 0 list flag 0 119724856 119733880"}},
      {{{"PROPMODE", "Local"}},
       {"Equilibrium3@6 WJ55IF_spphasef mode 20 nolist flag 0 119855736 119731256",
        "Equilibrium4@6 WJ55IF_spphasef mode 20 nolist flag 0 119856056 119731576",
        "Loc_lle_par@7 WJ55IF_gplllekc mode 20 list flag 1 119724408 119734072",
        "Loc_enth_mol_liq1@7 WJ55IF_wvqlex mode 0 nolist flag 0 119725240 119735992",
        "Loc_dens_mass_liq1@7 WJ55IF_wvqldx mode 0 nolist flag 0 119724088 119735416",
        "Loc_molewt_liq1@7 WJ55IF_wvq0wx mode 0 nolist flag 0 119724536 119734904",
        "Loc_enth_mol_liq2@7 WJ55IF_wvqlex mode 0 nolist flag 0 119724728 119735736",
        "Loc_dens_mass_liq2@7 WJ55IF_wvqldx mode 0 nolist flag 0 119723960 119734328",
        "Loc_molewt_liq2@7 WJ55IF_wvq0wx mode 0 nolist flag 0 119725816 119734136",
        "Loc_kllvalues@7 WJ55IF_wvqkll mode 0 nolist flag 0 119727864 119735096"}},
      {{{"PROPMODE", "Local"}, {"KLLSPEC", "Property method, rigorous"}},
       {"Equilibrium3@6 WJ55IF_spphasef mode 20 nolist flag 0 119855736 119731256",
        "Equilibrium4@6 WJ55IF_spphasef mode 20 nolist flag 0 119856056 119731576",
        "Loc_lle_par@7 WJ55IF_gplllekc mode 20 list flag 1 119724408 119734072",
        "Loc_enth_mol_liq1@7 WJ55IF_wvqlex mode 0 nolist flag 0 119725240 119735992",
        "Loc_dens_mass_liq1@7 WJ55IF_wvqldx mode 0 nolist flag 0 119724088 119735416",
        "Loc_molewt_liq1@7 WJ55IF_wvq0wx mode 0 nolist flag 0 119724536 119734904",
        "Loc_enth_mol_liq2@7 WJ55IF_wvqlex mode 0 nolist flag 0 119724728 119735736",
        "Loc_dens_mass_liq2@7 WJ55IF_wvqldx mode 0 nolist flag 0 119723960 119734328",
        "Loc_molewt_liq2@7 WJ55IF_wvq0wx mode 0 nolist flag 0 119725816 119734136",
        "Rig_kllvalues@7 WJ55IF_gpidkll mode 0 list flag 0 119727032 119734968"}},
  };
  // Each procedure call once: its first equation's line with the key it was given.
  for (const Case& c : cases) {
    // The same routine gets a different key at a different site; Loc_lle_par, for example, has one
    // key in the rigorous branch and another in the local one.
    Instance split(PROPS_LLEFactory());
    LleHolder holder;
    // Each line is split into a plain and an external expectation, and both splits are driven with
    // the case's options.
    ExpectSitesAndKeys(*split, holder, c.options, c.sites);
  }
}

// The key components reach the fit with the text "0" first; KEYCOMPSA has an element per member of the
// internal set, and statement 16 names each key component's own.
TEST_F(Lle, KeyComponentsGoToTheFitWithTheTextZero) {
  struct Case {
    const char* keys;  // a user's KEYCOMPS, as a set literal
    std::vector<std::string> set;
  } cases[] = {{nullptr, {"0"}}, {"B\"A\"", {"0", "B", "A"}}};
  for (const Case& c : cases) {
    Instance split(PROPS_LLEFactory());
    if (c.keys != nullptr) split->KEYCOMPS.SetUserValue(ZQ_StrSetValue(c.keys));
    Drive(*split, {});
    std::vector<std::string> members;
    // Reads the internal set that sizes KEYCOMPSA; "0" must come first.
    for (ZQ_StringSetIter k(split->ZQ_KEYCOMPSA_SET1.v()); k.Next();) members.push_back(k.v());
    EXPECT_EQ(members, c.set);
    for (const std::string& k : c.set) {
      ZQ_STRINGPARAMETER* element = split->KEYCOMPSA.find(k.c_str());
      ASSERT_NE(element, nullptr) << k;
      // The "0" element's value is not checked; every other element holds its own component's
      // name.
      if (k != "0") {
        EXPECT_EQ(std::string(element->v()), k);
      }
    }
    int arrays = 0;
    for (const auto& call : split->ProcedureCalls()) {
      ZQ_ProcedureType* p = call.procedure;
      if (p == nullptr || std::string(p->ProcedureName()) != "WJ55IF_gplllekc") continue;
      // After T, P, X1, X2, LF1, LF2, K, the eight liquid properties and the method: the key components.
      std::vector<std::string> keys;
      // Index 22 holds for the three-component list: T and P (2), X1 and X2 (3 each), LF1 and LF2
      // (2), K (3), the eight liquid properties and the method add up to 22 inputs before the
      // keys.
      for (int i = 22; i < p->m_inputElementCount; ++i) keys.push_back(p->m_elements[i]->Path());
      std::vector<std::string> expected;
      for (const std::string& k : c.set) expected.push_back("KEYCOMPSA(" + k + ")");
      EXPECT_EQ(keys, expected);
      ++arrays;
    }
    // Exactly one fit call must exist, so the key check above ran once and not zero times.
    EXPECT_EQ(arrays, 1);
  }
}

// The non-zeros of a tree are its property terms in order, repeats included; a sum declares one per member.
TEST_F(Lle, NonZerosRepeatEveryOccurrence) {
  UseComponents({"A", "B"});
  Instance split(PROPS_LLEFactory());
  // A mass basis and smoothing are chosen so that both the Equilibrium1 and the Equilibrium3 trees
  // repeat terms.
  Drive(*split, {{"KLLBASIS", "Mass"}, {"FLASHBASIS", "SmoothEquation"}});
  std::vector<std::vector<std::string>> declared;
  for (const auto& d : split->Declarations()) {
    std::vector<std::string> terms;
    for (const ZQ_Containable* t : d.nonZeros) terms.push_back(t->Path());
    declared.push_back(terms);
  }
  // At least nine declarations are needed so the indexing below stays within the list.
  ASSERT_GE(declared.size(), 9u);
  // Comp*2, Enth, Phase, then the first "Equilibrium1".
  EXPECT_EQ(declared[4], (std::vector<std::string>{"X2(A)", "MWC(A)", "X1(A)", "MWC(A)", "X1(B)", "MWC(B)",
                                                   "LOCK2", "LOCK1", "EFF(A)", "K(A)", "X1(A)", "MWC(A)",
                                                   "X2(A)", "MWC(A)", "X2(B)", "MWC(B)"}));
  // Index 7 follows two Equilibrium1 rows and Equilibrium2. Constants such as 0.5 add no entry,
  // while L1FACTOR and LF1 are listed once for each occurrence in the smoothed tree.
  EXPECT_EQ(declared[7],
            (std::vector<std::string>{"L1FACTOR", "L1FACTOR", "LF1", "L1FACTOR", "LF1", "FLASHSMOOTHTOL"}));
}

// The equations of the external-state split term its holder's liquid state.
TEST_F(Lle, TheExternalStateSplitTermsItsHoldersVariables) {
  LleHolder holder;
  zq::host::Driver driver;
  driver.Run(holder);
  // Terms reached through a link print with a leading "/"; Z and H are the split's own, so they
  // print without it.
  EXPECT_EQ(Tree(holder.SPLIT, "Comp_constraint"), "Z(A) - (/LF1 * /X1(A) + /LF2 * /X2(A))");
  EXPECT_EQ(Tree(holder.SPLIT, "Enth_constraint"), "H - (/LF1 * /HL1 + /LF2 * /HL2)");
}

TEST_F(Lle, SumFunctionsAddInSetOrder) {
  Instance split(PROPS_LLEFactory());
  split->SetDims();
  LleHolder holder;
  zq::host::Driver driver;
  // Sizing alone is enough here: the sums are evaluated directly, with no assignments or
  // equations.
  driver.SetDims(holder);
  // All inputs are exact binary fractions, so every sum is exact and `EXPECT_EQ` can compare
  // doubles.
  const double x1[] = {0.5, 0.25, 0.125}, x2[] = {0.0625, 0.375, 0.5};
  const double mw[] = {2.0, 4.0, 8.0}, vl[] = {0.5, 0.25, 1.0};
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    // The holder's compositions are filled through its own X1 and X2, which the split reads by
    // link, while the weights and volumes go into the split's own MWC and VLSTDC.
    for (auto* x : {&split->X1, &holder.X1}) x->find(c)->SetCurrentValue(x1[k]);
    for (auto* x : {&split->X2, &holder.X2}) x->find(c)->SetCurrentValue(x2[k]);
    for (auto* w : {&split->MWC, &holder.SPLIT.MWC}) w->find(c)->SetCurrentValue(mw[k]);
    for (auto* w : {&split->VLSTDC, &holder.SPLIT.VLSTDC}) w->find(c)->SetCurrentValue(vl[k]);
    ++k;
  }
  ZQ_StringSetIter ignored(zq::props::Components(*split));
  // The parentheses follow left-to-right addition over A, B, C: x1mw = 1 + 1 + 1 = 3, x2mw = 0.125
  // + 1.5 + 4 = 5.625, x1vl = 0.4375 and x2vl = 0.625.
  const double x1mw = (0.5 * 2.0 + 0.25 * 4.0) + 0.125 * 8.0;
  const double x2mw = (0.0625 * 2.0 + 0.375 * 4.0) + 0.5 * 8.0;
  const double x1vl = (0.5 * 0.5 + 0.25 * 0.25) + 0.125 * 1.0;
  const double x2vl = (0.0625 * 0.5 + 0.375 * 0.25) + 0.5 * 1.0;
  EXPECT_EQ(split->Sigma119561640(ignored), x1mw);
  EXPECT_EQ(split->Sigma119563080(ignored), x2mw);
  EXPECT_EQ(split->Sigma119564920(ignored), x1vl);
  EXPECT_EQ(split->Sigma119566440(ignored), x2vl);
  // The sums of plain X1 and X2: 0.5 + 0.25 + 0.125 = 0.875 and 0.0625 + 0.375 + 0.5 = 0.9375.
  EXPECT_EQ(split->Sigma119937040(), 0.875);
  EXPECT_EQ(split->Sigma119937072(), 0.9375);
  EXPECT_EQ(holder.SPLIT.Sigma119569840(ignored), x1mw);
  EXPECT_EQ(holder.SPLIT.Sigma119571720(ignored), x2mw);
  EXPECT_EQ(holder.SPLIT.Sigma119572040(ignored), x1vl);
  EXPECT_EQ(holder.SPLIT.Sigma119573840(ignored), x2vl);
  // The held split's plain sums come in the opposite order to the plain split's.
  EXPECT_EQ(holder.SPLIT.Sigma119958256(), 0.9375) << "the sum of X2";
  EXPECT_EQ(holder.SPLIT.Sigma119958480(), 0.875) << "the sum of X1";

  // X2 is never registered on this holder, so the link has nothing to read.
  LleHolder lacking(Offer::NoX2);
  driver.SetDims(lacking);
  EXPECT_EQ(lacking.SPLIT.Sigma119958256(), 0.0) << "a missing link leaves every term out";
}

// ---------------------------------------------------------------------------------------------------------
// Failures.

// A procedure object that cannot be created fails JacPattern at its site, not as a shorter success.
TEST_F(Lle, ARefusedProcedureObjectFailsThePatternAtItsSite) {
  Instance split(PROPS_LLEFactory());
  split->SetDims();
  split->ExecuteAssignments(100, 0);
  const int declared = split->SetUpEquations();
  ASSERT_GT(declared, 0);
  // Every allocation after this call fails, so the first procedure object cannot be created;
  // passing -1 afterwards lifts the limit for the rest of the test.
  zq::host::FailAllocationsAfter(0);
  EXPECT_LT(zq::test::JacPattern(*split), 0);
  zq::host::FailAllocationsAfter(-1);
  const std::vector<std::string> frame = Frame(3);
  // The first nine rows of Frame(3) are three Comp_constraint rows, Enth, Phase, three
  // Equilibrium1 rows and Equilibrium2; Equilibrium3 is the first procedure site.
  EXPECT_EQ(EmittedNames(*split), std::vector<std::string>(frame.begin(), frame.begin() + 9))
      << "the balances, the law and Equilibrium2, up to the first procedure";
  // A second walk, with allocation restored, must reach the same count as `SetUpEquations`, so the
  // failed walk leaves nothing behind that changes the result.
  EXPECT_EQ(zq::test::JacPattern(*split), declared) << "a healthy allocator declares everything again";
}

// Key components changed after the assignments name elements KEYCOMPSA does not have: both walks fail at
// the fit, which would otherwise be handed a missing element.
TEST_F(Lle, KeyComponentsChangedAfterTheAssignmentsFailTheFit) {
  Instance split(PROPS_LLEFactory());
  split->SetDims();
  split->ExecuteAssignments(100, 0);
  // The assignments above sized KEYCOMPSA for an empty KEYCOMPS, so it has only the "0" element; A
  // now names an element it lacks.
  split->KEYCOMPS.SetUserValue(ZQ_StrSetValue("A\""));
  std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(split->SetUpEquations(), zq::kFail);
  // Twelve group-limit calls, one per row of Frame(3), are journaled before the fit stops the
  // walk.
  EXPECT_EQ(zq::test::Trace(mark, {Call::SetGroupLimits}).size(), 12u) << "the sites before the fit";
  EXPECT_EQ(zq::test::JacPattern(*split), zq::kFail);
  EXPECT_EQ(EmittedNames(*split), Frame(3));

  split->ExecuteAssignments(101, 0);
  // Running the assignments again rebuilds the internal set and KEYCOMPSA from the new KEYCOMPS.
  EXPECT_GE(split->SetUpEquations(), 0) << "the next assignments resize KEYCOMPSA";
}

// A link the holder lacks fails both walks at the first site that needs it.
TEST_F(Lle, AMissingLinkFailsTheWalkAtItsSite) {
  LleHolder holder(Offer::NoX2);
  zq::host::Driver driver;
  driver.SetDims(holder);
  int rounds = 0;
  std::string error;
  // `rounds` and `error` only receive the driver's outputs; the test checks the walks below, not
  // the assignment result.
  driver.Assign(holder, &rounds, &error);
  EXPECT_EQ(holder.SPLIT.SetUpEquations(), zq::kFail);
  EXPECT_EQ(zq::test::JacPattern(holder.SPLIT), zq::kFail);
  // The first Comp_constraint row already refers to the holder's X2(A), so nothing is emitted
  // before the failure.
  EXPECT_TRUE(EmittedNames(holder.SPLIT).empty()) << "the first balance needs X2";
}

}  // namespace
