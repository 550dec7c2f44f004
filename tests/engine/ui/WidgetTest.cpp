/*
 * Checks how toggles, sliders and images take new values, from code and from pointers. Toggle
 * tests record notifications in the shared journal, slider tests in a local list, and both expect
 * one entry for each real change and none for a repeated or refused value. Pointer tests script a
 * press, move or release and then call Frame, since nothing reaches a widget until the world
 * steps. Parameterised cases cover the edges of the ranges, NaN and infinity.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace uitest;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace

// --- toggles ---

class ToggleTest : public UiFixture {
 protected:
  // The starting state is set unheard and before the listener is added, so the journal holds only
  // what the test itself causes, as "T.on" or "T.off".
  engine::Toggle& MakeToggle(const std::string& name, engine::Rect at, bool on) {
    auto& toggle = Widget(name, at).AddComponent<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(on);
    toggle.onValueChanged().AddListener([name](bool value) { Journal().push_back(name + (value ? ".on" : ".off")); });
    return toggle;
  }
};

TEST_F(ToggleTest, ValueChangedFiresOnlyOnARealChange) {
  engine::Toggle& toggle = MakeToggle("T", {0, 0, 50, 50}, false);
  // Off to off is silent, on is heard, on again is silent, the unheard reset adds nothing, off is
  // silent once more, and the last call is heard: two entries in all.
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("T.on", "T.on"));
}

TEST_F(ToggleTest, ClickFlipsAnInteractableToggleOnly) {
  engine::Toggle& toggle = MakeToggle("T", {0, 0, 50, 50}, false);
  Down(-1, {10, 10});
  Up(-1);
  Frame();
  EXPECT_TRUE(toggle.isOn());
  toggle.SetInteractable(false);
  // The same tap as before, so the only difference is that the toggle is no longer interactable.
  Down(-1, {10, 10});
  Up(-1);
  Frame();
  EXPECT_TRUE(toggle.isOn());
  EXPECT_THAT(TakeJournal(), ElementsAre("T.on"));
}

// Toggles acting as radio buttons, their handlers setting the others and, when the active one is
// tapped, taking themselves off their own toggle to switch it back on unheard.
TEST_F(ToggleTest, HandlersMaySetTogglesAndReplaceTheirOwnListenerWhileCalled) {
  std::array<engine::Toggle*, 2> toggles{&Widget("A", {0, 0, 50, 50}).AddComponent<engine::Toggle>(),
                                         &Widget("B", {100, 0, 50, 50}).AddComponent<engine::Toggle>()};
  toggles[0]->SetIsOnWithoutNotify(true);
  toggles[1]->SetIsOnWithoutNotify(false);
  std::array<engine::ListenerId, 2> ids{};
  std::array<std::function<void(bool)>, 2> handlers;
  // Lets a handler tell being switched off by the other toggle's handler from being switched off
  // by a tap.
  bool settingOthers = false;
  int selections = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    // The index is captured by value because the loop variable ends with each pass. The rest is
    // captured by reference, so the handler reads the current id in ids when it runs, not the one
    // from when it was made.
    handlers[i] = [&, i](bool on) {
      engine::Toggle& self = *toggles[i];
      if (on) {
        ++selections;
        // The flag surrounds the call because the other toggle's handler runs inside SetIsOn,
        // before it returns.
        settingOthers = true;
        toggles[1 - i]->SetIsOn(false);
        settingOthers = false;
      } else if (!settingOthers) {
        // The order matters: with the listener still attached, SetIsOn(true) would call it again
        // and count a selection. The new id must be stored, or the next removal would name a
        // listener that is already gone.
        self.onValueChanged().RemoveListener(ids[i]);
        self.SetIsOn(true);
        ids[i] = self.onValueChanged().AddListener(handlers[i]);
      }
    };
    ids[i] = toggles[i]->onValueChanged().AddListener(handlers[i]);
  }

  Down(-1, {10, 10});  // tap the active one: it stays on, nothing is selected
  Up(-1);
  Frame();
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_EQ(selections, 0);
  // Removing and adding balance out, so a tap on the active toggle leaves no second listener
  // behind.
  EXPECT_EQ(toggles[0]->onValueChanged().listenerCount(), 1u);

  Down(-1, {110, 10});  // tap the other: it is selected and the first goes off
  Up(-1);
  Frame();
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // B's handler counts one selection and turns A off; A's handler hears that with settingOthers
  // true and does nothing.
  EXPECT_EQ(selections, 1);
}

// --- sliders ---

struct SliderCase {
  const char* name;
  // Given to a slider that ranges from 0 to 10 and already holds 4.
  float set;
  float expected;
  bool notified;
};

class SliderValueTest : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValueTest, ValueIsClampedAndOnlyFiniteChangesNotify) {
  const SliderCase& c = GetParam();
  auto& slider = Widget("Slider", {0, 0, 200, 20}).AddComponent<engine::Slider>();
  // The maximum is raised before the value is set, because SetValue clamps to the range in force
  // at that moment. The listener comes after both, so this preparation is not heard.
  slider.SetMaxValue(10);
  slider.SetValue(4);
  std::vector<float> heard;
  slider.onValueChanged().AddListener([&](float v) { heard.push_back(v); });
  slider.SetValue(c.set);
  EXPECT_EQ(slider.value(), c.expected);
  EXPECT_EQ(heard, c.notified ? std::vector<float>{c.expected} : std::vector<float>{});
}

// Finite values outside the range are clamped and heard as clamped: 12 arrives as 10, -3 as 0.
// Infinity is not clamped to an end; like NaN it is refused, leaving 4 and no notification.
INSTANTIATE_TEST_SUITE_P(Cases, SliderValueTest,
                         ::testing::Values(SliderCase{"Inside", 7.5f, 7.5f, true},
                                           SliderCase{"Unchanged", 4, 4, false},
                                           SliderCase{"BelowMinimum", -3, 0, true},
                                           SliderCase{"AboveMaximum", 12, 10, true},
                                           SliderCase{"NotANumber", kNaN, 4, false},
                                           SliderCase{"Infinite", kInf, 4, false},
                                           SliderCase{"NegativeInfinite", -kInf, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SliderTest : public UiFixture {};

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  engine::GameObject& object = Widget("Slider", {0, 0, 200, 20});
  auto& slider = object.AddComponent<engine::Slider>();
  engine::GameObject& fill = Widget("Fill", {0, 0, 200, 20}, &object);
  engine::GameObject& handle = Widget("Handle", {0, 0, 10, 20}, &object);
  auto& fillRect = *fill.GetComponent<engine::RectTransform>();
  auto& handleRect = *handle.GetComponent<engine::RectTransform>();
  // Anchors spanning the full height with no width, and a zero size delta, make the fill exactly
  // as large as its anchors, so moving the right anchor alone sets its width.
  fillRect.SetAnchorMax({0, 1});
  fillRect.SetSizeDelta({0, 0});
  slider.SetFillRect(&fillRect);
  slider.SetHandleRect(&handleRect);
  slider.SetMinValue(2);
  slider.SetMaxValue(6);
  slider.SetValue(5);
  // (5 - 2) / (6 - 2) is 0.75, so the fill is 0.75 * 200 = 150 wide and both handle anchors sit at
  // 0.75.
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.75f);
  EXPECT_EQ(fillRect.screenRect(), engine::Rect(0, 0, 150, 20));
  EXPECT_EQ(handleRect.anchorMin().x, 0.75f);
  EXPECT_EQ(handleRect.anchorMax().x, 0.75f);
}

TEST_F(SliderTest, NarrowingTheRangeClampsAndNotifies) {
  auto& slider = Widget("Slider", {0, 0, 200, 20}).AddComponent<engine::Slider>();
  slider.SetValue(0.8f);
  std::vector<float> heard;
  slider.onValueChanged().AddListener([&](float v) { heard.push_back(v); });
  // The held 0.8 no longer fits, so changing the range must itself move the value to 0.5 and
  // notify once.
  slider.SetMaxValue(0.5f);
  EXPECT_EQ(slider.value(), 0.5f);
  EXPECT_EQ(heard, std::vector<float>{0.5f});
}

// A slider whose handle travels in an area inset 10 pixels from each end: the pointer's place in
// that area, not in the whole slider, is the value.
class SliderPointerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::GameObject& object = Widget("Slider", {100, 100, 200, 20});
    slider = &object.AddComponent<engine::Slider>();
    engine::GameObject& area = Widget("HandleArea", {110, 100, 180, 20}, &object);
    // The handle is a child of the area, not of the slider, and that parent is what pointer
    // positions are measured against.
    auto& handle = *Widget("Handle", {110, 100, 10, 20}, &area).GetComponent<engine::RectTransform>();
    slider->SetHandleRect(&handle);
    slider->SetMaxValue(10);
    slider->onValueChanged().AddListener([this](float v) { heard.push_back(v); });
  }

  engine::Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderPointerTest, PressAndDragSetTheValueUnderThePointerWithinTheRange) {
  Down(-1, {155, 110});  // a quarter along the area
  Frame();
  MoveTo(-1, {245, 130});  // three quarters along, above the slider: the drag stays with it
  Frame();
  MoveTo(-1, {500, 110});  // past the right end
  Frame();
  MoveTo(-1, {20, 110});  // past the left end
  Frame();
  Up(-1);
  Frame();
  // The value is (x - 110) / 180 * 10: x 155 gives 2.5 and 245 gives 7.5, while 500 and 20 fall
  // outside and are clamped to 10 and 0. The release adds no entry.
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 7.5f, 10.0f, 0.0f}));
  EXPECT_EQ(slider->handleRect()->anchorMin().x, 0.0f);
  // Once released, a pointer passing over it changes nothing.
  Down(-1, {600, 400});
  Frame();
  // This point would mean 5, halfway along the area, but the press began off the slider, so the
  // slider does not take the drag.
  MoveTo(-1, {200, 110});
  Frame();
  EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(SliderPointerTest, NonInteractableSliderIgnoresPressAndDrag) {
  slider->SetInteractable(false);
  Down(-1, {155, 110});
  Frame();
  MoveTo(-1, {245, 110});
  Frame();
  EXPECT_THAT(heard, IsEmpty());
}

// --- images ---

struct FillCase {
  const char* name;
  float set;
  float expected;
};

class ImageFillTest : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillAmountStaysWithinZeroAndOne) {
  auto& image = *Widget("Image", {0, 0, 10, 10}).GetComponent<engine::Image>();
  // A known amount comes first, so the NaN case can show that a refused value leaves 0.25 in
  // place. Infinity, unlike on a slider, is clamped to 1.
  image.SetFillAmount(0.25f);
  image.SetFillAmount(GetParam().set);
  EXPECT_EQ(image.fillAmount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageFillTest,
                         ::testing::Values(FillCase{"Inside", 0.6f, 0.6f}, FillCase{"Negative", -0.5f, 0},
                                           FillCase{"AboveOne", 1.5f, 1}, FillCase{"Infinite", kInf, 1},
                                           FillCase{"NotANumber", kNaN, 0.25f}),
                         [](const auto& info) { return std::string(info.param.name); });
