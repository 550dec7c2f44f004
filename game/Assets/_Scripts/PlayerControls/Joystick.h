#pragma once
// The on-screen movement stick: dragging on its background gives an input inside the unit disc,
// handed to listeners of OnJoystickDragged; a release sends (0, 0) and, when fading, hides the
// stick smoothly until the next press.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace game {

class Joystick : public engine::UIBehaviour,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerDownHandler {
 public:
  // Listeners added in code; delivery is synchronous, inside the pointer event.
  class DraggedEvent {
   public:
    using Listener = std::function<void(engine::Vector2)>;
    engine::ListenerId AddListener(Listener listener);
    void RemoveListener(engine::ListenerId id);
    std::size_t listenerCount() const { return listeners_.size(); }
    void Invoke(engine::Vector2 input) const;

   private:
    struct Entry {
      engine::ListenerId id;
      Listener listener;
    };
    std::vector<Entry> listeners_;
  };

  static void Describe(engine::TypeBuilder<Joystick>& type);

  DraggedEvent OnJoystickDragged;

  void Awake() override;
  virtual void FadingJoystick();
  virtual void ChangeJoystickAlpha(float alpha);
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

  void Update() override;
  void OnRectTransformDimensionsChange() override;

  // Write-only in the scene's bindings: sets fadingJoystick and the opacity at once.
  void SetFadingJoystickState(bool fading);

  engine::Vector2 InputV() const { return InputV_; }

  engine::Ref<engine::Image> joystick;
  engine::Ref<engine::Image> handle;
  float timeToFadeIn = 0.5f;
  bool fadingJoystick = true;

 private:
  engine::Vector2 InputV_;
  engine::Color mainColor = engine::Color::white();
  engine::Vector2 StartJostick;
  float currentColorAlpha = 0.0f;  // the fade's smoothing velocity, deliberately never reset
  engine::Ref<engine::RectTransform> background;
  bool doFade = false;
};

}  // namespace game
