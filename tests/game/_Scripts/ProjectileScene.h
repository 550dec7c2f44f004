#pragma once
// A game scene for the projectiles: physics with one fixed step per frame, a player that monsters
// accept, monsters whose hits are counted through their damage sound, walls, and projectiles
// carried by kinematic trigger spheres as their templates carry them.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneTest.h"
#include "PlayerScene.h"
#include "_Scripts/AiSystems.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace gametest {

// Installs a recording audio back end; a base ahead of the scene, so it outlives the world.
class RecordedAudio {
 public:
  RecordedAudio() : previous_(engine::AudioBackend::Install(&audio)) {}
  ~RecordedAudio() { engine::AudioBackend::Install(previous_); }
  RecordedAudio(const RecordedAudio&) = delete;
  RecordedAudio& operator=(const RecordedAudio&) = delete;
  engine::RecordingAudioBackend audio;

 private:
  engine::AudioBackend* previous_;
};

class ProjectileScene : public RecordedAudio, public GameSceneTest {
 protected:
  static constexpr double kStep = 0.02;  // one physics step per frame

  ProjectileScene() : previousAds(engine::Services::SetAdvertising(&ads)) {
    auto loaded = Load(kPlayerScene);
    player = loaded["Player"];
  }
  ~ProjectileScene() override { engine::Services::SetAdvertising(previousAds); }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) Frame(kStep);
  }

  // A unit box tagged "Ai" whose monster has `health`; it starts at the next frame.
  engine::Ref<game::AiSystems> Monster(const std::string& name, engine::Vector3 at, float health) {
    const nlohmann::json scene = {
        {"objects",
         {{{"id", 1},
           {"name", name},
           {"tag", "Ai"},
           {"components",
            {{{"id", 2}, {"type", "BoxCollider"}},
             {{"id", 3}, {"type", "AudioSource"}},
             {{"id", 4},
              {"type", "AiSystems"},
              {"fields", {{"audioSource", {{"ref", 3}}}, {"maxHealth", health}}}}}}}}}};
    auto loaded = Load(scene.dump());
    loaded[name]->transform().SetPosition(at);
    engine::Ref<game::AiSystems> monster = loaded[name]->GetComponent<game::AiSystems>();
    monster->damageSound = hitSound;
    return monster;
  }

  // A solid unit box that is no monster.
  static engine::GameObject& Wall(const std::string& name, engine::Vector3 at, const std::string& tag = "Untagged") {
    engine::GameObject& wall = engine::GameObject::Create(name);
    wall.SetTag(tag);
    wall.transform().SetPosition(at);
    wall.AddComponent<engine::BoxCollider>();
    return wall;
  }

  // An object named after `type` that carries it, with `fields`, on a kinematic trigger sphere,
  // loaded as a scene loads it; it starts at the next frame.
  engine::Ref<engine::GameObject> Projectile(const std::string& type, engine::Vector3 at,
                                             engine::Quaternion rotation = engine::Quaternion::identity(),
                                             const nlohmann::json& fields = nlohmann::json::object(), float radius = 0.1f) {
    const nlohmann::json scene = {
        {"objects",
         {{{"id", 1},
           {"name", type},
           {"components",
            {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
             {{"type", "SphereCollider"}, {"fields", {{"radius", radius}, {"isTrigger", true}}}},
             {{"type", type}, {"fields", fields}}}}}}}};
    engine::Ref<engine::GameObject> object = Load(scene.dump())[type];
    object->transform().SetPositionAndRotation(at, rotation);
    return object;
  }

  // The hits taken so far by the monster of that name, dying or gone included.
  long Hits(const std::string& name) const {
    return std::count_if(audio.entries().begin(), audio.entries().end(), [&](const auto& entry) {
      return entry.call == engine::RecordingAudioBackend::Call::Start && entry.source == name && entry.clip == "Hit";
    });
  }
  static bool Dying(const game::AiSystems& monster) { return monster.gameObject().CompareTag("Untagged"); }
  std::vector<std::string> Errors() const { return console.Of(engine::LogType::Error); }

  engine::PhysicsWorld physics{world};
  engine::SimulatedAdNetwork ads{world, {}};
  engine::IAdvertising* previousAds;
  std::shared_ptr<engine::AudioClip> hitSound = engine::AudioClip::Create("Hit", 0.05f);
  engine::Ref<engine::GameObject> player;
};

}  // namespace gametest
