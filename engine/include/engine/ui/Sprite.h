#pragma once
// A region of a texture, in the texture's pixels from its bottom-left corner.
//
// JSON: {"type": "Sprite", "fields": {"texture": {"asset": "UI/Atlas"}, "rect": [0, 0, 64, 64]}}

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/gui/Texture2D.h"
#include "engine/math/Rect.h"

namespace engine {

class Sprite : public Asset {
 public:
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  Rect rect() const { return rect_; }
  void SetRect(Rect rect) { rect_ = rect; }

  static void Describe(TypeBuilder<Sprite>& type);

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
};

}  // namespace engine
