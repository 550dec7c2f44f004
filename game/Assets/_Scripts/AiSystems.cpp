/*
 * Drives a monster from three sides: Update renews its path at intervals, lasting contact with the
 * player deals damage, and TakeDamage starts the flash and death coroutines. Awake records each
 * material's own colour before anything recolours it, and Start looks up the agent, the animator
 * and the player that the later methods use. The flash and the tint write to the same materials,
 * so both return to ShowColors, which decides the lasting colour from the tint and the recorded
 * colours.
 */
#include "_Scripts/AiSystems.h"

#include "_Scripts/LeaderControl.h"
#include "_Scripts/PlayerHP.h"
#include "engine/console/Debug.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Collision.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace game {

namespace {
constexpr float kFlashSeconds = 0.1f;
// How far from a monster that is off the navigation mesh a point on the mesh is searched for.
constexpr float kRecoveryDistance = 20.0f;
}  // namespace

void AiSystems::Describe(engine::TypeBuilder<AiSystems>& type) {
  type.Field("audioSource", &AiSystems::audioSource)
      .Field("damageSound", &AiSystems::damageSound)
      .Field("deathSound", &AiSystems::deathSound)
      .Field("fxSound", &AiSystems::fxSound)
      .Field("speed", &AiSystems::speed)
      .Field("stoppingDistance", &AiSystems::stoppingDistance)
      .Field("pathUpdateRate", &AiSystems::pathUpdateRate)
      .Field("maxHealth", &AiSystems::maxHealth)
      .Field("deadFXStart", &AiSystems::deadFXStart)
      .Field("canAttack", &AiSystems::canAttack)
      .Field("damage", &AiSystems::damage)
      .Field("attackCooldown", &AiSystems::attackCooldown)
      .Field("dropItem", &AiSystems::dropItem)
      .Field("deadFX", &AiSystems::deadFX)
      .Operation("TakeDamage", &AiSystems::TakeDamage);
}

// Recorded at creation rather than at start, so that a tint laid on before the first frame (a
// monster spawned during a freeze) is never taken for the monster's own colour.
void AiSystems::Awake() { RecordColors(); }

void AiSystems::RecordColors() {
  const auto record = [this](engine::Renderer& renderer) {
    for (std::shared_ptr<engine::Material>& material : renderer.materials()) {
      // Empty slots are skipped, and a material shared by several renderers is recorded once.
      if (!material || originalColors.contains(material.get())) continue;
      originalColors.emplace(material.get(), material->color());
      // The move empties the pointer, so the map entry has to be made first. Holding the material
      // here also keeps the map's raw pointer keys valid.
      allMaterials.push_back(std::move(material));
    }
  };
  for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) record(*renderer);
  for (engine::SkinnedMeshRenderer* renderer : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    record(*renderer);
  }
}

void AiSystems::Start() {
  agent = GetComponent<engine::NavMeshAgent>();
  animator = GetComponent<engine::Animator>();
  player = engine::GameObject::FindWithTag("Player");
  if (!player) {
    engine::Debug::LogError("AiSystems: no object tagged \"Player\" in the scene; the monster stands still.");
  } else {
    playerHP = player->GetComponent<PlayerHP>();
    if (!playerHP) engine::Debug::LogError("AiSystems: the \"Player\" object has no PlayerHP; the monster does no harm.");
  }
  currentHealth = maxHealth;

  if (engine::NavMeshAgent* navAgent = agent.get()) {
    navAgent->SetSpeed(speed);
    navAgent->SetStoppingDistance(stoppingDistance);
    navAgent->SetAcceleration(16.0f);
    navAgent->SetAngularSpeed(360.0f);
    navAgent->SetRadius(0.5f);
    navAgent->SetHeight(2.0f);
    navAgent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance);
    navAgent->SetAreaMask(engine::NavMesh::AllAreas);
    navAgent->SetAutoRepath(true);
    navAgent->SetBaseOffset(0.0f);
    navAgent->SetAutoBraking(false);
  }
}

void AiSystems::Update() {
  if (!agent || !player) return;
  updatePathTimer += engine::Time::deltaTime();
  if (updatePathTimer < pathUpdateRate) return;
  // The surplus is dropped, so the interval rounds up to whole frames: at a rate of 0.5 with
  // frames of 0.2 s, the path is renewed every 0.6 s.
  updatePathTimer = 0.0f;
  RefreshPath();
}

