/*
 * Tests how a locale name becomes a language, which environment variable supplies that name, and
 * which numbers the languages have. The locale and environment tests walk tables of cases, tracing
 * each so that a failure names its row. The environment is passed in as a lookup function, so the
 * process's real variables play no part.
 */
#include "engine/app/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

struct LocaleCase {
  const char* locale;
  SystemLanguage expected;
};

// Letter case, encoding and modifier do not matter, and "-" works like "_". The region or script
// decides for Chinese: "zh" stays general, "zh_SG" is simplified, and "zh_HK" and "zh-Hant-TW" are
// traditional. The older codes "iw" and "in" still give Hebrew and Indonesian. The whole language
// code counts, so "fil" is not read as Finnish "fi". An empty name means English, but "_US", which
// has a region and no language, is Unknown.
const LocaleCase kLocales[] = {
    {"", SystemLanguage::English},
    {"C", SystemLanguage::English},
    {"C.UTF-8", SystemLanguage::English},
    {"POSIX", SystemLanguage::English},
    {"en_US.UTF-8", SystemLanguage::English},
    {"en_GB.ISO-8859-1@euro", SystemLanguage::English},
    {"ru_RU.UTF-8", SystemLanguage::Russian},
    {"ru", SystemLanguage::Russian},
    {"RU_ru", SystemLanguage::Russian},
    {"pt_BR", SystemLanguage::Portuguese},
    {"pt-PT", SystemLanguage::Portuguese},
    {"tr_TR.UTF-8", SystemLanguage::Turkish},
    {"de_AT", SystemLanguage::German},
    {"es_MX.UTF-8", SystemLanguage::Spanish},
    {"af_ZA", SystemLanguage::Afrikaans},
    {"hi_IN", SystemLanguage::Hindi},
    {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
    {"el_GR", SystemLanguage::Greek},
    {"he_IL", SystemLanguage::Hebrew},
    {"iw_IL", SystemLanguage::Hebrew},
    {"in_ID", SystemLanguage::Indonesian},
    {"nb_NO.UTF-8", SystemLanguage::Norwegian},
    {"nn_NO", SystemLanguage::Norwegian},
    {"sr_RS@latin", SystemLanguage::SerboCroatian},
    {"hr_HR", SystemLanguage::SerboCroatian},
    {"vi_VN", SystemLanguage::Vietnamese},
    {"zh", SystemLanguage::Chinese},
    {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
    {"zh_SG", SystemLanguage::ChineseSimplified},
    {"zh-Hans", SystemLanguage::ChineseSimplified},
    {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
    {"eo", SystemLanguage::Unknown},
    {"fil_PH", SystemLanguage::Unknown},
    {"_US", SystemLanguage::Unknown},
};

TEST(SystemLanguageTest, FromLocale) {
  for (const LocaleCase& c : kLocales) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.expected);
  }
}

// Inserting or reordering enumerators would shift these values, and numbers already saved would
// then mean other languages.
TEST(SystemLanguageTest, NumbersAreThoseKeptInSaves) {
  EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Turkish), 37);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Hindi), 42);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
}

// The transparent std::less<> lets the map be searched with a string_view without building a
// string.
struct EnvironmentCase {
  std::string name;
  std::map<std::string, std::string, std::less<>> variables;
  SystemLanguage expected;
};

// The order is LC_ALL, then LC_MESSAGES, then LANG. A variable that is set but empty counts as
// unset, so the search moves on to the next one.
const EnvironmentCase kEnvironments[] = {
    {"nothing set", {}, SystemLanguage::English},
    {"LANG alone", {{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
    {"LC_MESSAGES over LANG", {{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "tr_TR"}}, SystemLanguage::Turkish},
    {"LC_ALL over both", {{"LANG", "ru_RU"}, {"LC_MESSAGES", "tr_TR"}, {"LC_ALL", "de_DE"}}, SystemLanguage::German},
    {"empty LC_ALL is skipped", {{"LC_ALL", ""}, {"LANG", "es_ES"}}, SystemLanguage::Spanish},
};

TEST(SystemLanguageTest, FromEnvironmentByPrecedence) {
  for (const EnvironmentCase& c : kEnvironments) {
    SCOPED_TRACE(c.name);
    // An unset variable gives nullopt and an empty one gives an empty string, so the code under
    // test sees the difference and must handle both.
    const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
      const auto it = c.variables.find(name);
      return it == c.variables.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(SystemLanguageFromEnvironment(lookup), c.expected);
  }
}

}  // namespace
}  // namespace engine
