/*
 * Registers the UI types with the global registry, after the GUI types. The strings are lookup
 * keys, independent of the class names: asset bundles, for one, find their types by name through
 * the same registry, so changing a string makes data that holds the old name unreadable.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/gui/GuiTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes() {
  RegisterGuiTypes();
  TypeRegistry& registry = TypeRegistry::Global();
  registry.Register<Sprite>("Sprite");
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<Slider>("Slider");
  registry.Register<Outline>("Outline");
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Register<EventSystem>("EventSystem");
}

}  // namespace engine
