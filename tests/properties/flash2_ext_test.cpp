// The flash on its enclosing model's state: held by a model that owns T, P, X, Y, the phase results and the
// efficiency type, it writes only the bounds of T and P there, declares the plain flash's equations on
// the holder's variables, and fails at the site that needs a link or an element the holder lacks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "library/properties/flash2.h"
#include "tests/properties/flash2_support.h"

// Builds the plain flash on its own; the tests wrap each result in zq::test::Instance and compare
// what it declares with what the flash inside the holder declares.
extern "C" ZQ_PROPS_FLASH2* PROPS_FLASH2Factory();

namespace {

using zq::test::flash::EmittedNames;
using zq::test::flash::Expand;
using zq::test::flash::Flash2Holder;
using zq::test::flash::Offer;

// Shares the host set-up of HostTest and adds nothing, since every test builds its own holder and
// driver.
class Flash2Ext : public zq::test::HostTest {};

TEST_F(Flash2Ext, RegistersTheLinksAfterTheGlobals) {
  // Offer::All gives the holder every link the flash asks for, so the full property list can be
  // read.
  Flash2Holder holder(Offer::All);
  std::vector<std::string> names = zq::test::PropertyNames(holder.FLASH);
  // The expected order has three parts. The eight globals and bounds sit at indices 0 to 7. The
  // eleven links to the holder follow in name order, from EFFTYPE at 8 to Y at 18. Then come the
  // flash's own properties from PROPMODE on. Adding a link shifts every index after it.
  EXPECT_EQ(names, (std::vector<std::string>{"GLOBALFLASHBASIS",
                                             "GLOBALFLASHSMOOTHTOL",
                                             "GLOBALPROPDAMPING",
                                             "GLOBALPROPMODE",
                                             "P_MAX",
                                             "P_MIN",
                                             "T_MAX",
                                             "T_MIN",
                                             "EFFTYPE",
                                             "HL",
                                             "HV",
                                             "LF",
                                             "MWV",
                                             "P",
                                             "RHOV",
                                             "T",
                                             "VF",
                                             "X",
                                             "Y",
                                             "PROPMODE",
                                             "FLASHBASIS",
                                             "PROPDAMPING",
                                             "FLASHSMOOTHTOL",
                                             "VALIDPHASES",
                                             "Z",
                                             "VFR",
                                             "H",
                                             "RHOL",
                                             "MWL",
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
                                             "SMOMC"}));
  // Index 8 is the first link, EFFTYPE, so this check moves with the list above.
  EXPECT_EQ(holder.FLASH.Properties()[8]->Description(), std::string()) << "EFFTYPE carries no description";
}

// Only the bounds of the holder's T and P are written there; Z and YIN keep their type's default.
TEST_F(Flash2Ext, AssignsTheBoundsOfTheLinkedStateOnly) {
  Flash2Holder holder(Offer::All);
  // The mark is taken before the run, so Statements reads only what this holder's run writes to
  // the journal.
  const std::size_t mark = zq::test::JournalMark();
  zq::host::Driver driver;
  // A negative pattern result means the run failed, and the journal would not hold a full set of
  // assignments.
  ASSERT_GE(driver.Run(holder).jacPattern, 0);
  std::vector<std::string> statements;
  // Keeps only the numbered statements on the flash's own members. Each entry is the text between
  // the statement word and its assignment, such as 9 FLASH.PROPMODE.
  for (const std::string& s : zq::test::flash::Statements(mark))
    if (s.find(' ') != std::string::npos && s.find("FLASH.") != std::string::npos) statements.push_back(s);
  // The leading numbers order the writes. The holder's bounds, 14 to 17 below, fall between
  // VALIDPHASES at 13 and the VFR bounds at 18. The EFF and RESID entries share one number per
  // kind across A, B and C.
  EXPECT_EQ(statements, (std::vector<std::string>{
                            "9 FLASH.PROPMODE",        "10 FLASH.FLASHBASIS",    "11 FLASH.PROPDAMPING",
                            "12 FLASH.FLASHSMOOTHTOL", "13 FLASH.VALIDPHASES",   "18 FLASH.VFR.LOWER",
                            "19 FLASH.VFR.UPPER",      "20 FLASH.EFF(A).SPEC",   "20 FLASH.EFF(B).SPEC",
                            "20 FLASH.EFF(C).SPEC",    "21 FLASH.EFF(A)",        "21 FLASH.EFF(B)",
                            "21 FLASH.EFF(C)",         "22 FLASH.RESID(A).SPEC", "22 FLASH.RESID(B).SPEC",
                            "22 FLASH.RESID(C).SPEC",  "23 FLASH.RESID(A)",      "23 FLASH.RESID(B)",
                            "23 FLASH.RESID(C)",       "24 FLASH.POLYMERPROP",   "25 FLASH.SEGMENTS"}));
  // Leaves out the flash's statements, the globals, and the bounds named with _M such as T_MAX, so
  // what remains was written on the holder itself.
  std::vector<std::string> onHolder;
  for (const std::string& s : zq::test::flash::Statements(mark))
    if (s.find("FLASH.") == std::string::npos && s.find("GLOBAL") == std::string::npos &&
        s.find("_M") == std::string::npos)
      onHolder.push_back(s);
  EXPECT_EQ(onHolder, (std::vector<std::string>{"14 T.LOWER", "15 T.UPPER", "16 P.LOWER", "17 P.UPPER"}));
  // The written bounds read back on the holder's own variables, as T.LOWER of -253.15 and P.UPPER
  // of 500.0.
  EXPECT_EQ(holder.T.LOWER().Real(), -253.15);
  EXPECT_EQ(holder.P.UPPER().Real(), 500.0);
  // Z and YIN are never assigned, so both read their type's 0.5. EFFTYPE keeps the holder's
  // Vaporization, since no flash statement targets it.
  EXPECT_EQ(holder.FLASH.Z("A").Real(), 0.5);
  EXPECT_EQ(holder.FLASH.YIN("C").Real(), 0.5);
  EXPECT_STREQ(holder.EFFTYPE.v(), "Vaporization");
}

// The same branches, names and groups as the plain flash, on the holder's variables; the holder's
// efficiency type chooses the Murphree form.
TEST_F(Flash2Ext, DeclaresThePlainFlashsEquationsOnTheHoldersVariables) {
  // Each case pairs flash options with an efficiency type set on the holder. The plain flash gets
  // the same pair, with EFFTYPE on itself.
  struct Case {
    zq::test::flash::Options options;
    const char* efficiency;
  } cases[] = {{{}, "Vaporization"},
               {{}, "Murphree"},
               {{{"PROPMODE", "Local"}}, "Murphree"},
               {{{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}}, "Vaporization"},
               {{{"FLASHBASIS", "SmoothEquation"}}, "Vaporization"}};
  for (const Case& c : cases) {
    // A fresh holder per case, so options set by one case never reach the next.
    Flash2Holder holder(Offer::All);
    // The efficiency type is set on the holder, not on the flash, which reads it through its link.
    holder.EFFTYPE.SetUserValue(WJValue(c.efficiency));
    zq::test::flash::SetOptions(holder.FLASH, c.options);
    zq::test::ExpectWalksAgree(holder);

    // The plain flash gets the same type and options and runs alone. It is the reference for
    // names, declaration counts and non-zero counts.
    zq::test::Instance plain(PROPS_FLASH2Factory());
    plain->EFFTYPE.SetUserValue(WJValue(c.efficiency));
    zq::test::flash::SetOptions(*plain, c.options);
    zq::host::Driver driver;
    driver.Run(*plain);
    EXPECT_EQ(EmittedNames(holder.FLASH), EmittedNames(*plain)) << c.efficiency;
    EXPECT_EQ(holder.FLASH.Declarations().size(), plain->Declarations().size());
    // Bounding by both sizes keeps the loop inside the shorter list when the count check above
    // fails.
    for (std::size_t i = 0; i < plain->Declarations().size() && i < holder.FLASH.Declarations().size(); ++i)
      EXPECT_EQ(holder.FLASH.Declarations()[i].nonZeros.size(), plain->Declarations()[i].nonZeros.size());
    // Passing the holder as root lets row paths that start with a slash, such as /T, be found on
    // the holder.
    zq::test::flash::ExpectProcedureRowsMatchDifferences(holder.FLASH, &holder);
  }
}

// The flash on the equations' basis calls the phase factor of the liquid with a key of its own: another
// than the plain flash's at the same site.
TEST_F(Flash2Ext, ItsLiquidPhaseFactorHasAKeyOfItsOwn) {
  Flash2Holder holder(Offer::All);
  zq::host::Driver driver;
  ASSERT_GE(driver.Run(holder).jacPattern, 0);
  // Keys gives the call-site id of each Equilibrium3 procedure emission; the holder's flash must
  // have exactly this one.
  EXPECT_EQ(zq::test::flash::Keys(holder.FLASH, "Equilibrium3"), std::vector<int>{118838912});
  zq::test::Instance plain(PROPS_FLASH2Factory());
  // The same driver then runs the plain flash, whose single Equilibrium3 site must carry a
  // different id.
  ASSERT_GE(driver.Run(*plain).jacPattern, 0);
  const std::vector<int> plainKeys = zq::test::flash::Keys(*plain, "Equilibrium3");
  ASSERT_EQ(plainKeys.size(), 1u);
  EXPECT_NE(plainKeys[0], 118838912);
}

// Each procedure site over the flash bases, property methods, efficiency types, damping and polymer
// options: its class, mode, component list and flag, and what it passes by value (the lock 0.0 of the
// equilibria, the damping integer of the fit, the component's name and the liquid number 1 of the local
// equilibria).
TEST_F(Flash2Ext, ProcedureSitesPassTheirModesFlagsAndConstants) {
  // Expected text per site, keyed name/variant. The part before the slash is the emission name
  // that Sites reports. The variant tells apart sites of one name whose constants differ, such as
  // the damping 0 or 1 at the end of Loc_flash2_par.
  const std::map<std::string, std::string> site{
      {"Equilibrium3", "ZQProc_PPHASEFAC mode 20 nolist flag 0 (& &)"},
      {"Equilibrium4", "ZQProc_PPHASEFAC mode 20 nolist flag 0 (& &)"},
      {"Rig_enth_mol_vap", "ZQProc_PENTH_MOL_VAP mode 0 list flag 0 (& & &)"},
      {"Rig_dens_mol_vap", "ZQProc_PDENS_MOL_VAP mode 0 list flag 0 (& & &)"},
      {"Rig_MW_liq", "ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)"},
      {"Rig_MW_vap", "ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)"},
      {"Rig_enth_mol_liq", "ZQProc_PENTH_MOL_LIQ mode 0 list flag 0 (& & &)"},
      {"Rig_dens_mol_liq", "ZQProc_PDENS_MOL_LIQ mode 0 list flag 0 (& & &)"},
      {"Rig_Equilibrium1a", "ZQProc_PYKX mode 0 list flag 0 (& & & 0.0 & & &)"},
      {"Rig_Equilibrium1b", "ZQProc_PYKX_MURPHREE mode 0 list flag 0 (& & & 0.0 & & & &)"},
      {"ZQ_Eqn20", "ZQProc_PENTH_MOL_LIQP mode 0 list flag 0 (& & & & & &)"},
      {"ZQ_Eqn21", "ZQProc_PDENS_MOL_LIQP mode 0 list flag 0 (& & & & & &)"},
      {"ZQ_Eqn22", "ZQProc_PKVALUESP_MOL mode 0 list flag 0 (& & & & & & &)"},
      {"Rig_Equilibrium1a/Pol", "ZQProc_PYKXP mode 0 list flag 0 (& & & 0.0 & & & & & &)"},
      {"Loc_flash2_par/0", "ZQProc_PFLASH2_PAR mode 10 list flag 1 (& & & & & & & & & & & & 0)"},
      {"Loc_flash2_par/1", "ZQProc_PFLASH2_PAR mode 10 list flag 1 (& & & & & & & & & & & & 1)"},
      {"Loc_Equilibrium1a/A", "ZQProc_PYKXL mode 0 list flag 0 (& & & 0.0 & & 'A' & 1)"},
      {"Loc_Equilibrium1a/B", "ZQProc_PYKXL mode 0 list flag 0 (& & & 0.0 & & 'B' & 1)"},
      {"Loc_Equilibrium1a/C", "ZQProc_PYKXL mode 0 list flag 0 (& & & 0.0 & & 'C' & 1)"},
      {"Loc_Equilibrium1b/A", "ZQProc_PYKX_MURPHREEL mode 0 list flag 0 (& & & 0.0 & & & 'A' & 1)"},
      {"Loc_Equilibrium1b/B", "ZQProc_PYKX_MURPHREEL mode 0 list flag 0 (& & & 0.0 & & & 'B' & 1)"},
      {"Loc_Equilibrium1b/C", "ZQProc_PYKX_MURPHREEL mode 0 list flag 0 (& & & 0.0 & & & 'C' & 1)"},
      {"Loc_enth_mol_vap", "ZQProc_PENTH_MOL_VAPL mode 0 nolist flag 0 (& & & &)"},
      {"Loc_dens_mol_vap", "ZQProc_PDENS_MOL_VAPL mode 0 nolist flag 0 (& & &)"},
      {"Loc_enth_mol_liq", "ZQProc_PENTH_MOL_LIQL mode 0 nolist flag 0 (& & & 1)"},
      {"Loc_dens_mass_liq", "ZQProc_PDENS_MASS_LIQL mode 0 nolist flag 0 (& & 1)"},
      {"Loc_MW_liq1", "ZQProc_PMOLWEIGHTL mode 0 nolist flag 0 (& &)"},
      {"Loc_MW_vap", "ZQProc_PMOLWEIGHTL mode 0 nolist flag 0 (& &)"},
      {"Loc_kvalues1", "ZQProc_PKVALUESL mode 0 nolist flag 0 (& & & 1)"},
      {"Proc_flashPH", "ZQProc_PFLASHPH mode 100 list flag 0 (& & &)"},
      {"Proc_flashPHPol", "ZQProc_PFLASHPHP mode 100 list flag 0 (& & & & & &)"},
      {"Proc_flashPV", "ZQProc_PFLASHPV mode 100 list flag 0 (& & &)"},
      {"Proc_flashPVOL", "ZQProc_PFLASHPVP mode 100 list flag 0 (& & & & & &)"},
      {"Proc_flashTV", "ZQProc_PFLASHTV mode 100 list flag 0 (& & &)"},
      {"Proc_flashTVOL", "ZQProc_PFLASHTVP mode 100 list flag 0 (& & & & & &)"},
      {"Proc_flash", "ZQProc_PFLASH mode 100 list flag 0 (& & &)"},
      {"Proc_flashPol", "ZQProc_PFLASHP_MOL mode 100 list flag 0 (& & & & & &)"},
      {"Proc_dens_mol_liq", "ZQProc_PDENS_MOL_LIQ mode 0 list flag 0 (& & &)"},
      {"Proc_kvalues", "ZQProc_PKVALUES mode 0 list flag 0 (& & & &)"},
      {"Proc_dens_mol_liqPol", "ZQProc_PDENS_MOL_LIQP mode 0 list flag 0 (& & & & & &)"},
      {"Proc_kvaluesPol", "ZQProc_PKVALUESP_MOL mode 0 list flag 0 (& & & & & & &)"},
      {"Proc_dens_mol_vap", "ZQProc_PDENS_MOL_VAP mode 0 list flag 0 (& & &)"},
      {"Proc_MW_liq", "ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)"},
      {"Proc_MW_vap", "ZQProc_PMOLWEIGHT mode 0 list flag 0 (&)"}};
  struct Case {
    zq::test::flash::Options options;
    std::vector<std::string> sites;  // keys of the table above, "name/variant"
  };
  // Fixed cases: the default basis, the smooth equations with Murphree, polymers, and the local
  // mode with damping off and on. The smooth basis declares no Equilibrium3 or Equilibrium4. The
  // local cases swap the Rig sites for Loc ones, with one equilibrium site per component A, B and
  // C.
  std::vector<Case> cases = {
      {{},
       {"Equilibrium3", "Equilibrium4", "Rig_enth_mol_vap", "Rig_dens_mol_vap", "Rig_MW_liq", "Rig_MW_vap",
        "Rig_enth_mol_liq", "Rig_dens_mol_liq", "Rig_Equilibrium1a"}},
      {{{"FLASHBASIS", "SmoothEquation"}, {"EFFTYPE", "Murphree"}},
       {"Rig_enth_mol_vap", "Rig_dens_mol_vap", "Rig_MW_liq", "Rig_MW_vap", "Rig_enth_mol_liq",
        "Rig_dens_mol_liq", "Rig_Equilibrium1b"}},
      {{{"POLYMERPROP", "Yes"}},
       {"Equilibrium3", "Equilibrium4", "Rig_enth_mol_vap", "Rig_dens_mol_vap", "Rig_MW_liq", "Rig_MW_vap",
        "ZQ_Eqn20", "ZQ_Eqn21", "ZQ_Eqn22", "Rig_Equilibrium1a/Pol"}},
      {{{"PROPMODE", "Local"}, {"PROPDAMPING", "OFF"}},
       {"Equilibrium3", "Equilibrium4", "Loc_flash2_par/0", "Loc_Equilibrium1a/A", "Loc_Equilibrium1a/B",
        "Loc_Equilibrium1a/C", "Loc_enth_mol_vap", "Loc_dens_mol_vap", "Loc_enth_mol_liq",
        "Loc_dens_mass_liq", "Loc_MW_liq1", "Loc_MW_vap", "Loc_kvalues1"}},
      {{{"PROPMODE", "Local"}, {"PROPDAMPING", "On"}, {"EFFTYPE", "Murphree"}},
       {"Equilibrium3", "Equilibrium4", "Loc_flash2_par/1", "Loc_Equilibrium1b/A", "Loc_Equilibrium1b/B",
        "Loc_Equilibrium1b/C", "Loc_enth_mol_vap", "Loc_dens_mol_vap", "Loc_enth_mol_liq",
        "Loc_dens_mass_liq", "Loc_MW_liq1", "Loc_MW_vap", "Loc_kvalues1"}}};
  // The procedure bases: the flash of the basis, then the liquid density and the K values, without or with
  // a polymer, then the vapour density and the molecular weights.
  struct Basis {
    const char* basis;
    const char* flash;
    const char* polymerFlash;
  };
  // Each procedure basis adds two cases, without and with a polymer, for eight in all. Only the
  // flash site and the liquid density and K-value sites change with the polymer.
  for (const Basis& b : {Basis{"ProcedurePH", "Proc_flashPH", "Proc_flashPHPol"},
                         Basis{"ProcedurePV", "Proc_flashPV", "Proc_flashPVOL"},
                         Basis{"ProcedureTV", "Proc_flashTV", "Proc_flashTVOL"},
                         Basis{"Procedure", "Proc_flash", "Proc_flashPol"}}) {
    cases.push_back({{{"FLASHBASIS", b.basis}},
                     {"Equilibrium3", "Equilibrium4", b.flash, "Proc_dens_mol_liq", "Proc_kvalues",
                      "Proc_dens_mol_vap", "Proc_MW_liq", "Proc_MW_vap"}});
    cases.push_back({{{"FLASHBASIS", b.basis}, {"POLYMERPROP", "Yes"}},
                     {"Equilibrium3", "Equilibrium4", b.polymerFlash, "Proc_dens_mol_liqPol",
                      "Proc_kvaluesPol", "Proc_dens_mol_vap", "Proc_MW_liq", "Proc_MW_vap"}});
  }
  // One loop checks thirteen cases, so the trace prints each case's options on any failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    Flash2Holder holder(Offer::All);
    std::vector<std::string> expected;
    // For example, Loc_Equilibrium1a/A becomes "Loc_Equilibrium1a: ZQProc_PYKXL …". A key missing
    // from the table makes at() throw std::out_of_range.
    for (const std::string& key : c.sites)
      expected.push_back(key.substr(0, key.find('/')) + ": " + site.at(key));
    // SitesUnder sets each option on the flash, or else on the holder, and runs the holder. It
    // then lists one line per run of emissions from the same procedure.
    EXPECT_EQ(zq::test::flash::SitesUnder(holder, holder.FLASH, c.options), expected);
  }
}

