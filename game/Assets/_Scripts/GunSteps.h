#pragma once
// The steps the machine gun, the shotgun and the rocket launcher share: owning the sound source,
// climbing the level table and showing the level.

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game::GunSteps {

// The gun's own object's sound source, added when it has none. An added source plays through
// the output of the source the scene named, so the game's volume reaches it too.
void TakeOwnSource(engine::Behaviour& gun, engine::Ref<engine::AudioSource>& audioSource);

// One level up, held at the table's last entry; the call that asks for more shows the max label.
// Returns whether the gun is owned now.
bool RaiseLevel(int& currentLevel, std::size_t levelCount, const engine::Ref<engine::GameObject>& maxLevelObject);

void ShowLevel(const engine::Ref<engine::Text>& currentLevelText, int currentLevel);

// At start: the icon shown, the max label hidden, both when set.
void ShowIcon(const engine::Ref<engine::GameObject>& weaponImage,
              const engine::Ref<engine::GameObject>& maxLevelObject);

// After a shot: the icon of a gun at its first level, shown if it was hidden.
void ShowIconAtFirstLevel(const engine::Ref<engine::GameObject>& weaponImage, int currentLevel);

}  // namespace game::GunSteps
