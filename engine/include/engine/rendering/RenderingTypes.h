#pragma once

namespace engine {

// Registers the rendering components and assets for scene data: MeshRenderer,
// SkinnedMeshRenderer, Camera, Light, Material. Safe to call more than once.
void RegisterRenderingTypes();

}  // namespace engine
