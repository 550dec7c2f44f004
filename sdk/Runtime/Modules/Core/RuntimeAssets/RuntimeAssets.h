#pragma once
// The SDK's run-time data: the platform profiles, the default pause, products and rewards
// templates, the overlay's localisation, styles and loading-circle graphics. Loaded once through
// the bootstrap settings and read-only afterwards, apart from the shared GUI styles that the
// overlay writes into.
//
// JSON: {"type": "RuntimeAssets", "fields": {"platformProfiles": [{"asset": ...}],
//        "DefaultPauseTemplate": {"asset": ...}, "ShadowStyle": {"asset": ...}, ...}}

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/gui/GUIMaterial.h"
#include "engine/gui/Texture2D.h"
#include "Runtime/CoreInterfaces/IPlatformMapping.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "Runtime/Modules/Core/PauseTemplate/DefaultPauseTemplate.h"
#include "Runtime/Modules/Core/ProductsTemplate/DefaultProductsTemplate.h"
#include "Runtime/Modules/Core/RewardsTemplate/DefaultRewardsTemplate.h"
#include "Runtime/Modules/Core/RuntimeAssets/ElementStyle.h"
#include "Runtime/Modules/Core/RuntimeAssets/Localization.h"
#include "Runtime/Modules/Core/RuntimeAssets/RequiredAssetList.h"

namespace brenwick5::VorlenGames::CoreModules {

class RuntimeAssets final : public engine::Asset {
 public:
  // The first profile of that platform type, else the first profile. An empty list is an
  // InvalidOperationException, as start-up cannot go on without a profile.
  std::shared_ptr<CoreInterfaces::IPlatformMapping> GetPlatformMapping(Interfaces::PlatformType platformType) const;

  const std::shared_ptr<CoreModules::DefaultPauseTemplate>& DefaultPauseTemplate() const { return defaultPauseTemplate; }
  const std::shared_ptr<CoreModules::DefaultProductsTemplate>& DefaultProductsTemplate() const {
    return defaultProductsTemplate;
  }
  const std::shared_ptr<CoreModules::DefaultRewardsTemplate>& DefaultRewardsTemplate() const {
    return defaultRewardsTemplate;
  }
  const std::shared_ptr<CoreModules::Localization>& Localization() const { return localization; }
  const std::shared_ptr<ElementStyle>& ShadowStyle() const { return shadowStyle; }
  const std::shared_ptr<ElementStyle>& MessageStyle() const { return messageStyle; }
  const std::shared_ptr<ElementStyle>& GreenButtonStyle() const { return greenButtonStyle; }
  const std::shared_ptr<ElementStyle>& RedButtonStyle() const { return redButtonStyle; }
  const std::shared_ptr<ElementStyle>& YellowButtonStyle() const { return yellowButtonStyle; }
  const std::shared_ptr<ElementStyle>& RotationLockStyle() const { return rotationLockStyle; }
  const std::shared_ptr<ElementStyle>& HeaderStyle() const { return headerStyle; }
  const std::shared_ptr<ElementStyle>& NotificationStyle() const { return notificationStyle; }
  const std::shared_ptr<engine::Texture2D>& LoadingCircleTexture() const { return loadingCircleTexture; }
  const std::shared_ptr<engine::GUIMaterial>& LoadingCircleMaterial() const { return loadingCircleMaterial; }

  static void Describe(engine::TypeBuilder<RuntimeAssets>& type);

 private:
  RequiredAssetList<PlatformMapping> platformProfiles;
  std::shared_ptr<CoreModules::DefaultPauseTemplate> defaultPauseTemplate;
  std::shared_ptr<CoreModules::DefaultProductsTemplate> defaultProductsTemplate;
  std::shared_ptr<CoreModules::DefaultRewardsTemplate> defaultRewardsTemplate;
  std::shared_ptr<CoreModules::Localization> localization;
  std::shared_ptr<ElementStyle> shadowStyle;
  std::shared_ptr<ElementStyle> messageStyle;
  std::shared_ptr<ElementStyle> greenButtonStyle;
  std::shared_ptr<ElementStyle> redButtonStyle;
  std::shared_ptr<ElementStyle> yellowButtonStyle;
  std::shared_ptr<ElementStyle> rotationLockStyle;
  std::shared_ptr<ElementStyle> headerStyle;
  std::shared_ptr<ElementStyle> notificationStyle;
  std::shared_ptr<engine::Texture2D> loadingCircleTexture;
  std::shared_ptr<engine::GUIMaterial> loadingCircleMaterial;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<RuntimeAssets>) {
  return "brenwick5.VorlenGames.CoreModules.RuntimeAssets";
}

}  // namespace brenwick5::VorlenGames::CoreModules
