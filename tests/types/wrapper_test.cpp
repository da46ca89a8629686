// The wrappers over variable, parameter and host classes: the kind of object each names to the host, and
// the objects they create for it (array elements, default replaceable members, flowsheet globals), which
// come from the host allocator and go back to it, or are not made at all when it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "host/host.h"
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

using Wrappers = zq::test::HostTest;

// Both template arguments of the array are T.
template <class T>
using ArrayI = ZQ_ARRAY_I<T, T>;
// The last test fills an ArrayS through a string set and reads its elements by name, as in
// status("R2").
template <class T>
using ArrayS = ZQ_ARRAY_S<T, T>;

// The wrapper is destroyed on return while its name is read afterwards, so the comparison relies
// on ExternalTypeName pointing at storage the wrapper does not own.
template <class W>
const char* ExternalId() {
  W wrapper;
  return wrapper.ExternalTypeName();
}
template <class W>
const char* VirtualId() {
  W wrapper;
  return wrapper.VirtualBaseType();
}

// Each case checks the host kind a wrapper names: variables give the real-variable container,
// yes/no and vessel types the string parameter, real and integer parameters their own containers,
// and any array the matrix container, whether its elements are a library type or a host class.
TEST_F(Wrappers, LinksNameTheHostKindOfWhatTheyStandFor) {
  struct Case {
    const char* what;
    // A plain function pointer, so each row instantiates ExternalId or VirtualId for one wrapper
    // type.
    const char* (*id)();
    const char* expected;
  };
  const Case cases[] = {
      {"External variable", &ExternalId<ZQ_External<ZQ_TEMPERATURE>>, ZQ_REALVARIABLE::ZQ_ContainerId()},
      {"Virtual variable", &VirtualId<ZQ_Virtual<ZQ_PRESSURE>>, ZQ_REALVARIABLE::ZQ_ContainerId()},
      {"External string", &ExternalId<ZQ_External<ZQ_YESNO>>, ZQ_STRINGPARAMETER::ZQ_ContainerId()},
      {"Virtual string", &VirtualId<ZQ_Virtual<ZQ_VESSTYPE>>, ZQ_STRINGPARAMETER::ZQ_ContainerId()},
      {"External real", &ExternalId<ZQ_External<ZQ_CPMASSPARAM>>, ZQ_REALPARAMETER::ZQ_ContainerId()},
      {"Virtual real", &VirtualId<ZQ_Virtual<ZQ_TIMESCALERPARAMETER>>, ZQ_REALPARAMETER::ZQ_ContainerId()},
      {"External integer", &ExternalId<ZQ_External<ZQ_INTEGERPARAMETER0_KVXRXNBASECFG>>,
       ZQ_INTEGERPARAMETER::ZQ_ContainerId()},
      {"Virtual integer", &VirtualId<ZQ_Virtual<ZQ_INTEGERPARAMETER0_KVXRXNBASECFG>>,
       ZQ_INTEGERPARAMETER::ZQ_ContainerId()},
      {"External array of a type", &ExternalId<ZQ_External<ArrayI<ZQ_TEMPERATURE>>>,
       ZQ_Matrix::ZQ_ContainerId()},
      {"Virtual array of a type", &VirtualId<ZQ_Virtual<ArrayS<ZQ_KVXRXNSTATUS>>>,
       ZQ_Matrix::ZQ_ContainerId()},
      {"External array of a host class",
       &ExternalId<ZQ_External<ZQ_ARRAY_II<ZQ_REALVARIABLE, ZQ_REALVARIABLE>>>, ZQ_Matrix::ZQ_ContainerId()},
      {"Virtual array of a host class",
       &VirtualId<ZQ_Virtual<ZQ_ARRAY_SI<ZQ_INTEGERPARAMETER, ZQ_INTEGERPARAMETER>>>,
       ZQ_Matrix::ZQ_ContainerId()},
  };
  // The streamed label tells which row failed.
  for (const Case& c : cases) EXPECT_STREQ(c.id(), c.expected) << c.what;
}

