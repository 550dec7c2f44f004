#pragma once
// Draws its camera's picture through a pixelisation material whose "_PixelSize" is `pixelSize`.
// Without a material the picture is left as it is.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"

namespace game {

class PixelizeEffect : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PixelizeEffect>& type);

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  std::shared_ptr<engine::Material> pixelizeMaterial;
  float pixelSize = 4.0f;

 private:
  // Follows the fields, so that the picture the camera draws next uses what they hold now.
  void Apply();

  // The camera on the same object.
  engine::Ref<engine::Camera> cam;
  // The material this effect put on the camera, so that it takes off only its own.
  std::shared_ptr<engine::Material> pass_;
};

}  // namespace game
