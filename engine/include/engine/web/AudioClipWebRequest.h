#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioType.h"
#include "engine/web/WebRequest.h"

namespace engine {

// Downloads an audio file and decodes it as `type` (see AudioClipDecoder); content that does
// not decode is a DataProcessingError.
class AudioClipWebRequest final : public WebRequest {
 public:
  static std::shared_ptr<AudioClipWebRequest> Get(std::string url, AudioType type);

  AudioType audioType() const { return type_; }
  // The decoded clip after a success, else null. Named after the link's last path segment.
  const std::shared_ptr<AudioClip>& audioClip() const { return audioClip_; }

 private:
  AudioClipWebRequest(std::string url, AudioType type) : WebRequest(std::move(url)), type_(type) {}
  void Decode(std::string_view body) override;

  AudioType type_;
  std::shared_ptr<AudioClip> audioClip_;
};

}  // namespace engine
