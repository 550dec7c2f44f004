// The validity check and the fallbacks, for the container dictionary and for text arrays.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/JsonNesting.h"
#include "Runtime/Modules/Common/Serialization/DictionaryExtensions.h"
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "support/ConsoleLines.h"

namespace {

using namespace brenwick5::VorlenGames::CommonModules;
using test_support::ConsoleLines;

// A stored text with two separate expectations: whether it counts as valid and whether refusing it
// is reported on the console.
struct LoadCase {
  const char* name;
  std::string text;
  bool valid;
  // Not simply the opposite of valid: an empty text and a JSON null are refused silently, while
  // malformed text, a root of the wrong kind and too deep nesting are logged.
  bool logged;
};

void PrintTo(const LoadCase& load, std::ostream* out) { *out << load.name; }

// An object whose member "a" nests arrays, `depth` levels in all.
std::string Nested(std::size_t depth) {
  // The object itself is the first level, so depth 3 gives {"a":[[]]}. The depth must be at least
  // 1, because 0 - 1 wraps around to a huge unsigned length.
  return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

class ContainerLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(ContainerLoad, GivesTheMembersOrAnEmptyContainer) {
  // Created before the calls below so that it can catch the lines they log.
  ConsoleLines console;
  EXPECT_EQ(SerializationTools::IsValidJSON<PrefsDictionary>(GetParam().text), GetParam().valid);
  const PrefsDictionary dictionary = SerializationTools::DecodeJSON<PrefsDictionary>(GetParam().text);
  // Only refused texts have their content checked here; the members of accepted ones are checked
  // in the tests further down.
  if (!GetParam().valid) {
    EXPECT_EQ(dictionary.Count(), 0u);
  }

  // Both calls check the text, so a failure is reported once by each.
  ASSERT_EQ(console.lines.size(), GetParam().logged ? 2u : 0u);
  // The middle of each line is the parser's own message, so only the fixed start and end are
  // compared. The type is a plain Log, not an error.
  for (const ConsoleLines::Line& line : console.lines) {
    EXPECT_EQ(line.type, engine::LogType::Log);
    EXPECT_TRUE(line.text.starts_with("IsValidJSON catched an exception: ")) << line.text;
    EXPECT_TRUE(line.text.ends_with(" fallback for default.")) << line.text;
  }
}

// The limit itself passes and one level more is refused. The last row puts 1000 brackets and 1000
// braces inside strings, the first of which starts with an escaped quote, so a depth count must
// skip string contents and must not take \" for the end of a string.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, ContainerLoad,
    testing::Values(LoadCase{"Empty", "", false, false}, LoadCase{"Null", "null", false, false},
                    LoadCase{"NullWithBlanks", " null ", false, false},
                    LoadCase{"Malformed", R"({"a":1)", false, true}, LoadCase{"Array", "[1,2]", false, true},
                    LoadCase{"Number", "12", false, true}, LoadCase{"String", R"("text")", false, true},
                    LoadCase{"TrailingGarbage", "{}x", false, true}, LoadCase{"EmptyObject", "{}", true, false},
                    LoadCase{"Object", R"({"sound":true})", true, false},
                    // Copying and writing recurse per level: deeper text is refused before either.
                    LoadCase{"NestedToTheLimit", Nested(engine::JsonNesting::kMaxDepth), true, false},
                    LoadCase{"NestedBeyondTheLimit", Nested(engine::JsonNesting::kMaxDepth + 1), false, true},
                    LoadCase{"NestedTwentyThousandLevels", Nested(20'000), false, true},
                    LoadCase{"BracketsInTexts",
                             R"({"a":"\")" + std::string(1000, '[') + R"(","b":")" + std::string(1000, '{') + "\"}",
                             true, false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Whole texts can be compared because Nested writes no blanks and the encoder writes compact JSON.
TEST(ContainerLoad, TextNestedToTheLimitWritesBackUnchanged) {
  const std::string text = Nested(engine::JsonNesting::kMaxDepth);
  EXPECT_EQ(SerializationTools::EncodeJSON(SerializationTools::DecodeJSON<PrefsDictionary>(text)), text);
}

TEST(ContainerLoad, GivesEachJsonKindItsOwnValueKindInTheStoredOrder) {
  const PrefsDictionary dictionary = SerializationTools::DecodeJSON<PrefsDictionary>(
      R"({"z":true,"i":12,"n":-3,"d":0.5,"e":1e2,"s":"YWJj","null":null,"o":{"b":1,"a":[2]},)"
      R"("big":18446744073709551615})");
  std::vector<std::string> keys;
  // Collected in iteration order, so the comparison would fail if the dictionary sorted its keys.
  for (const auto& entry : dictionary) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "i", "n", "d", "e", "s", "null", "o", "big"}));

  EXPECT_EQ(*dictionary.Find("z"), PrefsValue(true));
  // Loaded integers are held as 64-bit values even when they are small, which is why the expected
  // value is not a plain int.
  EXPECT_EQ(*dictionary.Find("i"), PrefsValue(std::int64_t{12}));
  EXPECT_EQ(*dictionary.Find("n"), PrefsValue(std::int64_t{-3}));
  EXPECT_EQ(*dictionary.Find("d"), PrefsValue(0.5));
  // The exponent makes 1e2 a real number, so it is held as a double and written back below as
  // 100.0, the one member whose text changes.
  EXPECT_EQ(*dictionary.Find("e"), PrefsValue(100.0));
  EXPECT_EQ(*dictionary.Find("s"), PrefsValue(std::string("YWJj")));
  EXPECT_EQ(*dictionary.Find("null"), PrefsValue(nullptr));
  // Nested values and integers beyond 64 bits are kept as they were, member order included.
  EXPECT_EQ(SerializationTools::EncodeJSON(dictionary),
            R"({"z":true,"i":12,"n":-3,"d":0.5,"e":100.0,"s":"YWJj","null":null,"o":{"b":1,"a":[2]},)"
            R"("big":18446744073709551615})");
}

TEST(TextArrayJson, FallsBackToAnEmptyArray) {
  ConsoleLines console;
  EXPECT_TRUE(SerializationTools::DecodeJSON<std::vector<std::string>>("").empty());
  EXPECT_TRUE(SerializationTools::DecodeJSON<std::vector<std::string>>("null").empty());
  // Checked before the next call, so the single line counted at the end can only come from the
  // object that was given where an array is expected.
  EXPECT_TRUE(console.lines.empty());
  EXPECT_TRUE(SerializationTools::DecodeJSON<std::vector<std::string>>(R"({"a":1})").empty());
  EXPECT_EQ(console.lines.size(), 1u);
}

TEST(TextArrayJson, RoundTripsThroughCompactText) {
  const std::vector<std::string> tags{"a", "b"};
  EXPECT_EQ(SerializationTools::EncodeJSON(tags), R"(["a","b"])");
  EXPECT_EQ(SerializationTools::DecodeJSON<std::vector<std::string>>(R"(["a"])"), std::vector<std::string>{"a"});
  // An empty array is valid even though it decodes to the same value as the fallback.
  EXPECT_TRUE(SerializationTools::IsValidJSON<std::vector<std::string>>("[]"));
}

// For an int, text that decodes to the default is refused: "0" is well-formed JSON but gives 0, so
// it is not valid, and nothing is logged. "30" differs from the default and passes.
TEST(ValueJson, TheDefaultValueIsNotValid) {
  ConsoleLines console;
  EXPECT_FALSE(SerializationTools::IsValidJSON<int>("0"));
  EXPECT_TRUE(SerializationTools::IsValidJSON<int>("30"));
  EXPECT_EQ(SerializationTools::DecodeJSON<int>("30"), 30);
  EXPECT_TRUE(console.lines.empty());
}

}  // namespace
