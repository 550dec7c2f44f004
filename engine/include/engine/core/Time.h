#pragma once
// Frame time. Scaled time never resets on a scene load; inside a fixed step `time` is the
// fixed clock and `deltaTime` the fixed step.

namespace engine {

struct TimeState {
  double time = 0.0;                 // scaled, at the start of this frame
  double fixedTime = 0.0;            // scaled, at the start of the current fixed step
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;  // monotonic, read at the start of this frame
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1.0f;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

// Reads and writes the current world's time.
class Time {
 public:
  static float time();
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();
  static float timeScale();
  // Negative or non-finite scales are refused; the scale stays as it was.
  static void SetTimeScale(float scale);
  static int frameCount();
};

}  // namespace engine
