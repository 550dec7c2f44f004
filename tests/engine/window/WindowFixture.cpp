/*
 * Builds the world, GUI recorder and window that a test runs in, and fills the scene with plainly
 * coloured objects to look for in a captured frame. The recorder is built on the world and the
 * window on both, so they are made in that order and released in reverse. The scene helpers create
 * objects without naming a world, so Open has to come before them, and opening again starts from
 * an empty scene. A test then calls Show for each frame and compares single pixels through Shows.
 */
#include "WindowFixture.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/gui/GuiTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace windowtest {
namespace {

// The display stays open for the whole program, so the GL driver is still loaded when the leak
// checker reports at exit, and the driver's one-time allocations can be told by their library.
class OpenDisplay : public ::testing::Environment {
 public:
  // SDL counts how often a subsystem is initialised, so this unmatched call keeps video open
  // through later pairs of init and quit. A fatal failure here makes GoogleTest run no tests.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
};
// Static initialisation registers the environment before the tests run. GoogleTest owns and
// deletes it, so the pointer only gives the call a place at namespace scope.
[[maybe_unused]] ::testing::Environment* const kOpenDisplay = ::testing::AddGlobalTestEnvironment(new OpenDisplay);

}  // namespace

void WindowFixture::Open(bool mobile, const std::filesystem::path& assetsDir) {
  // Assigning the new world alone would build it while the old one still lived, so everything is
  // released first. On a test's first call the pointers are empty and the resets do nothing.
  window.reset();
  recorder.reset();
  world.reset();
  engine::RegisterGuiTypes();
  engine::WorldOptions options{.assetsDir = assetsDir};
  options.application.isMobilePlatform = mobile;
  world = std::make_unique<engine::World>(std::move(options));
  recorder = std::make_unique<engine::GuiRecorder>(*world);
  window = std::make_unique<engine::Window>(
      *world, engine::WindowOptions{.title = "window test", .width = kWidth, .height = kHeight, .gui = recorder.get(),
                                    .sound = false});
  // Whatever the display says about the new window (shown, focus) is past before a test begins.
  window->ProcessEvents();
  // The canvas belonged to the previous world. Without this the next Widget call would parent to
  // an object that is gone.
  canvas_ = nullptr;
}

void WindowFixture::TearDown() {
  window.reset();
  recorder.reset();
  world.reset();
}

engine::FrameCapture WindowFixture::Show() {
  // Events go first so that the step already sees input pushed before this call.
  window->ProcessEvents();
  world->Step(1.0 / 60.0);
  window->Draw();
  return window->Capture();
}

engine::GameObject& WindowFixture::CameraAbove(float height) {
  engine::GameObject& camera = engine::GameObject::Create("Camera");
  camera.SetTag(engine::Camera::kMainCameraTag);
  // Pitched down by 90 degrees, the camera shows world x running to the right and world z running
  // up the picture.
  camera.transform().SetPositionAndRotation({0, height, 0}, engine::Quaternion::Euler(90, 0, 0));
  camera.AddComponent<engine::Camera>();
  // Lit from straight above, so every upward face shows its own colour.
  engine::GameObject& light = engine::GameObject::Create("Light");
  light.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  light.AddComponent<engine::Light>();
  return camera;
}

engine::GameObject& WindowFixture::Shape(engine::PrimitiveMesh mesh, engine::Vector3 position, float scale,
                                         engine::Color color) {
  engine::GameObject& object = engine::GameObject::Create("Shape");
  object.transform().SetPosition(position);
  object.transform().SetLocalScale({scale, scale, scale});
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  // Each shape has a material of its own, so colouring one leaves the others as they are.
  auto material = std::make_shared<engine::Material>();
  material->SetColor(color);
  renderer.SetSharedMaterial(material);
  return object;
}

engine::GameObject& WindowFixture::Widget(const std::string& name, engine::Rect screen) {
  // The first widget makes the canvas and later ones share it until the next Open.
  if (canvas_ == nullptr) {
    canvas_ = &engine::GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  engine::GameObject& object = engine::GameObject::Create(name);
  object.transform().SetParent(&canvas_->transform(), false);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // With both anchors and the pivot in the bottom-left corner, the size delta is the whole size
  // and the anchored position is the widget's own bottom-left corner. A rectangle {100, 100, 80,
  // 40} thus covers 100 to 180 across and 100 to 140 up.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({screen.width, screen.height});
  rect.SetAnchoredPosition({screen.x, screen.y});
  return object;
}

engine::GameObject& WindowFixture::Panel(const std::string& name, engine::Rect screen, engine::Color color) {
  engine::GameObject& object = Widget(name, screen);
  object.AddComponent<engine::Image>().SetColor(color);
  return object;
}

::testing::AssertionResult Shows(const engine::Pixel& pixel, engine::Color color, int tolerance) {
  // Rounds to the nearest step, so 0.2 becomes 51 and 0.5, at 127.5, becomes 128.
  const auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
  const int want[3] = {channel(color.r), channel(color.g), channel(color.b)};
  const int got[3] = {pixel.r, pixel.g, pixel.b};
  for (int i = 0; i < 3; ++i) {
    // A difference equal to the tolerance still passes: 51 with a tolerance of 6 accepts 45 to 57.
    // Alpha is not compared.
    if (std::abs(want[i] - got[i]) > tolerance) {
      return ::testing::AssertionFailure() << "pixel (" << got[0] << ", " << got[1] << ", " << got[2] << ") is not ("
                                           << want[0] << ", " << want[1] << ", " << want[2] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace windowtest
