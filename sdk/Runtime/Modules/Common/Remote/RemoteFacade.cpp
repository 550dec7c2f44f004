/*
 * Implements the remote-content interface by delegation: a call goes straight to one of three
 * providers, chosen by the kind of content. The constructor takes a share in each provider and
 * rejects null ones, so the forwarding methods call through the pointers without checking. Nothing
 * is cached, retried or counted here. Results reach the caller through callbacks handed on to the
 * provider, and an exception from a provider passes through uncaught.
 */
#include "Runtime/Modules/Common/Remote/RemoteFacade.h"

#include <utility>

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CommonModules {

// The shared pointers are taken by value and moved into the fields, so the caller decides whether
// to keep its own share.
RemoteFacade::RemoteFacade(std::shared_ptr<Interfaces::IRemoteBundles> remoteBundles,
                           std::shared_ptr<Interfaces::IRemoteStreaming> remoteStreaming,
                           std::shared_ptr<Interfaces::IRemoteAddressables> remoteAddressables)
    : remoteBundles(std::move(remoteBundles)),
      remoteStreaming(std::move(remoteStreaming)),
      remoteAddressables(std::move(remoteAddressables)) {
  // The parameters have the same names as the fields and were emptied by the moves above, so the
  // tests need this->; without it they would look at the moved-from parameters and throw every
  // time.
  if (!this->remoteBundles) throw Support::ArgumentNullException("remoteBundles");
  if (!this->remoteStreaming) throw Support::ArgumentNullException("remoteStreaming");
  if (!this->remoteAddressables) throw Support::ArgumentNullException("remoteAddressables");
}

void RemoteFacade::ResolveBundle(const std::string& bundleTag, const std::string& bundleURL,
                                 std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                                 std::function<void()> onError) {
  // Both callbacks are moved on and must not be used here afterwards. The facade never invokes
  // them itself.
  remoteBundles->ResolveBundle(bundleTag, bundleURL, std::move(onSuccess), std::move(onError));
}

void RemoteFacade::ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects) {
  // No record of resolved tags is kept here, so matching a release to an earlier resolve is up to
  // the caller and the provider.
  remoteBundles->ReleaseBundle(bundleTag, unloadAllObjects);
}

void RemoteFacade::ResolveAddressableAsset(const std::string& addressablePath, std::type_index assetType,
                                           AssetCallback onSuccess, std::function<void()> onError) {
  // The requested type travels as a run-time type_index beside the path, and the facade does not
  // compare it with what is delivered.
  remoteAddressables->ResolveAddressableAsset(addressablePath, assetType, std::move(onSuccess), std::move(onError));
}

void RemoteFacade::ReleaseAddressable(const std::string& addressablePath) {
  remoteAddressables->ReleaseAddressable(addressablePath);
}

void RemoteFacade::ResolveStreamingAudioClip(const std::string& relativePath,
                                             std::function<void(std::shared_ptr<engine::AudioClip>)> onSuccess,
                                             std::function<void()> onError) {
  remoteStreaming->ResolveStreamingAudioClip(relativePath, std::move(onSuccess), std::move(onError));
}

void RemoteFacade::ResolveStreamingText(const std::string& relativePath,
                                        std::function<void(std::vector<std::string>)> onSuccess,
                                        std::function<void()> onError) {
  remoteStreaming->ResolveStreamingText(relativePath, std::move(onSuccess), std::move(onError));
}

void RemoteFacade::ResolveStreamingTexture2D(const std::string& relativePath,
                                             std::function<void(std::shared_ptr<engine::Texture2D>)> onSuccess,
                                             std::function<void()> onError) {
  remoteStreaming->ResolveStreamingTexture2D(relativePath, std::move(onSuccess), std::move(onError));
}

void RemoteFacade::ResolveStreamingSprite(const std::string& relativePath,
                                          std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess,
                                          std::function<void()> onError) {
  remoteStreaming->ResolveStreamingSprite(relativePath, std::move(onSuccess), std::move(onError));
}

void RemoteFacade::ResolveStreamingJSONText(const std::string& relativePath,
                                            std::function<void(const std::string&)> onSuccess,
                                            std::function<void()> onError) {
  // Like the other streaming calls, this passes relativePath on as given; no base folder is joined
  // to it here.
  remoteStreaming->ResolveStreamingJSONText(relativePath, std::move(onSuccess), std::move(onError));
}

}  // namespace brenwick5::VorlenGames::CommonModules
