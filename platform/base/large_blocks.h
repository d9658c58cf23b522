#pragma once
// Large blocks the program fills at once (the drawing window's canvases):
// taken straight from the system in 2 MB-aligned runs, and marked for the
// kernel's large pages, so that the first touch of a 33 MB canvas costs a
// few dozen page faults instead of eight thousand. Smaller blocks come from
// the ordinary heap.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>  // forward

namespace platform {

// Null when the memory cannot be had. `zero`: the block reads as zeros.
void* allocate_large_block(std::size_t bytes, bool zero);
void free_large_block(void* block, std::size_t bytes);

// An owner of such a block, for `std::unique_ptr<T[], LargeBlockDeleter>`.
struct LargeBlockDeleter {
  std::size_t bytes = 0;
  void operator()(void* block) const { free_large_block(block, bytes); }
};

template <typename T>
using LargeArray = std::unique_ptr<T[], LargeBlockDeleter>;

// `count` items of T in a large block; empty when the memory cannot be had.
template <typename T>
LargeArray<T> make_large_array(std::size_t count, bool zero) {
  if (count > SIZE_MAX / sizeof(T)) return LargeArray<T>(nullptr, LargeBlockDeleter{0});
  const std::size_t bytes = count * sizeof(T);
  return LargeArray<T>(static_cast<T*>(allocate_large_block(bytes, zero)), LargeBlockDeleter{bytes});
}

// Blocks of at least this many bytes are mappings of their own, fresh from
// the system: they read as zeros without a byte written.
constexpr std::size_t kLargeBlockThreshold = std::size_t(4) << 20;

// The same blocks for a standard container: pixel stores are vectors, and a
// picture of many megapixels is then mapped in large pages like a canvas.
// `resize` leaves the new items default-initialised (bytes unwritten), so
// that a store the caller fills itself is not first written once more.
template <typename T>
struct LargeBlockAllocator {
  using value_type = T;
  LargeBlockAllocator() = default;
  template <typename U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) {}
  T* allocate(std::size_t count) {
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    void* p = allocate_large_block(count * sizeof(T), false);
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t count) { free_large_block(p, count * sizeof(T)); }
  template <typename U>
  void construct(U* p) noexcept(noexcept(U())) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
  friend bool operator==(const LargeBlockAllocator&, const LargeBlockAllocator&) { return true; }
};

}  // namespace platform
