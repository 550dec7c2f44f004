#pragma once

#include "engine/rendering/Renderer.h"

namespace engine {

// A renderer of a rigid shape.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);
};

}  // namespace engine
