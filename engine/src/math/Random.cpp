/*
 * One generator, shared by the whole program, supplies these draws, so the same seed and the same
 * order of calls give the same sequence. Calls must come from one thread at a time.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace engine::Random {
namespace {

std::mt19937_64& Generator() {
  // The fixed seed makes runs that never call InitState repeat the same numbers.
  static std::mt19937_64 generator{0x5eed};
  return generator;
}

// Uniform in [0, 1] from 24 random bits, identical on every standard library.
float Unit() { return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1); }

}  // namespace

void InitState(std::uint64_t seed) { Generator().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns without drawing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits before subtracting, since the distance between two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Generator()() % span));
}

float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * Unit(); }

float value() { return Unit(); }

Vector3 insideUnitSphere() {
  // Draws from the surrounding cube until a point falls inside the sphere, which keeps the spread
  // even. About 52% of the tries succeed, so the number of draws varies.
  for (;;) {
    const Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 onUnitSphere() {
  for (;;) {
    const Vector3 v = insideUnitSphere();
    // Points too close to the centre are drawn again, as they give no reliable direction.
    if (v.sqrMagnitude() > 1e-6f) return v.normalized();
  }
}

Vector2 insideUnitCircle() {
  for (;;) {
    const Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

}  // namespace engine::Random
