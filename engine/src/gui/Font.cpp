/*
 * Lists a font's family and size as named fields of its type description.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/gui/Font.h"

namespace engine {

void Font::Describe(TypeBuilder<Font>& type) {
  type.Field("family", &Font::family_).Field("size", &Font::size_);
}

}  // namespace engine
