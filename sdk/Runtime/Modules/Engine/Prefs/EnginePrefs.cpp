/*
 * Hands out prefs containers by name, all of them over one store.
 */
#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"

#include "engine/core/World.h"

namespace brenwick5::VorlenGames::EngineModules {

EnginePrefs::EnginePrefs() : EnginePrefs(engine::World::Current().store()) {}

EnginePrefs::EnginePrefs(engine::KeyValueStore& store) : store(store) {}

Interfaces::IPrefsContainer& EnginePrefs::operator[](const std::string& containerKey) {
  auto found = containers.find(containerKey);
  if (found == containers.end()) {
    // Building a container reads its stored text, so only the first request for a name costs that
    // read.
    found = containers.emplace(containerKey, std::make_unique<EnginePrefsContainer>(containerKey, store)).first;
  }
  return *found->second;
}

}  // namespace brenwick5::VorlenGames::EngineModules