TEST_F(Flash2Ext, EquationsTermTheHoldersVariables) {
  Flash2Holder holder(Offer::All);
  zq::host::Driver driver;
  driver.Run(holder);
  // The flash's own Z(A) stands bare. VF, LF, X and Y are the holder's and carry a leading slash,
  // their path from the top model.
  EXPECT_EQ(zq::test::flash::Tree(holder.FLASH, "Comp_constraint"), "Z(A) - (/VF * /Y(A) + /LF * /X(A))");
  EXPECT_EQ(zq::test::flash::Tree(holder.FLASH, "Phase_fractions"), "1.0 - (/VF + /LF)");
}

TEST_F(Flash2Ext, SumFunctionsAddTheLinkedCompositions) {
  Flash2Holder holder(Offer::All);
  zq::host::Driver driver;
  // SetDims sizes the arrays without a full run, so the sum functions read the values set below.
  driver.SetDims(holder);
  int k = 0;
  // k rises before each product, so X gets 0.125, 0.25 and 0.375 and Y gets 0.0625, 0.125 and
  // 0.1875 for A, B and C. All have power-of-two denominators, so the sums 0.75 and 0.375 compare
  // exactly.
  for (const char* c : {"A", "B", "C"}) {
    holder.X(c).SetCurrentValue(0.125 * ++k);
    holder.Y(c).SetCurrentValue(0.0625 * k);
  }
  // The first sum is expected over X, the second over Y.
  EXPECT_EQ(holder.FLASH.Sigma116842792(), 0.75);
  EXPECT_EQ(holder.FLASH.Sigma118363288(), 0.375);

  // Without the X link, the same sum has no terms and gives 0.0.
  Flash2Holder lacking(Offer::NoX);
  driver.SetDims(lacking);
  EXPECT_EQ(lacking.FLASH.Sigma116842792(), 0.0) << "a missing link leaves every term out";
}

