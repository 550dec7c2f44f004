/*
 * Holds game objects by unique_ptr, so destroying a scene destroys the objects still in it. World,
 * as a friend, can reach the list directly, while other callers get read-only access through
 * objects().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Owns its objects; their order is creation order, which is the order of their steps.
class Scene {
 public:
  enum class Kind { Loaded, Persistent, Templates };

  Scene(std::string name, std::string path, int buildIndex, Kind kind);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int buildIndex() const { return buildIndex_; }
  Kind kind() const { return kind_; }
  // Persistent counts as loaded as well; only a Templates scene answers false.
  bool isLoaded() const { return kind_ != Kind::Templates; }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class World;
  std::string name_;
  std::string path_;
  int buildIndex_;
  Kind kind_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
