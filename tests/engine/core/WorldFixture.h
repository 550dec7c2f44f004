#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestTypes.h"
#include "engine/console/Debug.h"
#include "engine/core/World.h"

namespace coretest {

// A world over the test data folder, with the journal and the console captured.
class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    Journal().clear();
    previousListener_ = engine::Debug::SetListener([this](engine::LogType type, std::string_view line) {
      (type == engine::LogType::Error ? errors : logs).emplace_back(line);
    });
    world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
  }
  void TearDown() override {
    world.reset();
    engine::Debug::SetListener(std::move(previousListener_));
  }
  void Frame() { world->Step(1.0 / 60.0); }
  // The journal entries since the last call.
  std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

  std::unique_ptr<engine::World> world;
  std::vector<std::string> logs;
  std::vector<std::string> errors;

 private:
  engine::Debug::Listener previousListener_;
};

}  // namespace coretest
