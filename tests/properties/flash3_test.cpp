// The three-phase flash and its entropy variant: what they register and assign by default, the key
// component set in both passes, the equations of every flash basis and property method with their counts,
// the trees and sites, the wrappers, and the failures they report.
#include "library/properties/flash3.h"

#include <gtest/gtest.h>

#include <string_view>
#include <typeindex>

#include "library/frame/links.h"
#include "library/procedures/frame/procedure_frame.h"
#include "library/properties/flash2w.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/two_liquid_holder.h"
#include "tests/support/case_name.h"

// Tests the three-phase flash property type, its entropy and external variants, and the two-liquid
// types built from the other three factories. Each test builds instances with these extern "C"
// factories after setting the flowsheet's component list, which sizes every per-component row. It
// then sets options and calls SetDims, ExecuteAssignments, SetUpEquations and JacPattern, either
// directly or through a host driver. The results are compared against written-out member lists,
// statement journals, declared equations, expression trees, call sites and procedure arguments. A
// journal mark is taken just before the step under test, so only the statements and traces that
// step writes are compared.
extern "C" ZQ_PROPS_FLASH3* PROPS_FLASH3Factory();
extern "C" ZQ_PROPS_FLASH3_ENTR* PROPS_FLASH3_ENTRFactory();
extern "C" ZQ_PROPS_FLASH3_EXT* PROPS_FLASH3_EXTFactory();
extern "C" ZQ_PROPS_FLASH2W* PROPS_FLASH2WFactory();
extern "C" ZQ_PROPS_FLASH2W_ENTR* PROPS_FLASH2W_ENTRFactory();
extern "C" ZQ_PROPS_FLASH2W_EXT* PROPS_FLASH2W_EXTFactory();

