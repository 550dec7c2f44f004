#pragma once
// How a surface is drawn: a shader name, a main colour and named float parameters.
//   {"type": "Material", "fields": {"shader": "Hidden/Pixelize", "color": [1, 1, 1],
//                                   "floats": [{"name": "_PixelSize", "value": 4}]}}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace engine {

class Material : public Asset {
 public:
  struct FloatParameter {
    std::string name;
    float value = 0.0f;
    static void Fields(FieldList<FloatParameter>& list) {
      list.Add("name", &FloatParameter::name).Add("value", &FloatParameter::value);
    }
  };

  // A copy that can change without touching the original, named "<name> (Instance)".
  static std::shared_ptr<Material> Instantiate(const Material& original);

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // 0 for a parameter never set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  bool HasFloat(std::string_view name) const;
  const std::vector<FloatParameter>& floats() const { return floats_; }

  static void Describe(TypeBuilder<Material>& type);

 private:
  std::string shader_ = "Standard";
  Color color_ = Color::white();
  std::vector<FloatParameter> floats_;
};

}  // namespace engine
