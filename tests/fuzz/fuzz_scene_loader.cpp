// Feeds arbitrary bytes to the scene and template loader; a loaded tree is then made live,
// stepped and copied, so the lifecycle and the copy format see what the loader accepted.

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "../engine/core/TestTypes.h"
#include "engine/console/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    coretest::RegisterTestTypes();
    engine::Debug::SetListener([](engine::LogType, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return 0;
  engine::World world({.assetsDir = ARENA_TEST_DATA_DIR});
  try {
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
