// Every top-level type driven with the host refusing one allocation, the N-th of what a healthy build
// asks for: the run that lost something reports it, and a healthy drive of the same instance afterwards
// declares what a healthy one does. The refusals are sampled (every type's first allocations, then points
// spread over the rest, placed differently for each type), so that the sweep stays short.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "host/platform/dynamic_library.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/sample.h"
#include "tools/input/library.h"

namespace {

const char* const kTypes[] = {
#define ZQ_TOP_LEVEL_TYPE(Name, Kind) #Name,
#include "library/frame/top_level_types.def"
#undef ZQ_TOP_LEVEL_TYPE
};

// A factory found by its exported name, as the host finds it, called through the type it is defined with.
using Factory = zq::zqhost::Creator;
Factory FindFactory(const std::string& type) {
  static void* library = [] {
    const char* dir = std::getenv("ZQ_LIBRARY_DIR");
    return zq::platform::OpenLibrary(zq::platform::LibraryFile(dir != nullptr ? dir : ".", "Tarvelo340_1"));
  }();
  return library != nullptr ? zq::zqhost::Creator::Factory(
                                  type, zq::platform::FindSymbol(library, (type + "Factory").c_str()))
                            : nullptr;
}

// What a drive declared, as far as a later healthy drive must give it again.
struct Outcome {
  std::string error, failedWalks;
  int setUpEquations = 0, jacPattern = 0;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "SetUpEquations " << o.setUpEquations << ", JacPattern " << o.jacPattern << ", error '"
             << o.error << "', failed walks '" << o.failedWalks << "'";
}

Outcome Drive(ZQ_ModelType& model) {
  const zq::host::DriveResult r = zq::host::Driver().Run(model);
  return {r.error, r.failedWalks, r.setUpEquations, r.jacPattern};
}

// The allocations refused in turn: the first few, where construction and dimensioning begin, and points
// spread evenly over the rest from an offset of the type's own.
std::vector<long> Refusals(const std::string& type, long asked) {
  const long first = 3, spread = zq::test::EveryCellWalked() ? 100 : 25;
  std::vector<long> at;
  for (long k = 0; k < first && k < asked; ++k) at.push_back(k);
  if (asked <= first) return at;
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : type) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  const long span = asked - first;
  for (long j = 0; j < spread && j < span; ++j)
    at.push_back(first +
                 (static_cast<long>(hash % static_cast<std::uint64_t>(span)) + j * span / spread) % span);
  return at;
}

class AllocationSweep : public zq::test::HostTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AllocationSweep, ARefusalIsReportedAndTheNextHealthyDriveRecovers) {
  // The flowsheet's water component lets the free-water submodels declare their equations.
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C", "Water"});
  const std::string name = GetParam();
  const Factory factory = FindFactory(name);
  ASSERT_NE(factory, nullptr) << zq::platform::LastError();
  Outcome healthy;
  long asked = 0;
  {
    const long before = zq::host::Allocations().allocations;
    zq::test::Instance model(factory());
    ASSERT_NE(model.object, nullptr);
    healthy = Drive(*model);
    asked = zq::host::Allocations().allocations - before;
  }
  ASSERT_EQ(healthy.error, "") << "a healthy drive";
  for (const long k : Refusals(name, asked)) {
    SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(asked) + " refused");
    zq::test::StartCell();
    const long refusedBefore = zq::host::Allocations().refusals;
    zq::host::FailAllocationsAfter(k);
    zq::test::Instance model(factory());
    Outcome refused;
    if (model.object != nullptr) refused = Drive(*model);
    zq::host::FailAllocationsAfter(-1);
    if (model.object == nullptr) continue;  // the factory reported it: nothing was made
    if (zq::host::Allocations().refusals > refusedBefore) {
      EXPECT_NE(refused.error, "") << "a refused allocation reported as success: " << refused;
    }
    EXPECT_EQ(Drive(*model), healthy) << "the healthy drive after the refusal";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, AllocationSweep, ::testing::ValuesIn(kTypes),
                         zq::test::NameBy(std::identity()));

}  // namespace
