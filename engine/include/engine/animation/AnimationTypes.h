#pragma once

namespace engine {

// Registers Animator and AnimatorController for scene data. Safe to call more than once.
void RegisterAnimationTypes();

}  // namespace engine
