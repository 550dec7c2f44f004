/*
 * Pins the exact text that Format and FloatText produce. Tables of value and expected text drive
 * the floating-point cases, one for double and one for float, since each has its own shortest
 * digits. The Format tests then cover placeholders, enums with and without a member table, a
 * changed global locale, and patterns that must throw.
 */
#include "Runtime/Support/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

#include "Runtime/Support/Exceptions.h"

namespace format_test {

enum class Shade : std::int32_t { Dark = 0, Light = 7 };
constexpr auto EnumMembers(Shade) {
  using enum Shade;
  return std::to_array<brenwick5::VorlenGames::Support::EnumMember<Shade>>(
      {{Dark, "Dark"}, {Light, "Light"}});
}

// Has no EnumMembers table, so Format has to fall back to the number.
enum class Unnamed : std::int32_t { First = 3 };

}  // namespace format_test

namespace {

using brenwick5::VorlenGames::Support::FloatText;
using brenwick5::VorlenGames::Support::Format;
using brenwick5::VorlenGames::Support::FormatException;
using format_test::Shade;

struct DoubleCase {
  double value;
  const char* text;
  // GoogleTest finds this through argument-dependent lookup and shows the expected text for a case
  // instead of its raw bytes.
  friend void PrintTo(const DoubleCase& c, std::ostream* out) { *out << c.text; }
};

class DoubleText : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleText, IsShortestRoundTripInPlatformLayout) {
  EXPECT_EQ(FloatText(GetParam().value), GetParam().text);
}

// The rows sit on both sides of each switch to exponent form: 1e14 is written out and 1e15 is not,
// 0.0001 stays plain and 0.00001 does not. An exponent carries a sign and at least two digits, and
// negative zero keeps its minus.
INSTANTIATE_TEST_SUITE_P(Values, DoubleText,
                         testing::Values(DoubleCase{0.0, "0"}, DoubleCase{-0.0, "-0"}, DoubleCase{1.0, "1"},
                                         DoubleCase{0.5, "0.5"}, DoubleCase{-2.25, "-2.25"},
                                         DoubleCase{0.1, "0.1"}, DoubleCase{123.456, "123.456"},
                                         DoubleCase{100000.0, "100000"}, DoubleCase{1e14, "100000000000000"},
                                         DoubleCase{1e15, "1E+15"}, DoubleCase{1.5e300, "1.5E+300"},
                                         DoubleCase{0.0001, "0.0001"}, DoubleCase{0.00001, "1E-05"},
                                         DoubleCase{-1.25e-7, "-1.25E-07"},
                                         DoubleCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                         DoubleCase{std::numeric_limits<double>::infinity(), "Infinity"},
                                         DoubleCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

struct FloatCase {
  float value;
  const char* text;
  friend void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.text; }
};

class SingleText : public testing::TestWithParam<FloatCase> {};

// A float prints its own shortest digits, not those of the double it widens to.
TEST_P(SingleText, IsShortestRoundTripOfTheFloat) { EXPECT_EQ(FloatText(GetParam().value), GetParam().text); }

// Size alone does not decide the form: 16777216 is larger than 1e7 yet is written out with its
// eight significant digits, while 1e7 becomes "1E+07". Widened to double, 0.1f would read
// 0.10000000149011612.
INSTANTIATE_TEST_SUITE_P(Values, SingleText,
                         testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{1.0f / 3.0f, "0.33333334"},
                                         FloatCase{0.5f, "0.5"}, FloatCase{1234567.0f, "1234567"},
                                         FloatCase{16777216.0f, "16777216"}, FloatCase{1e7f, "1E+07"}));

TEST(Format, FillsPlaceholdersInTheSdkTextForms) {
  EXPECT_EQ(Format("{0} and {1}", true, false), "True and False");
  // The index picks the argument, so order is free and repeats are allowed: argument 1 is "x" and
  // argument 0 is 1.
  EXPECT_EQ(Format("{1}{0}{1}", 1, "x"), "x1x");
  EXPECT_EQ(Format("scale {0}", 0.5f), "scale 0.5");
  EXPECT_EQ(Format("{0}/{1}", Shade::Light, static_cast<Shade>(5)), "Light/5");
  EXPECT_EQ(Format("{0}", format_test::Unnamed::First), "3");
  // A doubled brace stands for one literal brace, so the pattern reads as "{", then argument 0,
  // then "}".
  EXPECT_EQ(Format("{{{0}}}", -12), "{-12}");
  EXPECT_EQ(Format("Broadcasting constructor success."), "Broadcasting constructor success.");
}

// A program-wide locale with a decimal comma changes no SDK text.
TEST(Format, IgnoresTheGlobalLocale) {
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    // Groups of three digits: a stream using this locale would write 1234567 as "1,234,567" and
    // 0.5 as "0,5".
    std::string do_grouping() const override { return "\3"; }
  };
  // The new locale owns the facet and deletes it, so the test does not.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string text = Format("{0} {1} {2}", 0.5, 1234567, 2.5f);
  // Restored before the assertion, so a failure cannot leave later tests under the comma locale.
  std::locale::global(previous);
  EXPECT_EQ(text, "0.5 1234567 2.5");
}

class MalformedPattern : public testing::TestWithParam<const char*> {};

TEST_P(MalformedPattern, IsAFormatError) { EXPECT_THROW(Format(GetParam(), 1), FormatException); }

// The test passes one argument, so "{1}" is well formed but points past the end; the others break
// the brace or index syntax, "{0 }" by its space.
INSTANTIATE_TEST_SUITE_P(Patterns, MalformedPattern,
                         testing::Values("{", "}", "{}", "{x}", "{0", "a } b", "{-1}", "{0 }", "{1}"));

}  // namespace
