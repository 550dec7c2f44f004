/*
 * Runs a scene load as a coroutine that reports its progress frame by frame and is held short of
 * the end until the player agrees. StartLevelLoading stores the name and starts the coroutine,
 * which keeps its operation in a field; ActivateScene releases that same operation, and the loop
 * can then finish.
 */
#include "_Scripts/AsyncLevelLoader.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Format.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

namespace {
// The engine holds a load's progress here until activation is allowed.
constexpr float kReadyProgress = 0.9f;
}  // namespace

void AsyncLevelLoader::Describe(engine::TypeBuilder<AsyncLevelLoader>& type) {
  type.Field("progressText", &AsyncLevelLoader::progressText)
      .Field("continueButton", &AsyncLevelLoader::continueButton)
      .Field("objectListPanel", &AsyncLevelLoader::objectListPanel)
      .Field("loadingPanel", &AsyncLevelLoader::loadingPanel)
      .Operation("StartLevelLoading", &AsyncLevelLoader::StartLevelLoading)
      .Operation("ActivateScene", &AsyncLevelLoader::ActivateScene);
}

void AsyncLevelLoader::Awake() { VorlenSDK::Analytics()->GameIsReady(); }

void AsyncLevelLoader::Start() { loadingPanel->SetActive(false); }

void AsyncLevelLoader::StartLevelLoading(const std::string& sceneName) {
  sceneToLoad = sceneName;
  objectListPanel->SetActive(false);
  loadingPanel->SetActive(true);
  StartCoroutine(LoadSceneAsync());
}

engine::Routine AsyncLevelLoader::LoadSceneAsync() {
  loadOperation = engine::SceneManager::LoadSceneAsync(sceneToLoad);
  // Set before the first wait, so a map that loads quickly cannot replace the menu before the
  // button is pressed.
  loadOperation->SetAllowSceneActivation(false);
  while (!loadOperation->isDone()) {
    ShowProgress(loadOperation->progress());
    co_await engine::NextFrame{};
  }
}

// Progress is scaled so that the held 0.9 reads as 100%: 0.45 / 0.9 gives 50%, and the clamp keeps
// a progress of 1.0 from showing as 111%.
void AsyncLevelLoader::ShowProgress(float progress) {
  // Halves round to the even integer, as the default rounding mode does.
  const int percent = static_cast<int>(std::nearbyint(std::clamp(progress / kReadyProgress, 0.0f, 1.0f) * 100.0f));
  progressText->SetText(engine::Format("{0}%", percent));
  if (progress >= kReadyProgress) {
    continueButton->SetActive(true);
    progressText->gameObject().SetActive(false);
  }
}

void AsyncLevelLoader::ActivateScene() {
  // A press before any load has started does nothing.
  if (loadOperation) loadOperation->SetAllowSceneActivation(true);
}

}  // namespace game
