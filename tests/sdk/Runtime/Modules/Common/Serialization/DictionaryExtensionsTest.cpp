/*
 * Checks how a preference value of one kind reads back through getters of other types, and when
 * storing a value counts as a change. Two tables drive most of it: each conversion row is put
 * under one key and read by five getters, while each change row goes through Set and is then
 * compared with what the dictionary holds. Getter results and failures are both turned into text,
 * so one row can expect a value from one getter and an exception from the next. The remaining
 * tests cover absent keys, key case, float tolerance and the one Set that throws.
 */
#include "Runtime/Modules/Common/Serialization/DictionaryExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace {

using namespace brenwick5::VorlenGames::CommonModules;
namespace Support = brenwick5::VorlenGames::Support;
using D = DictionaryExtensions;

// A getter's result as text, or the name of the failure it raised.
std::string Outcome(const std::function<std::string()>& read) {
  // Only these three exception types become text; any other leaves this function and fails the
  // running test. The exclamation mark keeps a failure apart from the value texts in the table,
  // none of which contains one.
  try {
    return read();
  } catch (const Support::FormatException&) {
    return "Format!";
  } catch (const Support::OverflowException&) {
    return "Overflow!";
  } catch (const Support::InvalidCastException&) {
    return "InvalidCast!";
  }
}

