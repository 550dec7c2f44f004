/*
 * Holds stateless helpers: the gun passes in its own level and references, and TakeOwnSource and
 * RaiseLevel change them in place.
 */
#include "_Scripts/GunSteps.h"

#include <string>

namespace game::GunSteps {

void TakeOwnSource(engine::Behaviour& gun, engine::Ref<engine::AudioSource>& audioSource) {
  if (engine::AudioSource* own = gun.GetComponent<engine::AudioSource>()) {
    audioSource = own;
    return;
  }
  // The scene's source is remembered before audioSource is pointed at the added one, since its
  // output still has to be copied.
  const engine::AudioSource* named = audioSource.get();
  engine::AudioSource& added = gun.gameObject().AddComponent<engine::AudioSource>();
  if (named != nullptr) added.SetOutput(named->output());
  audioSource = &added;
}

bool RaiseLevel(int& currentLevel, std::size_t levelCount, const engine::Ref<engine::GameObject>& maxLevelObject) {
  ++currentLevel;
  // With four levels, a gun at 3 climbs to 4, is put back to 3 and shows the label; reaching 3
  // from 2 does not show it. An empty table leaves the level at -1, so the gun counts as not
  // owned.
  if (static_cast<std::size_t>(currentLevel) >= levelCount) {
    currentLevel = static_cast<int>(levelCount) - 1;
    if (engine::GameObject* label = maxLevelObject.get()) label->SetActive(true);
  }
  return currentLevel > 0;
}

void ShowLevel(const engine::Ref<engine::Text>& currentLevelText, int currentLevel) {
  currentLevelText->SetText(std::to_string(currentLevel));
}

void ShowIcon(const engine::Ref<engine::GameObject>& weaponImage,
              const engine::Ref<engine::GameObject>& maxLevelObject) {
  if (engine::GameObject* image = weaponImage.get()) image->SetActive(true);
  if (engine::GameObject* label = maxLevelObject.get()) label->SetActive(false);
}

void ShowIconAtFirstLevel(const engine::Ref<engine::GameObject>& weaponImage, int currentLevel) {
  if (currentLevel != 1) return;
  engine::GameObject* image = weaponImage.get();
  if (image != nullptr && !image->activeSelf()) image->SetActive(true);
}

}  // namespace game::GunSteps
