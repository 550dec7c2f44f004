#pragma once
// The routine behind StartWithDelay: waits delaySeconds of real time, so that it runs out while
// the game is paused, then runs action once. Every wait lasts at least until the next frame, so
// the action never runs inside the start call, even for a delay of 0. An empty action fails
// only then, inside the routine.

#include <functional>

#include "engine/core/Routine.h"

namespace brenwick5::VorlenGames::CoreModules {

engine::Routine StartWithDelayRoutine(std::function<void()> action, float delaySeconds);

}  // namespace brenwick5::VorlenGames::CoreModules
