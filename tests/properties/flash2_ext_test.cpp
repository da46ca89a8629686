// The flash on its enclosing model's state: held by a model that owns T, P, X, Y, the phase results and the
// efficiency type, it writes only the bounds of T and P there, declares the plain flash's equations on
// the holder's variables, and fails at the site that needs a link or an element the holder lacks.
#include <gtest/gtest.h>

#include "library/properties/flash2.h"
#include "tests/properties/flash2_support.h"

extern "C" ZQ_PROPS_FLASH2* PROPS_FLASH2Factory();

namespace {

using zq::test::flash::EmittedNames;
using zq::test::flash::Expand;
using zq::test::flash::Flash2Holder;
using zq::test::flash::Offer;

class Flash2Ext : public zq::test::HostTest {};

TEST_F(Flash2Ext, RegistersTheLinksAfterTheGlobals) {
  Flash2Holder holder(Offer::All);
  std::vector<std::string> names;
  for (const ZQ_Containable* p : holder.FLASH.Properties()) names.push_back(p->Name());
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
  EXPECT_EQ(holder.FLASH.Properties()[8]->Description(), std::string()) << "EFFTYPE carries no description";
}

// Only the bounds of the holder's T and P are written there; Z and YIN keep their type's default.
TEST_F(Flash2Ext, AssignsTheBoundsOfTheLinkedStateOnly) {
  Flash2Holder holder(Offer::All);
  const std::size_t mark = zq::test::JournalMark();
  zq::host::Driver driver;
  ASSERT_GE(driver.Run(holder).jacPattern, 0);
  std::vector<std::string> statements;
  for (const std::string& s : zq::test::flash::Statements(mark))
    if (s.find(' ') != std::string::npos && s.find("FLASH.") != std::string::npos) statements.push_back(s);
  EXPECT_EQ(statements, (std::vector<std::string>{
                            "9 FLASH.PROPMODE",        "10 FLASH.FLASHBASIS",    "11 FLASH.PROPDAMPING",
                            "12 FLASH.FLASHSMOOTHTOL", "13 FLASH.VALIDPHASES",   "18 FLASH.VFR.LOWER",
                            "19 FLASH.VFR.UPPER",      "20 FLASH.EFF(A).SPEC",   "20 FLASH.EFF(B).SPEC",
                            "20 FLASH.EFF(C).SPEC",    "21 FLASH.EFF(A)",        "21 FLASH.EFF(B)",
                            "21 FLASH.EFF(C)",         "22 FLASH.RESID(A).SPEC", "22 FLASH.RESID(B).SPEC",
                            "22 FLASH.RESID(C).SPEC",  "23 FLASH.RESID(A)",      "23 FLASH.RESID(B)",
                            "23 FLASH.RESID(C)",       "24 FLASH.POLYMERPROP",   "25 FLASH.SEGMENTS"}));
  std::vector<std::string> onHolder;
  for (const std::string& s : zq::test::flash::Statements(mark))
    if (s.find("FLASH.") == std::string::npos && s.find("GLOBAL") == std::string::npos &&
        s.find("_M") == std::string::npos)
      onHolder.push_back(s);
  EXPECT_EQ(onHolder, (std::vector<std::string>{"14 T.LOWER", "15 T.UPPER", "16 P.LOWER", "17 P.UPPER"}));
  EXPECT_EQ(holder.T.LOWER().Real(), -253.15);
  EXPECT_EQ(holder.P.UPPER().Real(), 500.0);
  EXPECT_EQ(holder.FLASH.Z("A").Real(), 0.5);
  EXPECT_EQ(holder.FLASH.YIN("C").Real(), 0.5);
  EXPECT_STREQ(holder.EFFTYPE.v(), "Vaporization");
}

// The same branches, names and groups as the plain flash, on the holder's variables; the holder's
// efficiency type chooses the Murphree form.
TEST_F(Flash2Ext, DeclaresThePlainFlashsEquationsOnTheHoldersVariables) {
  struct Case {
    zq::test::flash::Options options;
    const char* efficiency;
  } cases[] = {{{}, "Vaporization"},
               {{}, "Murphree"},
               {{{"PROPMODE", "Local"}}, "Murphree"},
               {{{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}}, "Vaporization"},
               {{{"FLASHBASIS", "SmoothEquation"}}, "Vaporization"}};
  for (const Case& c : cases) {
    Flash2Holder holder(Offer::All);
    holder.EFFTYPE.SetUserValue(WJValue(c.efficiency));
    zq::test::flash::SetOptions(holder.FLASH, c.options);
    zq::test::ExpectWalksAgree(holder);

    zq::test::Instance plain(PROPS_FLASH2Factory());
    plain->EFFTYPE.SetUserValue(WJValue(c.efficiency));
    zq::test::flash::SetOptions(*plain, c.options);
    zq::host::Driver driver;
    driver.Run(*plain);
    EXPECT_EQ(EmittedNames(holder.FLASH), EmittedNames(*plain)) << c.efficiency;
    EXPECT_EQ(holder.FLASH.Declarations().size(), plain->Declarations().size());
    for (std::size_t i = 0; i < plain->Declarations().size() && i < holder.FLASH.Declarations().size(); ++i)
      EXPECT_EQ(holder.FLASH.Declarations()[i].nonZeros.size(), plain->Declarations()[i].nonZeros.size());
    zq::test::flash::ExpectProcedureRowsMatchDifferences(holder.FLASH, &holder);
  }
}

// The flash on the equations' basis calls the phase factor of the liquid with a key of its own: another
// than the plain flash's at the same site.
TEST_F(Flash2Ext, ItsLiquidPhaseFactorHasAKeyOfItsOwn) {
  Flash2Holder holder(Offer::All);
  zq::host::Driver driver;
  ASSERT_GE(driver.Run(holder).jacPattern, 0);
  EXPECT_EQ(zq::test::flash::Keys(holder.FLASH, "Equilibrium3"), std::vector<int>{118838912});
  zq::test::Instance plain(PROPS_FLASH2Factory());
  ASSERT_GE(driver.Run(*plain).jacPattern, 0);
  const std::vector<int> plainKeys = zq::test::flash::Keys(*plain, "Equilibrium3");
  ASSERT_EQ(plainKeys.size(), 1u);
  EXPECT_NE(plainKeys[0], 118838912);
}

TEST_F(Flash2Ext, EquationsTermTheHoldersVariables) {
  Flash2Holder holder(Offer::All);
  zq::host::Driver driver;
  driver.Run(holder);
  EXPECT_EQ(zq::test::flash::Prefix(holder.FLASH, "Comp_constraint"), "20 Z(A) 19 21 /VF /Y(A) 21 /LF /X(A)");
  EXPECT_EQ(zq::test::flash::Prefix(holder.FLASH, "Phase_fractions"), "20 1 19 /VF /LF");
}

TEST_F(Flash2Ext, SumFunctionsAddTheLinkedCompositions) {
  Flash2Holder holder(Offer::All);
  zq::host::Driver driver;
  driver.SetDims(holder);
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    holder.X(c).SetCurrentValue(0.125 * ++k);
    holder.Y(c).SetCurrentValue(0.0625 * k);
  }
  EXPECT_EQ(holder.FLASH.Sigma116842792(), 0.75);
  EXPECT_EQ(holder.FLASH.Sigma118363288(), 0.375);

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
    driver.SetDims(holder);
    int rounds = 0;
    std::string error;
    driver.Assign(holder, &rounds, &error);
    std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(holder.FLASH.SetUpEquations(), zq::kFail);
    EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::SetGroupLimits}).size(), c.declared.size());
    EXPECT_EQ(zq::test::JacPattern(holder.FLASH), zq::kFail);
    EXPECT_EQ(EmittedNames(holder.FLASH), c.declared);
  }
}

}  // namespace
