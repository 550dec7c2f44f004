#pragma once
// A view into the scene from its object, looking along the object's forward. Its picture passes
// through the post-pass materials in order (a pixelisation pass reads "_PixelSize").

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/rendering/Material.h"

namespace engine {

class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }

  const std::vector<std::shared_ptr<Material>>& postPasses() const { return postPasses_; }
  // Appends a pass unless it is there already.
  void AddPostPass(std::shared_ptr<Material> material);
  void RemovePostPass(const std::shared_ptr<Material>& material);

  static void Describe(TypeBuilder<Camera>& type);

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  std::vector<std::shared_ptr<Material>> postPasses_;
};

}  // namespace engine
