#pragma once
// A game scene in a test: a world over the shipped project data with the SDK started on its
// Android settings, scene objects written as JSON in the test, frames on a stepped clock. The
// build list is the test's own, "Map" then "Menu", both empty, so that scene changes do not hang
// on the shipped maps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "GameServices.h"
#include "SdkStartup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "support/ConsoleLines.h"
#include "support/TemporaryFolder.h"

namespace gametest {

// The shipped project data with the scenes replaced.
class TestProject {
 public:
  TestProject() {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(ARENA_ASSETS_DIR)) {
      const fs::path name = entry.path().filename();
      if (name != "Scenes") fs::create_symlink(entry.path(), path() / name);
    }
    fs::create_directory(path() / "Scenes");
    std::ofstream(path() / "Scenes/BuildList.json") << R"({"scenes": ["Map", "Menu"]})";
    std::ofstream(path() / "Scenes/Map.json") << R"({"objects": []})";
    std::ofstream(path() / "Scenes/Menu.json") << R"({"objects": []})";
  }
  const std::filesystem::path& path() const { return folder.path(); }

 private:
  test_support::TemporaryFolder folder;
};

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() { arena::RegisterSceneTypes(); }

  // Loads the objects into the active scene and wakes them; returns them by name.
  std::map<std::string, engine::Ref<engine::GameObject>> Load(std::string_view sceneJson) {
    auto objects = engine::SceneLoader::Load(nlohmann::json::parse(sceneJson), "test scene");
    std::map<std::string, engine::Ref<engine::GameObject>> byName;
    for (const auto& object : objects) byName[object->name()] = object.get();
    world.AdoptAndActivate(world.activeScene(), std::move(objects));
    return byName;
  }

  void Frame(double seconds = 1.0 / 60.0) { world.Step(seconds); }
  // Quarter-second frames are exact in binary, so elapsed times add up without drift.
  void Run(double seconds) {
    for (; seconds >= 0.25; seconds -= 0.25) Frame(0.25);
    if (seconds > 0) Frame(seconds);
  }
  void PressKey(engine::KeyCode key) {
    world.input().SetKey(key, true);
    Frame();
    world.input().SetKey(key, false);
    Frame();
  }

  test_support::ConsoleLines console;
  TestProject project;
  engine::World world{{.assetsDir = project.path()}};
  arena::SdkStartup sdk;
};

}  // namespace gametest
