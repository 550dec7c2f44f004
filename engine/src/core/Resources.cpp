/*
 * Loads assets from JSON files under one folder and shares them through a cache keyed by path
 * without extension. Find and LoadAsset fetch a single path, FindAll gathers the wanted assets
 * below a folder, and new documents go through Read. Read creates the asset from its registered
 * type, caches it, then fills in its fields and references.
 */
#include "engine/core/Resources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/console/Debug.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Asset paths are relative and stay inside the resources folder.
bool IsSafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : std::filesystem::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

std::string Label(const std::string& path) { return "Resources/" + path; }

}  // namespace

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::shared_ptr<Asset> Resources::Find(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  if (!IsSafeRelative(path)) return nullptr;
  const std::filesystem::path file = folder_ / (std::string(path) + ".json");
  // With an error code the check does not throw; a file that cannot be examined counts as absent.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  const std::string key(path);
  return Read(key, SceneLoader::ReadJsonFile(file, Label(key)));
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
  // Null means the path was refused or no such file exists. A file that exists but is malformed
  // has already thrown inside Find.
  auto asset = Find(path);
  if (!asset) throw SceneLoadError("no asset '" + path + "' in " + folder_.string());
  return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::FindAll(std::string_view folder, bool (*wanted)(const Asset&)) {
  std::vector<std::shared_ptr<Asset>> out;
  // An empty folder name stands for the whole resources folder, so it skips the path check that
  // would refuse it.
  if (!folder.empty() && !IsSafeRelative(folder)) return out;
  const std::filesystem::path root = folder_ / folder;
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) return out;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Builds the same key Find uses: "enemies/orc.json" below the folder becomes "enemies/orc",
    // with forward slashes on every platform.
    std::filesystem::path relative = std::filesystem::relative(entry.path(), folder_);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) {
    // Checked on every turn, since reading one asset may already have loaded a later one by
    // reference.
    if (auto it = cache_.find(p); it != cache_.end()) {
      if (wanted(*it->second)) out.push_back(it->second);
      continue;
    }
    Json document;
    try {
      document = SceneLoader::ReadJsonFile(folder_ / (p + ".json"), Label(p));
    } catch (const SceneLoadError& e) {
      Debug::LogWarning(std::string(e.what()) + "; passed over");
      continue;
    }
    const TypeInfo* type = nullptr;
    if (document.is_object() && document.contains("type") && document["type"].is_string()) {
      type = TypeRegistry::Global().Find(document["type"].get<std::string>());
    }
    if (type == nullptr || type->kind() != TypeInfo::Kind::Asset) {
      Debug::LogWarning(Label(p) + ": names no asset type; passed over");
      continue;
    }
    // The filter sees a throwaway instance whose fields are not read, so it must judge by type
    // alone. Unwanted files are neither read in full nor cached.
    if (!wanted(*type->CreateAsset())) continue;
    out.push_back(Read(p, document));
  }
  return out;
}

std::shared_ptr<Asset> Resources::Read(const std::string& path, const Json& document) {
  LoadContext ctx(Label(path));
  if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) {
    ctx.Fail("expected {\"type\": name, \"fields\": {...}}");
  }
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() != "type" && it.key() != "fields") ctx.Fail("unknown key '" + it.key() + "'");
  }
  const std::string typeName = document["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Global().Find(typeName);
  if (type == nullptr || type->kind() != TypeInfo::Kind::Asset) ctx.Fail("unknown asset type '" + typeName + "'");
  std::shared_ptr<Asset> asset = type->CreateAsset();
  asset->path_ = path;
  asset->SetName(std::filesystem::path(path).filename().string());
  // Cached before its fields are read, so assets that refer to each other resolve.
  cache_[path] = asset;
  try {
    if (document.contains("fields")) type->fields().ReadAll(*asset, document["fields"], ctx);
    ctx.ResolveDeferred();
  } catch (...) {
    // Drops the half-read asset, so the next request reads the file again instead of returning it.
    cache_.erase(path);
    throw;
  }
  return asset;
}

}  // namespace engine
