#pragma once
// A hash of the game's state that a seed reproduces in every build: FNV-1a over the exact bits of
// what is mixed in, so it never depends on real time or addresses.

#include <cstdint>
#include <string_view>

#include "engine/core/World.h"

namespace arena {

class StateHash {
 public:
  // Every object's name, world position and rotation in scene order, then the player's health
  // and level and the map's kill count where they exist.
  static StateHash Of(engine::World& world);

  void Mix(float value);
  void Mix(std::int64_t value);
  void Mix(std::string_view text);

  std::uint64_t value() const { return hash_; }

 private:
  void MixByte(std::uint8_t byte);

  std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace arena
