#pragma once
// A player with no person behind it: each frame it looks at what the world shows and answers
// through the engine's input state only, as a window's keyboard and mouse would. Its plan over a
// run: on the menu, play the first map, later unlock the second through the video and play it;
// on a map, take or decline the start offer, pick level-up cards, walk about with seeded turns and
// sometimes run, stand still once until it dies and revive through the video, then go back to
// the menu through the pause panel. Every choice comes from the seed; nothing reads a clock.

#include <cstdint>

#include "bot/BotRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"

namespace arena {

class BotPolicy {
 public:
  explicit BotPolicy(std::uint64_t seed);

  // This frame's input; `now` is the simulated seconds run so far.
  void BeforeFrame(engine::World& world, double now);

 private:
  void StartMapVisit(engine::Vector3 home, double now);
  void PlayMenu(engine::World& world, double now);
  // True when a panel asks for a press, made now or after a pause.
  bool AnswerPanels(engine::World& world, double now);
  void Roam(engine::World& world, double now);
  // The walk's turn, or a turn back toward home when the player has gone too far from it.
  float TurnTowardHome(float turn) const;
  void Press(engine::World& world, const engine::GameObject& button);
  void StopWalking(engine::World& world);

  BotRandom random_;
  // Only compared with the scene of the frame before, never kept alive or hashed.
  const engine::Scene* scene_ = nullptr;
  int mapVisits_ = 0;
  bool onMap_ = false;
  bool mouseHeld_ = false;
  bool escapeHeld_ = false;
  double nextPressAt_ = 0.0;
  int unlockTries_ = 0;

  // The plan of this map visit.
  bool takeOffer_ = false;
  int offerWatches_ = 0;
  double standStillFrom_ = -1.0;  // until it dies; negative: never
  double leaveAt_ = -1.0;         // negative: stays to the end
  bool leaving_ = false;
  bool revivedThisVisit_ = false;

  // The walk.
  engine::Vector3 home_;
  double nextTurnAt_ = 0.0;
  float turnPixels_ = 0.0f;
  bool running_ = false;
};

}  // namespace arena
