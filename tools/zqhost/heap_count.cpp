// zqhost counts every heap block of its process, so that the host's memory guard weighs what the host
// really holds (its objects' names, values, sets and records as well as the blocks of its allocator). The
// count is kept by replacing the global allocation functions, which a program may do; the library and
// the host framework, shared objects, keep the ones they are given. A sanitizer build counts for itself,
// and elsewhere the host counts its allocator's blocks.
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "host/framework/allocator.h"

// gcc names the address sanitizer by a macro, clang by a feature (a compiler without __has_feature must not
// read the call, hence the nesting).
#if defined(__SANITIZE_ADDRESS__)
#define ZQ_HEAP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZQ_HEAP_SANITIZED 1
#endif
#endif

#if defined(__GLIBC__) && !defined(ZQ_HEAP_SANITIZED)
#define ZQ_COUNT_HEAP 1
#endif

#if defined(ZQ_COUNT_HEAP)
#include <malloc.h>

namespace {

std::atomic<std::size_t> g_inUse{0};

// What a block takes of the heap: what it can hold and the heap's own word before it, which for the many
// small strings of a large flowsheet is a third of what they hold.
std::size_t Taken(void* block) { return malloc_usable_size(block) + sizeof(std::size_t); }

std::size_t InUse() { return g_inUse.load(std::memory_order_relaxed); }

const bool g_registered = (zq::host::MeasureHeapWith(&InUse), true);

}  // namespace

void* operator new(std::size_t size) {
  // The one place every block of the program passes: what would hold more than the limit and its margin
  // ends the run here, with what the guard refused, instead of growing on. The message's own blocks pass.
  static bool ending = false;
  if (!ending && !zq::host::WithinMargin(size)) {
    ending = true;
    const std::string why = "zqhost: " + zq::host::RefusedPastMargin(size) + "\n";
    std::fflush(stdout);
    std::fputs(why.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(2);
  }
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  g_inUse.fetch_add(Taken(block), std::memory_order_relaxed);
  return block;
}

void operator delete(void* block) noexcept {
  if (block == nullptr) return;
  g_inUse.fetch_sub(Taken(block), std::memory_order_relaxed);
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
#endif
