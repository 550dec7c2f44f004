/*
 * Static entry points for input, application, screen, cursor and stored preferences, each
 * forwarding to a service of the current World. No state is kept here: the World is looked up on
 * each call, so a call acts on whichever World is current at that moment. A current World is
 * therefore needed before any of them is used.
 */
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Keep this a lookup; a World reference stored in a static would go on pointing at the first one
// after a switch.
World& W() { return World::Current(); }

}  // namespace

float Input::GetAxis(std::string_view axisName) { return W().input().GetAxis(axisName); }
float Input::GetAxisRaw(std::string_view axisName) { return W().input().GetAxisRaw(axisName); }
bool Input::GetKey(KeyCode key) { return W().input().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return W().input().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return W().input().GetKeyUp(key); }
Vector2 Input::mousePosition() { return W().input().mousePosition(); }
bool Input::GetMouseButton(int button) { return W().input().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return W().input().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return W().input().GetMouseButtonUp(button); }
Vector2 Input::mouseScrollDelta() { return W().input().mouseScrollDelta(); }
int Input::touchCount() { return W().input().touchCount(); }
const Touch& Input::GetTouch(int index) { return W().input().GetTouch(index); }
// A span does not own its elements, so copy the touches to keep them beyond the input service's
// own storage.
std::span<const Touch> Input::touches() { return W().input().touches(); }

bool Application::isEditor() { return W().application().isEditor(); }
RuntimePlatform Application::platform() { return W().application().platform(); }
bool Application::isMobilePlatform() { return W().application().isMobilePlatform(); }
SystemLanguage Application::systemLanguage() { return W().application().systemLanguage(); }
std::string Application::deviceModel() { return W().application().deviceModel(); }
std::string Application::streamingAssetsPath() { return W().application().streamingAssetsPath().string(); }
std::string Application::persistentDataPath() { return W().application().persistentDataPath().string(); }
// The frame rate is held in the World's time state, not in its application service, so getter and
// setter must both go there.
int Application::targetFrameRate() { return W().time().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { W().time().targetFrameRate = framesPerSecond; }
bool Application::OpenURL(std::string_view url) { return W().application().OpenURL(url); }
void Application::Quit() { W().application().Quit(); }

int Screen::width() { return W().screen().width(); }
int Screen::height() { return W().screen().height(); }

bool Cursor::visible() { return W().cursor().visible(); }
void Cursor::SetVisible(bool visible) { W().cursor().SetVisible(visible); }
CursorLockMode Cursor::lockState() { return W().cursor().lockState(); }
void Cursor::SetLockState(CursorLockMode mode) { W().cursor().SetLockState(mode); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
  // The default stands in only when the store returns no value, and it is not written back. With a
  // default of 5, a missing key gives 5 but a stored 0 gives 0.
  return W().store().GetInt(key).value_or(defaultValue);
}
std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  // A string_view does not convert to std::string implicitly, so the default is copied by hand,
  // even when the key turns out to have a value.
  return W().store().GetString(key).value_or(std::string(defaultValue));
}
void PreferenceStore::SetInt(std::string_view key, int value) { W().store().SetInt(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { W().store().SetString(key, value); }
bool PreferenceStore::HasKey(std::string_view key) { return W().store().HasKey(key); }
void PreferenceStore::DeleteKey(std::string_view key) { W().store().DeleteKey(key); }
void PreferenceStore::DeleteAll() { W().store().DeleteAll(); }
// The setters and deletes above do not call this themselves; a caller that wants a save at a given
// point has to ask for it.
void PreferenceStore::Save() { W().store().Save(); }

}  // namespace engine