namespace {

using zq::test::PropertyNames;

using namespace zq::test::flash;

// Shared fixture for every test here; the parameterised suites below derive from it so they can
// use Drive.
class Flash3 : public zq::test::HostTest {
 protected:
  // Applies the options before the run, so the assignments and equation walks the driver performs
  // see them. Each call uses a fresh Driver. The returned counts, setUpEquations and jacPattern,
  // are what the count tests compare.
  static zq::host::DriveResult Drive(ZQ_ModelType& model, const Options& options) {
    SetOptions(model, options);
    zq::host::Driver driver;
    return driver.Run(model);
  }
};

// The members in the order the type registers them, written out: the plain flash's list, from which the
// entropy variant's is derived below.
const std::vector<std::string> kFlash3Members{"GLOBALFLASHBASIS",
                                              "GLOBALFLASHSMOOTHTOL",
                                              "GLOBALLLSTABILITYCHECK",
                                              "GLOBALPROPDAMPING",
                                              "GLOBALPROPMODE",
                                              "P_MAX",
                                              "P_MIN",
                                              "T_MAX",
                                              "T_MIN",
                                              "PROPMODE",
                                              "EFFTYPE",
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
                                              "T",
                                              "P",
                                              "X1",
                                              "X2",
                                              "Y",
                                              "Z",
                                              "LF1",
                                              "LF2",
                                              "VF",
                                              "VFR",
                                              "H",
                                              "HL1",
                                              "HL2",
                                              "HV",
                                              "RHOL1",
                                              "RHOL2",
                                              "RHOV",
                                              "MWL1",
                                              "MWL2",
                                              "MWV",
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
                                              "DSID",
                                              "POLYMERPROP",
                                              "SEGMENTS",
                                              "ZMOMC",
                                              "SFLOWC",
                                              "SMOMC"};

TEST_F(Flash3, RegistersItsMembersInOrder) {
  Instance flash(PROPS_FLASH3Factory());
  // Checking the size first means an added or dropped row fails here with a plain count, not only
  // as a long vector mismatch on the next line.
  EXPECT_EQ(kFlash3Members.size(), 61u);
  EXPECT_EQ(PropertyNames(*flash), kFlash3Members);
  // The entropy flash: the same rows, with S, SL1, SL2, SV after VFR and the three entropy coefficient
  // identifiers after DSID.
  std::vector<std::string> entropy = kFlash3Members;
  // By the list above, VFR sits at index 30, so S, SL1, SL2 and SV take 31 to 34, and H moves from
  // 31 to 35.
  const auto vfr = std::find(entropy.begin(), entropy.end(), "VFR");
  entropy.insert(vfr + 1, {"S", "SL1", "SL2", "SV"});
  // Searched again rather than offset from vfr, because the first insert invalidates earlier
  // iterators. DSID has moved from 55 to 59, so the three entropy identifiers land at 60 to 62,
  // giving 68 rows in all.
  const auto dsid = std::find(entropy.begin(), entropy.end(), "DSID");
  entropy.insert(dsid + 1, {"DSID_ENTR_VAP", "DSID_ENTR_LIQ1", "DSID_ENTR_LIQ2"});
  Instance withEntropy(PROPS_FLASH3_ENTRFactory());
  EXPECT_EQ(PropertyNames(*withEntropy), entropy);
  // Index 2 of the registration order is GLOBALLLSTABILITYCHECK. This reads it by position, which
  // checks that position and name agree.
  const ZQ_Containable* stability = flash->Properties()[2];
  EXPECT_STREQ(stability->Description(), "Check for liquid-liquid stability - requires tearing = Update");
  EXPECT_STREQ(flash->FindProperty("EFF2")->Description(), "Liquid 2 component efficiency");
  EXPECT_STREQ(flash->FindProperty("LIQIDMETHOD")->Description(), "Liquid phase identification method");
}

// A member both flashes share (an option or a member of the state block): the class of property every
// variant holds, the class the external variant holds, and whether only the entropy variants have it.
struct StateMember {
  // Member name passed to FindProperty on each variant.
  const char* name;
  // Dynamic type expected in the plain, entropy and two-liquid variants.
  std::type_index own;
  // Dynamic type expected in the two external variants; equal to own except for members built with
  // Linked.
  std::type_index external;
  // When true, variants without entropy must not register the member at all.
  bool entropyOnly;
};
// Shorthand for the per-component array type of element class T, so the table below stays
// readable.
template <class T>
using PerComponent = ZQ_ARRAY_S<T, T>;
template <class T>
StateMember Own(const char* name) {
  // Same class in every variant: the external variant keeps its own property rather than a link.
  return {name, typeid(T), typeid(T), false};
}
template <class T>
StateMember Linked(const char* name) {
  // Only the external variant wraps the member in ZQ_External, taking its value from the enclosing
  // model.
  return {name, typeid(T), typeid(ZQ_External<T>), false};
}
template <class T>
StateMember Entropy(const char* name) {
  // Same class everywhere it exists, but the test requires it to be absent where Variant::entropy
  // is false.
  return {name, typeid(T), typeid(T), true};
}

// What the host receives of those members in each of the six variants: every member's class of property, a
// link where the external variant takes the enclosing model's, the entropies in the entropy variants only,
// and liquid 2's efficiency one value where liquid 2 is the free water.
TEST_F(Flash3, EveryVariantHoldsTheSharedStateBlockAsTheHostExpects) {
  // EFF2 is left out of the shared block because its class differs between the two-liquid and
  // three-phase types; each variant appends its own below.
  const std::vector<StateMember> block{Own<ZQ_PROPERTYMODE>("PROPMODE"),
                                       Linked<ZQ_EFFICTYPE>("EFFTYPE"),
                                       Own<ZQ_FLASHMODE>("FLASHBASIS"),
                                       Own<ZQ_STRINGPARAMETER>("RIGOR"),
                                       Own<ZQ_ONOFF>("PROPDAMPING"),
                                       Own<ZQ_FLASHSMOOTHTOL>("FLASHSMOOTHTOL"),
                                       Linked<ZQ_TEMPERATURE>("T"),
                                       Linked<ZQ_PRESSURE>("P"),
                                       Linked<PerComponent<ZQ_MOLEFRACTION>>("X1"),
                                       Linked<PerComponent<ZQ_MOLEFRACTION>>("X2"),
                                       Linked<PerComponent<ZQ_MOLEFRACTION>>("Y"),
                                       Own<PerComponent<ZQ_MOLEFRACTION>>("Z"),
                                       Linked<ZQ_LIQFRACTION>("LF1"),
                                       Linked<ZQ_LIQFRACTION>("LF2"),
                                       Linked<ZQ_VAPFRACTION>("VF"),
                                       Own<ZQ_VAPFRACTION_WIDE>("VFR"),
                                       Entropy<ZQ_ENTR_MOL>("S"),
                                       Entropy<ZQ_ENTR_MOL_LIQ>("SL1"),
                                       Entropy<ZQ_ENTR_MOL_LIQ>("SL2"),
                                       Entropy<ZQ_ENTR_MOL_VAP>("SV"),
                                       Own<ZQ_ENTH_MOL>("H"),
                                       Linked<ZQ_ENTH_MOL_LIQ>("HL1"),
                                       Linked<ZQ_ENTH_MOL_LIQ>("HL2"),
                                       Linked<ZQ_ENTH_MOL_VAP>("HV"),
                                       Own<ZQ_DENS_MOL_LIQ>("RHOL1"),
                                       Own<ZQ_DENS_MOL_LIQ>("RHOL2"),
                                       Linked<ZQ_DENS_MOL_VAP>("RHOV"),
                                       Own<ZQ_MOLWEIGHT>("MWL1"),
                                       Own<ZQ_MOLWEIGHT>("MWL2"),
                                       Linked<ZQ_MOLWEIGHT>("MWV"),
                                       Own<PerComponent<ZQ_POS_SMALL>>("EFF1"),
                                       Own<PerComponent<ZQ_MOLEFRACTION>>("YIN"),
                                       Own<PerComponent<ZQ_NOTYPE>>("RESID"),
                                       Own<PerComponent<ZQ_K_VALUE>>("K1"),
                                       Own<ZQ_PHASEFACTOR>("VFACTOR"),
                                       Own<ZQ_PHASEFACTOR>("L1FACTOR"),
                                       Own<ZQ_PHASEFACTOR>("L2FACTOR"),
                                       Own<ZQ_NOTYPE>("ZFACTOR"),
                                       Own<ZQ_NOTYPE>("DSID")};
  // One row per factory. make returns the base pointer so all six can sit in one array. entropy
  // and external choose the expectations, and eff2 carries the variant's own EFF2 entry.
  struct Variant {
    const char* name;
    ZQ_ModelType* (*make)();
    bool entropy;
    bool external;
    StateMember eff2;
  };
  // For the two-liquid types EFF2 is a single value, since liquid 2 is the free water.
  const StateMember waterEff2 = Own<ZQ_POS_SMALL>("EFF2");
  // For the three-phase types EFF2 is per component, like EFF1.
  const StateMember mixtureEff2 = Own<PerComponent<ZQ_POS_SMALL>>("EFF2");
  const Variant variants[] = {
      {"FLASH2W", []() -> ZQ_ModelType* { return PROPS_FLASH2WFactory(); }, false, false, waterEff2},
      {"FLASH2W_ENTR", []() -> ZQ_ModelType* { return PROPS_FLASH2W_ENTRFactory(); }, true, false, waterEff2},
      {"FLASH2W_EXT", []() -> ZQ_ModelType* { return PROPS_FLASH2W_EXTFactory(); }, false, true, waterEff2},
      {"FLASH3", []() -> ZQ_ModelType* { return PROPS_FLASH3Factory(); }, false, false, mixtureEff2},
      {"FLASH3_ENTR", []() -> ZQ_ModelType* { return PROPS_FLASH3_ENTRFactory(); }, true, false, mixtureEff2},
      {"FLASH3_EXT", []() -> ZQ_ModelType* { return PROPS_FLASH3_EXTFactory(); }, false, true, mixtureEff2}};
  // Every variant is checked against the same block, so a member that drifts in one variant alone
  // is reported with the variant's name in the trace.
  for (const Variant& v : variants) {
    Instance<ZQ_ModelType> model(v.make());
    // Copied per variant so that appending eff2 never grows the shared block across iterations.
    std::vector<StateMember> members = block;
    members.push_back(v.eff2);
    for (const StateMember& member : members) {
      SCOPED_TRACE(std::string(v.name) + "." + member.name);
      const ZQ_Containable* property = model->FindProperty(member.name);
      // For example, S on FLASH3_EXT: entropyOnly is true and entropy is false, so the member must
      // be missing. The test then moves on without a type check.
      if (member.entropyOnly && !v.entropy) {
        EXPECT_EQ(property, nullptr);
        continue;
      }
      // A fatal assertion: a missing member ends the whole test body, and the variants after it
      // are skipped.
      ASSERT_NE(property, nullptr);
      // typeid on the dereferenced pointer gives the dynamic class. The names are compared as
      // strings so a mismatch prints both class names.
      EXPECT_EQ(std::string(typeid(*property).name()), (v.external ? member.external : member.own).name());
    }
    // The efficiency descriptions are the same across all six variants, whatever the class of
    // EFF2.
    EXPECT_STREQ(model->FindProperty("EFF1")->Description(), "Liquid 1 component efficiency") << v.name;
    EXPECT_STREQ(model->FindProperty("EFF2")->Description(), "Liquid 2 component efficiency") << v.name;
  }
}

// The default run over two components: every statement, in order, with its number, and the key
// component set in both passes.
TEST_F(Flash3, DefaultAssignmentsFollowTheStatementTable) {
  // Two components, so each per-component statement below appears twice, once for A and once for
  // B.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  // Builds one statement per component in set order. For example, each(31, "EFF1", ".SPEC") gives
  // "31 EFF1(A).SPEC" then "31 EFF1(B).SPEC".
  auto each = [](int n, const std::string& array, const std::string& tail = "") {
    return std::vector<std::string>{std::to_string(n) + " " + array + "(A)" + tail,
                                    std::to_string(n) + " " + array + "(B)" + tail};
  };
  // Statement 10 does not appear here because it is checked through the InitialiseInternalIndexSet
  // trace instead. Statement 19 is absent because it is written once per key component and this
  // run has none.
  std::vector<std::string> expected{"1 GLOBALFLASHBASIS",
                                    "2 GLOBALFLASHSMOOTHTOL",
                                    "3 GLOBALLLSTABILITYCHECK",
                                    "4 GLOBALPROPDAMPING",
                                    "5 GLOBALPROPMODE",
                                    "6 P_MAX",
                                    "7 P_MIN",
                                    "8 T_MAX",
                                    "9 T_MIN",
                                    "11 PROPMODE",
                                    "12 EFFTYPE",
                                    "13 FLASHBASIS",
                                    "14 RIGOR",
                                    "15 PROPDAMPING",
                                    "16 FLASHSMOOTHTOL",
                                    "17 LLSTABILITYCHECK",
                                    "18 KEYCOMPS",
                                    "20 VALIDPHASES",
                                    "21 T.LOWER",
                                    "22 T.UPPER",
                                    "23 P.LOWER",
                                    "24 P.UPPER"};
  // Parts are appended in statement order 25 to 37. Statement 38 (PROPMODE under a polymer) only
  // shows in the polymer test.
  for (auto part : {each(25, "X1"), each(26, "X2"), each(27, "Y"), each(28, "Z"),
                    std::vector<std::string>{"29 VFR.LOWER", "30 VFR.UPPER"}, each(31, "EFF1", ".SPEC"),
                    each(32, "EFF1"), each(33, "EFF2", ".SPEC"), each(34, "EFF2"), each(35, "RESID", ".SPEC"),
                    each(36, "RESID"), std::vector<std::string>{"37 POLYMERPROP"}})
    expected.insert(expected.end(), part.begin(), part.end());
  // The entropy variant must write the very same statements, numbers included, as the plain flash.
  for (bool entropy : {false, true}) {
    Instance flash(PROPS_FLASH3Factory());
    Instance withEntropy(PROPS_FLASH3_ENTRFactory());
    // Both instances are built on each pass, but only the one chosen here is sized and run.
    ZQ_ModelType& model = entropy ? static_cast<ZQ_ModelType&>(*withEntropy) : *flash;
    model.SetDims();
    // The mark is taken after SetDims, so the comparison covers only what ExecuteAssignments
    // journals.
    const std::size_t mark = zq::test::JournalMark();
    // The return value is expected to be 0 for both variants.
    EXPECT_EQ(model.ExecuteAssignments(100, 0), 0);
    EXPECT_EQ(zq::test::flash::Statements(mark), expected) << model.ZQ_DefaultDESCRIPTION();
    // The key set is initialised by statement 10 in both passes, and with no user keys it holds
    // only the element "0".
    EXPECT_EQ(zq::test::Trace(mark, {Call::InitialiseInternalIndexSet}),
              (std::vector<std::string>{
                  "InitialiseInternalIndexSet ZQ_KEYCOMPSA_SET1 := {\"0\"} (stmt 10, pass 0)",
                  "InitialiseInternalIndexSet ZQ_KEYCOMPSA_SET1 := {\"0\"} (stmt 10, pass 1)"}));
  }
  // A fresh plain instance, run once, to read the values the default assignments leave behind.
  Instance flash(PROPS_FLASH3Factory());
  flash->SetDims();
  flash->ExecuteAssignments(100, 0);
  EXPECT_EQ(flash->X2("B").Real(), 0.5);
  EXPECT_EQ(flash->EFF2("A").SPEC().v(), SpecFixed);
  EXPECT_EQ(flash->RESID("B").SPEC().v(), SpecFixed);
  // The bounds on VFR admit values below 0 and far above 1. Required_VF, in the trees test, adds
  // 1000 times the product of the liquid factors.
  EXPECT_EQ(flash->VFR.LOWER().Real(), -1.0);
  EXPECT_EQ(flash->VFR.UPPER().Real(), 1001.0);
  EXPECT_EQ(flash->T.UPPER().Real(), 9726.85);
  EXPECT_EQ(flash->P.LOWER().Real(), 1e-05);
  EXPECT_STREQ(flash->RIGOR.v(), "FULL");
  EXPECT_STREQ(flash->VALIDPHASES.v(), "Vapor-Liquid-Liquid");
  EXPECT_STREQ(flash->LLSTABILITYCHECK.v(), "On");
  EXPECT_STREQ(flash->LIQIDMETHOD.v(), "Density");
  // One element, the "0" seen in the trace above, since no key components were given.
  EXPECT_EQ(flash->KEYCOMPSA.ElementCount(), 1) << "the element \"0\" alone";
}

// A user's key components size the set in both passes, and each key's element gets its own name; the
// element "0" is left alone.
TEST_F(Flash3, KeyComponentsSizeTheSetInBothPasses) {
  // Three components, so the keys can be a subset given in an order other than the set's.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C"});
  Instance flash(PROPS_FLASH3Factory());
  // The keys are written C then A, and the trace below keeps that order rather than the component
  // order A, B, C.
  flash->KEYCOMPS.SetUserValue(ZQ_StrSetValue("C\"A\""));
  // The key is set before SetDims and before the assignments, so both passes of statement 10 see
  // it.
  flash->SetDims();
  const std::size_t mark = zq::test::JournalMark();
  flash->ExecuteAssignments(100, 0);
  // In both passes, "0" leads the set and is followed by the keys in the user's order.
  EXPECT_EQ(zq::test::Trace(mark, {Call::InitialiseInternalIndexSet}),
            (std::vector<std::string>{
                "InitialiseInternalIndexSet ZQ_KEYCOMPSA_SET1 := {\"0\", \"C\", \"A\"} (stmt 10, pass 0)",
                "InitialiseInternalIndexSet ZQ_KEYCOMPSA_SET1 := {\"0\", \"C\", \"A\"} (stmt 10, pass 1)"}));
  std::vector<std::string> keys;
  // rfind with position 0 only matches at the start, so this keeps the statements numbered 19 and
  // nothing that merely contains "19 ".
  for (const std::string& s : zq::test::flash::Statements(mark))
    if (s.rfind("19 ", 0) == 0) keys.push_back(s);
  // One statement 19 per key, in the set's order. The element "0" gets no statement 19.
  EXPECT_EQ(keys, (std::vector<std::string>{"19 KEYCOMPSA(C)", "19 KEYCOMPSA(A)"}));
  // Each key's element is assigned its own component name.
  EXPECT_STREQ(flash->KEYCOMPSA("C").v(), "C");
  // Three elements: "0" plus the two keys.
  EXPECT_EQ(flash->KEYCOMPSA.ElementCount(), 3);
}

// The polymer option forces the rigorous method, whatever the global mode and in any letter case.
TEST_F(Flash3, APolymerForcesTheRigorousMethod) {
  // Each case pairs a polymer option with the property mode expected after the second run. The
  // global mode is set to Local in every case.
  struct Case {
    const char* polymer;
    const char* mode;
  } cases[] = {{"Yes", "Rigorous"}, {"YES", "Rigorous"}, {"No", "Local"}};
  for (const Case& c : cases) {
    // The trace names the polymer value, so a failing case shows which spelling broke.
    SCOPED_TRACE(c.polymer);
    Instance flash(PROPS_FLASH3Factory());
    flash->SetDims();
    flash->ExecuteAssignments(100, 0);  // creates the globals
    // GLOBALPROPMODE is only reachable after the first run, and Local is chosen so that a forced
    // Rigorous can be told apart from the global value.
    flash->GLOBALPROPMODE.get()->SetUserValue(WJValue("Local"));
    flash->POLYMERPROP.SetUserValue(WJValue(c.polymer));
    const std::size_t mark = zq::test::JournalMark();
    // The second run sees both the global mode and the polymer option.
    flash->ExecuteAssignments(100, 0);
    EXPECT_STREQ(flash->PROPMODE.v(), c.mode);
    const std::vector<std::string> statements = zq::test::flash::Statements(mark);
    // Statement 38 appears once exactly when the mode was forced. For "No", PROPMODE follows the
    // global "Local" and 38 is never written.
    EXPECT_EQ(std::count(statements.begin(), statements.end(), "38 PROPMODE"), c.mode[0] == 'R' ? 1 : 0);
  }
}

// Parameterised over BlockCase. Each case gives options and the expected equation rows of the
// flash block for the plain type.
class Flash3Equations : public Flash3, public ::testing::WithParamInterface<BlockCase> {};

// Two components: the equations and procedure equations of the flash block, in order, all in group
// base + 3.
TEST_P(Flash3Equations, DeclareTheRowsOfTheirBranch) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  Instance flash(PROPS_FLASH3Factory());
  // kPlainHead is the expected start of the declarations shared by every case; GetParam supplies
  // the options and the flash block's rows.
  ExpectTheBlocksDeclared(*flash, kPlainHead, GetParam());
}

