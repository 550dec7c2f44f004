#pragma once
// Where text sits inside its rectangle; shared by text widgets and GUI styles.

#include <array>
#include <string>
#include <string_view>

#include "engine/gui/NamedEnum.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

inline constexpr std::array<std::string_view, 9> kTextAnchorNames = {
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

inline std::string EnumName(TextAnchor value) { return NameOf(value, kTextAnchorNames); }
inline bool ParseEnumName(std::string_view text, TextAnchor& out) { return ParseByName(text, out, kTextAnchorNames); }

}  // namespace engine
