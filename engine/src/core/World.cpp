/*
 * Runs the engine: it owns the scenes and advances time, callbacks, destruction and scene switches
 * one frame at a time. A behaviour passes through Wake, EnableLive and RunStarts before it enters
 * the per-frame lists, and leaves them through SetDead. Destroys and scene loads are only queued
 * while callbacks run and are carried out at fixed points, so objects are not freed under a
 * running pass. Queues hold object ids and look them up again, which skips objects that are gone
 * by then.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/console/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneLoadError.h"
#include "engine/math/Random.h"
#include "engine/prefs/MemoryKeyValueStore.h"

namespace engine {
namespace {

using Json = nlohmann::json;
World* current = nullptr;

// Builds a separate list, so a callback may add components while a caller walks the result.
std::vector<Behaviour*> BehavioursOf(const GameObject& object) {
  std::vector<Behaviour*> out;
  for (const auto& c : object.components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
  }
  return out;
}

void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}

std::vector<std::string> ReadBuildList(const std::filesystem::path& assetsDir) {
  const auto file = assetsDir / "Scenes" / "BuildList.json";
  std::error_code ec;
  // A missing file means an empty build list, while a file with the wrong shape throws. The error
  // code overload keeps the check itself from throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  const Json document = SceneLoader::ReadJsonFile(file, "Scenes/BuildList.json");
  std::vector<std::string> names;
  if (!document.is_object() || !document.contains("scenes") || !document["scenes"].is_array()) {
    throw SceneLoadError("Scenes/BuildList.json: expected {\"scenes\": [names]}");
  }
  // The position in this array becomes the build index, starting at 0.
  for (const Json& name : document["scenes"]) {
    if (!name.is_string()) throw SceneLoadError("Scenes/BuildList.json: scene names are strings");
    names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace

World::World(WorldOptions options)
    : assetsDir_(std::move(options.assetsDir)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<ManualClock>()),
      routines_(time_, callbacks_),
      invoker_(callbacks_),
      resources_(std::make_unique<Resources>(assetsDir_ / "Resources")),
      application_(ApplicationState::FromSystem(std::move(options.application))),
      store_(options.store ? std::move(options.store) : std::make_unique<MemoryKeyValueStore>()),
      buildList_(ReadBuildList(assetsDir_)),
      active_(std::make_unique<Scene>("Untitled", "", -1, Scene::Kind::Loaded)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", "", -1, Scene::Kind::Persistent)),
      templates_(std::make_unique<Scene>("Templates", "", -1, Scene::Kind::Templates)) {
  // Done after the members are built, so a throw from a bad build list leaves the previous world
  // current.
  previous_ = current;
  current = this;
  Random::InitState(options.seed);
  // The first frame measures its delta from here rather than from the clock's zero.
  lastRealTime_ = clock_->Now();
  time_.realtimeSinceStartup = 0.0;
}

// Worlds nest like a stack: each restores the one before it, so they must be destroyed in reverse
// order of creation.
World::~World() {
  End();
  current = previous_;
}

void World::End() {
  if (ended_) return;
  // Set before the quit callbacks, so a nested call to End returns at once.
  ended_ = true;
  BroadcastToLive([this](Behaviour& b) { callbacks_.Run(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
  pendingLoad_.reset();
  // A destroy callback of the persistent set may create objects in the loaded scene.
  do {
    ClearScene(*active_);
    ClearScene(*persistent_);
  } while (!active_->GetRootGameObjects().empty());
  // Templates never woke up: they go without callbacks.
  templates_->objects_.clear();
}

World& World::Current() {
  if (current == nullptr) throw std::logic_error("No engine world exists.");
  return *current;
}

bool World::HasCurrent() { return current != nullptr; }

// ---------------------------------------------------------------------------------------------
// The frame

void World::RunList(ListKind kind, const char* stepName) {
  // Indexing, not iterators: steps may list behaviours (appended, not run this pass) and
  // unlist others (left as null until the end of the frame). The handler sits outside the loop,
  // so the loop itself carries no exception bookkeeping; after a throw it resumes past the thrower.
  auto& list = lists_[kind];
  const std::size_t count = list.size();
  std::size_t i = 0;
  while (i < count) {
    Behaviour* current = nullptr;
    try {
      for (; i < count; ++i) {
        // Copied, because a step that lists a behaviour can grow the vector and move its elements.
        const ListEntry entry = list[i];
        if (entry.behaviour == nullptr) continue;
        current = entry.behaviour;
        entry.step(*current);
      }
    } catch (...) {
      callbacks_.Report(*current, stepName, std::current_exception());
      // With five entries and a throw at index 2, the error is reported and the pass goes on with
      // 3 and 4. Without this step the same entry would throw again without end.
      ++i;
    }
  }
}


void World::Step(double realDelta) {
  auto* manual = dynamic_cast<ManualClock*>(clock_.get());
  if (manual == nullptr) throw std::logic_error("World::Step needs a manual clock.");
  manual->Advance(realDelta);
  Frame();
}

void World::Frame() {
  if (ended_) throw std::logic_error("World::Frame after World::End.");
  const double now = clock_->Now();
  // A clock that runs backwards gives a delta of zero, so time does not go back.
  const double realDelta = std::max(0.0, now - lastRealTime_);
  lastRealTime_ = now;
  ++time_.frameCount;
  time_.realtimeSinceStartup += realDelta;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.unscaledTime += realDelta;
  // The cap comes before the scale: a real delta of 0.5 with a maximum of 0.1 and a scale of 2
  // gives 0.2. The unscaled values keep the full 0.5.
  time_.deltaTime = std::min(static_cast<float>(realDelta), time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  input_.BeginFrame();
  for (WorldSystem* s : systems_) s->BeginFrame();
  // New behaviours get Start before their first fixed step. The second call below serves those
  // enabled during the fixed steps, so they still get Update in this frame.
  RunStarts();
  RunFixedSteps();
  RunStarts();
  RunList(kUpdate, "Update");
  routines_.StepAll();
  invoker_.RunDue(time_.time);
  RunTimedDestroys();
  for (WorldSystem* s : systems_) s->AfterUpdate();
  RunList(kLateUpdate, "LateUpdate");
  for (WorldSystem* s : systems_) s->Render();
  if (guiPassRunner_) {
    guiPassRunner_([this] { RunOnGuiCallbacks(); });
  } else {
    RunOnGuiCallbacks();
  }
  // Objects destroyed in this frame are torn down and freed here, before a scene switch clears
  // what is left.
  FlushDestroyed();
  FinishSceneSwitch();
  // Comes last to drop the entries emptied by the two calls above as well. No list pass is running
  // at this point, so slots may shift.
  CompactLists();
}

void World::RunFixedSteps() {
  // Fixed steps follow scaled time, so none run while time is frozen.
  fixedAccumulator_ += time_.deltaTime;
  // Read once, so a callback that changes the fixed delta affects the next frame's loop, not this
  // one.
  const double step = time_.fixedDeltaTime;
  // With a step of 0.02 and a delta of 0.05, two steps run and 0.01 carries over to the next
  // frame. The small tolerance keeps rounding from delaying a step that is due.
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    // Switches Time to the fixed clock for the callbacks and systems below.
    time_.inFixedStep = true;
    RunList(kFixedUpdate, "FixedUpdate");
    for (WorldSystem* s : systems_) s->FixedStep();
    time_.inFixedStep = false;
    // Flushing after each step keeps objects destroyed in one step out of the next.
    FlushDestroyed();
  }
}

void World::RunOnGuiCallbacks() {
  RunList(kOnGUI, "OnGUI");
}

void World::SetGuiPassRunner(std::function<void(const std::function<void()>&)> runner) {
  guiPassRunner_ = std::move(runner);
}

void World::RemoveSystem(WorldSystem& system) { std::erase(systems_, &system); }

void World::CompactLists() {
  if (!listsDirty_) return;
  listsDirty_ = false;
  for (int k = 0; k < kListCount; ++k) {
    auto& list = lists_[k];
    std::erase_if(list, [](const ListEntry& e) { return e.behaviour == nullptr; });
    // Slots have moved, so stored indices must follow: in A, null, C the index of C goes from 2 to
    // 1. With a stale index, Unlist would clear the wrong slot.
    for (std::size_t i = 0; i < list.size(); ++i) list[i].behaviour->listIndex_[k] = static_cast<std::uint32_t>(i);
  }
}

// A behaviour enters just the lists it has a step for and remembers its slot in each, so Unlist
// needs no search. Appending makes list order the run order.
void World::List(Behaviour& b) {
  if (b.listed_) return;
  b.listed_ = true;
  for (int k = 0; k < kListCount; ++k) {
    if (b.steps_ == nullptr || b.steps_->steps[k] == nullptr) continue;
    b.listIndex_[k] = static_cast<std::uint32_t>(lists_[k].size());
    lists_[k].push_back({&b, b.steps_->steps[k]});
  }
}

// Callers do this before OnDisable, so disabling again from inside that callback finds live_ false
// and stops.
void World::SetDead(Behaviour& b) {
  b.live_ = false;
  Unlist(b);
}

void World::Unlist(Behaviour& b) {
  if (!b.listed_) return;
  b.listed_ = false;
  for (int k = 0; k < kListCount; ++k) {
    if (b.steps_ == nullptr || b.steps_->steps[k] == nullptr) continue;
    // Cleared rather than erased, since a pass may be walking this list and the other behaviours'
    // stored slots must stay right.
    lists_[k][b.listIndex_[k]].behaviour = nullptr;
  }
  listsDirty_ = true;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void World::Wake(Behaviour& b) {
  if (b.awoken_) return;
  // Set before the call, so Awake runs once even if it leads back here.
  b.awoken_ = true;
  callbacks_.Run(b, "Awake", [&] { b.Awake(); });
}

void World::EnableLive(Behaviour& b) {
  // Behaviours join the per-frame lists once started, so the lists need no start check.
  b.live_ = true;
  // A behaviour that was started earlier returns to the lists at once and does not get Start
  // again.
  if (b.started_) List(b);
  callbacks_.Run(b, "OnEnable", [&] { b.OnEnable(); });
  // Checked after OnEnable, which may have disabled the behaviour again. The queued flag prevents
  // a second entry when it is switched off and on before Start.
  if (!b.started_ && !b.startQueued_ && b.isActiveAndEnabled()) {
    b.startQueued_ = true;
    startQueue_.push_back(b.id());
  }
}

void World::OnAttached(GameObject& object, Behaviour& b) {
  // Awake does not depend on the enabled flag; only the enabling below does. live_ is tested
  // afterwards because Awake may already have enabled the behaviour.
  Wake(b);
  if (b.enabled_ && object.activeInHierarchy() && !b.live_) EnableLive(b);
}

void World::OnActivated(GameObject& object) {
  for (Behaviour* b : BehavioursOf(object)) {
    if (!object.activeInHierarchy()) return;  // a creation step switched the object off again
    Wake(*b);
    // An earlier callback in this loop may already have made this behaviour live, and a second
    // OnEnable must not follow.
    if (b->enabled_ && object.activeInHierarchy() && !b->live_) EnableLive(*b);
  }
}

void World::OnDeactivated(GameObject& object) {
  for (Behaviour* b : BehavioursOf(object)) {
    if (b->live_) {
      SetDead(*b);
      callbacks_.Run(*b, "OnDisable", [&] { b->OnDisable(); });
    }
    // Coroutines stop here even for behaviours that were not live, whereas disabling a single
    // behaviour leaves its coroutines running.
    b->StopAllCoroutines();
  }
}

// Makes no checks of its own: the caller must know that the object is active and the behaviour not
// yet live.
void World::OnBehaviourEnabled(Behaviour& b) {
  Wake(b);
  EnableLive(b);
}

void World::OnBehaviourDisabled(Behaviour& b) {
  if (!b.live_) return;
  SetDead(b);
  callbacks_.Run(b, "OnDisable", [&] { b.OnDisable(); });
}

void World::RunStarts() {
  // Repeats until nothing is queued, so behaviours enabled by a Start get their own Start in the
  // same call.
  while (!startQueue_.empty()) {
    const std::vector<ObjectId> queue = std::move(startQueue_);
    startQueue_.clear();
    for (ObjectId id : queue) {
      auto* b = dynamic_cast<Behaviour*>(Object::Find(id));
      if (b == nullptr) continue;
      b->startQueued_ = false;
      // One disabled while waiting is dropped here; its queued flag is already off, so the next
      // enable queues it again.
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      callbacks_.Run(*b, "Start", [&] { b->Start(); });
      // Start may have disabled or deactivated its own behaviour, so the state is tested again
      // before listing.
      if (b->live_ && b->isActiveAndEnabled()) List(*b);
    }
  }
}

// Works in two passes: the whole batch joins the scene before any activation, so Awake can already
// find its siblings. The raw pointers stay valid because moving a unique_ptr does not move the
// object.
void World::AdoptAndActivate(Scene& scene, std::vector<std::unique_ptr<GameObject>> objects) {
  std::vector<GameObject*> adopted;
  adopted.reserve(objects.size());
  for (auto& object : objects) {
    object->scene_ = &scene;
    adopted.push_back(object.get());
    scene.objects_.push_back(std::move(object));
  }
  // Roots of the batch activate their trees, parents before children, in file order.
  for (GameObject* object : adopted) {
    const Transform* parent = object->transform().parent();
    const bool parentInBatch =
        parent != nullptr && std::find(adopted.begin(), adopted.end(), &parent->gameObject()) != adopted.end();
    if (parentInBatch) continue;
    // A batch root may hang under an object that was there before, as with an instantiated child,
    // and then takes its activity from that parent.
    object->RefreshActiveInHierarchy(parent == nullptr || parent->gameObject().activeInHierarchy());
  }
}

void World::BroadcastToLive(const std::function<void(Behaviour&)>& call) {
  // Ids are gathered first because callbacks may create, disable or destroy objects. Each target
  // is looked up and tested again just before its call.
  std::vector<ObjectId> targets;
  ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (Behaviour* b : BehavioursOf(object)) {
      if (b->awoken_ && b->enabled_) targets.push_back(b->id());
    }
  });
  for (ObjectId id : targets) {
    if (auto* b = dynamic_cast<Behaviour*>(Object::Find(id)); b != nullptr && b->isActiveAndEnabled()) call(*b);
  }
}

void World::SetFocus(bool hasFocus) {
  // Only a change is broadcast; repeating the same state does nothing. SetPaused follows the same
  // rule.
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  BroadcastToLive([this, hasFocus](Behaviour& b) {
    callbacks_.Run(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(hasFocus); });
  });
}

void World::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  BroadcastToLive([this, paused](Behaviour& b) {
    callbacks_.Run(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
  });
}

// ---------------------------------------------------------------------------------------------
// Objects

GameObject& World::CreateObject(std::string name) {
  std::vector<std::unique_ptr<GameObject>> batch;
  batch.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  GameObject& object = *batch.front();
  AdoptAndActivate(*active_, std::move(batch));
  return object;
}

// Visits the loaded and the persistent scene but not the templates. The count is fixed per scene,
// so objects a visitor adds to the scene being walked are left out, and the second bound covers a
// list that shrinks.
void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  for (const Scene* scene : {active_.get(), persistent_.get()}) {
    const auto& objects = scene->objects_;
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count && i < objects.size(); ++i) {
      if (!objects[i]->torn_) visit(*objects[i]);
    }
  }
}

// Only queues the request, so the object stays usable until the next flush.
void World::Destroy(Object& object, float delaySeconds) {
  // Templates are handed out by path for the whole run; freeing one would leave that a dangling root.
  const GameObject* owner = dynamic_cast<const GameObject*>(&object);
  if (const auto* component = dynamic_cast<const Component*>(&object)) owner = &component->gameObject();
  if (owner != nullptr && owner->isTemplate_) {
    Debug::LogError("Destroying the template object '" + owner->name() +
                    "' is not allowed; destroy its instances instead.");
    return;
  }
  if (delaySeconds > 0.0f) {
    // Due times use scaled time: a delay of 2 at time 10 is due at 12, and the wait stands still
    // while the time scale is 0.
    timedDestroys_.push_back({object.id(), time_.time + delaySeconds});
    return;
  }
  if (object.destroyPending_) return;
  if (dynamic_cast<Transform*>(&object) != nullptr) {
    Debug::LogError("Destroying the transform component is not allowed; destroy the game object instead.");
    return;
  }
  object.destroyPending_ = true;
  destroyQueue_.push_back(object.id());
}

void World::RunTimedDestroys() {
  std::vector<ObjectId> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& d) {
    if (d.due > time_.time) return false;
    due.push_back(d.object);
    return true;
  });
  for (ObjectId id : due) {
    // The object may have been destroyed earlier by another request, in which case its id finds
    // nothing.
    if (Object* o = Object::Find(id)) Destroy(*o, 0.0f);
  }
}

// First runs the end callbacks for everything queued, then frees the torn objects in one sweep, so
// game objects torn down here still exist while later callbacks run. The outer loop takes in
// destroys requested by those callbacks.
void World::FlushDestroyed() {
  std::vector<GameObject*> doomed;
  while (!destroyQueue_.empty()) {
    const std::vector<ObjectId> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (ObjectId id : queue) {
      Object* o = Object::Find(id);
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        // Queuing both a parent and its child is fine: the parent's pass already tore the child
        // down.
        if (go->torn_) continue;
        std::vector<GameObject*> tree;
        CollectTree(*go, tree);
        for (GameObject* member : tree) TearDown(*member);
        // A surviving parent would otherwise keep a pointer to the freed child.
        go->transform().DetachFromParent();
        doomed.insert(doomed.end(), tree.begin(), tree.end());
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(*c);
      }
    }
  }
  if (doomed.empty()) return;
  for (Scene* scene : {active_.get(), persistent_.get(), templates_.get()}) {
    std::erase_if(scene->objects_, [](const std::unique_ptr<GameObject>& o) { return o->torn_; });
  }
}

void World::TearDown(GameObject& object) {
  // The flags come before the callbacks, so object visits skip this object and a further Destroy
  // on it does nothing.
  object.torn_ = true;
  object.destroyPending_ = true;
  object.activeInHierarchy_ = false;
  for (Behaviour* b : BehavioursOf(object)) EndBehaviour(*b);
}

void World::EndBehaviour(Behaviour& behaviour) {
  if (behaviour.live_) {
    SetDead(behaviour);
    callbacks_.Run(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
  }
  // Comes after OnDisable, so coroutines and delayed calls started in that callback are cancelled
  // too. OnDestroy is run only for behaviours that had their Awake.
  behaviour.StopAllCoroutines();
  invoker_.Cancel(behaviour);
  if (behaviour.awoken_) callbacks_.Run(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
}

void World::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  // Its object's destroy already ended it and frees it with the object.
  if (object.torn_) return;
  if (auto* b = dynamic_cast<Behaviour*>(&component)) EndBehaviour(*b);
  // Frees the component at once, while whole objects wait for the sweep at the end of the flush.
  std::erase_if(object.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void World::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, since a child kept under a parent in the loaded scene would be destroyed
  // with it.
  MoveToScene(object.transform().root().gameObject(), *persistent_);
}

void World::OnReparented(GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (parent != nullptr && parent->gameObject().scene_ != nullptr) MoveToScene(object, *parent->gameObject().scene_);
}

void World::MoveToScene(GameObject& root, Scene& to) {
  Scene* from = root.scene_;
  // Templates neither give nor take objects: their trees stay as their files made them.
  if (from == nullptr || from == &to || from == templates_.get() || &to == templates_.get()) return;
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* member : tree) {
    if (member->scene_ != from) continue;
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                           [member](const std::unique_ptr<GameObject>& o) { return o.get() == member; });
    if (it == from->objects_.end()) continue;
    member->scene_ = &to;
    // Ownership moves before the emptied slot is erased, so the object is not freed and keeps its
    // address.
    to.objects_.push_back(std::move(*it));
    from->objects_.erase(it);
  }
}

GameObject& World::Template(std::string_view path) {
  const std::string key(path);
  // Later calls with the same path return the same root without reading the file again.
  if (auto it = templateRoots_.find(key); it != templateRoots_.end()) return *it->second;
  for (const auto& part : std::filesystem::path(key)) {
    // A path like "a/../b" is refused because one of its parts is "..", as is one that begins with
    // a slash.
    if (part == ".." || key.empty() || key.front() == '/') throw SceneLoadError("bad template path '" + key + "'");
  }
  auto objects = SceneLoader::LoadFile(assetsDir_ / (key + ".json"), key + ".json");
  GameObject* root = nullptr;
  for (auto& o : objects) {
    if (o->transform().parent() != nullptr) continue;
    if (root != nullptr) throw SceneLoadError(key + ".json: a template has exactly one root object");
    root = o.get();
  }
  if (root == nullptr) throw SceneLoadError(key + ".json: a template has exactly one root object");
  // Reached only after the root check, so a rejected file adds nothing to the templates. These
  // objects skip AdoptAndActivate and so get no Awake.
  for (auto& o : objects) {
    o->isTemplate_ = true;
    o->scene_ = templates_.get();
    templates_->objects_.push_back(std::move(o));
  }
  templateRoots_[key] = root;
  return *root;
}

// Copies by saving the original and loading the result, and relies on the loader to return the
// root first. A copy of "Bullet" is named "Bullet(Clone)".
GameObject& World::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  auto objects = SceneLoader::Load(SceneLoader::Save(original), "Instantiate(" + original.name() + ")");
  GameObject& root = *objects.front();
  root.SetName(original.name() + "(Clone)");
  if (parent != nullptr) root.transform().SetParent(parent, false);
  // The copy is placed before activation, so its Awake sees the final pose. Both values are in
  // world space, even under a parent.
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  Scene* scene = parent != nullptr && parent->gameObject().scene_ != nullptr ? parent->gameObject().scene_ : active_.get();
  AdoptAndActivate(*scene, std::move(objects));
  return root;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
  if (parent == nullptr) {
    return Instantiate(original, original.transform().position(), original.transform().rotation(), nullptr);
  }
  auto objects = SceneLoader::Load(SceneLoader::Save(original), "Instantiate(" + original.name() + ")");
  GameObject& root = *objects.front();
  root.SetName(original.name() + "(Clone)");
  // Keeps the loaded local pose, so the copy sits relative to the new parent as the original did
  // to its own. The copy has no scene yet, so no scene move is triggered.
  root.transform().SetParent(parent, false);
  Scene* scene = parent->gameObject().scene_ != nullptr ? parent->gameObject().scene_ : active_.get();
  AdoptAndActivate(*scene, std::move(objects));
  return root;
}

// ---------------------------------------------------------------------------------------------
// Scenes

int World::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i) {
    // If a name is listed twice, the first entry wins.
    if (buildList_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Switches at once instead of at the end of a frame. It frees the old scene's objects, so it must
// not be called from one of their callbacks.
void World::LoadSceneNow(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) throw std::invalid_argument("Scene '" + std::string(name) + "' is not in the build list.");
  // Parsed before anything is cleared, so a bad file throws while the current scene is still
  // whole.
  auto objects = ParseSceneFile(index);
  ClearScene(*active_);
  active_ = std::make_unique<Scene>(buildList_[static_cast<std::size_t>(index)],
                                    "Scenes/" + buildList_[static_cast<std::size_t>(index)] + ".json", index,
                                    Scene::Kind::Loaded);
  AdoptAndActivate(*active_, std::move(objects));
}

void World::RequestSceneLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    throw std::invalid_argument("Scene with build index " + std::to_string(buildIndex) + " is not in the build list.");
  }
  // Replaces an earlier request, so the last load asked for before the switch wins.
  pendingLoad_ = std::make_unique<PendingLoad>();
  pendingLoad_->buildIndex = buildIndex;
}

std::shared_ptr<AsyncOperation> World::RequestSceneLoadAsync(int buildIndex) {
  RequestSceneLoad(buildIndex);
  pendingLoad_->operation = std::make_shared<AsyncOperation>();
  return pendingLoad_->operation;
}

std::vector<std::unique_ptr<GameObject>> World::ParseSceneFile(int buildIndex) {
  const std::string& name = buildList_.at(static_cast<std::size_t>(buildIndex));
  return SceneLoader::LoadFile(assetsDir_ / "Scenes" / (name + ".json"), "Scenes/" + name + ".json");
}

// Works in two stages that may lie frames apart: parse the file once, then activate when allowed.
// While activation is held back, the parsed objects wait, progress stays at 0.9 and the current
// scene keeps running.
void World::FinishSceneSwitch() {
  if (!pendingLoad_) return;
  PendingLoad& load = *pendingLoad_;
  if (!load.parsedReady) {
    try {
      load.parsed = ParseSceneFile(load.buildIndex);
    } catch (const std::exception& e) {
      // The current scene stays; whoever waits on the operation is released.
      const std::string& name = buildList_[static_cast<std::size_t>(load.buildIndex)];
      Debug::LogError("Scene '" + name + "' did not load: " + e.what());
      if (load.operation) {
        load.operation->progress_ = 1.0f;
        load.operation->done_ = true;
      }
      // Dropped, so the next frame does not try the same file again.
      pendingLoad_.reset();
      return;
    }
    load.parsedReady = true;
    if (load.operation) load.operation->progress_ = 0.9f;
  }
  if (load.operation && !load.operation->allowSceneActivation_) return;
  // Taken out before any callback runs, so a load requested by an OnDestroy or Awake below becomes
  // a new request for a later frame.
  std::unique_ptr<PendingLoad> finished = std::move(pendingLoad_);
  const std::string& name = buildList_[static_cast<std::size_t>(finished->buildIndex)];
  ClearScene(*active_);
  active_ = std::make_unique<Scene>(name, "Scenes/" + name + ".json", finished->buildIndex, Scene::Kind::Loaded);
  AdoptAndActivate(*active_, std::move(finished->parsed));
  if (finished->operation) {
    // Reported only once the new scene is active and its objects have been activated.
    finished->operation->progress_ = 1.0f;
    finished->operation->done_ = true;
  }
}

// Not for the templates scene: Destroy refuses templates, so the loop would not end while one is
// left.
void World::ClearScene(Scene& scene) {
  // Rounds, since destroy callbacks may create objects in the scene being cleared.
  for (auto roots = scene.GetRootGameObjects(); !roots.empty(); roots = scene.GetRootGameObjects()) {
    for (GameObject* root : roots) Destroy(*root, 0.0f);
    FlushDestroyed();
  }
}

}  // namespace engine
