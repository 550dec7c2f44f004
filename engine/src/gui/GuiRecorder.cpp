/*
 * Turns a frame's pointer input into GUI events and runs the GUI callback once for each event,
 * then once more for Repaint. The constructor hooks RunPasses into the world and the destructor
 * unhooks it. While a pass runs, a file-wide pointer and Event's current event name the recorder
 * and event in use; both are cleared when the pass ends.
 */
#include "engine/gui/GuiRecorder.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/gui/PointerSample.h"

namespace engine {
namespace {

GuiRecorder* runningRecorder = nullptr;

// Screen y grows upwards and GUI y downwards: with a height of 600, screen y 100 becomes GUI y
// 500.
Vector2 ToGuiPosition(Vector2 screenPosition) {
  return {screenPosition.x, static_cast<float>(Screen::height()) - screenPosition.y};
}

}  // namespace

GuiRecorder::GuiRecorder(World& world) : world_(world) {
  world_.SetGuiPassRunner([this](const std::function<void()>& runOnGui) { RunPasses(runOnGui); });
}

GuiRecorder::~GuiRecorder() { world_.SetGuiPassRunner({}); }

GuiRecorder* GuiRecorder::running() { return runningRecorder; }

void GuiRecorder::TakeInputEvents() {
  const std::vector<PointerSample> samples = PointerSamplesFrom(world_.input());
  // Only the first sample drives the GUI, so further touches are ignored. There is a first one
  // even without touches, because PointerSamplesFrom then returns the mouse.
  const PointerSample& pointer = samples.front();
  const Vector2 at = ToGuiPosition(pointer.position);
  const PointerSteps steps = PointerSteps::Of(pointer, inputHeld_);
  std::vector<Event> events;
  if (steps.releaseFirst) events.emplace_back(EventType::MouseUp, at);
  if (steps.press) events.emplace_back(EventType::MouseDown, at);
  if (steps.heldAfterPress && !steps.press && at != inputPosition_) events.emplace_back(EventType::MouseDrag, at);
  if (steps.releaseLast) events.emplace_back(EventType::MouseUp, at);
  inputHeld_ = steps.heldAfterPress && !steps.releaseLast;
  inputPosition_ = at;
  mousePosition_ = at;
  // Real input happened before anything scripted for this frame.
  pending_.insert(pending_.begin(), events.begin(), events.end());
}

void GuiRecorder::RunPasses(const std::function<void()>& runOnGui) {
  passes_.clear();
  TakeInputEvents();
  // Empties pending_ before any pass runs, so whatever is added during a pass waits for the next
  // RunPasses instead of changing the list being walked.
  const std::vector<Event> events = std::exchange(pending_, {});
  for (const Event& e : events) {
    mousePosition_ = e.mousePosition();
    RunPass(e, runOnGui);
  }
  RunPass(Event(EventType::Repaint, mousePosition_), runOnGui);
}

void GuiRecorder::RunPass(Event event, const std::function<void()>& runOnGui) {
  passes_.push_back({event.type(), event.mousePosition(), {}});
  event_ = event;
  nextControlId_ = 1;
  // Its destructor clears the running recorder and the current event even when runOnGui throws.
  struct Running {
    explicit Running(GuiRecorder* recorder, Event* event) {
      runningRecorder = recorder;
      Event::SetCurrent(event);
    }
    ~Running() {
      runningRecorder = nullptr;
      Event::SetCurrent(nullptr);
    }
  } running(this, &event_);
  runOnGui();
  // A release nobody took still ends the press, so no button stays held.
  if (event.type() == EventType::MouseUp) hotControl_ = 0;
}

}  // namespace engine
