/*
 * Limits the fill amount to 0 through 1 and describes the image's fields.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
  // std::clamp would let NaN through, since its comparisons are false; infinities clamp to an end.
  if (std::isnan(amount)) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Describe(TypeBuilder<Image>& type) {
  DescribeGraphic(type);
  type.Field("sprite", &Image::sprite_)
      .Field("type", &Image::type_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillClockwise", &Image::fillClockwise_)
      .Field("fillAmount", &Image::fillAmount_);
}

}  // namespace engine
