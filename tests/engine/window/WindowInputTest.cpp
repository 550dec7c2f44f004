/*
 * Checks what SDL events turn into once the engine has read them: button clicks, focus and pause
 * callbacks, screen sizes, held keys and the end of the run. The helpers only queue an event; it
 * takes effect when ProcessEvents reads the queue, either called directly or as the first part of
 * Show. Callbacks are noted as words in a journal that outlives each test, so tests that read it
 * clear it first. The run loop is tested with a world of its own, and the key mapping as a plain
 * function without a window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "KeyMapping.h"
#include "WindowFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/window/RunWindowed.h"

namespace windowtest {
namespace {

using engine::KeyCode;

// SDL copies the event, so a local one will do. SDL_PushEvent returns 1 when the event is queued
// and 0 when a filter drops it, so a filtered event fails the test too. The assertion returns from
// Push only, and the calling test runs on, marked as failed.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void PushMouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.button.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  // The state has to agree with the type, as it does in SDL's own events.
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  Push(event);
}

void PushWindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  // Zeroing leaves windowID at 0, by which DropTheDisplaysWindowEvents knows a test's event from
  // the display's.
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(id);
  event.window.data1 = data1;
  event.window.data2 = data2;
  Push(event);
}

void PushKey(Uint32 type, SDL_Keycode symbol, SDL_Scancode scancode) {
  SDL_Event event{};
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = symbol;
  event.key.keysym.scancode = scancode;
  Push(event);
}

// A local static outlives every world, so what OnDestroy writes while a world goes down can still
// be read afterwards. Entries also carry over from one test to the next until cleared.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Notes each callback as one word, so a single comparison checks which callbacks came, how often
// and in what order.
class ApplicationProbe : public engine::Behaviour {
 public:
  void OnApplicationFocus(bool hasFocus) override { Journal().push_back(hasFocus ? "focus" : "no focus"); }
  void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "pause" : "resume"); }
  void OnDestroy() override { Journal().push_back("destroyed"); }
};

// ---------------------------------------------------------------------------------------------
// Pointers reach the widgets through the event system: the mouse, or on a phone a finger.

enum class Pointer { Mouse, Finger };
void PrintTo(Pointer pointer, std::ostream* out) { *out << (pointer == Pointer::Mouse ? "mouse" : "finger"); }

// WindowFixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ButtonClickTest : public WindowFixture, public ::testing::WithParamInterface<Pointer> {};

TEST_P(ButtonClickTest, AClickOnTheButtonRunsItsListener) {
  // SetUp has already opened a world that is not mobile. This replaces it, so it has to come
  // before any object is created.
  Open(GetParam() == Pointer::Finger);
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  int clicks = 0;
  // 100 to 180 across, 100 to 140 up from the bottom: 100 to 140 down from the top.
  Panel("Button", {100, 100, 80, 40}, engine::Color::white())
      .AddComponent<engine::Button>()
      .onClick()
      .AddListener([&clicks] { ++clicks; });
  bool mouseButtonSeen = false;

  // SDL counts y from the top and widgets from the bottom, but the button's middle is at 120
  // either way in a window 240 high.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 140, 120);
  Show();
  // Read while the button is held, because after the release it would be up for the mouse as well.
  mouseButtonSeen |= world->input().GetMouseButton(0);
  EXPECT_EQ(clicks, 0) << "a press alone is no click";
  PushMouseButton(SDL_MOUSEBUTTONUP, 140, 120);
  Show();
  // The extra frame would also show a click that is reported a second time.
  Show();

  EXPECT_EQ(clicks, 1);
  // A finger leaves the game's mouse buttons up.
  EXPECT_EQ(mouseButtonSeen, GetParam() == Pointer::Mouse);
}

TEST_P(ButtonClickTest, AReleaseAwayFromTheButtonIsNoClick) {
  Open(GetParam() == Pointer::Finger);
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  int clicks = 0;
  Panel("Button", {100, 100, 80, 40}, engine::Color::white())
      .AddComponent<engine::Button>()
      .onClick()
      .AddListener([&clicks] { ++clicks; });
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 140, 120);
  Show();
  // This point misses the button both ways: it is right of 180 and above 100, counted from the
  // top.
  PushMouseButton(SDL_MOUSEBUTTONUP, 300, 20);
  Show();
  Show();
  EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Pointers, ButtonClickTest, ::testing::Values(Pointer::Mouse, Pointer::Finger),
                         [](const auto& info) { return info.param == Pointer::Mouse ? "Mouse" : "Finger"; });

// ---------------------------------------------------------------------------------------------
// The window's own events.

// The display's own window events (focus as the window appears, exposure) arrive whenever the X
// server sends them, so under load they could land among a test's; only the test's events, which
// name no window, are let through.
int DropTheDisplaysWindowEvents(void*, SDL_Event* event) {
  // SDL drops an event when its filter returns 0. Mouse, key and quit events pass whatever window
  // they name, as only window events are checked for an ID.
  return event->type != SDL_WINDOWEVENT || event->window.windowID == 0;
}

class WindowEventTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Set after the fixture has opened its window, so the window's first events are still handled
    // unfiltered.
    SDL_SetEventFilter(DropTheDisplaysWindowEvents, nullptr);
    Journal().clear();
    engine::GameObject::Create("Probe").AddComponent<ApplicationProbe>();
    Show();
    // Drops whatever the probe's first frame noted, so that a test sees only what its own events
    // cause.
    Journal().clear();
  }
  void TearDown() override {
    // The filter belongs to the whole process and would otherwise go on dropping window events in
    // later tests.
    SDL_SetEventFilter(nullptr, nullptr);
    WindowFixture::TearDown();
  }
};

TEST_F(WindowEventTest, FocusAndMinimisingReachTheFocusAndPauseCallbacksOnlyOnChange) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  // The repeated loss must add nothing to the journal: five events, four entries.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // One call reads the whole queue, and true means that the run goes on.
  EXPECT_TRUE(window->ProcessEvents());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"no focus", "pause", "resume", "focus"}));
}

TEST_F(WindowEventTest, MinimisingHidesTheScreenAndRestoringBringsItsSizeBack) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window->ProcessEvents();
  EXPECT_EQ(world->screen().width(), 0);
  Show();  // nothing to draw into, and no failure for it
  // This event carries no size, its data being 0 and 0, so the 320 x 240 expected below has to
  // come from elsewhere.
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  window->ProcessEvents();
  EXPECT_EQ(world->screen().width(), kWidth);
  EXPECT_EQ(world->screen().height(), kHeight);
}

TEST_F(WindowEventTest, ResizingChangesTheScreenAndThePicture) {
  // The test does not resize the SDL window itself; the new size is only in the event's data.
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 300);
  const engine::FrameCapture picture = Show();
  EXPECT_EQ(world->screen().width(), 400);
  EXPECT_EQ(world->screen().height(), 300);
  EXPECT_EQ(picture.width, 400);
  EXPECT_EQ(picture.height, 300);
}

TEST_F(WindowEventTest, LosingFocusLetsGoOfHeldKeys) {
  PushKey(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W);
  Show();
  // Makes sure the key was down, or finding it up at the end would prove nothing. No key release
  // is pushed, so only the lost focus can let go of it.
  ASSERT_TRUE(world->input().GetKey(KeyCode::W));
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Show();
  EXPECT_FALSE(world->input().GetKey(KeyCode::W));
}

TEST_F(WindowEventTest, ClosingTheWindowEndsTheRun) {
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(window->ProcessEvents());
}

// ---------------------------------------------------------------------------------------------
// The frame loop ends on a close or a quit, and leaves the world to end the application.

enum class Ending { CloseWindow, ApplicationQuit };
void PrintTo(Ending ending, std::ostream* out) { *out << (ending == Ending::CloseWindow ? "close" : "quit"); }

// Asks for the end from within its own Update, by the way the test chose, once it reaches the
// third frame.
class Ender : public engine::Behaviour {
 public:
  Ending ending = Ending::CloseWindow;
  int frames = 0;
  void Update() override {
    // Calls 1 and 2 return here. From the third on each call asks again, so a request the loop
    // missed would show as a count above 3.
    if (++frames < 3) return;
    if (ending == Ending::ApplicationQuit) {
      engine::World::Current().application().Quit();
    } else {
      SDL_Event event{};
      // SDL sends this event itself once its last window is asked to close. It is only queued
      // here, and the loop meets it when it next reads events.
      event.type = SDL_QUIT;
      SDL_PushEvent(&event);
    }
  }
};

class RunWindowedTest : public ::testing::TestWithParam<Ending> {};

TEST_P(RunWindowedTest, EndsAndTheWorldDestroysThePersistentObjects) {
  Journal().clear();
  auto world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
  engine::GameObject& keeper = engine::GameObject::Create("Keeper");
  keeper.AddComponent<ApplicationProbe>();
  keeper.AddComponent<Ender>().ending = GetParam();
  // The object is marked persistent, so the test covers the case where only the end of the world
  // destroys it.
  world->DontDestroyOnLoad(keeper);
  world->time().targetFrameRate = 1000;

  EXPECT_EQ(engine::RunWindowed(*world, {.width = 64, .height = 48, .sound = false}), 0);
  // The run has ended but the world still lives, so the reference is valid here. After the reset
  // below it no longer is.
  EXPECT_EQ(keeper.GetComponent<Ender>()->frames, 3);
  world.reset();
  // The comparison is exact: the run may leave no focus or pause entry, and the object must be
  // destroyed once.
  EXPECT_EQ(Journal(), std::vector<std::string>{"destroyed"});
}

INSTANTIATE_TEST_SUITE_P(Endings, RunWindowedTest, ::testing::Values(Ending::CloseWindow, Ending::ApplicationQuit),
                         [](const auto& info) { return info.param == Ending::CloseWindow ? "CloseWindow" : "Quit"; });

// ---------------------------------------------------------------------------------------------
// Keys by the letter the layout gives them, else by their place on the keyboard.

struct KeyCase {
  const char* name;
  SDL_Keycode symbol;
  SDL_Scancode scancode;
  // Empty for a key that has no engine counterpart.
  std::optional<KeyCode> key;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyMappingTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMappingTest, GivesTheEngineKey) {
  EXPECT_EQ(engine::KeyFromSdl(GetParam().symbol, GetParam().scancode), GetParam().key);
}

// Where symbol and scancode disagree, the symbol wins if it maps to a key: SDLK_a in the place of
// Q gives A. Only a symbol without a match falls back to the scancode, and F13 finds nothing by
// either.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    ::testing::Values(KeyCase{"Letter", SDLK_w, SDL_SCANCODE_W, KeyCode::W},
                      // An AZERTY keyboard's A sits where a US keyboard has Q.
                      KeyCase{"LetterByLayout", SDLK_a, SDL_SCANCODE_Q, KeyCode::A},
                      // A Cyrillic layout gives no Latin letter: the key's place decides.
                      KeyCase{"CyrillicLayout", 0x446 /* ц */, SDL_SCANCODE_W, KeyCode::W},
                      KeyCase{"Digit", SDLK_1, SDL_SCANCODE_1, KeyCode::Digit1},
                      KeyCase{"Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
                      KeyCase{"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
                      KeyCase{"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
                      KeyCase{"Unknown", SDLK_F13, SDL_SCANCODE_F13, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace windowtest