// Needs both the agent and the player, which Update has checked; neither is tested again here.
void AiSystems::RefreshPath() {
  engine::NavMeshAgent& navAgent = *agent;
  const engine::Vector3 position = transform().position();
  if (navAgent.isOnNavMesh()) {
    const engine::Vector3 target = player->transform().position();
    engine::NavMeshPath path;
    if (engine::NavMesh::CalculatePath(position, target, engine::NavMesh::AllAreas, path)) {
      navAgent.SetPath(path);
    } else {
      navAgent.SetDestination(target);
    }
    // A path that does not reach all the way to the player is replaced by a plain destination,
    // which leaves the route to the agent.
    if (navAgent.pathStatus() != engine::NavMeshPathStatus::PathComplete) navAgent.SetDestination(target);
    return;
  }
  engine::NavMeshHit hit;
  // With no mesh in reach the monster stays where it is, and the next refresh tries again.
  if (!engine::NavMesh::SamplePosition(position, hit, kRecoveryDistance, engine::NavMesh::AllAreas)) return;
  // The agent is off while the transform jumps, so it does not steer during the move and starts
  // again from a point on the mesh.
  navAgent.SetEnabled(false);
  transform().SetPosition(hit.position());
  navAgent.SetEnabled(true);
}

void AiSystems::OnCollisionStay(engine::Collision& collision) {
  if (!collision.gameObject().CompareTag("Player")) return;
  const float now = engine::Time::time();
  // The last attack time starts at 0, so with a cooldown of 1 a contact at 0.5 s of game time does
  // nothing yet.
  if (now < lastAttackTime + attackCooldown) return;
  PlayerHP* target = playerHP.get();
  if (target == nullptr) return;
  lastAttackTime = now;
  // The flag decides only whether the attack animation is triggered; the damage below does not
  // depend on it.
  if (canAttack) {
    if (engine::Animator* anim = animator.get()) anim->SetTrigger("Attack");
  }
  target->TakeDamage(damage);
}

void AiSystems::TakeDamage(float amount) {
  currentHealth -= amount;
  StartCoroutine(RedFlash());
  if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(damageSound);
  if (currentHealth <= 0.0f) StartCoroutine(DeathSequence());
}

void AiSystems::SetTint(std::optional<engine::Color> color) {
  tint = color;
  ShowColors();
}

void AiSystems::ShowColors() {
  for (const std::shared_ptr<engine::Material>& material : allMaterials) {
    const auto own = originalColors.find(material.get());
    // Without a tint each material gets its own recorded colour back; with one, they all get the
    // tint.
    if (own != originalColors.end()) material->SetColor(tint.value_or(own->second));
  }
}

engine::Routine AiSystems::RedFlash() {
  for (const std::shared_ptr<engine::Material>& material : allMaterials) material->SetColor(engine::Color::red());
  co_await engine::WaitForSeconds{kFlashSeconds};
  // The tint is read after the wait, so one set or cleared during the flash is what shows.
  // Overlapping flashes end the same way, and the last to finish leaves the right colours.
  ShowColors();
}

// Works in two stages around one wait: first the monster stops, sounds, loses its tag and is
// counted, then the drop and effect replace it.
engine::Routine AiSystems::DeathSequence() {
  if (engine::NavMeshAgent* navAgent = agent.get()) navAgent->SetIsStopped(true);
  if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(deathSound);
  // The projectile and the axe look for "Ai" before they call TakeDamage, so from here on this
  // object no longer passes their test.
  gameObject().SetTag("Untagged");
  if (engine::Animator* anim = animator.get()) anim->SetBool("Die", true);
  if (LeaderControl* leader = LeaderControl::Instance()) {
    leader->AddKill();
  } else {
    engine::Debug::LogError("AiSystems: no LeaderControl in the scene; the kill is not counted.");
  }

  co_await engine::WaitForSeconds{deadFXStart};

  if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(fxSound);
  // Read after the wait, so the drop and the effect appear where the body is by then.
  const engine::Vector3 position = transform().position();
  if (engine::GameObject* drop = dropItem.get()) engine::Instantiate(*drop, position, engine::Quaternion::identity());
  if (engine::GameObject* fx = deadFX.get()) engine::Instantiate(*fx, position, engine::Quaternion::identity());
  engine::Destroy(&gameObject());
}

}  // namespace game
