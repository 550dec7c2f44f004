/*
 * Turns pointer positions on the background into an input vector, moves the handle to match and
 * passes the vector to listeners. Pressing and releasing only switch the fade, which Update then
 * carries out frame by frame. The image colours share mainColor, so both parts have the same
 * opacity.
 */
#include "_Scripts/PlayerControls/Joystick.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

engine::ListenerId Joystick::DraggedEvent::AddListener(Listener listener) {
  const engine::ListenerId id{engine::detail::NextListenerId()};
  listeners_.push_back({id, std::move(listener)});
  return id;
}

// An id that is not in the list removes nothing.
void Joystick::DraggedEvent::RemoveListener(engine::ListenerId id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Joystick::DraggedEvent::Invoke(engine::Vector2 input) const {
  // A snapshot, so a listener may add or remove listeners.
  const std::vector<Entry> snapshot = listeners_;
  for (const Entry& e : snapshot) e.listener(input);
}

void Joystick::Describe(engine::TypeBuilder<Joystick>& type) {
  type.Field("joystick", &Joystick::joystick)
      .Field("handle", &Joystick::handle)
      .Field("timeToFadeIn", &Joystick::timeToFadeIn)
      .Field("fadingJoystick", &Joystick::fadingJoystick)
      .Operation("SetFadingJoystickState", &Joystick::SetFadingJoystickState);
}

void Joystick::Awake() {
  mainColor = engine::Color::white();
  handle->SetColor(engine::Color::white());
  background = &joystick->rectTransform();
  // A fading stick starts invisible and appears at the first press.
  if (fadingJoystick) ChangeJoystickAlpha(0.0f);
  StartJostick = background->localPosition();
}

void Joystick::OnRectTransformDimensionsChange() {
  // The layout may change before Awake has set the background, when there is no position to read
  // yet.
  if (background) StartJostick = background->localPosition();
}

void Joystick::Update() { FadingJoystick(); }

void Joystick::FadingJoystick() {
  if (!doFade) return;
  // At an opacity of 0.01 or less, or with fading off, the background returns to its recorded
  // place. doFade stays set, so this repeats each frame until the next press.
  if (joystick->color().a <= 0.01f || !fadingJoystick) {
    background->SetLocalPosition(StartJostick);
    return;
  }
  const float alpha =
      engine::Mathf::SmoothDamp(mainColor.a, 0.0f, currentColorAlpha, timeToFadeIn, engine::Time::deltaTime());
  ChangeJoystickAlpha(alpha);
}

void Joystick::ChangeJoystickAlpha(float alpha) {
  mainColor.a = alpha;
  joystick->SetColor(mainColor);
  handle->SetColor(mainColor);
}

void Joystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  doFade = true;
  // The stick is centred and the zero input sent at once, so that a listener keeping the last
  // value stops even while the image is still fading.
  handle->rectTransform().SetAnchoredPosition(engine::Vector2::zero());
  InputV_ = engine::Vector2::zero();
  OnJoystickDragged.Invoke(InputV_);
}

void Joystick::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  doFade = false;
  ChangeJoystickAlpha(1.0f);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
  engine::Vector2 local;
  // A point that cannot be mapped onto the background's plane leaves the previous input in force.
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*background, eventData.position, local)) {
    return;
  }
  const engine::Vector2 size = background->sizeDelta();
  // Half the background's size counts as full deflection, measured from the rectangle's local
  // origin. On a 200 by 200 background, (50, 0) gives (0.5, 0), while (100, 100) gives (1, 1),
  // which is shortened to about (0.71, 0.71) and puts the handle 71 units out on each axis.
  engine::Vector2 input{local.x / size.x * 2.0f, local.y / size.y * 2.0f};
  if (input.magnitude() > 1.0f) input = input.normalized();
  InputV_ = input;
  // The width scales both axes, so the handle stays inside a circle even on a wide background.
  handle->rectTransform().SetAnchoredPosition(InputV_ * (size.x * 0.5f));
  OnJoystickDragged.Invoke(InputV_);
}

// While fading is on the stick stays hidden until it is pressed; turning it off shows the stick at
// full opacity.
void Joystick::SetFadingJoystickState(bool fading) {
  fadingJoystick = fading;
  ChangeJoystickAlpha(fading ? 0.0f : 1.0f);
}

}  // namespace game
