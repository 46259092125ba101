/*
 * Puts counting wrappers in place of the program's allocation functions and keeps two running
 * totals, one of allocations and one of frees. Every form of operator new and delete counts once
 * and then goes to the Raw functions, which reach the underlying allocator directly. Where malloc
 * is replaced too, they call glibc's own entry points, so a new is not counted a second time by
 * the malloc below. Allocations are counted before they are attempted, so failed ones are in the
 * total.
 */
#include "support/CountingAllocator.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

// Sanitizers bring their own malloc; there only operator new is counted.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define PAWSTRIKE_COUNT_MALLOC 1
extern "C" {
// glibc's own names for its allocator. The replacements below need them, since calling malloc from
// inside malloc would recurse without end.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}
#else
#define PAWSTRIKE_COUNT_MALLOC 0
#endif

namespace {

// Constant-initialised, so allocations made by other files' static constructors can already be
// counted. Relaxed order is enough because the totals guard no other data.
std::atomic<std::size_t> g_allocations{0};
std::atomic<std::size_t> g_frees{0};

void CountAllocation() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
void CountFree(void* p) {
  // Freeing null releases nothing and is not counted.
  if (p) g_frees.fetch_add(1, std::memory_order_relaxed);
}

// The allocator underneath, reached without counting twice.
void* RawAlloc(std::size_t n) {
#if PAWSTRIKE_COUNT_MALLOC
  return __libc_malloc(n);
#else
  return std::malloc(n);
#endif
}
void* RawAlignedAlloc(std::size_t align, std::size_t n) {
#if PAWSTRIKE_COUNT_MALLOC
  return __libc_memalign(align, n);
#else
  // The standard function wants a size that is a multiple of the alignment, so n is rounded up:
  // 100 bytes at alignment 64 become 163 / 64 * 64 = 128.
  return std::aligned_alloc(align, (n + align - 1) / align * align);
#endif
}
void RawFree(void* p) {
#if PAWSTRIKE_COUNT_MALLOC
  __libc_free(p);
#else
  std::free(p);
#endif
}

void* New(std::size_t n) {
  CountAllocation();
  // A request for zero bytes asks for one, because operator new must return a non-null pointer
  // even then.
  if (void* p = RawAlloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* NewAligned(std::size_t n, std::align_val_t align) {
  CountAllocation();
  if (void* p = RawAlignedAlloc(static_cast<std::size_t>(align), n ? n : 1)) return p;
  throw std::bad_alloc();
}
void Delete(void* p) {
  CountFree(p);
  RawFree(p);
}

}  // namespace

namespace bench {

void AllocationCounter::Reset() {
  g_allocations.store(0, std::memory_order_relaxed);
  g_frees.store(0, std::memory_order_relaxed);
}
std::size_t AllocationCounter::Count() { return g_allocations.load(std::memory_order_relaxed); }
std::size_t AllocationCounter::Frees() { return g_frees.load(std::memory_order_relaxed); }
bool AllocationCounter::CountsMalloc() { return PAWSTRIKE_COUNT_MALLOC != 0; }

}  // namespace bench

void* operator new(std::size_t n) { return New(n); }
void* operator new[](std::size_t n) { return New(n); }
// The nothrow forms skip New and hand a failed allocation back as null.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  CountAllocation();
  return RawAlloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  CountAllocation();
  return RawAlloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) { return NewAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return NewAligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  CountAllocation();
  return RawAlignedAlloc(static_cast<std::size_t>(a), n ? n : 1);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  CountAllocation();
  return RawAlignedAlloc(static_cast<std::size_t>(a), n ? n : 1);
}

// Size and alignment arguments are dropped: plain and aligned blocks are both released by the same
// free.
void operator delete(void* p) noexcept { Delete(p); }
void operator delete[](void* p) noexcept { Delete(p); }
void operator delete(void* p, std::size_t) noexcept { Delete(p); }
void operator delete[](void* p, std::size_t) noexcept { Delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Delete(p); }
void operator delete(void* p, std::align_val_t) noexcept { Delete(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Delete(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Delete(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Delete(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Delete(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Delete(p); }

#if PAWSTRIKE_COUNT_MALLOC
// The C allocator, for libraries that do not use operator new.
extern "C" {
void* malloc(std::size_t n) noexcept {
  CountAllocation();
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) noexcept {
  CountAllocation();
  return __libc_calloc(count, n);
}
// One allocation whether or not the block moves, and no free for the old one, so Count minus Frees
// is not the number of live blocks.
void* realloc(void* p, std::size_t n) noexcept {
  CountAllocation();
  return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t align, std::size_t n) noexcept {
  CountAllocation();
  return __libc_memalign(align, n);
}
void* memalign(std::size_t align, std::size_t n) noexcept {
  CountAllocation();
  return __libc_memalign(align, n);
}
int posix_memalign(void** out, std::size_t align, std::size_t n) noexcept {
  // Alignment 24 passes the first test with 8-byte pointers but fails the second, as 24 & 23 is
  // 16. A rejected call is not counted.
  if (align % sizeof(void*) != 0 || (align & (align - 1)) != 0) return EINVAL;
  CountAllocation();
  void* p = __libc_memalign(align, n);
  // Failure is reported by the return value, and *out is left untouched.
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) noexcept {
  CountFree(p);
  __libc_free(p);
}
}
#endif
