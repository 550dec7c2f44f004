#pragma once
// One GUI style as an asset, so that several overlay elements share it. The style is shared,
// not copied: every element that holds the same ElementStyle draws with, and writes its font,
// size and padding into, the same style.
//
// JSON: {"type": "ElementStyle", "fields": {"style": {"fontSize": 24, "alignment": "MiddleCenter",
//        "normal": {"textColor": [1, 1, 1]}}}}

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/gui/GUIStyle.h"

namespace brenwick5::VorlenGames::CoreModules {

class ElementStyle final : public engine::Asset {
 public:
  operator engine::GUIStyle&() { return style; }  // NOLINT: stands wherever a style is expected

  static void Describe(engine::TypeBuilder<ElementStyle>& type);

 private:
  engine::GUIStyle style;
};

}  // namespace brenwick5::VorlenGames::CoreModules
