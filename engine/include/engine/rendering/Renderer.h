#pragma once
// Draws its object as a primitive shape with materials. The materials of the data are shared
// with every renderer that names them; material() and materials() give this renderer copies of
// its own, made on first use, so a colour change (a hit flash, a freeze tint) stays on it.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/rendering/Bounds.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/PrimitiveMesh.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  PrimitiveMesh mesh() const { return mesh_; }
  void SetMesh(PrimitiveMesh mesh) { mesh_ = mesh; }

  // The shared materials of the data, unchanged by the instances; null when there are none.
  std::shared_ptr<Material> sharedMaterial() const;
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
  // Replaces the shared materials and drops this renderer's instances.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own instance of the first material, made on first use; null without materials.
  std::shared_ptr<Material> material();
  // Instances of every material slot.
  std::vector<std::shared_ptr<Material>> materials();
  // What is drawn: each slot's instance where one exists, else the shared material.
  std::vector<std::shared_ptr<Material>> drawnMaterials() const;

  // The world-space box around the shape, after the object's position, rotation and scale.
  Bounds bounds() const;

 protected:
  Renderer() = default;

  template <typename T>
  static void DescribeRenderer(TypeBuilder<T>& type) {
    type.Field("mesh", &Renderer::mesh_).Field("materials", &Renderer::shared_);
  }

 private:
  std::shared_ptr<Material> InstanceAt(std::size_t slot);

  PrimitiveMesh mesh_ = PrimitiveMesh::Cube;
  std::vector<std::shared_ptr<Material>> shared_;
  std::vector<std::shared_ptr<Material>> instances_;  // per slot; null until made
};

}  // namespace engine
