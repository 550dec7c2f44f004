/*
 * Reacts to the player's touch by starting the shared freeze, then takes the pickup out of play in
 * stages.
 */
#include "_Scripts/TimeFreeze.h"

#include "_Scripts/MonsterFreezeControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/console/Debug.h"
#include "engine/core/ObjectApi.h"
#include "engine/rendering/MeshRenderer.h"

namespace game {

namespace {
constexpr float kRemoveAfterSeconds = 5.0f;
}

void TimeFreeze::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  MonsterFreezeControl* controller = MonsterFreezeControl::Instance().get();
  if (controller == nullptr) {
    // Left in place, so the scene shows the pickup did nothing.
    if (!missingControllerLogged) engine::Debug::LogError("TimeFreeze: no MonsterFreezeControl in the scene; the pickup does nothing.");
    // Set per pickup, so repeated touches log the error once while each still looks for the
    // controller.
    missingControllerLogged = true;
    return;
  }
  controller->Freeze();
  // With the collider off, no second touch can freeze again during the seconds before removal.
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
  if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
  // Destroying at once would take the audio source away before its sound is heard.
  engine::Destroy(&gameObject(), kRemoveAfterSeconds);
}

}  // namespace game
