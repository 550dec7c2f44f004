#pragma once
// One instance per type, handed back by that exact type.
//
// The key is the type named at registration (an interface such as IPrefs, or a class), not the
// instance's run-time class: what is registered under IDevice is not found as IDeviceInfoState.
// Registering again under a type replaces the entry; an absent (null) instance is stored and
// resolved as absent. Resolving a type never registered throws InvalidOperationException
// "No registration for type {0} found." with the type's full dotted name, which is why only
// types with a full name (Support/TypeName.h) can be registered.
//
// The container shares ownership of what it holds.

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Runtime/Support/TypeName.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

class IDependencyContainer {
 public:
  virtual ~IDependencyContainer() = default;

  template <Support::HasFullTypeName T>
  void Register(std::shared_ptr<T> instance) {
    RegisterEntry(typeid(T), std::move(instance));
  }

  template <Support::HasFullTypeName T>
  std::shared_ptr<T> Resolve() const {
    return std::static_pointer_cast<T>(ResolveEntry(typeid(T), Support::FullTypeName<T>()));
  }

 private:
  virtual void RegisterEntry(std::type_index type, std::shared_ptr<void> instance) = 0;
  virtual std::shared_ptr<void> ResolveEntry(std::type_index type, std::string_view fullTypeName) const = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IDependencyContainer>) {
  return "brenwick5.VorlenGames.CoreInterfaces.IDependencyContainer";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
