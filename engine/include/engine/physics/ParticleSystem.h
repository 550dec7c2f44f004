#pragma once
// A point-particle emitter simulated in the fixed steps. Particles leave the object's position in
// a cone around its forward direction, fall with gravity times gravityModifier and die at the end
// of their lifetime. With collision on, a particle whose path in a step meets a solid collider of
// `collidesWith` dies there, and once per step for each object its particles hit the system
// reports OnParticleCollision: to its own object's behaviours with the object hit, and to the hit
// object's behaviours with the system's object. Without a physics world nothing is simulated.

#include <random>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class PhysicsWorldImpl;

class ParticleSystem final : public Behaviour {
 public:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime;
  };

  static void Describe(TypeBuilder<ParticleSystem>& type);
  ~ParticleSystem() override;

  // Starts a new emission cycle (with its burst); a playing system keeps its cycle.
  void Play();
  // Stops emitting; live particles run out their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not, up to maxParticles.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }

  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  float startLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  float startSpeed() const { return startSpeed_; }
  void SetStartSpeed(float speed) { startSpeed_ = speed; }
  float gravityModifier() const { return gravityModifier_; }
  void SetGravityModifier(float modifier) { gravityModifier_ = modifier; }
  // Particles per second while playing.
  float rateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float rate) { rateOverTime_ = rate; }
  // Particles emitted at the start of each cycle.
  int burstCount() const { return burstCount_; }
  void SetBurstCount(int count) { burstCount_ = count; }
  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count) { maxParticles_ = count; }
  // Half-angle of the emission cone, in degrees.
  float shapeAngle() const { return shapeAngle_; }
  void SetShapeAngle(float degrees) { shapeAngle_ = degrees; }
  bool collisionEnabled() const { return collisionEnabled_; }
  void SetCollisionEnabled(bool enabled) { collisionEnabled_ = enabled; }
  LayerMask collidesWith() const { return collidesWith_; }
  void SetCollidesWith(LayerMask mask) { collidesWith_ = mask; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorldImpl;
  // One step: emission, motion, and the objects particles hit (each once) appended to `hits`.
  void Advance(float dt, Vector3 gravity, PhysicsWorldImpl& physics, std::vector<ObjectId>& hits);
  void EmitOne();

  bool playOnAwake_ = true;
  bool loop_ = true;
  float duration_ = 5.0f;
  float startLifetime_ = 5.0f;
  float startSpeed_ = 5.0f;
  float gravityModifier_ = 0.0f;
  float rateOverTime_ = 10.0f;
  int burstCount_ = 0;
  int maxParticles_ = 1000;
  float shapeAngle_ = 25.0f;
  bool collisionEnabled_ = false;
  LayerMask collidesWith_ = ~0;

  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emissionDebt_ = 0.0f;
  std::vector<Particle> particles_;
  std::minstd_rand random_{0x5eed};
  PhysicsWorldImpl* physics_ = nullptr;
  int slot_ = -1;
};

}  // namespace engine
