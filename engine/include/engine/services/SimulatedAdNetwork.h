#pragma once
// The local advertising network: no ads are fetched, but calls answer and events arrive as a
// real network's would, after the delays of its settings and always in a later frame. Time is
// real time, since the game stops scaled time while an ad is on screen.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/IAdvertising.h"

namespace engine {

class World;

class SimulatedAdNetwork final : public IAdvertising, public WorldSystem {
 public:
  // Joins the world's frame; the world must outlive the network.
  SimulatedAdNetwork(World& world, AdNetworkSettings settings);
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  void Initialize(const std::string& appKey, std::uint8_t types) override;
  bool IsInitialized() const override { return initialized_; }
  void Cache(AdType type) override;
  bool IsLoaded(AdType type) const override;
  bool Show(AdType type) override;

  // The ad on screen, for the window's full-screen panel and its countdown.
  struct OnScreen {
    AdType type;
    float secondsLeft;
  };
  std::optional<OnScreen> onScreen() const;
  // The player closes the ad before its end: an interstitial closes, a rewarded video closes
  // unfinished. False when no ad is on screen.
  bool Skip();

  void BeginFrame() override;

 private:
  enum class Load : std::uint8_t { None, Requested, Loading, Loaded };
  struct Slot {
    AdType type;
    Load state = Load::None;
  };
  struct Pending {
    double due;
    int notBeforeFrame;
    std::function<void()> action;
  };
  enum class Screen : std::uint8_t { Empty, Opening, Showing, Closing };

  Slot& SlotOf(AdType type);
  const Slot& SlotOf(AdType type) const;
  bool Enabled(AdType type) const { return Includes(types_, type); }
  void Schedule(double delaySeconds, std::function<void()> action);
  void StartLoad(Slot& slot);
  void FinishInitialization();
  void Open();
  void Close(bool finished);
  double Now() const;

  World& world_;
  AdNetworkSettings settings_;
  std::uint8_t types_ = 0;
  bool initializing_ = false;
  bool initialized_ = false;
  Slot slots_[2] = {{AdType::Interstitial}, {AdType::RewardedVideo}};
  Screen screen_ = Screen::Empty;
  AdType screenType_ = AdType::Interstitial;
  double screenEnds_ = 0.0;
  std::uint64_t showing_ = 0;  // numbers each show, so a skipped ad's end does not close the next one
  std::vector<Pending> pending_;
};

}  // namespace engine
