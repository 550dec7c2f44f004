#pragma once
// The SDK's texts through the engine's formatting helper (engine/text/Format.h), with the SDK's
// enumerations by member name and its own failure kind: a malformed pattern is a FormatException.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "Runtime/Support/EnumNames.h"
#include "engine/text/Format.h"

namespace brenwick5::VorlenGames::Support {

using engine::FloatText;

template <typename T>
std::string ToText(const T& value) {
  if constexpr (NamedEnum<T>) {
    return EnumText(value);
  } else {
    return engine::ToText(value);
  }
}

template <typename T>
engine::FormatArgument MakeFormatArgument(const T& value) {
  if constexpr (NamedEnum<T>) {
    return engine::FormatArgument(EnumText(value));
  } else {
    return engine::MakeFormatArgument(value);
  }
}

// engine::FormatArguments with its failures as FormatException.
std::string FormatSdkArguments(std::string_view pattern, std::span<const engine::FormatArgument> arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<engine::FormatArgument, sizeof...(Args)> arguments{MakeFormatArgument(args)...};
  return FormatSdkArguments(pattern, arguments);
}

}  // namespace brenwick5::VorlenGames::Support