// One stored value with the text expected from each of the five getters, in the column order of
// the heading above the table.
struct ConversionCase {
  const char* name;
  // The type of the initialiser picks the stored kind, so 12 is held as an int and std::int64_t{0}
  // as a 64-bit integer, and the two take separate rows.
  PrefsValue held;
  std::string asBool, asInt, asFloat, asUlong, asString;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages instead of its raw bytes.
void PrintTo(const ConversionCase& conversion, std::ostream* out) { *out << conversion.name; }

class HeldValue : public testing::TestWithParam<ConversionCase> {};

// Real numbers are rounded half to even before the range check. So 2.5 gives 2 and 3.5 gives 4,
// -0.4 becomes 0 and still fits an unsigned result, while -2.5 becomes -2 and overflows there.
// 2147483647.5 becomes 2147483648, one too many for an int but fine for GetUlong.
TEST_P(HeldValue, ConvertsToEachGettersType) {
  PrefsDictionary dictionary;
  dictionary.Put("k", GetParam().held);
  // Generic, so the same conversion to text serves the bool, int, float and unsigned results.
  const auto text = [](auto value) { return Support::ToText(value); };
  // The key is present, so no default may come back. 99 and "default" stand in no expected column,
  // and the Null row expects False against the default true, so a getter that fell back would
  // fail.
  EXPECT_EQ(Outcome([&] { return text(D::GetBool(dictionary, "k", true)); }), GetParam().asBool);
  EXPECT_EQ(Outcome([&] { return text(D::GetInt(dictionary, "k", 99)); }), GetParam().asInt);
  EXPECT_EQ(Outcome([&] { return text(D::GetFloat(dictionary, "k", 99.0f)); }), GetParam().asFloat);
  EXPECT_EQ(Outcome([&] { return text(D::GetUlong(dictionary, "k", 99)); }), GetParam().asUlong);
  EXPECT_EQ(Outcome([&] { return D::GetString(dictionary, "k", "default"); }), GetParam().asString);
}

// NaN is unequal even to itself, so rows that use it are compared as text or through
// SameKindAndValue, not with ==.
const auto kNaN = std::numeric_limits<float>::quiet_NaN();

//                                              GetBool    GetInt        GetFloat       GetUlong      GetString
INSTANTIATE_TEST_SUITE_P(
    Table, HeldValue,
    testing::Values(
        ConversionCase{"Null", nullptr, "False", "0", "0", "0", ""},
        ConversionCase{"True", true, "True", "1", "1", "1", "True"},
        ConversionCase{"False", false, "False", "0", "0", "0", "False"},
        ConversionCase{"Int", 12, "True", "12", "12", "12", "12"},
        ConversionCase{"NegativeInt", -3, "True", "-3", "-3", "Overflow!", "-3"},
        ConversionCase{"Int64Zero", std::int64_t{0}, "False", "0", "0", "0", "0"},
        ConversionCase{"Int64AboveInt", std::int64_t{2147483648}, "True", "Overflow!", "2.1474836E+09",
                       "2147483648", "2147483648"},
        ConversionCase{"Int64AtIntMinimum", std::int64_t{-2147483648}, "True", "-2147483648", "-2.1474836E+09",
                       "Overflow!", "-2147483648"},
        ConversionCase{"HalfRoundsDownToEven", 2.5, "True", "2", "2.5", "2", "2.5"},
        ConversionCase{"HalfRoundsUpToEven", 3.5, "True", "4", "3.5", "4", "3.5"},
        ConversionCase{"NegativeHalf", -2.5, "True", "-2", "-2.5", "Overflow!", "-2.5"},
        ConversionCase{"SmallNegativeRoundsToZero", -0.4, "True", "0", "-0.4", "0", "-0.4"},
        ConversionCase{"FloatHalf", 0.5f, "True", "0", "0.5", "0", "0.5"},
        ConversionCase{"FloatOneAndHalf", 1.5f, "True", "2", "1.5", "2", "1.5"},
        ConversionCase{"RoundsPastIntMaximum", 2147483647.5, "True", "Overflow!", "2.1474836E+09", "2147483648",
                       "2147483647.5"},
        ConversionCase{"BeyondUlong", 1e20, "True", "Overflow!", "1E+20", "Overflow!", "1E+20"},
        ConversionCase{"DoubleZero", 0.0, "False", "0", "0", "0", "0"},
        ConversionCase{"FloatNaN", kNaN, "True", "Overflow!", "NaN", "Overflow!", "NaN"},
        ConversionCase{"TextTrue", std::string("True"), "True", "Format!", "Format!", "Format!", "True"},
        ConversionCase{"TextFalseAnyCaseWithBlanks", std::string(" fAlSe\t"), "False", "Format!", "Format!",
                       "Format!", " fAlSe\t"},
        ConversionCase{"TextInteger", std::string(" 12 "), "Format!", "12", "12", "12", " 12 "},
        ConversionCase{"TextSignedInteger", std::string("-12"), "Format!", "-12", "-12", "Overflow!", "-12"},
        ConversionCase{"TextPlusSign", std::string("+7"), "Format!", "7", "7", "7", "+7"},
        ConversionCase{"TextFraction", std::string("1.5"), "Format!", "Format!", "1.5", "Format!", "1.5"},
        ConversionCase{"TextExponent", std::string("2.5e3"), "Format!", "Format!", "2500", "Format!", "2.5e3"},
        ConversionCase{"TextBeyondInt", std::string("2147483648"), "Format!", "Overflow!", "2.1474836E+09",
                       "2147483648", "2147483648"},
        ConversionCase{"TextBeyondUlong", std::string("18446744073709551616"), "Format!", "Overflow!", "1.8446744E+19",
                       "Overflow!", "18446744073709551616"},
        ConversionCase{"TextTooLargeForFloat", std::string("1e39"), "Format!", "Format!", "Infinity", "Format!",
                       "1e39"},
        ConversionCase{"TextNaN", std::string("NaN"), "Format!", "Format!", "NaN", "Format!", "NaN"},
        ConversionCase{"TextNegativeInfinity", std::string("-Infinity"), "Format!", "Format!", "-Infinity",
                       "Format!", "-Infinity"},
        ConversionCase{"TextHex", std::string("0x10"), "Format!", "Format!", "Format!", "Format!", "0x10"},
        ConversionCase{"TextDecimalComma", std::string("1,5"), "Format!", "Format!", "Format!", "Format!", "1,5"},
        ConversionCase{"TextEmpty", std::string(""), "Format!", "Format!", "Format!", "Format!", ""},
        ConversionCase{"TextBase64", std::string("YWJj"), "Format!", "Format!", "Format!", "Format!", "YWJj"},
        ConversionCase{"Nested", nlohmann::ordered_json::parse(R"({"a":[1]})"), "InvalidCast!", "InvalidCast!",
                       "InvalidCast!", "InvalidCast!", R"({"a":[1]})"}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(DictionaryGetters, AnswerTheDefaultOnlyForAnAbsentKey) {
  PrefsDictionary dictionary;
  EXPECT_TRUE(D::GetBool(dictionary, "b", true));
  EXPECT_EQ(D::GetInt(dictionary, "b", 5), 5);
  EXPECT_EQ(D::GetFloat(dictionary, "b", 0.25f), 0.25f);
  EXPECT_EQ(D::GetUlong(dictionary, "b", 7u), 7u);
  EXPECT_EQ(D::GetString(dictionary, "b", "x"), "x");
  // A key that holds null still counts as present: the result is null converted to false, not the
  // default true passed below.
  dictionary.Put("b", nullptr);
  EXPECT_FALSE(D::GetBool(dictionary, "b", true));
}

TEST(DictionaryGetters, KeysAreCaseSensitive) {
  PrefsDictionary dictionary;
  dictionary.Put("Sound", true);
  // The default false comes back although "Sound" holds true, which shows the lookup missed.
  EXPECT_FALSE(D::GetBool(dictionary, "sound", false));
}

TEST(ApproximateFloats, AreWithinTheToleranceButNeverNaN) {
  EXPECT_EQ(D::proximityTolerance, 1e-06f);
  EXPECT_TRUE(D::IsApproximateTo(0.5f, 0.5000005f));
  // Near 1 a float moves in steps of about 1.19e-07, so this sum lands eight steps up. The gap
  // compared is about 9.5e-07, a little under the tolerance rather than exactly on it.
  EXPECT_TRUE(D::IsApproximateTo(1.0f, 1.0f + D::proximityTolerance));
  EXPECT_FALSE(D::IsApproximateTo(0.5f, 0.502f));
  EXPECT_FALSE(D::IsApproximateTo(kNaN, kNaN));
  // Infinity minus infinity is NaN, and every ordered comparison with NaN is false, so even equal
  // infinities are not approximate.
  EXPECT_FALSE(D::IsApproximateTo(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()));
}

// One Set call: what the key held before, what is set, the answer expected and what the key must
// hold afterwards.
struct ChangeCase {
  const char* name;
  std::optional<PrefsValue> held;  // absent: the key is new
  PrefsValue set;
  bool changed;
  // When nothing changed this is the old value, not the one set: 0.5 stays a double after
  // 0.5000005f is set over it.
  PrefsValue heldAfter;
};

void PrintTo(const ChangeCase& change, std::ostream* out) { *out << change.name; }

class ChangeRule : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeRule, ReportsAndKeepsOnlyRealChanges) {
  PrefsDictionary dictionary;
  // A second key, so that the count at the end shows Set neither dropped a neighbour nor added "k"
  // twice.
  dictionary.Put("other", 1);
  // An empty optional leaves the key out altogether, whereas an optional holding nullptr stores a
  // null under it.
  if (GetParam().held) dictionary.Put("k", *GetParam().held);
  EXPECT_EQ(D::Set(dictionary, "k", GetParam().set), GetParam().changed);
  // The kind is compared as well as the value, so an int 12 does not pass for a 64-bit 12. Find's
  // result is dereferenced directly, which relies on Set leaving the key in place.
  EXPECT_TRUE(SameKindAndValue(*dictionary.Find("k"), GetParam().heldAfter))
      << "held kind " << dictionary.Find("k")->index();
  EXPECT_EQ(dictionary.Count(), 2u);
}

// A float is compared by number whatever kind is held: 5.0f over the int 5 changes nothing and the
// int stays, and 0.0f over null counts as equal. Other types must match in kind too, so an int 12
// over a 64-bit 12 is a change, as is false over null. NaN over a float NaN is no change although
// IsApproximateTo rejects that pair, but NaN over the text "NaN" is one.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeRule,
    testing::Values(
        ChangeCase{"NewKey", std::nullopt, 12, true, 12},
        ChangeCase{"SameInt", 12, 12, false, 12},
        ChangeCase{"OtherInt", 12, 13, true, 13},
        ChangeCase{"LoadedIntTakesTheSetKind", std::int64_t{12}, 12, true, 12},
        ChangeCase{"SameBool", true, true, false, true},
        ChangeCase{"OtherBool", true, false, true, false},
        ChangeCase{"SameText", std::string("YWJj"), std::string("YWJj"), false, std::string("YWJj")},
        ChangeCase{"OtherText", std::string("YWJj"), std::string("YWJk"), true, std::string("YWJk")},
        ChangeCase{"FloatWithinToleranceOfLoadedDouble", 0.5, 0.5000005f, false, 0.5},
        ChangeCase{"FloatBeyondTolerance", 0.5, 0.502f, true, 0.502f},
        ChangeCase{"EqualFloatOverAnIntKeepsTheInt", 5, 5.0f, false, 5},
        ChangeCase{"NaNOverNaN", kNaN, kNaN, false, kNaN},
        ChangeCase{"NaNOverLoadedNaNText", std::string("NaN"), kNaN, true, kNaN},
        ChangeCase{"FloatZeroOverNull", nullptr, 0.0f, false, nullptr},
        ChangeCase{"BoolOverNull", nullptr, false, true, false},
        ChangeCase{"IntOverText", std::string("12"), 12, true, 12},
        ChangeCase{"BoolOverInt", 1, true, true, true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// To compare with a float, Set must first read the held text as a number, and "YWJj" is none. An
// int set over text needs no such reading and simply replaces it, as the IntOverText row shows.
TEST(ChangeRule, AFloatOverTextThatIsNoNumberIsAFormatError) {
  PrefsDictionary dictionary;
  dictionary.Put("k", std::string("YWJj"));
  EXPECT_THROW(D::Set(dictionary, "k", 1.0f), Support::FormatException);
}

}  // namespace
