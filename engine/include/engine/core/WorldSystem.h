#pragma once
// A subsystem that the frame calls at its fixed points (physics, navigation, rendering).

namespace engine {

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // First thing of every frame, after time has advanced (input takes its events here).
  virtual void BeginFrame() {}
  // Inside each fixed step, after the FixedUpdate callbacks: simulate and report contacts.
  virtual void FixedStep() {}
  // After the per-frame steps, routines and delayed calls.
  virtual void AfterUpdate() {}
  virtual void Render() {}
};

}  // namespace engine
