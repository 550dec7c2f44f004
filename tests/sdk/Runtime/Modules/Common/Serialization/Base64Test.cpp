#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "Runtime/Support/Exceptions.h"
#include "support/ConsoleLines.h"

namespace {

using brenwick5::VorlenGames::CommonModules::SerializationTools;
using brenwick5::VorlenGames::Support::FormatException;
using test_support::ConsoleLines;

struct Vector {
  std::string text;
  std::string base64;
};

void PrintTo(const Vector& vector, std::ostream* out) { *out << '"' << vector.base64 << '"'; }

class Base64Vectors : public testing::TestWithParam<Vector> {};

TEST_P(Base64Vectors, EncodeAndDecodeAreInverse) {
  ConsoleLines console;
  EXPECT_EQ(SerializationTools::EncodeBase64(GetParam().text), GetParam().base64);
  EXPECT_EQ(SerializationTools::DecodeBase64(GetParam().base64), GetParam().text);
  EXPECT_TRUE(console.lines.empty());
}

// The standard's own vectors, the save format's examples, and text beyond ASCII.
INSTANTIATE_TEST_SUITE_P(Texts, Base64Vectors,
                         testing::Values(Vector{"f", "Zg=="}, Vector{"fo", "Zm8="}, Vector{"foo", "Zm9v"},
                                         Vector{"foob", "Zm9vYg=="}, Vector{"fooba", "Zm9vYmE="},
                                         Vector{"foobar", "Zm9vYmFy"}, Vector{"abc", "YWJj"}, Vector{"30", "MzA="},
                                         Vector{R"(["a","b"])", "WyJhIiwiYiJd"},
                                         Vector{"\xD0\xAF \xE2\x82\xAC \xF0\x9F\x8E\xAE", "0K8g4oKsIPCfjq4="},
                                         Vector{std::string("a\0b", 3), "YQBi"}, Vector{"~~~", "fn5+"},
                                         Vector{"???", "Pz8/"}));

TEST(Base64, EncodingEmptyTextGivesEmptyTextAndAnErrorLine) {
  ConsoleLines console;
  EXPECT_EQ(SerializationTools::EncodeBase64(""), "");
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0], (ConsoleLines::Line{engine::LogType::Error, "EncodeBase64: Input string is null or empty."}));
}

TEST(Base64, DecodingEmptyTextGivesEmptyText) { EXPECT_EQ(SerializationTools::DecodeBase64(""), ""); }

TEST(Base64, BytesThatAreNotUtf8DecodeAsReplacementCharacters) {
  // 0xFF 0x41, then a lead byte cut short: each bad part becomes one U+FFFD.
  EXPECT_EQ(SerializationTools::DecodeBase64(SerializationTools::EncodeBase64("\xFF" "A\xE2\x82")),
            "\xEF\xBF\xBD" "A\xEF\xBF\xBD");
}

class MalformedBase64 : public testing::TestWithParam<std::string> {};

TEST_P(MalformedBase64, IsAFormatErrorForTheCaller) {
  EXPECT_THROW(SerializationTools::DecodeBase64(GetParam()), FormatException);
}

INSTANTIATE_TEST_SUITE_P(Texts, MalformedBase64,
                         testing::Values("YWJ",        // length not a multiple of four
                                         "YWJjY",      // the same, longer
                                         "YW*j",       // outside the alphabet
                                         "YW j",       // blanks are not skipped
                                         "YW-_",       // the URL alphabet is not this one
                                         "Y=Jj",       // padding inside
                                         "YQ=a",       // padding before a digit
                                         "Y===",       // three padding characters
                                         "====",       // padding only
                                         "YWJj====",   // a whole group of padding
                                         "12"));       // the int 12 read back as text

}  // namespace
