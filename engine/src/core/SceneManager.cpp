/*
 * Passes scene queries and load requests to the current World, turning a scene name into its build
 * index first. A load is only recorded here and carried out at the end of a World frame, so the
 * old scene is still active when these calls return.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"

namespace engine {
namespace {

// An unknown name throws before the World is asked for anything, so a load that is already pending
// stays in place.
int RequireIndex(std::string_view name) {
  const int index = World::Current().BuildIndexOf(name);
  if (index < 0) throw std::invalid_argument("Scene '" + std::string(name) + "' is not in the build list.");
  return index;
}

}  // namespace

void SceneManager::LoadScene(std::string_view name) { World::Current().RequestSceneLoad(RequireIndex(name)); }
void SceneManager::LoadScene(int buildIndex) { World::Current().RequestSceneLoad(buildIndex); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return World::Current().RequestSceneLoadAsync(RequireIndex(name));
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return World::Current().RequestSceneLoadAsync(buildIndex);
}
Scene& SceneManager::GetActiveScene() { return World::Current().activeScene(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(World::Current().buildList().size()); }

}  // namespace engine
