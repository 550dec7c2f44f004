/*
 * Exposes a light's colour and intensity to the type registry as named fields.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Light.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
  type.Field("color", &Light::color_).Field("intensity", &Light::intensity_);
}

}  // namespace engine
