// The two-phase flash and its entropy variant: what they register and assign by default, the equations of
// every flash basis and property method, the edge cases of the options, and the failures they report.
#include "library/properties/flash2.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "library/frame/links.h"
#include "library/procedures/frame/procedure_frame.h"
#include "tests/properties/flash2_support.h"
#include "tests/support/case_name.h"

// Each factory returns a new instance of the plain two-phase flash, or of its entropy variant;
// every test wraps the result in an Instance before using it.
extern "C" ZQ_PROPS_FLASH2* PROPS_FLASH2Factory();
extern "C" ZQ_PROPS_FLASH2_ENTR* PROPS_FLASH2_ENTRFactory();

namespace {

using zq::test::PropertyNames;

using namespace zq::test::flash;

// Fixture for the flash tests; Drive is its only addition to the host test fixture.
class Flash2 : public zq::test::HostTest {
 protected:
  // Gives the options to `model` itself (no holder is passed, so every option lands on the model)
  // and runs a fresh Driver over it. The returned DriveResult carries the counts the tests read,
  // such as jacPattern and setUpEquations. Options must be set before Run, because the run's
  // assignments read the user values.
  template <class T>
  zq::host::DriveResult Drive(T& model, const Options& options) {
    SetOptions(model, options);
    zq::host::Driver driver;
    return driver.Run(model);
  }
};

// The registration order is part of what is checked: the entropy variant registers VALIDPHASES
// right after FLASHSMOOTHTOL rather than last, and adds S, SL and SV after RESID and DSID_ENTR_VAP
// and DSID_ENTR_LIQ after DSID.
TEST_F(Flash2, RegistersItsPropertiesInOrder) {
  Instance flash(PROPS_FLASH2Factory());
  EXPECT_EQ(PropertyNames(*flash), (std::vector<std::string>{"GLOBALFLASHBASIS",
                                                             "GLOBALFLASHSMOOTHTOL",
                                                             "GLOBALPROPDAMPING",
                                                             "GLOBALPROPMODE",
                                                             "P_MAX",
                                                             "P_MIN",
                                                             "T_MAX",
                                                             "T_MIN",
                                                             "PROPMODE",
                                                             "EFFTYPE",
                                                             "FLASHBASIS",
                                                             "PROPDAMPING",
                                                             "FLASHSMOOTHTOL",
                                                             "T",
                                                             "P",
                                                             "X",
                                                             "Y",
                                                             "Z",
                                                             "LF",
                                                             "VF",
                                                             "VFR",
                                                             "H",
                                                             "HL",
                                                             "HV",
                                                             "RHOL",
                                                             "RHOV",
                                                             "MWL",
                                                             "MWV",
                                                             "EFF",
                                                             "YIN",
                                                             "RESID",
                                                             "K",
                                                             "RHOML",
                                                             "VFACTOR",
                                                             "LFACTOR",
                                                             "ZFACTOR",
                                                             "DSID",
                                                             "POLYMERPROP",
                                                             "SEGMENTS",
                                                             "ZMOMC",
                                                             "SFLOWC",
                                                             "SMOMC",
                                                             "VALIDPHASES"}));
  Instance entropy(PROPS_FLASH2_ENTRFactory());
  EXPECT_EQ(PropertyNames(*entropy), (std::vector<std::string>{"GLOBALFLASHBASIS",
                                                               "GLOBALFLASHSMOOTHTOL",
                                                               "GLOBALPROPDAMPING",
                                                               "GLOBALPROPMODE",
                                                               "P_MAX",
                                                               "P_MIN",
                                                               "T_MAX",
                                                               "T_MIN",
                                                               "PROPMODE",
                                                               "EFFTYPE",
                                                               "FLASHBASIS",
                                                               "PROPDAMPING",
                                                               "FLASHSMOOTHTOL",
                                                               "VALIDPHASES",
                                                               "T",
                                                               "P",
                                                               "X",
                                                               "Y",
                                                               "Z",
                                                               "LF",
                                                               "VF",
                                                               "VFR",
                                                               "H",
                                                               "HL",
                                                               "HV",
                                                               "RHOL",
                                                               "RHOV",
                                                               "MWL",
                                                               "MWV",
                                                               "EFF",
                                                               "YIN",
                                                               "RESID",
                                                               "S",
                                                               "SL",
                                                               "SV",
                                                               "K",
                                                               "RHOML",
                                                               "VFACTOR",
                                                               "LFACTOR",
                                                               "ZFACTOR",
                                                               "DSID",
                                                               "DSID_ENTR_VAP",
                                                               "DSID_ENTR_LIQ",
                                                               "POLYMERPROP",
                                                               "SEGMENTS",
                                                               "ZMOMC",
                                                               "SFLOWC",
                                                               "SMOMC"}));
}

// The default run over four components: every statement, in order, with its number.
TEST_F(Flash2, DefaultAssignmentsFollowTheStatementTable) {
  // Four components, so each per-component statement in the expected lists appears four times,
  // once per component in set order.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C", "D"});
  // One model together with the journal lines its assignments must produce, as "number target".
  struct Case {
    ZQ_ModelType* model;
    std::vector<std::string> statements;
  };
  Instance flash(PROPS_FLASH2Factory());
  Instance entropy(PROPS_FLASH2_ENTRFactory());
  // Expands one statement over the four components by putting the component inside the first "()"
  // of `target`. For example, n = 23 with "EFF().SPEC" and component "A": the insert at the first
  // '(' gives "EFF(A)().SPEC", erasing the leftover "()" gives "EFF(A).SPEC", and the line is "23
  // EFF(A).SPEC". `target` must contain "()".
  auto each = [](int n, const std::string& target) {
    std::vector<std::string> out;
    for (const char* c : {"A", "B", "C", "D"}) {
      std::string t = target;
      t.insert(t.find('('), std::string("(") + c + ")");
      t.erase(t.find("()"), 2);
      out.push_back(std::to_string(n) + " " + t);
    }
    return out;
  };
  // Concatenates the parts in the order given, so the expected list follows statement numbers.
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // Statements 1 to 8 are the globals and are the same for both models.
  const std::vector<std::string> globals{"1 GLOBALFLASHBASIS",
                                         "2 GLOBALFLASHSMOOTHTOL",
                                         "3 GLOBALPROPDAMPING",
                                         "4 GLOBALPROPMODE",
                                         "5 P_MAX",
                                         "6 P_MIN",
                                         "7 T_MAX",
                                         "8 T_MIN"};
  // The entropy list differs from the plain one in three places. It assigns VALIDPHASES as
  // statement 14, which moves every later number up by one. It assigns YIN().SPEC instead of
  // YIN(). It ends at SEGMENTS, since VALIDPHASES was already assigned.
  const Case cases[] = {
      {flash.object, join({globals,
                           {"9 PROPMODE", "10 EFFTYPE", "11 FLASHBASIS", "12 PROPDAMPING",
                            "13 FLASHSMOOTHTOL", "14 T.LOWER", "15 T.UPPER", "16 P.LOWER", "17 P.UPPER"},
                           each(18, "X()"),
                           each(19, "Y()"),
                           each(20, "Z()"),
                           {"21 VFR.LOWER", "22 VFR.UPPER"},
                           each(23, "EFF().SPEC"),
                           each(24, "EFF()"),
                           each(25, "YIN()"),
                           each(26, "RESID().SPEC"),
                           each(27, "RESID()"),
                           {"28 POLYMERPROP", "29 SEGMENTS", "30 VALIDPHASES"}})},
      {entropy.object,
       join({globals,
             {"9 PROPMODE", "10 EFFTYPE", "11 FLASHBASIS", "12 PROPDAMPING", "13 FLASHSMOOTHTOL",
              "14 VALIDPHASES", "15 T.LOWER", "16 T.UPPER", "17 P.LOWER", "18 P.UPPER"},
             each(19, "X()"),
             each(20, "Y()"),
             each(21, "Z()"),
             {"22 VFR.LOWER", "23 VFR.UPPER"},
             each(24, "EFF().SPEC"),
             each(25, "EFF()"),
             each(26, "YIN().SPEC"),
             each(27, "RESID().SPEC"),
             each(28, "RESID()"),
             {"29 POLYMERPROP", "30 SEGMENTS"}})},
  };
  // SetDims comes first because the per-component statements expand over the dimensioned set. The
  // mark is taken after it, so only entries from the assignments are compared.
  for (const Case& c : cases) {
    c.model->SetDims();
    const std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(c.model->ExecuteAssignments(100, 0), 0);
    // The description is streamed so that a failure shows which of the two models it came from.
    EXPECT_EQ(zq::test::flash::Statements(mark), c.statements) << c.model->ZQ_DefaultDESCRIPTION();
  }
  // These reads come from the plain flash's run in the loop above and check the values that its
  // statements assigned.
  EXPECT_EQ(flash->X("C").Real(), 0.25);
  EXPECT_EQ(flash->YIN("D").Real(), 0.25);
  // The two variants differ here: the plain flash leaves YIN free with a start value, while the
  // entropy flash fixes it (statement 26 there is YIN().SPEC).
  EXPECT_EQ(flash->YIN("D").SPEC().v(), SpecFree)
      << "the plain flash gives YIN a start value, not a specification";
  EXPECT_EQ(entropy->YIN("D").Real(), 0.5) << "the entropy flash fixes YIN at its type's default";
  EXPECT_EQ(entropy->YIN("D").SPEC().v(), SpecFixed);
  EXPECT_EQ(flash->EFF("A").Real(), 1.0);
  EXPECT_EQ(flash->EFF("A").SPEC().v(), SpecFixed);
  EXPECT_EQ(flash->RESID("B").Real(), 0.0);
  EXPECT_EQ(flash->RESID("B").SPEC().v(), SpecFixed);
  // The vapour-fraction bounds -1 and 2 allow VFR outside [0, 1]; the next test checks how these
  // two bounds are coded.
  EXPECT_EQ(flash->VFR.LOWER().Real(), -1.0);
  EXPECT_EQ(flash->VFR.UPPER().Real(), 2.0);
  EXPECT_EQ(flash->T.LOWER().Real(), -253.15);
  EXPECT_EQ(flash->P.UPPER().Real(), 500.0);
  EXPECT_STREQ(flash->VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ(flash->POLYMERPROP.v(), "No");
  EXPECT_STREQ(flash->FLASHBASIS.v(), "Equation");
  EXPECT_EQ(flash->FLASHSMOOTHTOL.v(), 1e-06);
}

// Checks the value code of the journal entries rather than their numbers, so a bound assigned as a
// real that equals an integer would still fail.
TEST_F(Flash2, TheVapourFractionsBoundsAreIntegers) {
  Instance flash(PROPS_FLASH2Factory());
  flash->SetDims();
  const std::size_t mark = zq::test::JournalMark();
  flash->ExecuteAssignments(100, 0);
  int seen = 0;
  // Scans only the journal entries appended since the mark, so entries from earlier tests are not
  // counted.
  for (std::size_t i = mark; i < zq::host::TheJournal().Entries().size(); ++i) {
    const auto& e = zq::host::TheJournal().Entries()[i];
    // Only the two assignments of the VFR bounds are counted; every other entry is skipped.
    if (e.call != Call::Assign || (e.name != "VFR.LOWER" && e.name != "VFR.UPPER")) continue;
    EXPECT_EQ(e.code, WJValue::kInteger) << e.name;
    ++seen;
  }
  // Exactly two are expected, so a missing bound or a bound assigned twice fails here.
  EXPECT_EQ(seen, 2);
}

// The polymer option forces the rigorous method, whatever the global mode and in any letter case.
TEST_F(Flash2, APolymerForcesTheRigorousMethod) {
  // "yes" in lower case must still force Rigorous, while "No" leaves PROPMODE at the global mode,
  // which is set to Local below.
  struct Case {
    const char* polymer;
    const char* mode;
  } cases[] = {{"Yes", "Rigorous"}, {"yes", "Rigorous"}, {"No", "Local"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.polymer);
    Instance flash(PROPS_FLASH2Factory());
    // The first assignment pass has to run before the global is given a user value, because the
    // global is read through `get()`. The second pass then derives PROPMODE from the global and
    // the polymer option.
    zq::host::Driver driver;
    driver.SetDims(*flash);
    flash->ExecuteAssignments(100, 0);  // creates the globals
    flash->GLOBALPROPMODE.get()->SetUserValue(WJValue("Local"));
    flash->POLYMERPROP.SetUserValue(WJValue(c.polymer));
    flash->ExecuteAssignments(100, 0);
    EXPECT_STREQ(flash->PROPMODE.v(), c.mode);
  }
}

// Parameterized over BlockCase; each case gives the options and the expected names of the flash
// block.
class Flash2Equations : public Flash2, public ::testing::WithParamInterface<BlockCase> {};

// Two components: the equations and sites of the flash block, in order, all in group base + 3.
TEST_P(Flash2Equations, DeclareTheRowsOfTheirBranch) {
  // Two components, so "Name*2" in the expected lists stands for one equation per component.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  Instance flash(PROPS_FLASH2Factory());
  ExpectTheBlocksDeclared(*flash, kPlainHead, GetParam());
}

// Rows shared by the rigorous cases ahead of their differing tail. It includes Equilibrium5, so
// the SmoothMurphree case, which has no Equilibrium5, spells out its whole list instead of using
// it.
const std::vector<std::string> kRigorousHead{"Enth_constraint",  "Comp_constraint*2", "Equilibrium2",
                                             "Equilibrium3",     "Equilibrium4",      "Equilibrium5",
                                             "Rig_enth_mol_vap", "Rig_dens_mol_vap",  "Rig_mole_dens_liq",
                                             "Rig_MW_liq",       "Rig_MW_vap"};
using zq::test::With;
// Rows after the flash rows for every procedure basis without the polymer option.
const std::vector<std::string> kProcedureTail{"Proc_dens_mol_liq",  "Proc_kvalues*2", "Proc_dens_mol_vap",
                                              "Proc_mole_dens_liq", "Proc_MW_liq",    "Proc_MW_vap"};
// The polymer counterpart: only the liquid density and K-value rows are swapped for their polymer
// forms, and the rest stay as in kProcedureTail.
const std::vector<std::string> kProcedurePolymerTail{"Proc_dens_mol_liqPol", "Proc_kvaluesPol*2",
                                                     "Proc_dens_mol_vap",    "Proc_mole_dens_liq",
                                                     "Proc_MW_liq",          "Proc_MW_vap"};
// Phase-factor rows that head every procedure basis.
const std::vector<std::string> kPhaseFactors{"Equilibrium3", "Equilibrium4", "Equilibrium5"};

// Cases of note: ProcedurePHInLowerCase expects exactly the ProcedurePH rows, so the basis is
// matched regardless of letter case, and a procedure basis takes precedence over PROPMODE Local.
// ProcedurePH has eight flash rows and no Enth_constraint, while PV, TV and Procedure have an
// Enth_constraint followed by seven flash rows. Polymer PV and TV use the OL-suffixed names.
INSTANTIATE_TEST_SUITE_P(
    Bases, Flash2Equations,
    ::testing::Values(
        BlockCase{"Default",
                  {},
                  With(kRigorousHead, {"Rig_enth_mol_liq", "Rig_dens_mol_liq", "Rig_Equilibrium1a*2"})},
        BlockCase{"SmoothMurphree",
                  {{"FLASHBASIS", "SmoothEquation"}, {"EFFTYPE", "Murphree"}},
                  {"Enth_constraint", "Comp_constraint*2", "Equilibrium2", "Equilibrium3", "Equilibrium4",
                   "Rig_enth_mol_vap", "Rig_dens_mol_vap", "Rig_mole_dens_liq", "Rig_MW_liq", "Rig_MW_vap",
                   "Rig_enth_mol_liq", "Rig_dens_mol_liq", "Rig_Equilibrium1b*2"}},
        BlockCase{"Polymer",
                  {{"POLYMERPROP", "Yes"}},
                  With(kRigorousHead, {"ZQ_Eqn20", "ZQ_Eqn21", "ZQ_Eqn22*2", "Rig_Equilibrium1a*2"})},
        BlockCase{"PolymerMurphree",
                  {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
                  With(kRigorousHead, {"ZQ_Eqn20", "ZQ_Eqn21", "ZQ_Eqn22*2", "Rig_Equilibrium1b*2"})},
        BlockCase{"Local",
                  {{"PROPMODE", "Local"}},
                  {"Enth_constraint", "Comp_constraint*2", "Equilibrium2", "Equilibrium3", "Equilibrium4",
                   "Equilibrium5", "Loc_flash2_par", "Loc_Equilibrium1a*2", "Loc_enth_mol_vap",
                   "Loc_dens_mol_vap", "Loc_enth_mol_liq", "Loc_dens_mass_liq", "Loc_MW_liq1",
                   "Loc_mole_dens_liq", "Loc_MW_vap", "Loc_kvalues1*2"}},
        BlockCase{"LocalMurphreeDampedSmooth",
                  {{"PROPMODE", "Local"},
                   {"EFFTYPE", "Murphree"},
                   {"PROPDAMPING", "On"},
                   {"FLASHBASIS", "SmoothEquation"}},
                  {"Enth_constraint", "Comp_constraint*2", "Equilibrium2", "Equilibrium3", "Equilibrium4",
                   "Loc_flash2_par", "Loc_Equilibrium1b*2", "Loc_enth_mol_vap", "Loc_dens_mol_vap",
                   "Loc_enth_mol_liq", "Loc_dens_mass_liq", "Loc_MW_liq1", "Loc_mole_dens_liq", "Loc_MW_vap",
                   "Loc_kvalues1*2"}},
        // The local rows ignore the polymer option.
        BlockCase{"LocalPolymer",
                  {{"PROPMODE", "Local"}, {"POLYMERPROP", "Yes"}},
                  {"Enth_constraint", "Comp_constraint*2", "Equilibrium2", "Equilibrium3", "Equilibrium4",
                   "Equilibrium5", "Loc_flash2_par", "Loc_Equilibrium1a*2", "Loc_enth_mol_vap",
                   "Loc_dens_mol_vap", "Loc_enth_mol_liq", "Loc_dens_mass_liq", "Loc_MW_liq1",
                   "Loc_mole_dens_liq", "Loc_MW_vap", "Loc_kvalues1*2"}},
        BlockCase{"ProcedurePH",
                  {{"FLASHBASIS", "ProcedurePH"}},
                  With(With(kPhaseFactors, {"Proc_flashPH*8"}), kProcedureTail)},
        BlockCase{"ProcedurePHInLowerCase",
                  {{"FLASHBASIS", "procedureph"}, {"PROPMODE", "Local"}},
                  With(With(kPhaseFactors, {"Proc_flashPH*8"}), kProcedureTail)},
        BlockCase{"ProcedurePHPolymer",
                  {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}},
                  With(With(kPhaseFactors, {"Proc_flashPHPol*8"}), kProcedurePolymerTail)},
        BlockCase{"ProcedurePV",
                  {{"FLASHBASIS", "ProcedurePV"}},
                  With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashPV*7"}), kProcedureTail)},
        BlockCase{"ProcedurePVPolymer",
                  {{"FLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "Yes"}},
                  With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashPVOL*7"}), kProcedurePolymerTail)},
        BlockCase{"ProcedureTV",
                  {{"FLASHBASIS", "ProcedureTV"}},
                  With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashTV*7"}), kProcedureTail)},
        BlockCase{"ProcedureTVPolymer",
                  {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}},
                  With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashTVOL*7"}), kProcedurePolymerTail)},
        BlockCase{"Procedure",
                  {{"FLASHBASIS", "Procedure"}},
                  With(With(kPhaseFactors, {"Enth_constraint", "Proc_flash*7"}), kProcedureTail)},
        BlockCase{"ProcedurePolymer",
                  {{"FLASHBASIS", "Procedure"}, {"POLYMERPROP", "Yes"}},
                  With(With(kPhaseFactors, {"Enth_constraint", "Proc_flashPol*7"}), kProcedurePolymerTail)},
        // A basis outside the valid set declares no flash procedure and no enthalpy balance.
        BlockCase{"UnknownBasis", {{"FLASHBASIS", "Sequential"}}, With(kPhaseFactors, kProcedureTail)}),
    zq::test::NameBy(&BlockCase::what));

// Same parameterization as Flash2Equations, but for the entropy variant with kEntropyHead in
// front.
class Flash2EntropyEquations : public Flash2, public ::testing::WithParamInterface<BlockCase> {};

// The entropy balance is block 3 whatever the options; the flash block moves to group base + 4 and holds
// the entropy sites at their places, with the unnamed polymer sites numbered among all the equations.
TEST_P(Flash2EntropyEquations, InsertTheEntropyRows) {
  // Two components, so "*2" entries expand to one equation per component.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  Instance flash(PROPS_FLASH2_ENTRFactory());
  ExpectTheBlocksDeclared(*flash, kEntropyHead, GetParam());
}

// Compared with the plain flash, the entropy rows add Proc_entr_mol_liq (Proc_entr_mol_pol with
// the polymer option) after the K values and Proc_entr_mol_vap at the end. The local block names
// Loc_MW_liq and Loc_kvalues without the "1" suffix, and appends four entropy rows. The Procedure
// case keeps its procedure rows under PROPMODE Local.
INSTANTIATE_TEST_SUITE_P(
    Bases, Flash2EntropyEquations,
    ::testing::Values(
        BlockCase{"Default",
                  {},
                  With(kRigorousHead, {"Rig_entr_mol_vap", "Rig_enth_mol_liq", "Rig_dens_mol_liq",
                                       "Rig_entr_mol_liq", "Rig_Equilibrium1a*2"})},
        BlockCase{"PolymerMurphree",
                  {{"POLYMERPROP", "yes"}, {"EFFTYPE", "Murphree"}},
                  With(kRigorousHead, {"Rig_entr_mol_vap", "ZQ_Eqn23", "ZQ_Eqn24", "ZQ_Eqn25", "ZQ_Eqn26*2",
                                       "Rig_Equilibrium1b*2"})},
        BlockCase{"Local",
                  {{"PROPMODE", "Local"}},
                  {"Enth_constraint",  "Comp_constraint*2", "Equilibrium2",     "Equilibrium3",
                   "Equilibrium4",     "Equilibrium5",      "Loc_flash2_par",   "Loc_Equilibrium1a*2",
                   "Loc_enth_mol_vap", "Loc_dens_mol_vap",  "Loc_enth_mol_liq", "Loc_dens_mass_liq",
                   "Loc_MW_liq",       "Loc_mole_dens_liq", "Loc_MW_vap",       "Loc_kvalues*2",
                   "Loc_entr_liq_par", "Loc_entr_vap_par",  "Loc_entr_mol_vap", "Loc_entr_mol_liq"}},
        BlockCase{"Procedure",
                  {{"FLASHBASIS", "Procedure"}, {"PROPMODE", "Local"}},
                  {"Equilibrium3", "Equilibrium4", "Equilibrium5", "Enth_constraint", "Proc_flash*7",
                   "Proc_dens_mol_liq", "Proc_kvalues*2", "Proc_entr_mol_liq", "Proc_dens_mol_vap",
                   "Proc_mole_dens_liq", "Proc_MW_liq", "Proc_MW_vap", "Proc_entr_mol_vap"}},
        BlockCase{"ProcedurePHPolymer",
                  {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}},
                  {"Equilibrium3", "Equilibrium4", "Equilibrium5", "Proc_flashPHPol*8",
                   "Proc_dens_mol_liqPol", "Proc_kvaluesPol*2", "Proc_entr_mol_pol", "Proc_dens_mol_vap",
                   "Proc_mole_dens_liq", "Proc_MW_liq", "Proc_MW_vap", "Proc_entr_mol_vap"}},
        BlockCase{"UnknownBasis",
                  {{"FLASHBASIS", "Sequential"}},
                  {"Equilibrium3", "Equilibrium4", "Equilibrium5", "Proc_dens_mol_liq", "Proc_kvalues*2",
                   "Proc_entr_mol_liq", "Proc_dens_mol_vap", "Proc_mole_dens_liq", "Proc_MW_liq",
                   "Proc_MW_vap", "Proc_entr_mol_vap"}}),
    zq::test::NameBy(&BlockCase::what));

// Every site hands its objects the mode, the component list (or none) and the equation flag of its row.
TEST_F(Flash2, SitesCarryTheirModeListAndFlag) {
  // A single component, so each per-component site gives one line; the group in each line is "@3"
  // for the plain flash and "@4" for the entropy flash, where the entropy balance takes group 3.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A"});
  // The `sites` lists keep the order of the equation listing.
  struct Case {
    bool entropy;
    Options options;
    std::vector<std::string> sites;  // each procedure call once, in order
  } cases[] = {
      {false,
       {},
       {"Equilibrium3@3 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium4@3 WJ55IF_spphasef mode 20 nolist flag 0",
        "Rig_enth_mol_vap@3 WJ55IF_gpidvhx mode 0 list flag 0",
        "Rig_dens_mol_vap@3 WJ55IF_gpidvmx mode 0 list flag 0",
        "Rig_MW_liq@3 WJ55IF_gpi0wx mode 0 list flag 0", "Rig_MW_vap@3 WJ55IF_gpi0wx mode 0 list flag 0",
        "Rig_enth_mol_liq@3 WJ55IF_gpidlhx mode 0 list flag 0",
        "Rig_dens_mol_liq@3 WJ55IF_gpidlmx mode 0 list flag 0",
        "Rig_Equilibrium1a@3 WJ55IF_spykxD mode 0 list flag 0"}},
      {false,
       {{"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}},
       {"Equilibrium3@3 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium4@3 WJ55IF_spphasef mode 20 nolist flag 0",
        "Loc_flash2_par@3 WJ55IF_gpl2pf mode 10 list flag 1",
        "Loc_Equilibrium1b@3 WJ55IF_spykx_murphreel mode 0 list flag 0",
        "Loc_enth_mol_vap@3 WJ55IF_wvqvex mode 0 nolist flag 0",
        "Loc_dens_mol_vap@3 WJ55IF_wvqvmx mode 0 nolist flag 0",
        "Loc_enth_mol_liq@3 WJ55IF_wvqlex mode 0 nolist flag 0",
        "Loc_dens_mass_liq@3 WJ55IF_wvqldx mode 0 nolist flag 0",
        "Loc_MW_liq1@3 WJ55IF_wvq0wx mode 0 nolist flag 0", "Loc_MW_vap@3 WJ55IF_wvq0wx mode 0 nolist flag 0",
        "Loc_kvalues1@3 WJ55IF_wvq0kx mode 0 nolist flag 0"}},
      {false,
       {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}},
       {"Equilibrium3@3 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium4@3 WJ55IF_spphasef mode 20 nolist flag 0",
        "Proc_flashPHPol@3 WJ55IF_gpip2ph mode 100 list flag 0",
        "Proc_dens_mol_liqPol@3 WJ55IF_gpipden mode 0 list flag 0",
        "Proc_kvaluesPol@3 WJ55IF_gpipkvl mode 0 list flag 0",
        "Proc_dens_mol_vap@3 WJ55IF_gpidvmx mode 0 list flag 0",
        "Proc_MW_liq@3 WJ55IF_gpi0wx mode 0 list flag 0", "Proc_MW_vap@3 WJ55IF_gpi0wx mode 0 list flag 0"}},
      {true,
       {{"PROPMODE", "Local"}},
       {"Equilibrium3@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Equilibrium4@4 WJ55IF_spphasef mode 20 nolist flag 0",
        "Loc_flash2_par@4 WJ55IF_gpl2pf mode 10 list flag 1",
        "Loc_Equilibrium1a@4 WJ55IF_spykxl mode 0 list flag 0",
        "Loc_enth_mol_vap@4 WJ55IF_wvqvex mode 0 nolist flag 0",
        "Loc_dens_mol_vap@4 WJ55IF_wvqvmx mode 0 nolist flag 0",
        "Loc_enth_mol_liq@4 WJ55IF_wvqlex mode 0 nolist flag 0",
        "Loc_dens_mass_liq@4 WJ55IF_wvqldx mode 0 nolist flag 0",
        "Loc_MW_liq@4 WJ55IF_wvq0wx mode 0 nolist flag 0", "Loc_MW_vap@4 WJ55IF_wvq0wx mode 0 nolist flag 0",
        "Loc_kvalues@4 WJ55IF_wvq0kx mode 0 nolist flag 0",
        "Loc_entr_liq_par@4 WJ55IF_gpllsp mode 5 list flag 1",
        "Loc_entr_vap_par@4 WJ55IF_gplvsp mode 5 list flag 1",
        "Loc_entr_mol_vap@4 WJ55IF_wvqvsx mode 0 nolist flag 0",
        "Loc_entr_mol_liq@4 WJ55IF_wvqlsx mode 0 nolist flag 0"}},
  };
  // Both instances are made in every case, and `model` selects the one the case names.
  for (const Case& c : cases) {
    Instance flash(PROPS_FLASH2Factory());
    Instance entropy(PROPS_FLASH2_ENTRFactory());
    ZQ_ModelType& model =
        c.entropy ? static_cast<ZQ_ModelType&>(*entropy) : static_cast<ZQ_ModelType&>(*flash);
    // The group counter is static and earlier drives advance it; resetting it keeps the "@3"/"@4"
    // in the expected lines the same whatever ran before.
    ZQ_ModelType::m_stLastGroup = 0;
    Drive(model, c.options);
    std::vector<std::string> sites;
    // Keeps only procedure-site lines and drops a line equal to the one kept just before it. For
    // example, the eight Proc_flashPHPol rows give one line, which is why each site appears once.
    for (const std::string& line : zq::test::Equations(model))
      if (line.find(" WJ55IF_") != std::string::npos && (sites.empty() || sites.back() != line))
        sites.push_back(line);
    EXPECT_EQ(sites, c.sites);
  }
}

// The phase factors of both basis families, the equilibria and the K values call their procedures with a
// key fixed per site and per type: the plain flash, the flash on its holder's state and the entropy flash
// each have their own.
TEST_F(Flash2, FixedSitesCarryTheKeyOfTheirType) {
  // A procedure equation and the key expected at its site in each of the three settings.
  // `entropyName` replaces `name` for the entropy flash, where ZQ_Eqn22 is generated as ZQ_Eqn26.
  struct Row {
    Options options;
    const char* name;
    int plain, external, entropy;
    const char* entropyName = nullptr;  // where the entropy rows shift a generated name
  } rows[] = {
      {{}, "Equilibrium3", 118828992, 118838912, 118852288},
      {{}, "Equilibrium4", 118828608, 118839296, 118853056},
      {{}, "Rig_Equilibrium1a", 118830976, 118842752, 118854400},
      {{{"EFFTYPE", "Murphree"}}, "Rig_Equilibrium1b", 118832576, 118841280, 118854464},
      {{{"POLYMERPROP", "Yes"}}, "Rig_Equilibrium1a", 118832000, 118842112, 118853696},
      {{{"POLYMERPROP", "Yes"}}, "ZQ_Eqn22", 118831168, 118842048, 118853248, "ZQ_Eqn26"},
      {{{"FLASHBASIS", "Procedure"}}, "Equilibrium3", 118833088, 118843456, 118859136},
      {{{"FLASHBASIS", "ProcedurePH"}}, "Equilibrium4", 118833920, 118843648, 118858368},
      {{{"FLASHBASIS", "ProcedureTV"}}, "Proc_kvalues", 118834816, 118846016, 118861248},
      {{{"FLASHBASIS", "ProcedurePV"}, {"POLYMERPROP", "Yes"}},
       "Proc_kvaluesPol",
       118835456,
       118846720,
       118860672},
  };
  // The ASSERT inside the lambda leaves only the lambda, so a missing name is reported and the
  // loop still checks the remaining models. Every key found must equal `key`, whatever the number
  // of equations sharing the name.
  auto expectKeys = [](const ZQ_ModelType& model, const std::string& name, int key) {
    const std::vector<int> keys = Keys(model, name);
    ASSERT_FALSE(keys.empty()) << name;
    EXPECT_EQ(keys, std::vector<int>(keys.size(), key)) << name;
  };
  // Each row drives three separate models with the same options, and asserts a non-negative
  // JacPattern before reading keys, since keys are only read from a successful pattern.
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.options));
    Instance flash(PROPS_FLASH2Factory());
    ASSERT_GE(Drive(*flash, r.options).jacPattern, 0);
    expectKeys(*flash, r.name, r.plain);
    Instance entropy(PROPS_FLASH2_ENTRFactory());
    ASSERT_GE(Drive(*entropy, r.options).jacPattern, 0);
    expectKeys(*entropy, r.entropyName != nullptr ? r.entropyName : r.name, r.entropy);
    // The holder offers everything. Options are given to its FLASH, and options the flash lacks go
    // to the holder. Running the holder drives FLASH as its member, and the keys are then read
    // from holder.FLASH.
    Flash2Holder holder(Offer::All);
    SetOptions(holder.FLASH, r.options, &holder);
    zq::host::Driver driver;
    ASSERT_GE(driver.Run(holder).jacPattern, 0);
    expectKeys(holder.FLASH, r.name, r.external);
  }
}

// The trees whose infix could be read two ways, and the sums over an empty component set.
TEST_F(Flash2, TreesKeepTheirShape) {
  // A single component A, so the sums print as sigma(Y(A)) and sigma(X(A)).
  zq::host::Flowsheet::Current().SetComponents("Default", {"A"});
  Instance flash(PROPS_FLASH2Factory());
  Drive(*flash, {{"FLASHBASIS", "SmoothEquation"}});
  // The parentheses in the expected text are the point: "1.0 - (VF + LF)" must not flatten to "1.0
  // - VF + LF", which would be a different tree.
  EXPECT_EQ(Tree(*flash, "Phase_fractions"), "1.0 - (VF + LF)");
  EXPECT_EQ(Tree(*flash, "Required_VF"), "VFR - (VF - VFACTOR + LFACTOR)");
  // With the SmoothEquation basis, Equilibrium3 takes this smoothed form with FLASHSMOOTHTOL under
  // the square root.
  EXPECT_EQ(Tree(*flash, "Equilibrium3"),
            "LFACTOR - 0.5 * (LFACTOR - LF + sqrt(sqr(LFACTOR - LF) + FLASHSMOOTHTOL))");
  EXPECT_EQ(Tree(*flash, "Rig_mole_dens_liq"), "0.05 * RHOML / MWL - 0.05 * RHOL");
  EXPECT_EQ(Tree(*flash, "Equilibrium2"), "VFACTOR + sigma(Y(A)) - (LFACTOR + sigma(X(A)))");

  // Polymer with Murphree gives the Rig_Equilibrium1b form, and an Equilibrium5 whose constant
  // comes first.
  Instance murphree(PROPS_FLASH2Factory());
  Drive(*murphree, {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}});
  EXPECT_EQ(Tree(*murphree, "Rig_Equilibrium1b"), "Y(A) - (YIN(A) + EFF(A) * (K(A) * X(A) - YIN(A)))");
  EXPECT_EQ(Tree(*murphree, "Equilibrium5"), "-1.0 + ZFACTOR");

  // The empty component set: the sums have no terms, no statement targets an element, and the 14
  // equations counted exclude the per-component ones.
  zq::host::Flowsheet::Current().SetComponents("Default", {});
  Instance empty(PROPS_FLASH2Factory());
  const std::size_t mark = zq::test::JournalMark();
  const zq::host::DriveResult r = Drive(*empty, {});
  EXPECT_EQ(Tree(*empty, "Equilibrium2"), "VFACTOR + sigma() - (LFACTOR + sigma())");
  for (const std::string& s : zq::test::flash::Statements(mark))
    EXPECT_EQ(s.find('('), std::string::npos) << "no element to assign over an empty set: " << s;
  EXPECT_EQ(r.setUpEquations, 14);  // no component balance and no residual equations
  // Both walks over the equations must agree even with nothing per component.
  zq::test::ExpectWalksAgree(*empty);
}

// The smoothed complementarity declares every occurrence, repeats included, and the real parameter too.
TEST_F(Flash2, NonZerosRepeatEveryOccurrence) {
  // Takes the first declaration with exactly six non-zeros, which is the smoothed complementarity
  // row. Its terms follow the tree "LFACTOR - 0.5 * (LFACTOR - LF + sqrt(sqr(LFACTOR - LF) +
  // FLASHSMOOTHTOL))" term by term: LFACTOR, LFACTOR, LF, LFACTOR, LF, FLASHSMOOTHTOL. Repeated
  // names are counted again rather than merged.
  Instance flash(PROPS_FLASH2Factory());
  Drive(*flash, {{"FLASHBASIS", "SmoothEquation"}});
  std::vector<std::string> terms;
  for (const auto& d : flash->Declarations()) {
    if (d.nonZeros.size() != 6) continue;
    for (const ZQ_Containable* t : d.nonZeros) terms.push_back(t->Name());
    break;
  }
  EXPECT_EQ(terms, (std::vector<std::string>{"LFACTOR", "LFACTOR", "LF", "LFACTOR", "LF", "FLASHSMOOTHTOL"}));
}

// The damping option reaches the fit as its last input: 0 only for "Off" in any case.
TEST_F(Flash2, TheDampingFlagIsPassedByValue) {
  // "off" in lower case must still give 0, while "On" gives 1.
  struct Case {
    const char* damping;
    int flag;
  } cases[] = {{"Off", 0}, {"off", 0}, {"On", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damping);
    Instance flash(PROPS_FLASH2Factory());
    Drive(*flash, {{"PROPMODE", "Local"}, {"PROPDAMPING", c.damping}});
    bool found = false;
    // Looks at every call and only inspects the fit's procedure; calls with no procedure object
    // are skipped. The damping flag is read as the integer argument at index 12 of its frame.
    for (const auto& call : flash->ProcedureCalls()) {
      auto* p = call.procedure;
      if (p == nullptr || std::string(p->ProcedureName()) != "WJ55IF_gpl2pf") continue;
      found = true;
      auto* frame = dynamic_cast<zq::ProcedureFrame*>(p);
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->GetIntegerArg(12), c.flag);
    }
    // Without this check, a case in which the fit's site is missing would pass, since the loop
    // body would never run.
    EXPECT_TRUE(found);
  }
}

// Both models are dimensioned, and then X and Y for A, B and C get current values directly, with
// no drive, so the sum functions are called on these values alone.
TEST_F(Flash2, SumFunctionsAddTheCompositionInSetOrder) {
  Instance flash(PROPS_FLASH2Factory());
  Instance entropy(PROPS_FLASH2_ENTRFactory());
  for (ZQ_ModelType* m :
       {static_cast<ZQ_ModelType*>(flash.object), static_cast<ZQ_ModelType*>(entropy.object)})
    m->SetDims();
  const double y[] = {0.125, 0.25, 0.5};
  const double x[] = {0.5, 0.375, 0.0625};
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    flash->Y(c).SetCurrentValue(y[k]);
    flash->X(c).SetCurrentValue(x[k]);
    entropy->Y(c).SetCurrentValue(y[k]);
    entropy->X(c).SetCurrentValue(x[k]);
    ++k;
  }
  // The expected values add the terms left to right in set order: (0.125 + 0.25) + 0.5 = 0.875 for
  // Y and (0.5 + 0.375) + 0.0625 = 0.9375 for X. EXPECT_EQ compares them exactly.
  EXPECT_EQ(flash->Sigma118335992(), (0.125 + 0.25) + 0.5);
  EXPECT_EQ(flash->Sigma118336056(), (0.5 + 0.375) + 0.0625);
  // The entropy flash's sums have their own names but must give the same results as the plain
  // flash's.
  EXPECT_EQ(entropy->Sigma119030200(), flash->Sigma118335992());
  EXPECT_EQ(entropy->Sigma119030424(), flash->Sigma118336056());

  // Over an empty component set the sum has no term and returns 0.0.
  zq::host::Flowsheet::Current().SetComponents("Default", {});
  Instance empty(PROPS_FLASH2Factory());
  empty->SetDims();
  EXPECT_EQ(empty->Sigma118335992(), 0.0);
}

// ---------------------------------------------------------------------------------------------------------
// Failures.

// A procedure object that cannot be created fails JacPattern at its site: nothing from that site on is
// handed over, and the failure is not reported as a shorter success.
TEST_F(Flash2, ARefusedProcedureObjectFailsThePatternAtItsSite) {
  // Dimensions, assigns and sets up the equations before allocations are made to fail, so the
  // count of declared equations comes from a normal run.
  Instance flash(PROPS_FLASH2Factory());
  zq::host::Driver driver;
  driver.SetDims(*flash);
  flash->ExecuteAssignments(100, 0);
  const int declared = flash->SetUpEquations();
  ASSERT_GT(declared, 0);
  // The test relies on FailAllocationsAfter(0) refusing the next procedure object, and on -1
  // restoring normal allocation. It is restored before anything else runs, so that EmittedNames
  // and the second JacPattern are unaffected.
  zq::host::FailAllocationsAfter(0);
  EXPECT_LT(zq::test::JacPattern(*flash), 0);
  zq::host::FailAllocationsAfter(-1);
  // The rows handed over stop just before Equilibrium3, which is the first procedure site in the
  // default block. The three Comp_constraint rows are one per component of the default set.
  const std::vector<std::string> names = EmittedNames(*flash);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint",
                                      "Comp_constraint", "Comp_constraint", "Equilibrium2"}));
  // The same instance, with a working allocator, must declare at least as many equations as
  // SetUpEquations counted.
  EXPECT_GE(zq::test::JacPattern(*flash), declared) << "a healthy allocator declares everything again";
}

}  // namespace
