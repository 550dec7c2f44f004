/*
 * Keeps a renderer's shared materials beside private instances per slot, and computes its world
 * bounds. InstanceAt makes an instance the first time material() or materials() asks for one,
 * while sharedMaterial() and drawnMaterials() create none. What is drawn is the instance where one
 * exists and the shared material elsewhere.
 */
#include "engine/rendering/Renderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterials(material ? std::vector{std::move(material)} : std::vector<std::shared_ptr<Material>>{});
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  shared_ = std::move(materials);
  // The instances were copied from the old materials and would hide the new ones in
  // drawnMaterials().
  instances_.clear();
}

std::shared_ptr<Material> Renderer::material() { return shared_.empty() ? nullptr : InstanceAt(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  std::vector<std::shared_ptr<Material>> out;
  for (std::size_t i = 0; i < shared_.size(); ++i) out.push_back(InstanceAt(i));
  return out;
}

std::vector<std::shared_ptr<Material>> Renderer::drawnMaterials() const {
  std::vector<std::shared_ptr<Material>> out = shared_;
  for (std::size_t i = 0; i < instances_.size() && i < out.size(); ++i) {
    if (instances_[i]) out[i] = instances_[i];
  }
  return out;
}

// The slot must be below shared_.size(); both callers make sure of it.
std::shared_ptr<Material> Renderer::InstanceAt(std::size_t slot) {
  if (instances_.size() < shared_.size()) instances_.resize(shared_.size());
  if (!instances_[slot]) {
    // An empty slot gets a default material of its own, so changes still have somewhere to go.
    instances_[slot] = shared_[slot] ? Material::Instantiate(*shared_[slot]) : std::make_shared<Material>();
  }
  return instances_[slot];
}

Bounds Renderer::bounds() const {
  const Bounds local = LocalBoundsOf(mesh_);
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  constexpr float inf = std::numeric_limits<float>::infinity();
  Vector3 lo{inf, inf, inf};
  Vector3 hi{-inf, -inf, -inf};
  // A rotation can make any corner the outermost one, so all eight are transformed: a unit cube
  // turned 45 degrees about y is about 1.41 wide in x and z.
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 pick the signs of x, y and z, so corner 5 is (+, -, +).
    const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    const Vector3 p = toWorld.MultiplyPoint(local.center + Vector3::Scale(local.extents, sign));
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  return Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
