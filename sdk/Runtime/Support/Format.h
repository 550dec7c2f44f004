#pragma once
// Text in the SDK's formats, whatever the process locale: "{0}" placeholders; bool as "True" or
// "False"; enumerations by member name; integers in decimal; floating-point numbers in their
// shortest round-trip form with '.' ("0", "1", "0.5", "1E-05", "1E+15").

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Support {

std::string FloatText(float value);
std::string FloatText(double value);

template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (NamedEnum<T>) {
    return EnumText(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatText(value);
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>, "no text form for this type");
    return std::string(std::string_view(value));
  }
}

// Replaces each "{n}" with the text of argument n; "{{" and "}}" stand for single braces.
// A malformed placeholder or an index past the arguments is a FormatException.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> texts);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{ToText(args)...};
  return FormatTexts(pattern, texts);
}

}  // namespace brenwick5::VorlenGames::Support
