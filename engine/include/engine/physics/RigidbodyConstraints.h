/*
 * Packs per-axis position and rotation locks into one bit mask, with operators that keep the enum
 * type so sets can be joined, intersected and inverted without casts.
 */
#pragma once

#include <cstdint>

namespace engine {

// Axes along which the simulation may not move or turn a body; combine with |.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// Masking with 126 drops the bits that name no axis, so ~FreezeRotation is 14, exactly
// FreezePosition.
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<std::uint32_t>(a) & 126u);
}
// One shared bit is enough: FreezeRotationX tested against FreezeRotation gives true.
constexpr bool HasAny(RigidbodyConstraints value, RigidbodyConstraints flags) {
  return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flags)) != 0;
}

}  // namespace engine
