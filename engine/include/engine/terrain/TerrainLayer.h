#pragma once
// One texture layer of a terrain's splat map. Code tells layers apart by identity: every
// reference to the same asset path yields the same layer object.

#include "engine/core/Asset.h"

namespace engine {

class TerrainLayer final : public Asset {};

}  // namespace engine
