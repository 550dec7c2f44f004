#pragma once
// A component with a lifecycle: the engine calls these steps as ARCHITECTURE.md describes.
// Per-frame overrides (Update, FixedUpdate, LateUpdate, OnGUI) must be public: the engine
// detects at AddComponent which of them a type overrides and calls only those.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
namespace detail {
struct RoutineEntry;
}

enum CallbackMask : std::uint8_t {
  kCallsUpdate = 1,
  kCallsFixedUpdate = 2,
  kCallsLateUpdate = 4,
  kCallsOnGUI = 8,
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnCollisionStay(Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collision& /*collision*/) {}
  virtual void OnParticleCollision(GameObject& /*other*/) {}

  // Routines: the first step runs inside the call; the handle stays unique for the process.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls of an operation the type registered by name, on scaled time.
  void Invoke(std::string_view operation, float delaySeconds);
  void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRateSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking(std::string_view operation) const;

  // The per-frame steps a type overrides, as direct calls: the frame calls them through this
  // table without touching the object's virtual table, so walking the lists stays cheap.
  using StepFn = void (*)(Behaviour&);
  struct StepTable {
    StepFn steps[4];  // Update, FixedUpdate, LateUpdate, OnGUI; null where not overridden
  };
  template <typename T>
  static const StepTable* StepTableOf() {
    constexpr std::uint8_t mask = CallbackMaskOf<T>();
    static constexpr StepTable table{{(mask & kCallsUpdate) ? &CallStep<T, kCallsUpdate> : nullptr,
                                      (mask & kCallsFixedUpdate) ? &CallStep<T, kCallsFixedUpdate> : nullptr,
                                      (mask & kCallsLateUpdate) ? &CallStep<T, kCallsLateUpdate> : nullptr,
                                      (mask & kCallsOnGUI) ? &CallStep<T, kCallsOnGUI> : nullptr}};
    return &table;
  }

  template <typename T>
  static constexpr std::uint8_t CallbackMaskOf() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(DeclaringClass(&T::Update)), Behaviour*>) mask |= kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(DeclaringClass(&T::FixedUpdate)), Behaviour*>) mask |= kCallsFixedUpdate;
    if constexpr (!std::is_same_v<decltype(DeclaringClass(&T::LateUpdate)), Behaviour*>) mask |= kCallsLateUpdate;
    if constexpr (!std::is_same_v<decltype(DeclaringClass(&T::OnGUI)), Behaviour*>) mask |= kCallsOnGUI;
    return mask;
  }
  // The class that declares the no-argument member of that name; picks it out of an overload
  // set, so a type may add e.g. Update(float) next to (or instead of) the per-frame Update().
  template <typename C>
  static C* DeclaringClass(void (C::*)());

  // A qualified, non-virtual call: the table is made for the exact type AddComponent created.
  template <typename T, std::uint8_t Step>
  static void CallStep(Behaviour& b) {
    T& self = static_cast<T&>(b);
    if constexpr (Step == kCallsUpdate) self.T::Update();
    if constexpr (Step == kCallsFixedUpdate) self.T::FixedUpdate();
    if constexpr (Step == kCallsLateUpdate) self.T::LateUpdate();
    if constexpr (Step == kCallsOnGUI) self.T::OnGUI();
  }

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;    // enabled on an active object: OnEnable ran, OnDisable has not
  bool listed_ = false;  // in the per-frame lists (live and started)
  const StepTable* steps_ = nullptr;
  std::uint32_t listIndex_[4] = {};
  detail::RoutineEntry* routines_ = nullptr;  // its running routines, a list through the scheduler's entries
};

}  // namespace engine
