// The liquid submodels: the default run against their tables, every option they branch on, the
// external-state variant inside an enclosing model, and the faults of the procedure sites.
#include "library/properties/liquid.h"

#include <gtest/gtest.h>

#include <set>

#include "library/frame/allocation.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/case_name.h"

// Factories of the three liquid types. Every test takes its model from one of these, so the
// members and defaults it checks are the ones a factory-made model starts with.
extern "C" ZQ_PROPS_LIQUID* PROPS_LIQUIDFactory();
extern "C" ZQ_PROPS_LIQUID_EXT* PROPS_LIQUID_EXTFactory();
extern "C" ZQ_PROPS_LIQ_ENTR* PROPS_LIQ_ENTRFactory();

namespace {

using zq::test::Equations;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Statements;

// An enclosing model that offers T, P and X to an external-state liquid it holds. Its X is dimensioned
// over the component set unless the test wants it without elements.
class LiquidHolder : public zq::Generated<LiquidHolder, ZQ_GENERICMODEL> {
 public:
  // With complete false, Construct is not called and the members stay unregistered; NewHolder
  // always asks for a complete holder.
  explicit LiquidHolder(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Model TEST_LIQUID_HOLDER\tV8.8"; }
  // The map pairs the liquid's link T with the holder's TEMP. P and X have the same names in both
  // models and get no entry.
  void Members(zq::Registrar& r) {
    r.add(TEMP, "TEMP");
    r.add(P, "P");
    r.add(X, "X");
    r.add(PROPS, "PROPS")->ExternalsMap("T\0TEMP\0");
  }
  // dimensionX is read here, when the dimensions are set. A test that wants X without elements
  // must clear it before SetDims runs, as the last external-state test does.
  void Dims(zq::Dimensions& d) {
    if (dimensionX) d.over(X, *ComponentList());
  }

  bool dimensionX = true;
  ZQ_TEMPERATURE TEMP{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  // The external-state liquid whose T, P and X links reach TEMP, P and X above. Its own statements
  // set the holder's bounds and composition.
  ZQ_PROPS_LIQUID_EXT PROPS{true};
};

class Liquid : public zq::test::PropertyTest {
 protected:
  // The holder is built complete, and its reference is taken here, before the returned Instance
  // holds it.
  static Instance<LiquidHolder> NewHolder() {
    LiquidHolder* holder = zq::New<LiquidHolder>(true);
    holder->AddRef();
    return Instance<LiquidHolder>(holder);
  }
};

// Each list is what Equations hands over under one method, in order. The density relation RHOM /
// MW - RHO is written as a residual and names no procedure.
const std::vector<std::string> kRigorous = {"Rig_enth_mol_liq@1 WJ55IF_gpidlhx mode 0 list flag 0",
                                            "Rig_dens_mol_liq@1 WJ55IF_gpidlmx mode 0 list flag 0",
                                            "Rig_molweight@1 WJ55IF_gpi0wx mode 0 list flag 0",
                                            "Rig_dens_mass_liq@1: RHOM / MW - RHO"};
// Under the polymer option, the generated ZQ_Eqn3 and ZQ_Eqn4 replace the rigorous enthalpy and
// molar-density rows. Molecular weight and the density relation stay rigorous.
const std::vector<std::string> kPolymer = {
    "ZQ_Eqn3@1 WJ55IF_gpipenth mode 0 list flag 0", "ZQ_Eqn4@1 WJ55IF_gpipden mode 0 list flag 0",
    "Rig_molweight@1 WJ55IF_gpi0wx mode 0 list flag 0", "Rig_dens_mass_liq@1: RHOM / MW - RHO"};
// The local fit starts with its parameter row, which is listed with mode 5 and flag 1. The rows
// after it are unlisted.
const std::vector<std::string> kLocal = {
    "Loc_Params@1 WJ55IF_gpllpr mode 5 list flag 1", "Loc_enth_mol_liq@1 WJ55IF_wvqlex mode 0 nolist flag 0",
    "Loc_dens_mass_liq@1 WJ55IF_wvqldx mode 0 nolist flag 0",
    "Loc_molweight@1 WJ55IF_wvq0wx mode 0 nolist flag 0", "Loc_dens_mol_liq@1: RHOM / MW - RHO"};
// The entropy variant puts its rigorous entropy row after the molar density and before the
// molecular weight.
const std::vector<std::string> kRigorousEntropy = {"Rig_enth_mol_liq@1 WJ55IF_gpidlhx mode 0 list flag 0",
                                                   "Rig_dens_mol_liq@1 WJ55IF_gpidlmx mode 0 list flag 0",
                                                   "Rig_entr_mol_liq@1 WJ55IF_gpidlsx mode 0 list flag 0",
                                                   "Rig_molweight@1 WJ55IF_gpi0wx mode 0 list flag 0",
                                                   "Rig_dens_mass_liq@1: RHOM / MW - RHO"};
// The polymer rows here are numbered 4 to 6 rather than 3 and 4, because the entropy type's
// generated names come from its own positions.
const std::vector<std::string> kPolymerEntropy = {
    "ZQ_Eqn4@1 WJ55IF_gpipenth mode 0 list flag 0", "ZQ_Eqn5@1 WJ55IF_gpipden mode 0 list flag 0",
    "ZQ_Eqn6@1 WJ55IF_gpipent mode 0 list flag 0", "Rig_molweight@1 WJ55IF_gpi0wx mode 0 list flag 0",
    "Rig_dens_mass_liq@1: RHOM / MW - RHO"};
// Entropy adds a second parameter row right after Loc_Params, and its entropy row comes last,
// after the density relation.
const std::vector<std::string> kLocalEntropy = {"Loc_Params@1 WJ55IF_gpllpr mode 5 list flag 1",
                                                "Loc_entr_par@1 WJ55IF_gpllsp mode 5 list flag 1",
                                                "Loc_enth_mol_liq@1 WJ55IF_wvqlex mode 0 nolist flag 0",
                                                "Loc_dens_mass_liq@1 WJ55IF_wvqldx mode 0 nolist flag 0",
                                                "Loc_molweight@1 WJ55IF_wvq0wx mode 0 nolist flag 0",
                                                "Loc_dens_mol_liq@1: RHOM / MW - RHO",
                                                "Loc_entr_mol_liq@1 WJ55IF_wvqlsx mode 0 nolist flag 0"};

// What each variant registers after the limits, with the description it gives: the external-state
// variant's links first, in the order of their names and without descriptions; the entropy variant's S and
// DSID_ENTR in their places among the others.
TEST_F(Liquid, EachVariantRegistersItsMembersInItsOrder) {
  // Lists each registered property as name, or as name -- description. It leaves out the limits
  // and the global mode, which the default run shows registered first.
  auto described = [](const ZQ_ModelType& m) {
    std::vector<std::string> out;
    for (const ZQ_Containable* p : m.Properties()) {
      const std::string name = p->Name();
      if (std::set<std::string>{"GLOBALPROPMODE", "P_MAX", "P_MIN", "T_MAX", "T_MIN"}.count(name) != 0)
        continue;
      // A null description is taken as empty, so the property is listed by name alone.
      const std::string description = p->Description() == nullptr ? "" : p->Description();
      out.push_back(description.empty() ? name : name + " -- " + description);
    }
    return out;
  };
  using Names = std::vector<std::string>;
  // The polymer members that each variant ends with, appended by With.
  const Names polymer = {"POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"};
  const std::string propmode = "PROPMODE -- Property calculation method";
  Instance plain(PROPS_LIQUIDFactory());
  EXPECT_EQ(described(*plain),
            zq::test::With(Names{propmode, "T", "P", "X", "H", "RHO", "MW", "RHOM", "DSID"}, polymer));
  // The external variant lists its links P, T and X first, ahead of PROPMODE, and none of them
  // carries a description.
  Instance external(PROPS_LIQUID_EXTFactory());
  EXPECT_EQ(described(*external),
            zq::test::With(Names{"P", "T", "X", propmode, "H", "RHO", "MW", "RHOM", "DSID"}, polymer));
  // S goes between MW and RHOM, and DSID_ENTR goes after DSID.
  Instance entropy(PROPS_LIQ_ENTRFactory());
  EXPECT_EQ(described(*entropy),
            zq::test::With(Names{propmode, "T", "P", "X", "H", "RHO", "MW", "S", "RHOM", "DSID", "DSID_ENTR"},
                           polymer));
}

TEST_F(Liquid, DefaultRunFollowsTheTables) {
  Instance m(PROPS_LIQUIDFactory());
  // All properties in registration order, including the limits and the global mode.
  std::vector<std::string> names = zq::test::PropertyNames(*m);
  EXPECT_EQ(names, (std::vector<std::string>{"GLOBALPROPMODE", "P_MAX", "P_MIN", "T_MAX", "T_MIN", "PROPMODE",
                                             "T", "P", "X", "H", "RHO", "MW", "RHOM", "DSID", "POLYMERPROP",
                                             "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"}));
  // Dimensions come first, so that X has its three elements when statement 11 gives each of them
  // 1/3.
  m->SetDims();
  std::size_t mark = JournalMark();
  // Zero is a successful run; the journal from mark then holds the statements it executed.
  EXPECT_EQ(m->ExecuteAssignments(5, 2), 0);
  // Statement 11 is journaled once per element. With components A, B and C, each X is 1/3, printed
  // as 0.3333333333333333.
  EXPECT_EQ(Statements(mark),
            (std::vector<std::string>{
                "stmt 1 GLOBALPROPMODE := \"Rigorous\"", "stmt 2 P_MAX := 500", "stmt 3 P_MIN := 1e-5",
                "stmt 4 T_MAX := 9726.85", "stmt 5 T_MIN := -253.15", "stmt 6 PROPMODE := \"Rigorous\"",
                "stmt 7 T.LOWER := -253.15", "stmt 8 T.UPPER := 9726.85", "stmt 9 P.LOWER := 1e-5",
                "stmt 10 P.UPPER := 500", "stmt 11 X(A) := 0.3333333333333333",
                "stmt 11 X(B) := 0.3333333333333333", "stmt 11 X(C) := 0.3333333333333333",
                "stmt 12 POLYMERPROP := \"No\"", "stmt 13 SEGMENTS := {}"}));
  // Four equations, one per row of kRigorous; JacPattern below must count the same four.
  EXPECT_EQ(m->SetUpEquations(), 4);
  // H and RHO: T, P and three X plus the output; MW: three X plus the output; RHOM / MW = RHO: three.
  EXPECT_EQ(zq::test::NonZeros(*m), 6 + 6 + 4 + 3);
  EXPECT_EQ(zq::test::JacPattern(*m), 4);
  EXPECT_EQ(Equations(*m), kRigorous);
}

// One row of the option table: the global method, the user's POLYMERPROP, the list expected of the
// plain and external types, and the list expected of the entropy type.
struct OptionCase {
  const char* globalMode;
  const char* polymer;  // POLYMERPROP as a user sets it, or null for the type's own "No"
  const std::vector<std::string>* liquid;
  const std::vector<std::string>* entropy;
};
// Lets gtest print the whole case in failure messages instead of raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "globalMode", c.globalMode, "polymer", c.polymer, "liquid", *c.liquid, "entropy",
                        *c.entropy);
}

class LiquidOptions : public Liquid, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(LiquidOptions, SelectTheirProceduresAlikeInAllThreeTypes) {
  const OptionCase& c = GetParam();
  {
    SCOPED_TRACE("PROPS_LIQUID");
    Instance m(PROPS_LIQUIDFactory());
    // The global method is set once, here. It is still in force when the holder and the entropy
    // model are made in the blocks below, which do not set it again.
    SetGlobal("GLOBALPROPMODE", WJValue(c.globalMode));
    if (c.polymer != nullptr) SetUser(&m->POLYMERPROP, WJValue(c.polymer));
    // The walks run before Equations is read, and Equations lists what they handed over.
    zq::test::ExpectWalksAgree(*m);
    EXPECT_EQ(Equations(*m), *c.liquid);
    EXPECT_EQ(m->OwnEqnCount(), static_cast<int>(c.liquid->size()));
  }
  {
    SCOPED_TRACE("PROPS_LIQUID_EXT inside a holder");
    // The static group counter is zeroed before each later model, so the count left by the model
    // before does not carry into this one.
    ZQ_ModelType::m_stLastGroup = 0;
    Instance holder = NewHolder();
    // POLYMERPROP is set on the held liquid, since the holder has no member of that name.
    if (c.polymer != nullptr) SetUser(&holder->PROPS.POLYMERPROP, WJValue(c.polymer));
    zq::test::ExpectWalksAgree(*holder);
    EXPECT_EQ(Equations(holder->PROPS), *c.liquid);
  }
  {
    SCOPED_TRACE("PROPS_LIQ_ENTR");
    ZQ_ModelType::m_stLastGroup = 0;
    Instance m(PROPS_LIQ_ENTRFactory());
    if (c.polymer != nullptr) SetUser(&m->POLYMERPROP, WJValue(c.polymer));
    zq::test::ExpectWalksAgree(*m);
    EXPECT_EQ(Equations(*m), *c.entropy);
  }
}

// Matching ignores case ("RIGOROUS", "nO"). An empty global method gives the local rows.
// POLYMERPROP "yes" gives the polymer rows even under Local, while "Perhaps" gives them under
// Rigorous but leaves Local unchanged.
INSTANTIATE_TEST_SUITE_P(Table, LiquidOptions,
                         ::testing::Values(OptionCase{"Rigorous", nullptr, &kRigorous, &kRigorousEntropy},
                                           OptionCase{"RIGOROUS", "nO", &kRigorous, &kRigorousEntropy},
                                           OptionCase{"Local", nullptr, &kLocal, &kLocalEntropy},
                                           OptionCase{"", nullptr, &kLocal, &kLocalEntropy},
                                           OptionCase{"Local", "yes", &kPolymer, &kPolymerEntropy},
                                           OptionCase{"Rigorous", "Perhaps", &kPolymer, &kPolymerEntropy},
                                           OptionCase{"Local", "Perhaps", &kLocal, &kLocalEntropy}),
                         zq::test::NameBy([](const OptionCase& c) {
                           // Each instance is named by its method and its polymer value, so a
                           // failure names its table row.
                           return zq::test::NameOf(c.globalMode, "Polymer", c.polymer);
                         }));

TEST_F(Liquid, LocalEntropyReadsOnlyItsOwnCoefficientSet) {
  Instance m(PROPS_LIQ_ENTRFactory());
  SetGlobal("GLOBALPROPMODE", WJValue("Local"));
  zq::test::ExpectWalksAgree(*m);
  // Each emission's tokens are joined with a leading space. A search for "DSID " with its trailing
  // space therefore does not match DSID_ENTR.
  for (const zq::host::Emitted& e : m->Emissions()) {
    std::string terms;
    for (const auto& t : e.tokens) terms += " " + t.text;
    if (e.name == "Loc_entr_mol_liq") {
      EXPECT_NE(terms.find("DSID_ENTR"), std::string::npos);
      EXPECT_EQ(terms.find("DSID "), std::string::npos) << terms;
    }
    // The enthalpy, density and weight rows read the shared DSID set only.
    if (e.name == "Loc_enth_mol_liq" || e.name == "Loc_dens_mass_liq" || e.name == "Loc_molweight") {
      EXPECT_EQ(terms.find("DSID_ENTR"), std::string::npos) << e.name << terms;
    }
  }
}

TEST_F(Liquid, ExternalStateActsOnTheEnclosingModel) {
  // Four components, so the liquid's statement 11 gives each of the holder's X the value 1/4 =
  // 0.25.
  Components({"A", "B", "C", "D"});
  Instance holder = NewHolder();
  std::size_t mark = JournalMark();
  zq::host::Driver().SetDims(*holder);
  // Only SetDim calls are traced; the holder sizes X through its own Dims.
  for (const std::string& line : zq::test::Trace(mark, {zq::host::Call::SetDim}))
    EXPECT_EQ(line.find("PROPS.X"), std::string::npos) << "the submodel never sizes the linked X: " << line;
  zq::test::ExpectWalksAgree(*holder);
  // These bounds come from the liquid's statements 7 to 10, which act through its links on TEMP
  // and P.
  EXPECT_EQ(holder->TEMP.LOWER().Real(), -253.15);
  EXPECT_EQ(holder->TEMP.UPPER().Real(), 9726.85);
  EXPECT_EQ(holder->P.LOWER().Real(), 1e-05);
  EXPECT_EQ(holder->P.UPPER().Real(), 500.0);
  for (const char* c : {"A", "B", "C", "D"}) EXPECT_EQ(holder->X(c).Real(), 0.25) << c;
  // The procedure arguments are the holder's variables.
  const auto& emitted = holder->PROPS.Emissions();
  // Stops here on an empty list, so front() is never read from it.
  ASSERT_FALSE(emitted.empty());
  std::string terms;
  for (const auto& t : emitted.front().tokens) terms += " " + t.text;
  // The first site's arguments carry TEMP, the holder's name for T.
  EXPECT_NE(terms.find("TEMP"), std::string::npos) << terms;
}

TEST_F(Liquid, ExternalStateWithoutEnclosingModelDeclaresNothing) {
  Instance m(PROPS_LIQUID_EXTFactory());
  m->SetDims();
  std::size_t mark = JournalMark();
  // The run still succeeds, skipping the statements that have no enclosing variable to act on.
  EXPECT_EQ(m->ExecuteAssignments(5, 2), 0);
  for (const std::string& s : Statements(mark)) {
    // Each entry starts with "stmt " (five characters). stoi reads the number up to the next
    // space, so "stmt 11 X(A) := ..." gives 11.
    int n = std::stoi(s.substr(5));
    // In the default run, statements 7 to 11 are the bounds on T and P and the composition X.
    EXPECT_TRUE(n < 7 || n > 11) << "statements on the missing T, P and X are skipped: " << s;
  }
  mark = JournalMark();
  // Both walks fail with a negative count, and the trace shows that neither set group limits nor
  // added an equation.
  EXPECT_LT(m->SetUpEquations(), 0);
  EXPECT_LT(zq::test::JacPattern(*m), 0);
  EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::SetGroupLimits, zq::host::Call::AddEquation}),
            std::vector<std::string>{});
}

