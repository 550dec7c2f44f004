#pragma once
// An on/off widget; a click flips it. onValueChanged carries the new value and is raised only
// when the value really changes. Handlers may set toggles and add or remove their own listeners
// while being called: each raise works on the listeners as they were when it began.

#include "engine/core/SceneEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  // For code that sets the value to match a state of its own and must not hear it back.
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
  SceneEvent<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;

  static void Describe(TypeBuilder<Toggle>& type);

 private:
  bool isOn_ = true;
  SceneEvent<bool> onValueChanged_;
};

}  // namespace engine
