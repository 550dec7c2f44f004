#pragma once
// The start offer: the run begins stood still behind a panel that offers a free weapon pick for
// a rewarded video. A finished video opens the level-up panel; declining starts the run.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceEvent.h"

namespace game {

class PauseGame;
class PlayerController;
class WeaponControl;

class StopTime : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<StopTime>& type);

  void Start() override;
  void OnDestroy() override;

  // The watch button: shows the video if one is loaded, else only asks for one.
  void RewardHP();
  // The decline button.
  void No();
  // Grants the free pick.
  void ADS();

  engine::Ref<PauseGame> pause;
  engine::Ref<engine::GameObject> panelStartADS;
  engine::Ref<WeaponControl> weaponControl;
  engine::Ref<PlayerController> player;

 private:
  void OnRewardedVideoFinished();

  // Stays set across a decline, so a video that finishes later in the scene still grants the pick.
  bool waitingForReward = false;
  engine::HandlerToken rewardToken;
  bool listening = false;
};

}  // namespace game
