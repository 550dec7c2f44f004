#pragma once
// Whether the SDK's log records reach the engine's console (Engine) or are dropped.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

enum class LoggerProvider : std::int32_t {
  None = 0,
  Engine = 1,
};

constexpr auto EnumMembers(LoggerProvider) {
  using enum LoggerProvider;
  return std::to_array<Support::EnumMember<LoggerProvider>>({
      {None, "None"},
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
