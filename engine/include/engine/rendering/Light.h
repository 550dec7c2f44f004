#pragma once
// A directional light: it shines along its object's forward, with one colour and intensity.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

  static void Describe(TypeBuilder<Light>& type);

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};

}  // namespace engine
