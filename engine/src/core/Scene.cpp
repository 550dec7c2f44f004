/*
 * Holds a scene's identity and lists its top-level objects, meaning those without a parent that
 * are not marked torn_. The returned pointers do not own the objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, std::string path, int buildIndex, Kind kind)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex), kind_(kind) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (o->transform().parent() == nullptr && !o->torn_) roots.push_back(o.get());
  }
  return roots;
}

}  // namespace engine
