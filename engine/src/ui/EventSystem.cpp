/*
 * Turns pointer samples into press, drag, release and click calls on the objects under the
 * pointer. Update, on the current event system only, passes each sample to Route, which keeps one
 * Pointer entry per id and calls Press, Drag and Release in a fixed order. RaycastTopmost picks
 * the graphic hit, and the PointerEventData of the entry carries the pressed and dragged objects
 * from one sample to the next.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ObjectApi.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Enabled event systems in the order they were enabled. The front one is current, and when it is
// disabled the next takes over.
std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*> enabled;
  return enabled;
}

GameObject* ObjectOf(Graphic* graphic) { return graphic != nullptr ? &graphic->gameObject() : nullptr; }

}  // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() {
  std::erase(Enabled(), this);
  // Whatever happens to a held pointer meanwhile is unseen, so its release must not click.
  for (auto& [id, pointer] : pointers_) pointer.data.eligibleForClick = false;
}

Graphic* EventSystem::RaycastTopmost(Vector2 screenPoint) {
  std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
  // Only root canvases are sorted, so the sorting order of a nested canvas plays no part; its
  // graphics are found through the root.
  std::erase_if(canvases, [](Canvas* c) { return !c->IsActive() || !c->isRootCanvas(); });
  // Later canvases of equal order lie over earlier ones.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    // Hierarchy order is drawing order: the last graphic hit is the one on top.
    const std::vector<Graphic*> graphics = (*canvas)->GetComponentsInChildren<Graphic>();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic& g = **it;
      // The graphic's own canvas may be a nested one that is inactive although the root passed the
      // filter above.
      if (!g.IsActive() || !g.raycastTarget() || !g.canvas()->IsActive()) continue;
      if (RectTransformUtility::RectangleContainsScreenPoint(g.rectTransform(), screenPoint)) return &g;
    }
  }
  return nullptr;
}

void EventSystem::Update() {
  if (current() != this) return;
  const std::vector<PointerSample> samples = source_ ? source_() : PointerSamplesFrom(World::Current().input());
  for (const PointerSample& sample : samples) Route(sample);
  // A tracked pointer that left the samples (a finger gone) was released unseen.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    const bool sampled = std::any_of(samples.begin(), samples.end(),
                                     [&](const PointerSample& s) { return s.pointerId == it->first; });
    // The release uses the last position known for the pointer, and must come before the entry is
    // erased.
    if (!sampled && it->second.held) Release(it->second.data);
    it = sampled ? std::next(it) : pointers_.erase(it);
  }
}

void EventSystem::Route(const PointerSample& sample) {
  auto [entry, added] = pointers_.try_emplace(sample.pointerId);
  Pointer& pointer = entry->second;
  PointerEventData& data = pointer.data;
  data.pointerId = sample.pointerId;
  // A new pointer has no earlier position, so its movement counts as zero instead of a jump from
  // the default position.
  data.delta = added ? Vector2{} : sample.position - data.position;
  data.position = sample.position;

  const PointerSteps steps = PointerSteps::Of(sample, pointer.held);
  // The order is release, press, drag, release, so one sample can end an older press, start a new
  // one and end that too.
  if (steps.releaseFirst) Release(data);
  if (steps.press) Press(data);
  pointer.held = steps.heldAfterPress;
  if (pointer.held) Drag(data);
  if (steps.releaseLast) {
    Release(data);
    // Otherwise Update would release the pointer a second time once it leaves the samples.
    pointer.held = false;
  }
}

void EventSystem::Press(PointerEventData& data) {
  data.pressPosition = data.position;
  data.dragging = false;
  data.eligibleForClick = true;
  GameObject* hit = ObjectOf(RaycastTopmost(data.position));
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // When nothing took OnPointerDown, the click handler becomes the pressed object. Without this, a
  // widget that handles only clicks could never match the click target in Release.
  if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  data.pointerPress = pressed;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Drag(PointerEventData& data) {
  GameObject* dragged = data.pointerDrag.get();
  if (dragged == nullptr || data.delta == Vector2{}) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Distance is measured from the press point and compared squared: with a threshold of 10, a
    // move of (6, 7) gives 85 and waits, while (6, 8) gives 100 and starts the drag. Once dragging
    // is set the test is skipped, so coming back near the press point does not stop the drag.
    if ((data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(dragged, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // Dragging something other than what took the press ends that press without a click.
  if (GameObject* pressed = data.pointerPress.get(); pressed != nullptr && pressed != dragged) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    // Cleared so that Release does not send this object a second OnPointerUp. If the pressed
    // object is also the dragged one, this block is skipped and a click remains possible.
    data.pointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(dragged, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
  GameObject* pressed = data.pointerPress.get();
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The raycast is repeated after OnPointerUp, so it sees whatever that handler changed. A click
  // needs press and release to resolve to the same object.
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(ObjectOf(RaycastTopmost(data.position)));
  if (pressed != nullptr && pressed == clickTarget && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                                 [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), "OnEndDrag",
                                            [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  // With these reset, a further Release before the next press finds nothing to click or to end.
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
}

}  // namespace engine
