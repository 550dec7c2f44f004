#pragma once
// State shared by every field read of one file: ids, deferred references, error naming.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Asset;
class GameObject;
class Object;

class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  void SetCurrent(std::string label) { current_ = std::move(label); }
  void SetField(std::string_view field) { field_ = field; }

  // Throws SceneLoadError naming the file, the object and the field being read.
  [[noreturn]] void Fail(std::string_view message) const;

  void RegisterId(long long id, Object& object);
  // Calls `assign` with the object of that id once every object exists.
  void Defer(long long id, std::function<void(Object&)> assign);
  void ResolveDeferred();

  // Template roots and assets come from the world's stores.
  GameObject& Template(const std::string& path) const;
  std::shared_ptr<Asset> LoadAsset(const std::string& path) const;

 private:
  struct Pending {
    long long id;
    std::string label;
    std::function<void(Object&)> assign;
  };
  std::string file_;
  std::string current_;
  std::string field_;
  std::unordered_map<long long, Object*> ids_;
  std::vector<Pending> pending_;
};

// Names objects of the tree being copied by local id, everything else by handle.
class SaveContext {
 public:
  void AddLocal(const Object& object, long long id) { local_[&object] = id; }
  // -1 when the object is outside the tree.
  long long LocalId(const Object& object) const {
    auto it = local_.find(&object);
    return it == local_.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<const Object*, long long> local_;
};

}  // namespace engine
