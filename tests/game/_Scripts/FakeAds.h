#pragma once

#include <cstdint>
#include <string>

#include "engine/services/IAdvertising.h"

namespace gametest {

// An ad network whose rewarded video is loaded or not as the test says; it reports nothing by
// itself, the test raises its events.
class FakeAds : public engine::IAdvertising {
 public:
  explicit FakeAds(bool loadedAtFirst = true) : loaded(loadedAtFirst) {}

  void Initialize(const std::string& /*appKey*/, std::uint8_t /*types*/) override {}
  bool IsInitialized() const override { return true; }
  void Cache(engine::AdType type) override {
    if (type == engine::AdType::RewardedVideo) ++rewardedCached;
  }
  bool IsLoaded(engine::AdType type) const override { return type == engine::AdType::RewardedVideo && loaded; }
  bool Show(engine::AdType type) override {
    if (!IsLoaded(type)) return false;
    ++shown;
    loaded = false;
    return true;
  }

  bool loaded;
  int rewardedCached = 0;
  int shown = 0;
};

}  // namespace gametest
