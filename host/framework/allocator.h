// The host allocator: every block of the model library and of the host objects comes from here.
#pragma once
#include <cstddef>
#include <string>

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

// What the host holds: every heap block of the process where that is counted (the objects the library
// creates with their names, values and sets, the journal, the recorded equations), else the blocks of this
// allocator; counted from what it held when the budget was last set. A program that counts its heap
// (zqhost does) gives the host its count; a sanitizer build counts it without one.
std::size_t HeldBytes();
// Whether this is a sanitizer build, whose heap HeldBytes counts whole (the test's own blocks too) and
// whose resident memory holds the sanitizer's shadow: figures stated for the host alone do not hold there.
bool SanitizerHeap();
void MeasureHeapWith(std::size_t (*bytesInUse)());

// The most the host holds at once: the environment's ZQ_MEMORY_LIMIT (bytes, or with a K, M or G suffix)
// or else 1 GiB, at most half of the machine's memory. SetAllocationBudget(n) allows n bytes beyond what is
// held now; 0 restores the default. MyAllocate refuses what would pass it, and the host's own stores (set
// members, array elements) ask before they grow, so that a set or array too large for the host is refused
// through its failure path instead of exhausting the machine.
void SetAllocationBudget(std::size_t bytes);
bool Affordable(std::size_t bytes);

// Past the limit the guard refuses, but what the host keeps without asking (its record of the equations a
// walk hands over, the sub-properties a listing reads, the containers that index them) still grows. A
// program that counts its heap bounds that too: a block that would take what the host holds past the limit
// and this margin (room for the failure paths to finish) ends the run with the refusal instead.
constexpr std::size_t kHeldMargin = std::size_t{4} << 20;
bool WithinMargin(std::size_t bytes);
// What the host refused past the limit, as the error such a run ends in: the guard's own refusals where it
// made some, and what passed the margin.
std::string RefusedPastMargin(std::size_t asked);

// Sets and arrays the host refused to hold (it leaves them as they were), and the most members or
// elements one of them asked for. The driver reports them as a failure of the run.
struct StoreRefusals {
  long count = 0;
  std::size_t largest = 0;
  std::size_t last = 0;  // what the latest one asked for
};
void NoteRefusedStore(std::size_t asked);
StoreRefusals RefusedStores();

// Entries of the host's record of a run (the journal) that it could not hold; it keeps those before them.
struct RecordRefusals {
  long count = 0;
  std::size_t kept = 0;  // the entries held when the latest was refused
};
void NoteRefusedRecord(std::size_t kept);
RecordRefusals RefusedRecords();

// What the host refused since a mark was taken, as the error a run ends in; empty when it refused nothing.
struct RefusalMark {
  long stores = RefusedStores().count;
  long allocations = Allocations().refusals;
  long records = RefusedRecords().count;
};
std::string RefusedSince(const RefusalMark& mark);

}  // namespace zq::host
