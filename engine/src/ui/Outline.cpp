/*
 * Describes the outline's colour and distance as named fields.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Outline.h"

namespace engine {

void Outline::Describe(TypeBuilder<Outline>& type) {
  type.Field("effectColor", &Outline::effectColor_).Field("effectDistance", &Outline::effectDistance_);
}

}  // namespace engine
