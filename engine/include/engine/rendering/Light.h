#pragma once
// A directional light: it shines along its object's forward, with one colour and intensity.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class Light : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

  static void Describe(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color_).Field("intensity", &Light::intensity_);
  }

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};

}  // namespace engine
