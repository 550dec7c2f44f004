#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace engine {

// The part of an image a fill shows, as a triangle fan in the image's unit square (0 to 1 on
// both axes, y up): triangles (points[0], points[i], points[i + 1]). Empty when nothing shows.
std::vector<Vector2> FillFan(FillMethod method, int origin, float amount, bool clockwise);

}  // namespace engine
