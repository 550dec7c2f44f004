/*
 * Adds nothing to ILanguageState but a separate type, under which the language builder registers
 * the EngineLanguage it makes.
 */
#pragma once
// The language module.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Language/ILanguageState.h"

namespace brenwick5::VorlenGames::Interfaces {

class ILanguage : public ILanguageState {};

constexpr std::string_view FullTypeNameOf(std::type_identity<ILanguage>) {
  return "brenwick5.VorlenGames.Interfaces.ILanguage";
}

}  // namespace brenwick5::VorlenGames::Interfaces
