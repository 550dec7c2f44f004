/*
 * Describes a sprite's texture and rectangle as named fields.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace engine {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Field("texture", &Sprite::texture_).Field("rect", &Sprite::rect_);
}

}  // namespace engine
