#include "platform/base/large_blocks.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;
// Below this a block is not worth a mapping of its own.
constexpr std::size_t kThreshold = kLargeBlockThreshold;

std::size_t rounded(std::size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

}  // namespace

void* allocate_large_block(std::size_t bytes, bool zero) {
  if (bytes == 0) bytes = 1;
  if (bytes < kThreshold) {
    void* p = zero ? std::calloc(1, bytes) : std::malloc(bytes);
    return p;
  }
  // A mapping one large page longer than asked, trimmed so that the block
  // starts on a large-page boundary; fresh mappings read as zeros.
  const std::size_t length = rounded(bytes);
  void* raw = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  auto* start = static_cast<char*>(raw);
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(start);
  const std::size_t head = (kLargePage - a % kLargePage) % kLargePage;
  if (head > 0) munmap(start, head);
  const std::size_t tail = kLargePage - head;
  if (tail > 0) munmap(start + head + length, tail);
  char* block = start + head;
#ifdef MADV_HUGEPAGE
  madvise(block, length, MADV_HUGEPAGE);  // a hint: refused, the block still works
#endif
  return block;
}

void free_large_block(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  if (bytes == 0) bytes = 1;
  if (bytes < kThreshold) {
    std::free(block);
    return;
  }
  munmap(block, rounded(bytes));
}

}  // namespace platform