using zq::test::Join;
// A name ending in "*k" stands for k rows of that equation; with two components, Comp_constraint*2
// is one row per component.
const std::vector<std::string> kBasis{"Enth_constraint", "Comp_constraint*2", "Equilibrium3", "Equilibrium4",
                                      "Equilibrium5",    "Equilibrium6",      "Equilibrium7", "Equilibrium8"};
// The smoothed basis declares Equilibrium3 to 7 only: kBasis without Equilibrium8.
const std::vector<std::string> kSmoothBasis{"Enth_constraint", "Comp_constraint*2", "Equilibrium3",
                                            "Equilibrium4",    "Equilibrium5",      "Equilibrium6",
                                            "Equilibrium7"};
// With the liquid-liquid stability check on, the fit takes three rows.
const std::vector<std::string> kFit{"Loc_flash3_par*3"};
// These replace the fit when the check is off or a polymer is present, holding the locks at zero
// (see the ZQ_Eqn16 tree below).
const std::vector<std::string> kZeroLocks{"ZQ_Eqn16", "ZQ_Eqn17"};
const std::vector<std::string> kRigorousCommon{"Rig_enth_mol_vap",   "Rig_dens_mol_vap", "Rig_mole_dens_liq1",
                                               "Rig_mole_dens_liq2", "Rig_MW_liq1",      "Rig_MW_liq2",
                                               "Rig_MW_vap"};
