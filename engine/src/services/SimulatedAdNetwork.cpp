/*
 * Simulates an ad network inside the frame loop, with delays and outcomes taken from its settings.
 * Initialize, Cache and Show queue their later steps through Schedule, and BeginFrame runs those
 * that are due, so events are raised during a frame update and not inside the caller's own call.
 * Each ad type has a slot that goes from None through Loading to Loaded, with Requested for a
 * Cache made before initialisation. The one screen goes from Empty through Opening and Showing
 * back to Empty, passing through Closing after a skip.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/console/Debug.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr const char* kLogPrefix = "Ad network simulator: ";

std::string TypesText(std::uint8_t types) {
  std::string text;
  for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
    if (!Includes(types, type)) continue;
    if (!text.empty()) text += ", ";
    text += AdTypeName(type);
  }
  return text.empty() ? "no ad type" : text;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(World& world, AdNetworkSettings settings)
    : world_(world), settings_(settings) {
  // The world now refers to this object, so the destructor takes it out again, and the world must
  // outlive it.
  world_.AddSystem(*this);
}

SimulatedAdNetwork::~SimulatedAdNetwork() { world_.RemoveSystem(*this); }

void SimulatedAdNetwork::Initialize(const std::string& appKey, std::uint8_t types) {
  if (initializing_ || initialized_) {
    Debug::LogWarning(std::string(kLogPrefix) + "already initialised; the second call is ignored.");
    return;
  }
  // This stays set, so a second call is refused even when the settings suppress the completion
  // step; early Cache requests then remain Requested.
  initializing_ = true;
  types_ = types;
  // The key itself is an account secret and stays out of the log.
  Debug::Log(std::string(kLogPrefix) + "initialising for " + TypesText(types) +
             (appKey.empty() ? " without an application key." : "."));
  if (settings_.reportsInitialization) {
    Schedule(settings_.initDelaySeconds, [this] { FinishInitialization(); });
  }
}

void SimulatedAdNetwork::FinishInitialization() {
  initialized_ = true;
  for (Slot& slot : slots_) {
    if (slot.state == Load::Requested) {
      // Reset first, so that a request for a type that was not enabled ends as None instead of
      // staying pending.
      slot.state = Load::None;
      if (Enabled(slot.type)) StartLoad(slot);
    }
  }
  Debug::Log(std::string(kLogPrefix) + "initialised.");
  events().initialized.Raise();
}

void SimulatedAdNetwork::Cache(AdType type) {
  Slot& slot = SlotOf(type);
  // A load that is requested, running or finished is not started again.
  if (slot.state != Load::None) return;
  if (!initialized_) {
    slot.state = Load::Requested;
    return;
  }
  if (!Enabled(type)) {
    Debug::LogWarning(std::string(kLogPrefix) + "not initialised for " + AdTypeName(type) + "; nothing is cached.");
    return;
  }
  StartLoad(slot);
}

void SimulatedAdNetwork::StartLoad(Slot& slot) {
  slot.state = Load::Loading;
  Schedule(settings_.loadDelaySeconds, [this, &slot] {
    const bool available =
        slot.type == AdType::Interstitial ? settings_.interstitialAvailable : settings_.rewardedAvailable;
    slot.state = available ? Load::Loaded : Load::None;
    Debug::Log(std::string(kLogPrefix) + AdTypeName(slot.type) + (available ? " loaded." : " not available."));
  });
}

bool SimulatedAdNetwork::IsLoaded(AdType type) const { return initialized_ && SlotOf(type).state == Load::Loaded; }

bool SimulatedAdNetwork::Show(AdType type) {
  if (!IsLoaded(type) || screen_ != Screen::Empty) return false;
  // Emptied before the failure check, so a failed show also uses up the ad and needs a new Cache.
  SlotOf(type).state = Load::None;  // an ad is shown once
  if (settings_.showFails) {
    Debug::LogWarning(std::string(kLogPrefix) + AdTypeName(type) + " failed to show.");
    return false;
  }
  screen_ = Screen::Opening;
  screenType_ = type;
  ++showing_;
  // Even with no delay this waits for a later frame, so Show returns before interstitialShown is
  // raised.
  Schedule(0.0, [this] { Open(); });
  return true;
}

void SimulatedAdNetwork::Open() {
  screen_ = Screen::Showing;
  screenEnds_ = Now() + settings_.adSeconds;
  Debug::Log(std::string(kLogPrefix) + AdTypeName(screenType_) + " on screen.");
  if (screenType_ == AdType::Interstitial) events().interstitialShown.Raise();
  // The captured number stops a leftover timer from closing a later ad: if show 1 is skipped and
  // show 2 is open, the old timer compares 1 with 2 and does nothing.
  Schedule(settings_.adSeconds, [this, show = showing_] {
    if (show == showing_ && screen_ == Screen::Showing) Close(true);
  });
}

bool SimulatedAdNetwork::Skip() {
  if (screen_ != Screen::Showing) return false;
  // Leaving Showing blocks both a second Skip and the end timer, so this show is closed once.
  screen_ = Screen::Closing;
  Schedule(0.0, [this] { Close(false); });
  return true;
}

void SimulatedAdNetwork::Close(bool finished) {
  // Emptied before the events are raised, so a handler can already show another loaded ad.
  screen_ = Screen::Empty;
  Debug::Log(std::string(kLogPrefix) + AdTypeName(screenType_) + (finished ? " closed." : " skipped."));
  if (screenType_ == AdType::Interstitial) {
    events().interstitialClosed.Raise();
    return;
  }
  // A video watched to the end raises finished and then closed with true; a skipped one raises
  // only closed, with false.
  if (finished) events().rewardedVideoFinished.Raise();
  events().rewardedVideoClosed.Raise(finished);
}

std::optional<SimulatedAdNetwork::OnScreen> SimulatedAdNetwork::onScreen() const {
  if (screen_ != Screen::Showing) return std::nullopt;
  return OnScreen{screenType_, static_cast<float>(std::max(0.0, screenEnds_ - Now()))};
}

void SimulatedAdNetwork::BeginFrame() {
  const double now = Now();
  const int frame = world_.time().frameCount;
  std::vector<Pending> due;
  // The predicate is true for actions that must wait, which keeps them at the front in their
  // order. The due ones are moved out before running, because an action that schedules another may
  // reallocate pending_.
  auto firstLater = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return !(p.due <= now && p.notBeforeFrame <= frame);
  });
  std::move(firstLater, pending_.end(), std::back_inserter(due));
  pending_.erase(firstLater, pending_.end());
  // Being stable, the sort runs actions with equal due times in the order they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  // Actions may schedule more; those land in pending_ for a later frame.
  for (Pending& p : due) p.action();
}

void SimulatedAdNetwork::Schedule(double delaySeconds, std::function<void()> action) {
  // The extra frame holds back even a zero delay: an action scheduled in frame 10 runs in frame 11
  // at the earliest.
  pending_.push_back({Now() + delaySeconds, world_.time().frameCount + 1, std::move(action)});
}

SimulatedAdNetwork::Slot& SimulatedAdNetwork::SlotOf(AdType type) {
  return slots_[type == AdType::Interstitial ? 0 : 1];
}

const SimulatedAdNetwork::Slot& SimulatedAdNetwork::SlotOf(AdType type) const {
  return slots_[type == AdType::Interstitial ? 0 : 1];
}

double SimulatedAdNetwork::Now() const { return world_.time().realtimeSinceStartup; }

}  // namespace engine
