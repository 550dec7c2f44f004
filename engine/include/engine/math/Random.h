#pragma once
// The process-wide random source. Seedable, so a headless run can be replayed exactly.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::Random {

void InitState(std::uint64_t seed);
// Integer in [minInclusive, maxExclusive); returns min when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Float in [min, max], both ends included.
float Range(float minInclusive, float maxInclusive);
float value();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
Vector2 insideUnitCircle();

}  // namespace engine::Random
