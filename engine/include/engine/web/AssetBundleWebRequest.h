#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/web/AssetBundle.h"
#include "engine/web/WebRequest.h"

namespace engine {

// Downloads a bundle file and loads it; a file that does not load is a DataProcessingError.
class AssetBundleWebRequest final : public WebRequest {
 public:
  static std::shared_ptr<AssetBundleWebRequest> Get(std::string url);

  // The loaded bundle after a success, else null. Named after the link's last path segment.
  const std::shared_ptr<AssetBundle>& assetBundle() const { return assetBundle_; }

 private:
  explicit AssetBundleWebRequest(std::string url) : WebRequest(std::move(url)) {}
  void Decode(std::string_view body) override;

  std::shared_ptr<AssetBundle> assetBundle_;
};

}  // namespace engine
