// Frames of the first map with N monsters chasing a player who runs in a circle, through the
// game's components, beside the same terrain, scenery, capsules and agents driven in Bullet and
// DetourCrowd directly, one after the other on one thread: the same fixed step, agent sizes,
// speeds, stopping and path refresh (every monster plans a whole path to the player every half
// second), with the crowd's densest avoidance sampling and a neighbour range of twelve radii and
// Bullet's broadphase as it comes, where the game samples less, looks nearer, stretches its
// broadphase bounds and steps its crowd on a thread of its own (bench/README.md).
//
// The map's spawner is switched off so the count stays fixed; the monsters come from the small,
// medium and big templates in equal numbers, at seeded points of a ring around the player, a
// thirtieth of them per frame, so their path refreshes spread over the half second as a
// spawner's waves do. One iteration is a tenth of a second (six frames, five fixed steps), so
// every iteration costs alike; ms_per_frame is the figure to read. Each side keeps one world per
// count across the benchmark's calls, so the warm-up is paid once. ARENA_BENCH_WARM_UP_FRAMES
// shortens it for the brief runs of the tests.
//
// The player fights: the six timed weapons, both guns and the launcher at level 3, against
// monsters too healthy to die and with a player who cannot, so the count and the fight stay as
// they are. During the game's warm-up every object the weapons spawn in one period is recorded
// as it is born (its colliders, its body, its drift or velocity) and followed to its end, and the
// rays of the colliding particles are kept frame by frame; the baseline replays that period over
// and over, so it carries the same triggers, bodies, rays and lifetimes at the same rates.

#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "NavMeshBuilder.h"
#include "RatioReporter.h"
#include "_Scripts/AiSystems.h"
#include "_Scripts/AxeController.h"
#include "_Scripts/BoomControl.h"
#include "_Scripts/FireControl.h"
#include "_Scripts/KnifeController.h"
#include "_Scripts/MachineGunProjectileSystem.h"
#include "_Scripts/MeteorControl.h"
#include "_Scripts/MonstersSpawnSystem.h"
#include "_Scripts/PlayerHP.h"
#include "_Scripts/RPGSystem.h"
#include "_Scripts/ShotgunProjectileSystem.h"
#include "_Scripts/StopTime.h"
#include "_Scripts/ThunderControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerSettings.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"
#include "support/GameScenario.h"

