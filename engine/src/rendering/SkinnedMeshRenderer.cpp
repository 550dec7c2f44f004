/*
 * Describes skinned mesh renderers through the same DescribeRenderer helper as plain mesh
 * renderers.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  DescribeRenderer(type);
}

}  // namespace engine
