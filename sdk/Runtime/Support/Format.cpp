/*
 * Runs the engine's formatter and rethrows its FormatError with the same text as an SDK exception;
 * other exceptions pass through unchanged.
 */
#include "Runtime/Support/Format.h"

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::Support {

std::string FormatSdkArguments(std::string_view pattern, std::span<const engine::FormatArgument> arguments) {
  try {
    return engine::FormatArguments(pattern, arguments);
  } catch (const engine::FormatError& error) {
    throw FormatException(error.what());
  }
}

}  // namespace brenwick5::VorlenGames::Support