namespace {

constexpr double kFrame = test_support::GameScenario::kFrameSeconds;
constexpr double kFixedStep = 0.02;
constexpr int kFramesPerIteration = 6;
constexpr std::size_t kSpawnFrames = 30;  // one path refresh period
constexpr int kDefaultWarmUpFrames = 600;
constexpr std::uint64_t kSeed = 7;
constexpr float kRingInner = 5.0f;
constexpr float kRingOuter = 35.0f;
constexpr float kCircleRadius = 12.0f;
constexpr float kCircleSpeed = 7.0f;  // faster than every monster: the crowd trails and cuts across
constexpr float kPlayerLift = 1.0f;
constexpr float kPathUpdateRate = 0.5f;
constexpr float kAttackCooldown = 1.0f;
constexpr int kWeaponLevel = 3;
constexpr float kMonsterHealth = 1e9f;

// ---------------------------------------------------------------------------------------------
// What both sides build: read from the game's world once its monsters are in.

struct Shape {
  engine::ColliderShape shape;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 scale;
  bool trigger = false;
  int layer = 0;
};

struct Monster {
  Shape collider;
  engine::Vector3 feet;
  int spawnFrame;
  float speed;
  float stoppingDistance;
  float radius;
  float height;
  float acceleration;
  float collisionQueryRange;
  float pathOptimizationRange;
};

// One object the weapons spawned, as it was born; its colliders stand relative to the player.
struct Projectile {
  int birth = 0;     // frame within the recorded period
  int lifetime = 0;  // frames
  std::vector<Shape> colliders;
  bool dynamic = false;
  float mass = 0.0f;
  bool gravity = false;
  engine::Vector3 velocity;
  engine::Vector3 drift;  // per frame, for what its script moves
};

// One step of a colliding particle, relative to the player.
struct ParticleRay {
  engine::Vector3 from;
  engine::Vector3 step;
  int mask = 0;
};

struct Layout {
  std::shared_ptr<engine::TerrainData> terrain;
  engine::Vector3 corner;
  int terrainLayer = 0;
  std::vector<Shape> scenery;
  Shape player;
  float playerMass = 1.0f;
  std::vector<Monster> monsters;
  long frame = 0;  // the game's frame count at the capture, where the baseline takes over
  int period = 1;
  std::vector<Projectile> projectiles;
  std::vector<std::vector<ParticleRay>> particleRays;  // one list per frame of the period
};

// The player's place in frame `frame` after the warm-up began.
engine::Vector3 CirclePoint(const Layout& layout, long frame) {
  const float angle = static_cast<float>(static_cast<double>(frame) * kFrame) * kCircleSpeed / kCircleRadius;
  const float x = kCircleRadius * std::cos(angle);
  const float z = kCircleRadius * std::sin(angle);
  const float ground = layout.corner.y + layout.terrain->SampleHeight(x - layout.corner.x, z - layout.corner.z);
  return {x, ground + kPlayerLift, z};
}

Shape ShapeOf(const engine::Collider& collider) {
  const engine::Transform& transform = collider.transform();
  return {collider.shape(), transform.position(), transform.rotation(), transform.lossyScale(), collider.isTrigger(),
          collider.gameObject().layer()};
}

std::uint64_t KeyOf(const engine::GameObject& object) {
  const engine::ObjectId id = object.id();
  return (static_cast<std::uint64_t>(id.index) << 32U) | id.generation;
}

// Before its first frame, while its health is still to be filled from the maximum.
void MakeLasting(engine::GameObject& monster) {
  auto* ai = monster.GetComponent<game::AiSystems>();
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(std::type_index(typeid(game::AiSystems)));
  if (ai == nullptr || type == nullptr) throw std::logic_error("a monster without its AI");
  engine::LoadContext context("bench");
  type->fields().Find("maxHealth")->read(*ai, engine::Json(kMonsterHealth), context);
}

template <typename Weapon>
void Raise(engine::GameObject& object, void (std::type_identity_t<Weapon>::*raise)()) {
  Weapon* weapon = object.GetComponent<Weapon>();
  if (weapon == nullptr) throw std::logic_error(object.name() + " lacks a weapon");
  for (int level = 0; level < kWeaponLevel; ++level) (weapon->*raise)();
}

// ---------------------------------------------------------------------------------------------
// The game

class ArenaGame {
 public:
  explicit ArenaGame(int count) : scenario_(test_support::GameScenario::Options{.seed = kSeed}) {
    scenario_.Load("Arena1");
    // Switched off by emptying its levels: its start, the terrain generator's first pass and the
    // run timer's wave events then spawn nothing, and the count stays fixed.
    scenario_.world().ForEachObject([](engine::GameObject& object) {
      if (auto* spawner = object.GetComponent<game::MonstersSpawnSystem>()) spawner->spawnLevels.clear();
    });
    std::vector<const engine::GameObject*> templates;
    for (const char* path : {"Prefabs/MonsterSmall", "Prefabs/MonsterMedium", "Prefabs/MonsterBig"}) {
      templates.push_back(&scenario_.world().Template(path));
    }
    player_ = &scenario_.Object("Player");
    // The player must outlive any run, so the frame stays one of a fight.
    player_->GetComponent<game::PlayerHP>()->playerHealth = 1e9f;
    scenario_.Step();  // starts: the bake and the scenery
    // The run opens on the start offer; the player declines it, as the button "No" does.
    scenario_.world().ForEachObject([](engine::GameObject& object) {
      if (auto* offer = object.GetComponent<game::StopTime>()) offer->No();
    });

    engine::GameObject& terrain = scenario_.Object("Terrain");
    layout_.terrain = terrain.GetComponent<engine::Terrain>()->terrainData();
    layout_.corner = terrain.transform().position();
    layout_.terrainLayer = terrain.layer();
    const engine::TerrainData& data = *layout_.terrain;
    const engine::Vector3 corner = layout_.corner;
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<engine::Vector3> placed;
    for (int i = 0; i < count; ++i) {
      const float angle = unit(random) * 6.2831853f;
      const float distance = std::sqrt(kRingInner * kRingInner + unit(random) * (kRingOuter * kRingOuter - kRingInner * kRingInner));
      const float x = distance * std::cos(angle);
      const float z = distance * std::sin(angle);
      const float y = corner.y + data.SampleHeight(x - corner.x, z - corner.z);
      placed.push_back({x, y, z});
    }
    for (std::size_t frame = 0; frame < kSpawnFrames; ++frame) {
      for (std::size_t i = frame; i < placed.size(); i += kSpawnFrames) {
        const engine::GameObject& monsterTemplate = *templates[i / kSpawnFrames % templates.size()];
        monsters_.push_back(&engine::Instantiate(monsterTemplate, placed[i], engine::Quaternion::identity(), &terrain.transform()));
        MakeLasting(*monsters_.back());
        spawnFrames_.push_back(static_cast<int>(frame));
      }
      Frame();
    }
    Capture(terrain);
    Raise<game::KnifeController>(*player_, &game::KnifeController::LevelUp);
    Raise<game::AxeController>(*player_, &game::AxeController::LevelUp);
    Raise<game::BoomControl>(*player_, &game::BoomControl::LevelUp);
    Raise<game::ThunderControl>(*player_, &game::ThunderControl::LevelUp);
    Raise<game::FireControl>(*player_, &game::FireControl::LevelUp);
    Raise<game::MeteorControl>(*player_, &game::MeteorControl::LevelUp);
    Raise<game::MachineGunProjectileSystem>(scenario_.Object("MachineGun"), &game::MachineGunProjectileSystem::IncreaseLevel);
    Raise<game::ShotgunProjectileSystem>(scenario_.Object("Shotgun"), &game::ShotgunProjectileSystem::IncreaseLevel);
    Raise<game::RPGSystem>(scenario_.Object("RocketLauncher"), &game::RPGSystem::IncreaseLevel);
  }

