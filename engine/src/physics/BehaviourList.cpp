#include "BehaviourList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The physics' own components handle no reports; leaving them out spares most objects any call.
bool IsPhysicsPart(const Behaviour& behaviour) {
  return dynamic_cast<const Collider*>(&behaviour) != nullptr || dynamic_cast<const Rigidbody*>(&behaviour) != nullptr ||
         dynamic_cast<const ParticleSystem*>(&behaviour) != nullptr;
}

}  // namespace

std::span<Behaviour* const> BehaviourList::Of(const GameObject& object, std::uint64_t step) {
  if (filled_ && step != 0 && step == checkedAt_) return behaviours_;
  checkedAt_ = step;
  // Ids are never reused with the same generation, so equal ids mean the same components.
  std::uint64_t signature = 0xcbf29ce484222325ull ^ object.components().size();
  for (const auto& component : object.components()) {
    const ObjectId id = component->id();
    signature = (signature ^ ((std::uint64_t{id.generation} << 32) | id.index)) * 0x100000001b3ull;
  }
  if (!filled_ || signature != signature_) {
    filled_ = true;
    signature_ = signature;
    behaviours_.clear();
    for (const auto& component : object.components()) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      if (behaviour == nullptr || IsPhysicsPart(*behaviour)) continue;
      behaviours_.push_back(behaviour);
    }
  }
  return behaviours_;
}

}  // namespace engine
