/*
 * Emits particles in a cone, moves them under scaled gravity and ends them on contact or when
 * their lifetime runs out. Enabling a system registers it with the current physics world, and
 * Advance then does the work of one step: it turns elapsed time into emissions, moves the
 * particles and collects the ids of the objects they hit.
 */
#include "engine/physics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/TypeRegistry.h"
#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Field("playOnAwake", &ParticleSystem::playOnAwake_)
      .Field("loop", &ParticleSystem::loop_)
      .Field("duration", &ParticleSystem::duration_)
      .Field("startLifetime", &ParticleSystem::startLifetime_)
      .Field("startSpeed", &ParticleSystem::startSpeed_)
      .Field("gravityModifier", &ParticleSystem::gravityModifier_)
      .Field("rateOverTime", &ParticleSystem::rateOverTime_)
      .Field("burstCount", &ParticleSystem::burstCount_)
      .Field("maxParticles", &ParticleSystem::maxParticles_)
      .Field("shapeAngle", &ParticleSystem::shapeAngle_)
      .Field("collisionEnabled", &ParticleSystem::collisionEnabled_)
      .Field("collidesWith", &ParticleSystem::collidesWith_);
}

ParticleSystem::~ParticleSystem() {
  // RemoveParticleSystem clears physics_, so a system already removed by OnDisable is not removed
  // twice.
  if (physics_ != nullptr) physics_->RemoveParticleSystem(*this);
}

void ParticleSystem::Start() {
  if (playOnAwake_) Play();
}

void ParticleSystem::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->impl().AddParticleSystem(*this);
}

void ParticleSystem::OnDisable() {
  if (physics_ != nullptr) physics_->RemoveParticleSystem(*this);
}

void ParticleSystem::Play() {
  // Calling Play on a running system neither restarts its cycle nor repeats the burst.
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0.0f;
  emissionDebt_ = 0.0f;
  Emit(burstCount_);
}

// Only emission ends; Advance keeps moving the particles that are still alive.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles_; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // A direction spread evenly over the cap of the cone around the local forward axis.
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float cosLimit = std::cos(std::clamp(shapeAngle_, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f);
  // A uniform cosine gives equal areas of the cap equal chances. At 90 degrees cosLimit is 0 and
  // cosTheta spans 0 to 1; at 0 degrees it is 1, straight forward.
  const float cosTheta = 1.0f - unit(random_) * (1.0f - cosLimit);
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = unit(random_) * 2.0f * std::numbers::pi_v<float>;
  const Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
  const Transform& t = transform();
  particles_.push_back({t.position(), t.rotation() * local * startSpeed_, startLifetime_});
}

void ParticleSystem::Advance(float dt, Vector3 gravity, PhysicsWorldImpl& physics, std::vector<ObjectId>& hits) {
  if (playing_) {
    cycleTime_ += dt;
    emissionDebt_ += rateOverTime_ * dt;
    const int due = static_cast<int>(emissionDebt_);
    // The fraction carries over: a rate of 10 with dt 0.02 adds 0.2 per step, about one particle
    // every fifth step.
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= duration_) {
      if (loop_ && duration_ > 0.0f) {
        // Subtracting keeps the overshoot, so cycles do not drift.
        cycleTime_ -= duration_;
        Emit(burstCount_);
      } else {
        playing_ = false;
      }
    }
  }
  const Vector3 pull = gravity * gravityModifier_;
  for (Particle& p : particles_) {
    p.velocity += pull * dt;
    p.remainingLifetime -= dt;
    const Vector3 step = p.velocity * dt;
    RaycastHit hit;
    // The ray covers just this step's path, and a zero step has no direction to cast along.
    if (collisionEnabled_ && step != Vector3::zero() &&
        physics.Raycast(p.position, step, step.magnitude(), collidesWith_, false, hit)) {
      const ObjectId other = hit.collider()->gameObject().id();
      if (std::find(hits.begin(), hits.end(), other) == hits.end()) hits.push_back(other);
      p.position = hit.point();
      // Zero lifetime lets the erase below remove the particle.
      p.remainingLifetime = 0.0f;
      continue;
    }
    p.position += step;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

}  // namespace engine
