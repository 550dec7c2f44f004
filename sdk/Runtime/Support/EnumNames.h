#pragma once
// Member names of the SDK's enumerations, for log lines, parsing by name and stored data.
//
// An enumeration opts in with a constexpr function found by argument-dependent lookup,
// declared beside it in its own namespace:
//
//   enum class HolidayType : std::int32_t { None = 0, NewYear = 1 };
//   constexpr auto EnumMembers(HolidayType) {
//     using enum HolidayType;
//     return std::to_array<Support::EnumMember<HolidayType>>({{None, "None"}, {NewYear, "NewYear"}});
//   }

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Support {

template <typename E>
struct EnumMember {
  E value;
  std::string_view name;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  {EnumMembers(value)};
};

template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
  for (const EnumMember<E>& member : EnumMembers(value)) {
    if (member.value == value) return member.name;
  }
  return std::nullopt;
}

// The member's name; a value without a member reads as its number.
template <NamedEnum E>
std::string EnumText(E value) {
  if (const auto name = EnumName(value)) return std::string(*name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Exact, case-sensitive member name.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember<E>& member : EnumMembers(E{})) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace brenwick5::VorlenGames::Support
