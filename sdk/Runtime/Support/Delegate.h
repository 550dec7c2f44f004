#pragma once
// A handler that can be removed again: two delegates are equal when they call the same member
// of the same target (or the same free function). std::function alone cannot be compared.
//
//   dispatcher.AddDestroyed(Delegate<>::Bind<&Facade::OnDestroyed>(*this));
//   dispatcher.RemoveDestroyed(Delegate<>::Bind<&Facade::OnDestroyed>(*this));  // the same handler
//
// A delegate does not own its target; the target must outlive every list that holds it.

namespace brenwick5::VorlenGames::Support {

template <typename... Args>
class Delegate {
 public:
  template <auto Member, typename Target>
  static Delegate Bind(Target& target) {
    return Delegate(&target, &identity<Member>,
                    [](void* bound, Args... args) { (static_cast<Target*>(bound)->*Member)(args...); });
  }

  template <auto Function>
  static Delegate Bind() {
    return Delegate(nullptr, &identity<Function>, [](void*, Args... args) { Function(args...); });
  }

  void operator()(Args... args) const { invoke(target, args...); }

  friend bool operator==(const Delegate& left, const Delegate& right) {
    return left.target == right.target && left.callee == right.callee;
  }

 private:
  // One distinct, writable object per callee, so that no linker folds two identities together.
  template <auto Callee>
  static inline char identity = 0;

  using Invoker = void (*)(void*, Args...);

  Delegate(void* target, const char* callee, Invoker invoke)
      : target(target), callee(callee), invoke(invoke) {}

  void* target;
  const char* callee;
  Invoker invoke;
};

}  // namespace brenwick5::VorlenGames::Support
