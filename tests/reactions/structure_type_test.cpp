// A generated structure type on the host's generic structure base: what it registers, that it hands over
// no equation and passes its base's results on, the identifiers it answers to, and the wrappers that
// reach it: by-name references, replaceable members and externals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "library/frame/links.h"
#include "library/reactions/attribute_base.h"
#include "tests/reactions/statement_rows.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

// The factories are called directly, so a test gets a complete instance, or null once allocation
// is made to fail.
extern "C" ZQ_KVXRXNATTRDEF* KVXRXNATTRDEFFactory();
extern "C" ZQ_RXNCLSDEFSTRUCT* RXNCLSDEFSTRUCTFactory();

namespace {

using zq::test::PropertyNames;

using zq::host::Call;
using zq::test::Instance;
using zq::test::JournalMark;
using zq::test::Trace;

using StructureType = zq::test::HostTest;

// The root registers no property. The class definition registers only RXNCLASS, with an empty
// description, PowerLaw as its default and a valid set of five class names listed alphabetically.
TEST_F(StructureType, TheRootRegistersNothingAndTheClassDefinitionItsClass) {
  Instance root(KVXRXNATTRDEFFactory());
  EXPECT_TRUE(PropertyNames(*root).empty());

  Instance definition(RXNCLSDEFSTRUCTFactory());
  EXPECT_EQ(PropertyNames(*definition), std::vector<std::string>{"RXNCLASS"});
  EXPECT_STREQ(definition->RXNCLASS.Description(), "");
  EXPECT_STREQ(definition->RXNCLASS.v(), "PowerLaw");
  EXPECT_EQ(definition->RXNCLASS.ZQ_VALIDValue().ToText(),
            R"({"Custom", "Equil", "GLHHW", "LHHW", "PowerLaw"})");
}

TEST_F(StructureType, AssignmentsIssueNoStatementAndPassTheBaseResultOn) {
  Instance definition(RXNCLSDEFSTRUCTFactory());
  auto& faults = zq::host::Flowsheet::Current().faults;
  // These faults make the generic base run its ExecuteAssignments and answer -4. The structure
  // must hand that back unchanged and journal no Assign of its own.
  faults.baseExecuteAssignments = true;
  faults.executeAssignmentsResult = -4;
  std::size_t mark = JournalMark();
  EXPECT_EQ(definition->ExecuteAssignments(100, 0), -4);
  EXPECT_TRUE(zq::test::StatementRows(mark).empty());
  EXPECT_STREQ(definition->RXNCLASS.v(), "PowerLaw") << "the class keeps its type default";
}

// Each case pairs the base's answer with what SetUpEquations and JacPattern return. The cases show
// that zero, positive and negative answers all pass through unchanged.
struct BaseAnswer {
  int base;      // what the generic base answers from SetUpEquations and JacPattern
  int expected;  // what each level hands back
};
void PrintTo(const BaseAnswer& c, std::ostream* out) { *out << "base " << c.base; }

class StructureEquations : public StructureType, public ::testing::WithParamInterface<BaseAnswer> {};

TEST_P(StructureEquations, NoLevelDeclaresAnythingOfItsOwn) {
  const BaseAnswer& c = GetParam();
  Instance definition(RXNCLSDEFSTRUCTFactory());
  auto& faults = zq::host::Flowsheet::Current().faults;
  faults.baseSetUpEquations = true;
  faults.setUpEquationsResult = c.base;
  faults.baseJacPattern = true;
  faults.jacPatternResult = c.base;
  // The last group is set before the calls, so GroupBase can be checked as 6 afterwards whenever
  // the base answers with a count that is not negative.
  ZQ_ModelType::m_stLastGroup = 6;
  std::size_t mark = JournalMark();
  EXPECT_EQ(definition->SetUpEquations(), c.expected);
  EXPECT_EQ(zq::test::JacPattern(*definition), c.expected);
  std::vector<std::string> expected;
  // With a negative answer no SetLocalEqnCount is traced. ResetExpressions is traced twice in
  // every case.
  if (c.base >= 0) {
    // Each level reports the running count it got from the level below.
    expected = {"SetLocalEqnCount(" + std::to_string(c.base) + ")",
                "SetLocalEqnCount(" + std::to_string(c.base) + ")"};
    EXPECT_EQ(definition->GroupBase(), 6);
  }
  expected.push_back("ResetExpressions");
  expected.push_back("ResetExpressions");
  // Only these calls are kept from the journal after the mark. None of SetGroupLimits, AddNonZero,
  // AddEquation or AddOp may show, because the structure declares nothing itself.
  EXPECT_EQ(Trace(mark, {Call::SetGroupLimits, Call::AddNonZero, Call::SetLocalEqnCount,
                         Call::ResetExpressions, Call::AddEquation, Call::AddOp}),
            expected);
  // Both own counts are zero, so Residuals and Jacobian return 0 even with null buffers and write
  // nothing.
  EXPECT_EQ(definition->OwnEqnCount(), 0);
  EXPECT_EQ(definition->OwnNonZeroCount(), 0);
  EXPECT_EQ(definition->Residuals(nullptr, 0, 0), 0);
  EXPECT_EQ(definition->Jacobian(nullptr, 0, 0), 0);
}

// A minus sign cannot appear in a test name, so -2 is spelled "AnswerMinus2".
INSTANTIATE_TEST_SUITE_P(Base, StructureEquations,
                         ::testing::Values(BaseAnswer{0, 0}, BaseAnswer{5, 5}, BaseAnswer{-2, -2}),
                         zq::test::NameBy([](const BaseAnswer& c) {
                           return (c.base < 0 ? "AnswerMinus" : "Answer") + std::to_string(std::abs(c.base));
                         }));

struct Derivation {
  bool definition;  // asked of the class definition, else of the root
  const char* id;
  bool expected;
};
// Only the first tab is printed as "\t", which keeps the printed id on one line.
void PrintTo(const Derivation& c, std::ostream* out) {
  std::string id = c.id;
  if (std::size_t tab = id.find('\t'); tab != std::string::npos) id.replace(tab, 1, "\\t");
  *out << (c.definition ? "definition asked " : "root asked ") << id;
}

class Identifiers : public StructureType, public ::testing::WithParamInterface<Derivation> {};

TEST_P(Identifiers, AreComparedWithoutRegardToCaseAndFallBackToTheBase) {
  const Derivation& c = GetParam();
  Instance root(KVXRXNATTRDEFFactory());
  Instance definition(RXNCLSDEFSTRUCTFactory());
  // The cast gives both branches of the conditional the same type, ZQ_ModelType&.
  ZQ_ModelType& asked = c.definition ? static_cast<ZQ_ModelType&>(*definition) : *root;
  EXPECT_EQ(asked.ContainerDerivesFrom(c.id), c.expected);
}

// The root answers its own id and the host base's id in any case, but not the definition's. The
// definition answers its own id, the root's and the base's. A blank in place of the tab never
// matches.
INSTANTIATE_TEST_SUITE_P(Family, Identifiers,
                         ::testing::Values(Derivation{false, "Structure KVXRXNATTRDEF\tV8.8", true},
                                           Derivation{false, "structure kvxrxnattrdef\tv8.8", true},
                                           Derivation{false, "Structure RXNCLSDEFSTRUCT\tV8.8", false},
                                           Derivation{false, "Structure GENERICSTRUCTURE\tV8.8",
                                                      true},  // the host base's own
                                           Derivation{true, "structure genericstructure\tv8.8", true},
                                           Derivation{true, "structure kvxrxnattrdef\tv8.8", true},
                                           Derivation{true, "Structure RXNCLSDEFSTRUCT\tV8.8", true},
                                           Derivation{true, "STRUCTURE RXNCLSDEFSTRUCT\tV8.8", true},
                                           Derivation{true, "Structure RXNCLSDEFSTRUCT V8.8", false}),
                         zq::test::NameBy([](const Derivation& c) {
                           // A tab and a blank would give the same name.
                           return zq::test::NameOf(c.definition ? "Definition" : "Root",
                                                   zq::test::Spell(c.id, '\t', "Tab"));
                         }));

// Each id ends in a tab and V8.8. The external and replaceable wrappers report the id of the type
// they wrap.
TEST_F(StructureType, IdentifiersOfTheTypesAndTheirWrappers) {
  Instance definition(RXNCLSDEFSTRUCTFactory());
  EXPECT_STREQ(ZQ_KVXRXNATTRDEF::ZQ_ContainerId(), "Structure KVXRXNATTRDEF\tV8.8");
  EXPECT_STREQ(definition->ZQ_DefaultDESCRIPTION(), "Structure RXNCLSDEFSTRUCT\tV8.8");
  ZQ_External<ZQ_RXNCLSDEFSTRUCT> external;
  EXPECT_STREQ(external.ExternalTypeName(), "Structure RXNCLSDEFSTRUCT\tV8.8");
  ZQ_Virtual<ZQ_KVXRXNATTRDEF> replaceable;
  EXPECT_STREQ(replaceable.VirtualBaseType(), "Structure KVXRXNATTRDEF\tV8.8");
}

// NewDefaultVirtual returns a structure with RXNCLASS already registered, and the caller deletes
// it.
TEST_F(StructureType, AReplaceableMemberCreatesACompleteStructureOrNull) {
  ZQ_Virtual<ZQ_RXNCLSDEFSTRUCT> replaceable;
  ZQ_Type* created = replaceable.NewDefaultVirtual();
  ASSERT_NE(created, nullptr);
  auto* structure = dynamic_cast<ZQ_RXNCLSDEFSTRUCT*>(created);
  ASSERT_NE(structure, nullptr);
  EXPECT_EQ(PropertyNames(*structure), std::vector<std::string>{"RXNCLASS"}) << "built with true";
  delete created;
  // Once the next allocation is refused, the replaceable member and the factory both return null
  // instead of a partial object.
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(replaceable.NewDefaultVirtual(), nullptr);
  EXPECT_EQ(RXNCLSDEFSTRUCTFactory(), nullptr);
}

// A by-name reference yields the named global structure when it is of a compatible type, else a dummy.
struct Reference {
  const char* name;   // the reference's text
  bool wantRoot;      // a reference to the root type (else to the class definition)
  const char* found;  // "definition", "root" or "dummy"
};
void PrintTo(const Reference& c, std::ostream* out) {
  *out << (c.wantRoot ? "root" : "definition") << " named '" << c.name << "'";
}

class StructureReferences : public StructureType, public ::testing::WithParamInterface<Reference> {};

TEST_P(StructureReferences, ResolveByNameAndCheckTheType) {
  const Reference& c = GetParam();
  Instance root(KVXRXNATTRDEFFactory());
  Instance definition(RXNCLSDEFSTRUCTFactory());
  auto& flowsheet = zq::host::Flowsheet::Current();
  // The two instances are registered as global structures, under "Root" and "Classes".
  flowsheet.AddStructure("Root", root.object);
  flowsheet.AddStructure("Classes", definition.object);

  // The text becomes the reference's user value before each dereference. The lambda runs twice so
  // the test can check that the same object comes back both times.
  auto resolve = [&](ZQ_GlobalStructureRefBase& reference) {
    reference.SetUserValue(WJValue(c.name));
    return reference.Dereference();
  };
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNATTRDEF> toRoot;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_RXNCLSDEFSTRUCT> toDefinition;
  // The cast gives both branches one reference type, so the same checks run on either reference.
  ZQ_GlobalStructureRefBase& reference =
      c.wantRoot ? static_cast<ZQ_GlobalStructureRefBase&>(toRoot) : toDefinition;
  ZQ_ModelType* found = resolve(reference);
  ASSERT_NE(found, nullptr);
  // Any object other than the two registered instances counts as the dummy.
  std::string what = found == definition.object ? "definition" : found == root.object ? "root" : "dummy";
  EXPECT_EQ(what, c.found);
  EXPECT_EQ(resolve(reference), found) << "the same object on every dereference";
  if (c.wantRoot) {
    EXPECT_EQ(toRoot.get(), found);
  } else {
    EXPECT_EQ(toDefinition.get(), found);
    // Whether the reference found the registered definition or a dummy, RXNCLASS still holds the
    // PowerLaw default.
    EXPECT_STREQ(static_cast<ZQ_RXNCLSDEFSTRUCT&>(toDefinition).RXNCLASS.v(), "PowerLaw");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, StructureReferences,
    ::testing::Values(Reference{"Classes", true, "definition"},  // a derived type will do
                      Reference{"root", true, "root"},           // names ignore case
                      Reference{"Root", false, "dummy"},         // a base type will not
                      Reference{"CLASSES", false, "definition"}, Reference{"", false, "dummy"},
                      Reference{"Nowhere", true, "dummy"}),
    zq::test::NameBy([](const Reference& c) {
      // An empty reference text is named "Unnamed", since a test name cannot be empty.
      return zq::test::NameOf(c.wantRoot ? "ToRoot" : "ToDefinition", *c.name != '\0' ? c.name : "Unnamed");
    }));

// The first check makes the dummy's allocation fail. The second sets the allocator back to -1 and
// turns on unresolvedLinks instead. In both cases the reference yields null.
TEST_F(StructureType, AReferenceIsNullWhenNothingCanBeReached) {
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_RXNCLSDEFSTRUCT> reference;
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(reference.get(), nullptr) << "no dummy when the allocator refuses";
  zq::host::FailAllocationsAfter(-1);
  zq::host::Flowsheet::Current().faults.unresolvedLinks = true;
  EXPECT_EQ(reference.get(), nullptr);
}

// A reference to no registered name still yields a dummy with RXNCLASS registered, and that dummy
// passes the reference's own type check.
TEST_F(StructureType, TheDummyOfAReferenceIsACompleteInstance) {
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_RXNCLSDEFSTRUCT> reference;
  ZQ_RXNCLSDEFSTRUCT* dummy = reference.get();
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(PropertyNames(*dummy), std::vector<std::string>{"RXNCLASS"});
  EXPECT_TRUE(reference.CheckCompatibleStructureType(dummy));
}

}  // namespace
