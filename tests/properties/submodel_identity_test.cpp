// What the flash and split submodels share beyond the library-wide test of every type: their container
// names, matched without regard to case and never matching the type a variant varies; the links,
// replaceable members and arrays that name them; an array's element and a replaceable member's default,
// complete objects of the type; nothing made once allocations are refused; and a failing generic base
// returned with nothing declared or handed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "library/frame/links.h"
#include "library/properties/eflash.h"
#include "library/properties/flash2.h"
#include "library/properties/flash2w.h"
#include "library/properties/flash3.h"
#include "library/properties/lle.h"
#include "library/properties/lwe.h"
#include "library/properties/vapor.h"
#include "tests/properties/chemistry_support.h"
#include "tests/properties/flash2_support.h"
#include "tests/support/case_name.h"

extern "C" {
ZQ_PROPS_VAP_ENTR* PROPS_VAP_ENTRFactory();
ZQ_PROPS_FLASH2* PROPS_FLASH2Factory();
ZQ_PROPS_FLASH2_ENTR* PROPS_FLASH2_ENTRFactory();
ZQ_PROPS_FLASH2_EXT* PROPS_FLASH2_EXTFactory();
ZQ_PROPS_FLASH2W* PROPS_FLASH2WFactory();
ZQ_PROPS_FLASH2W_ENTR* PROPS_FLASH2W_ENTRFactory();
ZQ_PROPS_FLASH2W_EXT* PROPS_FLASH2W_EXTFactory();
ZQ_PROPS_FLASH3* PROPS_FLASH3Factory();
ZQ_PROPS_FLASH3_ENTR* PROPS_FLASH3_ENTRFactory();
ZQ_PROPS_LLE* PROPS_LLEFactory();
ZQ_PROPS_LLE_EXT* PROPS_LLE_EXTFactory();
ZQ_PROPS_LWE* PROPS_LWEFactory();
ZQ_PROPS_LWE_EXT* PROPS_LWE_EXTFactory();
ZQ_PROPS_EFLASH* PROPS_EFLASHFactory();
}

namespace {

using zq::test::Instance;

// A type's name, the type it must not be taken for (null for none), whether the streams hold an array of
// it, and its factory.
template <class T>
struct Identity;
#define ZQ_IDENTITY(Name, NotA, HasArray)                \
  template <>                                            \
  struct Identity<ZQ_##Name> {                           \
    static constexpr const char* name = #Name;           \
    static constexpr const char* notA = NotA;            \
    static constexpr bool array = HasArray;              \
    static ZQ_##Name* Make() { return Name##Factory(); } \
  };
ZQ_IDENTITY(PROPS_FLASH2, nullptr, true)
ZQ_IDENTITY(PROPS_FLASH2_ENTR, "PROPS_FLASH2", false)
ZQ_IDENTITY(PROPS_FLASH2_EXT, nullptr, false)
ZQ_IDENTITY(PROPS_FLASH2W, "PROPS_FLASH2", true)
ZQ_IDENTITY(PROPS_FLASH2W_ENTR, "PROPS_FLASH2W", false)
ZQ_IDENTITY(PROPS_FLASH2W_EXT, "PROPS_FLASH2W", false)
ZQ_IDENTITY(PROPS_FLASH3, nullptr, true)
ZQ_IDENTITY(PROPS_FLASH3_ENTR, "PROPS_FLASH3", false)
ZQ_IDENTITY(PROPS_LLE, nullptr, false)
ZQ_IDENTITY(PROPS_LLE_EXT, "PROPS_LLE", false)
ZQ_IDENTITY(PROPS_LWE, nullptr, true)
ZQ_IDENTITY(PROPS_LWE_EXT, "PROPS_LWE", false)
#undef ZQ_IDENTITY

std::string ContainerId(const char* name) { return std::string("Model ") + name + "\tV8.8"; }
std::string InCase(std::string text, int (*to)(int)) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [to](unsigned char c) { return static_cast<char>(to(c)); });
  return text;
}

template <class T>
class SubmodelIdentity : public zq::test::HostTest {};
using Submodels =
    ::testing::Types<ZQ_PROPS_FLASH2, ZQ_PROPS_FLASH2_ENTR, ZQ_PROPS_FLASH2_EXT, ZQ_PROPS_FLASH2W,
                     ZQ_PROPS_FLASH2W_ENTR, ZQ_PROPS_FLASH2W_EXT, ZQ_PROPS_FLASH3, ZQ_PROPS_FLASH3_ENTR,
                     ZQ_PROPS_LLE, ZQ_PROPS_LLE_EXT, ZQ_PROPS_LWE, ZQ_PROPS_LWE_EXT>;
struct SubmodelName {
  template <class T>
  static std::string GetName(int) {
    return Identity<T>::name;
  }
};
TYPED_TEST_SUITE(SubmodelIdentity, Submodels, SubmodelName);

