#pragma once

#include "engine/rendering/Renderer.h"

namespace engine {

// A renderer of an animated model; the engine draws its stand-in shape, posed by the animator.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);
};

}  // namespace engine
