/*
 * Drives the event system with simulated pointers and compares the handler calls with an expected
 * journal. A test lays out widgets, sets pointer state with Down, MoveTo and Up, and calls Frame
 * to have it processed; TakeJournal then returns the entries since the last take, in call order.
 * Entries carry the pointer id after a #, except for pointer -1. The tests cover the choice of
 * target, clicks, drags, several pointers at once and switching the system off and on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/Button.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace uitest;

namespace {

// Implements only the press handler, so a release on the same object passes it without a throw.
class ThrowingPressProbe : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { throw std::runtime_error("boom"); }
};

// Keeps a copy of the event data, so a test can inspect it after the frame that delivered it.
class DragRecorder : public engine::Behaviour, public engine::IDragHandler {
 public:
  void OnDrag(engine::PointerEventData& e) override { last = e; }
  engine::PointerEventData last;
};

}  // namespace

// --- which object a press reaches ---

class EventSystemRoutingTest : public UiFixture {};

// The first pointer is still held when the second goes down, so this also shows that one press
// does not capture the other pointer.
TEST_F(EventSystemRoutingTest, PressReachesTheTopmostGraphicUnderThePointer) {
  Widget("Below", {100, 100, 200, 200}).AddComponent<PressProbe>();
  Widget("Above", {150, 150, 200, 200}).AddComponent<PressProbe>();
  Down(-1, {160, 160});  // both contain it; the later sibling is drawn over the earlier
  Frame();
  Down(-2, {120, 120});  // only the lower one contains it
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Above.Down", "Below.Down#-2"));
}

TEST_F(EventSystemRoutingTest, GraphicThatDoesNotCatchPointersLetsThemThrough) {
  Widget("Below", {100, 100, 200, 200}).AddComponent<PressProbe>();
  engine::GameObject& above = Widget("Above", {100, 100, 200, 200});
  above.AddComponent<PressProbe>();
  // The object keeps its press handler. Only its graphic stops being a target, and that alone is
  // enough to let the pointer through.
  above.GetComponent<engine::Image>()->SetRaycastTarget(false);
  Down(-1, {150, 150});
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Below.Down"));
}

// The graphics decide what is hit before handlers are looked for. The search for a handler then
// goes from the hit object to its parents, not to siblings lying underneath.
TEST_F(EventSystemRoutingTest, GraphicWithoutHandlerOnTopBlocksTheOneBelow) {
  Widget("Below", {100, 100, 200, 200}).AddComponent<PressProbe>();
  Widget("Cover", {100, 100, 200, 200});
  Down(-1, {150, 150});
  Frame();
  Up(-1);
  Frame();
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Sorting order is compared before drawing order within a canvas, so creating the back widget last
// does not bring it forward.
TEST_F(EventSystemRoutingTest, HigherSortingOrderCanvasLiesOnTop) {
  engine::GameObject& front = engine::GameObject::Create("FrontCanvas");
  front.AddComponent<engine::Canvas>().SetSortingOrder(5);
  Widget("OnFront", {0, 0, 400, 400}, &front).AddComponent<PressProbe>();
  Widget("OnBack", {0, 0, 400, 400}).AddComponent<PressProbe>();  // created later, lower order
  Down(-1, {10, 10});
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("OnFront.Down"));
}

// The hit is on Icon, which has no handler, so the search climbs past Middle to Panel. The release
// goes to the object that took the press, without a new search.
TEST_F(EventSystemRoutingTest, PressBubblesToTheFirstEnabledHandlerAbove) {
  engine::GameObject& panel = Widget("Panel", {0, 0, 400, 400});
  panel.AddComponent<PressProbe>();
  engine::GameObject& middle = Widget("Middle", {0, 0, 400, 400}, &panel);
  middle.AddComponent<PressProbe>().SetEnabled(false);  // a disabled handler is passed over
  Widget("Icon", {10, 10, 50, 50}, &middle);
  Down(-1, {20, 20});
  Frame();
  Up(-1);
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Panel.Down", "Panel.Up"));
}

TEST_F(EventSystemRoutingTest, GraphicsOutsideAnActiveCanvasAreNotHit) {
  Widget("Shown", {0, 0, 400, 400}).AddComponent<PressProbe>();
  engine::GameObject& other = engine::GameObject::Create("OtherCanvas");
  // The high order would put this canvas on top if it were enabled, so the press can reach Shown
  // only when disabled canvases are left out.
  other.AddComponent<engine::Canvas>().SetSortingOrder(9);
  Widget("OnDisabledCanvas", {0, 0, 400, 400}, &other).AddComponent<PressProbe>();
  other.GetComponent<engine::Canvas>()->SetEnabled(false);
  Down(-1, {10, 10});
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Shown.Down"));
}

// --- clicks ---

class EventSystemClickTest : public UiFixture {
 protected:
  // The base set-up has to come first, because Widget builds on the fixture's canvas.
  void SetUp() override {
    UiFixture::SetUp();
    engine::GameObject& object = Widget("Button", {100, 100, 100, 50});
    button = &object.AddComponent<engine::Button>();
    button->onClick().AddListener([this] { ++clicks; });
  }
  engine::Button* button = nullptr;
  int clicks = 0;
};

// The pointer may wander inside the button between press and release, as (150, 120) is still
// within it. The click comes with the release, and the extra frame shows that it is not repeated.
TEST_F(EventSystemClickTest, PressAndReleaseOverTheButtonClickOnce) {
  Down(-1, {110, 110});
  Frame();
  EXPECT_EQ(clicks, 0);
  MoveTo(-1, {150, 120});
  Up(-1);
  Frame();
  Frame();
  EXPECT_EQ(clicks, 1);
}

// Press and release arrive in the same frame, so both must be handled in one pass, the press
// first. Looking only at whether the pointer is down at the end of the frame would lose the tap.
TEST_F(EventSystemClickTest, TapWithinOneFrameClicks) {
  Down(-1, {110, 110});
  Up(-1);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemClickTest, ReleaseAwayFromTheButtonDoesNotClick) {
  Down(-1, {110, 110});
  Frame();
  MoveTo(-1, {500, 500});
  Up(-1);
  Frame();
  EXPECT_EQ(clicks, 0);
}

// A click needs both ends on the same object; a release over the button means nothing without a
// press that began there.
TEST_F(EventSystemClickTest, PressElsewhereAndReleaseOverTheButtonDoesNotClick) {
  Down(-1, {500, 500});
  Frame();
  MoveTo(-1, {110, 110});
  Up(-1);
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemClickTest, NonInteractableButtonIgnoresClicks) {
  button->SetInteractable(false);
  Down(-1, {110, 110});
  Up(-1);
  Frame();
  EXPECT_EQ(clicks, 0);
}

// --- drags ---

class EventSystemDragTest : public UiFixture {
 protected:
  // Stick spans x from 100 to 200 and handles presses and drags. Other spans 400 to 500 and
  // handles presses only, so a stray event on it would show up in the journal.
  void SetUp() override {
    UiFixture::SetUp();
    engine::GameObject& stick = Widget("Stick", {100, 100, 100, 100});
    stick.AddComponent<PressProbe>();
    stick.AddComponent<DragProbe>();
    Widget("Other", {400, 100, 100, 100}).AddComponent<PressProbe>();
  }
};

// The distance is measured from the press position, and exactly 10 pixels is enough. The frame
// that begins the drag also delivers its first step.
TEST_F(EventSystemDragTest, DragBeginsOnlyPastTheThreshold) {
  Down(-1, {150, 150});
  Frame();
  MoveTo(-1, {159, 150});  // 9 pixels: below the default 10
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Stick.Down"));
  MoveTo(-1, {160, 150});
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Stick.BeginDrag", "Stick.Drag"));
  Frame();  // no movement, no drag step
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(EventSystemDragTest, DragStaysWithThePressedHandlerWhereverThePointerGoes) {
  Down(-1, {150, 150});
  Frame();
  MoveTo(-1, {450, 150});  // over the other widget
  Frame();
  MoveTo(-1, {700, 500});  // over nothing
  Frame();
  Up(-1);
  Frame();
  // Two moves give two drag steps, the first together with the begin. On release the press ends
  // before the drag does, and Other hears nothing.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("Stick.Down", "Stick.BeginDrag", "Stick.Drag", "Stick.Drag", "Stick.Up", "Stick.EndDrag"));
}

// The delta covers movement since the previous frame: from (50, 350) to (80, 390) is (30, 40), a
// distance of 50 and so past the threshold. The press position stays where the pointer went down.
TEST_F(EventSystemDragTest, DragEventCarriesPositionDeltaAndPressPosition) {
  engine::GameObject& pad = Widget("Pad", {0, 300, 200, 200});
  auto& recorder = pad.AddComponent<DragRecorder>();
  Down(-1, {50, 350});
  Frame();
  MoveTo(-1, {80, 390});
  Frame();
  const engine::PointerEventData& seen = recorder.last;
  EXPECT_EQ(seen.position, engine::Vector2(80, 390));
  EXPECT_EQ(seen.delta, engine::Vector2(30, 40));
  EXPECT_EQ(seen.pressPosition, engine::Vector2(50, 350));
  EXPECT_EQ(seen.pointerDrag.get(), &pad);
}

// The press belongs to Item but the drag to its parent, the nearest drag handler above. Once the
// 20-pixel move starts the drag, Item gets its Up at once, between the list's BeginDrag and first
// Drag. The later release is still over Item, yet gives no click because that press is already
// over.
TEST_F(EventSystemDragTest, DraggingAParentEndsTheChildsPressWithoutClick) {
  // A list that scrolls by dragging, holding a button: dragging the list must not click.
  engine::GameObject& list = Widget("List", {0, 300, 400, 300});
  list.AddComponent<DragProbe>();
  engine::GameObject& item = Widget("Item", {0, 300, 400, 50}, &list);
  item.AddComponent<PressProbe>();
  item.AddComponent<ClickProbe>();
  Down(-1, {20, 320});
  Frame();
  MoveTo(-1, {20, 340});
  Frame();
  MoveTo(-1, {20, 330});
  Up(-1);
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Item.Down", "List.BeginDrag", "Item.Up", "List.Drag", "List.Drag",
                                         "List.EndDrag"));
}

// --- several pointers ---

TEST_F(EventSystemRoutingTest, EachPointerHasItsOwnPressDragAndRelease) {
  engine::GameObject& stick = Widget("Stick", {0, 0, 200, 200});
  stick.AddComponent<PressProbe>();
  stick.AddComponent<DragProbe>();
  engine::GameObject& look = Widget("Look", {400, 0, 400, 600});
  look.AddComponent<PressProbe>();
  look.AddComponent<ClickProbe>();
  Down(0, {100, 100});
  Frame();
  Down(1, {600, 300});
  MoveTo(0, {150, 100});
  Frame();
  Up(1);  // the second finger lifts while the first still drags
  MoveTo(0, {190, 100});
  Frame();
  Up(0);
  Frame();
  // Within a frame the events are grouped by pointer, with pointer 0 before pointer 1 here,
  // whatever order the test set them in. Thus the drag of pointer 0 precedes Look.Down#1 although
  // Down(1) was called first. Look also gets its Up before its Click.
  EXPECT_THAT(TakeJournal(), ElementsAre("Stick.Down#0", "Stick.BeginDrag#0", "Stick.Drag#0", "Look.Down#1",
                                         "Stick.Drag#0", "Look.Up#1", "Look.Click#1", "Stick.Up#0",
                                         "Stick.EndDrag#0"));
}

// A touch source may simply stop listing a finger. A held pointer missing from the samples counts
// as released, otherwise the widget would stay pressed.
TEST_F(EventSystemRoutingTest, FingerThatVanishesFromTheSamplesIsReleased) {
  Widget("Field", {0, 0, 400, 400}).AddComponent<PressProbe>();
  Down(3, {10, 10});
  Frame();
  eventSystem->SetPointerSource([] { return std::vector<engine::PointerSample>{}; });
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Field.Down#3", "Field.Up#3"));
}

// --- switching the event system off ---

TEST_F(EventSystemRoutingTest, DisabledEventSystemRoutesNothing) {
  Widget("Field", {0, 0, 400, 400}).AddComponent<PressProbe>();
  eventSystem->SetEnabled(false);
  Down(-1, {10, 10});
  Frame();
  Up(-1);
  Frame();
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Switching off sends nothing by itself, so the handler still believes it is pressed. The first
// frame after switching on delivers the overdue Up, but no Click, since the release happened
// unobserved.
TEST_F(EventSystemRoutingTest, PressHeldAcrossADisableIsReleasedWithoutClickOnceEnabledAgain) {
  engine::GameObject& field = Widget("Field", {0, 0, 400, 400});
  field.AddComponent<PressProbe>();
  field.AddComponent<ClickProbe>();
  Down(-1, {10, 10});
  Frame();
  eventSystem->SetEnabled(false);
  Up(-1);  // released while nothing listens
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Field.Down"));
  eventSystem->SetEnabled(true);
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Field.Up"));
}

TEST_F(EventSystemRoutingTest, InactiveEventSystemObjectRoutesNothing) {
  Widget("Field", {0, 0, 400, 400}).AddComponent<PressProbe>();
  eventSystem->gameObject().SetActive(false);
  Down(-1, {10, 10});
  Frame();
  EXPECT_THAT(TakeJournal(), IsEmpty());
  // An inactive object also withdraws its event system from being the current one, so nothing
  // takes its place here.
  EXPECT_EQ(engine::EventSystem::current(), nullptr);
}

TEST_F(EventSystemRoutingTest, OnlyTheCurrentEventSystemRoutes) {
  Widget("Field", {0, 0, 400, 400}).AddComponent<PressProbe>();
  auto& second = engine::GameObject::Create("Second").AddComponent<engine::EventSystem>();
  second.SetPointerSource([] {
    // This source reports a fresh press whenever it is asked, so a second system that routed too
    // early would leave a #7 entry in the first journal.
    return std::vector<engine::PointerSample>{{.pointerId = 7, .position = {10, 10}, .down = true, .wentDown = true}};
  });
  Down(-1, {10, 10});
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Field.Down"));
  // Disabling the first system makes the second current in time for the next frame. The press held
  // by the first is not passed on: the journal shows only the new Down#7.
  eventSystem->SetEnabled(false);
  Frame();
  EXPECT_EQ(engine::EventSystem::current(), &second);
  EXPECT_THAT(TakeJournal(), ElementsAre("Field.Down#7"));
}

TEST_F(EventSystemRoutingTest, HandlerExceptionIsLoggedAndTheOthersStillRun) {
  engine::GameObject& field = Widget("Field", {0, 0, 400, 400});
  // Added before the recording probe, so the exception is thrown first and would stop the second
  // handler if it escaped. The single error names the callback and the object.
  field.AddComponent<ThrowingPressProbe>();
  field.AddComponent<PressProbe>();
  Down(-1, {10, 10});
  Frame();
  Up(-1);
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Field.Down", "Field.Up"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("OnPointerDown on 'Field': boom"), std::string::npos) << errors[0];
}
