#pragma once
// An engine world with web requests, the SDK's aggregator and dispatcher, and a log of what the
// remote modules publish. The streaming-assets folder is the engine's web test data.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/TestSupport/LogRecords.h"
#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/web/WebRequestSystem.h"
#include "support/StepUntil.h"

namespace remote_test {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;

inline const std::string kStreamingFolder = WEB_TEST_DATA_DIR;

struct RemoteTestWorld {
  RemoteTestWorld() { engine::RegisterAudioTypes(); }

  // "<source>: <text>" with the error level marked, so one comparison checks text and level.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& record : log.records) {
      lines.push_back((record.eventType == C::EventType::Error ? "error " : "") + record.sourceName + ": " +
                      record.message);
    }
    return lines;
  }

  void StepUntil(const std::function<bool()>& done) { web_test::StepUntil(world, done); }

  engine::World world{{.assetsDir = kStreamingFolder, .application = {.dataPath = kStreamingFolder,
                                                                    .streamingAssetsPath = kStreamingFolder,
                                                                    .persistentDataPath = {}}}};
  engine::WebRequestSystem web{world};
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<C::IEventDispatcher> dispatcher = std::make_shared<M::EventDispatcher>();
  sdk_modules_test::LogRecords log{aggregator};
};

}  // namespace remote_test
