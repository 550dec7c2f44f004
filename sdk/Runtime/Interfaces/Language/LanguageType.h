/*
 * Fixes a number for each supported language and pairs it with its name in a constexpr table.
 */
#pragma once
// The languages that the SDK and its overlay can be set to.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Explicit values keep a language's number unchanged if lines are reordered; 0, the
// value-initialised state, is English.
enum class LanguageType : std::int32_t {
  English = 0,
  Russian = 1,
  Japanese = 2,
  Chinese = 3,
  Turkish = 4,
  Hindi = 5,
  Korean = 6,
  Portuguese = 7,
  Indonesian = 8,
  German = 9,
  Spanish = 10,
  Italian = 11,
  Ukrainian = 12,
  Polish = 13,
  French = 14,
};

// Argument-dependent lookup can find this through the enum's namespace. Rows run in value order,
// so index 10 is Spanish.
constexpr auto EnumMembers(LanguageType) {
  using enum LanguageType;
  return std::to_array<Support::EnumMember<LanguageType>>({
      {English, "English"},
      {Russian, "Russian"},
      {Japanese, "Japanese"},
      {Chinese, "Chinese"},
      {Turkish, "Turkish"},
      {Hindi, "Hindi"},
      {Korean, "Korean"},
      {Portuguese, "Portuguese"},
      {Indonesian, "Indonesian"},
      {German, "German"},
      {Spanish, "Spanish"},
      {Italian, "Italian"},
      {Ukrainian, "Ukrainian"},
      {Polish, "Polish"},
      {French, "French"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
