#include "host/framework/allocator.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZQ_HEAP_OF_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZQ_HEAP_OF_SANITIZER 1
#endif
#endif
#if defined(ZQ_HEAP_OF_SANITIZER)
// The sanitizer's runtime counts the heap it serves (its header is not installed with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <cerrno>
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
zq::host::RecordRefusals g_recordRefusals;
long g_ownHeld = 0;  // what this allocator's live blocks take of the heap, headers and the heap's own words
std::size_t g_budget = 0;  // 0: the default

std::size_t MachineHalf() {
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
}

// "512M", "3G", "1048576": bytes; false when the text is no such size.
bool ParseSize(const char* text, std::size_t* bytes) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (end == text || errno != 0 || *text == '-' || *text == '+') return false;
  unsigned shift = 0;
  switch (*end) {
    case '\0':
      break;
    case 'k':
    case 'K':
      shift = 10;
      break;
    case 'm':
    case 'M':
      shift = 20;
      break;
    case 'g':
    case 'G':
      shift = 30;
      break;
    default:
      return false;
  }
  if (*end != '\0' && end[1] != '\0') return false;
  if (n == 0 || n > (SIZE_MAX >> shift)) return false;
  *bytes = static_cast<std::size_t>(n) << shift;
  return true;
}

std::size_t Budget() {
  if (g_budget != 0) return g_budget;
  static const std::size_t byDefault = [] {
    if (const char* text = std::getenv("ZQ_MEMORY_LIMIT"); text != nullptr && *text != '\0') {
      std::size_t bytes = 0;
      if (ParseSize(text, &bytes)) return bytes;
      std::fprintf(stderr, "ZQ_MEMORY_LIMIT=%s is no size (bytes, or with K, M or G); the default holds\n",
                   text);
    }
    // Far more than any flowsheet asks, and little enough to refuse a runaway input within seconds.
    return std::min(std::size_t{1} << 30, MachineHalf());
  }();
  return byDefault;
}

std::size_t (*g_heapMeasure)() = nullptr;

// Bytes in the process's heap blocks other than this allocator's; 0 where nothing says.
std::size_t OtherHeapInUse() {
  if (g_heapMeasure != nullptr) return g_heapMeasure();  // counts what the global allocation functions give
#if defined(ZQ_HEAP_OF_SANITIZER)
  const std::size_t all = __sanitizer_get_current_allocated_bytes();
  const auto own = static_cast<std::size_t>(
      std::max(0l, g_stats.liveBytes + g_stats.liveBlocks * static_cast<long>(sizeof(Header))));
  return all > own ? all - own : 0;
#else
  return 0;
#endif
}

// What a block of `size` takes of the heap: the header, and the heap's own word and rounding to two words,
// which for the many small objects of a large flowsheet weigh as much as what they ask for.
long HeapBytes(std::size_t size) {
  constexpr std::size_t kWord = sizeof(std::size_t), kGrain = 2 * sizeof(std::size_t);
  const std::size_t asked = sizeof(Header) + (size == 0 ? 1 : size) + kWord;
  return static_cast<long>((asked + kGrain - 1) / kGrain * kGrain);
}

struct Held {
  std::size_t baseOther = 0;  // when the budget was set
  long baseLive = 0;

  std::size_t Now() const {
    const auto own = static_cast<std::size_t>(std::max(0l, g_ownHeld - baseLive));
    const std::size_t other = OtherHeapInUse();
    return own + (other > baseOther ? other - baseOther : 0);
  }
} g_held;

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
  g_ownHeld += HeapBytes(size);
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
  g_ownHeld -= HeapBytes(h->size);
  std::free(h);
}

namespace zq::host {

AllocationStats Allocations() { return g_stats; }

void FailAllocationsAfter(long n) { g_failAfter = n; }

void SetAllocationBudget(std::size_t bytes) {
  g_budget = bytes;
  g_held.baseOther = bytes != 0 ? OtherHeapInUse() : 0;
  g_held.baseLive = bytes != 0 ? g_ownHeld : 0;
}

void MeasureHeapWith(std::size_t (*bytesInUse)()) { g_heapMeasure = bytesInUse; }

std::size_t HeldBytes() { return g_held.Now(); }

bool SanitizerHeap() {
#if defined(ZQ_HEAP_OF_SANITIZER)
  return true;
#else
  return false;
#endif
}

void NoteRefusedStore(std::size_t asked) {
  ++g_storeRefusals.count;
  g_storeRefusals.last = asked;
  if (asked > g_storeRefusals.largest) g_storeRefusals.largest = asked;
}

StoreRefusals RefusedStores() { return g_storeRefusals; }

void NoteRefusedRecord(std::size_t kept) {
  ++g_recordRefusals.count;
  g_recordRefusals.kept = kept;
}

RecordRefusals RefusedRecords() { return g_recordRefusals; }

std::string RefusedSince(const RefusalMark& mark) {
  // A set or array the host could not hold was left as it was: what was asked was not built.
  if (g_storeRefusals.count > mark.stores)
    return "the host could not hold a set or array of " + std::to_string(g_storeRefusals.last) +
           " members; it was left as it was";
  // So did a refused allocation (an element, a member, an object the library asked for), which the
  // library cannot report where the protocol gives it no result.
  if (const long refused = g_stats.refusals - mark.allocations; refused > 0)
    return "the host refused " + std::to_string(refused) + (refused == 1 ? " allocation" : " allocations") +
           "; what asked for it is missing";
  // The record of the run the host prints: the run went on, but what it shows would be incomplete.
  if (g_recordRefusals.count > mark.records)
    return "the host could not hold its record of the library's calls past " +
           std::to_string(g_recordRefusals.kept) + " entries";
  return "";
}

bool Affordable(std::size_t bytes) {
  const std::size_t held = g_held.Now();
  return held <= Budget() && bytes <= Budget() - held;
}

bool WithinMargin(std::size_t bytes) {
  const std::size_t held = g_held.Now(), most = Budget() + kHeldMargin;
  return held <= most && bytes <= most - held;
}

std::string RefusedPastMargin(std::size_t asked) {
  const std::string refused = RefusedSince({.stores = 0, .allocations = 0, .records = 0});
  return (refused.empty() ? "" : refused + "; ") + "the host could not hold a further block of " +
         std::to_string(asked) + " bytes: it would hold more than its limit of " +
         std::to_string(Budget() >> 10) + " KiB (ZQ_MEMORY_LIMIT) and a margin of " +
         std::to_string(kHeldMargin >> 10) + " KiB";
}

}  // namespace zq::host
