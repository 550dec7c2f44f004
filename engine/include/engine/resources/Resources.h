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

#include "engine/core/World.h"
#include "engine/resources/Asset.h"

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
  template <typename T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& asset : World::Current().resources().FindAll(folder)) {
      if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
    }
    return out;
  }

  // Null when the file does not exist; a file that exists but does not load is a SceneLoadError.
  std::shared_ptr<Asset> Find(std::string_view path);
  std::vector<std::shared_ptr<Asset>> FindAll(std::string_view folder);
  // As Find, but a missing asset is an error too (references in data).
  std::shared_ptr<Asset> LoadAsset(const std::string& path);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::shared_ptr<Asset> Read(const std::string& path, const std::filesystem::path& file);
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache_;
};

}  // namespace engine
