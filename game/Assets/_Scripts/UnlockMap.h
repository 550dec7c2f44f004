#pragma once
// One map button of the menu: a map unlocked in the preference store loads at a tap; a locked
// one opens the unlock window, whose confirmation asks for a rewarded video. Every button that
// waits for a video unlocks when one finishes; the player then taps again to load the map.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceEvent.h"
#include "engine/ui/Button.h"

namespace game {

class AsyncLevelLoader;
class UnlockWindowManager;

class UnlockMap : public engine::Behaviour {
 public:
  static constexpr std::string_view UNLOCK_KEY = "Level_Unlocked_";

  static void Describe(engine::TypeBuilder<UnlockMap>& type);

  void Start() override;
  void OnDestroy() override;

  // The unlock window's confirmation.
  void RewardADS();

  bool loading() const { return isLoading; }
  bool awaitingReward() const { return waitingForReward; }

 private:
  void OnLevelButtonClick();
  void LoadLevel();
  void OnRewardedVideoFinished();
  std::string Key() const;
  bool Unlocked() const;

  engine::Ref<engine::GameObject> lockObject;
  engine::Ref<engine::Button> levelButton;
  std::string levelSceneName;
  int levelIndex = 0;
  engine::Ref<AsyncLevelLoader> asyncLoader;
  engine::Ref<engine::GameObject> levelUI;
  engine::Ref<UnlockWindowManager> unlockManager;
  bool isLoading = false;
  bool waitingForReward = false;

  engine::ListenerId clickListener;
  engine::HandlerToken rewardToken;
  bool listening = false;
};

}  // namespace game
