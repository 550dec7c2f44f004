#pragma once
// The state machine an animator runs, shared by every animator that names it:
//   {"type": "AnimatorController", "fields": {
//      "parameters": [{"name": "Die", "type": "Bool"}, {"name": "Attack", "type": "Trigger"}],
//      "states": [{"name": "Walk", "loop": true}, {"name": "Attack", "length": 0.5}, {"name": "Dead"}],
//      "transitions": [
//        {"to": "Dead", "conditions": [{"parameter": "Die", "mode": "If"}]},
//        {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
//        {"from": "Attack", "to": "Walk"}]}}
// A transition without "from" leaves any state but its own target; one without conditions is
// taken when its state has played once through. The first transition that holds is taken.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

enum class AnimatorParameterType : std::uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
std::string AnimatorParameterTypeName(AnimatorParameterType type);
bool ParseEnumName(std::string_view name, AnimatorParameterType& type);

enum class AnimatorConditionMode : std::uint8_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
std::string AnimatorConditionModeName(AnimatorConditionMode mode);
bool ParseEnumName(std::string_view name, AnimatorConditionMode& mode);

class AnimatorController : public Asset {
 public:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is true
    static void Fields(FieldList<Parameter>& list) {
      list.Add("name", &Parameter::name).Add("type", &Parameter::type).Add("default", &Parameter::defaultValue);
    }
  };
  struct State {
    std::string name;
    float length = 1.0f;  // seconds of one pass
    bool loop = false;
    static void Fields(FieldList<State>& list) {
      list.Add("name", &State::name).Add("length", &State::length).Add("loop", &State::loop);
    }
  };
  struct Condition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
    static void Fields(FieldList<Condition>& list) {
      list.Add("parameter", &Condition::parameter).Add("mode", &Condition::mode).Add("threshold", &Condition::threshold);
    }
  };
  struct Transition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<Condition> conditions;
    static void Fields(FieldList<Transition>& list) {
      list.Add("from", &Transition::from).Add("to", &Transition::to).Add("conditions", &Transition::conditions);
    }
  };

  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string defaultState;  // empty: the first state

  const Parameter* FindParameter(std::string_view name) const;
  const State* FindState(std::string_view name) const;
  // The default state's name, or empty when there are no states.
  std::string entryState() const;

  static void Describe(TypeBuilder<AnimatorController>& type);
};

}  // namespace engine
