// What every top-level type and every port type registers with the host, kept as a listing: each member in
// the order of registration with its kind, its class and its description exactly as registered. It is read
// from the instances the host made through the library's exports and drove once (so that arrays are bound
// to their sets and internal index sets are known), never from the library's member tables.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>

#include "host/framework/registration.h"
#include "library/frame/exports.h"
#include "library/ports/port_registry.h"
#include "tests/integration/loaded_library.h"
#include "tests/support/listing.h"
#include "tools/input/library.h"

namespace {

using zq::test::LoadedLibrary;

// The type's heading, then its members; the instance is released.
void Register(const std::string& name, ZQ_ModelType* instance, std::ostream& out) {
  out << "\n" << name;
  if (instance == nullptr) {
    out << "  (not created)\n";
    return;
  }
  zq::host::Driver().Run(*instance);
  out << "  " << zq::host::ClassName(typeid(*instance)) << "  "
      << zq::host::Quoted(instance->ZQ_DefaultDESCRIPTION()) << "\n";
  zq::host::PrintRegistrations(*instance, out);
  instance->Release();
}

TEST_F(LoadedLibrary, EveryTypeRegistersItsMembersAsKept) {
  // The water component lets the submodels with a free-water phase size every array.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C", "Water"});
  auto* types = static_cast<const ZQ_TopLevelType*>(Find("zq_TopLevelTypes"));
  auto* count = static_cast<const int*>(Find("zq_TopLevelTypeCount"));
  auto* ports = static_cast<const ZQ_PortTypeEntry*>(Find("zq_PortTypes"));
  auto* portCount = static_cast<const int*>(Find("zq_PortTypeCount"));
  ASSERT_TRUE(types != nullptr && count != nullptr && ports != nullptr && portCount != nullptr);
  std::ostringstream out;
  out << "Registrations: NAME  kind  class  \"description\"\n\nTop-level types\n";
  for (int i = 0; i < *count; ++i) {
    auto factory = zq::zqhost::Creator::Factory(types[i].name, Find(std::string(types[i].name) + "Factory"));
    Register(types[i].name, factory != nullptr ? factory() : nullptr, out);
  }
  out << "\nPort types\n";
  for (int i = 0; i < *portCount; ++i) Register(ports[i].name, ports[i].create(), out);
  zq::test::ExpectListing(out.str(), "integration/registrations");
}

}  // namespace
