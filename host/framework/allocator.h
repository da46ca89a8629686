// The host allocator: every block of the model library and of the host objects comes from here.
#pragma once
#include <cstddef>

void* MyAllocate(std::size_t size);
void MyFree(void* block);

namespace zq::host {

struct AllocationStats {
  long liveBlocks = 0;
  long liveBytes = 0;
  long allocations = 0;  // successful MyAllocate calls
  long refusals = 0;     // MyAllocate calls answered with null
  long frees = 0;
};

AllocationStats Allocations();

// Fail every allocation after `n` more successful ones (n < 0: never fail).
void FailAllocationsAfter(long n);

// The most the host holds at once: half of the machine's memory, unless set otherwise (0 restores it).
// MyAllocate refuses what would pass it, and the host's own stores (set members, array elements) ask
// before they grow, so that a set or array too large for the machine is refused instead of exhausting it.
void SetAllocationBudget(std::size_t bytes);
bool Affordable(std::size_t bytes);

// Sets and arrays the host refused to hold (it leaves them as they were), and the most members or
// elements one of them asked for. The driver reports them as a failure of the run.
struct StoreRefusals {
  long count = 0;
  std::size_t largest = 0;
  std::size_t last = 0;  // what the latest one asked for
};
void NoteRefusedStore(std::size_t asked);
StoreRefusals RefusedStores();

}  // namespace zq::host
