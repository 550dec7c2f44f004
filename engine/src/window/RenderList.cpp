/*
 * Takes a snapshot of the world for drawing one picture. Collect first resets everything to
 * defaults, then walks all objects once, adding renderers and terrains to their lists and noting a
 * camera and a light. The light and the camera matrices are worked out only after the walk, when
 * the choice is final.
 */
#include "RenderList.h"

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Renderer.h"
#include "engine/terrain/Terrain.h"

namespace engine {
namespace {

// A scene without a light of its own is still lit from high in front, so it can be seen.
const Vector3 kDefaultLightDirection = Vector3{0.3f, -1.0f, 0.5f}.normalized();

}  // namespace

// The view-projection matrix keeps its old value, so it means something only while hasCamera() is
// true.
void RenderList::Clear() {
  hasCamera_ = false;
  postPasses_.clear();
  lightDirection_ = kDefaultLightDirection;
  lightColor_ = Color::white();
  for (auto& list : instances_) list.clear();
  terrains_.clear();
}

void RenderList::Collect(World& world, float aspect) {
  Clear();
  // The main camera has precedence; the walk fills in the first enabled camera only when there is
  // none. For lights the first enabled one met is used and the others are ignored.
  Camera* camera = Camera::main();
  const Light* light = nullptr;
  world.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      Component* c = component.get();
      if (auto* renderer = dynamic_cast<Renderer*>(c)) {
        if (!renderer->enabled()) continue;
        const auto materials = renderer->drawnMaterials();
        // Only the first material gives the colour; with no materials, or a null first one, the
        // instance is white.
        const Color color = !materials.empty() && materials.front() ? materials.front()->color() : Color::white();
        instances_[static_cast<std::size_t>(renderer->mesh())].push_back({renderer->transform().localToWorldMatrix(), color});
      } else if (auto* terrain = dynamic_cast<Terrain*>(c)) {
        if (terrain->terrainData()) terrains_.push_back({terrain->terrainData(), terrain->GetPosition()});
      } else if (auto* cam = dynamic_cast<Camera*>(c)) {
        if (camera == nullptr && cam->enabled()) camera = cam;
      } else if (auto* l = dynamic_cast<Light*>(c)) {
        if (light == nullptr && l->enabled()) light = l;
      }
    }
  });
  if (light != nullptr) {
    lightDirection_ = light->transform().forward();
    const Color c = light->color();
    // The product isn't clamped: a colour of (1, 0.5, 0) at intensity 2 becomes (2, 1, 0).
    const float i = light->intensity();
    lightColor_ = {c.r * i, c.g * i, c.b * i};
  }
  // An aspect of 0 or less, as for a picture without area, can't give a projection, so it is
  // treated as having no camera.
  if (camera != nullptr && aspect > 0.0f) {
    hasCamera_ = true;
    const Transform& eye = camera->transform();
    // The view matrix stands on the right because it applies first: world to eye, then eye to clip
    // space.
    viewProjection_ = Matrix4x4::Perspective(camera->fieldOfView(), aspect, camera->nearClipPlane(), camera->farClipPlane()) *
                      Matrix4x4::LookAtView(eye.position(), eye.rotation());
    postPasses_ = camera->postPasses();
  }
}

}  // namespace engine
