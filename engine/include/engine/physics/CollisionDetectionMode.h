#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// Discrete bodies are tested where each step leaves them, so a fast small body can pass through
// a thin one; the continuous modes sweep the body along its motion.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

inline constexpr std::array<std::string_view, 4> kCollisionDetectionModeNames = {
    "Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative"};

inline bool ParseEnumName(std::string_view text, CollisionDetectionMode& out) {
  for (std::size_t i = 0; i < kCollisionDetectionModeNames.size(); ++i) {
    if (kCollisionDetectionModeNames[i] == text) {
      out = static_cast<CollisionDetectionMode>(i);
      return true;
    }
  }
  return false;
}

inline std::string EnumName(CollisionDetectionMode value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kCollisionDetectionModeNames.size() ? std::string(kCollisionDetectionModeNames[index])
                                                     : std::to_string(static_cast<int>(value));
}

}  // namespace engine
