#include "host/framework/allocator.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Each block carries a header so that a foreign address is caught instead of corrupting the heap.
struct alignas(std::max_align_t) Header {
  std::uint64_t magic;
  std::size_t size;
};
constexpr std::uint64_t kLive = 0x5A514845'41504C56ull;
constexpr std::uint64_t kFreed = 0x5A514845'46524545ull;

zq::host::AllocationStats g_stats;
long g_failAfter = -1;
zq::host::StoreRefusals g_storeRefusals;
std::size_t g_budget = 0;  // 0: half of the machine's memory

std::size_t Budget() {
  if (g_budget != 0) return g_budget;
  static const std::size_t machine = [] {
#ifdef _WIN32
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status) == 0) return std::size_t{1} << 30;
    // Half of what this process can address at all, which on 32-bit Windows is less than the machine.
    const unsigned long long half = std::min(status.ullTotalPhys, status.ullTotalVirtual) / 2;
    return static_cast<std::size_t>(std::min<unsigned long long>(half, SIZE_MAX));
#else
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(size) / 2
                                 : std::size_t{1} << 32;
#endif
  }();
  return machine;
}

}  // namespace

void* MyAllocate(std::size_t size) {
  if (g_failAfter == 0) {
    ++g_stats.refusals;
    return nullptr;
  }
  // The allocator's sizes are 32-bit: a request at or past their maximum (what an overflowing byte count
  // asks for) cannot be met.
  if (size >= UINT32_MAX || !zq::host::Affordable(size)) {
    ++g_stats.refusals;
    return nullptr;
  }
  void* raw = std::malloc(sizeof(Header) + (size == 0 ? 1 : size));
  if (raw == nullptr) {
    ++g_stats.refusals;
    return nullptr;
  }
  if (g_failAfter > 0) --g_failAfter;
  auto* h = static_cast<Header*>(raw);
  h->magic = kLive;
  h->size = size;
  ++g_stats.allocations;
  ++g_stats.liveBlocks;
  g_stats.liveBytes += static_cast<long>(size);
  return h + 1;
}

void MyFree(void* block) {
  if (block == nullptr) return;
  Header* h = static_cast<Header*>(block) - 1;
  if (h->magic != kLive) {
    std::fprintf(stderr, "MyFree: block %p was not allocated by MyAllocate or is freed twice\n", block);
    std::abort();
  }
  h->magic = kFreed;
  ++g_stats.frees;
  --g_stats.liveBlocks;
  g_stats.liveBytes -= static_cast<long>(h->size);
  std::free(h);
}

namespace zq::host {

AllocationStats Allocations() { return g_stats; }

void FailAllocationsAfter(long n) { g_failAfter = n; }

void SetAllocationBudget(std::size_t bytes) { g_budget = bytes; }

void NoteRefusedStore(std::size_t asked) {
  ++g_storeRefusals.count;
  g_storeRefusals.last = asked;
  if (asked > g_storeRefusals.largest) g_storeRefusals.largest = asked;
}

StoreRefusals RefusedStores() { return g_storeRefusals; }

bool Affordable(std::size_t bytes) {
  const std::size_t live = static_cast<std::size_t>(g_stats.liveBytes > 0 ? g_stats.liveBytes : 0);
  return live <= Budget() && bytes <= Budget() - live;
}

}  // namespace zq::host