  const Layout& layout() const { return layout_; }

  // A third of the frames lets the volleys reach their pace, the next third is the period the
  // baseline replays, and the rest follows its births to their ends.
  void WarmUp(int frames) {
    const int settle = frames / 3;
    const int period = std::max(1, frames / 3);
    for (int i = 0; i < settle; ++i) Frame();
    std::unordered_set<std::uint64_t> seen;
    scenario_.world().ForEachObject([&](engine::GameObject& object) { seen.insert(KeyOf(object)); });
    struct Followed {
      std::size_t index;
      engine::Vector3 bornAt;
    };
    std::unordered_map<std::uint64_t, Followed> followed;
    layout_.period = period;
    layout_.particleRays.assign(static_cast<std::size_t>(period), {});
    const int recorded = std::max(frames - settle, period);
    for (int i = 0; i < recorded; ++i) {
      Frame();
      const engine::Vector3 player = player_->transform().position();
      std::unordered_set<std::uint64_t> present;
      scenario_.world().ForEachObject([&](engine::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        const std::uint64_t key = KeyOf(object);
        present.insert(key);
        if (i < period) KeepParticleRays(object, player, layout_.particleRays[static_cast<std::size_t>(i)]);
        if (const auto it = followed.find(key); it != followed.end()) {
          Projectile& projectile = layout_.projectiles[it->second.index];
          if (i - projectile.birth == 1) Follow(object, it->second.bornAt, projectile);
          return;
        }
        if (!seen.insert(key).second || i >= period) return;
        if (auto projectile = Born(object, player, i)) {
          followed.emplace(key, Followed{layout_.projectiles.size(), object.transform().position()});
          layout_.projectiles.push_back(std::move(*projectile));
        }
      });
      std::erase_if(followed, [&](const auto& entry) {
        if (present.contains(entry.first)) return false;
        Projectile& projectile = layout_.projectiles[entry.second.index];
        projectile.lifetime = i - projectile.birth;
        return true;
      });
    }
    for (const auto& [key, follow] : followed) {
      Projectile& projectile = layout_.projectiles[follow.index];
      projectile.lifetime = recorded - projectile.birth;
    }
  }

  void Frame() {
    player_->transform().SetPosition(CirclePoint(layout_, frame_));
    scenario_.Step();
    ++frame_;
  }

