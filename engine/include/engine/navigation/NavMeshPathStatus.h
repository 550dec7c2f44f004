#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// A path reaches its target, ends at the mesh point nearest to an unreachable target, or does not
// exist (no mesh near the start or the target).
enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

inline constexpr std::array<std::string_view, 3> kNavMeshPathStatusNames = {"PathComplete", "PathPartial",
                                                                            "PathInvalid"};

inline std::string EnumName(NavMeshPathStatus value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kNavMeshPathStatusNames.size() ? std::string(kNavMeshPathStatusNames[index])
                                                : std::to_string(static_cast<int>(value));
}

}  // namespace engine
