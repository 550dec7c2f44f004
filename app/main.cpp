// arena: the game, in a window or headless.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FrontEnd.h"
#include "GameServices.h"
#include "HeadlessRunner.h"
#include "SdkStartup.h"
#include "bot/Bot.h"
#include "engine/core/Clock.h"
#include "engine/console/Debug.h"
#include "engine/core/World.h"
#include "engine/gui/GuiRecorder.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/SqliteKeyValueStore.h"
#include "engine/web/WebRequestSystem.h"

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
    arena::RegisterSceneTypes();
    const std::filesystem::path assets = ARENA_ASSETS_DIR;
    const std::filesystem::path dataFolder = engine::DataFolder::Resolve(options.dataDir);
    // A window plays in real time; a headless run steps its own clock as fast as it can.
    const arena::FrontEnd frontEnd = arena::ChooseFrontEnd(options);
    // A window hears SIGINT and SIGTERM as a close; a headless run stops on them the same way.
    if (frontEnd == arena::FrontEnd::Headless) arena::CatchStopSignals();
    engine::World world({.assetsDir = assets,
                         .clock = frontEnd == arena::FrontEnd::Window ? std::make_unique<engine::SteadyClock>() : nullptr,
                         .seed = options.seed,
                         .application = {.isMobilePlatform = options.mobile,
                                         .dataPath = assets,
                                         .streamingAssetsPath = assets / "StreamingAssets",
                                         .persistentDataPath = dataFolder},
                         .store = engine::SqliteKeyValueStore::Open(dataFolder / engine::DataFolder::kStoreFileName)});
    // Project data is checked before anything plays, so a damaged file stops the start by name.
    arena::GameServices services(world, arena::ProjectData::Read(assets));
    // The SDK's overlay draws through the GUI passes and its remote content through the web
    // requests, so both exist before it starts.
    engine::GuiRecorder gui(world);
    engine::WebRequestSystem web(world);
    const arena::SdkStartup sdk;
    if (world.buildList().empty()) throw std::runtime_error("the build list names no scene");
    world.LoadSceneNow(world.buildList().front());
    int status = 0;
    if (frontEnd == arena::FrontEnd::Window) {
      status = arena::RunInWindow(world, gui);
    } else if (options.bot) {
      arena::Bot bot(options.seed);
      const arena::RunSummary run = bot.Play(world, options.seconds);
      std::printf("%s\n%s", arena::Describe(run).c_str(), bot.summary().Describe(run, world).c_str());
    } else {
      std::printf("%s\n", arena::Describe(arena::RunHeadless(world, options.seconds)).c_str());
    }
    // The scene's destroy steps still reach the SDK, the services and the web requests.
    world.End();
    if (sdk.sdkWasNeeded()) {
      engine::Debug::LogError("arena: the game needs the SDK, which did not start");
      return 1;
    }
    return status;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("arena: ") + e.what());
    return 1;
  }
}
