/*
 * Checks both directions between an enum value and its text against the table of members declared
 * beside the enum.
 */
#include "Runtime/Support/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace enum_names_test {

// The gap between 1 and 4 leaves 2 without a member, so it has to read as "2".
enum class Mode : std::int32_t { Off = 0, On = 1, Auto = 4 };
constexpr auto EnumMembers(Mode) {
  using enum Mode;
  return std::to_array<brenwick5::VorlenGames::Support::EnumMember<Mode>>(
      {{Off, "Off"}, {On, "On"}, {Auto, "Auto"}});
}

}  // namespace enum_names_test

namespace {

using brenwick5::VorlenGames::Support::EnumText;
using brenwick5::VorlenGames::Support::ParseEnum;
using enum_names_test::Mode;

TEST(EnumNames, AMemberReadsAsItsNameAndAnyOtherValueAsItsNumber) {
  EXPECT_EQ(EnumText(Mode::Auto), "Auto");
  EXPECT_EQ(EnumText(static_cast<Mode>(2)), "2");
  EXPECT_EQ(EnumText(static_cast<Mode>(-7)), "-7");
}

TEST(EnumNames, ParsingTakesExactMemberNamesOnly) {
  EXPECT_EQ(ParseEnum<Mode>("Auto"), Mode::Auto);
  EXPECT_EQ(ParseEnum<Mode>("Off"), Mode::Off);
  EXPECT_EQ(ParseEnum<Mode>("auto"), std::nullopt);
  // Numbers do not parse back: "4" is refused although Auto has that value.
  EXPECT_EQ(ParseEnum<Mode>("4"), std::nullopt);
  EXPECT_EQ(ParseEnum<Mode>(""), std::nullopt);
}

}  // namespace
