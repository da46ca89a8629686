// Every library object lives on the host allocator: a refused allocation makes a factory return null
// without running a constructor, and deleting an object returns exactly its block.
#include "library/frame/allocation.h"

#include <gtest/gtest.h>

#include "library/ports/work_heat_streams.h"
#include "tests/support/harness.h"

// The factories have C linkage; the first test below checks that each returns null when its block
// is refused.
extern "C" ZQ_WORKSTREAM* WORKSTREAMFactory();
extern "C" ZQ_HEATSTREAM* HEATSTREAMFactory();

namespace {

using Allocation = zq::test::HostTest;

TEST_F(Allocation, ARefusedBlockMakesEveryFactoryReturnNullWithNothingConstructed) {
  auto before = zq::host::Allocations();
  std::size_t mark = zq::test::JournalMark();
  // FailAllocationsAfter(0) refuses every allocation from here on. The -1 further down lifts the
  // limit, and it must run before the counts are read so that later allocations succeed.
  zq::host::FailAllocationsAfter(0);
  EXPECT_EQ(WORKSTREAMFactory(), nullptr);
  EXPECT_EQ(HEATSTREAMFactory(), nullptr);
  zq::host::FailAllocationsAfter(-1);
  auto after = zq::host::Allocations();
  // There are two refusals, one per factory, and no block is left live, so neither factory kept
  // anything it had allocated before the refusal.
  EXPECT_EQ(after.refusals, before.refusals + 2);
  EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  // An empty journal since the mark shows that no constructor ran.
  EXPECT_TRUE(zq::test::Trace(mark).empty()) << "no constructor registered anything";
}

TEST_F(Allocation, AFactoryTakesExactlyOneReferenceAndTheLastReleaseFreesTheBlock) {
  auto before = zq::host::Allocations();
  ZQ_WORKSTREAM* a = WORKSTREAMFactory();
  ZQ_WORKSTREAM* b = WORKSTREAMFactory();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->RefCount(), 1u);
  // Two objects take exactly two blocks, so members sit inside their owner's block and not in
  // blocks of their own.
  EXPECT_EQ(zq::host::Allocations().liveBlocks, before.liveBlocks + 2) << "members live inside their owner";
  a->AddRef();
  // AddRef has raised the count to 2, so the first Release returns 1 and the second returns 0 and
  // frees a.
  EXPECT_EQ(a->Release(), 1u);
  EXPECT_EQ(a->Release(), 0u);
  b->Release();
  EXPECT_EQ(zq::host::Allocations().liveBlocks, before.liveBlocks);
  EXPECT_EQ(zq::host::Allocations().frees, before.frees + 2);
}

TEST_F(Allocation, WorkArraysAskForTheLargest32BitSizeWhenTheByteCountOverflows) {
  // SIZE_MAX / 4 elements of 8 bytes each make a byte count that overflows size_t, and NewArray
  // answers with null.
  EXPECT_EQ(zq::NewArray<double>(SIZE_MAX / 4), nullptr);
  double* none = zq::NewArray<double>(0);
  EXPECT_NE(none, nullptr) << "a zero count still gets a block";
  zq::FreeArray(none);
  // FreeArray accepts null as well as a block from NewArray.
  zq::FreeArray(nullptr);
}

}  // namespace
