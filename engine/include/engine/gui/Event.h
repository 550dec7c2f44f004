#pragma once
// The input event a GUI pass is answering. Each frame the GUI runs one pass per pointer event
// that arrived, then a Repaint pass; controls react to the event of their pass.

#include <array>
#include <string>
#include <string_view>

#include "engine/gui/NamedEnum.h"
#include "engine/math/Vector2.h"

namespace engine {

// Used: a control took the event, so the controls after it in the pass leave it alone.
enum class EventType { MouseDown = 0, MouseUp = 1, MouseDrag = 2, Repaint = 3, Used = 4 };
inline constexpr std::array<std::string_view, 5> kEventTypeNames = {"MouseDown", "MouseUp", "MouseDrag", "Repaint",
                                                                    "Used"};
inline std::string EnumName(EventType value) { return NameOf(value, kEventTypeNames); }

class Event {
 public:
  Event() = default;
  // Positions count pixels from the top-left corner of the screen, y downwards.
  Event(EventType type, Vector2 mousePosition) : type_(type), mousePosition_(mousePosition) {}

  EventType type() const { return type_; }
  Vector2 mousePosition() const { return mousePosition_; }
  void Use() { type_ = EventType::Used; }

  // The event of the running GUI pass; null outside one.
  static Event* current();

 private:
  friend class GuiRecorder;
  static void SetCurrent(Event* event);

  EventType type_ = EventType::Repaint;
  Vector2 mousePosition_;
};

}  // namespace engine
