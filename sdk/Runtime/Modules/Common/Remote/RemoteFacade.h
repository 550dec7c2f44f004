/*
 * Declares a single entry point through which callers reach three separate content providers
 * behind one interface. The class holds shared ownership of the providers, fixed at construction,
 * and has no other state. Requests deliver their outcome through a success or an error callback,
 * while releases take only the tag or path. A small constexpr function beside the class gives its
 * full dotted name at compile time.
 */
#pragma once
// The remote-content module: bundles, streaming and addressables, each request forwarded
// unchanged to the provider of its part.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Runtime/Interfaces/Remote/IRemote.h"

namespace brenwick5::VorlenGames::CommonModules {

class RemoteFacade final : public Interfaces::IRemote {
 public:
  // All three providers are required; a null one throws ArgumentNullException naming the
  // parameter, checked in parameter order.
  RemoteFacade(std::shared_ptr<Interfaces::IRemoteBundles> remoteBundles,
               std::shared_ptr<Interfaces::IRemoteStreaming> remoteStreaming,
               std::shared_ptr<Interfaces::IRemoteAddressables> remoteAddressables);

  void ResolveBundle(const std::string& bundleTag, const std::string& bundleURL,
                     std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                     std::function<void()> onError) override;
  void ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects) override;

  // The asset type is a run-time value because a virtual method cannot be a template.
  void ResolveAddressableAsset(const std::string& addressablePath, std::type_index assetType,
                               AssetCallback onSuccess, std::function<void()> onError) override;
  void ReleaseAddressable(const std::string& addressablePath) override;

  void ResolveStreamingAudioClip(const std::string& relativePath,
                                 std::function<void(std::shared_ptr<engine::AudioClip>)> onSuccess,
                                 std::function<void()> onError) override;
  void ResolveStreamingText(const std::string& relativePath, std::function<void(std::vector<std::string>)> onSuccess,
                            std::function<void()> onError) override;
  void ResolveStreamingTexture2D(const std::string& relativePath,
                                 std::function<void(std::shared_ptr<engine::Texture2D>)> onSuccess,
                                 std::function<void()> onError) override;
  void ResolveStreamingSprite(const std::string& relativePath,
                              std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess,
                              std::function<void()> onError) override;
  void ResolveStreamingJSONText(const std::string& relativePath, std::function<void(const std::string&)> onSuccess,
                                std::function<void()> onError) override;

 private:
  // The three pointers are non-null once the constructor has finished and no method reassigns
  // them. Sharing ownership keeps the providers alive at least as long as the facade.
  std::shared_ptr<Interfaces::IRemoteBundles> remoteBundles;
  std::shared_ptr<Interfaces::IRemoteStreaming> remoteStreaming;
  std::shared_ptr<Interfaces::IRemoteAddressables> remoteAddressables;
};

// The type_identity argument is only a tag: overload resolution picks the name by type, with no
// RemoteFacade object needed. The returned view refers to a string literal, so it stays valid for
// the whole run.
constexpr std::string_view FullTypeNameOf(std::type_identity<RemoteFacade>) {
  return "brenwick5.VorlenGames.CommonModules.RemoteFacade";
}

}  // namespace brenwick5::VorlenGames::CommonModules
