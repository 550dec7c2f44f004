/*
 * Checks that GameIsReady logs each call and passes it to the host hook only outside the editor. A
 * subclass counts the hook calls, while the log listener and the wrapper share one aggregator.
 * Each case sets the editor flag, calls twice and compares both results.
 */
#include "Runtime/Modules/Common/GameReady/GameReadyWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/TestSupport/LogRecords.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "engine/core/World.h"

namespace {

using brenwick5::VorlenGames::CommonModules::GameReadyWrapper;
using brenwick5::VorlenGames::CoreModules::EventAggregator;
using sdk_modules_test::LogRecords;

class PageGameReady final : public GameReadyWrapper {
 public:
  explicit PageGameReady(std::shared_ptr<EventAggregator> aggregator) : GameReadyWrapper(std::move(aggregator)) {}
  void GameIsReadyExtern() override { ++hostTold; }
  int hostTold = 0;
};

struct GameReadyCase {
  const char* name;
  bool inEditor;
  int hostTold;
};

class GameReadyWrapperTest : public testing::TestWithParam<GameReadyCase> {
 protected:
  // Declared first, so a world exists while the other members are built.
  engine::World world{{}};
  std::shared_ptr<EventAggregator> aggregator = std::make_shared<EventAggregator>();
  LogRecords log{aggregator};
  PageGameReady gameReady{aggregator};
};

TEST_P(GameReadyWrapperTest, EveryCallLogsAndTellsTheHostOutsideTheEditor) {
  // The wrapper already exists here, so the flag must be read when GameIsReady is called, not at
  // construction.
  world.application().SetIsEditor(GetParam().inEditor);
  gameReady.GameIsReady();
  gameReady.GameIsReady();
  // Two lines in both cases: logging does not depend on the editor.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>(2, "PageGameReady: GameIsReady called.")));
  EXPECT_EQ(gameReady.hostTold, GetParam().hostTold);
}

INSTANTIATE_TEST_SUITE_P(InAndOutOfTheEditor, GameReadyWrapperTest,
                         testing::Values(GameReadyCase{"OnAPage", false, 2}, GameReadyCase{"InTheEditor", true, 0}),
                         [](const testing::TestParamInfo<GameReadyCase>& info) { return std::string(info.param.name); });

}  // namespace