TYPED_TEST(SubmodelIdentity, NamesItselfAndIsMadeWhole) {
  using T = TypeParam;
  using Id = Identity<T>;
  const std::string id = ContainerId(Id::name);
  Instance<T> model(Id::Make());
  ASSERT_NE(model.object, nullptr);
  EXPECT_EQ(model->ZQ_DefaultDESCRIPTION(), id);
  EXPECT_EQ(T::ZQ_ContainerId(), id);
  EXPECT_TRUE(model->ContainerDerivesFrom(InCase(id, ::tolower).c_str()));
  EXPECT_TRUE(model->ContainerDerivesFrom(InCase(id, ::toupper).c_str()));
  if (Id::notA != nullptr) {
    EXPECT_FALSE(model->ContainerDerivesFrom(ContainerId(Id::notA).c_str())) << Id::notA;
  }
  const std::size_t members = model->Properties().size();

  ZQ_External<T> link;
  EXPECT_EQ(link.ExternalTypeName(), id);
  // A replaceable member's default is a complete object of the type.
  ZQ_Virtual<T> replaceable;
  EXPECT_EQ(replaceable.VirtualBaseType(), id);
  ZQ_Type* chosen = replaceable.NewDefaultVirtual();
  auto* complete = dynamic_cast<T*>(chosen);
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(complete->Properties().size(), members);
  delete complete;

  // The streams' array of the type: named as an array, its element a complete object that holds no
  // reference of its own, an empty array as a replaceable member's default.
  ZQ_ARRAY_I<T, T>* elements = nullptr;
  if constexpr (Id::array) {
    using Array = ZQ_ARRAY_I<T, T>;
    ZQ_External<Array> arrayLink;
    EXPECT_STREQ(arrayLink.ExternalTypeName(), ZQ_Matrix::ZQ_ContainerId());
    ZQ_Virtual<Array> replaceableArray;
    EXPECT_STREQ(replaceableArray.VirtualBaseType(), ZQ_Matrix::ZQ_ContainerId());
    ZQ_Type* empty = replaceableArray.NewDefaultVirtual();
    ASSERT_NE(dynamic_cast<Array*>(empty), nullptr);
    delete empty;
    elements = new Array;
    auto* element = dynamic_cast<T*>(elements->NewElement());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Properties().size(), members);
    EXPECT_EQ(element->RefCount(), 0u);
    delete element;
  }

  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(replaceable.NewDefaultVirtual(), nullptr);
  EXPECT_EQ(Id::Make(), nullptr);
  if (elements != nullptr) {
    EXPECT_EQ(elements->NewElement(), nullptr);
  }
  delete elements;
}

// A submodel driven on its components, and what it needs besides.
struct BaseCase {
  const char* type;
  std::vector<std::string> components;
  ZQ_ModelType* (*make)();
};
void PrintTo(const BaseCase& c, std::ostream* out) { *out << c.type; }

class NegativeBase : public zq::test::PropertyTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(NegativeBase, IsReturnedWithNothingDeclaredOrHandedOver) {
  const BaseCase& c = GetParam();
  Components(c.components);
  Instance<ZQ_ModelType> model(c.make());
  zq::host::Driver driver;
  ASSERT_GT(driver.Run(*model).jacPattern, 0) << "a healthy model hands over equations";
  zq::test::flash::ExpectANegativeBaseResultDeclaresNothing(*model);
}

// The electrolyte flash on the chemistry "Brine": sodium chloride dissolving.
ZQ_ModelType* ElectrolyteFlash() {
  auto& flowsheet = zq::host::Flowsheet::Current();
  flowsheet.SetComponents("Default", {"H2O", "NaCl", "Na+", "Cl-"});
  zq::test::MakeChemistry("Brine", {{{"H2O", "VLE"}, {"NaCl", "Salt"}, {"Na+", "Ion"}, {"Cl-", "Ion"}},
                                    {{1, "Salt", {{"NaCl", -1}, {"Na+", 1}, {"Cl-", 1}}}},
                                    ""});
  flowsheet.SetComponents("Default", {"H2O", "NaCl", "Na+", "Cl-"});
  ZQ_PROPS_EFLASH* flash = PROPS_EFLASHFactory();
  flash->CHEMISTRYNAME.SetUserValue(WJValue("Brine"));
  return flash;
}

INSTANTIATE_TEST_SUITE_P(
    Submodels, NegativeBase,
    ::testing::Values(
        BaseCase{"PROPS_VAP_ENTR", {"A", "B"}, []() -> ZQ_ModelType* { return PROPS_VAP_ENTRFactory(); }},
        BaseCase{"PROPS_FLASH2", {"A", "B"}, []() -> ZQ_ModelType* { return PROPS_FLASH2Factory(); }},
        BaseCase{"PROPS_FLASH2W_ENTR",
                 {"Water", "A"},
                 []() -> ZQ_ModelType* { return PROPS_FLASH2W_ENTRFactory(); }},
        BaseCase{"PROPS_FLASH3", {"A", "B"}, []() -> ZQ_ModelType* { return PROPS_FLASH3Factory(); }},
        BaseCase{
            "PROPS_FLASH3_ENTR", {"A", "B"}, []() -> ZQ_ModelType* { return PROPS_FLASH3_ENTRFactory(); }},
        BaseCase{"PROPS_LLE", {"A", "B"}, []() -> ZQ_ModelType* { return PROPS_LLEFactory(); }},
        BaseCase{"PROPS_LWE", {"A", "Water"}, []() -> ZQ_ModelType* { return PROPS_LWEFactory(); }},
        BaseCase{"PROPS_EFLASH", {}, ElectrolyteFlash}),
    zq::test::NameBy(&BaseCase::type));

}  // namespace
