// The free-water flash and its entropy and external-state variants: what they register and assign by
// default, the equations of every flash basis and property method, where the water component is kept
// apart, the edge cases of the options, and the failures they report.
#include "library/properties/flash2w.h"

#include <gtest/gtest.h>

#include "library/frame/links.h"
#include "tests/properties/flash2w_support.h"
#include "tests/properties/two_liquid_holder.h"
#include "tests/support/case_name.h"

// These are the factories for the plain, external-state and entropy free-water flashes. Every test
// calls one per Instance, so no model is shared between cases.
extern "C" ZQ_PROPS_FLASH2W* PROPS_FLASH2WFactory();
extern "C" ZQ_PROPS_FLASH2W_EXT* PROPS_FLASH2W_EXTFactory();
extern "C" ZQ_PROPS_FLASH2W_ENTR* PROPS_FLASH2W_ENTRFactory();

namespace {

using zq::test::PropertyNames;

using namespace zq::test::flash;

// The fixture adds one helper that sets options and runs the host driver in a single step. The
// tests below read the returned DriveResult, for example its jacPattern and setUpEquations counts.
class Flash2W : public zq::test::PropertyTest {
 protected:
  // The options always go to model. The driver then runs on root when one is given, otherwise on
  // model itself, so the external-state tests pass their holder and the run starts from it.
  zq::host::DriveResult Drive(ZQ_ModelType& model, const Options& options, ZQ_ModelType* root = nullptr) {
    SetOptions(model, options, root);
    zq::host::Driver driver;
    return driver.Run(root != nullptr ? *root : model);
  }
};

using zq::test::Join;

// These are the ten globals, in alphabetical order. Every variant registers them first, and
// statements 1 to 10 of the default run assign them in this same order.
const std::vector<std::string> kGlobals{"GLOBALFLASHBASIS",
                                        "GLOBALFLASHSMOOTHTOL",
                                        "GLOBALPROPDAMPING",
                                        "GLOBALPROPMODE",
                                        "MWW",
                                        "P_MAX",
                                        "P_MIN",
                                        "T_MAX",
                                        "T_MIN",
                                        "WATERID"};

TEST_F(Flash2W, RegistersItsPropertiesInOrder) {
  Instance flash(PROPS_FLASH2WFactory());
  Instance entropy(PROPS_FLASH2W_ENTRFactory());
  Instance external(PROPS_FLASH2W_EXTFactory());
  // These four groups are joined in the order the plain flash registers them. The entropy and
  // external checks below reuse some of them and reshuffle others.
  const std::vector<std::string> options{"PROPMODE", "EFFTYPE",     "FLASHBASIS",
                                         "RIGOR",    "PROPDAMPING", "FLASHSMOOTHTOL"};
  const std::vector<std::string> state{"T", "P", "X1", "X2", "Y", "Z", "LF1", "LF2", "VF", "VFR"};
  const std::vector<std::string> results{"H",      "HL1",     "HL2",      "HV",       "RHOL1",   "RHOL2",
                                         "RHOV",   "MWL1",    "MWL2",     "MWV",      "EFF1",    "EFF2",
                                         "YIN",    "RESID",   "K1",       "K1W",      "K2W",     "RHOML1",
                                         "RHOML2", "VFACTOR", "L1FACTOR", "L2FACTOR", "ZFACTOR", "DSID"};
  const std::vector<std::string> polymer{"POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"};
  // The plain count is 10 globals + 6 options + 10 state + 24 results + 5 polymer = 55. The
  // entropy variant adds the four entropies and the three DSID_ENTR identifiers, giving 62.
  EXPECT_EQ(PropertyNames(*flash), Join({kGlobals, options, state, results, polymer}));
  EXPECT_EQ(PropertyNames(*entropy), Join({kGlobals,
                                           options,
                                           state,
                                           {"S", "SL1", "SL2", "SV"},
                                           results,
                                           {"DSID_ENTR_VAP", "DSID_ENTR_LIQ1", "DSID_ENTR_WAT"},
                                           polymer}));
  // The external flash lists its linked properties right after the globals, sorted, with EFFTYPE
  // among them. Next come the other five options, then the results with Z and VFR moved to the
  // front. It has no polymer group, so 10 + 14 + 5 + 21 = 50.
  EXPECT_EQ(
      PropertyNames(*external),
      Join({kGlobals,
            {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"},
            {"PROPMODE", "FLASHBASIS", "RIGOR", "PROPDAMPING", "FLASHSMOOTHTOL"},
            {"Z",      "VFR",    "H",       "RHOL1",    "RHOL2",    "MWL1",    "MWL2",
             "EFF1",   "EFF2",   "YIN",     "RESID",    "K1",       "K1W",     "K2W",
             "RHOML1", "RHOML2", "VFACTOR", "L1FACTOR", "L2FACTOR", "ZFACTOR", "DSID"}}));
  EXPECT_EQ(flash->Properties().size(), 55u);
  EXPECT_EQ(entropy->Properties().size(), 62u);
  EXPECT_EQ(external->Properties().size(), 50u);
  // Index 9 is WATERID, the last global, and index 11 is EFFTYPE, the second option. In the
  // external flash, index 10 is the first linked property, EFFTYPE, and index 4 in the plain flash
  // is MWW.
  EXPECT_STREQ(flash->Properties()[9]->Description(), "Water component ID");
  EXPECT_STREQ(flash->Properties()[11]->Description(), "Efficiency type");
  EXPECT_EQ(external->Properties()[10]->Description(), std::string()) << "the linked EFFTYPE has none";
  EXPECT_EQ(flash->Properties()[4]->Description(), std::string()) << "MWW has none";
}

// The default run over three components: every statement, in order, with its number.
TEST_F(Flash2W, DefaultAssignmentsFollowTheStatementTable) {
  // The water is put in the middle so that the expected per-component statements show the order A,
  // Water, B rather than an order that happens to be sorted.
  UseComponents({"A", "Water", "B"});
  // Every expected line puts the component inside the first "()". For "EFF1().SPEC" and A,
  // inserting "(A)" before the first '(' gives "EFF1(A)().SPEC", and erasing "()" leaves
  // "EFF1(A).SPEC". So each(28, "EFF1().SPEC") yields three lines numbered 28.
  auto each = [](int n, const std::string& target) {
    std::vector<std::string> out;
    for (const char* c : {"A", "Water", "B"}) {
      std::string t = target;
      t.insert(t.find('('), std::string("(") + c + ")");
      t.erase(t.find("()"), 2);
      out.push_back(std::to_string(n) + " " + t);
    }
    return out;
  };
  // The expected table has 50 lines: 20 scalar ones, four per-component statements and two more
  // per-component statements, each tripled, plus scalar lines for VFR, MWL2, EFF2 and POLYMERPROP.
  // Statement 35 is absent because the polymer option keeps its default.
  const std::vector<std::string> plain = Join({{"1 GLOBALFLASHBASIS",
                                                "2 GLOBALFLASHSMOOTHTOL",
                                                "3 GLOBALPROPDAMPING",
                                                "4 GLOBALPROPMODE",
                                                "5 MWW",
                                                "6 P_MAX",
                                                "7 P_MIN",
                                                "8 T_MAX",
                                                "9 T_MIN",
                                                "10 WATERID",
                                                "11 PROPMODE",
                                                "12 EFFTYPE",
                                                "13 FLASHBASIS",
                                                "14 RIGOR",
                                                "15 PROPDAMPING",
                                                "16 FLASHSMOOTHTOL",
                                                "17 T.LOWER",
                                                "18 T.UPPER",
                                                "19 P.LOWER",
                                                "20 P.UPPER"},
                                               each(21, "X1()"),
                                               each(22, "X2()"),
                                               each(23, "Y()"),
                                               each(24, "Z()"),
                                               {"25 VFR.LOWER", "26 VFR.UPPER", "27 MWL2"},
                                               each(28, "EFF1().SPEC"),
                                               each(29, "EFF1()"),
                                               {"30 EFF2.SPEC", "31 EFF2"},
                                               each(32, "RESID().SPEC"),
                                               each(33, "RESID()"),
                                               {"34 POLYMERPROP"}});
  Instance flash(PROPS_FLASH2WFactory());
  Instance entropy(PROPS_FLASH2W_ENTRFactory());
  // The plain and entropy flashes must produce the identical table, so the entropy variant adds no
  // assignment statement of its own.
  for (ZQ_ModelType* model :
       {static_cast<ZQ_ModelType*>(flash.object), static_cast<ZQ_ModelType*>(entropy.object)}) {
    // Dimensions are set first. The journal is then marked, so Statements reads back only what
    // this model's assignment pass wrote.
    model->SetDims();
    const std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(model->ExecuteAssignments(100, 0), 0);
    EXPECT_EQ(zq::test::flash::Statements(mark), plain) << model->ZQ_DefaultDESCRIPTION();
  }
  // These values are read from the plain flash only, after the loop. With three components, the
  // starting compositions here come out as 1.0/3 exactly as the test computes it.
  EXPECT_EQ(flash->X2("Water").Real(), 1.0 / 3);
  EXPECT_EQ(flash->Z("B").Real(), 1.0 / 3);
  EXPECT_EQ(flash->EFF1("A").SPEC().v(), SpecFixed);
  EXPECT_EQ(flash->EFF2.Real(), 1.0);
  EXPECT_EQ(flash->EFF2.SPEC().v(), SpecFixed);
  EXPECT_EQ(flash->RESID("Water").Real(), 0.0);
  EXPECT_EQ(flash->RESID("Water").SPEC().v(), SpecFixed);
  EXPECT_EQ(flash->VFR.LOWER().Real(), -1.0);
  EXPECT_EQ(flash->VFR.UPPER().Real(), 1001.0);
  EXPECT_EQ(flash->MWL2.Real(), 18.01528);
  EXPECT_EQ(flash->T.UPPER().Real(), 9726.85);
  EXPECT_EQ(flash->P.LOWER().Real(), 1e-05);
  EXPECT_STREQ(flash->RIGOR.v(), "DECANT");
  EXPECT_STREQ(flash->EFFTYPE.v(), "Vaporization");
  EXPECT_STREQ(flash->WATERID.get()->v(), "Water");
  // The added entropies and identifiers are assigned nothing: they keep their types' defaults.
  EXPECT_EQ(entropy->S.Real(), 0.0);
  EXPECT_EQ(entropy->SL2.Real(), 0.0);
  // The three added members stay untouched by assignment, and their defaults differ: S and SL2
  // stay at 0.0 while DSID_ENTR_WAT stays at 1.0.
  EXPECT_EQ(entropy->DSID_ENTR_WAT.Real(), 1.0);
}

// The external-state flash writes the bounds of the holder's T and P and nothing else there; it gives no
// starting composition, not even to its own Z.
TEST_F(Flash2W, TheExternalStateFlashAssignsTheLinkedBoundsOnly) {
  // There are two components, with the water second, so each per-component flash statement appears
  // twice in the expected list.
  UseComponents({"A", "Water"});
  Flash2WHolder holder;
  const std::size_t mark = zq::test::JournalMark();
  zq::host::Driver driver;
  ASSERT_GE(driver.Run(holder).jacPattern, 0);
  std::vector<std::string> own, onHolder;
  // The dot matters here. "GLOBALFLASHBASIS" contains FLASH but not "FLASH.", so it falls through
  // to the second test and is dropped there along with the other globals, names containing "_M",
  // MWW and WATERID.
  for (const std::string& s : zq::test::flash::Statements(mark)) {
    if (s.find("FLASH.") != std::string::npos)
      own.push_back(s);
    else if (s.find("GLOBAL") == std::string::npos && s.find("_M") == std::string::npos &&
             s.find("MWW") == std::string::npos && s.find("WATERID") == std::string::npos)
      onHolder.push_back(s);
  }
  // The flash assigns no EFFTYPE, X1, X2, Y or Z, so its numbering differs from the plain table.
  // Options take 11 to 15, the holder's bounds take 16 to 19, and VFR.LOWER follows at 20.
  EXPECT_EQ(own, (std::vector<std::string>{
                     "11 FLASH.PROPMODE", "12 FLASH.FLASHBASIS", "13 FLASH.RIGOR", "14 FLASH.PROPDAMPING",
                     "15 FLASH.FLASHSMOOTHTOL", "20 FLASH.VFR.LOWER", "21 FLASH.VFR.UPPER", "22 FLASH.MWL2",
                     "23 FLASH.EFF1(A).SPEC", "23 FLASH.EFF1(Water).SPEC", "24 FLASH.EFF1(A)",
                     "24 FLASH.EFF1(Water)", "25 FLASH.EFF2.SPEC", "26 FLASH.EFF2", "27 FLASH.RESID(A).SPEC",
                     "27 FLASH.RESID(Water).SPEC", "28 FLASH.RESID(A)", "28 FLASH.RESID(Water)"}));
  // These are the only statements that land on the holder: the lower and upper bounds of its T and
  // P.
  EXPECT_EQ(onHolder, (std::vector<std::string>{"16 T.LOWER", "17 T.UPPER", "18 P.LOWER", "19 P.UPPER"}));
  EXPECT_EQ(holder.T.LOWER().Real(), -253.15);
  EXPECT_EQ(holder.P.UPPER().Real(), 500.0);
  // The expected value is read from a freshly built ZQ_MOLEFRACTION(true), so the check holds
  // whatever that default is.
  EXPECT_EQ(holder.FLASH.Z("A").Real(), ZQ_MOLEFRACTION(true).Real()) << "Z keeps its type's default";
}

// A polymer forces the rigorous method, whatever the global mode and in any letter case; statement 35 is
// built only then.
TEST_F(Flash2W, APolymerForcesTheRigorousMethod) {
  // Each case pairs a POLYMERPROP value with the PROPMODE it must produce. "yEs" checks that the
  // match ignores letter case.
  struct Case {
    const char* polymer;
    const char* mode;
  } cases[] = {{"Yes", "Rigorous"}, {"yEs", "Rigorous"}, {"No", "Local"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.polymer);
    Instance flash(PROPS_FLASH2WFactory());
    zq::host::Driver driver;
    driver.SetDims(*flash);
    // The user values are set between two assignment passes, and the journal is marked only before
    // the second pass, which is the one the test reads.
    flash->ExecuteAssignments(100, 0);  // creates the globals
    // The global mode is Local, so a Rigorous result can come only from the polymer. With "No",
    // the mode follows the global and stays Local.
    flash->GLOBALPROPMODE.get()->SetUserValue(WJValue("Local"));
    flash->POLYMERPROP.SetUserValue(WJValue(c.polymer));
    const std::size_t mark = zq::test::JournalMark();
    flash->ExecuteAssignments(100, 0);
    EXPECT_STREQ(flash->PROPMODE.v(), c.mode);
    const std::vector<std::string> statements = zq::test::flash::Statements(mark);
    // Comparing two bools checks both directions: "35 PROPMODE" must be the last statement when
    // the mode ends up Rigorous, and must not be last otherwise.
    EXPECT_EQ(statements.back() == "35 PROPMODE", std::string(c.mode) == "Rigorous");
  }
}

// One parameter of the equation tests holds the variant, its options, and the expected equation
// names with one group for each name. Counts written as "Name*n" are expanded in the test body,
// not here.
struct EquationCase {
  const char* what;
  const char* type;  // "plain", "entropy" or "external"
  Options options;
  std::vector<std::string> names;  // every equation handed over, in order ("Name*n": n of them)
  std::vector<int> groups;         // the group of each name above, relative to the group base
};
// gtest finds this PrintTo by argument-dependent lookup. A failing case is then printed field by
// field instead of as raw bytes.
void PrintTo(const EquationCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "type", c.type, "options", c.options, "names", c.names, "groups",
                        c.groups);
}

class Flash2WEquations : public Flash2W, public ::testing::WithParamInterface<EquationCase> {};

// Three components, the water in the middle: the equations and sites of every branch, in order, with
// their groups.
TEST_P(Flash2WEquations, DeclareTheRowsOfTheirBranch) {
  UseComponents({"A", "Water", "B"});
  const EquationCase& c = GetParam();
  Instance flash(PROPS_FLASH2WFactory());
  Instance entropy(PROPS_FLASH2W_ENTRFactory());
  Flash2WHolder holder;
  // The plain flash is the default model. Only the external case sets a root, so Drive runs the
  // plain and entropy models directly, and the external flash through its holder.
  ZQ_ModelType* model = flash.object;
  ZQ_ModelType* root = nullptr;
  if (std::string(c.type) == "entropy") model = entropy.object;
  if (std::string(c.type) == "external") {
    model = &holder.FLASH;
    root = &holder;
  }
  const zq::host::DriveResult r = Drive(*model, c.options, root);
  ASSERT_GE(r.jacPattern, 0);
  std::vector<std::string> names;
  std::vector<int> groups;
  // Each expected name is expanded, and its group is repeated once per resulting name. For
  // example, "Mole_fractions*3" in group 4 contributes three names and three 4s, which keeps names
  // and groups the same length.
  for (std::size_t i = 0; i < c.names.size(); ++i) {
    const std::vector<std::string> expanded = Expand({c.names[i]});
    names.insert(names.end(), expanded.begin(), expanded.end());
    groups.insert(groups.end(), expanded.size(), c.groups[i]);
  }
  EXPECT_EQ(EmittedNames(*model), names);
  // Groups are compared after subtracting the base of the model that was driven. The expected 1 to
  // 5 therefore hold whatever absolute group numbers the run assigned.
  const int groupBase = model == flash.object     ? flash->GroupBase()
                        : model == entropy.object ? entropy->GroupBase()
                                                  : holder.FLASH.GroupBase();
  EXPECT_EQ(EmittedGroups(*model, groupBase), groups);
  // The walks are compared on the same object Drive ran: the holder for the external case,
  // otherwise the model.
  zq::test::ExpectWalksAgree(root != nullptr ? *root : *model);
}

// The names of a block, all in one group.
struct Block {
  std::vector<std::string> names;
  int group;
};
// Case flattens its blocks into the two parallel vectors, in block order. Every name takes its
// block's group, so a block of twelve names yields twelve copies of its group.
EquationCase Case(const char* what, const char* type, Options options, std::vector<Block> blocks) {
  EquationCase c{what, type, std::move(options), {}, {}};
  for (const Block& b : blocks)
    for (const std::string& n : b.names) {
      c.names.push_back(n);
      c.groups.push_back(b.group);
    }
  return c;
}

// Every case below opens with these two one-name groups. The third group varies by variant.
const Block kTop{{"Phase_fractions"}, 1};
const Block kRequired{{"Required_VF"}, 2};
// The equation-basis head ends with Equilibrium8 before the two free-water constraints.
// kSmoothHead, next, is the same list without Equilibrium8.
const std::vector<std::string> kEquationHead{"Enth_constraint", "Mole_fractions*3", "Equilibrium3",
                                             "Equilibrium4",    "Equilibrium5",     "Equilibrium6",
                                             "Equilibrium7",    "Equilibrium8",     "FW_Constraint*2"};
const std::vector<std::string> kSmoothHead{"Enth_constraint", "Mole_fractions*3", "Equilibrium3",
                                           "Equilibrium4",    "Equilibrium5",     "Equilibrium6",
                                           "Equilibrium7",    "FW_Constraint*2"};
// These are the rigorous rows that the plain and entropy variants share. Each case appends its own
// liquid-1 rows and equilibria after them.
const std::vector<std::string> kRigorous{"Rig_dens_mol_vap",  "Rig_mole_dens_liq1", "Rig_mole_dens_liq2",
                                         "Rig_MW_liq1",       "Rig_MW_vap",         "Rig_enth_mol_vap",
                                         "Rig_dens_mol_liq2", "Rig_enth_mol_liq2"};
// These local rows are identical across the plain, entropy and external variants; only the
// equilibria placed before them change with EFFTYPE.
const std::vector<std::string> kLocal{
    "Loc_flash2w_par", "Loc_enth_mol_vap",   "Loc_dens_mol_vap",  "Loc_enth_mol_liq1",  "Loc_dens_mass_liq1",
    "Loc_molewt_liq1", "Loc_mole_dens_liq1", "Loc_enth_mol_liq2", "Loc_dens_mass_liq2", "Loc_mole_dens_liq2",
    "Loc_molewt_vap",  "Loc_kvalues1*3",     "Loc_K1W",           "Loc_kvalues2"};
// Every procedure basis, and the unknown basis, starts group 4 or 5 with these four phase-factor
// equations.
const std::vector<std::string> kPhaseFactors{"Equilibrium5", "Equilibrium6", "Equilibrium7", "Equilibrium8"};
// These are the first six rows of the plain and entropy procedure tail. The external flash uses
// its own order instead.
const std::vector<std::string> kTail{"Proc_dens_mol_vap",   "Proc_dens_mol_liq2", "Proc_mole_dens_liq1",
                                     "Proc_mole_dens_liq2", "Proc_MW_liq1",       "Proc_MW_vap"};
using zq::test::With;

// Option values appear in several letter cases, such as "smoothequation", "murphree" and
// "procedureph", so every branch must be chosen regardless of case. The entropy cases put
// Entr_constraint in group 3 and ZQ_Eqn4 in group 4, which moves the body to group 5.
INSTANTIATE_TEST_SUITE_P(
    Branches, Flash2WEquations,
    ::testing::Values(
        // The plain flash.
        Case("Default", "plain", {},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kEquationHead, kRigorous),
                    {"Rig_dens_mol_liq1", "Rig_enth_mol_liq1", "Rig_kvalues1*3", "Rig_kvalues2*2",
                     "Rig_Equilibrium1a*3", "Rig_Equilibrium2a"}),
               4}}),
        Case("SmoothMurphree", "plain", {{"FLASHBASIS", "smoothequation"}, {"EFFTYPE", "Murphree"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kSmoothHead, kRigorous),
                    {"Rig_dens_mol_liq1", "Rig_enth_mol_liq1", "Rig_kvalues1*3", "Rig_kvalues2*2",
                     "Rig_Equilibrium1b*3", "Rig_Equilibrium2b"}),
               4}}),
        Case("Polymer", "plain", {{"POLYMERPROP", "Yes"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kEquationHead, kRigorous),
                    {"ZQ_Eqn32", "ZQ_Eqn33", "ZQ_Eqn34*3", "ZQ_Eqn35*2", "ZQ_Eqn36*3", "ZQ_Eqn37"}),
               4}}),
        Case("PolymerMurphree", "plain", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kEquationHead, kRigorous),
                    {"ZQ_Eqn32", "ZQ_Eqn33", "ZQ_Eqn34*3", "ZQ_Eqn35*2", "ZQ_Eqn38*3", "ZQ_Eqn39"}),
               4}}),
        Case("Local", "plain", {{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kEquationHead, {"Loc_Equilibrium1a*3", "Loc_Equilibrium2a"}), kLocal), 4}}),
        Case("LocalMurphree", "plain", {{"PROPMODE", "Local"}, {"EFFTYPE", "murphree"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kEquationHead, {"Loc_Equilibrium1b*3", "Loc_Equilibrium2b"}), kLocal), 4}}),
        Case("ProcedurePH", "plain", {{"FLASHBASIS", "procedureph"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kPhaseFactors, {"Proc_flashPH*15"}),
                    With(kTail, {"Proc_dens_mol_liq1", "Proc_kvalues1*3", "Proc_kvalues2*2"})),
               4}}),
        Case("ProcedureTP", "plain", {{"FLASHBASIS", "Procedure"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kPhaseFactors, {"Enth_constraint", "Proc_flash*14"}),
                    With(kTail, {"Proc_dens_mol_liq1", "Proc_kvalues1*3", "Proc_kvalues2*2"})),
               4}}),
        Case("ProcedurePVPolymer", "plain", {{"FLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "Yes"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashPVPol*14"}),
                    With(kTail, {"ZQ_Eqn82", "ZQ_Eqn83*3", "ZQ_Eqn84*2"})),
               4}}),
        Case("ProcedureTVPolymer", "plain", {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashTVPol*14"}),
                    With(kTail, {"ZQ_Eqn82", "ZQ_Eqn83*3", "ZQ_Eqn84*2"})),
               4}}),
        // A basis no test matches: the phase factors and the tail, no flash and no enthalpy balance.
        Case("UnknownBasis", "plain", {{"FLASHBASIS", "Sequential"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(kPhaseFactors, With(kTail, {"Proc_dens_mol_liq1", "Proc_kvalues1*3", "Proc_kvalues2*2"})),
               4}}),
        // The entropy variant: one group more, the entropy rows inserted, the polymer rows renamed.
        Case("EntropyDefault", "entropy", {},
             {kTop,
              kRequired,
              {{"Entr_constraint"}, 3},
              {{"ZQ_Eqn4"}, 4},
              {With(With(kEquationHead, kRigorous),
                    {"Rig_entr_mol_vap", "Rig_entr_mol_liq2", "Rig_dens_mol_liq1", "Rig_enth_mol_liq1",
                     "Rig_kvalues1*3", "Rig_kvalues2*2", "Rig_entr_mol_liq1", "Rig_Equilibrium1a*3",
                     "Rig_Equilibrium2a"}),
               5}}),
        Case("EntropyPolymerMurphree", "entropy", {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
             {kTop,
              kRequired,
              {{"Entr_constraint"}, 3},
              {{"ZQ_Eqn4"}, 4},
              {With(With(kEquationHead, kRigorous),
                    {"Rig_entr_mol_vap", "Rig_entr_mol_liq2", "ZQ_Eqn36", "ZQ_Eqn37", "ZQ_Eqn38*3",
                     "ZQ_Eqn39*2", "ZQ_Eqn40", "ZQ_Eqn43*3", "ZQ_Eqn44"}),
               5}}),
        Case("EntropyPolymer", "entropy", {{"POLYMERPROP", "Yes"}},
             {kTop,
              kRequired,
              {{"Entr_constraint"}, 3},
              {{"ZQ_Eqn4"}, 4},
              {With(With(kEquationHead, kRigorous),
                    {"Rig_entr_mol_vap", "Rig_entr_mol_liq2", "ZQ_Eqn36", "ZQ_Eqn37", "ZQ_Eqn38*3",
                     "ZQ_Eqn39*2", "ZQ_Eqn40", "ZQ_Eqn41*3", "ZQ_Eqn42"}),
               5}}),
        // Under local models nothing determines SV, SL1 and SL2.
        Case("EntropyLocal", "entropy", {{"PROPMODE", "Local"}},
             {kTop,
              kRequired,
              {{"Entr_constraint"}, 3},
              {{"ZQ_Eqn4"}, 4},
              {With(With(kEquationHead, {"Loc_Equilibrium1a*3", "Loc_Equilibrium2a"}), kLocal), 5}}),
        Case("EntropyProcedure", "entropy", {{"FLASHBASIS", "Procedure"}},
             {kTop,
              kRequired,
              {{"Entr_constraint"}, 3},
              {{"ZQ_Eqn4"}, 4},
              {With(With(kPhaseFactors, {"Enth_constraint", "Proc_flash*14"}),
                    With(kTail, {"Proc_entr_mol_vap", "Proc_entr_mol_liq2", "Proc_dens_mol_liq1",
                                 "Proc_kvalues1*3", "Proc_kvalues2*2", "Proc_entr_mol_liq1"})),
               5}}),
        Case("EntropyProcedurePHPolymer", "entropy", {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}},
             {kTop,
              kRequired,
              {{"Entr_constraint"}, 3},
              {{"ZQ_Eqn4"}, 4},
              {With(With(kPhaseFactors, {"Proc_flashPHPol*15"}),
                    With(kTail, {"Proc_entr_mol_vap", "Proc_entr_mol_liq2", "ZQ_Eqn90", "ZQ_Eqn91*3",
                                 "ZQ_Eqn92*2", "ZQ_Eqn93"})),
               5}}),
        Case("EntropyUnknownBasis", "entropy", {{"FLASHBASIS", "Sequential"}},
             {kTop,
              kRequired,
              {{"Entr_constraint"}, 3},
              {{"ZQ_Eqn4"}, 4},
              {With(kPhaseFactors,
                    With(kTail, {"Proc_entr_mol_vap", "Proc_entr_mol_liq2", "Proc_dens_mol_liq1",
                                 "Proc_kvalues1*3", "Proc_kvalues2*2", "Proc_entr_mol_liq1"})),
               5}}),
        // The external-state flash: its own order of the rigorous rows and of the procedure tail, and its
        // own names of two flashes.
        Case("ExternalDefault", "external", {},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(kEquationHead,
                    {"Rig_Equilibrium1a*3", "Rig_Equilibrium2a", "Rig_dens_mol_vap", "Rig_dens_mol_liq1",
                     "Rig_dens_mol_liq2", "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1",
                     "Rig_MW_vap", "Rig_enth_mol_vap", "Rig_enth_mol_liq1", "Rig_enth_mol_liq2",
                     "Rig_kvalues1*3", "Rig_kvalues2*2"}),
               4}}),
        Case("ExternalLocal", "external", {{"PROPMODE", "Local"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kEquationHead, {"Loc_Equilibrium1a*3", "Loc_Equilibrium2a"}), kLocal), 4}}),
        Case("ExternalProcedurePH", "external", {{"FLASHBASIS", "ProcedurePH"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kPhaseFactors, {"ZQ_Eqn54*15"}),
                    {"Proc_dens_mol_vap", "Proc_dens_mol_liq1", "Proc_dens_mol_liq2", "Proc_mole_dens_liq1",
                     "Proc_mole_dens_liq2", "Proc_MW_liq1", "Proc_MW_vap", "Proc_kvalues1*3",
                     "Proc_kvalues2*2"}),
               4}}),
        Case("ExternalProcedure", "external", {{"FLASHBASIS", "Procedure"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kPhaseFactors, {"Enth_constraint", "ZQ_Eqn60*14"}),
                    {"Proc_dens_mol_vap", "Proc_dens_mol_liq1", "Proc_dens_mol_liq2", "Proc_mole_dens_liq1",
                     "Proc_mole_dens_liq2", "Proc_MW_liq1", "Proc_MW_vap", "Proc_kvalues1*3",
                     "Proc_kvalues2*2"}),
               4}}),
        Case("ExternalProcedureTV", "external", {{"FLASHBASIS", "ProcedureTV"}},
             {kTop,
              kRequired,
              {{"ZQ_Eqn3"}, 3},
              {With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashTV*14"}),
                    {"Proc_dens_mol_vap", "Proc_dens_mol_liq1", "Proc_dens_mol_liq2", "Proc_mole_dens_liq1",
                     "Proc_mole_dens_liq2", "Proc_MW_liq1", "Proc_MW_vap", "Proc_kvalues1*3",
                     "Proc_kvalues2*2"}),
               4}})),
    zq::test::NameBy(&EquationCase::what));

