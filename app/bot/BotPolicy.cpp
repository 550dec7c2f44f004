#include "bot/BotPolicy.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "bot/BotButtons.h"
#include "bot/BotSceneNames.h"
#include "bot/ScreenPoint.h"
#include "engine/input/KeyCode.h"

namespace arena {
namespace {

using Names = BotSceneNames;
using engine::KeyCode;

// A person's pace between presses, so that a panel's opening and a video's end can happen.
constexpr double kPanelPauseMin = 0.4, kPanelPauseMax = 1.2;
constexpr double kMenuPauseMin = 2.0, kMenuPauseMax = 4.0;
// An offer whose video never comes is declined after this many tries, and a map whose unlock
// video never comes is given up for the first.
constexpr int kOfferWatchTries = 3;
constexpr int kUnlockTries = 5;
// Turns are mouse movement per frame; a segment of the walk keeps one turn.
constexpr float kMaxTurnPixels = 8.0f;
constexpr double kSegmentMin = 1.0, kSegmentMax = 4.0;
// Beyond this distance from where it started it heads back, so it stays where the monsters are.
constexpr float kRoamRadius = 35.0f;
constexpr float kHeadingTolerance = 0.3f;  // radians
constexpr double kRunChance = 0.3;
// When on the first map it stops to die, and how long after its revival it goes to the menu.
constexpr double kStandStillMin = 60.0, kStandStillMax = 120.0;
constexpr double kLeaveAfterRevivalMin = 2.0, kLeaveAfterRevivalMax = 5.0;

bool IsMenu(engine::World& world) {
  return world.activeScene().name() == Names::kMenuScene;
}

}  // namespace

BotPolicy::BotPolicy(std::uint64_t seed) : random_(seed) {}

void BotPolicy::BeforeFrame(engine::World& world, double now) {
  engine::InputState& input = world.input();
  // A press lasts one frame: the release comes in the next.
  if (mouseHeld_) {
    input.SetMouseButton(0, false);
    mouseHeld_ = false;
    return;
  }
  if (escapeHeld_) {
    input.SetKey(KeyCode::Escape, false);
    escapeHeld_ = false;
    return;
  }
  if (&world.activeScene() != scene_) {
    scene_ = &world.activeScene();
    StopWalking(world);
    onMap_ = false;
  }
  if (IsMenu(world)) {
    PlayMenu(world, now);
    return;
  }
  // A scene is a map once its player is there; a boot scene never is.
  if (!onMap_) {
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (player == nullptr) return;
    StartMapVisit(player->transform().position(), now);
  }
  if (AnswerPanels(world, now)) return;
  Roam(world, now);
}

void BotPolicy::StartMapVisit(engine::Vector3 home, double now) {
  onMap_ = true;
  home_ = home;
  ++mapVisits_;
  leaving_ = false;
  offerWatches_ = 0;
  revivedThisVisit_ = false;
  leaveAt_ = -1.0;
  nextTurnAt_ = now;
  takeOffer_ = random_.Chance(0.5);
  // On the first map it stands still once to die, revives and then leaves for the menu; later
  // maps are played to the end.
  standStillFrom_ = mapVisits_ == 1 ? now + random_.Between(kStandStillMin, kStandStillMax) : -1.0;
}

void BotPolicy::PlayMenu(engine::World& world, double now) {
  if (now < nextPressAt_) return;
  const BotButtons buttons(world);
  engine::GameObject* press = buttons.Named(Names::kContinue);
  if (press == nullptr && unlockTries_ < kUnlockTries) {
    press = buttons.Named(Names::kUnlockYes);
    if (press != nullptr) ++unlockTries_;
  }
  if (press == nullptr) press = buttons.Named(Names::kUnlockNo);
  if (press == nullptr) {
    // The next map not yet played, the last one once all have been; the first when the videos
    // that would unlock the next never come.
    const int count = static_cast<int>(std::size(Names::kMapButtons));
    const int next = unlockTries_ < kUnlockTries ? std::min(mapVisits_, count - 1) : 0;
    for (int i = next; i >= 0 && press == nullptr; --i) {
      press = buttons.Named(Names::kMapButtons[i]);
    }
  }
  if (press == nullptr) return;
  Press(world, *press);
  nextPressAt_ = now + random_.Between(kMenuPauseMin, kMenuPauseMax);
}

bool BotPolicy::AnswerPanels(engine::World& world, double now) {
  const BotButtons buttons(world);
  engine::GameObject* press = nullptr;
  engine::GameObject* watch = buttons.Named(Names::kStartOfferWatch);
  engine::GameObject* decline = buttons.Named(Names::kStartOfferNo);
  const std::vector<engine::GameObject*> cards = buttons.Under(Names::kLevelUpPanel);
  // One revival a visit; a later death goes to the menu where the panel offers it, else stays.
  engine::GameObject* revive = revivedThisVisit_ ? nullptr : buttons.Named(Names::kRevive);
  engine::GameObject* deathMenu = revivedThisVisit_ ? buttons.Named(Names::kDeathMenu) : nullptr;
  engine::GameObject* resume = buttons.Named(Names::kPauseResume);
  engine::GameObject* menu = buttons.Named(Names::kPauseMenu);
  if (watch != nullptr || decline != nullptr) {
    const bool watching = watch != nullptr && (decline == nullptr || (takeOffer_ && offerWatches_ < kOfferWatchTries));
    press = watching ? watch : decline;
  } else if (!cards.empty()) {
    press = cards.front();
  } else if (revive != nullptr || deathMenu != nullptr) {
    press = revive != nullptr ? revive : deathMenu;
  } else if (menu != nullptr || resume != nullptr) {
    press = leaving_ && menu != nullptr ? menu : resume;
  }
  if (press == nullptr) return false;
  StopWalking(world);
  if (now < nextPressAt_) return true;
  if (press == watch) ++offerWatches_;
  if (!cards.empty() && press == cards.front()) {
    press = cards[static_cast<std::size_t>(random_.Below(static_cast<int>(cards.size())))];
  }
  if (press == revive) {
    revivedThisVisit_ = true;
    standStillFrom_ = -1.0;
    if (mapVisits_ == 1) leaveAt_ = now + random_.Between(kLeaveAfterRevivalMin, kLeaveAfterRevivalMax);
  }
  Press(world, *press);
  nextPressAt_ = now + random_.Between(kPanelPauseMin, kPanelPauseMax);
  return true;
}

void BotPolicy::Roam(engine::World& world, double now) {
  engine::InputState& input = world.input();
  if (leaveAt_ >= 0.0 && now >= leaveAt_) {
    leaveAt_ = -1.0;
    leaving_ = true;
    StopWalking(world);
    input.SetKey(KeyCode::Escape, true);
    escapeHeld_ = true;
    return;
  }
  if (standStillFrom_ >= 0.0 && now >= standStillFrom_) {
    StopWalking(world);
    return;
  }
  if (now >= nextTurnAt_) {
    turnPixels_ = static_cast<float>(random_.Between(-kMaxTurnPixels, kMaxTurnPixels));
    running_ = random_.Chance(kRunChance);
    nextTurnAt_ = now + random_.Between(kSegmentMin, kSegmentMax);
  }
  input.SetKey(KeyCode::W, true);
  input.SetKey(KeyCode::LeftShift, running_);
  input.AddMouseDelta({TurnTowardHome(turnPixels_), 0.0f});
}

float BotPolicy::TurnTowardHome(float turn) const {
  const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  if (player == nullptr) return turn;
  const engine::Vector3 at = player->transform().position();
  const float dx = home_.x - at.x, dz = home_.z - at.z;
  if (dx * dx + dz * dz < kRoamRadius * kRoamRadius) return turn;
  // Positive mouse movement turns the body clockwise seen from above, from +z toward +x.
  const engine::Vector3 forward = player->transform().forward();
  constexpr float kPi = 3.14159265f;
  float off = std::atan2(dx, dz) - std::atan2(forward.x, forward.z);
  if (off > kPi) off -= 2 * kPi;
  if (off < -kPi) off += 2 * kPi;
  if (std::fabs(off) < kHeadingTolerance) return 0.0f;
  return off > 0 ? kMaxTurnPixels : -kMaxTurnPixels;
}

void BotPolicy::Press(engine::World& world, const engine::GameObject& button) {
  engine::InputState& input = world.input();
  input.SetMousePosition(ScreenCentreOf(button));
  input.SetMouseButton(0, true);
  mouseHeld_ = true;
}

void BotPolicy::StopWalking(engine::World& world) {
  world.input().SetKey(KeyCode::W, false);
  world.input().SetKey(KeyCode::LeftShift, false);
}

}  // namespace arena