 private:
  // The scenery, the player and the monsters as they stand once the monsters have started.
  void Capture(const engine::GameObject& terrain) {
    Layout& layout = layout_;
    layout.frame = frame_;
    scenario_.world().ForEachObject([&](engine::GameObject& object) {
      if (!object.activeInHierarchy() || &object == &terrain) return;
      for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->shape().kind == engine::ColliderShape::Kind::Terrain) continue;
        if (collider->attachedRigidbody() != nullptr || object.GetComponent<engine::NavMeshAgent>() != nullptr) continue;
        layout.scenery.push_back(ShapeOf(*collider));
      }
    });
    layout.player = ShapeOf(*player_->GetComponent<engine::Collider>());
    layout.playerMass = player_->GetComponent<engine::Rigidbody>()->mass();
    for (std::size_t i = 0; i < monsters_.size(); ++i) {
      const engine::GameObject* monster = monsters_[i];
      const auto& agent = *monster->GetComponent<engine::NavMeshAgent>();
      layout.monsters.push_back({ShapeOf(*monster->GetComponent<engine::Collider>()), monster->transform().position(),
                                 spawnFrames_[i],
                                 agent.speed(), agent.stoppingDistance(), agent.radius(), agent.height(),
                                 agent.acceleration(), agent.radius() * 12.0f, agent.radius() * 30.0f});
    }
  }

  static std::optional<Projectile> Born(const engine::GameObject& object, engine::Vector3 player, int frame) {
    Projectile projectile;
    projectile.birth = frame;
    for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
      if (!collider->isActiveAndEnabled() || collider->shape().kind == engine::ColliderShape::Kind::Terrain) continue;
      Shape shape = ShapeOf(*collider);
      shape.position = shape.position - player;
      projectile.colliders.push_back(shape);
    }
    if (projectile.colliders.empty()) return std::nullopt;
    if (const engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>(); body != nullptr && !body->isKinematic()) {
      projectile.dynamic = true;
      projectile.mass = body->mass();
      projectile.gravity = body->useGravity();
      projectile.velocity = body->velocity();
    }
    return projectile;
  }

  // A gun's push may land in the frame after the spawn, so the faster of the two is its flight.
  static void Follow(const engine::GameObject& object, engine::Vector3 bornAt, Projectile& projectile) {
    projectile.drift = object.transform().position() - bornAt;
    if (!projectile.dynamic) return;
    const engine::Vector3 velocity = object.GetComponent<engine::Rigidbody>()->velocity();
    if (velocity.sqrMagnitude() > projectile.velocity.sqrMagnitude()) projectile.velocity = velocity;
  }

  static void KeepParticleRays(const engine::GameObject& object, engine::Vector3 player, std::vector<ParticleRay>& rays) {
    const auto* particles = object.GetComponent<engine::ParticleSystem>();
    if (particles == nullptr || !particles->collisionEnabled()) return;
    for (const engine::ParticleSystem::Particle& p : particles->particles()) {
      rays.push_back({p.position - player, p.velocity * static_cast<float>(kFixedStep), particles->collidesWith().value});
    }
  }

  test_support::GameScenario scenario_;
  engine::GameObject* player_ = nullptr;
  std::vector<engine::GameObject*> monsters_;
  std::vector<int> spawnFrames_;
  Layout layout_;
  long frame_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The same in Bullet and DetourCrowd

btVector3 ToBullet(engine::Vector3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }
engine::Vector3 Load(const float* p) { return {p[0], p[1], p[2]}; }

// Layer matrix, and no pair of two static objects: monsters are static capsules placed by hand.
class LayerFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 || (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
      return false;
    }
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !objectA->isStaticObject() || !objectB->isStaticObject();
  }
};

