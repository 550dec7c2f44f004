// The cursor's single owner: shows and hides the cursor on a desktop, leaves it free on a phone,
// and stays the only one in its scene.
#include "_Scripts/CursorControll.h"

#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"

namespace {

using engine::CursorLockMode;
using game::CursorControll;

// Exercises the component that owns the cursor in its scene. A table calls show and hide under
// desktop and mobile settings and compares the global cursor state afterwards. The other tests
// follow Instance(): a second copy removes itself while the first stays registered, and after a
// scene change the place is empty until a new copy takes it.
class CursorControllTest : public gametest::GameSceneTest {};

TEST_F(CursorControllTest, ShowsAndHidesTheCursorOnlyWhereThereIsOne) {
  const struct {
    const char* name;
    bool mobile;
    void (CursorControll::*call)();
    bool visible;
    CursorLockMode lock;
  } cases[] = {
      {"desktop show", false, &CursorControll::ShowCursor, true, CursorLockMode::None},
      {"desktop hide", false, &CursorControll::HideCursor, false, CursorLockMode::Locked},
      {"mobile show changes nothing", true, &CursorControll::ShowCursor, false, CursorLockMode::Confined},
      {"mobile hide leaves it free", true, &CursorControll::HideCursor, true, CursorLockMode::None},
  };
  CursorControll& cursor = engine::GameObject::Create("Cursor").AddComponent<CursorControll>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.application().SetIsMobilePlatform(c.mobile);
    // Hidden and confined is a mix that neither call produces, so the row that still expects it
    // proves that its call changed nothing.
    engine::Cursor::SetVisible(false);
    engine::Cursor::SetLockState(CursorLockMode::Confined);
    (cursor.*c.call)();
    EXPECT_EQ(engine::Cursor::visible(), c.visible);
    EXPECT_EQ(engine::Cursor::lockState(), c.lock);
  }
}

TEST_F(CursorControllTest, ASecondCopyDestroysItsOwnObject) {
  engine::GameObject& first = engine::GameObject::Create("Cursor");
  CursorControll& kept = first.AddComponent<CursorControll>();
  EXPECT_EQ(CursorControll::Instance(), &kept);

  engine::GameObject& second = engine::GameObject::Create("Panel cursor");
  engine::Ref<engine::GameObject> secondObject = &second;
  engine::Ref<engine::GameObject> child = &engine::GameObject::Create("Panel child");
  // The child shows that the whole object goes with the second copy, not just its component.
  child->transform().SetParent(&second.transform());
  second.AddComponent<CursorControll>();
  Frame();
  EXPECT_FALSE(secondObject);
  EXPECT_FALSE(child);
  EXPECT_EQ(CursorControll::Instance(), &kept);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(CursorControllTest, TheFirstCopyInTheNextSceneTakesOver) {
  engine::GameObject::Create("Cursor").AddComponent<CursorControll>();
  world.LoadSceneNow("Menu");
  // The place must be empty by now, or the copy in the next scene would take itself for a second
  // one and destroy its object.
  EXPECT_FALSE(CursorControll::Instance());

  engine::GameObject& next = engine::GameObject::Create("Cursor");
  CursorControll& taken = next.AddComponent<CursorControll>();
  engine::Ref<engine::GameObject> nextObject = &next;
  // Gives a destroy that was asked for on adding the component a frame to happen, so survival is
  // really tested.
  Frame();
  EXPECT_TRUE(nextObject);
  EXPECT_EQ(CursorControll::Instance(), &taken);
}

}  // namespace
