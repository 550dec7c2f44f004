#pragma once
// Asset bundles by link through the engine's web requests, kept by tag until released. A tag is
// loaded once at a time: while its load runs, further requests for it get an error line and no
// answer. A load that fails forgets the tag, so it can be asked for again.
//
// Loads run as routines on the dispatcher, which must not outlive this module while one runs.
// Only http, https and file links are loaded; anything else is refused before any request.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Interfaces/Remote/IRemoteBundles.h"
#include "Runtime/Modules/Engine/Remote/Bundle.h"
#include "engine/core/Routine.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineRemoteBundles final : public Interfaces::IRemoteBundles {
 public:
  EngineRemoteBundles(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                      std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);

  void ResolveBundle(const std::string& bundleTag, const std::string& bundleURL,
                     std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                     std::function<void()> onError) override;
  void ReleaseBundle(const std::string& bundleTag, bool unloadAllObjects) override;

 private:
  engine::Routine BundleLoadingRoutine(std::string bundleTag, std::string bundleURL,
                                       std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                                       std::function<void()> onError);
  void Log(std::string message);
  void LogError(std::string message);

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
  std::map<std::string, Bundle> bundles;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineRemoteBundles>) {
  return "brenwick5.VorlenGames.EngineModules.EngineRemoteBundles";
}

}  // namespace brenwick5::VorlenGames::EngineModules
