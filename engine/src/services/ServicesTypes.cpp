/*
 * Registers the LocalizedText component with the global type registry under its string name.
 */
#include "engine/services/ServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/LocalizedText.h"

namespace engine {

void RegisterServicesTypes() { TypeRegistry::Global().Register<LocalizedText>("LocalizedText"); }

}  // namespace engine
