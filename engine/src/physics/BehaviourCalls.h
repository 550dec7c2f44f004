#pragma once
// Calls a physics callback on each of a list of behaviours, as the engine calls any callback: an
// exception is logged with the component's name and the next behaviour still gets its call.

#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {

template <typename Call>
void CallEach(std::span<Behaviour* const> behaviours, const char* step, Call&& call) {
  CallbackBoundary& boundary = World::Current().callbacks();
  for (Behaviour* behaviour : behaviours) boundary.Run(*behaviour, step, [&] { call(*behaviour); });
}

}  // namespace engine
