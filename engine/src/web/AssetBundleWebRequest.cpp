/*
 * Turns a downloaded body into an AssetBundle loaded from memory and named after the last path
 * segment of the link.
 */
#include "engine/web/AssetBundleWebRequest.h"

#include "WebLink.h"

namespace engine {

std::shared_ptr<AssetBundleWebRequest> AssetBundleWebRequest::Get(std::string url) {
  return std::shared_ptr<AssetBundleWebRequest>(new AssetBundleWebRequest(std::move(url)));
}

void AssetBundleWebRequest::Decode(std::string_view body) {
  assetBundle_ = AssetBundle::LoadFromMemory(body, WebLink::LastSegment(url()));
}

}  // namespace engine