// Wherever the water stands in the list, the free water is kept to it: one "FW_Constraint" per other
// component, in the list's order, and the water's own equilibrium declared once, on the water's elements.
TEST_F(Flash2W, TheWaterIsKeptApartWhereverItStands) {
  // Each case gives a component order, the FW_Constraint trees expected for it, and the expected
  // Equilibrium4 tree. The sigma arguments follow the list order exactly.
  struct Case {
    std::vector<std::string> components;
    std::vector<std::string> freeWaterConstraints;
    const char* sums;
  } cases[] = {
      {{"Water", "A", "B"},
       {"X2(A) = 0", "X2(B) = 0"},
       "VFACTOR + sigma(Y(Water), Y(A), Y(B)) - (L2FACTOR + sigma(X2(Water), X2(A), X2(B)))"},
      {{"A", "Water", "B"},
       {"X2(A) = 0", "X2(B) = 0"},
       "VFACTOR + sigma(Y(A), Y(Water), Y(B)) - (L2FACTOR + sigma(X2(A), X2(Water), X2(B)))"},
      {{"A", "B", "Water"},
       {"X2(A) = 0", "X2(B) = 0"},
       "VFACTOR + sigma(Y(A), Y(B), Y(Water)) - (L2FACTOR + sigma(X2(A), X2(B), X2(Water)))"},
      {{"Water"}, {}, "VFACTOR + sigma(Y(Water)) - (L2FACTOR + sigma(X2(Water)))"},
  };
  // For each order, three fresh models are driven: the rigorous equation basis, the local Murphree
  // basis, and the ProcedureTV basis. They are built after UseComponents, so each sees that order.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components.size());
    UseComponents(c.components);
    const int n = static_cast<int>(c.components.size());
    Instance rigorous(PROPS_FLASH2WFactory());
    const zq::host::DriveResult r = Drive(*rigorous, {});
    // Only the non-water components get a free-water constraint, in list order. With the water
    // alone, the list is empty.
    EXPECT_EQ(zq::test::flash::Trees(*rigorous, "FW_Constraint"), c.freeWaterConstraints);
    EXPECT_EQ(Tree(*rigorous, "Equilibrium4"), c.sums);
    EXPECT_EQ(zq::test::flash::Trees(*rigorous, "Rig_Equilibrium2a"),
              (std::vector<std::string>{"EFF2 * K2W * X2(Water) - Y(Water)"}));
    // For three components this count is (6 + 9) + (6 + 13) = 34. With only the water it is 11 +
    // 15 = 26.
    EXPECT_EQ(r.setUpEquations, (2 * n + 9) + (2 * n + 13));

    Instance local(PROPS_FLASH2WFactory());
    const zq::host::DriveResult l = Drive(*local, {{"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}});
    EXPECT_EQ(zq::test::flash::Trees(*local, "Loc_K1W"), (std::vector<std::string>{"K1W - K1(Water)"}));
    EXPECT_EQ(zq::test::flash::Trees(*local, "Loc_Equilibrium2b"),
              (std::vector<std::string>{"Y(Water) - (YIN(Water) + EFF2 * (K2W * X2(Water) - YIN(Water)))"}));
    // The local Murphree basis counts one more than the rigorous one. For three components that is
    // 15 + 20 = 35.
    EXPECT_EQ(l.setUpEquations, (2 * n + 9) + (2 * n + 14));

    Instance procedure(PROPS_FLASH2WFactory());
    const zq::host::DriveResult p = Drive(*procedure, {{"FLASHBASIS", "ProcedureTV"}});
    // For three components this count is 3 + (12 + 19) = 34. With only the water it is 3 + 23 =
    // 26.
    EXPECT_EQ(p.setUpEquations, 3 + (4 * n + 19));
  }
}

// The trees whose infix could be read two ways, with their term kinds.
TEST_F(Flash2W, TreesKeepTheirShape) {
  UseComponents({"A", "Water"});
  Instance flash(PROPS_FLASH2WFactory());
  Drive(*flash, {{"FLASHBASIS", "SmoothEquation"}, {"EFFTYPE", "Murphree"}});
  // Each expected string fixes the grouping the tree prints. For example, "1.0 - (VF + LF1 + LF2)"
  // must stay a single subtraction of a parenthesised sum.
  EXPECT_EQ(Tree(*flash, "Phase_fractions"), "1.0 - (VF + LF1 + LF2)");
  EXPECT_EQ(Tree(*flash, "Required_VF"), "VFR - (VF - VFACTOR + 1000 * (L1FACTOR * L2FACTOR))");
  EXPECT_EQ(Tree(*flash, "ZQ_Eqn3"), "MWW - MWL2");
  EXPECT_EQ(Tree(*flash, "Enth_constraint"), "H - (VF * HV + LF1 * HL1 + LF2 * HL2)");
  EXPECT_EQ(Tree(*flash, "Mole_fractions"), "Z(A) - (VF * Y(A) + LF1 * X1(A) + LF2 * X2(A))");
  EXPECT_EQ(Tree(*flash, "Equilibrium3"),
            "VFACTOR + sigma(Y(A), Y(Water)) - (L1FACTOR + sigma(X1(A), X1(Water)))");
  EXPECT_EQ(Tree(*flash, "Equilibrium6"),
            "L2FACTOR - 0.5 * (L2FACTOR - LF2 + sqrt(sqr(L2FACTOR - LF2) + FLASHSMOOTHTOL))");
  EXPECT_EQ(Tree(*flash, "Rig_mole_dens_liq1"), "0.05 * RHOML1 / MWL1 - 0.05 * RHOL1");
  // The second liquid's density row divides by MWW, not by MWL2 as the pattern of the first liquid
  // would suggest.
  EXPECT_EQ(Tree(*flash, "Rig_mole_dens_liq2"), "0.05 * RHOML2 / MWW - 0.05 * RHOL2");
  EXPECT_EQ(Tree(*flash, "Rig_Equilibrium2b"),
            "Y(Water) - (YIN(Water) + EFF2 * (K2W * X2(Water) - YIN(Water)))");

  Instance polymer(PROPS_FLASH2WFactory());
  Drive(*polymer, {{"POLYMERPROP", "Yes"}});
  // The polymer case prints Equilibrium8 with the constant first, as "-1.0 + ZFACTOR".
  EXPECT_EQ(Tree(*polymer, "Equilibrium8"), "-1.0 + ZFACTOR");
  EXPECT_EQ(zq::test::flash::Trees(*polymer, "ZQ_Eqn36"),
            (std::vector<std::string>{"Y(A) - EFF1(A) * K1(A) * X1(A)",
                                      "Y(Water) - EFF1(Water) * K1(Water) * X1(Water)"}));
  EXPECT_EQ(Tree(*polymer, "ZQ_Eqn37"), "Y(Water) - EFF2 * K2W * X2(Water)");
  Instance murphree(PROPS_FLASH2WFactory());
  Drive(*murphree, {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}});
  EXPECT_EQ(Tree(*murphree, "ZQ_Eqn38"), "Y(A) - (YIN(A) + EFF1(A) * (K1(A) * X1(A) - YIN(A)))");

  Instance entropy(PROPS_FLASH2W_ENTRFactory());
  Drive(*entropy, {{"FLASHBASIS", "ProcedurePV"}});
  EXPECT_EQ(Tree(*entropy, "Entr_constraint"), "S - (VF * SV + LF1 * SL1 + LF2 * SL2)");
  EXPECT_EQ(Tree(*entropy, "ZQ_Eqn4"), "MWW - MWL2");

  Flash2WHolder holder;
  Drive(holder.FLASH, {}, &holder);
  // On the holder, the linked variables print with a leading "/". With only A besides the water,
  // FW_Constraint is a single tree.
  EXPECT_EQ(Tree(holder.FLASH, "Phase_fractions"), "1.0 - (/VF + /LF1 + /LF2)");
  EXPECT_EQ(Tree(holder.FLASH, "Mole_fractions"), "Z(A) - (/VF * /Y(A) + /LF1 * /X1(A) + /LF2 * /X2(A))");
  EXPECT_EQ(Tree(holder.FLASH, "FW_Constraint"), "/X2(A) = 0");
}

// Every site hands its objects the mode, the component list (or none) and the equation flag of its row.
TEST_F(Flash2W, SitesCarryTheirModeListAndFlag) {
  // Only the water is listed, so per-component calls collapse to one site each.
  UseComponents({"Water"});
  struct Case {
    const char* type;
    Options options;
    std::vector<std::string> sites;  // each procedure call once, in order
  } cases[] = {
      {"plain",
       {{"PROPMODE", "Local"}},
       {"Equilibrium5@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium6@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium7@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Loc_Equilibrium1a@4 WJ55IF_spykxl mode 0 list flag 0",
        "Loc_flash2w_par@4 WJ55IF_gpl2pw mode 10 list flag 1",
        "Loc_enth_mol_vap@4 WJ55IF_wvqvex mode 0 nolist flag 0",
        "Loc_dens_mol_vap@4 WJ55IF_wvqvmx mode 0 nolist flag 0",
        "Loc_enth_mol_liq1@4 WJ55IF_wvqlex mode 0 nolist flag 0",
        "Loc_dens_mass_liq1@4 WJ55IF_wvqldx mode 0 nolist flag 0",
        "Loc_molewt_liq1@4 WJ55IF_wvq0wx mode 0 nolist flag 0",
        "Loc_enth_mol_liq2@4 WJ55IF_wvqwex mode 0 nolist flag 0",
        "Loc_dens_mass_liq2@4 WJ55IF_wvqwdx mode 0 nolist flag 0",
        "Loc_molewt_vap@4 WJ55IF_wvq0wx mode 0 nolist flag 0",
        "Loc_kvalues1@4 WJ55IF_wvq0kx mode 0 nolist flag 0",
        "Loc_kvalues2@4 WJ55IF_wvq0kw mode 0 nolist flag 0"}},
      {"plain",
       {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}},
       {"Equilibrium5@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium6@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium7@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Proc_flashPHPol@4 WJ55IF_gpip3ph mode 100 list flag 0",
        "Proc_dens_mol_vap@4 WJ55IF_gpidvmx mode 0 list flag 0",
        "Proc_dens_mol_liq2@4 WJ55IF_gpidlmw mode 0 list flag 0",
        "Proc_MW_liq1@4 WJ55IF_gpi0wx mode 0 list flag 0", "Proc_MW_vap@4 WJ55IF_gpi0wx mode 0 list flag 0",
        "ZQ_Eqn82@4 WJ55IF_gpipden mode 0 list flag 0", "ZQ_Eqn83@4 WJ55IF_gpipkvl mode 0 list flag 0",
        "ZQ_Eqn84@4 WJ55IF_gpipkvw mode 0 list flag 0"}},
      {"entropy",
       {{"EFFTYPE", "Murphree"}},
       {"Equilibrium5@5 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium6@5 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium7@5 WJ55IF_spphasef mode 20 nolist flag 0",
        "Rig_dens_mol_vap@5 WJ55IF_gpidvmx mode 0 list flag 0",
        "Rig_MW_liq1@5 WJ55IF_gpi0wx mode 0 list flag 0", "Rig_MW_vap@5 WJ55IF_gpi0wx mode 0 list flag 0",
        "Rig_enth_mol_vap@5 WJ55IF_gpidvhx mode 0 list flag 0",
        "Rig_dens_mol_liq2@5 WJ55IF_gpidlmw mode 0 list flag 0",
        "Rig_enth_mol_liq2@5 WJ55IF_gpidlhw mode 0 list flag 0",
        "Rig_entr_mol_vap@5 WJ55IF_gpidvsx mode 0 list flag 0",
        "Rig_entr_mol_liq2@5 WJ55IF_gpidlsw mode 0 list flag 0",
        "Rig_dens_mol_liq1@5 WJ55IF_gpidlmx mode 0 list flag 0",
        "Rig_enth_mol_liq1@5 WJ55IF_gpidlhx mode 0 list flag 0",
        "Rig_kvalues1@5 WJ55IF_gpid0kx mode 0 list flag 0", "Rig_kvalues2@5 WJ55IF_gpikvw mode 0 list flag 0",
        "Rig_entr_mol_liq1@5 WJ55IF_gpidlsx mode 0 list flag 0",
        "Rig_Equilibrium1b@5 WJ55IF_spykx_murphreew mode 0 list flag 0"}},
  };
  for (const Case& c : cases) {
    Instance flash(PROPS_FLASH2WFactory());
    Instance entropy(PROPS_FLASH2W_ENTRFactory());
    ZQ_ModelType& model = std::string(c.type) == "entropy" ? static_cast<ZQ_ModelType&>(*entropy)
                                                           : static_cast<ZQ_ModelType&>(*flash);
    // The group counter is reset before each drive, so the site lines carry the same group numbers
    // every time: @4 for the plain flash, @5 for the entropy flash.
    ZQ_ModelType::m_stLastGroup = 0;
    Drive(model, c.options);
    std::vector<std::string> sites;
    // Only lines that name a WJ55IF_ routine are kept, and a line equal to the one just kept is
    // dropped. A non-adjacent repeat, such as WJ55IF_wvq0wx for two different equations, still
    // shows because the equation names differ.
    for (const std::string& line : zq::test::Equations(model))
      if (line.find(" WJ55IF_") != std::string::npos && (sites.empty() || sites.back() != line))
        sites.push_back(line);
    EXPECT_EQ(sites, c.sites);
  }
}

