// The wrapper instances over the single-phase submodels, the bubble and dew points and the three-phase
// flash on external variables: the kind each link and replaceable member names, and the objects their
// default creation makes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/properties/bubble_dew.h"
#include "library/properties/flash3.h"
#include "library/properties/liquid.h"
#include "library/properties/mixture_entropy.h"
#include "library/properties/solid.h"
#include "library/properties/vapor.h"
#include "tests/properties/property_fixture.h"
#include "tests/support/case_name.h"

namespace {

// Checks that each property wrapper type names one kind through both its external and its virtual
// wrapper, and that its default creation makes the right object. Row<T> packs three lambdas over a
// type into a WrapperCase. The parameterised test settles the expected kind, compares both names,
// and inspects and deletes the created object. It then refuses all allocations and expects
// creation to give null. A separate fixture test checks that container ids match without regard to
// case and also match the base type's id.
template <class T>
using Array = ZQ_ARRAY_I<T, T>;

struct WrapperCase {
  const char* what;
  std::function<std::string()> externalKind;
  std::function<std::string()> virtualKind;
  std::function<ZQ_Type*()> newDefault;
  std::string expectedKind;  // empty: the host's array identifier
  bool array;
};
// Lets gtest print a failing row by its readable fields; the three lambdas are left out, having no
// printable form.
void PrintTo(const WrapperCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "expectedKind", c.expectedKind, "array", c.array);
}

// Each lambda builds a fresh external or virtual wrapper on every call, so no wrapper state
// carries over between the checks of one row or across rows.
template <class T>
WrapperCase Row(const char* what, const char* kind) {
  return {what,
          [] { return std::string(ZQ_External<T>().ExternalTypeName()); },
          [] { return std::string(ZQ_Virtual<T>().VirtualBaseType()); },
          [] { return ZQ_Virtual<T>().NewDefaultVirtual(); },
          kind,
          std::is_base_of_v<ZQ_Matrix, T>};
}

class Wrappers : public zq::test::PropertyTest, public ::testing::WithParamInterface<WrapperCase> {};

TEST_P(Wrappers, NameTheirKindAndCreateTheirDefault) {
  const WrapperCase& c = GetParam();
  // An empty expected kind stands for the arrays, whose kind is the identifier ZQ_Matrix reports,
  // so array rows need not spell it out.
  const std::string kind = c.expectedKind.empty() ? ZQ_Matrix::ZQ_ContainerId() : c.expectedKind;
  EXPECT_EQ(c.externalKind(), kind);
  EXPECT_EQ(c.virtualKind(), kind);
  ZQ_Type* created = c.newDefault();
  ASSERT_NE(created, nullptr);
  if (c.array) {
    auto* array = dynamic_cast<ZQ_Matrix*>(created);
    ASSERT_NE(array, nullptr) << "an array's default is an empty array, never a submodel";
    EXPECT_EQ(array->ElementCount(), 0);
  } else {
    auto* model = dynamic_cast<ZQ_ModelType*>(created);
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->Properties().empty()) << "a complete submodel";
    EXPECT_TRUE(model->ContainerDerivesFrom(kind.c_str()));
  }
  delete created;  // the host owns what it asked for, holding no reference
  // With every later allocation refused, default creation has to report failure by returning null,
  // which the next check compares directly.
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(c.newDefault(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Instances, Wrappers,
    ::testing::Values(Row<ZQ_PROPS_VAPOR>("vapour", "Model PROPS_VAPOR\tV8.8"),
                      Row<ZQ_PROPS_VAP_ENTR>("vapour with entropy", "Model PROPS_VAP_ENTR\tV8.8"),
                      Row<ZQ_PROPS_SOLID>("solid", "Model PROPS_SOLID\tV8.8"),
                      Row<ZQ_PROPS_LIQUID>("liquid", "Model PROPS_LIQUID\tV8.8"),
                      Row<ZQ_PROPS_LIQUID_EXT>("liquid with external state", "Model PROPS_LIQUID_EXT\tV8.8"),
                      Row<ZQ_PROPS_LIQ_ENTR>("liquid with entropy", "Model PROPS_LIQ_ENTR\tV8.8"),
                      Row<ZQ_PROPS_ENTR>("mixture entropy", "Model PROPS_ENTR\tV8.8"),
                      Row<Array<ZQ_PROPS_VAPOR>>("vapour array", ""),
                      Row<Array<ZQ_PROPS_SOLID>>("solid array", ""),
                      Row<Array<ZQ_PROPS_LIQUID>>("liquid array", ""),
                      Row<ZQ_PROPS_BUB2>("bubble point", "Model PROPS_BUB2\tV8.8"),
                      Row<ZQ_PROPS_DEW2>("dew point", "Model PROPS_DEW2\tV8.8"),
                      Row<ZQ_PROPS_FLASH3_EXT>("three-phase flash on external variables",
                                               "Model PROPS_FLASH3_EXT\tV8.8")),
    zq::test::NameBy(&WrapperCase::what));

// The all-lower-case query shows that letter case is ignored; the vapour id is accepted because it
// belongs to the base, and an unrelated liquid id is refused.
TEST_F(Wrappers, ContainerIdsAreCheckedWithoutRegardToCase) {
  ZQ_PROPS_VAP_ENTR entropy;
  EXPECT_TRUE(entropy.ContainerDerivesFrom("model props_vap_entr\tv8.8"));
  EXPECT_TRUE(entropy.ContainerDerivesFrom("Model PROPS_VAPOR\tV8.8")) << "its base's, asked next";
  EXPECT_FALSE(entropy.ContainerDerivesFrom("Model PROPS_LIQUID\tV8.8"));
}

}  // namespace
