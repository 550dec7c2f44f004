#pragma once
// The menu's loader: loads a map in the background behind a percentage, then waits for the
// continue button before the map replaces the menu. Its creation tells the SDK the game is ready.

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class AsyncLevelLoader : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AsyncLevelLoader>& type);

  void Awake() override;
  void Start() override;

  void StartLevelLoading(const std::string& sceneName);
  // The continue button's action: the held load may complete.
  void ActivateScene();
  // One frame's display of the load's progress; from 0.9 on the map is ready to start.
  void ShowProgress(float progress);

  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::GameObject> continueButton;
  engine::Ref<engine::GameObject> objectListPanel;
  engine::Ref<engine::GameObject> loadingPanel;

 private:
  engine::Routine LoadSceneAsync();

  std::string sceneToLoad;
  std::shared_ptr<engine::AsyncOperation> loadOperation;
};

}  // namespace game
