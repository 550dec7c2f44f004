#pragma once
// Runs a world's GUI passes and keeps what each pass drew. Every frame it takes the pointer
// events that arrived (from the world's input, then the scripted ones), runs one pass per
// event and then a Repaint pass, each calling every OnGUI. The last frame's passes stay
// readable until the next frame's begin. The world's input becomes mouse events through its
// first pointer: the mouse, or the first finger on a touchscreen.
//
// Create it after the world and destroy it before: it installs itself as the world's GUI pass
// runner and takes itself out again.

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/gui/Event.h"
#include "engine/gui/GuiCall.h"

namespace engine {

class GuiRecorder {
 public:
  explicit GuiRecorder(World& world);
  ~GuiRecorder();
  GuiRecorder(const GuiRecorder&) = delete;
  GuiRecorder& operator=(const GuiRecorder&) = delete;

  // Scripted input for the next frame, in GUI pixels from the top-left corner.
  void QueueMouseDown(Vector2 position) { pending_.emplace_back(EventType::MouseDown, position); }
  void QueueMouseUp(Vector2 position) { pending_.emplace_back(EventType::MouseUp, position); }
  void QueueMouseDrag(Vector2 position) { pending_.emplace_back(EventType::MouseDrag, position); }
  void QueueClick(Vector2 position) {
    QueueMouseDown(position);
    QueueMouseUp(position);
  }

  const std::vector<GuiPass>& passes() const { return passes_; }
  // The last frame's Repaint pass: what the window paints. Null before the first frame.
  const GuiPass* repaint() const { return passes_.empty() ? nullptr : &passes_.back(); }

 private:
  friend class GUI;
  // The recorder of the running pass; null outside a pass.
  static GuiRecorder* running();

  void RunPasses(const std::function<void()>& runOnGui);
  void RunPass(Event event, const std::function<void()>& runOnGui);
  void TakeInputEvents();
  Event& event() { return event_; }
  int NextControlId() { return nextControlId_++; }
  void Record(GuiCall call) { passes_.back().calls.push_back(std::move(call)); }

  World& world_;
  bool inputHeld_ = false;
  Vector2 inputPosition_;
  std::vector<Event> pending_;
  Vector2 mousePosition_;
  std::vector<GuiPass> passes_;
  Event event_;
  int nextControlId_ = 1;
  int hotControl_ = 0;  // the button holding the mouse press, 0 for none
};

}  // namespace engine
