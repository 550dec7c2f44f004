#pragma once
// Addressables where the platform has none: every request logs an error and fails at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Remote/IRemoteAddressables.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyRemoteAddressables final : public Interfaces::IRemoteAddressables {
 public:
  explicit DecoyRemoteAddressables(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  // Calls onError (when given) before it returns; onSuccess never.
  void ResolveAddressableAsset(const std::string& addressablePath, std::type_index assetType,
                               AssetCallback onSuccess, std::function<void()> onError) override;
  void ReleaseAddressable(const std::string& addressablePath) override;

 private:
  void LogNotAvailable();

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyRemoteAddressables>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyRemoteAddressables";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
