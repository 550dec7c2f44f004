/*
 * Drives UI tests on a live world with scripted pointers. Down, MoveTo and Up edit a map of
 * pointer samples; Frame steps the world, whose event system reads that map through the source set
 * in SetUp; probe components then write the handler calls they receive to one journal shared by
 * the whole process. SetUp has to run first, because Widget and Frame use the canvas and world it
 * makes.
 */
#include "UiFixture.h"

namespace uitest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

namespace {

// The mouse gets no suffix: a press on "A" is noted as "A.Down", while the same press by pointer 2
// is "A.Down#2".
void Note(const engine::Component& c, const char* what, const engine::PointerEventData& e) {
  std::string line = c.gameObject().name() + "." + what;
  if (e.pointerId != engine::kMousePointerId) {
    line += '#';
    line += std::to_string(e.pointerId);
  }
  Journal().push_back(line);
}

}  // namespace

void PressProbe::OnPointerDown(engine::PointerEventData& e) { Note(*this, "Down", e); }
void PressProbe::OnPointerUp(engine::PointerEventData& e) { Note(*this, "Up", e); }
void ClickProbe::OnPointerClick(engine::PointerEventData& e) { Note(*this, "Click", e); }
void DragProbe::OnBeginDrag(engine::PointerEventData& e) { Note(*this, "BeginDrag", e); }
void DragProbe::OnDrag(engine::PointerEventData& e) { Note(*this, "Drag", e); }
void DragProbe::OnEndDrag(engine::PointerEventData& e) { Note(*this, "EndDrag", e); }

void UiFixture::SetUp() {
  engine::RegisterUiTypes();
  // The journal is a static that outlives each test, so entries left by the previous one are
  // dropped here.
  Journal().clear();
  // The listener captures this fixture, so TearDown has to put the previous one back before the
  // fixture is gone.
  previousListener_ = engine::Debug::SetListener([this](engine::LogType type, std::string_view line) {
    if (type == engine::LogType::Error) errors.emplace_back(line);
  });
  world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
  world->screen().SetSize(800, 600);
  canvas = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
  eventSystem = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  eventSystem->SetPointerSource([this] {
    std::vector<engine::PointerSample> samples;
    for (const auto& [id, sample] : pointers_) samples.push_back(sample);
    return samples;
  });
}

void UiFixture::TearDown() {
  // The world goes while the listener is still set, so errors logged during its destruction still
  // land in errors.
  world.reset();
  engine::Debug::SetListener(std::move(previousListener_));
}

engine::GameObject& UiFixture::Widget(const std::string& name, engine::Rect screen, engine::GameObject* parent) {
  engine::GameObject& object = engine::GameObject::Create(name);
  engine::GameObject& above = parent != nullptr ? *parent : canvas->gameObject();
  object.transform().SetParent(&above.transform(), false);
  const engine::Rect parentRect = above.GetComponent<engine::RectTransform>() != nullptr
                                      ? above.GetComponent<engine::RectTransform>()->screenRect()
                                      : engine::Canvas::ScreenRect();
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({screen.width, screen.height});
  // With anchors and pivot at zero, the position is the offset from the parent's corner: x 110
  // under a parent at x 100 becomes 10.
  rect.SetAnchoredPosition({screen.x - parentRect.x, screen.y - parentRect.y});
  object.AddComponent<engine::Image>();
  return object;
}

void UiFixture::Down(int pointer, engine::Vector2 at) {
  pointers_[pointer] = {.pointerId = pointer, .position = at, .down = true, .wentDown = true};
}

void UiFixture::MoveTo(int pointer, engine::Vector2 at) { pointers_.at(pointer).position = at; }

void UiFixture::Up(int pointer) {
  // Throws std::out_of_range for a pointer not in the map. Down followed by Up before one Frame
  // leaves both edges set, which makes a whole tap in a single frame.
  engine::PointerSample& sample = pointers_.at(pointer);
  sample.down = false;
  sample.wentUp = true;
}

void UiFixture::Frame() {
  world->Step(1.0 / 60.0);
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    // Edges last for one step only. Released pointers leave the map after the frame that showed
    // their release.
    it->second.wentDown = it->second.wentUp = false;
    it = it->second.down ? std::next(it) : pointers_.erase(it);
  }
}

}  // namespace uitest
