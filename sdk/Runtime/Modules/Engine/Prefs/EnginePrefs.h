#pragma once
// The prefs module over the engine's key-value store: the keeper of the named containers, made on
// first use and kept for the module's life, and itself the default container "json-data", whose
// operations it forwards.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Modules/Common/Prefs/DefaultContainerPrefs.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefsContainer.h"
#include "engine/prefs/KeyValueStore.h"

namespace brenwick5::VorlenGames::EngineModules {

class EnginePrefs final : public CommonModules::DefaultContainerPrefs {
 public:
  // Over the current engine world's store. Reads nothing yet.
  EnginePrefs();
  // The store must outlive the module.
  explicit EnginePrefs(engine::KeyValueStore& store);

  // The same container object for the same name, every time.
  Interfaces::IPrefsContainer& operator[](const std::string& containerKey) override;

 private:
  engine::KeyValueStore& store;
  std::map<std::string, std::unique_ptr<EnginePrefsContainer>, std::less<>> containers;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EnginePrefs>) {
  return "brenwick5.VorlenGames.EngineModules.EnginePrefs";
}

}  // namespace brenwick5::VorlenGames::EngineModules
