#pragma once
// Lets the engine's asset reader take the SDK's enumerations by member name ("Android_Generic",
// "Engine") as well as by number: the reader looks for ParseEnumName beside the enumeration.
// Include it wherever an SDK enumeration is described as an asset field.

#include <string_view>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

template <Support::NamedEnum E>
bool ParseEnumName(std::string_view name, E& value) {
  const auto parsed = Support::ParseEnum<E>(name);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

}  // namespace brenwick5::VorlenGames::Interfaces

namespace brenwick5::VorlenGames::CoreInterfaces {

using Interfaces::ParseEnumName;

}  // namespace brenwick5::VorlenGames::CoreInterfaces
