#pragma once
// A picture by its size in pixels. The pixels are the window's business: it finds the image
// file by the asset's path when it paints.
//
// JSON: {"type": "Texture2D", "fields": {"width": 128, "height": 128}}

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"

namespace engine {

class Texture2D : public Asset {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  static void Describe(TypeBuilder<Texture2D>& type);

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
