#pragma once
// Remote feature flags; each getter answers defaultValue for a flag it does not know.

#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IFlags {
 public:
  virtual ~IFlags() = default;

  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool HasKey(const std::string& key) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IFlags>) {
  return "brenwick5.VorlenGames.Interfaces.IFlags";
}

}  // namespace brenwick5::VorlenGames::Interfaces