// Per-liquid enthalpy, density and K-value rows for a mixture without a polymer.
const std::vector<std::string> kRigorousLiquids{"Rig_enth_mol_liq1", "Rig_dens_mol_liq1", "Rig_enth_mol_liq2",
                                                "Rig_dens_mol_liq2", "Rig_kvalues1*2",    "Rig_kvalues2*2"};
// The rows used in place of kRigorousLiquids when POLYMERPROP is Yes, in the same slots and with
// the same repeat counts.
const std::vector<std::string> kPolymerLiquids{"ZQ_Eqn35", "ZQ_Eqn36",   "ZQ_Eqn37",
                                               "ZQ_Eqn38", "ZQ_Eqn39*2", "ZQ_Eqn40*2"};
// The local model's rows. The fit is followed by the two equilibrium forms twice, and the first
// five entries are what the Murphree case below replaces.
const std::vector<std::string> kLocal{"Loc_flash3_par*3",   "Loc_Equilibrium1a",  "Loc_Equilibrium2a",
                                      "Loc_Equilibrium1a",  "Loc_Equilibrium2a",  "Loc_enth_mol_vap",
                                      "Loc_dens_mol_vap",   "Loc_enth_mol_liq1",  "Loc_dens_mass_liq1",
                                      "Loc_MW_liq1",        "Loc_mole_dens_liq1", "Loc_enth_mol_liq2",
                                      "Loc_dens_mass_liq2", "Loc_MW_liq2",        "Loc_mole_dens_liq2",
                                      "Loc_MW_vap",         "Loc_kvalues1*2",     "Loc_kvalues2*2"};
// The phase-factor rows the procedure bases and an unknown basis keep, in place of the full
// equation basis.
const std::vector<std::string> kPhaseFactors{"Equilibrium5", "Equilibrium6", "Equilibrium7", "Equilibrium8"};
// Liquid density and K-value rows under a procedure basis. The polymer procedure cases replace
// them with their own generated rows.
const std::vector<std::string> kProcedureLiquids{"Proc_dens_mol_liq1", "Proc_kvalues1*2",
                                                 "Proc_dens_mol_liq2", "Proc_kvalues2*2"};
// Vapour density, liquid mole densities and molecular weights, shared by every procedure case.
const std::vector<std::string> kProcedureTail{"Proc_dens_mol_vap",   "Proc_mole_dens_liq1",
                                              "Proc_mole_dens_liq2", "Proc_MW_liq1",
                                              "Proc_MW_liq2",        "Proc_MW_vap"};

// Option names and values are matched in any letter case ("local", "procedurepv", "yes").
// LocalMurphreeSmooth drops kLocal's first five rows (the fit and four a-forms) and writes the fit
// with b-forms in their place. UnknownBasis gives 4 + 6 + 6 = 16 rows with two components, the 2n
// + 12 of its comment. The test name comes from BlockCase::what.
INSTANTIATE_TEST_SUITE_P(
    Bases, Flash3Equations,
    ::testing::Values(
        BlockCase{"Default",
                  {},
                  Join({kBasis,
                        kFit,
                        kRigorousCommon,
                        kRigorousLiquids,
                        {"Rig_Equilibrium1a*2", "Rig_Equilibrium2a*2"}})},
        BlockCase{"NoStabilityCheckMurphree",
                  {{"LLSTABILITYCHECK", "off"}, {"EFFTYPE", "Murphree"}},
                  Join({kBasis,
                        kZeroLocks,
                        kRigorousCommon,
                        kRigorousLiquids,
                        {"Rig_Equilibrium1b*2", "Rig_Equilibrium2b*2"}})},
        BlockCase{"SmoothDamped",
                  {{"FLASHBASIS", "SMOOTHEQUATION"}, {"PROPDAMPING", "On"}},
                  Join({kSmoothBasis,
                        kFit,
                        kRigorousCommon,
                        kRigorousLiquids,
                        {"Rig_Equilibrium1a*2", "Rig_Equilibrium2a*2"}})},
        // A polymer mixture holds the locks at zero even with the check on.
        BlockCase{"Polymer",
                  {{"POLYMERPROP", "Yes"}},
                  Join({kBasis,
                        kZeroLocks,
                        kRigorousCommon,
                        kPolymerLiquids,
                        {"Rig_Equilibrium1a*2", "Rig_Equilibrium2a*2"}})},
        BlockCase{"PolymerMurphree",
                  {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
                  Join({kBasis, kZeroLocks, kRigorousCommon, kPolymerLiquids, {"ZQ_Eqn43*2", "ZQ_Eqn44*2"}})},
        // The local models ignore the stability check and the polymer option.
        BlockCase{"LocalWithoutCheckPolymer",
                  {{"PROPMODE", "Local"}, {"LLSTABILITYCHECK", "Off"}, {"POLYMERPROP", "Yes"}},
                  Join({kBasis, kLocal})},
        BlockCase{"LocalMurphreeSmooth",
                  {{"PROPMODE", "local"}, {"EFFTYPE", "Murphree"}, {"FLASHBASIS", "SmoothEquation"}},
                  Join({kSmoothBasis,
                        {"Loc_flash3_par*3", "Loc_Equilibrium1b", "Loc_Equilibrium2b", "Loc_Equilibrium1b",
                         "Loc_Equilibrium2b"},
                        std::vector<std::string>(kLocal.begin() + 5, kLocal.end())})},
        BlockCase{"ProcedurePH",
                  {{"FLASHBASIS", "ProcedurePH"}},
                  Join({kPhaseFactors, {"Proc_flashPHKC*12"}, kProcedureLiquids, kProcedureTail})},
        BlockCase{"ProcedurePVLowerCase",
                  {{"FLASHBASIS", "procedurepv"}},
                  Join({kPhaseFactors,
                        {"Enth_constraint", "Proc_flashPVKC*11"},
                        kProcedureLiquids,
                        kProcedureTail})},
        BlockCase{"ProcedureTVPolymer",
                  {{"FLASHBASIS", "ProcedureTV"}, {"POLYMERPROP", "Yes"}},
                  Join({kPhaseFactors,
                        {"Enth_constraint", "Proc_flashTVPol*11"},
                        {"ZQ_Eqn83", "ZQ_Eqn84*2", "ZQ_Eqn85", "ZQ_Eqn86*2"},
                        kProcedureTail})},
        BlockCase{
            "Procedure",
            {{"FLASHBASIS", "Procedure"}, {"PROPMODE", "Local"}},
            Join({kPhaseFactors, {"Enth_constraint", "Proc_flashKC*11"}, kProcedureLiquids, kProcedureTail})},
        BlockCase{"ProcedurePHPolymer",
                  {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "yes"}},
                  Join({kPhaseFactors,
                        {"Proc_flashPHPol*12"},
                        {"ZQ_Eqn83", "ZQ_Eqn84*2", "ZQ_Eqn85", "ZQ_Eqn86*2"},
                        kProcedureTail})},
        // A basis outside the valid set declares no flash and no enthalpy balance: 2n + 12 equations in
        // the block.
        BlockCase{"UnknownBasis",
                  {{"FLASHBASIS", "Sequential"}},
                  Join({kPhaseFactors, kProcedureLiquids, kProcedureTail})}),
    zq::test::NameBy(&BlockCase::what));

// The same fixture and parameter type as the plain suite, run on the entropy factory against
// kEntropyHead.
class Flash3EntropyEquations : public Flash3, public ::testing::WithParamInterface<BlockCase> {};

// The entropy balance is block 3 whatever the basis; the flash block moves to base + 4 and holds the
// entropy sites at their places, with the generated names renumbered.
TEST_P(Flash3EntropyEquations, InsertTheEntropyRows) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  Instance flash(PROPS_FLASH3_ENTRFactory());
  // kEntropyHead covers the entropy balance as block 3, ahead of the flash block checked from the
  // case.
  ExpectTheBlocksDeclared(*flash, kEntropyHead, GetParam());
}

