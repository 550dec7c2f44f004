/*
 * Loads audio clips from the streaming-assets folder and hands them to the caller's callback. A
 * request first has its path checked, then runs as a dispatcher routine that builds the full path,
 * awaits the web request and calls onSuccess or onError. Progress and failures are published as
 * logger events.
 */
#include "Runtime/Modules/Engine/Remote/EngineRemoteStreaming.h"

#include <filesystem>
#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Engine/Remote/StreamingExtensions.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"
#include "engine/core/Application.h"
#include "engine/web/AudioClipWebRequest.h"

namespace brenwick5::VorlenGames::EngineModules {

EngineRemoteStreaming::EngineRemoteStreaming(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                             std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher)
    : eventAggregator(std::move(eventAggregator)), eventDispatcher(std::move(eventDispatcher)) {
  // The parameters were moved from above, so only the members can show whether a null was passed
  // in.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->eventDispatcher) throw Support::ArgumentNullException("eventDispatcher");
}

void EngineRemoteStreaming::ResolveStreamingAudioClip(const std::string& relativePath,
                                                      std::function<void(std::shared_ptr<engine::AudioClip>)> onSuccess,
                                                      std::function<void()> onError) {
  // Checked before the lookup and the join: "a/../../b" goes to depth 1, 0, then -1 and is
  // refused, while "a/../b" passes.
  if (!StreamingExtensions::StaysInsideFolder(relativePath)) {
    LogError("AudioClip " + relativePath + " is not a path inside the streaming assets folder; it is not loaded.");
    if (onError) onError();
    return;
  }
  if (const auto found = audioClipDictionary.find(relativePath); found != audioClipDictionary.end()) {
    if (found->second.audioClip) {
      Log("Return existing AudioClip " + relativePath + " from buffer.");
      if (onSuccess) onSuccess(found->second.audioClip);
    } else {
      LogError("AudioClip " + relativePath + " is in progress of loading.");
    }
    return;
  }
  // Two overlapping requests for one path each start their own load, and each gets its own
  // callback.
  eventDispatcher->StartRoutine(ResolveAudioClipRoutine(relativePath, std::move(onSuccess), std::move(onError)));
}

// Parameters are by value because the frame still needs them after the wait, when the caller's
// arguments may be gone.
engine::Routine EngineRemoteStreaming::ResolveAudioClipRoutine(
    std::string relativePath, std::function<void(std::shared_ptr<engine::AudioClip>)> onSuccess,
    std::function<void()> onError) {
  Log("Loading AudioClip " + relativePath + ".");
  // Joining with a rooted path would discard the folder on the left, so this relies on the check
  // in ResolveStreamingAudioClip.
  const std::string filePath = (std::filesystem::path(engine::Application::streamingAssetsPath()) / relativePath).string();
  const auto request = engine::AudioClipWebRequest::Get(filePath, StreamingExtensions::DetermineAudioType(filePath));
  co_await request->SendWebRequest();

  if (request->result() == engine::WebRequestResult::Success) {
    Log("AudioClip " + relativePath + " loaded successfully.");
    // The callback runs before Dispose, while the request still holds the clip.
    if (onSuccess) onSuccess(request->audioClip());
  } else {
    LogError(Support::Format("AudioClip {0} returned {1}.", relativePath,
                             engine::WebRequestResultName(request->result())));
    if (onError) onError();
  }
  request->Dispose();
}

void EngineRemoteStreaming::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

void EngineRemoteStreaming::LogError(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::EngineModules
