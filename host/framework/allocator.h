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

}  // namespace zq::host