TEST_F(Liquid, ExternalCompositionWithoutElementsFailsBothWalksAtTheFirstSite) {
  Instance holder = NewHolder();
  // Cleared before SetDims, which is when Dims reads it, so X gets no elements.
  holder->dimensionX = false;
  zq::host::Driver driver;
  driver.SetDims(*holder);
  std::size_t mark = JournalMark();
  holder->PROPS.ExecuteAssignments(5, 2);
  // The eight-character prefix, with its space, matches statement 11 only and not 110 to 119.
  for (const std::string& s : Statements(mark)) EXPECT_NE(s.substr(0, 8), "stmt 11 ") << s;
  mark = JournalMark();
  // Both walks fail at the first site, before any group limits or equation reach the host.
  EXPECT_LT(holder->PROPS.SetUpEquations(), 0);
  EXPECT_LT(zq::test::JacPattern(holder->PROPS), 0);
  EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::SetGroupLimits, zq::host::Call::AddEquation}),
            std::vector<std::string>{});
}

// A refused allocation anywhere in JacPattern fails it at that site: the equations before it are handed
// over, none after, and never a success with fewer equations than SetUpEquations counted.
TEST_F(Liquid, RefusedAllocationInJacPatternFailsTheWalkAtThatSite) {
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    Instance m(PROPS_LIQ_ENTRFactory());
    SetGlobal("GLOBALPROPMODE", WJValue(mode));
    zq::test::ExpectWalksAgree(*m);
    // The full list from a walk with no refusal; each failing run is compared against it.
    const std::vector<std::string> all = Equations(*m);
    const int count = static_cast<int>(all.size());
    bool reachedTheEnd = false;
    // n is the number of allocations allowed before refusal. The loop stops at the first n that
    // lets the walk finish, trying at most 400.
    for (int n = 0; n < 400 && !reachedTheEnd; ++n) {
      zq::host::FailAllocationsAfter(n);
      const int result = zq::test::JacPattern(*m);
      // Refusal is switched off again at once, so that Equations below can allocate.
      zq::host::FailAllocationsAfter(-1);
      const std::vector<std::string> handed = Equations(*m);
      // A success must report the whole count and hand over every row.
      if (result >= 0) {
        EXPECT_EQ(result, count) << "after " << n << " allocations";
        EXPECT_EQ(handed, all);
        reachedTheEnd = true;
      } else {
        // A failure hands over strictly fewer rows, and they are the leading rows of the full
        // list, in order.
        ASSERT_LT(handed.size(), all.size());
        EXPECT_EQ(handed, std::vector<std::string>(all.begin(), all.begin() + handed.size()));
      }
    }
    // Fails if even 400 allowed allocations never let the walk complete.
    EXPECT_TRUE(reachedTheEnd);
  }
}

}  // namespace