// Next to each enthalpy row sits its entropy row (Rig_, Loc_ or Proc_entr_...). In the polymer
// Murphree case the generated ZQ_Eqn numbers run one higher than the plain type's. The local basis
// adds three entropy fit rows, one per phase.
INSTANTIATE_TEST_SUITE_P(
    Bases, Flash3EntropyEquations,
    ::testing::Values(
        BlockCase{"Default",
                  {},
                  Join({kBasis,
                        kFit,
                        {"Rig_enth_mol_vap", "Rig_entr_mol_vap", "Rig_dens_mol_vap", "Rig_mole_dens_liq1",
                         "Rig_mole_dens_liq2", "Rig_MW_liq1", "Rig_MW_liq2", "Rig_MW_vap",
                         "Rig_enth_mol_liq1", "Rig_entr_mol_liq1", "Rig_dens_mol_liq1", "Rig_enth_mol_liq2",
                         "Rig_entr_mol_liq2", "Rig_dens_mol_liq2", "Rig_kvalues1*2", "Rig_kvalues2*2",
                         "Rig_Equilibrium1a*2", "Rig_Equilibrium2a*2"}})},
        BlockCase{
            "PolymerMurphree",
            {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}},
            Join({kBasis, {"ZQ_Eqn17",         "ZQ_Eqn18",           "Rig_enth_mol_vap",   "Rig_entr_mol_vap",
                           "Rig_dens_mol_vap", "Rig_mole_dens_liq1", "Rig_mole_dens_liq2", "Rig_MW_liq1",
                           "Rig_MW_liq2",      "Rig_MW_vap",         "ZQ_Eqn39",           "ZQ_Eqn40",
                           "ZQ_Eqn41",         "ZQ_Eqn42",           "ZQ_Eqn43",           "ZQ_Eqn44",
                           "ZQ_Eqn45*2",       "ZQ_Eqn46*2",         "ZQ_Eqn49*2",         "ZQ_Eqn50*2"}})},
        BlockCase{
            "LocalSmooth",
            {{"PROPMODE", "Local"}, {"FLASHBASIS", "SmoothEquation"}},
            Join({kSmoothBasis,
                  {"Loc_flash3_par*3",   "Loc_Equilibrium1a",  "Loc_Equilibrium2a",  "Loc_Equilibrium1a",
                   "Loc_Equilibrium2a",  "Loc_entr_liq1_par",  "Loc_entr_liq2_par",  "Loc_entr_vap_par",
                   "Loc_enth_mol_vap",   "Loc_entr_mol_vap",   "Loc_dens_mol_vap",   "Loc_enth_mol_liq1",
                   "Loc_entr_mol_liq1",  "Loc_dens_mass_liq1", "Loc_MW_liq1",        "Loc_mole_dens_liq1",
                   "Loc_enth_mol_liq2",  "Loc_entr_mol_liq2",  "Loc_dens_mass_liq2", "Loc_MW_liq2",
                   "Loc_mole_dens_liq2", "Loc_MW_vap",         "Loc_kvalues1*2",     "Loc_kvalues2*2"}})},
        // The entropy balance stands outside the flash block, so it is there when the enthalpy balance
        // is not.
        BlockCase{"ProcedurePHLocal",
                  {{"FLASHBASIS", "ProcedurePH"}, {"PROPMODE", "Local"}},
                  Join({kPhaseFactors,
                        {"Proc_flashPHKC*12", "Proc_dens_mol_liq1", "Proc_kvalues1*2", "Proc_entr_mol_liq1",
                         "Proc_dens_mol_liq2", "Proc_kvalues2*2", "Proc_entr_mol_liq2", "Proc_dens_mol_vap",
                         "Proc_mole_dens_liq1", "Proc_mole_dens_liq2", "Proc_entr_mol_vap", "Proc_MW_liq1",
                         "Proc_MW_liq2", "Proc_MW_vap"}})},
        BlockCase{"ProcedurePolymer",
                  {{"FLASHBASIS", "Procedure"}, {"POLYMERPROP", "Yes"}},
                  Join({kPhaseFactors,
                        {"Enth_constraint", "Proc_flashPol*11", "ZQ_Eqn97", "ZQ_Eqn98*2", "ZQ_Eqn99",
                         "ZQ_Eqn100", "ZQ_Eqn101*2", "ZQ_Eqn102", "Proc_dens_mol_vap", "Proc_mole_dens_liq1",
                         "Proc_mole_dens_liq2", "Proc_entr_mol_vap", "Proc_MW_liq1", "Proc_MW_liq2",
                         "Proc_MW_vap"}})}),
    zq::test::NameBy(&BlockCase::what));

// The counts stated in closed form, for two and three components: the top level and the equation basis
// add n + 9 ("Equation") or n + 8 ("SmoothEquation"), the rigorous block 4n + 14 with the fit and 4n + 13
// without, the local block 4n + 14, each procedure basis 5n + 18; the entropy flash adds its own.
TEST_F(Flash3, CountsFollowTheirClosedForms) {
  // The expected count is constant + perComponent * n, checked at n = 2 and n = 3, so the constant
  // and the slope are both pinned.
  struct Case {
    bool entropy;
    Options options;
    int constant, perComponent;
  } cases[] = {
      {false, {}, 9 + 14, 1 + 4},
      {false, {{"FLASHBASIS", "SmoothEquation"}, {"LLSTABILITYCHECK", "Off"}}, 8 + 13, 1 + 4},
      {false, {{"PROPMODE", "Local"}}, 9 + 14, 1 + 4},
      {false, {{"FLASHBASIS", "ProcedurePV"}}, 2 + 18, 5},
      {false, {{"FLASHBASIS", "ProcedurePH"}, {"POLYMERPROP", "Yes"}}, 2 + 18, 5},
      {false, {{"FLASHBASIS", "Sequential"}}, 2 + 12, 2},
      {true, {}, 27, 5},
      {true, {{"FLASHBASIS", "SmoothEquation"}, {"PROPMODE", "Local"}}, 29, 5},
      {true, {{"FLASHBASIS", "ProcedurePH"}}, 24, 5},
      {true, {{"FLASHBASIS", "Sequential"}}, 3 + 15, 2},
  };
  for (const Case& c : cases) {
    // The same case runs at two sizes, and the component list is reset before each build.
    for (int n : {2, 3}) {
      std::vector<std::string> components{"A", "B", "C"};
      // Keeps the first n names, so n = 2 uses A and B.
      components.resize(static_cast<std::size_t>(n));
      zq::host::Flowsheet::Current().SetComponents("Default", components);
      // Both instances are built after SetComponents so they size to the current list.
      Instance flash(PROPS_FLASH3Factory());
      Instance withEntropy(PROPS_FLASH3_ENTRFactory());
      ZQ_ModelType& model = c.entropy ? static_cast<ZQ_ModelType&>(*withEntropy) : *flash;
      const zq::host::DriveResult r = Drive(model, c.options);
      EXPECT_EQ(r.setUpEquations, c.constant + c.perComponent * n)
          << model.ZQ_DefaultDESCRIPTION() << " n=" << n;
      // The equation walk and the Jacobian pattern walk must agree on the number of rows.
      EXPECT_EQ(r.jacPattern, r.setUpEquations);
    }
  }
}

// Three components and "Equation": the top level and the basis hand over 12 equations with 62 non-zeros
// (the procedure equations' rows counted with their output).
TEST_F(Flash3, TheEquationBasisDeclaresItsNonZeros) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C"});
  Instance flash(PROPS_FLASH3Factory());
  // The local mode leaves the default "Equation" basis, whose n + 9 rows at n = 3 are the 12
  // counted below.
  Drive(*flash, {{"PROPMODE", "Local"}});
  int nonZeros = 0;
  int equations = 0;
  for (const zq::host::Emitted& e : flash->Emissions()) {
    // Only the first 12 equation emissions count; later rows and non-equation emissions are
    // skipped.
    if (e.kind != zq::host::Emitted::Equation || equations == 12) continue;
    ++equations;
    // Each variable token is one non-zero, so a variable that appears twice in an equation counts
    // twice.
    for (const zq::host::Token& t : e.tokens) nonZeros += t.kind == zq::host::Token::Variable ? 1 : 0;
  }
  EXPECT_EQ(equations, 12);
  EXPECT_EQ(nonZeros, 62);
}

