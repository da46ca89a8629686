// The electrolyte flash on a named chemistry: what it registers and assigns, its local reactions and salt
// slacks, its equation system over the options, a chemistry whose component list differs from its own,
// the variant on the enclosing model's properties, and the faults it reports instead of crashing.
#include "library/properties/eflash.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/properties/chemistry_support.h"
#include "tests/properties/flash2_support.h"
#include "tests/support/case_name.h"
#include "tests/support/sample.h"

// The factory of the plain flash, whose object the test wraps in Instance.
extern "C" ZQ_PROPS_EFLASH* PROPS_EFLASHFactory();

namespace {

using zq::test::ChemistrySpec;
using namespace zq::test::flash;
using zq::test::MakeChemistry;

// Sodium chloride dissolving, and water dissociating into ions the flash's list lacks.
ChemistrySpec Brine(const std::string& list = "") {
  // Reaction 1 dissolves NaCl into the two ions. Reaction 2 needs H+ and OH-, which the flash's
  // four components never hold.
  ChemistrySpec spec{{{"H2O", "VLE"}, {"NaCl", "Salt"}, {"Na+", "Ion"}, {"Cl-", "Ion"}},
                     {{1, "Salt", {{"NaCl", -1}, {"Na+", 1}, {"Cl-", 1}}},
                      {2, "Equil", {{"H2O", -1}, {"H+", 1}, {"OH-", 1}}}},
                     list};
  // With a list named, the chemistry's own list gains H+ and OH-, so it holds six components and
  // reaction 2 lies inside it. The flash's list still lacks them.
  if (!list.empty()) {
    spec.components.push_back({"H+", "Ion"});
    spec.components.push_back({"OH-", "Ion"});
  }
  return spec;
}

class Eflash : public zq::test::PropertyTest {
 protected:
  // The flash on the components H2O, NaCl, Na+, Cl-, over the chemistry "Brine".
  // A flash from its factory (one reference: the caller's Instance releases it).
  ZQ_PROPS_EFLASH* Flash(const ChemistrySpec& spec = Brine(), const Options& options = {}) {
    // MakeChemistry sets the flowsheet's components to the spec's names. The components are
    // therefore set before it and set again after it, so the flash is sized over these four names
    // and not over the chemistry's.
    Components({"H2O", "NaCl", "Na+", "Cl-"});
    MakeChemistry("Brine", spec);
    Components({"H2O", "NaCl", "Na+", "Cl-"});
    ZQ_PROPS_EFLASH* flash = PROPS_EFLASHFactory();
    // The flash reaches the chemistry only through this name. CHEM resolves it when the flash is
    // driven.
    flash->CHEMISTRYNAME.SetUserValue(WJValue("Brine"));
    // An empty Options leaves every option at the flash's default.
    SetOptions(*flash, options);
    return flash;
  }
  zq::host::DriveResult Drive(ZQ_ModelType& model) {
    // Each drive uses a fresh Driver, so no state carries over from an earlier run.
    zq::host::Driver driver;
    return driver.Run(model);
  }
  // Gives the set's text, for example "{1}", so that tests can compare reaction sets as strings.
  static std::string Set(const ZQ_Set& set) { return set.v().ToText(); }
};

TEST_F(Eflash, RegistersItsPropertiesInOrder) {
  // A flash straight from its factory, with no chemistry named. The registration order does not
  // depend on one.
  Instance flash(PROPS_EFLASHFactory());
  std::vector<std::string> names = zq::test::PropertyNames(*flash);
  EXPECT_EQ(names, (std::vector<std::string>{"GLOBALFLASHBASIS",
                                             "GLOBALFLASHSMOOTHTOL",
                                             "P_MAX",
                                             "P_MIN",
                                             "T_MAX",
                                             "T_MIN",
                                             "CHEMISTRYNAME",
                                             "CHEM",
                                             "NRXN",
                                             "NSRXN",
                                             "VALIDPHASES",
                                             "FLASHSMOOTHTOL",
                                             "EFFTYPE",
                                             "FLASHBASIS",
                                             "METHOD",
                                             "T_25",
                                             "P_1",
                                             "APPROXSOLIDDEN",
                                             "ENTROPYCALCULATION",
                                             "MATERIALBALANCE",
                                             "ENERGYBALANCE",
                                             "TCRXNS",
                                             "FF",
                                             "ZF",
                                             "HF",
                                             "LSF",
                                             "XS",
                                             "HLS",
                                             "SLS",
                                             "RHOLS",
                                             "RHOMLS",
                                             "MWLS",
                                             "LF",
                                             "X",
                                             "XT",
                                             "XLOG",
                                             "HL",
                                             "SL",
                                             "RHOL",
                                             "RHOML",
                                             "MWL",
                                             "VF",
                                             "VFR",
                                             "Y",
                                             "HV",
                                             "SV",
                                             "RHOV",
                                             "MWV",
                                             "TF",
                                             "ZT",
                                             "HT",
                                             "ST",
                                             "W",
                                             "HS",
                                             "SS",
                                             "RHOS",
                                             "RHOMS",
                                             "MWS",
                                             "SF",
                                             "SFACTOR",
                                             "SFACTORLOG",
                                             "VF1",
                                             "LF1",
                                             "VFACTOR",
                                             "LFACTOR",
                                             "ZFACTOR",
                                             "GEN",
                                             "KVLE",
                                             "EFF",
                                             "YIN",
                                             "RESID",
                                             "KTOL",
                                             "EQRESID",
                                             "EXT",
                                             "T",
                                             "P",
                                             "PT",
                                             "XSALT",
                                             "XIONPROD"}));
  EXPECT_STREQ(flash->ZQ_DefaultDESCRIPTION(), "Model PROPS_EFLASH\tV8.8");
}

TEST_F(Eflash, TakesTheReactionsThatLieInItsListAndSetsItsPhasesFromTheChemistry) {
  // NRXN keeps only reaction 1, because reaction 2's ions are absent. Each of the four components
  // starts at 1/4, so XIONPROD(1) = 0.25 * 0.25 = 0.0625. EXT still has two elements, one per
  // chemistry reaction, and VFR is bounded by -1 and 2.
  Instance flash(Flash());
  const zq::host::DriveResult result = Drive(*flash);
  EXPECT_EQ(result.error, "");
  ASSERT_EQ(flash->CHEM.get(), zq::host::Flowsheet::Current().Structure("Brine"))
      << "the name was handed down";
  EXPECT_EQ(Set(flash->NRXN), "{1}") << "reaction 2 names ions the list lacks";
  EXPECT_EQ(Set(flash->NSRXN), "{1}");
  EXPECT_EQ(flash->XIONPROD.find(1)->v(), 0.25 * 0.25) << "the ion product of Na+ and Cl-, 1/N each";
  EXPECT_EQ(flash->X.find("NaCl")->v(), 0.0) << "a salt is no liquid species";
  EXPECT_EQ(flash->X.find("Na+")->v(), 0.25);
  EXPECT_EQ(flash->Y.find("Na+")->v(), 0.0) << "nor is an ion in the vapour";
  EXPECT_EQ(flash->W.find(1, "NaCl")->v(), 1.0);
  EXPECT_EQ(flash->W.find(1, "Cl-")->v(), 0.0);
  EXPECT_EQ(flash->XSALT.find(1)->v(), 0.25);
  EXPECT_EQ(flash->SFACTOR.find(1)->v(), 0.0) << "XS(NaCl) is above 1e-5";
  EXPECT_EQ(flash->EXT.ElementCount(), 2) << "sized over the chemistry's reactions";
  EXPECT_STREQ(flash->METHOD.v(), "NoLog");
  EXPECT_EQ(flash->VFR.LOWER().Real(), -1.0);
  EXPECT_EQ(flash->VFR.UPPER().Real(), 2.0);
}

// One case: the salt's solid fraction, the fraction given to both ions, the SFACTOR(1) expected,
// and the number of the statement expected to set it.
struct Slack {
  double xsSalt, xIon;
  double sfactor;
  int statement;
};
// The case's name comes from its two inputs. The expected values are left out.
void PrintTo(const Slack& c, std::ostream* out) { *out << "XS " << c.xsSalt << " X " << c.xIon; }

class SaltSlack : public Eflash, public ::testing::WithParamInterface<Slack> {};

TEST_P(SaltSlack, StartsFromTheSaltFractionAndTheIonProduct) {
  Instance flash(Flash());
  zq::host::Driver driver;
  // The callback given to Run writes XS(NaCl) and the fractions of both ions. Each element is
  // skipped when find returns null.
  driver.Run(*flash, [&](ZQ_ModelType&) {
    if (auto* xs = flash->XS.find("NaCl")) xs->SetUserValue(WJValue(GetParam().xsSalt));
    for (const char* ion : {"Na+", "Cl-"})
      if (auto* x = flash->X.find(ion)) x->SetUserValue(WJValue(GetParam().xIon));
  });
  EXPECT_EQ(flash->SFACTOR.find(1)->v(), GetParam().sfactor);
  int statement = 0;
  // Keeps the last assignment of SFACTOR(1) numbered 80 or above. This shows which of statements
  // 80, 81 and 82 chose the value.
  for (const auto& e : zq::host::TheJournal().Entries())
    if (e.call == zq::host::Call::Assign && e.name == "SFACTOR(1)" && e.statement >= 80)
      statement = e.statement;
  EXPECT_EQ(statement, GetParam().statement);
}

// With XS 0.5, statement 80 gives 0. With XS 1e-5, which is not above 1e-5, and an ion product of
// 0.0625, statement 82 gives 0.1. With XS 1e-6 and ions at 1e-6 each, statement 81 gives 1.0.
INSTANTIATE_TEST_SUITE_P(
    Fractions, SaltSlack,
    ::testing::Values(Slack{0.5, 0.25, 0.0, 80}, Slack{1e-5, 0.25, 0.1, 82}, Slack{1e-6, 1e-6, 1.0, 81}),
    zq::test::NameBy([](const Slack& c) { return zq::test::NameOf("XS", c.xsSalt, "X", c.xIon); }));

TEST_F(Eflash, DeclaresItsEquationSystemOnTheChemistry) {
  Instance flash(Flash());
  const zq::host::DriveResult result = Drive(*flash);
  // A negative pattern count means the equations failed. The error text is printed then.
  ASSERT_GE(result.jacPattern, 0) << result.error;
  EXPECT_EQ(EmittedNames(*flash), Expand({"True_Fix",
                                          "True_mole",
                                          "True_enth",
                                          "True_comp",
                                          "True_comp_salt",
                                          "True_comp*2",
                                          "Mole_liq_salt",
                                          "Rig_enth_mol_liq_salt",
                                          "Rig_dens_mol_liq_salt",
                                          "Rig_dens_mas_liq_salt",
                                          "Rig_MW_liq_salt",
                                          "Liq_salt_comp*4",
                                          "Rig_enth_mol_liq",
                                          "Rig_dens_mol_liq",
                                          "Rig_dens_mas_liq",
                                          "Rig_MW_liq",
                                          "Rig_enth_mol_vap",
                                          "Rig_dens_mol_vap",
                                          "Rig_MW_vap",
                                          "ZQ_Eqn35",
                                          "ZQ_Eqn36",
                                          "Salt_comp_zero",
                                          "Salt_comp_one",
                                          "Salt_comp_zero*2",
                                          "Rig_enth_mol_salt",
                                          "Rig_dens_mol_salt",
                                          "Rig_dens_mas_salt",
                                          "Rig_MW_sol",
                                          "Required_VF",
                                          "Vapor_Fraction",
                                          "Liquid_Fraction",
                                          "LFactorEq",
                                          "VFactorEq",
                                          "Flash",
                                          "VLE*4",
                                          "Salt_comp",
                                          "SaltEquilibrium",
                                          "Extent*4"}));
  // Reaction 1's salt phase SF(1) enters the NaCl balance next to the vapour and liquid.
  EXPECT_EQ(Tree(*flash, "True_comp_salt"), "TF * ZT(NaCl) - (VF * Y(NaCl) + LF * X(NaCl) + SF(1))");
  // The extent of water sums over its reactions, reaction 2 among them though it is not local.
  EXPECT_EQ(Tree(*flash, "Extent"), "GEN(H2O) - sigma(STOIC(2,H2O) * EXT(2))");
  // Checks that the two walks of the equation system agree.
  zq::test::ExpectWalksAgree(*flash);
}

TEST_F(Eflash, OverAChemistryWithALongerListItsReactionsTakeTheChemistrysTypes) {
  // The chemistry is built over its own six-component list, while the flash keeps its four.
  Instance flash(Flash(Brine("BrineList")));
  const zq::host::DriveResult result = Drive(*flash);
  ASSERT_GE(result.jacPattern, 0) << result.error;
  ZQ_CHEMISTRY* chem = flash->CHEM.get();
  // Six types: the four flash components plus H+ and OH-, which the named list adds.
  EXPECT_EQ(chem->CTYPE.ElementCount(), 6);
  EXPECT_EQ(Set(flash->NRXN), "{1}") << "reaction 2 lies in the chemistry's list, not in the flash's";
  const auto names = EmittedNames(*flash);
  // One SaltEquilibrium for reaction 1, and no plain Equilibrium, because reaction 2 is not local
  // to the flash.
  EXPECT_EQ(std::count(names.begin(), names.end(), "SaltEquilibrium"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Equilibrium"), 0);
  // Away from the corner of the salt phase's complementarity, where it has no derivative.
  flash->SF.find(1)->SetCurrentValue(0.3);
  flash->SFACTOR.find(1)->SetCurrentValue(0.2);
  // Compares the procedure's rows with differences taken at the current values set above.
  zq::test::flash::ExpectProcedureRowsMatchDifferences(*flash);
}

using Grid = std::tuple<const char*, const char*, const char*, const char*, const char*, const char*>;
// The grid has 4 × 2 × 2 × 2 × 2 × 2 = 128 cells, of which CellWalked samples a subset.
class EflashOptions : public Eflash, public ::testing::WithParamInterface<Grid> {};

TEST_P(EflashOptions, WalkTheSameEquationsTwice) {
  if (!zq::test::CellWalked()) GTEST_SKIP() << "outside the sample of cells this build walks";
  const auto& [phases, basis, entropy, reactions, efftype, solid] = GetParam();
  Instance flash(Flash(Brine(), {{"VALIDPHASES", phases},
                                 {"FLASHBASIS", basis},
                                 {"ENTROPYCALCULATION", entropy},
                                 {"TCRXNS", reactions},
                                 {"EFFTYPE", efftype},
                                 {"APPROXSOLIDDEN", solid},
                                 {"MATERIALBALANCE", "Yes"},
                                 {"ENERGYBALANCE", "Yes"}}));
  const zq::host::DriveResult result = Drive(*flash);
  ASSERT_GE(result.jacPattern, 0) << result.error;
  zq::test::ExpectWalksAgree(*flash);
  const auto names = EmittedNames(*flash);
  // ZQ_Eqn63 appears only with TCRXNS "No", and Extent only with "yes". Neither appears in a
  // vapour-only flash. The grid spells "yes" in lower case and "No" capitalised, and the
  // comparisons use the same spelling.
  const bool vaporOnly = std::string(phases) == "Vapor-Only";
  EXPECT_EQ(std::count(names.begin(), names.end(), "ZQ_Eqn63") != 0,
            !vaporOnly && std::string(reactions) == "No");
  EXPECT_EQ(std::count(names.begin(), names.end(), "Extent") != 0,
            !vaporOnly && std::string(reactions) == "yes");
  // Groups are measured from the run's groupBase. Sorted groups mean the blocks were emitted in
  // order.
  const auto groups = EmittedGroups(*flash, result.groupBase);
  EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end())) << "blocks in order";
}

INSTANTIATE_TEST_SUITE_P(
    Options, EflashOptions,
    ::testing::Combine(::testing::Values("Vapor-Liquid", "Liquid-Only", "Vapor-Only", "Solid-Only"),
                       ::testing::Values("Equation", "SmoothEquation"), ::testing::Values("No", "Yes"),
                       ::testing::Values("yes", "No"), ::testing::Values("Vaporization", "Murphree"),
                       ::testing::Values("No", "Yes")),
    zq::test::GridName{});

TEST_F(Eflash, AReactionThatIsOffSetsItsExtentToZeroAndCallsNoRoutine) {
  ChemistrySpec spec = Brine();
  // Reaction 1, the salt reaction, is switched off.
  spec.reactions[0].status = "Off";
  Instance flash(Flash(spec));
  ASSERT_GE(Drive(*flash).jacPattern, 0);
  const auto names = EmittedNames(*flash);
  EXPECT_EQ(std::count(names.begin(), names.end(), "SaltEquilibrium"), 0);
  // The extent of the reaction that is off is fixed at zero by its own equation.
  EXPECT_EQ(Tree(*flash, "Equilibrium_off"), "EXT(1) = 0");
}

// Without a chemistry named the flash reaches the host's stand-in one, which registers its members; that
// happens when the flash starts sizing its arrays, before the first of them is sized.
TEST_F(Eflash, ReachesItsChemistryBeforeItSizesAnything) {
  Components({"H2O", "NaCl"});
  // No chemistry is named here.
  Instance flash(PROPS_EFLASHFactory());
  const std::size_t mark = zq::test::JournalMark();
  zq::host::Driver().SetDims(*flash);
  const std::vector<std::string> calls =
      zq::test::Trace(mark, {zq::host::Call::AddProperty, zq::host::Call::SetDim});
  ASSERT_FALSE(calls.empty());
  const auto firstSize = std::find_if(
      calls.begin(), calls.end(), [](const std::string& c) { return c.find("SetDim") != std::string::npos; });
  ASSERT_NE(firstSize, calls.end());
  // NRXN must be registered somewhere before the first SetDim. No AddProperty may follow that
  // SetDim.
  EXPECT_NE(std::find(calls.begin(), firstSize, "AddProperty NRXN dir 0"), firstSize)
      << "the chemistry's sets are registered before anything is sized";
  EXPECT_EQ(std::find_if(firstSize, calls.end(),
                         [](const std::string& c) { return c.find("AddProperty") != std::string::npos; }),
            calls.end())
      << *firstSize;
}

// Faults: what the flash cannot reach fails its walks at that site; its assignments skip what they cannot
// reach and still return the base's result.
TEST_F(Eflash, AnUnresolvedChemistryFailsTheEquationsWithoutACrash) {
  Components({"H2O", "NaCl"});
  Instance flash(PROPS_EFLASHFactory());
  // This fault makes the flowsheet leave links unresolved. The drive must report failure through
  // its counts: zero assignments and negative set-up and pattern counts.
  zq::host::Flowsheet::Current().faults.unresolvedLinks = true;
  const zq::host::DriveResult result = Drive(*flash);
  EXPECT_EQ(result.assignments, 0);
  EXPECT_LT(result.setUpEquations, 0);
  EXPECT_LT(result.jacPattern, 0);
}

TEST_F(Eflash, ASaltWithoutASaltReactionFailsWhereItsSaltPhaseIsNeeded) {
  ChemistrySpec spec = Brine();
  // NaCl stays typed "Salt" with no salt reaction, so CSALT(NaCl) keeps its default 0.
  spec.reactions.erase(spec.reactions.begin());  // NaCl stays a salt, CSALT 0
  Instance flash(Flash(spec));
  const zq::host::DriveResult result = Drive(*flash);
  EXPECT_LT(result.setUpEquations, 0);
  EXPECT_LT(result.jacPattern, 0);
  EXPECT_EQ(result.assignments, 0);
}

TEST_F(Eflash, AComponentTheChemistryLacksFailsWhereItsTypeIsNeeded) {
  ChemistrySpec spec = Brine();
  // Brine() without a list has four components, so pop_back removes Cl-.
  spec.components.pop_back();  // the chemistry has no Cl-
  // The list is named after the spec is built, so H+ and OH- are not added. The chemistry's
  // "Short" list holds H2O, NaCl and Na+.
  spec.list = "Short";
  Instance flash(Flash(spec));
  const zq::host::DriveResult result = Drive(*flash);
  EXPECT_EQ(Set(flash->NRXN), "{1}") << "its reactants and products lie in the flash's list";
  EXPECT_LT(result.setUpEquations, 0);
  EXPECT_LT(result.jacPattern, 0);
}

// A refused allocation fails its drive, and only that one: once the host is healthy again the flash
// declares all it did before, over the stand-in chemistry (no chemistry named) set up in full.
TEST_F(Eflash, ARefusedAllocationFailsItsDriveOnly) {
  Components({"A", "B", "C"});
  zq::host::DriveResult healthy;
  // The number of allocations one healthy drive makes sets how many refusals the loop tries.
  long asked = 0;
  {
    // The block scope releases the healthy flash before any refusal is tried.
    Instance flash(PROPS_EFLASHFactory());
    const long before = zq::host::Allocations().allocations;
    healthy = Drive(*flash);
    asked = zq::host::Allocations().allocations - before;
  }
  ASSERT_EQ(healthy.error, "");
  ASSERT_GT(healthy.setUpEquations, 0);
  for (long k = 0; k < asked; ++k) {
    Instance flash(PROPS_EFLASHFactory());
    // Allocation k is the first one refused. The limit is lifted before the retry, so the same
    // instance must then declare exactly what the healthy drive did.
    zq::host::FailAllocationsAfter(k);
    const zq::host::DriveResult refused = Drive(*flash);
    zq::host::FailAllocationsAfter(-1);
    EXPECT_NE(refused.error, "") << "allocation " << k;
    const zq::host::DriveResult again = Drive(*flash);
    EXPECT_EQ(again.error, "") << "allocation " << k;
    EXPECT_EQ(again.setUpEquations, healthy.setUpEquations) << "allocation " << k;
    EXPECT_EQ(again.jacPattern, healthy.jacPattern) << "allocation " << k;
  }
}

// ----------------------------------------------------------------------------------------------------------
// The variant on its enclosing model's properties.

class EflashHolder : public zq::Generated<EflashHolder, ZQ_GENERICMODEL> {
 public:
  // The holder owns the properties the external variant works on. Members registers them with
  // FLASH last, and Dims sizes GEN, XS and Y over the component list.
  EflashHolder() { Construct(); }
  static const char* ZQ_ContainerId() { return "Model EFLASH_HOLDER\tV8.8"; }
  void Members(zq::Registrar& r) {
    r.add(EFFTYPE, "EFFTYPE");
    r.add(GEN, "GEN");
    r.add(HLS, "HLS");
    r.add(HV, "HV");
    r.add(LSF, "LSF");
    r.add(MWV, "MWV");
    r.add(P, "P");
    r.add(RHOV, "RHOV");
    r.add(T, "T");
    r.add(VF, "VF");
    r.add(XS, "XS");
    r.add(Y, "Y");
    r.add(FLASH, "FLASH");
  }
  void Dims(zq::Dimensions& d) {
    d.over(GEN, *ComponentList());
    d.over(XS, *ComponentList());
    d.over(Y, *ComponentList());
  }
  ZQ_EFFICTYPE EFFTYPE{true};
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> GEN;
  ZQ_ENTH_MOL HLS{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_LIQFRACTION LSF{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_PRESSURE P{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_TEMPERATURE T{true};
  ZQ_VAPFRACTION VF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> XS;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_PROPS_EFLASH_EXT FLASH{true};
};

TEST_F(Eflash, TheExternalVariantWorksOnItsHoldersProperties) {
  Components({"H2O", "NaCl", "Na+", "Cl-"});
  MakeChemistry("Brine", Brine());
  Components({"H2O", "NaCl", "Na+", "Cl-"});
  EflashHolder holder;
  holder.FLASH.CHEMISTRYNAME.SetUserValue(WJValue("Brine"));
  // With TCRXNS "No" there are no initial extents, so statement 84 is never recorded.
  holder.FLASH.TCRXNS.SetUserValue(WJValue("No"));
  const zq::host::DriveResult result = Drive(holder);
  ASSERT_GE(result.jacPattern, 0) << result.error;
  std::vector<std::string> names = zq::test::PropertyNames(holder.FLASH);
  // The plain flash registers 80 names. In the variant, the holder's twelve properties follow the
  // six globals, and CHEMISTRYNAME and CHEM come right after them.
  EXPECT_EQ(names.size(), 83u);
  EXPECT_EQ(std::vector<std::string>(names.begin() + 6, names.begin() + 20),
            (std::vector<std::string>{"EFFTYPE", "GEN", "HLS", "HV", "LSF", "MWV", "P", "RHOV", "T", "VF",
                                      "XS", "Y", "CHEMISTRYNAME", "CHEM"}));
  EXPECT_EQ(holder.XS.find("Na+")->v(), 0.25) << "statement 24 on the holder's XS";
  EXPECT_EQ(holder.Y.find("Cl-")->v(), 0.0) << "statement 79 on the holder's Y";
  EXPECT_EQ(holder.T.LOWER().Real(), -253.15);
  EXPECT_EQ(holder.FLASH.ACTC.find("H2O")->UPPER().Real(), 1e30);
  std::vector<std::string> numbered;
  // rfind with position 0 tests whether the string starts with the prefix. Only statements 29, 31,
  // 84 and 85 of the last round are kept.
  for (const std::string& s : zq::test::flash::Statements(result.roundStarts.back()))
    if (s.rfind("29 ", 0) == 0 || s.rfind("31 ", 0) == 0 || s.rfind("84 ", 0) == 0 || s.rfind("85 ", 0) == 0)
      numbered.push_back(s);
  // Statement 85 sets W(1,…) for H2O and the two ions but not for NaCl.
  EXPECT_EQ(numbered,
            (std::vector<std::string>{"29 FLASH.ACTC(H2O)", "29 FLASH.ACTC(NaCl)", "29 FLASH.ACTC(Na+)",
                                      "29 FLASH.ACTC(Cl-)", "31 VF", "85 FLASH.W(1,H2O)", "85 FLASH.W(1,Na+)",
                                      "85 FLASH.W(1,Cl-)"}))
      << "no initial extents";
  const auto emitted = EmittedNames(holder.FLASH);
  // The variant emits ZQ_Eqn62 four times, one per component, with a tree over the holder's GEN.
  EXPECT_EQ(std::count(emitted.begin(), emitted.end(), "ZQ_Eqn62"), 4);
  EXPECT_EQ(std::count(emitted.begin(), emitted.end(), "ZQ_Eqn34"), 1);
  EXPECT_EQ(std::count(emitted.begin(), emitted.end(), "ZQ_Eqn35"), 1);
  EXPECT_EQ(Tree(holder.FLASH, "ZQ_Eqn62"), "/GEN(H2O) = 0");
  zq::test::ExpectWalksAgree(holder);
}

// What one run's assignments from `mark` on handed over: statement number, target (a held flash's "FLASH."
// left out, so that the variant's targets read as the plain flash's) and the value's type code.
struct Numbered {
  // n is the statement number, target is the name, and code is the value's type code. The
  // defaulted == lets whole vectors be compared.
  int n;
  std::string target;
  int code;
  bool operator==(const Numbered&) const = default;
};
void PrintTo(const Numbered& s, std::ostream* out) {
  *out << s.n << " " << s.target << " (" << s.code << ")";
}

std::vector<Numbered> NumberedStatements(std::size_t mark) {
  std::vector<Numbered> out;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.call != zq::host::Call::Assign) continue;
    std::string target = e.name;
    // For example, "FLASH.W(1,H2O)" becomes "W(1,H2O)", the first six characters being removed.
    if (target.rfind("FLASH.", 0) == 0) target.erase(0, 6);
    out.push_back({e.statement, target, e.code});
  }
  return out;
}

class EflashVariants : public Eflash {
 protected:
  // Both flashes on the brine with every option at its default and TCRXNS "No" (no initial extents): the
  // plain flash alone, then the variant in its holder. Their statements of the last round.
  void RunBoth() {
    // Both flashes run with TCRXNS "No", so neither records initial extents.
    Instance flash(Flash(Brine(), {{"TCRXNS", "No"}}));
    const zq::host::DriveResult plainRun = Drive(*flash);
    ASSERT_EQ(plainRun.error, "");
    // roundStarts.back() marks the start of the last round, so only that round's statements are
    // compared.
    plain = NumberedStatements(plainRun.roundStarts.back());
    EflashHolder holder;
    holder.FLASH.CHEMISTRYNAME.SetUserValue(WJValue("Brine"));
    holder.FLASH.TCRXNS.SetUserValue(WJValue("No"));
    const zq::host::DriveResult variantRun = Drive(holder);
    ASSERT_EQ(variantRun.error, "");
    variant = NumberedStatements(variantRun.roundStarts.back());
  }
  std::vector<Numbered> plain, variant;
};

// The variant runs the plain flash's statements on the same targets: those up to 28 with their numbers,
// its own two on ACTC next (29, 30), then every later statement of the plain flash raised by 2.
TEST_F(EflashVariants, TheVariantNumbersEveryLaterStatementOfThePlainFlashTwoHigher) {
  RunBoth();
  std::vector<Numbered> expected;
  for (Numbered s : plain) {
    // For example, plain statement 29 becomes 31, which is the variant's VF. Statements up to 28
    // keep their numbers.
    if (s.n > 28) s.n += 2;
    expected.push_back(s);
  }
  std::vector<Numbered> shared;
  // ACTC belongs only to the variant, so its statements are left out before the comparison.
  for (const Numbered& s : variant)
    if (s.target.rfind("ACTC(", 0) != 0) shared.push_back(s);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(shared, expected);
  auto numbers = [](const std::vector<Numbered>& list, const std::string& prefix) {
    std::vector<int> out;
    for (const Numbered& s : list)
      if (s.target.rfind(prefix, 0) == 0) out.push_back(s.n);
    return out;
  };
  // Under the +2 rule these are the plain flash's statements 9, 71 and 72.
  EXPECT_EQ(numbers(variant, "NRXN"), (std::vector<int>{9, 73, 74}))
      << "emptied, reaction 1 added, 2 removed";
  EXPECT_EQ(numbers(variant, "NSRXN"), (std::vector<int>{10, 75}));
  EXPECT_EQ(numbers(variant, "XIONPROD"), (std::vector<int>{77}));
  // Two statements, 29 and 30, each assign ACTC over the four components.
  EXPECT_EQ(numbers(variant, "ACTC("), (std::vector<int>{29, 29, 29, 29, 30, 30, 30, 30}));
}

// The globals' defaults, statements 1 to 6, with the kinds of their table in both flashes: P_MAX's 500 is
// a real like every bound.
TEST_F(EflashVariants, TheGlobalDefaultsAreTextAndReals) {
  RunBoth();
  const std::vector<Numbered> globals{{1, "GLOBALFLASHBASIS", WJValue::kText},
                                      {2, "GLOBALFLASHSMOOTHTOL", WJValue::kReal},
                                      {3, "P_MAX", WJValue::kReal},
                                      {4, "P_MIN", WJValue::kReal},
                                      {5, "T_MAX", WJValue::kReal},
                                      {6, "T_MIN", WJValue::kReal}};
  // The first six statements of both runs must match the globals in order, target and type code.
  for (const std::vector<Numbered>* run : {&plain, &variant}) {
    ASSERT_GE(run->size(), globals.size());
    EXPECT_EQ(std::vector<Numbered>(run->begin(), run->begin() + 6), globals);
  }
}

}  // namespace
