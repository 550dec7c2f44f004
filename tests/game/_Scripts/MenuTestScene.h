#pragma once
// A menu in a test: sessions of the game over one preference store on disk, so that a second
// session is a restart; the SDK started on its Android settings (or with the doubles a test
// gives), an ad network double, scene objects written as JSON, frames on a stepped clock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FakeAds.h"
#include "GameSceneTest.h"
#include "SdkStartup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/prefs/SqliteKeyValueStore.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"
#include "support/ConsoleLines.h"

namespace gametest {

// The menu's loader, "Loader", with the panels and the percentage text it switches, as the
// first objects of a test's scene (ids 1 to 7).
inline constexpr const char* kLoaderObjects = R"(
    {"id": 1, "name": "Maps", "components": []},
    {"id": 2, "name": "Loading", "components": []},
    {"id": 3, "name": "Percent", "components": [{"id": 4, "type": "Text"}]},
    {"id": 5, "name": "Continue", "active": false, "components": []},
    {"id": 6, "name": "Loader", "components": [{"id": 7, "type": "AsyncLevelLoader", "fields": {
        "progressText": {"ref": 4}, "continueButton": {"ref": 5}, "objectListPanel": {"ref": 1},
        "loadingPanel": {"ref": 2}}}]})";

// One run of the program: its world over the store file, then the SDK.
struct Session {
  explicit Session(const std::filesystem::path& assets)
      : world{{.assetsDir = assets, .store = engine::SqliteKeyValueStore::Open(assets / "prefs.sqlite3")}} {}
  engine::World world;
  arena::SdkStartup sdk;
};

class MenuSceneTest : public ::testing::Test {
 protected:
  MenuSceneTest() : previousAds(engine::Services::SetAdvertising(&ads)) { arena::RegisterSceneTypes(); }
  ~MenuSceneTest() override {
    session.reset();
    engine::Services::SetAdvertising(previousAds);
  }

  // Ends the current session, if any, and starts the next over the same store.
  void Restart() {
    session.reset();
    session = std::make_unique<Session>(project.path());
  }
  engine::World& world() { return session->world; }

  std::map<std::string, engine::Ref<engine::GameObject>> Load(std::string_view sceneJson) {
    auto objects = engine::SceneLoader::Load(nlohmann::json::parse(sceneJson), "test scene");
    std::map<std::string, engine::Ref<engine::GameObject>> byName;
    for (const auto& object : objects) byName[object->name()] = object.get();
    world().AdoptAndActivate(world().activeScene(), std::move(objects));
    return byName;
  }
  void Frame(double seconds = 1.0 / 60.0) { world().Step(seconds); }
  void Run(double seconds) {
    for (; seconds >= 0.25; seconds -= 0.25) Frame(0.25);
    if (seconds > 0) Frame(seconds);
  }

  test_support::ConsoleLines console;
  TestProject project;
  FakeAds ads;
  engine::IAdvertising* previousAds;
  std::unique_ptr<Session> session = std::make_unique<Session>(project.path());
};

}  // namespace gametest