// The Murphree forms carry YIN twice and declare it twice; MWW is a term of its own.
TEST_F(Flash2W, NonZerosRepeatEveryOccurrence) {
  UseComponents({"Water"});
  Instance flash(PROPS_FLASH2WFactory());
  Drive(*flash, {{"EFFTYPE", "Murphree"}});
  std::vector<std::vector<std::string>> terms;
  // Each declaration becomes its list of nonzero terms. A term with a holder is named by its path,
  // such as "Y(Water)", and a term without one by its bare name, such as "EFF2".
  for (const auto& d : flash->Declarations()) {
    std::vector<std::string> names;
    for (const ZQ_Containable* t : d.nonZeros)
      names.push_back(t->Holder() != nullptr ? t->Path() : t->Name());
    terms.push_back(names);
  }
  // The last declaration is the Murphree water equilibrium, and YIN(Water) appears once for each
  // of its two occurrences. terms[2] is the third declaration, ZQ_Eqn3, whose terms are MWW and
  // MWL2.
  EXPECT_EQ(terms.back(),
            (std::vector<std::string>{"Y(Water)", "YIN(Water)", "EFF2", "K2W", "X2(Water)", "YIN(Water)"}));
  EXPECT_EQ(terms[2], (std::vector<std::string>{"MWW", "MWL2"}));
}

