/*
 * Keeps a material's float parameters as a list searched by name: setting a known name overwrites
 * its value, and a new name is appended, so SetFloat adds no duplicates.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/gui/GUIMaterial.h"

namespace engine {

void GUIMaterial::SetFloat(std::string_view name, float value) {
  for (FloatParameter& p : floats_) {
    if (p.name == name) {
      p.value = value;
      return;
    }
  }
  floats_.push_back({std::string(name), value});
}

float GUIMaterial::GetFloat(std::string_view name) const {
  for (const FloatParameter& p : floats_) {
    if (p.name == name) return p.value;
  }
  // A name that was never set reads as 0, just like one set to 0.
  return 0.0f;
}

void GUIMaterial::Describe(TypeBuilder<GUIMaterial>& type) {
  type.Field("shader", &GUIMaterial::shader_).Field("floats", &GUIMaterial::floats_);
}

}  // namespace engine
