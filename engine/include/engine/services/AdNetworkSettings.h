#pragma once
// How the local advertising network behaves. Project data: Services/AdNetworkSimulator.json under
// the assets folder, e.g. {"initDelaySeconds": 1, "rewardedAvailable": false}; absent keys keep
// their defaults, unknown keys are refused.

#include <filesystem>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace engine {

struct AdNetworkSettings {
  static constexpr std::string_view kFile = "Services/AdNetworkSimulator.json";

  // Real seconds from Initialize to the initialised event.
  float initDelaySeconds = 1.0f;
  // False: the network never reports that it is initialised, as a network out of reach.
  bool reportsInitialization = true;
  // Real seconds from a cache request to the ad being loaded.
  float loadDelaySeconds = 0.5f;
  // Whether a cache request of the type finds an ad; without one the type never loads.
  bool interstitialAvailable = true;
  bool rewardedAvailable = true;
  // True: a loaded ad fails to show; it is used up and nothing appears.
  bool showFails = false;
  // Real seconds an ad stays on screen unless skipped.
  float adSeconds = 5.0f;

  static void Fields(FieldList<AdNetworkSettings>& list) {
    list.Add("initDelaySeconds", &AdNetworkSettings::initDelaySeconds)
        .Add("reportsInitialization", &AdNetworkSettings::reportsInitialization)
        .Add("loadDelaySeconds", &AdNetworkSettings::loadDelaySeconds)
        .Add("interstitialAvailable", &AdNetworkSettings::interstitialAvailable)
        .Add("rewardedAvailable", &AdNetworkSettings::rewardedAvailable)
        .Add("showFails", &AdNetworkSettings::showFails)
        .Add("adSeconds", &AdNetworkSettings::adSeconds);
  }

  // Reads the file; throws SceneLoadError naming it when it is not valid settings. A missing
  // file gives the defaults.
  static AdNetworkSettings Read(const std::filesystem::path& file);
};

}  // namespace engine
