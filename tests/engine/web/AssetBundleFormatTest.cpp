/*
 * Checks the binary bundle container in both directions: what Write produces Read must return
 * unchanged, and damaged bytes must raise a decode error. Header and Entry build the bytes by
 * hand, so the rejection cases do not depend on Write, which refuses some of the same content
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/web/AssetBundleFormat.h"
#include "engine/web/ContentDecodeError.h"

using engine::AssetBundleEntry;
using engine::AssetBundleFormat;

namespace {

// Ten bytes: the magic, a two-byte version and a four-byte count, both with the low byte first. A
// count of 2 becomes 02 00 00 00.
std::string Header(unsigned version, unsigned count) {
  std::string out = "ABND";
  out += static_cast<char>(version & 0xFF);
  out += static_cast<char>(version >> 8);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((count >> (8 * i)) & 0xFF);
  return out;
}

// Name and type each follow a two-byte length whose high byte is fixed at zero, so they can be at
// most 255 characters here. The data follows a four-byte length, low byte first.
std::string Entry(const std::string& name, const std::string& type, const std::string& data) {
  std::string out;
  out += static_cast<char>(name.size());
  out += '\0';
  out += name;
  out += static_cast<char>(type.size());
  out += '\0';
  out += type;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((data.size() >> (8 * i)) & 0xFF);
  return out + data;
}

TEST(AssetBundleFormat, ReadsBackWhatItWrote) {
  // Covers empty data and data with a zero byte; the explicit length of 3 keeps that byte from
  // ending the string.
  const std::vector<AssetBundleEntry> entries = {
      {"Hit", "AudioClip", R"({"length": 1})"},
      {"empty data", "AudioClip", ""},
      {"bytes", "AudioClip", std::string("\0\xff\x01", 3)},
  };
  const std::vector<AssetBundleEntry> read = AssetBundleFormat::Read(AssetBundleFormat::Write(entries));
  // Has to stop on a mismatch, since the loop indexes both lists by the same number.
  ASSERT_EQ(read.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(read[i].name, entries[i].name);
    EXPECT_EQ(read[i].type, entries[i].type);
    EXPECT_EQ(read[i].data, entries[i].data);
  }
}

TEST(AssetBundleFormat, ReadsAnEmptyBundle) { EXPECT_TRUE(AssetBundleFormat::Read(Header(1, 0)).empty()); }

struct Malformed {
  const char* what;
  std::string bytes;
};

class AssetBundleFormatRejects : public ::testing::TestWithParam<Malformed> {};

TEST_P(AssetBundleFormatRejects, WithADecodeError) {
  EXPECT_THROW(AssetBundleFormat::Read(GetParam().bytes), engine::ContentDecodeError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetBundleFormatRejects,
    ::testing::Values(Malformed{"nothing", ""}, Malformed{"short magic", "ABN"},
                      Malformed{"wrong magic", "XBND" + Header(1, 0).substr(4)},
                      Malformed{"unknown version", Header(2, 0)}, Malformed{"header cut short", Header(1, 0).substr(0, 8)},
                      Malformed{"count beyond the file", Header(1, 0xFFFFFFFF)},
                      Malformed{"count above the entries", Header(1, 2) + Entry("a", "AudioClip", "{}")},
                      Malformed{"empty name", Header(1, 1) + Entry("", "AudioClip", "{}")},
                      Malformed{"empty type", Header(1, 1) + Entry("a", "", "{}")},
                      Malformed{"NUL in a name", Header(1, 1) + Entry(std::string("a\0b", 3), "AudioClip", "{}")},
                      Malformed{"same name twice",
                                Header(1, 2) + Entry("a", "AudioClip", "{}") + Entry("a", "AudioClip", "{}")},
                      Malformed{"data cut short", (Header(1, 1) + Entry("a", "AudioClip", "{}")).substr(0, 20)},
                      Malformed{"bytes after the last entry", Header(1, 1) + Entry("a", "AudioClip", "{}") + "x"}),
    [](const ::testing::TestParamInfo<Malformed>& info) {
      std::string name;
      // GoogleTest allows only letters, digits and underscores in these names, so "NUL in a name"
      // becomes "NUL_in_a_name".
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(AssetBundleFormat, RefusesToWriteWhatItCouldNotRead) {
  // Empty names, empty types and repeated names are a caller's mistake here, hence
  // std::invalid_argument; found in bytes being read, they are a ContentDecodeError.
  EXPECT_THROW(AssetBundleFormat::Write({{"", "AudioClip", ""}}), std::invalid_argument);
  EXPECT_THROW(AssetBundleFormat::Write({{"a", "", ""}}), std::invalid_argument);
  EXPECT_THROW(AssetBundleFormat::Write({{"a", "AudioClip", ""}, {"a", "AudioClip", ""}}), std::invalid_argument);
}

}  // namespace
