/*
 * Keeps the requested AudioType until the body arrives, then decodes it into an AudioClip named
 * after the last path segment of the link.
 */
#include "engine/web/AudioClipWebRequest.h"

#include "WebLink.h"
#include "engine/web/AudioClipDecoder.h"

namespace engine {

std::shared_ptr<AudioClipWebRequest> AudioClipWebRequest::Get(std::string url, AudioType type) {
  return std::shared_ptr<AudioClipWebRequest>(new AudioClipWebRequest(std::move(url), type));
}

void AudioClipWebRequest::Decode(std::string_view body) {
  audioClip_ = AudioClipDecoder::Decode(body, type_, WebLink::LastSegment(url()));
}

}  // namespace engine
