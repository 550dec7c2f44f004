#pragma once
// Registers the core modules' data types with the engine, so that their assets load by type
// name: the settings assets, profiles, default templates, styles, localisation, and the
// host-page bridge with its callbacks. Idempotent; call it before loading the settings.

namespace brenwick5::VorlenGames::CoreModules {

void RegisterCoreModuleTypes();

}  // namespace brenwick5::VorlenGames::CoreModules
