#pragma once
// A picture widget: a sprite tinted by the colour (a plain rectangle without a sprite). A
// filled image shows only the part given by its fill amount, 0 empty to 1 full, swept by its
// fill method from its fill origin.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/NamedEnum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
inline constexpr std::array<std::string_view, 4> kImageTypeNames = {"Simple", "Sliced", "Tiled", "Filled"};
inline std::string EnumName(ImageType value) { return NameOf(value, kImageTypeNames); }
inline bool ParseEnumName(std::string_view text, ImageType& out) { return ParseByName(text, out, kImageTypeNames); }

// Origins: for Horizontal 0 left, 1 right; for Vertical 0 bottom, 1 top; for the radial
// methods 0 bottom, 1 right, 2 top, 3 left (Radial90 counts corners from bottom-left instead).
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
inline constexpr std::array<std::string_view, 5> kFillMethodNames = {"Horizontal", "Vertical", "Radial90",
                                                                     "Radial180", "Radial360"};
inline std::string EnumName(FillMethod value) { return NameOf(value, kFillMethodNames); }
inline bool ParseEnumName(std::string_view text, FillMethod& out) { return ParseByName(text, out, kFillMethodNames); }

class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number leaves the amount as it was.
  void SetFillAmount(float amount);

  static void Describe(TypeBuilder<Image>& type);

 private:
  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
