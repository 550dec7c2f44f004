/*
 * Stateless arithmetic on floats and ints that the vector types also draw on. The functions build
 * on each other: Clamp01 bounds Lerp and InverseLerp, while Repeat does the wrapping for PingPong
 * and DeltaAngle. Sin, Cos and Atan2 work in radians but DeltaAngle in degrees, so convert with
 * Deg2Rad and Rad2Deg between them.
 */
#pragma once
// Scalar helpers in single precision, the precision the game's tuning is written in.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// The smallest positive subnormal, not the rounding step near 1: adding it to 1 leaves 1.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Abs(float v) { return std::fabs(v); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float v) { return std::sin(v); }
inline float Cos(float v) { return std::cos(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Pow(float v, float p) { return std::pow(v, p); }
inline float Floor(float v) { return std::floor(v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The a != b test avoids dividing by zero. A descending range works too: a 10, b 0, v 2.5 gives
// 0.75.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target once it is within reach prevents overshoot: steps of 3 from 2 towards 10
  // give 5, 8, 10.
  return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}
// Floor rounds down, so negative input wraps upwards: -30 with length 360 gives 330. The clamp
// catches rounding error at either end; length must not be zero.
inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
  // One cycle is twice the length, up and back: with length 2, t 3 stays 3 and returns 1.
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude; the Epsilon term keeps it above zero, so that 0
  // and 0 pass the strict comparison.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}
// Rounds half to even, as the platform's rounding does.
inline float Round(float v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // The result lies in (-180, 180], the shorter way round: from 10 to 350 wraps to 340 and returns
  // -20.
  return delta > 180.0f ? delta - 360.0f : delta;
}

// Critically damped spring towards target; currentVelocity carries state between calls.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

}  // namespace engine::Mathf