// Both wrappers must convert to ZQ_STRINGPARAMETER*, or the static_cast does not compile; each
// then reads as text, initialised once, with an empty string.
TEST_F(Wrappers, AReplaceableNumericParameterIsHeldByAStringParameter) {
  ZQ_Virtual<ZQ_FLASHSMOOTHTOL> real;
  ZQ_Virtual<ZQ_INTEGERPARAMETER0_KVXRXNBASECFG> integer;
  for (ZQ_STRINGPARAMETER* holder :
       {static_cast<ZQ_STRINGPARAMETER*>(&real), static_cast<ZQ_STRINGPARAMETER*>(&integer)}) {
    EXPECT_EQ(holder->Kind(), WJValue::kText);
    EXPECT_EQ(holder->Attributes().initializations, 1);
    EXPECT_STREQ(holder->String(), "");
  }
}

// One way the library makes an object for the host, and what the object must be.
struct Creation {
  const char* what;
  // Returns the new object, which the caller owns, or null when the host refuses the allocation.
  std::function<ZQ_Type*()> create;
  // Runs only on a non-null object and checks its exact type and starting values.
  std::function<void(ZQ_Type&)> expect;
};

// Compares dynamic types, so an object of a derived class fails; the ASSERT_TRUE in each check
// then ends that lambda before the static_cast to the wrong type.
template <class Element>
bool Exactly(ZQ_Type& object) {
  return typeid(object) == typeid(Element);
}

const std::vector<Creation>& Creations() {
  // Built once on first call and shared by both allocation tests; each lambda makes a temporary
  // array or wrapper, and the object it returns outlives that temporary.
  static const std::vector<Creation> creations = {
      {"element of a string-parameter array", [] { return ArrayS<ZQ_STRINGPARAMETER>().NewElement(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_STRINGPARAMETER>(o));
         EXPECT_EQ(static_cast<ZQ_STRINGPARAMETER&>(o).Attributes().initializations, 1);
       }},
      {"element of an integer-set array", [] { return ArrayS<ZQ_INTEGERSET>().NewElement(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_INTEGERSET>(o));
         EXPECT_EQ(static_cast<ZQ_INTEGERSET&>(o).v().SetSize(), 0);
       }},
      {"element of a length-parameter array", [] { return ArrayI<ZQ_LENGTHPARAMETER>().NewElement(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_LENGTHPARAMETER>(o));
         EXPECT_EQ(static_cast<ZQ_LENGTHPARAMETER&>(o).Attributes().initializations, 1);
       }},
      {"element of a temperature array", [] { return ArrayI<ZQ_TEMPERATURE>().NewElement(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_TEMPERATURE>(o));
         EXPECT_EQ(static_cast<ZQ_TEMPERATURE&>(o).Real(), 25.0);
         EXPECT_EQ(static_cast<ZQ_TEMPERATURE&>(o).Attributes().initializations, 1);
       }},
      {"default of a replaceable string type", [] { return ZQ_Virtual<ZQ_VESSTYPE>().NewDefaultVirtual(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_VESSTYPE>(o));
         EXPECT_STREQ(static_cast<ZQ_VESSTYPE&>(o).String(), "Vertical");
         EXPECT_EQ(static_cast<ZQ_VESSTYPE&>(o).Attributes().initializations, 1);
       }},
      {"default of a replaceable array",
       [] { return ZQ_Virtual<ArrayS<ZQ_CPMASSPARAM>>().NewDefaultVirtual(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ArrayS<ZQ_CPMASSPARAM>>(o));
         // A replaceable array's default starts empty.
         EXPECT_EQ(static_cast<ZQ_Matrix&>(o).ElementCount(), 0) << "elements come only from NewElement";
       }},
      {"global time scaler", [] { return ZQ_Global<ZQ_TIMESCALERPARAMETER>().NewDefaultGlobal(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_TIMESCALERPARAMETER>(o));
         EXPECT_EQ(static_cast<ZQ_REALPARAMETER&>(o).Real(), 3600.0);
       }},
      {"global distribution type", [] { return ZQ_Global<ZQ_DISTTYPES>().NewDefaultGlobal(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_DISTTYPES>(o));
         EXPECT_STREQ(static_cast<ZQ_STRINGPARAMETER&>(o).String(), "MWD");
       }},
      {"global generic variable", [] { return ZQ_Global<ZQ_NOTYPE>().NewDefaultGlobal(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_NOTYPE>(o));
         // Reading LOWER is the first use that may take a further block, which the deletion test
         // counts as well.
         EXPECT_EQ(static_cast<ZQ_NOTYPE&>(o).LOWER().Real(), -1e30);
       }},
      {"global string set", [] { return ZQ_Global<ZQ_STRINGSET>().NewDefaultGlobal(); },
       [](ZQ_Type& o) { EXPECT_TRUE(Exactly<ZQ_STRINGSET>(o)); }},
      {"global logical parameter", [] { return ZQ_Global<ZQ_LOGICALPARAMETER>().NewDefaultGlobal(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_LOGICALPARAMETER>(o));
         EXPECT_EQ(static_cast<ZQ_LOGICALPARAMETER&>(o).Attributes().initializations, 1);
       }},
      {"global integer parameter", [] { return ZQ_Global<ZQ_INTEGERPARAMETER>().NewDefaultGlobal(); },
       [](ZQ_Type& o) {
         ASSERT_TRUE(Exactly<ZQ_INTEGERPARAMETER>(o));
         EXPECT_EQ(static_cast<ZQ_INTEGERPARAMETER&>(o).Integer(), 1);
       }},
      {"global real parameter", [] { return ZQ_Global<ZQ_REALPARAMETER>().NewDefaultGlobal(); },
       [](ZQ_Type& o) { EXPECT_TRUE(Exactly<ZQ_REALPARAMETER>(o)); }},
      {"global string parameter", [] { return ZQ_Global<ZQ_STRINGPARAMETER>().NewDefaultGlobal(); },
       [](ZQ_Type& o) { EXPECT_TRUE(Exactly<ZQ_STRINGPARAMETER>(o)); }},
  };
  return creations;
}

