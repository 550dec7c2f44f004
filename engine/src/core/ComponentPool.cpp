/*
 * Hands out small blocks from lists sorted by size, one list for each multiple of 16 bytes up to
 * 1024. A request takes a freed slot if there is one, else the next piece of a 64 KiB block. One
 * mutex guards the whole pool.
 */
#include "ComponentPool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_DISABLED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_DISABLED 1
#endif
#endif

namespace engine::detail {

#ifndef ENGINE_POOL_DISABLED
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 1024;  // bigger objects go to the general heap
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreeSlot {
  // The link lives inside the freed slot itself, so the list needs no memory of its own; the
  // smallest slot has room for a pointer.
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;
  std::byte* cursor = nullptr;
  std::byte* end = nullptr;
};

// Destroyed only at exit, after every object; the blocks are released with the process.
struct Pool {
  std::mutex mutex;  // objects may be freed from a finaliser on another thread
  // Indexed by rounded size / 16. The extra element makes room for 1024 bytes, which is index 64.
  std::array<SizeClass, kLargest / kGranule + 1> classes{};
  std::vector<std::byte*> blocks;
};

Pool& ThePool() {
  static Pool* pool = new Pool;  // never destroyed: objects may outlive static destruction order
  return *pool;
}

}  // namespace

void* PoolAllocate(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  // Rounds up to a multiple of 16: 20 bytes become 32 and use class 2. PoolFree must round the
  // same way to find the same list.
  const std::size_t rounded = (size + kGranule - 1) / kGranule * kGranule;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  SizeClass& c = pool.classes[rounded / kGranule];
  if (c.free != nullptr) {
    FreeSlot* slot = c.free;
    c.free = slot->next;
    return slot;
  }
  // Also true on first use, when cursor is null. What is left of the old block stays unused:
  // 48-byte slots leave 16 of 65536 bytes.
  if (c.cursor == nullptr || c.cursor + rounded > c.end) {
    auto* block = static_cast<std::byte*>(::operator new(kBlockBytes, std::align_val_t{kGranule}));
    pool.blocks.push_back(block);
    c.cursor = block;
    c.end = block + kBlockBytes;
  }
  void* result = c.cursor;
  c.cursor += rounded;
  return result;
}

void PoolFree(void* pointer, std::size_t size) noexcept {
  if (pointer == nullptr) return;
  // Must match the limit in PoolAllocate, so that memory goes back to where it came from.
  if (size > kLargest) {
    ::operator delete(pointer);
    return;
  }
  const std::size_t rounded = (size + kGranule - 1) / kGranule * kGranule;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  SizeClass& c = pool.classes[rounded / kGranule];
  auto* slot = static_cast<FreeSlot*>(pointer);
  slot->next = c.free;
  c.free = slot;
}
#else
void* PoolAllocate(std::size_t size) { return ::operator new(size); }
void PoolFree(void* pointer, std::size_t) noexcept { ::operator delete(pointer); }
#endif

}  // namespace engine::detail
