/*
 * Converts parameter types and condition modes to and from their names, and finds a controller's
 * parameters and states by name. One table per enum serves both directions, so a name that is
 * written can also be parsed back. Lookups walk the lists in order, return the first match and
 * give null for an unknown name; the pointer leads into the controller's own list.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/core/TypeRegistry.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<AnimatorParameterType, std::string_view>, 4> kParameterTypes = {{
    {AnimatorParameterType::Float, "Float"},
    {AnimatorParameterType::Int, "Int"},
    {AnimatorParameterType::Bool, "Bool"},
    {AnimatorParameterType::Trigger, "Trigger"},
}};

constexpr std::array<std::pair<AnimatorConditionMode, std::string_view>, 6> kModes = {{
    {AnimatorConditionMode::If, "If"},
    {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"},
    {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},
    {AnimatorConditionMode::NotEqual, "NotEqual"},
}};

// A value missing from the table comes back as its number, for example "7".
template <typename E, std::size_t N>
std::string NameIn(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  for (const auto& [member, name] : table) {
    if (member == value) return std::string(name);
  }
  return std::to_string(static_cast<int>(value));
}

// The whole name must match, case included, so "bool" is not Bool. On failure `value` keeps what
// it held.
template <typename E, std::size_t N>
bool ParseIn(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view text, E& value) {
  for (const auto& [member, name] : table) {
    if (name == text) {
      value = member;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string AnimatorParameterTypeName(AnimatorParameterType type) { return NameIn(kParameterTypes, type); }
bool ParseEnumName(std::string_view name, AnimatorParameterType& type) { return ParseIn(kParameterTypes, name, type); }
std::string AnimatorConditionModeName(AnimatorConditionMode mode) { return NameIn(kModes, mode); }
bool ParseEnumName(std::string_view name, AnimatorConditionMode& mode) { return ParseIn(kModes, name, mode); }

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& p : parameters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// A default state is returned as written, without a look into `states`; otherwise the first listed
// state is used. An empty result makes Animator::Rebind start without a state.
std::string AnimatorController::entryState() const {
  if (!defaultState.empty()) return defaultState;
  return states.empty() ? std::string() : states.front().name;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters)
      .Field("states", &AnimatorController::states)
      .Field("transitions", &AnimatorController::transitions)
      .Field("defaultState", &AnimatorController::defaultState);
}

}  // namespace engine
