#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The user's language as the platform reports it. The numbers are stored in saves: never renumber.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Hindi = 42,
  Unknown = 43,
};

// A POSIX locale name ("ru_RU.UTF-8", "pt_BR", "sr@latin", "zh_TW") or a language tag ("en-US",
// "zh-Hant"). The C and POSIX locales, and no locale at all, are English; Chinese with a region or
// script names the simplified or traditional form; a language without a member is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The locale that decides message language, by POSIX precedence: LC_ALL, then LC_MESSAGES, then LANG,
// the first one set and not empty.
SystemLanguage SystemLanguageFromEnvironment(
    const std::function<std::optional<std::string>(std::string_view name)>& environment);

}  // namespace engine
