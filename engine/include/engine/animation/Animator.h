#pragma once
// Runs an animation state machine on its object: parameters by name (triggers, bools, floats,
// ints), one layer of states, and transitions taken when their conditions hold. It advances once
// a frame on scaled time, after the per-frame steps, while enabled; Update(dt) evaluates at once.
//
// Without a controller every parameter and state name is taken as given, so code can drive an
// animator that has no data. With one, names it does not declare are refused with a warning.
//
// It keeps a history of what it was told and which states it entered, for tests and for the
// window's simple animations: the latest kHistoryLimit records, so a long run does not grow it
// without end. Parameter sets that change nothing are not recorded.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"

namespace engine {

struct AnimatorRecord {
  enum class Kind : std::uint8_t { SetTrigger, ResetTrigger, SetBool, SetFloat, SetInteger, Play, Rebind, Enter };
  Kind kind;
  std::string name;  // parameter or state; empty for Rebind
  float value = 0.0f;  // the value set; for Play the normalised time
  bool operator==(const AnimatorRecord&) const = default;
};

class Animator : public Behaviour {
 public:
  using Behaviour::Update;

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  // Takes the controller and rebinds.
  void SetController(std::shared_ptr<AnimatorController> controller);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // Enters `state` at `normalizedTime` (0 is its start). There is one layer: 0, or -1 for the
  // layer that has the state.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  // Advances by `deltaTime` seconds and takes at most one transition, at once, enabled or not.
  void Update(float deltaTime);
  // Back to the controller's defaults: every parameter, no trigger set, the entry state at its start.
  void Rebind();

  const std::string& currentState() const { return state_; }
  // Passes through the current state: 0 at its start, 1 after one pass, beyond for loops.
  float normalizedTime() const { return normalizedTime_; }

  static constexpr std::size_t kHistoryLimit = 256;
  const std::vector<AnimatorRecord>& history() const { return history_; }
  std::vector<AnimatorRecord> TakeHistory() { return std::exchange(history_, {}); }

  void Awake() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<Animator>& type);

 private:
  struct Value {
    AnimatorParameterType type;
    float number = 0.0f;  // floats and ints; bools and triggers as 0 or 1
  };

  // The parameter to write, or null (with a warning) when the controller refuses the name or type.
  Value* Writable(std::string_view name, AnimatorParameterType type);
  float Read(std::string_view name) const;
  void Set(std::string_view name, AnimatorParameterType type, float value, AnimatorRecord::Kind kind);
  bool Holds(const AnimatorController::Condition& condition) const;
  const AnimatorController::Transition* ChooseTransition() const;
  void Enter(const std::string& state, float normalizedTime);
  float LengthOf(std::string_view state) const;
  void Warn(const std::string& message);
  void Record(AnimatorRecord record);

  std::shared_ptr<AnimatorController> controller_;
  std::map<std::string, Value, std::less<>> parameters_;
  std::string state_;
  float normalizedTime_ = 0.0f;
  std::vector<AnimatorRecord> history_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
