/*
 * Folds the world into one 64-bit number, a byte at a time. Every step builds on the running
 * value, so the order of objects and of Mix calls is part of the result.
 */
#include "bot/StateHash.h"

#include <bit>

#include "_Scripts/LeaderControl.h"
#include "_Scripts/PlayerHP.h"
#include "_Scripts/PlayerLevel.h"
#include "engine/core/GameObject.h"

namespace arena {

StateHash StateHash::Of(engine::World& world) {
  StateHash hash;
  world.ForEachObject([&hash](engine::GameObject& object) {
    hash.Mix(object.name());
    const auto p = object.transform().position();
    const auto q = object.transform().rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash.Mix(v);
    if (const auto* health = object.GetComponent<game::PlayerHP>()) hash.Mix(health->playerHealth);
    if (const auto* level = object.GetComponent<game::PlayerLevel>()) {
      // The widening picks the integer overload; a plain int would be ambiguous between float and
      // int64.
      hash.Mix(std::int64_t{level->currentLevel});
      hash.Mix(std::int64_t{level->playerScore});
    }
  });
  if (const auto* leader = game::LeaderControl::Instance()) hash.Mix(std::int64_t{leader->currentKill()});
  return hash;
}

void StateHash::Mix(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Shifts take the low byte first whatever the machine's byte order: 1.0f, 0x3F800000, goes in as
  // 00 00 80 3F.
  for (int i = 0; i < 4; ++i) MixByte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void StateHash::Mix(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) MixByte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// The length goes first, so that "ab"+"c" and "a"+"bc" differ.
void StateHash::Mix(std::string_view text) {
  Mix(static_cast<std::int64_t>(text.size()));
  for (char c : text) MixByte(static_cast<std::uint8_t>(c));
}

void StateHash::MixByte(std::uint8_t byte) {
  hash_ ^= byte;
  // Unsigned overflow wraps modulo 2^64, which the hash relies on.
  hash_ *= 1099511628211ull;
}

}  // namespace arena