// A link the holder does not offer, or an element its array lacks, fails both walks at the first site
// that needs it: the sites before it are declared, none after.
TEST_F(Flash2Ext, AMissingLinkOrElementFailsTheWalkAtItsSite) {
  struct Case {
    Offer offer;
    std::vector<std::string> declared;
  } cases[] = {
      {Offer::NoX, {"Phase_fractions", "Required_VF", "Enth_constraint"}},
      {Offer::ShortX, Expand({"Phase_fractions", "Required_VF", "Enth_constraint", "Comp_constraint*2"})}};
  for (const Case& c : cases) {
    Flash2Holder holder(c.offer);
    zq::host::Driver driver;
    // Dimensions and assignments are done by hand, so SetUpEquations can be called directly with
    // the journal marked just before it.
    driver.SetDims(holder);
    int rounds = 0;
    std::string error;
    driver.Assign(holder, &rounds, &error);
    std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(holder.FLASH.SetUpEquations(), zq::kFail);
    // SetGroupLimits is called once per declared equation, so its count equals the names declared
    // before the failure.
    EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::SetGroupLimits}).size(), c.declared.size());
    // The Jacobian walk must fail as well, leaving the same names declared.
    EXPECT_EQ(zq::test::JacPattern(holder.FLASH), zq::kFail);
    EXPECT_EQ(EmittedNames(holder.FLASH), c.declared);
  }
}

}  // namespace
