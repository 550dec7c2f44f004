#pragma once

#include <initializer_list>

#include "_Scripts/MonstersSpawnSystem.h"
#include "support/GameScenario.h"

namespace window_test {

// Only the monsters of a test in place of the first wave: the spawner's own go and it makes one
// pass of a ring of `count` of each kind around the player, `nearest` to `farthest` away.
game::MonstersSpawnSystem& SpawnCloseMonsters(test_support::GameScenario& game, std::initializer_list<const char*> kinds,
                                              int count, float nearest, float farthest);

}  // namespace window_test
