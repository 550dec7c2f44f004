/*
 * Fixes the exact JSON text a prefs container is written as and checks that floats survive a round
 * trip through it. A table holds one written form per kind of value, and separate tests cover
 * member order, key escaping and invalid UTF-8. The round trips write a dictionary, decode the
 * text into a new one and read it through the typed getters, so writer and reader must change
 * together.
 */
#include "Runtime/Modules/Common/Serialization/ContainerText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "Runtime/Modules/Common/Serialization/DictionaryExtensions.h"
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "support/ConsoleLines.h"

namespace {

using namespace brenwick5::VorlenGames::CommonModules;
using test_support::ConsoleLines;

// The name becomes the test's name, so it must be unique in the table and made of letters and
// digits only.
struct WrittenForm {
  const char* name;
  PrefsValue value;
  std::string text;
};

void PrintTo(const WrittenForm& form, std::ostream* out) { *out << form.name; }

class ContainerMember : public testing::TestWithParam<WrittenForm> {};

// A single member under a plain key isolates the value's form: 12 must give {"k":12}.
TEST_P(ContainerMember, IsWrittenInItsKindsForm) {
  PrefsDictionary dictionary;
  dictionary.Put("k", GetParam().value);
  EXPECT_EQ(ContainerText::Write(dictionary), R"({"k":)" + GetParam().text + "}");
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Whole floats keep ".0", and 0.1f is written with its shortest digits rather than those of its
// double value. Exponents use a capital E and two digits. Non-finite numbers become quoted texts.
// The smallest 64-bit value is spelled as a subtraction because its positive counterpart does not
// fit the type.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ContainerMember,
    testing::Values(WrittenForm{"True", true, "true"}, WrittenForm{"False", false, "false"},
                    WrittenForm{"Int", 12, "12"}, WrittenForm{"NegativeInt", -3, "-3"},
                    WrittenForm{"Int64", std::int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
                    WrittenForm{"FloatHalf", 0.5f, "0.5"}, WrittenForm{"FloatOne", 1.0f, "1.0"},
                    WrittenForm{"FloatNegativeZero", -0.0f, "-0.0"},
                    WrittenForm{"FloatShortestDigits", 0.1f, "0.1"},
                    WrittenForm{"FloatSmall", 1e-05f, "1E-05"}, WrittenForm{"FloatLarge", 3e+38f, "3E+38"},
                    WrittenForm{"FloatNaN", std::numeric_limits<float>::quiet_NaN(), R"("NaN")"},
                    WrittenForm{"FloatInfinity", kInfinity, R"("Infinity")"},
                    WrittenForm{"FloatNegativeInfinity", -kInfinity, R"("-Infinity")"},
                    WrittenForm{"Double", 0.1, "0.1"}, WrittenForm{"DoubleWhole", 100.0, "100.0"},
                    WrittenForm{"DoubleInfinity", std::numeric_limits<double>::infinity(), R"("Infinity")"},
                    WrittenForm{"Text", std::string("YWJj"), R"("YWJj")"},
                    WrittenForm{"TextEscapes", std::string("q\"b\\n\n\t\x01"), R"("q\"b\\n\n\t\u0001")"},
                    WrittenForm{"Null", nullptr, "null"},
                    WrittenForm{"Nested", nlohmann::ordered_json::parse(R"({"b":[1,"x"],"a":null})"),
                                R"({"b":[1,"x"],"a":null})"}),
    [](const testing::TestParamInfo<WrittenForm>& info) { return std::string(info.param.name); });

TEST(ContainerText, WritesTheWorkedExampleCompactInSettingOrder) {
  PrefsDictionary dictionary;
  DictionaryExtensions::Set(dictionary, "sound", true);
  DictionaryExtensions::Set(dictionary, "recordKill", 12);
  // Set last but first by alphabet, so this key would expose a writer that sorts its members.
  DictionaryExtensions::Set(dictionary, "killscore", 12);
  EXPECT_EQ(ContainerText::Write(dictionary), R"({"sound":true,"recordKill":12,"killscore":12})");
}

TEST(ContainerText, AnEmptyContainerIsAnEmptyObject) { EXPECT_EQ(ContainerText::Write(PrefsDictionary{}), "{}"); }

// Putting an existing key keeps its place, while removing it gives the place up. So b stays first
// with its new value 5, and a returns behind c.
TEST(ContainerText, ARemovedKeyComesBackLast) {
  PrefsDictionary dictionary;
  dictionary.Put("a", 1);
  dictionary.Put("b", 2);
  dictionary.Put("c", 3);
  dictionary.Remove("a");
  dictionary.Put("a", 4);
  dictionary.Put("b", 5);
  EXPECT_EQ(ContainerText::Write(dictionary), R"({"b":5,"c":3,"a":4})");
}

// The lone byte 0xFF is not UTF-8 and becomes U+FFFD, the three bytes EF BF BD, while quotes and
// line breaks in a key are escaped like those in a value.
TEST(ContainerText, KeysAreEscapedAndMadeValidUtf8) {
  PrefsDictionary dictionary;
  dictionary.Put("say \"hi\"\n", true);
  dictionary.Put("bad\xFF", true);
  EXPECT_EQ(ContainerText::Write(dictionary), "{\"say \\\"hi\\\"\\n\":true,\"bad\xEF\xBF\xBD\":true}");
}

// JSON cannot carry these numbers; written as texts, they load as texts that the float getter
// parses back, and the rest of the container stays readable.
TEST(ContainerText, NonFiniteFloatsReadBackAsThemselves) {
  ConsoleLines console;
  PrefsDictionary dictionary;
  dictionary.Put("nan", std::numeric_limits<float>::quiet_NaN());
  dictionary.Put("inf", kInfinity);
  dictionary.Put("-inf", -kInfinity);
  dictionary.Put("other", 7);

  const PrefsDictionary loaded = SerializationTools::DecodeJSON<PrefsDictionary>(ContainerText::Write(dictionary));
  // NaN compares unequal even to itself, so only isnan can check it.
  EXPECT_TRUE(std::isnan(DictionaryExtensions::GetFloat(loaded, "nan", 0.0f)));
  EXPECT_EQ(DictionaryExtensions::GetFloat(loaded, "inf", 0.0f), kInfinity);
  EXPECT_EQ(DictionaryExtensions::GetFloat(loaded, "-inf", 0.0f), -kInfinity);
  EXPECT_EQ(DictionaryExtensions::GetInt(loaded, "other", 0), 7);
  // The quoted numbers must load and parse without a console line, since they are a regular form
  // and not damaged data.
  EXPECT_TRUE(console.lines.empty());
}

// The values are compared exactly, without a tolerance. They include the smallest normal and the
// largest float, and 16777217, which the compiler already rounds to 16777216 because a float holds
// 24 significant bits.
TEST(ContainerText, FloatsReadBackAsTheSameFloat) {
  PrefsDictionary dictionary;
  const float values[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 1.17549435e-38f, 3.40282347e+38f, -2.5e-7f, 123456.789f};
  for (std::size_t i = 0; i < std::size(values); ++i) dictionary.Put(std::to_string(i), values[i]);
  const PrefsDictionary loaded = SerializationTools::DecodeJSON<PrefsDictionary>(ContainerText::Write(dictionary));
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The index is both the key and the failure message, so a mismatch names the value that was
    // lost.
    EXPECT_EQ(DictionaryExtensions::GetFloat(loaded, std::to_string(i), 0.0f), values[i]) << i;
  }
}

}  // namespace
