/*
 * Lets a test build a scene, advance it in fixed steps and compare the physics reports as plain
 * strings. SetUp creates the world and then the physics on it. Box and Ball build on Object, and
 * Listen attaches a ContactLog that writes into the fixture's single log. After Steps, Take hands
 * over the log and empties it, so a test sees just what arrived since its last call.
 */
#pragma once
// A world with physics over this suite's data folder (its layers: 8 Ground, 9 Player, 10 Ghost,
// Ghost colliding with neither Ground nor Ghost), and helpers to build bodies and read reports.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

// Writes every report it hears as "<event> <other object>" into a shared log.
class ContactLog : public engine::Behaviour {
 public:
  // Not owned. Listen points it at the fixture's log, and while it is null reports are dropped.
  std::vector<std::string>* log = nullptr;
  // Replaced at each collision enter or stay and left alone by an exit, so after a separation it
  // still holds the last touching points. With several bodies in contact, the latest report wins.
  std::vector<engine::ContactPoint> lastPoints;
  engine::Vector3 lastRelativeVelocity{};

  void OnTriggerEnter(engine::Collider& other) override { Write("TriggerEnter", other.gameObject()); }
  void OnTriggerStay(engine::Collider& other) override { Write("TriggerStay", other.gameObject()); }
  void OnTriggerExit(engine::Collider& other) override { Write("TriggerExit", other.gameObject()); }
  void OnCollisionEnter(engine::Collision& c) override {
    Keep(c);
    Write("CollisionEnter", c.gameObject());
  }
  void OnCollisionStay(engine::Collision& c) override {
    Keep(c);
    Write("CollisionStay", c.gameObject());
  }
  void OnCollisionExit(engine::Collision& c) override { Write("CollisionExit", c.gameObject()); }
  void OnParticleCollision(engine::GameObject& other) override { Write("Particle", other); }

 private:
  void Keep(const engine::Collision& c) {
    lastPoints.assign(c.contacts().begin(), c.contacts().end());
    lastRelativeVelocity = c.relativeVelocity();
  }
  // The listener's own name goes in front, so one log can serve several objects, as in "Ground:
  // Particle Meteor".
  void Write(const std::string& event, engine::GameObject& other) {
    if (log != nullptr) log->push_back(gameObject().name() + ": " + event + " " + other.name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;  // one fixed step per frame

  void SetUp() override {
    engine::RegisterPhysicsTypes();
    // Installed before the world exists so that errors logged while it is being created are caught
    // too. The lambda captures this, so it must not outlive the fixture.
    previousListener_ = engine::Debug::SetListener([this](engine::LogType type, std::string_view line) {
      if (type == engine::LogType::Error) errors.emplace_back(line);
    });
    world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
    physics = std::make_unique<engine::PhysicsWorld>(*world);
  }
  void TearDown() override {
    // Physics was built on a reference to the world, so it goes first. Tests may already have
    // reset it, which makes this a no-op. The listener is put back last and still hears errors
    // from the teardown.
    physics.reset();
    world.reset();
    engine::Debug::SetListener(std::move(previousListener_));
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world->Step(kStep);
  }
  // The log entries since the last call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  engine::GameObject& Object(const std::string& name, engine::Vector3 position, int layer = 0) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    return object;
  }
  // The size is the full extent: a height of 1 at y = 0 puts the top at 0.5, a figure many tests
  // count on. There is no Rigidbody, so the box is static.
  engine::GameObject& Box(const std::string& name, engine::Vector3 position, engine::Vector3 size, int layer = 0) {
    engine::GameObject& object = Object(name, position, layer);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
  }
  // Unlike Box this adds a Rigidbody, so the ball falls unless the test turns gravity off.
  engine::GameObject& Ball(const std::string& name, engine::Vector3 position, float radius, int layer = 0) {
    engine::GameObject& object = Object(name, position, layer);
    object.AddComponent<engine::SphereCollider>().SetRadius(radius);
    object.AddComponent<engine::Rigidbody>();
    return object;
  }
  ContactLog& Listen(engine::GameObject& object) {
    auto& listener = object.AddComponent<ContactLog>();
    listener.log = &log;
    return listener;
  }

  // Declared before physics, so that member destruction in reverse order also removes physics
  // first.
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::PhysicsWorld> physics;
  std::vector<std::string> log;
  // Take does not clear this; it grows over the whole test.
  std::vector<std::string> errors;

 private:
  engine::Debug::Listener previousListener_;
};

}  // namespace physicstest
