#pragma once
// The prefs module: itself the default container "json-data", and the keeper of every other
// named container, each made on first use and kept for the module's life.

#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Prefs/IPrefsContainer.h"

namespace brenwick5::VorlenGames::Interfaces {

class IPrefs : public IPrefsContainer {
 public:
  virtual IPrefsContainer& operator[](const std::string& containerKey) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPrefs>) {
  return "brenwick5.VorlenGames.Interfaces.IPrefs";
}

}  // namespace brenwick5::VorlenGames::Interfaces
