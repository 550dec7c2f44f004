#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "FontLibrary.h"
#include "engine/window/WindowOptions.h"

namespace windowtest {
namespace {

struct Letter {
  const char* name;
  ImWchar code;
};

void PrintTo(const Letter& letter, std::ostream* out) { *out << letter.name; }

class FontLibraryLetters : public ::testing::TestWithParam<Letter> {
 protected:
  static inline engine::FontLibrary* fonts = nullptr;
  static void SetUpTestSuite() { fonts = new engine::FontLibrary(engine::WindowOptions{}.fontFolders); }
  static void TearDownTestSuite() {
    delete fonts;
    fonts = nullptr;
  }
};

// The game's languages need their own letters in the atlas, not stand-in marks.
TEST_P(FontLibraryLetters, HasAGlyphAtEverySize) {
  for (const float size : {12.0f, 28.0f, 64.0f}) {
    EXPECT_NE(fonts->Face("", size).FindGlyphNoFallback(GetParam().code), nullptr) << "at " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Letters, FontLibraryLetters,
                         ::testing::Values(Letter{"LatinA", u'A'}, Letter{"TurkishSoftG", u'ğ'},
                                           Letter{"TurkishDottedCapitalI", u'İ'}, Letter{"TurkishDotlessI", u'ı'},
                                           Letter{"TurkishSCedilla", u'ş'}, Letter{"CyrillicZhe", u'Ж'},
                                           Letter{"UkrainianYi", u'ї'}, Letter{"GermanSharpS", u'ß'},
                                           Letter{"Ellipsis", u'…'}),
                         [](const auto& info) { return std::string(info.param.name); });

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The family of a shipped font asset, from the asset reference that names it.
std::string FamilyOf(const std::filesystem::path& resources, const nlohmann::json& reference) {
  return ReadJson(resources / (reference.at("asset").get<std::string>() + ".json")).at("fields").at("family");
}

std::vector<ImWchar> LettersOf(const std::string& text) {
  std::vector<ImWchar> letters;
  for (const char* at = text.c_str(); *at != 0;) {
    unsigned int c = 0;
    at += ImTextCharFromUtf8(&c, at, nullptr);
    letters.push_back(static_cast<ImWchar>(c));
  }
  return letters;
}

// Every text the overlay ships, in each of its fifteen languages, with the face that language is
// drawn with (its own font for Japanese, Chinese and Korean, the base font for the rest) holds a
// glyph of its own for every letter, at every size, once the texts have been asked for.
TEST(FontLibraryShippedTextsTest, EveryLanguageDrawsItsOwnLetters) {
  const std::filesystem::path resources = std::filesystem::path(ARENA_ASSETS_DIR) / "Resources";
  const nlohmann::json fonts =
      ReadJson(resources / "VorlenSDK/Localization/OverlayLocalization.json").at("fields").at("Fonts");
  const std::string base = FamilyOf(resources, fonts.at("baseFont"));
  const std::map<std::string, std::string> ownFamily = {{"japaneseValue", FamilyOf(resources, fonts.at("japaneseFont"))},
                                                        {"chineseValue", FamilyOf(resources, fonts.at("chineseFont"))},
                                                        {"koreanValue", FamilyOf(resources, fonts.at("koreanFont"))}};
  struct Shown {
    std::string where;
    std::string family;
    std::string text;
  };
  std::vector<Shown> shown;
  for (const auto& entry : std::filesystem::directory_iterator(resources / "VorlenSDK/Localization/Texts")) {
    const nlohmann::json text = ReadJson(entry.path());
    for (const auto& [field, value] : text.at("fields").items()) {
      if (field == "Key") continue;
      const auto own = ownFamily.find(field);
      shown.push_back({entry.path().stem().string() + "." + field, own != ownFamily.end() ? own->second : base,
                       value.get<std::string>()});
    }
  }
  ASSERT_EQ(shown.size(), 19u * 15u);

  engine::FontLibrary library(engine::WindowOptions{}.fontFolders);
  for (const Shown& s : shown) library.Holds(s.family, s.text);
  library.Rebuild();
  for (const Shown& s : shown) {
    EXPECT_TRUE(library.Holds(s.family, s.text)) << s.where;
    for (const float size : {16.0f, 40.0f, 64.0f}) {
      const ImFont& face = library.Face(s.family, size);
      for (const ImWchar letter : LettersOf(s.text)) {
        EXPECT_NE(face.FindGlyphNoFallback(letter), nullptr) << s.where << " U+" << std::hex << letter << " at " << size;
      }
    }
  }
  // Only the letters used are baked: whole blocks of ideographs would not fit a texture.
  EXPECT_LE(library.atlas().TexWidth, 4096);
  EXPECT_LE(library.atlas().TexHeight, 4096);
}

// A letter that no font has is asked for once: the atlas is not rebuilt for it every frame.
TEST(FontLibraryAskingTest, LetterNoFontHasIsAskedForOnce) {
  engine::FontLibrary library(engine::WindowOptions{}.fontFolders);
  const std::string text = "\xea\x80\x80";  // U+A000, a Yi syllable
  EXPECT_FALSE(library.Holds("", text));
  EXPECT_TRUE(library.Rebuild());
  EXPECT_TRUE(library.Holds("", text));
  EXPECT_FALSE(library.Rebuild());
}

// Texts come from data: broken UTF-8 is read within its bytes (the buffer below has no terminator
// to stop an overrun) and settles like any other text.
TEST(FontLibraryAskingTest, BrokenTextIsReadWithinItsBytesAndSettles) {
  engine::FontLibrary library(engine::WindowOptions{}.fontFolders);
  for (const std::string broken : {"\xe7\xa7", "\x80", "\xff\xfe", "ab\xf0\x9f\x98", "\xf0\x9f\x98\x80", "\xc3"}) {
    const std::vector<char> bytes(broken.begin(), broken.end());
    const std::string_view text(bytes.data(), bytes.size());
    library.Holds("", text);
    library.Rebuild();
    EXPECT_TRUE(library.Holds("", text)) << broken;
  }
}

// A family first asked for waits for the next rebuild, and then writes with its own font.
TEST(FontLibraryAskingTest, FamilyAndLettersJoinAtTheNextRebuild) {
  engine::FontLibrary library(engine::WindowOptions{}.fontFolders);
  const std::string seconds = "\xe7\xa7\x92";  // U+79D2, the ideograph for seconds
  EXPECT_FALSE(library.Holds("Droid Sans Fallback Full", seconds));
  EXPECT_EQ(library.Face("Droid Sans Fallback Full", 32).FindGlyphNoFallback(0x79D2), nullptr);
  EXPECT_TRUE(library.Rebuild());
  EXPECT_TRUE(library.Holds("Droid Sans Fallback Full", seconds));
  EXPECT_NE(library.Face("Droid Sans Fallback Full", 32).FindGlyphNoFallback(0x79D2), nullptr);
  EXPECT_NE(&library.Face("Droid Sans Fallback Full", 32), &library.Face("", 32));
}

struct FamilyFile {
  const char* name;
  const char* family;
  const char* file;
};

void PrintTo(const FamilyFile& c, std::ostream* out) { *out << c.name; }

class FontLibraryFiles : public ::testing::TestWithParam<FamilyFile> {};

TEST_P(FontLibraryFiles, NamesTheFamilysFile) {
  EXPECT_EQ(engine::FontLibrary::FileNameOf(GetParam().family), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Families, FontLibraryFiles,
                         ::testing::Values(FamilyFile{"Regular", "DejaVu Sans", "DejaVuSans.ttf"},
                                           FamilyFile{"Bold", "DejaVu Sans Bold", "DejaVuSans-Bold.ttf"},
                                           FamilyFile{"TwoStyles", "DejaVu Serif Bold Italic", "DejaVuSerif-BoldItalic.ttf"},
                                           // Names come from data: nothing that could leave the font folder.
                                           FamilyFile{"Path", "../../etc/passwd", ""}, FamilyFile{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace windowtest
