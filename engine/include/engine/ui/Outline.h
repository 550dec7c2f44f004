#pragma once
// Draws its graphic again behind itself, shifted by the effect distance, in the effect colour:
// an outline while enabled.

#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Outline : public UIBehaviour {
 public:
  Color effectColor() const { return effectColor_; }
  void SetEffectColor(Color color) { effectColor_ = color; }
  Vector2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }

  static void Describe(TypeBuilder<Outline>& type);

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
};

}  // namespace engine
