/*
 * Runs GUI code in a world and inspects what a GuiRecorder saw of it. A test puts its drawing into
 * the script's callback, queues pointer events or sets the world's input, and steps a frame. The
 * callback then runs once per pass, with the pointer events ahead of the repaint, and the recorder
 * keeps the calls of each pass. Clicks therefore come back through the return value of Button,
 * while appearance is read from the recorded calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiRecorder.h"

using ::testing::ElementsAre;
using engine::EventType;
using engine::Rect;

namespace {

// Runs whatever the test gives it in every GUI pass.
class GuiScript : public engine::Behaviour {
 public:
  void OnGUI() override {
    if (draw) draw();
  }
  std::function<void()> draw;
};

// Reduces the passes to their event types, so a test can state the whole sequence of a frame in
// one line.
std::vector<EventType> TypesOf(const std::vector<engine::GuiPass>& passes) {
  std::vector<EventType> types;
  for (const auto& pass : passes) types.push_back(pass.type);
  return types;
}

class GuiRecorderTest : public ::testing::Test {
 protected:
  // The world comes first, since the recorder is built on it and the overlay object is created in
  // it.
  void SetUp() override {
    world = std::make_unique<engine::World>(engine::WorldOptions{});
    // The height of 1920 is what the mouse and touch tests subtract from when they convert to GUI
    // coordinates.
    world->screen().SetSize(1080, 1920);
    recorder = std::make_unique<engine::GuiRecorder>(*world);
    script = &engine::GameObject::Create("Overlay").AddComponent<GuiScript>();
  }
  // The recorder was given a reference to the world, so it has to go before the world does.
  void TearDown() override {
    recorder.reset();
    world.reset();
  }
  void Frame() { world->Step(1.0 / 60.0); }

  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::GuiRecorder> recorder;
  // Owned by the overlay object in the world, so it must not be used once the world is reset.
  GuiScript* script = nullptr;
  engine::GUIStyle style;
};

// A popup with two buttons, reporting which were clicked in which pass.
class GuiButtonTest : public GuiRecorderTest {
 protected:
  void SetUp() override {
    GuiRecorderTest::SetUp();
    // The order of the calls fixes their index in a pass: the box is calls[0], First is calls[1]
    // and Second is calls[2].
    script->draw = [this] {
      engine::GUI::Box({140, 635, 800, 400}, "Message", style);
      if (engine::GUI::Button(kFirst, "First", style)) clicks.push_back("First");
      if (engine::GUI::Button(kSecond, "Second", style)) clicks.push_back("Second");
    };
  }

  // Covers x 140 to 940 and y 1085 to 1285, and the other button y 1335 to 1535. So (500,1100)
  // lies in the first and (500,1400) in the second.
  static constexpr Rect kFirst{140, 1085, 800, 200};
  static constexpr Rect kSecond{140, 1335, 800, 200};
  std::vector<std::string> clicks;
};

}  // namespace

TEST_F(GuiButtonTest, ScriptedClickReportsOnlyThatButtonInTheReleasePass) {
  // One queued click becomes a press pass and a release pass within the same frame, both ahead of
  // the repaint.
  recorder->QueueClick({500, 1400});
  Frame();
  EXPECT_THAT(clicks, ElementsAre("Second"));
  const auto& passes = recorder->passes();
  EXPECT_THAT(TypesOf(passes), ElementsAre(EventType::MouseDown, EventType::MouseUp, EventType::Repaint));
  EXPECT_TRUE(passes[1].calls[2].clicked);
  EXPECT_FALSE(passes[1].calls[1].clicked);
  // With nothing queued the frame has a repaint pass alone, and the earlier click must not be
  // reported again.
  Frame();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_THAT(TypesOf(recorder->passes()), ElementsAre(EventType::Repaint));
}

TEST_F(GuiButtonTest, PressAndReleaseMustBothLieInTheButton) {
  recorder->QueueMouseDown({500, 1100});
  recorder->QueueMouseUp({500, 1400});  // released over the other button
  Frame();
  // This press starts outside both buttons, so releasing over the first one must not count as its
  // click.
  recorder->QueueMouseDown({10, 10});
  recorder->QueueMouseUp({500, 1100});
  Frame();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(GuiButtonTest, PressAndReleaseInSeparateFramesClick) {
  recorder->QueueMouseDown({500, 1100});
  Frame();
  // The pointer moves but stays inside the first button, so the press has to outlast the frames in
  // between.
  recorder->QueueMouseDrag({520, 1110});
  Frame();
  ASSERT_NE(recorder->repaint(), nullptr);
  EXPECT_TRUE(recorder->repaint()->calls[1].pressed);
  recorder->QueueMouseUp({520, 1110});
  Frame();
  EXPECT_THAT(clicks, ElementsAre("First"));
}

TEST_F(GuiButtonTest, ReleaseThatNoButtonTakesEndsThePress) {
  recorder->QueueMouseDown({500, 1100});
  Frame();
  // A copy is kept because the callback is cleared next, and an empty one draws nothing.
  auto popup = script->draw;
  script->draw = nullptr;  // hidden before the release
  recorder->QueueMouseUp({500, 1100});
  // No button is drawn to take this release, yet it must still end the press. Otherwise the next
  // release over the button would count as a click.
  Frame();
  script->draw = popup;
  recorder->QueueMouseUp({500, 1100});  // a stray release later is no click
  Frame();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(GuiRecorderTest, EarlierButtonTakesAPressOnOverlappingButtons) {
  int firstClicks = 0;
  int secondClicks = 0;
  script->draw = [&] {
    // The bool result adds 1 for a pass that reports a click, so a double report would show as 2.
    firstClicks += engine::GUI::Button({0, 0, 100, 100}, "a", style);
    secondClicks += engine::GUI::Button({50, 50, 100, 100}, "b", style);
  };
  // The buttons share the square from 50 to 100 on both axes, and this point lies inside it.
  recorder->QueueClick({75, 75});
  Frame();
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(secondClicks, 0);
}

TEST_F(GuiRecorderTest, RecordsEachCallWithTheStyleAsItWasThen) {
  auto shared = std::make_shared<engine::GUIStyle>();
  script->draw = [&] {
    // The style is changed between two calls of the same pass, so a recorder that kept a reference
    // would show 75 for both.
    shared->fontSize = 55;
    engine::GUI::Box({0, 0, 10, 10}, "before", *shared);
    shared->fontSize = 75;  // a later write to the shared style
    engine::GUI::Box({0, 0, 10, 10}, "after", *shared);
  };
  Frame();
  const auto& calls = recorder->repaint()->calls;
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].style.fontSize, 55);
  EXPECT_EQ(calls[1].style.fontSize, 75);
  EXPECT_EQ(calls[0].text, "before");
  EXPECT_EQ(calls[0].kind, engine::GuiCallKind::Box);
}

TEST_F(GuiRecorderTest, SharedStyleChangesReachEveryElementThatHoldsIt) {
  auto shared = std::make_shared<engine::GUIStyle>();
  std::shared_ptr<engine::GUIStyle> first = shared;
  std::shared_ptr<engine::GUIStyle> second = shared;
  script->draw = [&] {
    engine::GUI::Box({0, 0, 10, 10}, "one", *first);
    engine::GUI::Box({0, 0, 10, 10}, "two", *second);
  };
  // Written through one pointer and checked on the box drawn through the other, since both lead to
  // the same style object.
  first->padding = {.left = 25, .right = 25, .top = 0, .bottom = 25};
  Frame();
  EXPECT_EQ(recorder->repaint()->calls[1].style.padding, (engine::RectOffset{25, 25, 0, 25}));
}

TEST_F(GuiRecorderTest, DrawTextureKeepsTheMaterialParametersOfTheCall) {
  auto texture = std::make_shared<engine::Texture2D>();
  auto material = std::make_shared<engine::GUIMaterial>();
  script->draw = [&] {
    material->SetFloat("_RotationAngle", 0.5f);
    engine::GUI::DrawTexture({490, 1095, 100, 100}, texture, material);
    // Changes the material after the draw call. The recorded value must stay 0.5 while the
    // material itself ends at 1.0.
    material->SetFloat("_RotationAngle", 1.0f);
  };
  Frame();
  const engine::GuiCall& call = recorder->repaint()->calls.at(0);
  EXPECT_EQ(call.kind, engine::GuiCallKind::DrawTexture);
  EXPECT_EQ(call.texture, texture);
  EXPECT_EQ(call.material, material);
  EXPECT_THAT(call.materialFloats, ElementsAre(engine::GUIMaterial::FloatParameter{"_RotationAngle", 0.5f}));
  EXPECT_EQ(material->GetFloat("_RotationAngle"), 1.0f);
}

TEST_F(GuiRecorderTest, DrawTextureWithoutTextureIsRefusedAndLogged) {
  std::vector<std::string> errors;
  auto previous = engine::Debug::SetListener([&](engine::LogType type, std::string_view line) {
    if (type == engine::LogType::Error) errors.emplace_back(line);
  });
  script->draw = [] { engine::GUI::DrawTexture({0, 0, 1, 1}, nullptr); };
  Frame();
  // The listener captures a local vector, so it is replaced before the ASSERT below, which could
  // leave the test early.
  engine::Debug::SetListener(std::move(previous));
  EXPECT_TRUE(recorder->repaint()->calls.empty());
  // The frame has a single pass, so the refused call is made and logged once.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("needs a texture"), std::string::npos);
}

TEST_F(GuiRecorderTest, CurrentEventExistsOnlyDuringAPass) {
  std::vector<EventType> seen;
  // Dereferenced without a check, as an event must be present whenever OnGUI runs.
  script->draw = [&] { seen.push_back(engine::Event::current()->type()); };
  recorder->QueueMouseDown({1, 1});
  Frame();
  EXPECT_THAT(seen, ElementsAre(EventType::MouseDown, EventType::Repaint));
  EXPECT_EQ(engine::Event::current(), nullptr);
  // Outside a pass there is no event to draw for, and the call throws instead of being ignored.
  EXPECT_THROW(engine::GUI::Box({0, 0, 1, 1}, "x", style), std::logic_error);
}

TEST_F(GuiButtonTest, MouseOfTheWorldsInputClicksInGuiCoordinates) {
  // The input counts from the bottom-left corner; the GUI from the top-left.
  engine::InputState& input = world->input();
  // 520 up from the bottom of a 1920 high screen is 1400 down from the top, inside the second
  // button.
  input.SetMousePosition({500, 1920 - 1400});
  input.SetMouseButton(0, true);
  Frame();
  EXPECT_EQ(recorder->repaint()->mousePosition, engine::Vector2(500, 1400));
  // Moving with the button held yields a drag pass. The new point, 1410 from the top, is still in
  // the second button.
  input.SetMousePosition({510, 1920 - 1410});
  Frame();
  EXPECT_THAT(TypesOf(recorder->passes()), ElementsAre(EventType::MouseDrag, EventType::Repaint));
  input.SetMouseButton(0, false);
  Frame();
  EXPECT_THAT(clicks, ElementsAre("Second"));
}

TEST_F(GuiButtonTest, FirstFingerActsAsTheMouse) {
  engine::InputState& input = world->input();
  // The finger's id is 2, so being first depends on which fingers are down and not on an id of
  // zero.
  input.BeginTouch(2, {500, 1920 - 1100});
  Frame();
  input.EndTouch(2);
  Frame();
  EXPECT_THAT(clicks, ElementsAre("First"));
}
