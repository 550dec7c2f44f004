/*
 * Pins down the text that Format produces for numbers, strings, booleans, vectors, enumerations
 * and engine objects, and the inputs it refuses. Custom numeric patterns such as 00 or 0.## get
 * the closest look, because rounding, signs and extreme values interact there. Bad placeholders,
 * and unknown patterns applied to numbers, end in a FormatError.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace format_test {

enum class Mood { Calm = 0, Angry = 2 };
// Lives in the enum's own namespace, where argument-dependent lookup can find it. A value other
// than the two named ones yields the fixed text "2?".
inline std::string EnumName(Mood value) { return value == Mood::Calm ? "Calm" : value == Mood::Angry ? "Angry" : "2?"; }

// Has no EnumName overload, so it exercises the fallback to the number.
enum class Plain { One = 1 };

}  // namespace format_test

namespace {

using engine::Format;
using engine::FormatError;
using engine::Vector2;
using engine::Vector3;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A 0 forces a digit and a # shows one only if significant, but a # to the right of a 0 still
// pads. The pattern sets a minimum width and never cuts off integer digits.
TEST(CustomNumericFormat, PadsAndRoundsNumbers) {
  EXPECT_EQ(Format("{0:00}", 5), "05");
  EXPECT_EQ(Format("{0:00}", 100), "100");
  EXPECT_EQ(Format("{0:00}", 0), "00");
  EXPECT_EQ(Format("{0:00}", -5), "-05");
  // The magnitude of this value does not fit in a signed 64-bit integer, so negating it before
  // printing would overflow.
  EXPECT_EQ(Format("{0:000}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Format("{0:00}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(Format("{0:#0}", 7u), "7");
  EXPECT_EQ(Format("{0:0#}", 7u), "07");
  EXPECT_EQ(Format("{0:#}", 0), "");
  // Floating-point values round half away from zero on the digits they print as.
  EXPECT_EQ(Format("{0:0}", 2.5f), "3");
  EXPECT_EQ(Format("{0:0}", -2.5), "-3");
  EXPECT_EQ(Format("{0:00}", 59.99f), "60");
  // The nearest double lies slightly below 1.005, so rounding its exact value would give 1.00.
  // Rounding the printed digits gives 1.01.
  EXPECT_EQ(Format("{0:0.00}", 1.005), "1.01");
  EXPECT_EQ(Format("{0:0.00}", 9.999), "10.00");
  EXPECT_EQ(Format("{0:0.00}", 1e-9), "0.00");
  // A negative number that rounds to zero loses its sign.
  EXPECT_EQ(Format("{0:0.00}", -0.001f), "0.00");
  EXPECT_EQ(Format("{0:0.##}", 1234.5678), "1234.57");
  EXPECT_EQ(Format("{0:0.##}", 3.0f), "3");
  EXPECT_EQ(Format("{0:#.#}", 0.25), ".3");
  EXPECT_EQ(Format("{0:0.0}", 1e20), "100000000000000000000.0");
  EXPECT_EQ(Format("{0:00}", kNaN), "NaN");
  EXPECT_EQ(Format("{0:00}", -std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(CustomNumericFormat, ClockTextKeepsTwoDigitsAndUnboundedMinutes) {
  EXPECT_EQ(Format("{0:00}:{1:00}", 3, 7), "03:07");
  EXPECT_EQ(Format("{0:00}:{1:00}", 125, 0), "125:00");
}

TEST(CustomNumericFormat, IsIgnoredOnTextsAndRefusedWhenUnknownOnNumbers) {
  EXPECT_EQ(Format("{0:00}", "ab"), "ab");
  EXPECT_EQ(Format("{0:00}", true), "True");
  // An empty pattern after the colon acts as if there were none.
  EXPECT_EQ(Format("{0:}", 0.5f), "0.5");
  for (const char* pattern : {"{0:x2}", "{0:0.0.0}", "{0:0,0}", "{0:D2}", "{0: 0}"}) {
    EXPECT_THROW(Format(pattern, 5), FormatError) << pattern;
  }
}

TEST(Format, VectorsPrintTwoDecimalsPerComponent) {
  EXPECT_EQ(Format("{0}", Vector2(1.0f, -10.0f)), "(1.00, -10.00)");
  // Components follow the same rounding: 0.005f is stored slightly below 0.005 but still becomes
  // 0.01.
  EXPECT_EQ(Format("{0}", Vector2(0.005f, 0.125f)), "(0.01, 0.13)");
  EXPECT_EQ(Format("{0}", Vector3(1.234f, 5.678f, -0.001f)), "(1.23, 5.68, 0.00)");
  EXPECT_EQ(Format("{0}", Vector3(1e6f, -2.5f, static_cast<float>(kNaN))), "(1000000.00, -2.50, NaN)");
}

TEST(Format, EnumerationsByNameWhereNamedElseByNumber) {
  EXPECT_EQ(Format("{0} {1}", format_test::Mood::Angry, format_test::Plain::One), "Angry 1");
}

TEST(Format, ObjectsPrintNameAndType) {
  // Create takes no world argument, so the world is constructed first.
  engine::World world({.assetsDir = ARENA_TEST_DATA_DIR});
  engine::GameObject& player = engine::GameObject::Create("Player");
  EXPECT_EQ(Format("{0}", player), "Player (GameObject)");
  EXPECT_EQ(Format("{0}", player.transform()), "Player (Transform)");
}

TEST(Format, MalformedPlaceholdersAreFormatErrors) {
  // With a single argument only index 0 exists, so {1} is refused along with the syntax errors.
  // Spaces inside the braces are not skipped.
  for (const char* pattern : {"{", "}", "{}", "{:00}", "{0:00", "{x}", "{-1}", "{0 }", "{1}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

}  // namespace
