/*
 * Forwards a behaviour's enabling, coroutines and delayed calls to the current World, which holds
 * the queues. Invoke turns an operation name into a registered OperationInfo at once, so a wrong
 * name throws at the call and not when the delay is over.
 */
#include "engine/core/Behaviour.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object, or one about to be destroyed, just the flag changes and the World is
  // not told.
  if (!gameObject().activeInHierarchy() || destroyPending()) return;
  if (enabled) {
    World::Current().OnBehaviourEnabled(*this);
  } else {
    World::Current().OnBehaviourDisabled(*this);
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  // Tests the game object alone: a disabled behaviour on an active object may still start a
  // coroutine.
  if (!gameObject().activeInHierarchy()) {
    throw std::logic_error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
  }
  return World::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { World::Current().routines().Stop(handle); }

void Behaviour::StopAllCoroutines() {
  if (routines_ != nullptr) World::Current().routines().StopAll(*this);
}

namespace {

const OperationInfo& RequireOperation(const Behaviour& owner, std::string_view name) {
  const TypeInfo* type = owner.typeInfo();
  const OperationInfo* operation = type != nullptr ? type->FindOperation(name, ArgumentKind::None) : nullptr;
  // An operation that wants an argument is refused, because Invoker calls with an empty Argument.
  // A behaviour without type information fails here too.
  if (operation == nullptr || operation->argument != ArgumentKind::None) {
    throw std::invalid_argument("Trying to Invoke method: " + owner.typeName() + "." + std::string(name) +
                                " couldn't be called.");
  }
  return *operation;
}

}  // namespace

void Behaviour::Invoke(std::string_view operation, float delaySeconds) {
  World& world = World::Current();
  // The due time is absolute: at time 10 a delay of 2.5 gives 12.5. A repeat rate of 0 marks a
  // single call.
  world.invoker().Add(*this, RequireOperation(*this, operation), world.time().time + delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRateSeconds) {
  // Invoker takes a rate of zero or less as a single call, so such a rate is refused here instead
  // of quietly running once.
  if (repeatRateSeconds <= 0.0f) throw std::invalid_argument("InvokeRepeating: the repeat rate must be positive.");
  World& world = World::Current();
  world.invoker().Add(*this, RequireOperation(*this, operation), world.time().time + delaySeconds, repeatRateSeconds);
}

void Behaviour::CancelInvoke() { World::Current().invoker().Cancel(*this); }
void Behaviour::CancelInvoke(std::string_view operation) { World::Current().invoker().Cancel(*this, operation); }
bool Behaviour::IsInvoking(std::string_view operation) const {
  return World::Current().invoker().IsInvoking(*this, operation);
}

}  // namespace engine
