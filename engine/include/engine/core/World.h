#pragma once
// One running program: its scenes, the persistent set, templates, time, routines and the
// frame loop. Game code reaches the current world through the static facades (Time,
// SceneManager, GameObject::Find, Destroy, ...); tests create one world per test.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/app/CursorState.h"
#include "engine/app/ScreenState.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/CallbackBoundary.h"
#include "engine/core/Clock.h"
#include "engine/core/Invoker.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputState.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Resources;
class Transform;

struct WorldOptions {
  // The project data folder (scenes, templates, resources).
  std::filesystem::path assetsDir{};
  // Real time; a manual clock when absent, so runs are repeatable.
  std::unique_ptr<Clock> clock{};
  std::uint64_t seed = 0;
  ApplicationSettings application{};
  // The preference store; an in-memory one when absent.
  std::unique_ptr<KeyValueStore> store{};
};

class World {
 public:
  explicit World(WorldOptions options);
  // Ends the application if End has not: quit callbacks, then every object is destroyed with its callbacks.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  TimeState& time() { return time_; }
  Clock& clock() { return *clock_; }
  RoutineScheduler& routines() { return routines_; }
  CallbackBoundary& callbacks() { return callbacks_; }
  Invoker& invoker() { return invoker_; }
  Resources& resources() { return *resources_; }
  InputState& input() { return input_; }
  ApplicationState& application() { return application_; }
  ScreenState& screen() { return screen_; }
  CursorState& cursor() { return cursor_; }
  KeyValueStore& store() { return *store_; }
  const std::filesystem::path& assetsDir() const { return assetsDir_; }

  // Ends the application now, while what the objects' destroy steps use (services, providers)
  // still stands: quit callbacks, then every object is destroyed with its callbacks. Once only;
  // no frame runs after it.
  void End();

  // One frame, reading real time from the clock.
  void Frame();
  // Advances the manual clock by `realDelta` seconds and runs one frame (tests, headless).
  void Step(double realDelta);

  // --- scenes ---
  // Reads Scenes/BuildList.json; the first entry is the first scene.
  const std::vector<std::string>& buildList() const { return buildList_; }
  // Loads a scene at once (start-up and tests); during a frame use SceneManager.
  void LoadSceneNow(std::string_view name);
  void RequestSceneLoad(int buildIndex);
  std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(int buildIndex);
  int BuildIndexOf(std::string_view name) const;
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // The root object of a template file under the assets folder (e.g. "Prefabs/Monster"), loaded once
  // and kept for the world's life: destroying a template object is refused with an error.
  GameObject& Template(std::string_view path);

  // --- objects ---
  GameObject& CreateObject(std::string name);
  void Destroy(Object& object, float delaySeconds);
  // Moves the object's whole tree, from its root, into the persistent set.
  void DontDestroyOnLoad(GameObject& object);
  GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent);
  GameObject& Instantiate(const GameObject& original, Transform* parent);
  // Every live object of the loaded scenes and the persistent set, in scene order.
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;

  // --- application events ---
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  void AddSystem(WorldSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(WorldSystem& system);
  // Replaces the single GUI pass of each frame, e.g. with one pass per input event.
  void SetGuiPassRunner(std::function<void(const std::function<void()>& runOnGui)> runner);
  void RunOnGuiCallbacks();

  // --- called by GameObject, Transform and Behaviour ---
  // An object joins the scene of its new parent, so a tree never spans two scenes.
  void OnReparented(GameObject& object);
  void OnAttached(GameObject& object, Behaviour& behaviour);
  void OnActivated(GameObject& object);
  void OnDeactivated(GameObject& object);
  void OnBehaviourEnabled(Behaviour& behaviour);
  void OnBehaviourDisabled(Behaviour& behaviour);
  // Places freshly loaded objects into a scene and runs their creation steps, all before any start.
  void AdoptAndActivate(Scene& scene, std::vector<std::unique_ptr<GameObject>> objects);

 private:
  enum ListKind { kUpdate, kFixedUpdate, kLateUpdate, kOnGUI, kListCount };

  void List(Behaviour& behaviour);
  void Unlist(Behaviour& behaviour);
  void SetDead(Behaviour& behaviour);
  void Wake(Behaviour& behaviour);
  void EnableLive(Behaviour& behaviour);
  void RunStarts();
  void RunList(ListKind kind, const char* stepName);
  void CompactLists();
  void RunFixedSteps();
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void TearDown(GameObject& object);
  // Disables a live behaviour, ends its routines and delayed calls, destroys it if it woke.
  void EndBehaviour(Behaviour& behaviour);
  void MoveToScene(GameObject& root, Scene& to);
  void RunTimedDestroys();
  void FinishSceneSwitch();
  void ClearScene(Scene& scene);
  std::vector<std::unique_ptr<GameObject>> ParseSceneFile(int buildIndex);
  void BroadcastToLive(const std::function<void(Behaviour&)>& call);

  std::filesystem::path assetsDir_;
  std::unique_ptr<Clock> clock_;
  TimeState time_;
  double lastRealTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  CallbackBoundary callbacks_;
  RoutineScheduler routines_;
  Invoker invoker_;
  std::unique_ptr<Resources> resources_;
  InputState input_;
  ApplicationState application_;
  ScreenState screen_;
  CursorState cursor_;
  std::unique_ptr<KeyValueStore> store_;

  std::vector<std::string> buildList_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> templates_;
  std::unordered_map<std::string, GameObject*> templateRoots_;

  struct ListEntry {
    Behaviour* behaviour;  // null once unlisted, until the lists are compacted
    void (*step)(Behaviour&);
  };
  std::vector<ListEntry> lists_[kListCount];
  bool listsDirty_ = false;
  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> destroyQueue_;
  struct TimedDestroy {
    ObjectId object;
    double due;
  };
  std::vector<TimedDestroy> timedDestroys_;

  struct PendingLoad {
    int buildIndex = -1;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
    std::vector<std::unique_ptr<GameObject>> parsed;
    bool parsedReady = false;
  };
  std::unique_ptr<PendingLoad> pendingLoad_;

  std::vector<WorldSystem*> systems_;
  std::function<void(const std::function<void()>&)> guiPassRunner_;
  bool hasFocus_ = true;
  bool paused_ = false;
  bool ended_ = false;
  World* previous_ = nullptr;
};

}  // namespace engine
