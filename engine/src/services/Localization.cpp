/*
 * Holds a phrase table per language and translates keys into the current language, falling back to
 * kFallbackLanguage and then to the key itself. Loading tables or switching the language raises
 * changed_, so that listeners can refresh their texts. A missing pair of language and key is
 * warned about once, until the tables are changed or cleared.
 */
#include "engine/services/Localization.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console/Debug.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneLoader.h"

namespace engine {

Localization& Localization::Instance() {
  static Localization instance;
  return instance;
}

void Localization::LoadFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // The tables are built aside and swapped in after the last file, so a file that fails to load
  // leaves the current phrases in place.
  std::map<std::string, Phrases, std::less<>> tables;
  for (const auto& file : files) {
    const std::string label = std::string(kFolder) + "/" + file.filename().string();
    const nlohmann::json document = SceneLoader::ReadJsonFile(file, label);
    LoadContext ctx(label);
    if (!document.is_object()) ctx.Fail("expected an object of phrase key to text");
    Phrases phrases;
    for (auto it = document.begin(); it != document.end(); ++it) {
      ctx.SetField(it.key());
      if (!it.value().is_string()) ctx.Fail("expected a text");
      phrases.emplace(it.key(), it.value().get<std::string>());
    }
    // The file stem is the language name: German.json fills the table "German".
    tables.emplace(file.stem().string(), std::move(phrases));
  }
  tables_ = std::move(tables);
  reportedMissing_.clear();
  // Raised last, so that listeners translate with the new tables.
  changed_.Raise();
}

void Localization::SetTable(const std::string& language, Phrases phrases) {
  tables_[language] = std::move(phrases);
  reportedMissing_.clear();
  changed_.Raise();
}

void Localization::Clear() {
  tables_.clear();
  reportedMissing_.clear();
  // Listeners stay registered but are not told, so texts already filled in keep their content.
  language_ = kFallbackLanguage;
}

void Localization::SetCurrentLanguage(std::string_view language) {
  if (language.empty()) {
    Debug::LogWarning("Localization: an empty language name is ignored.");
    return;
  }
  if (language == language_) return;
  // A language may be chosen before any table is loaded, so that case gives no warning. The switch
  // goes ahead even when the language has no phrases.
  if (!tables_.empty() && !HasLanguage(language)) {
    Debug::LogWarning("Localization: no phrases for " + std::string(language) + "; texts show " +
                      std::string(kFallbackLanguage) + ".");
  }
  language_ = language;
  changed_.Raise();
}

// The pointer leads into tables_ and goes stale when that table is replaced or cleared; Translate
// copies the text straight away.
const std::string* Localization::Find(std::string_view language, std::string_view key) const {
  auto table = tables_.find(language);
  if (table == tables_.end()) return nullptr;
  auto phrase = table->second.find(key);
  return phrase == table->second.end() ? nullptr : &phrase->second;
}

std::string Localization::Translate(std::string_view key) {
  if (const std::string* text = Find(language_, key)) return *text;
  // The second member is true only when the pair was not in the set yet.
  if (reportedMissing_.emplace(language_, std::string(key)).second) {
    Debug::LogWarning("Localization: no " + language_ + " phrase for '" + std::string(key) + "'.");
  }
  if (const std::string* text = Find(kFallbackLanguage, key)) return *text;
  return std::string(key);
}

}  // namespace engine
