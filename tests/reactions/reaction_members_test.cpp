// The members of the reaction models as their hosts see them: each type's properties in registration order
// with their descriptions, the internal sets just before the arrays they size, and the identity a type
// answers to. Each table is written out here, never read from the type under test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/heat_of_reaction.h"
#include "tests/support/harness.h"

extern "C" {
// Each factory below gets its own entry in Cases, which upcasts the result to ZQ_ModelType* so
// that one table can hold all eight types; the tests further down also call two of them directly.
ZQ_MF2CONC* MF2CONCFactory();
ZQ_CALCCONC* CALCCONCFactory();
ZQ_CALCKEQ* CALCKEQFactory();
ZQ_CALCDHRXN* CALCDHRXNFactory();
ZQ_GLHHWCLSDIST* GLHHWCLSDISTFactory();
ZQ_KVXCLSDISTUNION* KVXCLSDISTUNIONFactory();
ZQ_KVXRXNBASECFGMODEL* KVXRXNBASECFGMODELFactory();
ZQ_KVXRXNCFGMODEL* KVXRXNCFGMODELFactory();
}

namespace {

using Members = std::vector<std::string>;  // "NAME" or "NAME: description"

// The id is the exact description string that the type must report, and also a name the type must
// derive from. The members list the expected properties in registration order, in the "NAME" or
// "NAME: description" form of Members.
struct TypeCase {
  const char* id;
  ZQ_ModelType* (*factory)();
  Members members;
};

// This one description is shared by four properties: ISUBCLS and ICLSCONCTYPE of GLHHWCLSDIST, and
// ICLS and ICLSCONCTYPE of KVXCLSDISTUNION.
const char* kInternal = "KVX internal parameter; do not modify.";

// The table is built fresh on each call. The text is copied into a std::string first so that
// expressions such as "ISUBCLS: " + internal concatenate; adding two const char* pointers would
// not compile.
std::vector<TypeCase> Cases() {
  const std::string internal = kInternal;
  return {
      {"Model MF2CONC\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(MF2CONCFactory()); },
       {"BAR_TO_N_M2", "KMOLE_TO_MOLE", "WATERID: Water component ID", "ICFG", "IRXNCFGMODEL", "P", "T",
        "P_REF", "PHASE: Phase of Conc", "CBASIS: Concentration basis used in Conc", "Z", "CONC", "RHO", "MW",
        "FUGA_COEFF_VAP", "FUGA_COEFF_LIQ", "GAMMA"}},
      {"Model CALCCONC\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(CALCCONCFactory()); },
       {"DRVFORCE", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "Z", "IRXNCFG"}},
      {"Model CALCKEQ\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(CALCKEQFactory()); },
       {"C_TO_K",
        "GJ_TO_KJ",
        "HR_TO_S",
        "R: Ideal gas constant (kJ/kmol/k)",
        "CLSDIST",
        "ICFG",
        "ICLS",
        "IRXN",
        "IRXNCFGMODEL",
        "IRXNCONCTYPE",
        "ISUBCLS",
        "KEQ",
        "LNKEQ",
        "T",
        "IRXNCFG",
        "P_REF",
        "EPS",
        "G_0",
        "DG_0",
        "ZEQ",
        "TEQ: Temperature at which equilibrium constant is computed",
        "STOIC_COEF"}},
      {"Model GLHHWCLSDIST\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(GLHHWCLSDISTFactory()); },
       {"BAR_TO_N_M2",
        "C_TO_K",
        "CATEFF",
        "DRVFORCE",
        "HOLDUP",
        "ICFG",
        "ICLS",
        "IRXNCFGMODEL",
        "MW",
        "P",
        "RHO",
        "T",
        "Z",
        "IRXNCFG",
        "ISUBCLS: " + internal,
        "ICLSCONCTYPE: " + internal,
        "ADSTERMSET: Set for adsorption terms",
        "ACTIVECOMPS",
        "CONCUSER: Concentration is user-specified units",
        "LNKADS",
        "KADS",
        "ADSEXPRESS",
        "ADSSCALE: Scaling factor for the adsorption expression",
        "KADTERMSCALE: Scaling factor for kadterm",
        "ADSCOMPDRVFORCETERM"}},
      {"Model KVXCLSDISTUNION\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(KVXCLSDISTUNIONFactory()); },
       {"CATEFF", "DRVFORCE", "HOLDUP", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "T", "Z", "IRXNCFG",
        "ICLS: " + internal, "ICLSCONCTYPE: " + internal, "ZQ_GLHHW_SET1", "GLHHW"}},
      {"Model KVXRXNBASECFGMODEL\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(KVXRXNBASECFGMODELFactory()); },
       {"IRXNCFG", "MWS", "BEDVOIDAGE", "CATDENSITY",
        "DHRXNREF: Heat of reaction at specified reference conditions",
        "DHRXNCORR: Heat of reaction correction(0 if no heat of reaction specified)",
        "DHRXNCORRPHASE: Heat of reaction correction in each phase", "PROPOPTION",
        "CPMC: component mass capacity", "T", "COMPPRIMARYPHASE",
        "HREACTION: Calculated heat of reaction for simple properties"}},
      {"Model KVXRXNCFGMODEL\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(KVXRXNCFGMODELFactory()); },
       {"IRXNCFG",
        "MWS",
        "BEDVOIDAGE",
        "CATDENSITY",
        "DHRXNREF: Heat of reaction at specified reference conditions",
        "DHRXNCORR: Heat of reaction correction(0 if no heat of reaction specified)",
        "DHRXNCORRPHASE: Heat of reaction correction in each phase",
        "PROPOPTION",
        "CPMC: component mass capacity",
        "T",
        "COMPPRIMARYPHASE",
        "HREACTION: Calculated heat of reaction for simple properties",
        "RXNACT",
        "TOTALACT",
        "HOMFRACREAC: Fraction varied by Homotopy when initializing reactions",
        "RXNSTATUS",
        "CALCHEATOFREACTION",
        "ZQ_CALCDHRXN_SET1",
        "CALCDHRXN",
        "POWMETHOD",
        "EPSPOW"}},
      {"Model CALCDHRXN\tV8.8",
       [] { return static_cast<ZQ_ModelType*>(CALCDHRXNFactory()); },
       {"C_TO_K",
        "DHRXNCORR",
        "DHRXNCORRPHASE",
        "DHRXNREF",
        "HREACTION",
        "IRXNCFG",
        "IRXN",
        "DHPROP",
        "HREAC: Enthalpy of mixture containing reactants at stoichiometric composition",
        "HPROD: Enthalpy of mixture containing products at stoichiometric composition",
        "ZREAC: Mole fractions in mixture containing reactants at stoichiometric composition",
        "ZPROD: Mole fractions in mixture containing products at stoichiometric composition",
        "SUMREAC: Sum of reactant stoichiometric coefficients",
        "SUMPROD: Sum of product stoichiometric coefficients",
        "INERTS: component id of inerts",
        "PROPOPTION",
        "CPMC: component mass capacity",
        "MWC: Component molar weights",
        "T",
        "COMPPRIMARYPHASE"}},
  };
}

class ReactionMembers : public zq::test::HostTest {};

// For each case, this builds an instance and checks its identity, then renders every registered
// property the same way the table is written and compares the two lists. SCOPED_TRACE tags each
// failure with the id of the type that caused it.
TEST_F(ReactionMembers, AreRegisteredInTheirOrderWithTheirDescriptions) {
  for (const TypeCase& c : Cases()) {
    SCOPED_TRACE(c.id);
    zq::test::Instance model(c.factory());
    ASSERT_NE(model.object, nullptr);
    // The comparison is exact, including the tab between the model name and its version.
    EXPECT_STREQ(model->ZQ_DefaultDESCRIPTION(), c.id);
    EXPECT_TRUE(model->ContainerDerivesFrom(c.id));
    Members registered;
    // A property whose description is empty (its first character is '\0') is rendered as its bare
    // name, for example "ICFG". Any other property gets the name, a colon and the description, for
    // example "WATERID: Water component ID".
    for (ZQ_Containable* p : model->Properties())
      registered.push_back(*p->Description() != '\0' ? std::string(p->Name()) + ": " + p->Description()
                                                     : std::string(p->Name()));
    // Comparing whole vectors checks the count, the order and every description all at once, so a
    // missing, extra or reordered property fails here.
    EXPECT_EQ(registered, c.members);
  }
}

// The full configuration model must answer to its base's identity, but the reverse must not hold.
TEST_F(ReactionMembers, TheFullConfigurationModelIsAlsoItsBase) {
  zq::test::Instance model(KVXRXNCFGMODELFactory());
  // The query is written in lower case, so it passes only if ContainerDerivesFrom matches names
  // without regard to case.
  EXPECT_TRUE(model->ContainerDerivesFrom("model kvxrxnbasecfgmodel\tv8.8"));
  zq::test::Instance base(KVXRXNBASECFGMODELFactory());
  EXPECT_FALSE(base->ContainerDerivesFrom("Model KVXRXNCFGMODEL\tV8.8"));
}

// The walks run on the original first, so that the counts compared after the assignment come from
// that model rather than from a fresh instance.
TEST_F(ReactionMembers, CopiesCarryTheKeptCountsOfEveryLevel) {
  zq::test::Instance model(KVXRXNCFGMODELFactory());
  zq::test::ExpectWalksAgree(*model);
  ZQ_KVXRXNCFGMODEL copy(false);
  copy = *model;
  EXPECT_EQ(copy.GroupBase(), model->GroupBase());
  EXPECT_EQ(copy.OwnEqnCount(), model->OwnEqnCount());
  // Qualifying the call reaches the base level's own GroupBase, so a copy that carried only the
  // outer level's counts would fail here.
  EXPECT_EQ(copy.ZQ_KVXRXNBASECFGMODEL::GroupBase(), model->ZQ_KVXRXNBASECFGMODEL::GroupBase());
}

// Each array must produce an element whose properties are already registered. The caller owns that
// element and deletes it.
TEST_F(ReactionMembers, ArraysMakeCompleteElements) {
  ZQ_ARRAY_I<ZQ_CALCKEQ, ZQ_CALCKEQ> keq;
  ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC> converters;
  ZQ_ARRAY_I<ZQ_GLHHWCLSDIST, ZQ_GLHHWCLSDIST> subclasses;
  for (ZQ_Type* element : {keq.NewElement(), converters.NewElement(), subclasses.NewElement()}) {
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(static_cast<ZQ_ModelType*>(element)->Properties().empty());
    delete element;
  }
  // When the first allocation is refused, NewElement must return null rather than a partly built
  // element. Passing -1 lifts the limit again so that later tests allocate normally.
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(keq.NewElement(), nullptr);
  zq::host::FailAllocationsAfter(-1);
}

}  // namespace
