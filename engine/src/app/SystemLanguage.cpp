/*
 * Works out the user's language from the POSIX locale variables or from a single locale name or
 * language tag. The first variable with a value decides alone, even when its language turns out
 * Unknown. The name loses its encoding and modifier, and its language part is looked up in a
 * table; Chinese is handled apart, because a region or script picks the written form.
 */
#include "engine/app/SystemLanguage.h"

#include <algorithm>
#include <iterator>
#include <cctype>
#include <utility>

namespace engine {
namespace {

using enum SystemLanguage;

// ISO 639-1 codes, with the retired ones ("iw", "in") that old systems still set.
constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"af", Afrikaans},  {"ar", Arabic},     {"eu", Basque},     {"be", Belarusian}, {"bg", Bulgarian},
    {"ca", Catalan},    {"zh", Chinese},    {"cs", Czech},      {"da", Danish},     {"nl", Dutch},
    {"en", English},    {"et", Estonian},   {"fo", Faroese},    {"fi", Finnish},    {"fr", French},
    {"de", German},     {"el", Greek},      {"he", Hebrew},     {"iw", Hebrew},     {"hu", Hungarian},
    {"is", Icelandic},  {"id", Indonesian}, {"in", Indonesian}, {"it", Italian},    {"ja", Japanese},
    {"ko", Korean},     {"lv", Latvian},    {"lt", Lithuanian}, {"no", Norwegian},  {"nb", Norwegian},
    {"nn", Norwegian},  {"pl", Polish},     {"pt", Portuguese}, {"ro", Romanian},   {"ru", Russian},
    {"sh", SerboCroatian}, {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian},
    {"sk", Slovak},     {"sl", Slovenian},  {"es", Spanish},    {"sv", Swedish},    {"th", Thai},
    {"tr", Turkish},    {"uk", Ukrainian},  {"vi", Vietnamese}, {"hi", Hindi},
};

// tolower is only defined for unsigned char values and EOF, so bytes above 127 must arrive as
// unsigned.
std::string Lowercase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

// Region ("TW") or script ("Hant") after the language, whichever a locale or tag carries.
SystemLanguage ChineseVariant(std::string_view qualifier) {
  const std::string q = Lowercase(qualifier);
  if (q == "cn" || q == "sg" || q == "hans") return ChineseSimplified;
  if (q == "tw" || q == "hk" || q == "mo" || q == "hant") return ChineseTraditional;
  return Chinese;
}

}  // namespace

// For example, "pt_BR.UTF-8" is cut to "pt_BR", whose "pt" gives Portuguese. A code that is not in
// the table gives Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return English;

  const std::size_t separator = name.find_first_of("_-");
  const std::string language = Lowercase(name.substr(0, separator));
  // A plain "zh" has no qualifier and goes on to the table, which gives Chinese.
  if (language == "zh" && separator != std::string_view::npos) {
    const std::string_view rest = name.substr(separator + 1);
    // Only the part right after the language counts: "zh-Hant-HK" is judged by "Hant" and gives
    // ChineseTraditional.
    return ChineseVariant(rest.substr(0, rest.find_first_of("_-")));
  }
  const auto it = std::find_if(std::begin(kLanguageCodes), std::end(kLanguageCodes),
                               [&](const auto& entry) { return entry.first == language; });
  return it == std::end(kLanguageCodes) ? Unknown : it->second;
}

SystemLanguage SystemLanguageFromEnvironment(
    const std::function<std::optional<std::string>(std::string_view name)>& environment) {
  // In order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty value
  // counts as unset.
  for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const auto value = environment(variable); value && !value->empty()) return SystemLanguageFromLocale(*value);
  }
  return English;
}

}  // namespace engine
