#pragma once
// The one formatting helper: texts in the engine's forms whatever the process locale.
//   "{0}" placeholders, "{0:00}" with a custom numeric format, "{{" and "}}" for braces;
//   bool "True"/"False"; integers in decimal; floating-point numbers in their shortest
//   round-trip form with '.' ("0", "1", "0.5", "1E-05", "1E+15"); enumerations by member name
//   where an EnumName(value) returning a string is found beside them, else by number; vectors
//   "(1.00, -10.00)"; objects "Name (Type)" through a TextForm(value) found beside them.

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/FormatArgument.h"
#include "engine/text/FormatError.h"

namespace engine {

std::string FloatText(float value);
std::string FloatText(double value);
// Each component with two decimals, rounded half away from zero.
std::string VectorText(Vector2 value);
std::string VectorText(Vector3 value);

template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (requires { { EnumName(value) } -> std::convertible_to<std::string>; }) {
      return EnumName(value);
    } else {
      return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    }
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatText(value);
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
    return VectorText(value);
  } else if constexpr (requires { { TextForm(value) } -> std::convertible_to<std::string>; }) {
    return TextForm(value);
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>, "no text form for this type");
    return std::string(std::string_view(value));
  }
}

template <typename T>
FormatArgument MakeFormatArgument(const T& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
    if constexpr (std::is_signed_v<T>) {
      return FormatArgument::Signed(value);
    } else {
      return FormatArgument::Unsigned(value);
    }
  } else if constexpr (std::is_same_v<T, float>) {
    return FormatArgument::Single(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FormatArgument::Double(static_cast<double>(value));
  } else {
    return FormatArgument(ToText(value));
  }
}

// Replaces each "{n}" or "{n:format}" with argument n. A malformed placeholder or an index past
// the arguments throws FormatError.
std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArgument, sizeof...(Args)> arguments{MakeFormatArgument(args)...};
  return FormatArguments(pattern, arguments);
}

}  // namespace engine
