#pragma once
// Routes pointer presses, releases, drags and clicks to widgets, once per frame in its Update.
//
// Each pointer is handled on its own. A press goes to the topmost graphic under the pointer
// that catches pointers and bubbles up its parents to the first press handler (or, failing
// that, click handler); the drag handler found the same way keeps every drag of that pointer
// until the release, wherever the pointer goes. A drag begins once the pointer has moved
// pixelDragThreshold pixels from where it was pressed. A click is a release over the object
// that took the press.
//
// Only the current event system (the first one enabled) routes. A disabled or inactive event
// system routes nothing; a press it was tracking is released once it is enabled again and
// sees the pointer up, without a click.

#include <functional>
#include <map>
#include <vector>

#include "engine/core/TypeRegistryFwd.h"
#include "engine/gui/PointerSample.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

class EventSystem : public UIBehaviour {
 public:
  using PointerSource = std::function<std::vector<PointerSample>()>;

  static EventSystem* current();

  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

  // Where this event system reads its pointers each frame, in place of the world's input.
  void SetPointerSource(PointerSource source) { source_ = std::move(source); }

  // The topmost graphic under a screen point that catches pointers, or null.
  static Graphic* RaycastTopmost(Vector2 screenPoint);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Describe(TypeBuilder<EventSystem>& type);

 private:
  struct Pointer {
    PointerEventData data;
    bool held = false;
  };

  void Route(const PointerSample& sample);
  void Press(PointerEventData& data);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data);

  int pixelDragThreshold_ = 10;
  PointerSource source_;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine
