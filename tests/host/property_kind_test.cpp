// The host tells the properties of a tree apart by their kind (model, array, set, link …) for every walk
// it makes; the answer must be the one the class hierarchy gives, for the host's own classes and for those
// a library derives from them, however often it is asked.
#include "host/framework/property_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "library/frame/links.h"
#include "library/ports/work_heat_ports.h"
#include "tests/support/harness.h"

namespace {

using Kinds = zq::test::HostTest;

// The kinds a property answers, by name, in a fixed order.
std::vector<std::string> Named(ZQ_Containable* p) {
  using zq::host::As;
  std::vector<std::string> out;
  if (As<ZQ_VarParamProp>(p) != nullptr) out.push_back("value");
  if (As<ZQ_Type>(p) != nullptr) out.push_back("type");
  if (As<ZQ_Variable>(p) != nullptr) out.push_back("variable");
  if (As<ZQ_Set>(p) != nullptr) out.push_back("set");
  if (As<ZQ_Matrix>(p) != nullptr) out.push_back("array");
  if (As<ZQ_Container>(p) != nullptr) out.push_back("container");
  if (As<ZQ_ModelType>(p) != nullptr) out.push_back("model");
  if (As<ZQ_VirtualBase>(p) != nullptr) out.push_back("replaceable");
  if (As<ZQ_GlobalStructureRefBase>(p) != nullptr) out.push_back("structure reference");
  if (As<ZQ_ExternalBase>(p) != nullptr) out.push_back("external");
  return out;
}

TEST_F(Kinds, EachPropertyIsOfTheKindsItsClassDerivesFrom) {
  ZQ_REALVARIABLE variable(true);
  ZQ_STRINGPARAMETER parameter(true);
  ZQ_STRINGSET texts;
  ZQ_INTEGERSET integers;
  ZQ_BASE_S array;
  ZQ_BASE_IS array2;
  ZQ_GENERICMODEL model(true);
  ZQ_GENERICSTRUCTURE structure(true);
  ZQ_WORKPORT port(true);
  ZQ_Virtual<ZQ_WORKPORT> replaceable;
  ZQ_GlobalStructureRefBase reference(nullptr);
  ZQ_External<ZQ_NOTYPE> external;
  const std::vector<std::string> value{"value", "type"};
  const struct {
    const char* what;
    ZQ_Containable* property;
    std::vector<std::string> kinds;
  } cases[] = {
      {"real variable", &variable, {"value", "type", "variable"}},
      {"text parameter", &parameter, value},
      {"text set", &texts, {"value", "type", "set"}},
      {"integer set", &integers, {"value", "type", "set"}},
      {"one-index array", &array, {"value", "type", "array"}},
      {"two-index array", &array2, {"value", "type", "array"}},
      {"model", &model, {"value", "type", "container", "model"}},
      {"structure", &structure, {"value", "type", "container", "model"}},
      {"port of the library", &port, {"value", "type", "container", "model"}},
      {"replaceable member", &replaceable, {"value", "type", "replaceable"}},
      {"structure reference", &reference, {"value", "type", "structure reference"}},
      {"external", &external, {"external"}},
  };
  // Twice over: the second round is answered from what the first learned.
  for (int round = 0; round < 2; ++round)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (round == 0 ? "" : ", asked again"));
      EXPECT_EQ(Named(c.property), c.kinds);
    }
  EXPECT_EQ(zq::host::As<ZQ_ModelType>(static_cast<ZQ_Containable*>(&port)), &port);
  EXPECT_EQ(zq::host::KindsOf(nullptr), 0u);
  EXPECT_EQ(zq::host::As<ZQ_Set>(nullptr), nullptr);
}

}  // namespace
