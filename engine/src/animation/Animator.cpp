/*
 * Runs a state machine over named parameters: game code sets them, and each Update advances the
 * current state's normalized time, then takes at most one transition of the controller. Parameters
 * of every type are stored as one float, so conditions compare numbers whatever the type. Without
 * a controller, parameters and Play still work, but no transition fires. Rebinds, entries, plays
 * and parameter writes go to a bounded history.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::Awake() {
  // The first binding is the animator's starting point, not something it was told.
  Rebind();
  history_.clear();
}

void Animator::LateUpdate() { Update(Time::deltaTime()); }

// Throws away all parameter values, reloads the controller's defaults and starts over at its entry
// state. With no controller or no entry state, the current state is left empty.
void Animator::Rebind() {
  parameters_.clear();
  if (controller_) {
    for (const auto& p : controller_->parameters) {
      float value = p.defaultValue;
      switch (p.type) {
        case AnimatorParameterType::Trigger:
          value = 0.0f;  // triggers are events: none is pending after a rebind, whatever the data says
          break;
        case AnimatorParameterType::Bool:
          // Held as exactly 0 or 1, the numbers SetBool writes: a default of 0.5 becomes 1, so a
          // later SetBool(true) is no change and leaves no record.
          value = value != 0.0f ? 1.0f : 0.0f;
          break;
        case AnimatorParameterType::Int:
          value = std::trunc(value);
          break;
        case AnimatorParameterType::Float:
          break;
      }
      parameters_[p.name] = {p.type, value};
    }
  }
  Record({AnimatorRecord::Kind::Rebind, {}, 0.0f});
  const std::string entry = controller_ ? controller_->entryState() : std::string();
  if (entry.empty()) {
    state_.clear();
    normalizedTime_ = 0.0f;
  } else {
    Enter(entry, 0.0f);
  }
}

void Animator::SetTrigger(std::string_view name) {
  Set(name, AnimatorParameterType::Trigger, 1.0f, AnimatorRecord::Kind::SetTrigger);
}
void Animator::ResetTrigger(std::string_view name) {
  Set(name, AnimatorParameterType::Trigger, 0.0f, AnimatorRecord::Kind::ResetTrigger);
}
bool Animator::GetTrigger(std::string_view name) const { return Read(name) != 0.0f; }

void Animator::SetBool(std::string_view name, bool value) {
  Set(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f, AnimatorRecord::Kind::SetBool);
}
bool Animator::GetBool(std::string_view name) const { return Read(name) != 0.0f; }

void Animator::SetFloat(std::string_view name, float value) {
  Set(name, AnimatorParameterType::Float, value, AnimatorRecord::Kind::SetFloat);
}
float Animator::GetFloat(std::string_view name) const { return Read(name); }

void Animator::SetInteger(std::string_view name, int value) {
  Set(name, AnimatorParameterType::Int, static_cast<float>(value), AnimatorRecord::Kind::SetInteger);
}
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(Read(name)); }

// A trigger is recorded on every call, even while still pending, because each call is an event;
// the other types are recorded only when the stored number differs.
void Animator::Set(std::string_view name, AnimatorParameterType type, float value, AnimatorRecord::Kind kind) {
  Value* parameter = Writable(name, type);
  if (parameter == nullptr) return;
  const bool isTrigger = type == AnimatorParameterType::Trigger;
  if (isTrigger || parameter->number != value) Record({kind, std::string(name), value});
  parameter->number = value;
}

// Finds the parameter to write, or warns and returns null. With a controller the set of names is
// fixed; without one, the first write creates the parameter at 0 and settles its type for later
// writes.
Animator::Value* Animator::Writable(std::string_view name, AnimatorParameterType type) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    if (controller_) {
      Warn("parameter '" + std::string(name) + "' does not exist.");
      return nullptr;
    }
    it = parameters_.emplace(std::string(name), Value{type, 0.0f}).first;
  }
  if (it->second.type != type) {
    Warn("parameter '" + std::string(name) + "' is not a " + AnimatorParameterTypeName(type) + ".");
    return nullptr;
  }
  return &it->second;
}

// An unknown name reads as 0 without a warning, and the type is not checked: GetFloat on a bool
// gives 0 or 1.
float Animator::Read(std::string_view name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0.0f : it->second.number;
}

// Jumps at once, past any transition and without consuming triggers. Layer 0 is the only one, and
// -1 is accepted for it too.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (layer != -1 && layer != 0) {
    Warn("layer " + std::to_string(layer) + " does not exist.");
    return;
  }
  if (controller_ && controller_->FindState(state) == nullptr) {
    Warn("state '" + std::string(state) + "' does not exist.");
    return;
  }
  Record({AnimatorRecord::Kind::Play, std::string(state), normalizedTime});
  Enter(std::string(state), normalizedTime);
}

// Time moves before the choice, so a state that reaches its end in this step can also leave in it.
// While nothing is taken, time grows past 1: a 2 second state stands at 1.5 after 3 seconds. Time
// left over is not carried into the next state.
void Animator::Update(float deltaTime) {
  if (!state_.empty()) {
    const float length = LengthOf(state_);
    // A state without length counts as played through at once; this branch also avoids dividing by
    // zero.
    normalizedTime_ = length > 0.0f ? normalizedTime_ + deltaTime / length : std::max(normalizedTime_, 1.0f);
  }
  const AnimatorController::Transition* transition = ChooseTransition();
  if (transition == nullptr) return;
  // Consumes the triggers this transition tested, so one SetTrigger does not fire again next
  // frame. Triggers that it does not name stay pending.
  for (const auto& condition : transition->conditions) {
    auto it = parameters_.find(condition.parameter);
    if (it != parameters_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.number = 0.0f;
  }
  Enter(transition->to, 0.0f);
}

// The first transition in list order that applies wins, so the order is the priority. An empty
// `from` stands for any state.
const AnimatorController::Transition* Animator::ChooseTransition() const {
  if (!controller_) return nullptr;
  for (const auto& t : controller_->transitions) {
    if (!t.from.empty() && t.from != state_) continue;
    if (t.from.empty() && t.to == state_) continue;  // a held bool would restart the state every frame
    if (t.conditions.empty()) {
      // Taken when its state has played through; from any state it would fire every frame.
      if (!t.from.empty() && normalizedTime_ >= 1.0f) return &t;
      continue;
    }
    if (std::all_of(t.conditions.begin(), t.conditions.end(), [this](const auto& c) { return Holds(c); })) return &t;
  }
  return nullptr;
}

// If and IfNot ignore the threshold. Equals and NotEqual compare exactly, so 2.001 does not equal
// 2.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
  const float value = Read(condition.parameter);
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return value != 0.0f;
    case AnimatorConditionMode::IfNot:
      return value == 0.0f;
    case AnimatorConditionMode::Greater:
      return value > condition.threshold;
    case AnimatorConditionMode::Less:
      return value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return value != condition.threshold;
  }
  return false;
}

void Animator::Enter(const std::string& state, float normalizedTime) {
  state_ = state;
  normalizedTime_ = normalizedTime;
  Record({AnimatorRecord::Kind::Enter, state, normalizedTime});
}

// A state that cannot be found counts as 1 second long, so its normalized time runs in seconds.
float Animator::LengthOf(std::string_view state) const {
  const AnimatorController::State* found = controller_ ? controller_->FindState(state) : nullptr;
  return found ? found->length : 1.0f;
}

void Animator::Warn(const std::string& message) {
  // Once per animator and message: parameters are often set every step.
  if (!warned_.insert(message).second) return;
  Debug::LogWarning("Animator on " + gameObject().name() + ": " + message);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::controller_);
}

// Dropping the older half at the limit keeps each record's cost constant on average.
void Animator::Record(AnimatorRecord record) {
  if (history_.size() >= kHistoryLimit) {
    history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(kHistoryLimit / 2));
  }
  history_.push_back(std::move(record));
}

}  // namespace engine