// The trees whose infix could be read two ways, the integer and double constants, and the sums over an
// empty component set.
TEST_F(Flash3, TreesKeepTheirShape) {
  // With one component each sum holds a single term, which keeps the printed trees short.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A"});
  Instance flash(PROPS_FLASH3Factory());
  // The smoothed basis gives Equilibrium7, and the check switched off gives the zero-lock
  // ZQ_Eqn16.
  Drive(*flash, {{"FLASHBASIS", "SmoothEquation"}, {"LLSTABILITYCHECK", "Off"}});
  // The parentheses in these strings show the tree's grouping, so a tree that subtracts only the
  // first term would print differently.
  EXPECT_EQ(Tree(*flash, "Phase_fractions"), "1.0 - (VF + LF1 + LF2)");
  EXPECT_EQ(Tree(*flash, "Required_VF"), "VFR - (VF - VFACTOR + 1000 * (L1FACTOR * L2FACTOR))");
  EXPECT_EQ(Tree(*flash, "Enth_constraint"), "H - (VF * HV + LF1 * HL1 + LF2 * HL2)");
  EXPECT_EQ(Tree(*flash, "Comp_constraint"), "Z(A) - (VF * Y(A) + LF1 * X1(A) + LF2 * X2(A))");
  // The sums appear as sigma over the per-component terms, here only Y(A) and X2(A).
  EXPECT_EQ(Tree(*flash, "Equilibrium4"), "VFACTOR + sigma(Y(A)) - (L2FACTOR + sigma(X2(A)))");
  EXPECT_EQ(Tree(*flash, "Equilibrium7"),
            "VFACTOR - 0.5 * (VFACTOR - VF + sqrt(sqr(VFACTOR - VF) + FLASHSMOOTHTOL))");
  EXPECT_EQ(Tree(*flash, "ZQ_Eqn16"), "LOCK1 = 0");
  // The constant prints as a double and sits on both sides of the subtraction.
  EXPECT_EQ(Tree(*flash, "Rig_mole_dens_liq2"), "0.05 * RHOML2 / MWL2 - 0.05 * RHOL2");

  Instance murphree(PROPS_FLASH3Factory());
  // Default mode with a polymer and Murphree efficiency gives the written-out Murphree row
  // ZQ_Eqn44 (see PolymerMurphree above).
  Drive(*murphree, {{"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}});
  EXPECT_EQ(Tree(*murphree, "ZQ_Eqn44"),
            "Y(A) - (YIN(A) + EFF2(A) * ((1 + LOCK2) * K2(A) * X2(A) - YIN(A)))");
  // The integer-looking constant prints as -1.0, leading the sum rather than being subtracted.
  EXPECT_EQ(Tree(*murphree, "Equilibrium8"), "-1.0 + ZFACTOR");

  // An empty component set: every sum is empty and no per-component row exists.
  zq::host::Flowsheet::Current().SetComponents("Default", {});
  Instance empty(PROPS_FLASH3Factory());
  const std::size_t mark = zq::test::JournalMark();
  const zq::host::DriveResult r = Drive(*empty, {});
  // Empty sums print as sigma() with no argument rather than being dropped from the tree.
  EXPECT_EQ(Tree(*empty, "Equilibrium3"), "VFACTOR + sigma() - (L1FACTOR + sigma())");
  // No statement names an element, since there are no components to index by.
  for (const std::string& s : zq::test::flash::Statements(mark))
    EXPECT_EQ(s.find('('), std::string::npos) << "no element to assign over an empty set: " << s;
  // With n = 0, 5n + 23 reduces to the constant 23 of the first case in the closed forms.
  EXPECT_EQ(r.setUpEquations, 9 + 14);
  zq::test::ExpectWalksAgree(*empty);
}

// The smoothed complementarity declares every occurrence, repeats included, and the real parameter too;
// a written-out Murphree equation declares YIN twice.
TEST_F(Flash3, NonZerosRepeatEveryOccurrence) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A"});
  Instance flash(PROPS_FLASH3Factory());
  // One component and the smoothed basis with a polymer and Murphree efficiency, so the
  // complementarity row and the written-out Murphree rows are both declared.
  Drive(*flash, {{"FLASHBASIS", "SmoothEquation"}, {"POLYMERPROP", "Yes"}, {"EFFTYPE", "Murphree"}});
  std::vector<std::vector<std::string>> declared;
  // Each declaration becomes a list of its non-zero names in order, so repeats stay visible.
  for (const auto& d : flash->Declarations()) {
    std::vector<std::string> terms;
    for (const ZQ_Containable* t : d.nonZeros) terms.push_back(t->Name());
    declared.push_back(terms);
  }
  auto has = [&](const std::vector<std::string>& terms) {
    return std::find(declared.begin(), declared.end(), terms) != declared.end();
  };
  // The smoothed complementarity declares L1FACTOR three times, LF1 twice, and the smoothing
  // tolerance as well.
  EXPECT_TRUE(has({"L1FACTOR", "L1FACTOR", "LF1", "L1FACTOR", "LF1", "FLASHSMOOTHTOL"}));
  EXPECT_TRUE(has({"A", "A", "A", "LOCK1", "A", "A", "A"})) << "elements are named by their member";
}

// Every site hands its objects the mode, the component list (or none) and the equation flag of its row,
// and its own key.
TEST_F(Flash3, SitesCarryTheirModeListFlagAndKey) {
  // One component keeps each site's list to a single element.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A"});
  struct Case {
    bool entropy;
    Options options;
    // Each line reads: equation name, @ and group number, routine, mode, whether a component list
    // is passed, the equation flag, then the call site's id.
    std::vector<std::string> sites;  // each procedure call once, in order
  } cases[] = {
      {false,
       {{"PROPDAMPING", "On"}},
       {"Equilibrium5@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118865600",
        "Equilibrium6@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118865856",
        "Equilibrium7@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118868416",
        "Loc_flash3_par@3 WJ55IF_gpl3pfkc mode 25 list flag 1 key 118868800",
        "Rig_enth_mol_vap@3 WJ55IF_gpidvhx mode 0 list flag 0 key 118867776",
        "Rig_dens_mol_vap@3 WJ55IF_gpidvmx mode 0 list flag 0 key 118869312",
        "Rig_MW_liq1@3 WJ55IF_gpi0wx mode 0 list flag 0 key 118869440",
        "Rig_MW_liq2@3 WJ55IF_gpi0wx mode 0 list flag 0 key 118868608",
        "Rig_MW_vap@3 WJ55IF_gpi0wx mode 0 list flag 0 key 118868864",
        "Rig_enth_mol_liq1@3 WJ55IF_gpidlhx mode 0 list flag 0 key 118868992",
        "Rig_dens_mol_liq1@3 WJ55IF_gpidlmx mode 0 list flag 0 key 118869184",
        "Rig_enth_mol_liq2@3 WJ55IF_gpidlhx mode 0 list flag 0 key 118871552",
        "Rig_dens_mol_liq2@3 WJ55IF_gpidlmx mode 0 list flag 0 key 118870208",
        "Rig_kvalues1@3 WJ55IF_gpid0kx mode 0 list flag 0 key 118871424",
        "Rig_kvalues2@3 WJ55IF_gpid0kx mode 0 list flag 0 key 118870720",
        "Rig_Equilibrium1a@3 WJ55IF_spykxD mode 0 list flag 0 key 118870400",
        "Rig_Equilibrium2a@3 WJ55IF_spykxD mode 0 list flag 0 key 118870272"}},
      {false,
       {{"PROPMODE", "Local"}, {"EFFTYPE", "Murphree"}},
       {"Equilibrium5@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118865600",
        "Equilibrium6@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118865856",
        "Equilibrium7@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118868416",
        "Loc_flash3_par@3 WJ55IF_gpl3pfkc mode 25 list flag 1 key 118872384",
        "Loc_Equilibrium1b@3 WJ55IF_spykx_murphreel mode 0 list flag 0 key 118871744",
        "Loc_Equilibrium2b@3 WJ55IF_spykx_murphreel mode 0 list flag 0 key 118872192",
        "Loc_enth_mol_vap@3 WJ55IF_wvqvex mode 0 nolist flag 0 key 118872832",
        "Loc_dens_mol_vap@3 WJ55IF_wvqvmx mode 0 nolist flag 0 key 118871808",
        "Loc_enth_mol_liq1@3 WJ55IF_wvqlex mode 0 nolist flag 0 key 118873024",
        "Loc_dens_mass_liq1@3 WJ55IF_wvqldx mode 0 nolist flag 0 key 118872896",
        "Loc_MW_liq1@3 WJ55IF_wvq0wx mode 0 nolist flag 0 key 118873152",
        "Loc_enth_mol_liq2@3 WJ55IF_wvqlex mode 0 nolist flag 0 key 118873536",
        "Loc_dens_mass_liq2@3 WJ55IF_wvqldx mode 0 nolist flag 0 key 118871872",
        "Loc_MW_liq2@3 WJ55IF_wvq0wx mode 0 nolist flag 0 key 118875584",
        "Loc_MW_vap@3 WJ55IF_wvq0wx mode 0 nolist flag 0 key 118875648",
        "Loc_kvalues1@3 WJ55IF_wvq0kx mode 0 nolist flag 0 key 118874944",
        "Loc_kvalues2@3 WJ55IF_wvq0kx mode 0 nolist flag 0 key 118874176"}},
      {false,
       {{"FLASHBASIS", "Procedure"}},
       {"Equilibrium5@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118874240",
        "Equilibrium6@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118874624",
        "Equilibrium7@3 WJ55IF_spphasef mode 20 nolist flag 0 key 118874880",
        "Proc_flashKC@3 WJ55IF_gpi3fhkc mode 100 list flag 0 key 118876544",
        "Proc_dens_mol_liq1@3 WJ55IF_gpidlmx mode 0 list flag 0 key 118876992",
        "Proc_kvalues1@3 WJ55IF_gpid0kx mode 0 list flag 0 key 118876160",
        "Proc_dens_mol_liq2@3 WJ55IF_gpidlmx mode 0 list flag 0 key 118876736",
        "Proc_kvalues2@3 WJ55IF_gpid0kx mode 0 list flag 0 key 118876224",
        "Proc_dens_mol_vap@3 WJ55IF_gpidvmx mode 0 list flag 0 key 118877312",
        "Proc_MW_liq1@3 WJ55IF_gpi0wx mode 0 list flag 0 key 118878016",
        "Proc_MW_liq2@3 WJ55IF_gpi0wx mode 0 list flag 0 key 118878080",
        "Proc_MW_vap@3 WJ55IF_gpi0wx mode 0 list flag 0 key 118878144"}},
      {true,
       {{"PROPMODE", "Local"}},
       {"Equilibrium5@4 WJ55IF_spphasef mode 20 nolist flag 0 key 118896896",
        "Equilibrium6@4 WJ55IF_spphasef mode 20 nolist flag 0 key 118897408",
        "Equilibrium7@4 WJ55IF_spphasef mode 20 nolist flag 0 key 118897856",
        "Loc_flash3_par@4 WJ55IF_gpl3pfkc mode 25 list flag 1 key 118904320",
        "Loc_Equilibrium1a@4 WJ55IF_spykxl mode 0 list flag 0 key 118902464",
        "Loc_Equilibrium2a@4 WJ55IF_spykxl mode 0 list flag 0 key 118902656",
        "Loc_entr_liq1_par@4 WJ55IF_gpllsp mode 5 list flag 1 key 118902848",
        "Loc_entr_liq2_par@4 WJ55IF_gpllsp mode 5 list flag 1 key 118903040",
        "Loc_entr_vap_par@4 WJ55IF_gplvsp mode 5 list flag 1 key 118903808",
        "Loc_enth_mol_vap@4 WJ55IF_wvqvex mode 0 nolist flag 0 key 118903936",
        "Loc_entr_mol_vap@4 WJ55IF_wvqvsx mode 0 nolist flag 0 key 118904128",
        "Loc_dens_mol_vap@4 WJ55IF_wvqvmx mode 0 nolist flag 0 key 118904960",
        "Loc_enth_mol_liq1@4 WJ55IF_wvqlex mode 0 nolist flag 0 key 118905024",
        "Loc_entr_mol_liq1@4 WJ55IF_wvqlsx mode 0 nolist flag 0 key 118905088",
        "Loc_dens_mass_liq1@4 WJ55IF_wvqldx mode 0 nolist flag 0 key 118905152",
        "Loc_MW_liq1@4 WJ55IF_wvq0wx mode 0 nolist flag 0 key 118904448",
        "Loc_enth_mol_liq2@4 WJ55IF_wvqlex mode 0 nolist flag 0 key 118905600",
        "Loc_entr_mol_liq2@4 WJ55IF_wvqlsx mode 0 nolist flag 0 key 118905344",
        "Loc_dens_mass_liq2@4 WJ55IF_wvqldx mode 0 nolist flag 0 key 118905664",
        "Loc_MW_liq2@4 WJ55IF_wvq0wx mode 0 nolist flag 0 key 118904768",
        "Loc_MW_vap@4 WJ55IF_wvq0wx mode 0 nolist flag 0 key 118906368",
        "Loc_kvalues1@4 WJ55IF_wvq0kx mode 0 nolist flag 0 key 118905536",
        "Loc_kvalues2@4 WJ55IF_wvq0kx mode 0 nolist flag 0 key 118904640"}},
  };
  for (const Case& c : cases) {
    Instance flash(PROPS_FLASH3Factory());
    Instance withEntropy(PROPS_FLASH3_ENTRFactory());
    ZQ_ModelType& model = c.entropy ? static_cast<ZQ_ModelType&>(*withEntropy) : *flash;
    // The group counter is reset so that every case starts from the same base. The copy test shows
    // the counter becomes the group base, so the plain rows show @3 and the entropy rows @4.
    ZQ_ModelType::m_stLastGroup = 0;
    Drive(model, c.options);
    std::vector<std::string> sites;
    // One formatted line per equation emission, in the same order as Emissions(), so k indexes
    // them together.
    const std::vector<std::string> lines = zq::test::Equations(model);
    std::size_t k = 0;
    for (const zq::host::Emitted& e : model.Emissions()) {
      if (e.kind != zq::host::Emitted::Equation) continue;
      // k advances for every equation, even those skipped below, to keep lines and emissions
      // aligned.
      const std::string& line = lines[k++];
      // Only procedure equations have a call site; plain algebraic rows are passed over.
      auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure);
      if (equation == nullptr) continue;
      const std::string site = line + " key " + std::to_string(equation->CallSiteId());
      // Consecutive rows from the same call, such as the two rows of a "*2" entry, collapse into
      // one, giving each call once.
      if (sites.empty() || sites.back() != site) sites.push_back(site);
    }
    EXPECT_EQ(sites, c.sites);
  }
}

// The key-component flashes and the fits are given KEYCOMPSA over "0" and the key components: one element
// for no key, k + 1 for k keys; the damping option reaches the fit as its integer, 0 only for "Off".
TEST_F(Flash3, KeyComponentsAndDampingReachTheProcedures) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C"});
  struct Case {
    const char* keys;
    Options options;
    const char* routine;
    int keyElements;
    // The damping argument is only checked for the fit. The flash routines have no such argument,
    // so the count subtracts 7 instead of 31.
    int damping;  // -1: the routine takes none
  } cases[] = {
      {nullptr, {}, "WJ55IF_gpl3pfkc", 1, 0},
      {"B\"C\"", {{"PROPDAMPING", "ON"}}, "WJ55IF_gpl3pfkc", 3, 1},
      {"A\"", {{"PROPMODE", "Local"}, {"PROPDAMPING", "off"}}, "WJ55IF_gpl3pfkc", 2, 0},
      {nullptr, {{"FLASHBASIS", "ProcedureTV"}}, "WJ55IF_gpi3tvkc", 1, -1},
      {"A\"B\"C\"", {{"FLASHBASIS", "ProcedurePH"}}, "WJ55IF_gpi3phkc", 4, -1},
  };
  // The by-reference input elements besides KEYCOMPSA's, over three components: the fit's 16 + 5n, a
  // flash's 4 + n.
  auto KeyElements = [](const ZQ_ProcedureType& p, bool fit) {
    // Over three components the fit passes 16 + 5 * 3 = 31 other elements and a flash 4 + 3 = 7.
    // What remains is KEYCOMPSA's share, for example 3 for the keys B and C.
    return p.m_inputElementCount - (fit ? 31 : 7);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    Instance flash(PROPS_FLASH3Factory());
    // A null entry leaves KEYCOMPS at its default, which yields the single element "0".
    if (c.keys != nullptr) flash->KEYCOMPS.SetUserValue(ZQ_StrSetValue(c.keys));
    Drive(*flash, c.options);
    int found = 0;
    for (const auto& call : flash->ProcedureCalls()) {
      auto* frame = dynamic_cast<zq::ProcedureFrame*>(call.procedure);
      // Calls that are not procedure frames, or that belong to another routine, are skipped, so
      // the search finds only the named routine.
      if (frame == nullptr || std::string(call.procedure->ProcedureName()) != c.routine) continue;
      ++found;
      EXPECT_EQ(KeyElements(*call.procedure, c.damping >= 0), c.keyElements);
      if (c.damping >= 0) {
        // Argument slot 20 carries the damping as an integer: 1 for "ON", 0 for "off" and 0 by
        // default.
        EXPECT_EQ(frame->GetIntegerArg(20), c.damping);
      }
    }
    // The routine must be called once, which rules out a duplicate or a missing site.
    EXPECT_EQ(found, 1);
  }
}

