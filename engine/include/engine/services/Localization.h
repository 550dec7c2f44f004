#pragma once
// The game's phrase tables and its current language, by name ("English", "Russian", "Turkish",
// "Spanish", "German"). Project data: one file per language, Localization/<Language>.json under
// the assets folder, an object of phrase key to text: {"menu.play": "Play"}.
//
// One per process: the language outlives scenes, and text components listen to it.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/services/ServiceEvent.h"

namespace engine {

class Localization {
 public:
  using Phrases = std::map<std::string, std::string, std::less<>>;
  static constexpr std::string_view kFolder = "Localization";
  static constexpr std::string_view kFallbackLanguage = "English";

  static Localization& Instance();

  // Replaces every table by the folder's files. Throws SceneLoadError naming a file that is not
  // an object of strings, std::filesystem::filesystem_error when the folder cannot be read; the
  // tables are then left as they were.
  void LoadFolder(const std::filesystem::path& folder);
  void SetTable(const std::string& language, Phrases phrases);
  // No tables and the fallback language again; handlers stay.
  void Clear();

  const std::string& currentLanguage() const { return language_; }
  // A language without a table is still taken, with a warning; its texts come from the fallback.
  // An empty name is refused.
  void SetCurrentLanguage(std::string_view language);
  bool HasLanguage(std::string_view language) const { return tables_.contains(language); }

  // The phrase in the current language, else in the fallback language, else the key itself; a
  // missing phrase is logged once per language and key.
  std::string Translate(std::string_view key);

  // Raised when the language or the tables change: texts should be looked up again.
  ServiceEvent<>& changed() { return changed_; }

 private:
  const std::string* Find(std::string_view language, std::string_view key) const;

  std::map<std::string, Phrases, std::less<>> tables_;
  std::string language_{kFallbackLanguage};
  std::set<std::pair<std::string, std::string>> reportedMissing_;
  ServiceEvent<> changed_{"Localization changed"};
};

}  // namespace engine
