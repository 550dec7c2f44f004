// Feeds arbitrary bytes to the scene and template loader; a loaded tree is then made live,
// stepped and copied, so the lifecycle and the copy format see what the loader accepted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "../engine/core/TestTypes.h"
#include "engine/console/Debug.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    coretest::RegisterTestTypes();
    engine::Debug::SetListener([](engine::LogType, std::string_view) {});
    return true;
  }();
  (void)quiet;
  engine::World world({.assetsDir = ARENA_TEST_DATA_DIR});
  try {
    // The same parse as project files, so its depth limit is what the loader is fuzzed behind.
    const auto document =
        engine::SceneLoader::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    auto objects = engine::SceneLoader::Load(document, "fuzz.json");
    if (objects.empty()) return 0;
    engine::GameObject& first = *objects.front();
    world.AdoptAndActivate(world.activeScene(), std::move(objects));
    world.Step(1.0 / 60.0);
    engine::Instantiate(first.transform().root().gameObject());
    world.Step(1.0 / 60.0);
  } catch (const engine::SceneLoadError&) {
  }
  coretest::Journal().clear();
  return 0;
}