// Each sum method adds one composition in the set's order. The entropy type's sums must give the
// plain type's results.
TEST_F(Flash3, SumFunctionsAddTheCompositionInSetOrder) {
  Instance flash(PROPS_FLASH3Factory());
  Instance entropy(PROPS_FLASH3_ENTRFactory());
  flash->SetDims();
  entropy->SetDims();
  // The values are sums of powers of two, so the floating-point results are exact and EXPECT_EQ
  // can compare them.
  const double x1[] = {0.5, 0.375, 0.0625};
  const double x2[] = {0.125, 0.25, 0.5};
  const double y[] = {0.25, 0.5, 0.125};
  int k = 0;
  for (const char* c : {"A", "B", "C"}) {
    // The same values go into both instances so their sums can be compared with each other.
    for (auto* m : {&flash->X1, &entropy->X1}) (*m)(c).SetCurrentValue(x1[k]);
    for (auto* m : {&flash->X2, &entropy->X2}) (*m)(c).SetCurrentValue(x2[k]);
    for (auto* m : {&flash->Y, &entropy->Y}) (*m)(c).SetCurrentValue(y[k]);
    ++k;
  }
  // The expected value is grouped from the left, matching addition in the set order A, B, C.
  EXPECT_EQ(flash->Sigma119063416(), (0.5 + 0.375) + 0.0625);
  EXPECT_EQ(flash->Sigma119064056(), (0.125 + 0.25) + 0.5);
  EXPECT_EQ(flash->Sigma119063928(), (0.25 + 0.5) + 0.125);
  // A second plain sum over Y gives the same result as the first.
  EXPECT_EQ(flash->Sigma119064280(), flash->Sigma119063928());
  EXPECT_EQ(entropy->Sigma119315760(), flash->Sigma119063928());
  EXPECT_EQ(entropy->Sigma119315984(), flash->Sigma119063928());
  EXPECT_EQ(entropy->Sigma119316144(), flash->Sigma119063416());
  EXPECT_EQ(entropy->Sigma119316336(), flash->Sigma119064056());
}

