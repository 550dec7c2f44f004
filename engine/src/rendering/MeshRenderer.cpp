/*
 * Describes mesh renderers through the DescribeRenderer helper, adding no fields of its own.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/MeshRenderer.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  DescribeRenderer(type);
}

}  // namespace engine
