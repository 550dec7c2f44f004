#pragma once
// A mobile advertising network: initialise once with an application key, then cache, check and
// show interstitials and rewarded videos. Its events are raised on the main thread, always in a
// frame after the call that caused them, so handlers may touch scene objects and time.

#include <cstdint>
#include <string>

#include "engine/services/AdType.h"
#include "engine/services/ServiceEvent.h"

namespace engine {

struct AdEvents {
  ServiceEvent<> initialized{"Ads initialized"};
  ServiceEvent<> interstitialShown{"Interstitial shown"};
  ServiceEvent<> interstitialClosed{"Interstitial closed"};
  // Only a rewarded video watched to its end is finished; the reward is earned then.
  ServiceEvent<> rewardedVideoFinished{"Rewarded video finished"};
  // Every rewarded video that was on screen closes: `finished` is false when it was skipped.
  ServiceEvent<bool> rewardedVideoClosed{"Rewarded video closed"};
};

class IAdvertising {
 public:
  virtual ~IAdvertising() = default;

  // `types` is a mask of AdType. The key is a secret of the project's account: providers never
  // log or store it.
  virtual void Initialize(const std::string& appKey, std::uint8_t types) = 0;
  virtual bool IsInitialized() const = 0;
  // Starts loading one ad of the type unless one is loaded or loading. A request made before the
  // network is initialised is carried out once it is.
  virtual void Cache(AdType type) = 0;
  virtual bool IsLoaded(AdType type) const = 0;
  // Shows the loaded ad of the type; false (and nothing shown) when none is loaded or another ad
  // is on screen.
  virtual bool Show(AdType type) = 0;
  // Shows a loaded ad of the type, else asks for one: what a button offering a reward does.
  void ShowOrCache(AdType type) {
    if (IsLoaded(type)) {
      Show(type);
    } else {
      Cache(type);
    }
  }

  // Process-wide: handlers stay registered across scene loads until removed by their token.
  AdEvents& events() { return events_; }

 private:
  AdEvents events_;
};

}  // namespace engine
