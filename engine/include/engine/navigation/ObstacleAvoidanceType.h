/*
 * Defines the avoidance levels and converts them to and from their text names. Both conversions
 * use the enumerator's value as an index into one name table.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// How hard an agent works at steering around other agents; better avoidance samples more
// velocities each frame.
enum class ObstacleAvoidanceType {
  NoObstacleAvoidance = 0,
  LowQualityObstacleAvoidance = 1,
  MedQualityObstacleAvoidance = 2,
  GoodQualityObstacleAvoidance = 3,
  HighQualityObstacleAvoidance = 4,
};

// Must follow the enumerators' order, with values running from 0 without gaps.
inline constexpr std::array<std::string_view, 5> kObstacleAvoidanceTypeNames = {
    "NoObstacleAvoidance", "LowQualityObstacleAvoidance", "MedQualityObstacleAvoidance",
    "GoodQualityObstacleAvoidance", "HighQualityObstacleAvoidance"};

// Matches whole names, case included; on failure out keeps its earlier value.
inline bool ParseEnumName(std::string_view text, ObstacleAvoidanceType& out) {
  for (std::size_t i = 0; i < kObstacleAvoidanceTypeNames.size(); ++i) {
    if (kObstacleAvoidanceTypeNames[i] == text) {
      out = static_cast<ObstacleAvoidanceType>(i);
      return true;
    }
  }
  return false;
}

inline std::string EnumName(ObstacleAvoidanceType value) {
  const auto index = static_cast<std::size_t>(value);
  // A value outside the table becomes its number, such as "7", which ParseEnumName does not
  // accept. Negatives land here too, as the unsigned cast makes them huge.
  return index < kObstacleAvoidanceTypeNames.size() ? std::string(kObstacleAvoidanceTypeNames[index])
                                                    : std::to_string(static_cast<int>(value));
}

}  // namespace engine
