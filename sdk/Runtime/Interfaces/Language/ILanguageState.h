#pragma once
// The SDK's current language; setting it stores the choice and announces it.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Language/LanguageType.h"

namespace brenwick5::VorlenGames::Interfaces {

class ILanguageState {
 public:
  virtual ~ILanguageState() = default;

  virtual LanguageType Current() const = 0;
  virtual void SetCurrent(LanguageType value) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ILanguageState>) {
  return "brenwick5.VorlenGames.Interfaces.ILanguageState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
