/*
 * Lists a texture's width and height as named fields of its type description.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/gui/Texture2D.h"

namespace engine {

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
  type.Field("width", &Texture2D::width_).Field("height", &Texture2D::height_);
}

}  // namespace engine
