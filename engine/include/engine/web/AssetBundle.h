#pragma once
// Named assets that arrived together in one bundle file. Every asset is made when the bundle is
// loaded, so a bundle that loads holds nothing broken; each load by name hands out the same
// shared object.
//
// Assets are shared, so unloading cannot pull one away from a holder. Unload(false) keeps the
// assets made here alive for as long as the bundle object lives, so handles to them stay valid;
// Unload(true) lets go of them at once, and any that nobody else holds is destroyed. Either way
// the bundle answers no more loads. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AssetBundle final : public Asset {
 public:
  // Reads the bytes and makes every entry's asset; throws ContentDecodeError naming the entry
  // that fails. Entries name registered asset types and hold their fields as JSON text, as an
  // asset file's "fields" does, so the current world's resources answer references by path.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::string name);

  bool Contains(std::string_view assetName) const { return assets_.find(assetName) != assets_.end(); }
  // In name order; empty once unloaded.
  std::vector<std::string> GetAllAssetNames() const;
  // Null when there is no such asset, it is not a T, or the bundle was unloaded.
  template <typename T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
    auto it = assets_.find(assetName);
    return it == assets_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }
  // Every asset that is a T, in name order.
  template <typename T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& [assetName, asset] : assets_) {
      if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
    }
    return out;
  }

  void Unload(bool unloadAllObjects);
  bool isUnloaded() const { return unloaded_; }

 private:
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
  std::vector<std::shared_ptr<Asset>> keptAfterUnload_;
  bool unloaded_ = false;
};

}  // namespace engine
