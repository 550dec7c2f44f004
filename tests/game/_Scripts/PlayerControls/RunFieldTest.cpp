// The run area: on while the pressing pointer is inside, with its outline; off on release and
// when disabled.
#include "_Scripts/PlayerControls/RunField.h"

#include <gtest/gtest.h>

#include "PlayerControlsFixture.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace playertest {
namespace {

// Sends pointer events by hand to one field of 100 x 100 in the screen's centre. No frames are
// stepped, so each change must take effect within the call itself.
class RunFieldTest : public PlayerControlsFixture {
 protected:
  RunFieldTest() {
    engine::GameObject& object = engine::GameObject::Create("Run field");
    object.AddComponent<engine::RectTransform>();  // 350 to 450 by 250 to 350
    outline = &object.AddComponent<engine::Outline>();
    field = &object.AddComponent<game::RunField>();
  }

  // Flag and outline are checked together, as they must never disagree.
  void Check(bool on) {
    EXPECT_EQ(field->InRunField(), on);
    EXPECT_EQ(outline->enabled(), on);
  }

  engine::Outline* outline = nullptr;
  game::RunField* field = nullptr;
};

TEST_F(RunFieldTest, FollowsThePressingPointerInAndOut) {
  auto pointer = Pointer({400, 300});
  field->OnPointerDown(pointer);
  Check(true);
  pointer.position = {600, 300};
  field->OnDrag(pointer);
  Check(false);
  // One unit inside the right and lower edges; coming back in needs no new press.
  pointer.position = {449, 251};
  field->OnDrag(pointer);
  Check(true);
  field->OnPointerUp(pointer);
  Check(false);

  auto outside = Pointer({100, 100});
  // A press that starts outside does not switch the field on.
  field->OnPointerDown(outside);
  Check(false);
}

TEST_F(RunFieldTest, DisablingWhilePressedTurnsItOff) {
  auto pointer = Pointer({400, 300});
  field->OnPointerDown(pointer);
  Check(true);
  // No release follows, so disabling must clear the state itself.
  field->SetEnabled(false);
  Check(false);
}

}  // namespace
}  // namespace playertest
