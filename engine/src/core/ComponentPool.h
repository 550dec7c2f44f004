#pragma once
// Storage for components and game objects, by size class. Objects of one type then sit next to
// each other in creation order, so the per-frame lists walk memory nearly in sequence instead of
// jumping across the heap. Freed slots are kept for reuse and never handed back to the system.
//
// Under AddressSanitizer the pool steps aside, so a use after destroy is still caught.

#include <cstddef>

namespace engine::detail {

void* PoolAllocate(std::size_t size);
void PoolFree(void* pointer, std::size_t size) noexcept;

}  // namespace engine::detail
