#pragma once
// A widget that is drawn: it has a colour and may catch pointers for the event system.

#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Color.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

class Graphic : public UIBehaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Whether pointers stop at this graphic. A graphic that does not catch them lets them through
  // to whatever lies below.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // The nearest canvas at or above this object, or null: a graphic outside every canvas is
  // neither drawn nor hit.
  Canvas* canvas() const;

 protected:
  template <typename T>
  static void DescribeGraphic(TypeBuilder<T>& type) {
    type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
  }

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
