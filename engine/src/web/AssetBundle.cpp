/*
 * Builds named assets from the bytes of a bundle and holds them until it is unloaded.
 * LoadFromMemory splits the bytes into entries, and MakeAsset turns each into an asset through the
 * type registry and its JSON data. An entry that fails throws, so the caller gets a complete
 * bundle or none.
 */
#include "engine/web/AssetBundle.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/web/AssetBundleFormat.h"
#include "engine/web/ContentDecodeError.h"

namespace engine {
namespace {

std::shared_ptr<Asset> MakeAsset(const AssetBundleEntry& entry, const std::string& bundleName) {
  const std::string label = "bundle " + bundleName + ", entry " + entry.name;
  const TypeInfo* type = TypeRegistry::Global().Find(entry.type);
  if (type == nullptr || type->kind() != TypeInfo::Kind::Asset) {
    throw ContentDecodeError(label + ": unknown asset type '" + entry.type + "'");
  }
  // Depth is checked on the raw text, before the parser builds nested values from it.
  if (JsonNesting::Exceeds(entry.data)) throw ContentDecodeError(label + ": the data nests too deeply");
  const nlohmann::json fields = nlohmann::json::parse(entry.data, nullptr, /*allow_exceptions=*/false);
  // With exceptions turned off, the parser reports bad input as a discarded value.
  if (fields.is_discarded()) throw ContentDecodeError(label + ": the data is not JSON");
  std::shared_ptr<Asset> asset = type->CreateAsset();
  asset->SetName(entry.name);
  LoadContext ctx(label);
  try {
    type->fields().ReadAll(*asset, fields, ctx);
    // Kept inside the try so that failures in the deferred step also reach the caller as
    // ContentDecodeError.
    ctx.ResolveDeferred();
  } catch (const SceneLoadError& failure) {
    throw ContentDecodeError(failure.what());
  } catch (const nlohmann::json::exception& failure) {
    throw ContentDecodeError(label + ": " + failure.what());
  }
  return asset;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::string name) {
  const std::vector<AssetBundleEntry> entries = AssetBundleFormat::Read(bytes);
  auto bundle = std::make_shared<AssetBundle>();
  for (const AssetBundleEntry& entry : entries) bundle->assets_.emplace(entry.name, MakeAsset(entry, name));
  // The name is moved only now because the loop above still uses it in error labels.
  bundle->SetName(std::move(name));
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& entry : assets_) names.push_back(entry.first);
  return names;
}

void AssetBundle::Unload(bool unloadAllObjects) {
  if (!unloadAllObjects) {
    // The bundle keeps its references, so assets already handed out stay alive though they can no
    // longer be found by name. A later Unload(true) drops them.
    for (auto& entry : assets_) keptAfterUnload_.push_back(std::move(entry.second));
  } else {
    // Only the bundle's share is given up; an asset that another shared_ptr holds lives on.
    keptAfterUnload_.clear();
  }
  assets_.clear();
  unloaded_ = true;
}

}  // namespace engine