// For each creation exactly one block is live after create and none after delete; equal growth of
// frees and allocations shows any extra blocks, such as those for LOWER, were returned as well.
TEST_F(Wrappers, CreatedObjectsAreCompleteAndReturnTheirBlockWhenDeleted) {
  for (const Creation& c : Creations()) {
    SCOPED_TRACE(c.what);
    auto before = zq::host::Allocations();
    ZQ_Type* object = c.create();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(zq::host::Allocations().liveBlocks, before.liveBlocks + 1);
    c.expect(*object);
    delete object;  // as the host disposes of what it owns
    auto after = zq::host::Allocations();
    EXPECT_EQ(after.liveBlocks, before.liveBlocks);
    // The object's own block, and any its checks made on first use (a variable's LOWER), came back.
    EXPECT_EQ(after.frees - before.frees, after.allocations - before.allocations);
    EXPECT_GE(after.frees, before.frees + 1);
  }
}

TEST_F(Wrappers, ARefusedAllocationCreatesNothing) {
  for (const Creation& c : Creations()) {
    SCOPED_TRACE(c.what);
    auto before = zq::host::Allocations();
    // With a limit of 0 the first request is refused; -1 is restored straight after create so that
    // nothing else is refused.
    zq::host::FailAllocationsAfter(0);
    ZQ_Type* object = c.create();
    zq::host::FailAllocationsAfter(-1);
    EXPECT_EQ(object, nullptr);
    auto after = zq::host::Allocations();
    // Exactly one refused request and no granted ones: a creation must ask once and, refused, take
    // nothing further.
    EXPECT_EQ(after.refusals, before.refusals + 1);
    EXPECT_EQ(after.allocations, before.allocations);
    EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  }
}

TEST_F(Wrappers, ArrayElementsStartWithTheDefaultsOfASingleMember) {
  ZQ_STRINGSET names;
  ArrayS<ZQ_KVXRXNSTATUS> status;
  ArrayS<ZQ_CPMASSPARAM> capacity;
  ArrayS<ZQ_PRIMARYPHASETYPE> phase;
  // The three arrays are tied to names while it is still empty; initialising names afterwards
  // gives each array its elements.
  status.SetDim(names);
  capacity.SetDim(names);
  phase.SetDim(names);
  // The value names R1 and R2, as the lookups below show; R3 is absent.
  names.Initialise(ZQ_StrSetValue(R"(R1"R2")"));
  ASSERT_NE(status.find("R2"), nullptr);
  EXPECT_STREQ(status("R2").String(), "On");
  // An element's VALID value equals that of a standalone member.
  EXPECT_EQ(status("R2").ZQ_VALIDValue(), ZQ_KVXRXNSTATUS().ZQ_VALIDValue());
  EXPECT_EQ(capacity("R1").Real(), 1.0);
  EXPECT_EQ(capacity("R1").Attributes().row, 49);
  EXPECT_STREQ(phase("R1").String(), "Liquid");
  EXPECT_EQ(status.find("R3"), nullptr);
}

}  // namespace
