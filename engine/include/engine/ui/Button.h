#pragma once
// A widget that raises onClick when clicked while interactable.
//
// JSON: {"type": "Button", "fields": {"onClick": [{"target": 12, "operation": "ActivateScene"}]}}

#include "engine/core/SceneEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  SceneEvent<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEventData& eventData) override;

  static void Describe(TypeBuilder<Button>& type);

 private:
  SceneEvent<> onClick_;
};

}  // namespace engine
