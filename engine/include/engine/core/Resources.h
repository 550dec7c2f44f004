#pragma once
// Assets under the resources folder, by path without extension ("VorlenSDK/RuntimeSettings").
// File format: {"type": "<registered asset type>", "fields": {...}}. Each asset is read once;
// every load and reference yields the same object.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"
#include "engine/core/World.h"

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path folder);

  // Null when no such asset exists or it is not a T.
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(World::Current().resources().Find(path));
  }
  // Every asset of the folder and its subfolders that is a T (or a subclass), in path order.
  // Only files of such a type are read in full; others, and files whose type cannot be told,
  // are passed over (the unreadable ones with a warning), so a stray file stops no loader.
  template <typename T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    const auto isT = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
    for (auto& asset : World::Current().resources().FindAll(folder, isT)) {
      out.push_back(std::static_pointer_cast<T>(std::move(asset)));
    }
    return out;
  }

  // Null when the file does not exist; a file that exists but does not load is a SceneLoadError.
  std::shared_ptr<Asset> Find(std::string_view path);
  // The assets of the folder that `wanted` accepts, judged on an empty asset of each file's type.
  std::vector<std::shared_ptr<Asset>> FindAll(std::string_view folder, bool (*wanted)(const Asset&));
  // As Find, but a missing asset is an error too (references in data).
  std::shared_ptr<Asset> LoadAsset(const std::string& path);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::shared_ptr<Asset> Read(const std::string& path, const nlohmann::json& document);
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache_;
};

}  // namespace engine
