/*
 * Finds the main camera and maintains each camera's list of post passes, which AddPostPass extends
 * at the end.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"

namespace engine {

// Searches afresh on each call and takes the first active, enabled camera in lookup order, or null
// if there is none.
Camera* Camera::main() {
  for (GameObject* object : GameObject::FindGameObjectsWithTag(kMainCameraTag)) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

void Camera::AddPostPass(std::shared_ptr<Material> material) {
  // Materials are compared by pointer, so two separate ones with equal contents can both be added.
  if (!material || std::find(postPasses_.begin(), postPasses_.end(), material) != postPasses_.end()) return;
  postPasses_.push_back(std::move(material));
}

void Camera::RemovePostPass(const std::shared_ptr<Material>& material) { std::erase(postPasses_, material); }

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView_)
      .Field("nearClipPlane", &Camera::near_)
      .Field("farClipPlane", &Camera::far_)
      .Field("postPasses", &Camera::postPasses_);
}

}  // namespace engine