TEST_F(Flash2W, SumFunctionsAddTheCompositionInSetOrder) {
  UseComponents({"A", "Water", "B"});
  Instance flash(PROPS_FLASH2WFactory());
  Instance entropy(PROPS_FLASH2W_ENTRFactory());
  Flash2WHolder holder;
  zq::host::Driver driver;
  driver.SetDims(*flash);
  driver.SetDims(*entropy);
  driver.SetDims(holder);
  // The values are binary fractions, so every partial sum is exact and the EXPECT_EQ on doubles
  // cannot fail through rounding. For example, sy = (0.125 + 0.25) + 0.5 = 0.875, sx1 = 0.9375 and
  // sx2 = 1.03125.
  const double y[] = {0.125, 0.25, 0.5}, x1[] = {0.5, 0.375, 0.0625}, x2[] = {0.0, 1.0, 0.03125};
  int k = 0;
  for (const char* c : {"A", "Water", "B"}) {
    for (auto* m : {&flash->Y, &entropy->Y, &holder.Y}) (*m)(c).SetCurrentValue(y[k]);
    for (auto* m : {&flash->X1, &entropy->X1, &holder.X1}) (*m)(c).SetCurrentValue(x1[k]);
    for (auto* m : {&flash->X2, &entropy->X2, &holder.X2}) (*m)(c).SetCurrentValue(x2[k]);
    ++k;
  }
  // The sums are written left to right in the set's order A, Water, B, matching the order in which
  // the sum functions must add.
  const double sy = (0.125 + 0.25) + 0.5, sx1 = (0.5 + 0.375) + 0.0625, sx2 = (0.0 + 1.0) + 0.03125;
  EXPECT_EQ(flash->Sigma119444456(), sy);
  EXPECT_EQ(flash->Sigma119444840(), sy);
  EXPECT_EQ(flash->Sigma119445288(), sx2);
  EXPECT_EQ(flash->Sigma119445640(), sx1);
  EXPECT_EQ(entropy->Sigma119685936(), sx2);
  EXPECT_EQ(entropy->Sigma119686032(), sy);
  EXPECT_EQ(entropy->Sigma119686480(), sx1);
  EXPECT_EQ(entropy->Sigma119686512(), sy);
  EXPECT_EQ(holder.FLASH.Sigma119483432(), sy);
  EXPECT_EQ(holder.FLASH.Sigma119483912(), sx2);
  EXPECT_EQ(holder.FLASH.Sigma119484104(), sx1);
  EXPECT_EQ(holder.FLASH.Sigma119484328(), sy);

  // With no components, the sums are over nothing and must return 0.0.
  UseComponents({});
  Instance empty(PROPS_FLASH2WFactory());
  empty->SetDims();
  EXPECT_EQ(empty->Sigma119444456(), 0.0);
  EXPECT_EQ(empty->Sigma119445288(), 0.0);
}

