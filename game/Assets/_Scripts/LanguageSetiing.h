#pragma once
// Four language toggles (English, Russian, Turkish, Spanish) that act as radio buttons: turning
// one on sets the SDK's language and the phrase tables' language; the active one cannot be
// turned off by a tap.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace game {

class LanguageSetiing : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LanguageSetiing>& type);

  void Awake() override;
  void OnDestroy() override;

  engine::Ref<engine::Toggle> enToggle;
  engine::Ref<engine::Toggle> ruToggle;
  engine::Ref<engine::Toggle> trToggle;
  engine::Ref<engine::Toggle> esToggle;

 private:
  enum Slot { kEnglish, kRussian, kTurkish, kSpanish, kSlots };

  // The value-changed handler of one language's toggle.
  void OnToggle(Slot slot, bool isOn);

  engine::Ref<engine::Toggle>& ToggleOf(Slot slot);
  // Turns the slot's toggle on and the three others off.
  void Select(Slot slot);
  void Listen(Slot slot);

  // True while a handler sets the toggles itself.
  bool isChangingProgrammatically = false;
  std::array<engine::ListenerId, kSlots> listeners_{};
};

}  // namespace game
