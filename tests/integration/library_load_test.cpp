// The built library opened the way the host opens it: every top-level type is found by its exported
// names and works; the data exports hold what the host reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/framework/link.h"
#include "library/frame/exports.h"
#include "library/frame/resource.h"
#include "tests/integration/loaded_library.h"
#include "tests/support/harness.h"
#include "tools/input/library.h"

namespace {

using zq::test::LoadedLibrary;

TEST_F(LoadedLibrary, EveryTypeIsFoundByNameAndWorks) {
  // The list holds the flowsheet's water component (WATERID "Water"), which the submodels with a free-water
  // phase need in order to declare their equations.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C", "Water"});
  auto* types = static_cast<const ZQ_TopLevelType*>(Find("zq_TopLevelTypes"));
  auto* count = static_cast<const int*>(Find("zq_TopLevelTypeCount"));
  ASSERT_NE(types, nullptr);
  ASSERT_EQ(*count, 78);
  for (int i = 0; i < *count; ++i) {
    std::string name = types[i].name;
    SCOPED_TRACE(name);
    auto factory = zq::zqhost::Creator::Factory(name, Find(name + "Factory"));
    ASSERT_NE(factory, nullptr);
    auto* compatibility = static_cast<const std::int32_t*>(Find("_Compatibility" + name));
    auto* jacData = static_cast<const std::int32_t*>(Find("_JacData" + name));
    ASSERT_NE(compatibility, nullptr);
    EXPECT_EQ(compatibility[0], 6);
    EXPECT_EQ(compatibility[1], 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(compatibility) % 8, 0u);
    EXPECT_EQ(jacData, compatibility + 2) << "the Jacobian-data block follows at once";
    auto propertyInfo = reinterpret_cast<std::int32_t* (*)()>(Find(name + "PropertyInfo"));
    ASSERT_NE(propertyInfo, nullptr);
    EXPECT_EQ(propertyInfo(), propertyInfo());
    EXPECT_EQ(*propertyInfo(), 0);

    zq::test::Instance first(factory());
    zq::test::Instance second(factory());
    ASSERT_NE(first.object, nullptr);
    EXPECT_NE(first.object, second.object);
    EXPECT_EQ(first->RefCount(), 1u);
    EXPECT_TRUE(first->ContainerDerivesFrom(first->ZQ_DefaultDESCRIPTION()));
    // An external-state type links to the properties of its enclosing model: it works inside one, here an
    // instance of the type it extends.
    const std::string suffix = "_EXT";
    ZQ_ModelType* holder = nullptr;
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      const std::string holderName = name.substr(0, name.size() - suffix.size());
      auto holderFactory = zq::zqhost::Creator::Factory(holderName, Find(holderName + "Factory"));
      ASSERT_NE(holderFactory, nullptr) << "the type an external-state type extends";
      holder = holderFactory();
      holder->SetDims();
      first->AddProperty(holder, name.c_str(), nullptr, ZQ_DirectionNone, false);
    }
    // A type whose links reach a holder it does not have here (the reaction family's submodels), or whose
    // structure reference names no structure (the reaction fronts without a configuration), fails both
    // walks alike where an equation needs what a link would give.
    bool unresolved = false;
    for (ZQ_Containable* p : first->Properties()) {
      if (auto* link = dynamic_cast<ZQ_ExternalBase*>(p); link != nullptr && link->ExternalLink() == nullptr)
        unresolved = true;
      if (auto* reference = dynamic_cast<ZQ_GlobalStructureRefBase*>(p);
          reference != nullptr && (reference->v() == nullptr || *reference->v() == '\0'))
        unresolved = true;
    }
    zq::host::Driver driver;
    const zq::host::DriveResult alone = driver.Run(*first);
    if (unresolved && alone.setUpEquations < 0) {
      EXPECT_LT(alone.jacPattern, 0);
    } else {
      zq::test::ExpectWalksAgree(*first);
    }
    first.object->Release();
    first.object = nullptr;
    if (holder != nullptr) holder->Release();
  }
}

TEST_F(LoadedLibrary, ResourceAndVersionAreCarriedAsData) {
  auto* xml = static_cast<const char*>(Find("zq_ContentXml"));
  auto* size = static_cast<const unsigned*>(Find("zq_ContentXmlSize"));
  ASSERT_NE(xml, nullptr);
  EXPECT_EQ(*size, 99u);
  EXPECT_EQ(std::string(xml, *size),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<XJVExpDLLRscContent>\r\n  </Model>\r\n"
            "</XJVExpDLLRscContent>\r\n");
  auto* version = static_cast<const ZQ_VersionBlock*>(Find("zq_Version"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->fileVersion[3], 106);
  EXPECT_EQ(version->productVersion[0], 34);
  EXPECT_STREQ(version->originalFilename, "Tarvelo340_1.dll");
  EXPECT_EQ(version->language, 0x0809);
  EXPECT_GE(*static_cast<const int*>(Find("zq_LoadCount")), 1) << "the load entry ran";
}

}  // namespace
