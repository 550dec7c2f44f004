/*
 * Hands out asset bundles by tag and starts a load only for a tag the map does not hold. The map
 * entry is the shared state: the loading routine adds it with the operation alone, fills in the
 * bundle on success and removes it on failure. ResolveBundle and ReleaseBundle read a tag's state
 * from it: absent, loading or held. Progress and refusals go out as logger events through the
 * aggregator.
 */
#include "Runtime/Modules/Engine/Remote/EngineRemoteBundles.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/web/AssetBundleWebRequest.h"

namespace brenwick5::VorlenGames::EngineModules {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // std::tolower is undefined for negative values other than EOF, which a signed char
           // gives for non-ASCII bytes, hence the casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// A bundle link names the network or a local file by its scheme; a bare path or any other scheme
// could reach what the caller never meant to expose.
bool IsLoadableLink(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "file:");
}

}  // namespace

EngineRemoteBundles::EngineRemoteBundles(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                         std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher)
    : eventAggregator(std::move(eventAggregator)), eventDispatcher(std::move(eventDispatcher)) {
  // The members are tested through this-> because the parameters of the same names have been moved
  // from and are null by now.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->eventDispatcher) throw Support::ArgumentNullException("eventDispatcher");
}

void EngineRemoteBundles::ResolveBundle(const std::string& bundleTag, const std::string& bundleURL,
                                        std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                                        std::function<void()> onError) {
  // The link matters only for an unknown tag; a held or loading tag ignores bundleURL, even when
  // it differs from the first one.
  const auto found = bundles.find(bundleTag);
  if (found == bundles.end()) {
    // The link itself stays out of the log: it may carry an access token.
    if (!IsLoadableLink(bundleURL)) {
      LogError("Bundle " + bundleTag + " has a link that is not http, https or file; it is not loaded.");
      if (onError) onError();
      return;
    }
    Log("Start resolving bundle " + bundleTag + ".");
    eventDispatcher->StartRoutine(BundleLoadingRoutine(bundleTag, bundleURL, std::move(onSuccess), std::move(onError)));
    return;
  }
  if (found->second.assetBundle) {
    Log("Return existing bundle " + bundleTag + " from buffer.");
    if (onSuccess) onSuccess(found->second.assetBundle);
    return;
  }
  LogError("Bundle " + bundleTag + " is in progress of loading.");
}

void EngineRemoteBundles::ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects) {
  Log("Unload bundle " + bundleTag + ".");
  const auto found = bundles.find(bundleTag);
  if (found == bundles.end()) {
    LogError("There is no bundle " + bundleTag + " in buffer.");
    return;
  }
  // A running load cannot be released: its entry stays and the load goes on, so the caller has to
  // ask again once it has finished.
  if (!found->second.assetBundle) {
    LogError("Bundle " + bundleTag + " is in progress of loading.");
    return;
  }
  found->second.assetBundle->Unload(unloadAllObjects);
  bundles.erase(found);
}

// The texts and callbacks are taken by value so that the coroutine frame owns them; references to
// the caller's arguments could dangle after the suspension.
engine::Routine EngineRemoteBundles::BundleLoadingRoutine(
    std::string bundleTag, std::string bundleURL, std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
    std::function<void()> onError) {
  Log("Loading bundle " + bundleTag + ".");
  const auto request = engine::AssetBundleWebRequest::Get(bundleURL);
  Bundle bundle;
  bundle.operation = request->SendWebRequest();
  // Copied out because the bundle is moved into the map next; the copy is awaited and later tells
  // this load's entry from another's.
  const std::shared_ptr<engine::WebRequestOperation> operation = bundle.operation;
  bundles.insert_or_assign(bundleTag, std::move(bundle));
  co_await operation;

  const engine::WebRequestResult result = request->result();
  if (result == engine::WebRequestResult::Success) {
    Log("Bundle " + bundleTag + " loaded successfully.");
    const std::shared_ptr<engine::AssetBundle>& assetBundle = request->assetBundle();
    // Looked up afresh after the wait and stored before onSuccess runs, so the callback can
    // already resolve or release the tag.
    if (const auto found = bundles.find(bundleTag); found != bundles.end()) found->second.assetBundle = assetBundle;
    if (onSuccess) onSuccess(assetBundle);
  } else if (result == engine::WebRequestResult::ConnectionError) {
    LogError("Bundle " + bundleTag + " returned connection error.");
  } else if (result == engine::WebRequestResult::ProtocolError) {
    LogError("Bundle " + bundleTag + " returned protocol error.");
  } else {
    LogError("Bundle " + bundleTag + " returned data processing error.");
  }
  request->Dispose();
  // Success keeps the entry; only a failed load goes on to the clean-up. The result was copied
  // earlier, so the disposed request is not asked again.
  if (result == engine::WebRequestResult::Success) co_return;
  // Forgotten before the caller hears of it, so that onError may ask again at once.
  if (const auto found = bundles.find(bundleTag); found != bundles.end() && found->second.operation == operation) {
    bundles.erase(found);
  }
  if (onError) onError();
}

void EngineRemoteBundles::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

void EngineRemoteBundles::LogError(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::EngineModules
