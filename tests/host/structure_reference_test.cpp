// Structures by name: the flowsheet creates a structure through its factory and finds it by name; a
// reference yields it, or the dummy of its type while the name is unresolved; a name handed to the structure
// a reference yielded rebinds that reference; and named structures are filled before the models that size
// their arrays over the structures' sets.
#include <gtest/gtest.h>

#include <memory>

#include "library/frame/allocation.h"
#include "library/frame/links_impl.h"
#include "library/model/generated.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

// Derives ITEMS from SIZE through statement 1: SIZE 3 gives ITEMS {1, 2, 3}, as the driver test
// checks, while the default size 0 from Create gives the empty set 1 to 0.
struct Pool : zq::Generated<Pool, ZQ_GENERICSTRUCTURE> {
  explicit Pool(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Structure POOL\tV8.8"; }
  void Members(zq::Registrar& r) {
    r.add(SIZE, "SIZE");
    r.add(ITEMS, "ITEMS");
  }
  void Statements(zq::Statements& s) { s.value(1, ITEMS, ZQ_IntSetValue(1, SIZE.v())); }
  ZQ_INTEGERPARAMETER SIZE{true};
  ZQ_INTEGERSET ITEMS;
};

// A structure of another type with no members, so that a name resolving to it must still yield the
// Pool dummy rather than this object.
struct Other : zq::Generated<Other, ZQ_GENERICSTRUCTURE> {
  explicit Other(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Structure OTHER\tV8.8"; }
};

// A host array of real parameters.
struct Values : ZQ_BASE_I {
  // Called for each element the array grows to, so X gets one real parameter per member of the set
  // it is sized over.
  ZQ_Type* NewElement() override { return new ZQ_REALPARAMETER(true); }
};

// Names its pool through POOLNAME, handed down to what POOL yields, and sizes X over the pool's items.
struct User : zq::Generated<User, ZQ_GENERICMODEL> {
  explicit User(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Model USER\tV8.8"; }
  void Members(zq::Registrar& r) {
    r.add(POOLNAME, "POOLNAME");
    r.add(POOL, "POOL");
    r.add(X, "X");
  }
  void Dims(zq::Dimensions& d) {
    // Sizes X over whatever POOL yields, which is the dummy while the name is unresolved; the null
    // check covers the case where fallbacks are turned off and get() returns null.
    if (Pool* pool = POOL.get()) d.over(X, pool->ITEMS);
  }
  // Hands POOLNAME to POOL at build time, so a user's text in POOLNAME picks the structure that
  // Dims then sizes X over.
  void Statements(zq::Statements& s) { s.structureName(1, POOL, &POOLNAME); }
  ZQ_STRINGPARAMETER POOLNAME{true};
  ZQ_GLOBALSTRUCTUREREFNAME<Pool> POOL;
  Values X;
};

// Builds a factory that makes one complete T and adds a reference, so the flowsheet receives the
// object already counted as its own; a refused allocation returns null, which CreateStructure
// answers with null.
template <class T>
zq::host::TypeFactory FactoryOf() {
  return [] {
    T* made = zq::New<T>(true);
    if (made != nullptr) made->AddRef();  // as an exported factory hands it over
    return static_cast<ZQ_Type*>(made);
  };
}

class StructureReferences : public zq::test::HostTest {
 protected:
  zq::host::Flowsheet& flowsheet = zq::host::Flowsheet::Current();
  // Returns null when the factory is refused or the created structure is not a Pool; the size is
  // given as a user value so statement 1 derives ITEMS from it.
  Pool* Create(const char* name, int size = 0) {
    auto* pool = dynamic_cast<Pool*>(flowsheet.CreateStructure(name, FactoryOf<Pool>()));
    if (pool != nullptr) pool->SIZE.SetUserValue(WJValue(size));
    return pool;
  }
};

struct Naming {
  const char* name;
  // Only "brine" and "dummy" are ever computed in the test, so an "other" case could never pass.
  const char* found;  // "brine", "other" or "dummy"
};
// Prints just the quoted name, so a failing case names the reference text it used.
void PrintTo(const Naming& c, std::ostream* out) { *out << "'" << c.name << "'"; }

class ReferenceNames : public StructureReferences, public ::testing::WithParamInterface<Naming> {};

TEST_P(ReferenceNames, YieldTheNamedStructureOrADummy) {
  Pool* brine = Create("Brine");
  ASSERT_NE(brine, nullptr);
  ZQ_ModelType* other = flowsheet.CreateStructure("Other", FactoryOf<Other>());
  ASSERT_NE(other, nullptr);
  ZQ_GLOBALSTRUCTUREREFNAME<Pool> reference;
  reference.SetUserValue(WJValue(GetParam().name));
  Pool* found = reference.get();
  ASSERT_NE(found, nullptr);
  // Anything other than the Brine pool counts as the dummy, so the "Other" case passes only if a
  // structure of the wrong type is never yielded.
  const std::string what = found == brine ? "brine" : "dummy";
  EXPECT_EQ(what, GetParam().found);
  EXPECT_EQ(reference.get(), found) << "the same object every time";
  EXPECT_STREQ(found->v(), what == "brine" ? "Brine" : "") << "the name as it was given; none for a dummy";
}

INSTANTIATE_TEST_SUITE_P(Names, ReferenceNames,
                         ::testing::Values(Naming{"Brine", "brine"}, Naming{"BRINE", "brine"},
                                           Naming{"", "dummy"}, Naming{"Nowhere", "dummy"},
                                           Naming{"Other", "dummy"}),  // not a pool
                         zq::test::NameBy(&Naming::name));

TEST_F(StructureReferences, ANameHandedToAReachedStructureRebindsTheReferenceThatReachedItLast) {
  Pool* first = Create("First");
  Pool* second = Create("Second");
  ZQ_GLOBALSTRUCTUREREFNAME<Pool> a, b, unnamed;
  a.SetUserValue(WJValue("First"));
  b.SetUserValue(WJValue("First"));
  ASSERT_EQ(a.get(), first);
  ASSERT_EQ(b.get(), first);
  // First was reached last by b, whose name is a user's value, so the new name is outranked and
  // nothing rebinds.
  ZQ_Value name("Second", 1, 100, 7);
  EXPECT_EQ(first->Assign(&name), ZQ_AssignOutranked) << "b holds a user's name";

  ZQ_GLOBALSTRUCTUREREFNAME<Pool> handed;
  // With no name, handed yields the shared dummy and becomes the last reference to reach it.
  ASSERT_NE(handed.get(), nullptr);
  EXPECT_EQ(handed.get()->Assign(&name), ZQ_AssignDone) << "the dummy hands the name to its reference";
  EXPECT_EQ(handed.get(), second);
  EXPECT_STREQ(handed.v(), "Second");
  EXPECT_EQ(a.get(), first) << "the others keep theirs";

  // Reaching the dummy makes unnamed its last reference, taking the place handed held.
  Pool* dummy = unnamed.get();
  ZQ_GLOBALSTRUCTUREREFNAME<Pool> later;
  later.SetUserValue(WJValue("Second"));
  ASSERT_EQ(later.get(), second);
  ZQ_Value back("First", 1, 100, 8);
  // Second was reached last by later, not by handed, so later's user name outranks the assignment
  // and handed keeps "Second".
  EXPECT_EQ(second->Assign(&back), ZQ_AssignOutranked) << "the last reference to reach it, a user's";
  EXPECT_STREQ(handed.v(), "Second");
  EXPECT_EQ(dummy->Assign(&back), ZQ_AssignDone);
  EXPECT_EQ(unnamed.get(), first);
}

// A name goes to a structure only through the reference that reached it last; with none, or once
// that reference is destroyed, the assignment is refused.
TEST_F(StructureReferences, AStructureNoReferenceReachedRefusesAName) {
  Pool* pool = Create("Lonely");
  ZQ_Value name("Lonely", 0, 100, 1);
  EXPECT_EQ(pool->Assign(&name), ZQ_AssignRefused);
  {
    ZQ_GLOBALSTRUCTUREREFNAME<Pool> gone;
    gone.SetUserValue(WJValue("Lonely"));
    ASSERT_EQ(gone.get(), pool);
  }
  EXPECT_EQ(pool->Assign(&name), ZQ_AssignRefused) << "the reference that reached it is gone";
}

TEST_F(StructureReferences, NoNameOutlivesItsStructureAndTheFlowsheetReleasesWhatItMade) {
  flowsheet.Reset();
  // Measured after a reset, so the count covers only what Create makes from here on.
  const long bare = zq::host::Allocations().liveBlocks;
  ASSERT_NE(Create("Kept"), nullptr);
  const long one = zq::host::Allocations().liveBlocks;
  EXPECT_GT(one, bare);
  // Names match without regard to case, so "kept" replaces "Kept" and the block count returns to
  // its one-structure value.
  ASSERT_NE(Create("kept"), nullptr) << "a name given again replaces";
  EXPECT_EQ(zq::host::Allocations().liveBlocks, one) << "the replaced one is released";
  EXPECT_EQ(flowsheet.Structures().size(), 1u);
  flowsheet.Reset();
  EXPECT_EQ(zq::host::Allocations().liveBlocks, bare);

  {
    // The flowsheet does not own a structure given through AddStructure; the entry goes when the
    // structure itself is destroyed at the end of this scope.
    Pool mine;
    flowsheet.AddStructure("Mine", &mine);
    EXPECT_EQ(flowsheet.Structure("mine"), &mine);
  }
  EXPECT_EQ(flowsheet.Structure("Mine"), nullptr);
  EXPECT_TRUE(flowsheet.Structures().empty());

  // Neither a factory returning null nor a refused allocation leaves an entry behind.
  EXPECT_EQ(flowsheet.CreateStructure("Null", [] { return static_cast<ZQ_Type*>(nullptr); }), nullptr);
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(Create("Refused"), nullptr);
  zq::host::FailAllocationsAfter(-1);
  EXPECT_TRUE(flowsheet.Structures().empty());
}

TEST_F(StructureReferences, WithTheFallbacksOffAnUnresolvedReferenceIsNull) {
  ZQ_GLOBALSTRUCTUREREFNAME<Pool> reference;
  // Turning on this fault switches off the dummy fallback, so an unresolved get() returns null.
  flowsheet.faults.unresolvedLinks = true;
  EXPECT_EQ(reference.get(), nullptr);
}

TEST_F(StructureReferences, AStructureIsFilledBeforeTheModelThatSizesArraysOverItsSets) {
  Create("Pool1", 3);
  zq::test::Instance<User> user(zq::New<User>(true));
  user->AddRef();
  user->POOLNAME.SetUserValue(WJValue("Pool1"));
  zq::host::Driver driver;
  // Fills Pool1 before the model, so by the time Dims runs ITEMS already holds {1, 2, 3}.
  zq::host::DriveResult result = driver.Run(*user);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(user->POOL.get(), flowsheet.Structure("Pool1")) << "the name was handed down";
  EXPECT_EQ(user->X.ElementCount(), 3) << "sized over the filled pool";
  EXPECT_EQ(user->POOL.get()->ITEMS.v().ToText(), "{1, 2, 3}");

  // Filled again on every build: a changed pool reaches the model through the next one.
  dynamic_cast<Pool*>(flowsheet.Structure("Pool1"))->SIZE.SetUserValue(WJValue(2));
  driver.Run(*user);
  EXPECT_EQ(user->X.ElementCount(), 2);
}

TEST_F(StructureReferences, ALeavingReferenceLeavesTheStructuresOthersReachedLastToThem) {
  Pool* first = Create("First");
  Pool* second = Create("Second");
  ZQ_GLOBALSTRUCTUREREFNAME<Pool> kept;
  kept.SetUserValue(WJValue("First"));
  ASSERT_EQ(kept.get(), first);
  {
    ZQ_GLOBALSTRUCTUREREFNAME<Pool> leaving;
    leaving.SetUserValue(WJValue("Second"));
    ASSERT_EQ(leaving.get(), second);
    // Reaching First again makes leaving First's last reference in place of kept; the assertion on
    // kept checks that kept then reaches First once more.
    leaving.SetUserValue(WJValue("First"));
    ASSERT_EQ(leaving.get(), first) << "it reached both";
    ASSERT_EQ(kept.get(), first) << "the first is kept's again";
  }
  ZQ_Value name("Second", 0, 100, 1);
  // After leaving is destroyed, First is still answered by kept, whose user name outranks the
  // assignment, while Second has lost its last reference and refuses.
  EXPECT_EQ(first->Assign(&name), ZQ_AssignOutranked) << "kept, a user's name, still answers for it";
  EXPECT_EQ(second->Assign(&name), ZQ_AssignRefused) << "the one that reached it last is gone";
}

TEST_F(StructureReferences, UnnamedReferencesOfATypeShareADummyNamedAfterTheOneThatReachedItLast) {
  Create("Pool1", 2);
  // Measured after Pool1 is made, so the final check shows that the Users and their shared dummy
  // are all released.
  const long bare = zq::host::Allocations().liveBlocks;
  auto a = std::make_unique<User>(true);
  auto b = std::make_unique<User>(true);
  Pool* dummy = a->POOL.get();
  ASSERT_NE(dummy, nullptr);
  EXPECT_EQ(dummy->Holder(), a.get());
  EXPECT_EQ(b->POOL.get(), dummy) << "one dummy for the type";
  // The dummy's holder and name follow whichever reference reached it last, here b's POOL.
  EXPECT_EQ(dummy->Holder(), b.get()) << "named after the reference that reached it";
  EXPECT_STREQ(dummy->Name(), "POOL");

  ZQ_Value name("Pool1", 0, 100, 1);
  // The name goes to b, the last reference to reach the dummy, and a keeps the dummy.
  EXPECT_EQ(dummy->Assign(&name), ZQ_AssignDone);
  EXPECT_EQ(b->POOL.get(), flowsheet.Structure("Pool1")) << "the name went to the last that reached it";
  EXPECT_EQ(a->POOL.get(), dummy) << "the other still has the dummy";

  b.reset();
  // Destroying b does not release the dummy while a can still reach it.
  EXPECT_EQ(a->POOL.get(), dummy) << "the dummy stays while a reference may reach it";
  a.reset();
  EXPECT_EQ(zq::host::Allocations().liveBlocks, bare) << "and goes with the last";
}

}  // namespace
