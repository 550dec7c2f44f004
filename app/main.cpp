// arena: the game, in a window or headless.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "demo/Wanderer.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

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
    engine::World world({.assetsDir = ARENA_ASSETS_DIR, .seed = options.seed});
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
