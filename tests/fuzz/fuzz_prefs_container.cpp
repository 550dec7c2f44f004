// Feeds arbitrary bytes to a prefs container as its stored text. Whatever loads must read back
// through every getter without an unexpected failure, and must write a text that loads again to
// the same container: a save never makes its own container unreadable.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "Runtime/Modules/Common/Serialization/DictionaryExtensions.h"
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/console/Debug.h"
#include "engine/prefs/MemoryKeyValueStore.h"

namespace {

using namespace brenwick5::VorlenGames::CommonModules;
using brenwick5::VorlenGames::EngineModules::EnginePrefs;

template <typename Read>
void ReadTolerantly(Read read) {
  try {
    read();
  } catch (const brenwick5::VorlenGames::Support::Exception&) {
    // Format, overflow and cast failures are the getters' documented answers.
  }
}

void ReadEveryKey(const PrefsDictionary& dictionary, EnginePrefs& prefs) {
  for (const auto& entry : dictionary) {
    const std::string& key = entry.first;
    ReadTolerantly([&] { prefs.GetBool(key, false); });
    ReadTolerantly([&] { prefs.GetInt(key, 0); });
    ReadTolerantly([&] { prefs.GetFloat(key, 0.0f); });
    ReadTolerantly([&] { DictionaryExtensions::GetUlong(dictionary, key, 0); });
    ReadTolerantly([&] { prefs.GetString(key, ""); });
    ReadTolerantly([&] { prefs.SetFloat(key, 0.5f, false); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Debug::SetListener([](engine::LogType, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  const PrefsDictionary loaded = SerializationTools::DecodeJSON<PrefsDictionary>(text);
  const std::string written = SerializationTools::EncodeJSON(loaded);
  const auto reparsed = nlohmann::json::parse(written, nullptr, false);
  if (reparsed.is_discarded() || !reparsed.is_object()) std::abort();
  const PrefsDictionary again = SerializationTools::DecodeJSON<PrefsDictionary>(written);
  if (again.Count() != loaded.Count() || SerializationTools::EncodeJSON(again) != written) std::abort();

  engine::MemoryKeyValueStore store;
  store.SetString("json-data", text);
  EnginePrefs prefs(store);
  prefs.Save();
  if (store.GetString("json-data") != written) std::abort();
  ReadEveryKey(loaded, prefs);
  return 0;
}
