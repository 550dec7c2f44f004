#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

std::vector<std::string>& Journal();

// Handler probes; an object gets the kinds of handler it needs by adding several.
class PressProbe : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};

class ClickProbe : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData& e) override;
};

class DragProbe : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
};

// An 800 x 600 screen with a canvas and an event system fed by scripted pointers.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A widget object (with an image that catches pointers) whose screen rectangle is `screen`,
  // a child of `parent`, or of the canvas.
  engine::GameObject& Widget(const std::string& name, engine::Rect screen, engine::GameObject* parent = nullptr);

  void Down(int pointer, engine::Vector2 at);
  void MoveTo(int pointer, engine::Vector2 at);
  void Up(int pointer);
  // Runs one frame over the pointers as scripted since the last one.
  void Frame();
  std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

  std::unique_ptr<engine::World> world;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  std::vector<std::string> errors;

 private:
  std::map<int, engine::PointerSample> pointers_;
  engine::Debug::Listener previousListener_;
};

}  // namespace uitest