TEST_F(Flash3, ACopyCarriesTheGroupBaseOfItsSource) {
  Instance flash(PROPS_FLASH3Factory());
  // The counter is set before SetDims so the flash takes 40 as its group base.
  ZQ_ModelType::m_stLastGroup = 40;
  flash->SetDims();
  flash->ExecuteAssignments(100, 0);
  // A positive count shows the equations were set up under that base before the copy is made.
  ASSERT_GT(flash->SetUpEquations(), 0);
  // Built from the bool constructor, then assigned, so the base must come through assignment.
  ZQ_PROPS_FLASH3 copy(false);
  copy = *flash;
  EXPECT_EQ(copy.GroupBase(), 40);
}

// ---------------------------------------------------------------------------------------------------------
// Failures.

// A procedure object that cannot be created fails JacPattern at its site: nothing from that site on is
// handed over, and the failure is not reported as a shorter success.
TEST_F(Flash3, ARefusedProcedureObjectFailsThePatternAtItsSite) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  Instance flash(PROPS_FLASH3Factory());
  zq::host::Driver driver;
  driver.SetDims(*flash);
  flash->ExecuteAssignments(100, 0);
  const int declared = flash->SetUpEquations();
  ASSERT_GT(declared, 0);
  // From here on every allocation fails, so the first procedure object cannot be created.
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(zq::test::JacPattern(*flash), zq::kFail);
  // -1 restores normal allocation before the emitted names are read and the pattern is walked
  // again.
  zq::host::FailAllocationsAfter(-1);
  // Only the algebraic rows before Equilibrium5, the first procedure site, are handed over.
  EXPECT_EQ(EmittedNames(*flash), Expand({"Phase_fractions", "Required_VF", "Enth_constraint",
                                          "Comp_constraint*2", "Equilibrium3", "Equilibrium4"}));
  EXPECT_EQ(zq::test::JacPattern(*flash), declared) << "a healthy allocator declares everything again";
}

// Key components added after the last assignments have no KEYCOMPSA element yet: both walks fail at the
// first site that passes KEYCOMPSA, and nothing is read from a missing element.
TEST_F(Flash3, KeyComponentsChangedSinceTheAssignmentsFailTheWalks) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B"});
  // One equation basis and one procedure basis, since each reaches a KEYCOMPSA site by a different
  // route.
  for (const char* basis : {"Equation", "ProcedurePV"}) {
    SCOPED_TRACE(basis);
    Instance flash(PROPS_FLASH3Factory());
    SetOptions(*flash, {{"FLASHBASIS", basis}});
    zq::host::Driver driver;
    driver.SetDims(*flash);
    // The assignments run while no key is set, so KEYCOMPSA holds only "0".
    flash->ExecuteAssignments(100, 0);
    // The key is added after the assignments, so there is no element for B yet.
    flash->KEYCOMPS.SetUserValue(ZQ_StrSetValue("B\""));
    std::size_t mark = zq::test::JournalMark();
    EXPECT_EQ(flash->SetUpEquations(), zq::kFail);
    // SetGroupLimits entries since the mark count the groups declared before SetUpEquations
    // failed.
    const std::size_t declaredGroups = zq::test::Trace(mark, {Call::SetGroupLimits}).size();
    EXPECT_EQ(zq::test::JacPattern(*flash), zq::kFail);
    // JacPattern must emit exactly as many rows as SetUpEquations declared groups before failing.
    EXPECT_EQ(EmittedNames(*flash).size(), declaredGroups) << "both walks stop at the same site";
    // Once the assignments run again the set holds the new key and the walks succeed.
    flash->ExecuteAssignments(100, 0);
    // After the rerun, KEYCOMPSA holds "0" and B, and both walks return positive counts.
    EXPECT_GT(flash->SetUpEquations(), 0);
    EXPECT_GT(zq::test::JacPattern(*flash), 0);
  }
}

}  // namespace
