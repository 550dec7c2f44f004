#pragma once
// Starts the SDK at application load, before the first scene: reads the settings assets, takes
// the Android profile with the Android store choices written over it, and initialises the
// facade through the bootstrap factory. Whatever fails passes out of Initialize; the SDK then
// stays uninitialised.

namespace brenwick5::VorlenGames::FactoryModules {

class Bootstrap {
 public:
  Bootstrap() = default;

  // Needs a current engine world whose resources hold "VorlenSDK/BootstrapSettings" and
  // "VorlenSDK/RuntimeSettings".
  static void Initialize();
};

}  // namespace brenwick5::VorlenGames::FactoryModules
