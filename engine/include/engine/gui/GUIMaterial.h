#pragma once
// How the GUI draws a texture: a shader by name, which the window knows, and the named float
// parameters it reads (e.g. "_RotationAngle", radians, turns the texture about its centre).
//
// JSON: {"type": "GUIMaterial", "fields": {"shader": "GUI/RotatedTexture",
//                                         "floats": [{"name": "_RotationAngle", "value": 0}]}}

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GUIMaterial : public Asset {
 public:
  struct FloatParameter {
    std::string name;
    float value = 0.0f;

    bool operator==(const FloatParameter&) const = default;
    static void Fields(FieldList<FloatParameter>& list) {
      list.Add("name", &FloatParameter::name).Add("value", &FloatParameter::value);
    }
  };

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // Adds the parameter when the material has none of that name.
  void SetFloat(std::string_view name, float value);
  // 0 for a parameter the material does not have.
  float GetFloat(std::string_view name) const;
  const std::vector<FloatParameter>& floats() const { return floats_; }

  static void Describe(TypeBuilder<GUIMaterial>& type);

 private:
  std::string shader_;
  std::vector<FloatParameter> floats_;
};

}  // namespace engine
