/*
 * Implements materials as a shader, a colour and a short list of named floats that is searched in
 * order. SetFloat keeps one entry per name, so the readers can stop at the first match.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"

namespace engine {

// The copy gets its own float list, so a later SetFloat on it leaves the original unchanged.
std::shared_ptr<Material> Material::Instantiate(const Material& original) {
  auto copy = std::make_shared<Material>();
  copy->SetName(original.name() + " (Instance)");
  copy->shader_ = original.shader_;
  copy->color_ = original.color_;
  copy->floats_ = original.floats_;
  return copy;
}

float Material::GetFloat(std::string_view name) const {
  for (const auto& p : floats_) {
    if (p.name == name) return p.value;
  }
  // A missing name reads the same as a stored 0; HasFloat tells the two apart.
  return 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  for (auto& p : floats_) {
    if (p.name == name) {
      p.value = value;
      return;
    }
  }
  floats_.push_back({std::string(name), value});
}

bool Material::HasFloat(std::string_view name) const {
  for (const auto& p : floats_) {
    if (p.name == name) return true;
  }
  return false;
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("shader", &Material::shader_).Field("color", &Material::color_).Field("floats", &Material::floats_);
}

}  // namespace engine