// ---------------------------------------------------------------------------------------------------------
// Failures.

// A WATERID that names no component: the equation bases would state the free water's equilibrium on
// elements that do not exist, so both walks fail before declaring anything. The procedure bases do not
// refer to the water and are declared in full.
TEST_F(Flash2W, AWaterIdNamingNoComponentFailsTheEquationBasesBeforeAnything) {
  // Neither component is the water. The bad WATERID is written only after the assignment pass, so
  // that pass cannot replace it.
  UseComponents({"A", "B"});
  struct Case {
    const char* type;
    Options options;
    bool fails;
  } cases[] = {{"plain", {}, true},
               {"plain", {{"PROPMODE", "Local"}}, true},
               {"plain", {{"FLASHBASIS", "SmoothEquation"}}, true},
               {"entropy", {}, true},
               {"external", {}, true},
               {"plain", {{"FLASHBASIS", "Procedure"}}, false},
               {"entropy", {{"FLASHBASIS", "ProcedurePH"}}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Instance flash(PROPS_FLASH2WFactory());
    Instance entropy(PROPS_FLASH2W_ENTRFactory());
    Flash2WHolder holder;
    ZQ_ModelType* model = flash.object;
    // Here root defaults to the model itself, unlike the equation test, because SetDims and Assign
    // below need a root in every case.
    ZQ_ModelType* root = model;
    if (std::string(c.type) == "entropy") root = model = entropy.object;
    if (std::string(c.type) == "external") {
      model = &holder.FLASH;
      root = &holder;
    }
    SetOptions(*model, c.options, root);
    zq::host::Driver driver;
    driver.SetDims(*root);
    int rounds = 0;
    std::string error;
    driver.Assign(*root, &rounds, &error);
    // "H2O" is simply a name absent from the list {A, B}; the test needs no more of it than that.
    SetGlobal("WATERID", WJValue("H2O"));
    std::size_t mark = zq::test::JournalMark();
    const int declared = model->SetUpEquations();
    // This counts the group limits and nonzeros the declaration walk journaled. For a failing case
    // it must be zero, which shows the walk failed before its first group.
    const std::size_t groups = zq::test::Trace(mark, {Call::SetGroupLimits, Call::AddNonZero}).size();
    mark = zq::test::JournalMark();
    const int built = zq::test::JacPattern(*model);
    if (c.fails) {
      EXPECT_EQ(declared, zq::kFail);
      EXPECT_EQ(groups, 0u);
      EXPECT_EQ(built, zq::kFail);
      // The second walk must fail as well, without handing over a single equation, operation or
      // term.
      EXPECT_TRUE(zq::test::Trace(mark, {Call::AddEquation, Call::AddOp, Call::AddTermVariable}).empty());
    } else {
      EXPECT_GT(declared, 0);
      // The procedure bases never refer to the water, so they declare normally, and JacPattern
      // returns the same count as SetUpEquations.
      EXPECT_EQ(built, declared);
    }
  }
}

// The external-state flash on a holder that offers no X2: the first site that needs it fails both walks,
// and the sites before it stay declared.
TEST_F(Flash2W, AMissingLinkFailsTheWalkAtItsSite) {
  UseComponents({"A", "Water"});
  // The holder is built without an X2 to link, so any site whose tree uses X2 has nothing to point
  // at.
  Flash2WHolder holder(zq::test::flash::TwoLiquidOffer::NoX2);
  zq::host::Driver driver;
  driver.SetDims(holder);
  int rounds = 0;
  std::string error;
  driver.Assign(holder, &rounds, &error);
  const std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(holder.FLASH.SetUpEquations(), zq::kFail);
  // Four groups are opened before the failure. The fourth holds Enth_constraint and then
  // Mole_fractions, whose tree uses /X2(A), so the walk fails there and the first four equations
  // stay declared.
  EXPECT_EQ(zq::test::Trace(mark, {Call::SetGroupLimits}).size(), 4u);
  EXPECT_EQ(zq::test::JacPattern(holder.FLASH), zq::kFail);
  EXPECT_EQ(EmittedNames(holder.FLASH),
            (std::vector<std::string>{"Phase_fractions", "Required_VF", "ZQ_Eqn3", "Enth_constraint"}));
}

// A procedure object that cannot be created fails JacPattern at its site: nothing from that site on is
// handed over, and the failure is not reported as a shorter success.
TEST_F(Flash2W, ARefusedProcedureObjectFailsThePatternAtItsSite) {
  // There are two components, so the expected lists hold two Mole_fractions and, for the smooth
  // basis, one FW_Constraint.
  UseComponents({"A", "Water"});
  struct Case {
    Options options;
    std::vector<std::string> before;  // what is handed over before the refused site
  } cases[] = {
      {{},
       Expand({"Phase_fractions", "Required_VF", "ZQ_Eqn3", "Enth_constraint", "Mole_fractions*2",
               "Equilibrium3", "Equilibrium4"})},
      {{{"FLASHBASIS", "SmoothEquation"}},
       Expand({"Phase_fractions", "Required_VF", "ZQ_Eqn3", "Enth_constraint", "Mole_fractions*2",
               "Equilibrium3", "Equilibrium4", "Equilibrium5", "Equilibrium6", "Equilibrium7",
               "FW_Constraint"})},
  };
  for (const Case& c : cases) {
    Instance flash(PROPS_FLASH2WFactory());
    SetOptions(*flash, c.options);
    zq::host::Driver driver;
    driver.SetDims(*flash);
    flash->ExecuteAssignments(100, 0);
    const int declared = flash->SetUpEquations();
    ASSERT_GT(declared, 0);
    // Allocations fail from here until FailAllocationsAfter(-1) below, so the first procedure
    // object JacPattern tries to create is refused.
    zq::host::FailAllocationsAfter(0);
    EXPECT_EQ(zq::test::JacPattern(*flash), zq::kFail);
    zq::host::FailAllocationsAfter(-1);
    EXPECT_EQ(EmittedNames(*flash), c.before);
    // Rerunning after the failure must declare the full count again. A failed pass therefore
    // leaves nothing behind that shortens the next one.
    EXPECT_EQ(zq::test::JacPattern(*flash), declared) << "a healthy allocator declares everything again";
  }
}

}  // namespace