class RawArena {
 public:
  explicit RawArena(const Layout& layout)
      : layout_(layout),
        layers_(engine::LayerSettings::ForAssets(ARENA_ASSETS_DIR)),
        dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    world_.setForceUpdateAllAabbs(false);
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    BuildPhysics();
    BuildCrowd();
    frame_ = layout.frame;
    births_.resize(static_cast<std::size_t>(layout.period));
    for (const Projectile& projectile : layout.projectiles) births_[static_cast<std::size_t>(projectile.birth)].push_back(&projectile);
  }

  ~RawArena() {
    for (auto& flying : flying_) world_.removeCollisionObject(flying.object.get());
    for (auto& object : objects_) world_.removeCollisionObject(object.get());
    dtFreeNavMeshQuery(query_);
    dtFreeCrowd(crowd_);
  }
  RawArena(const RawArena&) = delete;
  RawArena& operator=(const RawArena&) = delete;

  void Frame() {
    time_ += static_cast<float>(kFrame);
    const engine::Vector3 target = CirclePoint(layout_, frame_);
    const btTransform playerPose(btQuaternion::getIdentity(), ToBullet(target) + playerOffset_);
    player_->setWorldTransform(playerPose);
    player_->setInterpolationWorldTransform(playerPose);

    for (Flying& flying : flying_) {
      if (flying.dynamic) continue;
      btTransform pose = flying.object->getWorldTransform();
      pose.setOrigin(pose.getOrigin() + flying.drift);
      flying.object->setWorldTransform(pose);
      world_.updateSingleAabb(flying.object.get());
    }

    accumulator_ += kFrame;
    while (accumulator_ + 1e-9 >= kFixedStep) {
      accumulator_ -= kFixedStep;
      FixedStep();
      CastRays(target);
    }
    RefreshPaths(target);
    crowd_->update(static_cast<float>(kFrame), nullptr);
    Hold();
    Retire();
    Launch(target);
    ++frame_;
  }

 private:
  struct Flying {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    long retireAt;
    bool dynamic;
    btVector3 drift;
  };

  struct Agent {
    btCollisionObject* body;
    btTransform offset;
    engine::Vector3 placed;
    float pathTimer = 0.0f;
    float lastAttack = -1e9f;
    bool holding = false;
  };

  std::unique_ptr<btCollisionShape> MakeShape(const Shape& s, btTransform& offset) {
    const engine::Vector3 scale{std::fabs(s.scale.x), std::fabs(s.scale.y), std::fabs(s.scale.z)};
    offset.setIdentity();
    offset.setOrigin(ToBullet(engine::Vector3::Scale(s.shape.center, s.scale)));
    switch (s.shape.kind) {
      case engine::ColliderShape::Kind::Box:
        return std::make_unique<btBoxShape>(ToBullet(engine::Vector3::Scale(s.shape.size, scale) * 0.5f));
      case engine::ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(s.shape.radius * std::max({scale.x, scale.y, scale.z}));
      case engine::ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(s.shape.direction, 0, 2);
        const float scales[3] = {scale.x, scale.y, scale.z};
        const float radius = s.shape.radius * std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
        const float length = std::max(s.shape.height * scales[axis] - 2.0f * radius, 0.0f);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
        return std::make_unique<btCapsuleShape>(radius, length);
      }
      case engine::ColliderShape::Kind::Terrain:
        break;
    }
    throw std::logic_error("a scenery terrain");
  }

  btCollisionObject& AddStatic(const Shape& s, btTransform& offset) {
    shapes_.push_back(MakeShape(s, offset));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes_.back().get());
    object->setWorldTransform(btTransform(ToBullet(s.rotation), ToBullet(s.position)) * offset);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | (s.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object->setUserIndex(-1);
    world_.addCollisionObject(object.get(), 1 << s.layer, static_cast<int>(layers_.CollisionMask(s.layer)));
    objects_.push_back(std::move(object));
    return *objects_.back();
  }

  void BuildPhysics() {
    const engine::TerrainData& data = *layout_.terrain;
    const int n = data.heightmapResolution();
    heights_.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    for (int z = 0; z < n; ++z) {
      for (int x = 0; x < n; ++x) heights_[static_cast<std::size_t>(z * n + x)] = data.GetHeight(x, z);
    }
    const auto [low, high] = std::minmax_element(heights_.begin(), heights_.end());
    auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, heights_.data(), *low, *high, 1, false);
    const engine::Vector3 size = data.size();
    field->setLocalScaling(btVector3(size.x / static_cast<float>(n - 1), 1.0f, size.z / static_cast<float>(n - 1)));
    field->buildAccelerator();
    const btVector3 middle = ToBullet(layout_.corner) + btVector3(size.x * 0.5f, (*low + *high) * 0.5f, size.z * 0.5f);
    shapes_.push_back(std::move(field));
    auto ground = std::make_unique<btCollisionObject>();
    ground->setCollisionShape(shapes_.back().get());
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), middle));
    world_.addCollisionObject(ground.get(), 1 << layout_.terrainLayer, static_cast<int>(layers_.CollisionMask(layout_.terrainLayer)));
    objects_.push_back(std::move(ground));

    for (const Shape& s : layout_.scenery) {
      btTransform offset;
      AddStatic(s, offset);
    }

    const Shape& p = layout_.player;
    btTransform offset;
    shapes_.push_back(MakeShape(p, offset));
    playerOffset_ = offset.getOrigin();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    shapes_.back()->calculateLocalInertia(layout_.playerMass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(layout_.playerMass, nullptr, shapes_.back().get(), inertia);
    info.m_startWorldTransform = btTransform(ToBullet(p.rotation), ToBullet(p.position) + playerOffset_);
    auto body = std::make_unique<btRigidBody>(info);
    body->setAngularFactor(btVector3(0.0f, 0.0f, 0.0f));
    body->forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body.get(), 1 << p.layer, static_cast<int>(layers_.CollisionMask(p.layer)));
    body->setUserIndex(-1);
    player_ = body.get();
    objects_.push_back(std::move(body));

    for (const Monster& m : layout_.monsters) {
      Agent agent{};
      agent.body = &AddStatic(m.collider, agent.offset);
      agent.body->forceActivationState(ISLAND_SLEEPING);
      agent.body->setUserIndex(static_cast<int>(agents_.size()));
      agent.placed = m.collider.position;
      // As far into its refresh period as the game's monster, started in its spawn frame.
      agent.pathTimer = static_cast<float>(static_cast<int>(kSpawnFrames) - m.spawnFrame) * static_cast<float>(kFrame);
      agents_.push_back(agent);
    }
  }

  dtCrowdAgentParams ParamsOf(const Monster& m, bool holding) const {
    dtCrowdAgentParams params{};
    params.radius = m.radius;
    params.height = m.height;
    params.maxAcceleration = m.acceleration;
    params.maxSpeed = holding ? 0.0f : m.speed;
    params.collisionQueryRange = m.collisionQueryRange;
    params.pathOptimizationRange = m.pathOptimizationRange;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION |
                         DT_CROWD_OBSTACLE_AVOIDANCE;
    params.obstacleAvoidanceType = 3;
    return params;
  }

  void BuildCrowd() {
    const engine::TerrainSource source{layout_.terrain.get(), layout_.corner};
    mesh_ = engine::NavMeshBuilder::Build({&source, 1});
    if (!mesh_) throw std::runtime_error("the terrain bakes to nothing");
    query_ = dtAllocNavMeshQuery();
    query_->init(mesh_.get(), 2048);
    crowd_ = dtAllocCrowd();
    float largest = 0.5f;
    for (const Monster& m : layout_.monsters) largest = std::max(largest, m.radius);
    crowd_->init(static_cast<int>(layout_.monsters.size()), largest, mesh_.get());
    const unsigned char patterns[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
      dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
      params.velBias = 0.5f;
      params.adaptiveDivs = patterns[i][0];
      params.adaptiveRings = patterns[i][1];
      params.adaptiveDepth = patterns[i][2];
      crowd_->setObstacleAvoidanceParams(i, &params);
    }
    crowd_->getEditableFilter(0)->setIncludeFlags(1);
    for (const Monster& m : layout_.monsters) {
      const float feet[3] = {m.feet.x, m.feet.y, m.feet.z};
      const dtCrowdAgentParams params = ParamsOf(m, false);
      if (crowd_->addAgent(feet, &params) < 0) throw std::runtime_error("the crowd is full");
    }
    polygons_.resize(256);
  }

  void FixedStep() {
    for (std::size_t i = 0; i < agents_.size(); ++i) {
      Agent& agent = agents_[i];
      const engine::Vector3 position = Load(crowd_->getAgent(static_cast<int>(i))->npos);
      if (position == agent.placed) continue;
      agent.placed = position;
      agent.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)) * agent.offset);
      world_.updateSingleAabb(agent.body);
    }
    world_.stepSimulation(static_cast<btScalar>(kFixedStep), 0);
    // The monsters touching the player attack it, each on its own cooldown.
    const int manifolds = dispatcher_.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
      if (manifold.getNumContacts() == 0) continue;
      const btCollisionObject* other = nullptr;
      if (manifold.getBody0() == player_) other = manifold.getBody1();
      if (manifold.getBody1() == player_) other = manifold.getBody0();
      if (other == nullptr) continue;
      if (other->getUserIndex() < 0) continue;
      Agent& agent = agents_[static_cast<std::size_t>(other->getUserIndex())];
      if (time_ >= agent.lastAttack + kAttackCooldown) {
        agent.lastAttack = time_;
        ++attacks_;
      }
    }
  }

  void RefreshPaths(engine::Vector3 target) {
    const float extents[3] = {2.0f, 4.0f, 2.0f};
    const float wanted[3] = {target.x, target.y, target.z};
    dtPolyRef end = 0;
    float endPoint[3];
    bool looked = false;
    for (std::size_t i = 0; i < agents_.size(); ++i) {
      Agent& agent = agents_[i];
      agent.pathTimer += static_cast<float>(kFrame);
      if (agent.pathTimer < kPathUpdateRate) continue;
      agent.pathTimer = 0.0f;
      if (!looked) {
        query_->findNearestPoly(wanted, extents, crowd_->getFilter(0), &end, endPoint);
        looked = true;
      }
      if (end == 0) continue;
      dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(static_cast<int>(i));
      int count = 0;
      const dtStatus status = query_->findPath(crowdAgent.corridor.getFirstPoly(), end, crowdAgent.npos, endPoint,
                                               crowd_->getFilter(0), polygons_.data(), &count, static_cast<int>(polygons_.size()));
      if (dtStatusFailed(status) || count == 0) continue;
      float goal[3] = {endPoint[0], endPoint[1], endPoint[2]};
      const bool partial = polygons_[static_cast<std::size_t>(count - 1)] != end;
      if (partial) query_->closestPointOnPoly(polygons_[static_cast<std::size_t>(count - 1)], wanted, goal, nullptr);
      crowdAgent.corridor.setCorridor(goal, polygons_.data(), count);
      crowdAgent.boundary.reset();
      crowdAgent.partial = partial;
      crowdAgent.targetState = DT_CROWDAGENT_TARGET_VALID;
      crowdAgent.targetRef = polygons_[static_cast<std::size_t>(count - 1)];
      std::copy(goal, goal + 3, crowdAgent.targetPos);
      crowdAgent.targetPathqRef = DT_PATHQ_INVALID;
      crowdAgent.targetReplan = false;
      crowdAgent.targetReplanTime = 0.0f;
      if (agent.holding) SetHolding(i, false);
    }
  }

  // An agent within its stopping distance of the end stands until its next path.
  void Hold() {
    for (std::size_t i = 0; i < agents_.size(); ++i) {
      if (agents_[i].holding) continue;
      const dtCrowdAgent& crowdAgent = *crowd_->getAgent(static_cast<int>(i));
      if (crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) continue;
      const Monster& m = layout_.monsters[i];
      const float left = std::hypot(crowdAgent.targetPos[0] - crowdAgent.npos[0], crowdAgent.targetPos[2] - crowdAgent.npos[2]);
      if (left <= std::max(m.stoppingDistance, m.speed * static_cast<float>(kFrame))) SetHolding(i, true);
    }
  }

  void SetHolding(std::size_t i, bool holding) {
    agents_[i].holding = holding;
    const dtCrowdAgentParams params = ParamsOf(layout_.monsters[i], holding);
    crowd_->updateAgentParameters(static_cast<int>(i), &params);
  }

  int PeriodFrame() const { return static_cast<int>((frame_ - layout_.frame) % layout_.period); }

  // What the weapons spawn in this frame of the period, where the player stands now.
  void Launch(engine::Vector3 player) {
    for (const Projectile* projectile : births_[static_cast<std::size_t>(PeriodFrame())]) {
      for (const Shape& collider : projectile->colliders) {
        Flying flying{};
        btTransform offset;
        flying.shape = MakeShape(collider, offset);
        flying.retireAt = frame_ + projectile->lifetime;
        flying.dynamic = projectile->dynamic;
        flying.drift = ToBullet(projectile->drift);
        const btTransform pose = btTransform(ToBullet(collider.rotation), ToBullet(collider.position + player)) * offset;
        const int group = 1 << collider.layer;
        const int mask = static_cast<int>(layers_.CollisionMask(collider.layer));
        if (projectile->dynamic) {
          btVector3 inertia(0.0f, 0.0f, 0.0f);
          flying.shape->calculateLocalInertia(projectile->mass, inertia);
          btRigidBody::btRigidBodyConstructionInfo info(projectile->mass, nullptr, flying.shape.get(), inertia);
          info.m_startWorldTransform = pose;
          auto body = std::make_unique<btRigidBody>(info);
          if (!projectile->gravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
          body->setLinearVelocity(ToBullet(projectile->velocity));
          body->forceActivationState(DISABLE_DEACTIVATION);
          if (collider.trigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
          world_.addRigidBody(body.get(), group, mask);
          flying.object = std::move(body);
        } else {
          auto object = std::make_unique<btCollisionObject>();
          object->setCollisionShape(flying.shape.get());
          object->setWorldTransform(pose);
          object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                    (collider.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
          object->forceActivationState(DISABLE_DEACTIVATION);
          world_.addCollisionObject(object.get(), group, mask);
          flying.object = std::move(object);
        }
        flying.object->setUserIndex(-1);
        flying_.push_back(std::move(flying));
      }
    }
  }

  void Retire() {
    std::erase_if(flying_, [&](Flying& flying) {
      if (flying.retireAt > frame_) return false;
      world_.removeCollisionObject(flying.object.get());
      return true;
    });
  }

  // Each bullet's and rocket's sweep ahead, and the colliding particles' steps.
  void CastRays(engine::Vector3 player) {
    for (const Flying& flying : flying_) {
      if (!flying.dynamic) continue;
      const auto& body = static_cast<const btRigidBody&>(*flying.object);
      const btVector3 from = body.getWorldTransform().getOrigin();
      const btVector3 to = from + body.getLinearVelocity() * static_cast<btScalar>(kFixedStep);
      Cast(from, to, engine::Physics::DefaultRaycastLayers);
    }
    for (const ParticleRay& ray : layout_.particleRays[static_cast<std::size_t>(PeriodFrame())]) {
      const btVector3 from = ToBullet(ray.from + player);
      Cast(from, from + ToBullet(ray.step), ray.mask);
    }
  }

  void Cast(const btVector3& from, const btVector3& to, int mask) {
    if (from == to) return;
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    hit.m_collisionFilterGroup = -1;
    hit.m_collisionFilterMask = mask;
    world_.rayTest(from, to, hit);
    rayHits_ += hit.hasHit() ? 1 : 0;
  }

  const Layout& layout_;
  const engine::LayerSettings& layers_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  LayerFilter filter_;
  std::vector<float> heights_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  btRigidBody* player_ = nullptr;
  btVector3 playerOffset_{0.0f, 0.0f, 0.0f};
  std::vector<Agent> agents_;
  std::vector<std::vector<const Projectile*>> births_;  // by frame of the period
  std::vector<Flying> flying_;

  engine::NavMeshPointer mesh_;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  std::vector<dtPolyRef> polygons_;

  double accumulator_ = 0.0;
  float time_ = 0.0f;
  long frame_ = 0;
  long attacks_ = 0;  // where the game hurts the player
  long rayHits_ = 0;  // where the game's projectiles and particles strike
};

// ---------------------------------------------------------------------------------------------
// One world at a time, kept across the calls of one count's benchmark.

std::unique_ptr<ArenaGame> gameWorld;
std::unique_ptr<RawArena> rawWorld;
std::map<int, Layout> layouts;
int gameCount = 0;
int rawCount = 0;

int WarmUpFrames() {
  const char* frames = std::getenv("ARENA_BENCH_WARM_UP_FRAMES");
  return frames != nullptr ? std::atoi(frames) : kDefaultWarmUpFrames;
}

void WarmUp(RawArena& arena) {
  for (int i = WarmUpFrames(); i > 0; --i) arena.Frame();
}

template <typename Arena>
void Measure(benchmark::State& state, Arena& arena) {
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerIteration; ++i) arena.Frame();
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
  state.counters["ms_per_frame"] = took.count() / static_cast<double>(state.iterations() * kFramesPerIteration);
  state.counters["monsters"] = static_cast<double>(state.range(0));
  const Layout& layout = layouts.at(static_cast<int>(state.range(0)));
  state.counters["spawned_per_s"] = static_cast<double>(layout.projectiles.size()) / (layout.period * kFrame);
}

void BM_ArenaFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  if (!gameWorld || gameCount != count) {
    rawWorld.reset();
    gameWorld.reset();
    gameWorld = std::make_unique<ArenaGame>(count);
    gameCount = count;
    gameWorld->WarmUp(WarmUpFrames());
    layouts[count] = gameWorld->layout();
  }
  Measure(state, *gameWorld);
}

