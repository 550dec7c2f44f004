#include "Runtime/OverlayService/BaseElements/LoadingMessage.h"

#include <utility>

#include "Runtime/Support/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/gui/GUI.h"

namespace brenwick5::VorlenGames::OverlayService {
namespace {

constexpr float fullTurn = 6.2831855f;

}  // namespace

LoadingMessage::LoadingMessage(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : runtimeAssets(std::move(runtimeAssets)),
      loadingCircleTexture(this->runtimeAssets->LoadingCircleTexture()),
      loadingCircleMaterial(this->runtimeAssets->LoadingCircleMaterial()) {
  // Every frame turns the circle through its material, shown or not.
  if (!loadingCircleTexture || !loadingCircleMaterial) {
    throw Support::InvalidOperationException("The runtime assets have no loading circle texture and material.");
  }
}

void LoadingMessage::Recalculate(const ResponsiveValues& values) {
  headerStyle->fontSize = values.headerFontSize;
  const float fontSize = static_cast<float>(values.defaultFontSize);
  // The header is one default font size tall, whatever its own font size.
  headerRect = {0.0f, values.screenCenterY - fontSize - values.baseSpacing, values.screenWidth, fontSize};
  const float side = values.scaleRatio * 100.0f;
  circleRect = {values.screenCenterX - side / 2.0f, values.screenCenterY - side / 2.0f + fontSize + values.baseSpacing,
                side, side};

  // Past a full turn the angle starts again from 0: the excess is dropped, not carried over.
  circleRotation += 4.0f * engine::Time::unscaledDeltaTime();
  if (circleRotation > fullTurn) {
    circleRotation = 0.0f;
  } else if (circleRotation < 0.0f) {
    circleRotation = fullTurn;
  }
  loadingCircleMaterial->SetFloat("_RotationAngle", circleRotation);
}

void LoadingMessage::Draw() {
  if (!Visible()) return;
  engine::GUI::Box(headerRect, headerText, *headerStyle);
  engine::GUI::DrawTexture(circleRect, loadingCircleTexture, loadingCircleMaterial);
}

}  // namespace brenwick5::VorlenGames::OverlayService
