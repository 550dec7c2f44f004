#pragma once
// Remote flags where the platform has none: every flag is unknown, so each getter answers the
// caller's default.

#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Flags/IFlags.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyFlags final : public Interfaces::IFlags {
 public:
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }
  int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
  float GetFloat(const std::string&, float defaultValue) override { return defaultValue; }
  std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  bool HasKey(const std::string&) override { return false; }
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyFlags>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyFlags";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
