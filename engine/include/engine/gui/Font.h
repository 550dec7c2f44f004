#pragma once
// A typeface by family name with its design size; the window maps the family to a font file.
//
// JSON: {"type": "Font", "fields": {"family": "DejaVu Sans", "size": 32}}

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"

namespace engine {

class Font : public Asset {
 public:
  const std::string& family() const { return family_; }
  void SetFamily(std::string family) { family_ = std::move(family); }
  int size() const { return size_; }
  void SetSize(int size) { size_ = size; }

  static void Describe(TypeBuilder<Font>& type);

 private:
  std::string family_;
  int size_ = 16;
};

}  // namespace engine
