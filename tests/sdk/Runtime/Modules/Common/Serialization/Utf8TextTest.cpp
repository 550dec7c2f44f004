/*
 * Feeds byte sequences to the UTF-8 sanitiser and checks the repaired text, and with it that the
 * validity check agrees.
 */
#include "Runtime/Modules/Common/Serialization/Utf8Text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using brenwick5::VorlenGames::CommonModules::Utf8Text;

struct Case {
  const char* name;
  std::string bytes;
  std::string text;
};

void PrintTo(const Case& sequence, std::ostream* out) { *out << sequence.name; }

class Utf8Sanitizing : public testing::TestWithParam<Case> {};

TEST_P(Utf8Sanitizing, ReplacesEachIllFormedPartWithOneReplacementCharacter) {
  EXPECT_EQ(Utf8Text::Sanitized(GetParam().bytes), GetParam().text);
  // Bytes are valid exactly when sanitising leaves them unchanged, so the table needs no separate
  // column.
  EXPECT_EQ(Utf8Text::IsValid(GetParam().bytes), GetParam().bytes == GetParam().text);
}

const std::string R = "\xEF\xBF\xBD";

// A sequence cut short gives one replacement for its whole valid start, so E2 82 becomes one.
// Where the second byte is not allowed after the first, as in ED A0 80, each byte is replaced,
// giving three. The Nul row passes a length because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Sanitizing,
    testing::Values(Case{"Ascii", "plain", "plain"}, Case{"TwoThreeFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                                                          "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                    Case{"Nul", std::string("a\0b", 3), std::string("a\0b", 3)},
                    Case{"LoneContinuation", "a\x80z", "a" + R + "z"},
                    Case{"OverlongSlash", "\xC0\xAF", R + R},
                    Case{"OverlongThreeBytes", "\xE0\x80\xAF", R + R + R},
                    Case{"Surrogate", "\xED\xA0\x80", R + R + R},
                    Case{"BeyondUnicode", "\xF4\x90\x80\x80", R + R + R + R},
                    Case{"TruncatedAtEnd", "ok\xE2\x82", "ok" + R},
                    Case{"TruncatedBeforeAscii", "\xF0\x9F\x98x", R + "x"}, Case{"InvalidLead", "\xFF\xFE", R + R}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
