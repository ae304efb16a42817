/*
 * Measures live heap memory through the address sanitizer's own counter when it is built in, and
 * through glibc otherwise.
 */
#include "support/Heap.h"

#include <malloc.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define CASALOFT_SANITIZED_HEAP 1
#endif
#endif

namespace Testing {

double GetHeapMegabytes() {
  constexpr double Megabyte = 1024 * 1024;
#ifdef CASALOFT_SANITIZED_HEAP
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / Megabyte;
#else
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped on their own and counted only in `hblkhd`.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
#endif
}

}  // namespace Testing
