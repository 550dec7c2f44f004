#pragma once
// Files from the application's streaming-assets folder through the engine's web requests. Only
// audio clips are served; text, texture, sprite and JSON requests are never answered.
//
// A relative path must stay inside the folder: one that is rooted, names a drive or a scheme, or
// climbs out is refused with an error line and onError, before any request. Loads run as
// routines on the dispatcher, which must not outlive this module while one runs.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/Interfaces/Remote/IRemoteStreaming.h"
#include "Runtime/Modules/Engine/Remote/StreamingAudioClip.h"
#include "engine/core/Routine.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineRemoteStreaming final : public Interfaces::IRemoteStreaming {
 public:
  EngineRemoteStreaming(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                        std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);

  void ResolveStreamingAudioClip(const std::string& relativePath,
                                 std::function<void(std::shared_ptr<engine::AudioClip>)> onSuccess,
                                 std::function<void()> onError) override;
  void ResolveStreamingText(const std::string&, std::function<void(std::vector<std::string>)>,
                            std::function<void()>) override {}
  void ResolveStreamingTexture2D(const std::string&, std::function<void(std::shared_ptr<engine::Texture2D>)>,
                                 std::function<void()>) override {}
  void ResolveStreamingSprite(const std::string&, std::function<void(std::shared_ptr<engine::Sprite>)>,
                              std::function<void()>) override {}
  void ResolveStreamingJSONText(const std::string&, std::function<void(const std::string&)>,
                                std::function<void()>) override {}

 private:
  engine::Routine ResolveAudioClipRoutine(std::string relativePath,
                                          std::function<void(std::shared_ptr<engine::AudioClip>)> onSuccess,
                                          std::function<void()> onError);
  void Log(std::string message);
  void LogError(std::string message);

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
  // Clips are not kept (see the folder's README), so this stays empty and every request loads.
  std::map<std::string, StreamingAudioClip> audioClipDictionary;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineRemoteStreaming>) {
  return "brenwick5.VorlenGames.EngineModules.EngineRemoteStreaming";
}

}  // namespace brenwick5::VorlenGames::EngineModules
