#pragma once
// A header over a turning loading circle, in the middle of the screen. The circle turns on real
// time, by about 4 radians a second, on every late frame whether or not it is shown and whether
// or not the game is paused; its material turns the texture by "_RotationAngle".

#include <memory>
#include <string>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/OverlayModule.h"
#include "engine/gui/GUIMaterial.h"
#include "engine/gui/GUIStyle.h"
#include "engine/gui/Texture2D.h"
#include "engine/math/Rect.h"

namespace brenwick5::VorlenGames::OverlayService {

class LoadingMessage : public OverlayModule {
 public:
  void Recalculate(const ResponsiveValues& responsiveValues) override;
  void Draw() override;

 protected:
  // Takes the loading circle's texture and material once.
  explicit LoadingMessage(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
  const std::shared_ptr<engine::Texture2D> loadingCircleTexture;
  const std::shared_ptr<engine::GUIMaterial> loadingCircleMaterial;
  std::string headerText;
  // Replaced by a shared style of the runtime assets when the module is localised.
  std::shared_ptr<engine::GUIStyle> headerStyle = std::make_shared<engine::GUIStyle>();
  // The circle is a texture, which draws with no style: this one stays empty.
  std::shared_ptr<engine::GUIStyle> circleStyle = std::make_shared<engine::GUIStyle>();
  engine::Rect headerRect;
  engine::Rect circleRect;
  // Radians.
  float circleRotation = 0.0f;
};

}  // namespace brenwick5::VorlenGames::OverlayService
