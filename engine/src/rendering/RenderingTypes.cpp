/*
 * Registers the material, renderer, camera and light types with the global type registry, each
 * under a string name of its own, so renaming a C++ class does not by itself change the registered
 * name.
 */
#include "engine/rendering/RenderingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace engine {

void RegisterRenderingTypes() {
  auto& registry = TypeRegistry::Global();
  registry.Register<Material>("Material");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
}

}  // namespace engine
