#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FontLibrary.h"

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
  static void SetUpTestSuite() { fonts = new engine::FontLibrary("/usr/share/fonts/truetype/dejavu"); }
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
