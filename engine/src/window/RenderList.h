#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

// What one picture of the 3D view shows, read from the world: the active camera, the light, every
// renderer grouped by its shape (one instanced draw each) and the terrains.
class RenderList {
 public:
  static constexpr int kMeshKinds = 5;

  struct Instance {
    Matrix4x4 model;
    Color color;
  };
  struct TerrainPlacement {
    std::shared_ptr<TerrainData> data;
    Vector3 position;
  };

  // Reads the world as it stands, for a picture of the given width over height.
  void Collect(World& world, float aspect);

  // False when no camera is active: the view shows only the sky.
  bool hasCamera() const { return hasCamera_; }
  const Matrix4x4& viewProjection() const { return viewProjection_; }
  const std::vector<std::shared_ptr<Material>>& postPasses() const { return postPasses_; }
  // The direction the light travels in, and its colour times its intensity.
  Vector3 lightDirection() const { return lightDirection_; }
  Color lightColor() const { return lightColor_; }
  const std::vector<Instance>& instances(PrimitiveMesh mesh) const { return instances_[static_cast<std::size_t>(mesh)]; }
  const std::vector<TerrainPlacement>& terrains() const { return terrains_; }

 private:
  void Clear();

  bool hasCamera_ = false;
  Matrix4x4 viewProjection_;
  std::vector<std::shared_ptr<Material>> postPasses_;
  Vector3 lightDirection_;
  Color lightColor_;
  std::array<std::vector<Instance>, kMeshKinds> instances_;
  std::vector<TerrainPlacement> terrains_;
};

}  // namespace engine
