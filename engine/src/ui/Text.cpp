/*
 * Describes the text's content, size, font and alignment, after the fields shared by graphics.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
  DescribeGraphic(type);
  type.Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize_)
      .Field("font", &Text::font_)
      .Field("alignment", &Text::alignment_);
}

}  // namespace engine
