#include "FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Where a ray from `pivot` at `angle` leaves the unit square.
Vector2 Exit(Vector2 pivot, float angle) {
  const Vector2 d{std::cos(angle), std::sin(angle)};
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1.0f - pivot.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -pivot.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.0f - pivot.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -pivot.y / d.y);
  return pivot + d * t;
}

// The square seen from `pivot` between two angles (radians, counter-clockwise from +x, `from`
// below `to`): the pivot, then the exit points along the sweep, with every corner on the way, so
// consecutive points lie on one edge and the fan covers the region exactly.
std::vector<Vector2> Sector(Vector2 pivot, float from, float to) {
  std::vector<float> angles = {from, to};
  const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vector2& corner : corners) {
    const Vector2 d = corner - pivot;
    if (d.sqrMagnitude() < 1e-12f) continue;
    float a = std::atan2(d.y, d.x);
    // Bring the corner's angle into the sweep's turn.
    while (a < from) a += 2.0f * kPi;
    while (a > from + 2.0f * kPi) a -= 2.0f * kPi;
    if (a > from && a < to) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  std::vector<Vector2> fan = {pivot};
  for (float a : angles) fan.push_back(Exit(pivot, a));
  return fan;
}

std::vector<Vector2> Radial(Vector2 pivot, float first, float range, float amount, bool clockwise) {
  // The sweep covers [first, first + range] counter-clockwise; a clockwise fill starts at the far end.
  const float swept = range * amount;
  return clockwise ? Sector(pivot, first + range - swept, first + range) : Sector(pivot, first, first + swept);
}

}  // namespace

std::vector<Vector2> FillFan(FillMethod method, int origin, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return {};
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::Horizontal:
      return origin % 2 == 0 ? Box(0, 0, amount, 1) : Box(1 - amount, 0, 1, 1);
    case FillMethod::Vertical:
      return origin % 2 == 0 ? Box(0, 0, 1, amount) : Box(0, 1 - amount, 1, 1);
    case FillMethod::Radial90: {
      // Corners from the bottom-left, going clockwise round the square.
      const Vector2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      return Radial(pivots[origin], kPi / 2.0f * static_cast<float>(-origin), kPi / 2.0f, amount, clockwise);
    }
    case FillMethod::Radial180: {
      const Vector2 pivots[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
      return Radial(pivots[origin], kPi / 2.0f * static_cast<float>(origin), kPi, amount, clockwise);
    }
    case FillMethod::Radial360: {
      // The sweep starts pointing at the origin's edge: bottom, right, top, left.
      const float start = -kPi / 2.0f + kPi / 2.0f * static_cast<float>(origin);
      const Vector2 centre{0.5f, 0.5f};
      return clockwise ? Sector(centre, start - 2.0f * kPi * amount, start) : Sector(centre, start, start + 2.0f * kPi * amount);
    }
  }
  return {};
}

}  // namespace engine
