#pragma once
// Addressable assets by path. ResolveAddressable<T> names the asset type it wants; the loader
// sees that type and hands back the asset untyped.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace brenwick5::VorlenGames::Interfaces {

class IRemoteAddressables {
 public:
  using AssetCallback = std::function<void(std::shared_ptr<void>)>;

  virtual ~IRemoteAddressables() = default;

  template <typename T>
  void ResolveAddressable(const std::string& addressablePath,
                          std::function<void(std::shared_ptr<T>)> onSuccess, std::function<void()> onError) {
    AssetCallback untyped;
    if (onSuccess) {
      untyped = [onSuccess = std::move(onSuccess)](std::shared_ptr<void> asset) {
        onSuccess(std::static_pointer_cast<T>(std::move(asset)));
      };
    }
    ResolveAddressableAsset(addressablePath, typeid(T), std::move(untyped), std::move(onError));
  }
  virtual void ReleaseAddressable(const std::string& addressablePath) = 0;

  // The untyped side of ResolveAddressable: onSuccess (when given) receives an asset of assetType.
  virtual void ResolveAddressableAsset(const std::string& addressablePath, std::type_index assetType,
                                       AssetCallback onSuccess, std::function<void()> onError) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IRemoteAddressables>) {
  return "brenwick5.VorlenGames.Interfaces.IRemoteAddressables";
}

}  // namespace brenwick5::VorlenGames::Interfaces
