#pragma once
// Asset bundles loaded by link and released by tag. A request is answered through exactly one
// of its callbacks, or not at all.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Support/EngineTypes.h"

namespace brenwick5::VorlenGames::Interfaces {

class IRemoteBundles {
 public:
  virtual ~IRemoteBundles() = default;

  virtual void ResolveBundle(const std::string& bundleTag, const std::string& bundleURL,
                             std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                             std::function<void()> onError) = 0;
  virtual void ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IRemoteBundles>) {
  return "brenwick5.VorlenGames.Interfaces.IRemoteBundles";
}

}  // namespace brenwick5::VorlenGames::Interfaces
