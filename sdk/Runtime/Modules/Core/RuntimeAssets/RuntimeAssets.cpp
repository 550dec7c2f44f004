/*
 * Picks the profile for a platform and binds the asset's JSON keys to its members. The order of
 * "platformProfiles" matters, since it settles both duplicates and the fallback.
 */
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"

#include "engine/core/TypeRegistry.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {

std::shared_ptr<CoreInterfaces::IPlatformMapping> RuntimeAssets::GetPlatformMapping(
    Interfaces::PlatformType platformType) const {
  // Has to come before the fallback, because front() on an empty vector is undefined behaviour.
  if (platformProfiles.items.empty()) {
    throw Support::InvalidOperationException("RuntimeAssets holds no platform profiles.");
  }
  for (const auto& profile : platformProfiles.items) {
    // With profiles of types A, B, B, asking for B gives the second and asking for C gives the
    // first. A caller can tell a fallback by comparing the result's own platform type.
    if (profile->PlatformType() == platformType) return profile;
  }
  return platformProfiles.items.front();
}

void RuntimeAssets::Describe(engine::TypeBuilder<RuntimeAssets>& type) {
  // This list alone is a RequiredAssetList, which refuses empty entries; the single references
  // that follow are plain shared pointers and can be null.
  type.Field("platformProfiles", &RuntimeAssets::platformProfiles)
      .Field("DefaultPauseTemplate", &RuntimeAssets::defaultPauseTemplate)
      .Field("DefaultProductsTemplate", &RuntimeAssets::defaultProductsTemplate)
      .Field("DefaultRewardsTemplate", &RuntimeAssets::defaultRewardsTemplate)
      .Field("Localization", &RuntimeAssets::localization)
      .Field("ShadowStyle", &RuntimeAssets::shadowStyle)
      .Field("MessageStyle", &RuntimeAssets::messageStyle)
      .Field("GreenButtonStyle", &RuntimeAssets::greenButtonStyle)
      .Field("RedButtonStyle", &RuntimeAssets::redButtonStyle)
      .Field("YellowButtonStyle", &RuntimeAssets::yellowButtonStyle)
      .Field("RotationLockStyle", &RuntimeAssets::rotationLockStyle)
      .Field("HeaderStyle", &RuntimeAssets::headerStyle)
      .Field("NotificationStyle", &RuntimeAssets::notificationStyle)
      .Field("LoadingCircleTexture", &RuntimeAssets::loadingCircleTexture)
      .Field("LoadingCircleMaterial", &RuntimeAssets::loadingCircleMaterial);
}

}  // namespace brenwick5::VorlenGames::CoreModules
