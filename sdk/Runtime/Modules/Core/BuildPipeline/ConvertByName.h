#pragma once
// Converts between two enumerations through the member name, never the number: the
// store-specific provider lists number their members differently from the general ones
// (AndroidAdsProvider::AdMob is 1, AdsProvider::AdMob is 8).

#include <string>

#include "Runtime/Support/EnumNames.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {

// A value whose name the target lacks, or that has no name, is an ArgumentException.
template <Support::NamedEnum To, Support::NamedEnum From>
To ConvertByName(From value) {
  const std::string name = Support::EnumText(value);
  const auto converted = Support::ParseEnum<To>(name);
  if (!converted) throw Support::ArgumentException("Requested value '" + name + "' was not found.");
  return *converted;
}

}  // namespace brenwick5::VorlenGames::CoreModules
