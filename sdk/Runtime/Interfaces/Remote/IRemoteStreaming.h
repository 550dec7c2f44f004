#pragma once
// Files from the streaming-assets folder by relative path, as clips, text lines, textures,
// sprites or JSON objects. ResolveStreamingJSON<T> decodes through nlohmann::json, so a caller
// includes <nlohmann/json.hpp>, beside T's from_json.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Runtime/Support/EngineTypes.h"

namespace brenwick5::VorlenGames::Interfaces {

class IRemoteStreaming {
 public:
  virtual ~IRemoteStreaming() = default;

  virtual void ResolveStreamingAudioClip(const std::string& relativePath,
                                         std::function<void(std::shared_ptr<engine::AudioClip>)> onSuccess,
                                         std::function<void()> onError) = 0;
  virtual void ResolveStreamingText(const std::string& relativePath,
                                    std::function<void(std::vector<std::string>)> onSuccess,
                                    std::function<void()> onError) = 0;
  virtual void ResolveStreamingTexture2D(const std::string& relativePath,
                                         std::function<void(std::shared_ptr<engine::Texture2D>)> onSuccess,
                                         std::function<void()> onError) = 0;
  virtual void ResolveStreamingSprite(const std::string& relativePath,
                                      std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess,
                                      std::function<void()> onError) = 0;

  // Json is a parameter only so that the JSON library is compiled where this is called.
  template <typename TSerializable, typename Json = nlohmann::json>
  void ResolveStreamingJSON(const std::string& relativePath, std::function<void(TSerializable)> onSuccess,
                            std::function<void()> onError) {
    std::function<void(const std::string&)> onText;
    if (onSuccess) {
      onText = [onSuccess = std::move(onSuccess)](const std::string& jsonText) {
        onSuccess(Json::parse(jsonText).template get<TSerializable>());
      };
    }
    ResolveStreamingJSONText(relativePath, std::move(onText), std::move(onError));
  }

  // The text side of ResolveStreamingJSON: onSuccess (when given) receives the file's JSON text.
  virtual void ResolveStreamingJSONText(const std::string& relativePath,
                                        std::function<void(const std::string&)> onSuccess,
                                        std::function<void()> onError) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IRemoteStreaming>) {
  return "brenwick5.VorlenGames.Interfaces.IRemoteStreaming";
}

}  // namespace brenwick5::VorlenGames::Interfaces
