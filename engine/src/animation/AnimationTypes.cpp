/*
 * Registers the animation types in the global TypeRegistry under fixed names, AnimatorController
 * first and then the Animator whose field refers to it.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes() {
  auto& registry = TypeRegistry::Global();
  registry.Register<AnimatorController>("AnimatorController");
  registry.Register<Animator>("Animator");
}

}  // namespace engine
