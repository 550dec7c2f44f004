// arena: the game, in a window or headless.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "demo/Wanderer.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/SqliteKeyValueStore.h"

int main(int argc, char** argv) {
  arena::Options options;
  try {
    options = arena::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const arena::UsageError& e) {
    std::fprintf(stderr, "arena: %s\n%s", e.what(), arena::UsageText());
    return 2;
  }
  if (options.help) {
    std::fputs(arena::UsageText(), stdout);
    return 0;
  }
  try {
    demo::RegisterDemoTypes();
    const std::filesystem::path assets = ARENA_ASSETS_DIR;
    const std::filesystem::path dataFolder = engine::DataFolder::Resolve(options.dataDir);
    engine::World world({.assetsDir = assets,
                         .seed = options.seed,
                         .application = {.dataPath = assets,
                                         .streamingAssetsPath = assets / "StreamingAssets",
                                         .persistentDataPath = dataFolder},
                         .store = engine::SqliteKeyValueStore::Open(dataFolder / engine::DataFolder::kStoreFileName)});
    if (world.buildList().empty()) throw std::runtime_error("the build list names no scene");
    world.LoadSceneNow(world.buildList().front());
    const arena::RunSummary summary = arena::RunHeadless(world, options.seconds);
    std::printf("%s\n", arena::Describe(summary).c_str());
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("arena: ") + e.what());
    return 1;
  }
  return 0;
}
