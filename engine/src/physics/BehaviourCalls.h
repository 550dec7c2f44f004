#pragma once
// Calls a physics callback on each of a list of behaviours, as the engine calls any callback: an
// exception is logged with the component's name and the next behaviour still gets its call.

#include <exception>
#include <span>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/console/Debug.h"

namespace engine {

template <typename Call>
void CallEach(std::span<Behaviour* const> behaviours, const char* step, Call&& call) {
  for (Behaviour* behaviour : behaviours) {
    try {
      call(*behaviour);
    } catch (const std::exception& e) {
      Debug::LogError("Exception in " + behaviour->typeName() + "." + step + " on '" + behaviour->name() + "': " + e.what());
    } catch (...) {
      Debug::LogError("Exception in " + behaviour->typeName() + "." + step + " on '" + behaviour->name() + "'");
    }
  }
}

}  // namespace engine
