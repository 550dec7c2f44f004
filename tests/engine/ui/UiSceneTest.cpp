/*
 * Loads the "Menu" scene and compares the live components with the values its data is expected to
 * give them, from colours and fonts to layout and sorting order. The last test goes further and
 * clicks through the world's own input rather than the fixture's scripted pointers, so the scene's
 * event system and its bound call are exercised together.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace uitest;

// Widgets written as scene data come up with their values, references and bound clicks. The
// scene replaces the fixture's canvas and event system.
class UiSceneTest : public UiFixture {
 protected:
  // The base part comes first because it creates the world that loads the scene. Tests then reach
  // objects by name through On.
  void SetUp() override {
    UiFixture::SetUp();
    world->LoadSceneNow("Menu");
  }
  template <typename T>
  T& On(const char* object) {
    engine::GameObject* found = engine::GameObject::Find(object);
    EXPECT_NE(found, nullptr) << object;
    return *found->GetComponent<T>();
  }
};

TEST_F(UiSceneTest, WidgetFieldsAndAssetsComeFromData) {
  auto& image = On<engine::Image>("Panel");
  EXPECT_EQ(image.color(), engine::Color(0, 0, 0, 0.5f));
  EXPECT_EQ(image.type(), engine::ImageType::Filled);
  EXPECT_EQ(image.fillMethod(), engine::FillMethod::Horizontal);
  EXPECT_EQ(image.fillAmount(), 0.5f);
  // Stops the test here on null, since the next line reads through the sprite.
  ASSERT_NE(image.sprite(), nullptr);
  EXPECT_EQ(image.sprite()->texture()->width(), 256);

  auto& caption = On<engine::Text>("Caption");
  EXPECT_EQ(caption.text(), "Close");
  EXPECT_EQ(caption.alignment(), engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(caption.font()->family(), "DejaVu Sans");
  EXPECT_FALSE(caption.raycastTarget());
  EXPECT_EQ(On<engine::Outline>("Close").effectDistance(), engine::Vector2(2, -2));
  EXPECT_EQ(On<engine::RectTransform>("Close").screenRect(), engine::Rect(690, 550, 100, 40));

  auto& group = On<engine::VerticalLayoutGroup>("Rows");
  EXPECT_EQ(group.padding(), (engine::RectOffset{.left = 1, .right = 2, .top = 3, .bottom = 4}));
  EXPECT_EQ(group.childAlignment(), engine::TextAnchor::UpperCenter);
  EXPECT_EQ(On<engine::Canvas>("Canvas").sortingOrder(), 2);
  EXPECT_EQ(On<engine::EventSystem>("EventSystem").pixelDragThreshold(), 5);
  // "Progress" carries a Toggle besides the Slider that the next test reads.
  EXPECT_FALSE(On<engine::Toggle>("Progress").isOn());
}

TEST_F(UiSceneTest, SliderValueFromDataIsClampedAndDrivesItsFill) {
  auto& slider = On<engine::Slider>("Progress");
  EXPECT_EQ(slider.value(), 10);
  // Checking the rectangle as well catches a value that was loaded but not passed on to the fill.
  EXPECT_EQ(On<engine::RectTransform>("Fill").screenRect(), engine::Rect(0, 0, 200, 20));
}

TEST_F(UiSceneTest, MouseClickOfTheWorldsInputRunsTheBoundCall) {
  // The scene replaced the fixture's objects; its own event system reads the world's input.
  world->input().SetMousePosition({700, 570});
  // The mouse is inside the "Close" rectangle, which spans 690 to 790 by 550 to 590. Frame has no
  // scripted pointers here and just steps the world.
  world->input().SetMouseButton(0, true);
  Frame();
  // The press alone must not run the call; it belongs to the release.
  EXPECT_NE(engine::GameObject::Find("Panel"), nullptr);
  world->input().SetMouseButton(0, false);
  Frame();
  EXPECT_EQ(engine::GameObject::Find("Panel"), nullptr);  // deactivated by its close button
}