void BM_ArenaRawBaseline(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  if (!rawWorld || rawCount != count) {
    rawWorld.reset();
    gameWorld.reset();
    if (!layouts.contains(count)) {
      ArenaGame game(count);
      game.WarmUp(WarmUpFrames());
      layouts[count] = game.layout();
    }
    rawWorld = std::make_unique<RawArena>(layouts[count]);
    rawCount = count;
    WarmUp(*rawWorld);
  }
  Measure(state, *rawWorld);
}

}  // namespace

int main(int argc, char** argv) {
  // Each count's game beside its baseline, so only one world is alive at a time.
  for (const int count : {250, 500, 1000, 2000}) {
    benchmark::RegisterBenchmark("BM_ArenaFrame", BM_ArenaFrame)->Arg(count)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ArenaRawBaseline", BM_ArenaRawBaseline)->Arg(count)->Unit(benchmark::kMillisecond);
  }
  const int result = bench::RunWithRatios(argc, argv,
                                          {{"BM_ArenaFrame/1000", "BM_ArenaRawBaseline/1000", 0.6},
                                           {"BM_ArenaFrame/2000", "BM_ArenaRawBaseline/2000", 0.6}});
  // The layouts hold engine assets, which must go before the engine's statics do.
  rawWorld.reset();
  gameWorld.reset();
  layouts.clear();
  return result;
}
