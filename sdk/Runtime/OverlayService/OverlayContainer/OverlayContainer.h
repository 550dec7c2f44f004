#pragma once
// The overlay's modules by type, in the order they were registered, and the draw stack.
//
// The container shares ownership of its modules with the draw stack, so a module replaced by a
// second registration of its type lives on while it is still stacked. The GUI paints later
// drawings over earlier ones, so the stack is drawn from its top: the module pushed first is
// drawn last and lies on top of the others.

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/OverlayService/BaseElements/OverlayModule.h"
#include "Runtime/OverlayService/BaseElements/ResponsiveValues.h"
#include "Runtime/Support/TypeName.h"

namespace brenwick5::VorlenGames::OverlayService {

class OverlayContainer {
 public:
  // A second registration of T replaces the first, in the first one's place in the order.
  template <typename T>
  void Register(std::shared_ptr<T> module) {
    static_assert(std::is_base_of_v<OverlayModule, T>);
    Store(typeid(T), std::move(module));
  }

  // InvalidOperationException "No registration for type {0} found." when T has none.
  template <Support::HasFullTypeName T>
  T& Resolve() const {
    return static_cast<T&>(*Find(typeid(T), Support::FullTypeName<T>()));
  }

  // Pushes the module registered under T; the same failure as Resolve.
  template <Support::HasFullTypeName T>
  void StackModule() {
    drawStack.push_back(Find(typeid(T), Support::FullTypeName<T>()));
  }

  void ClearStack() { drawStack.clear(); }

  // Nothing is caught: a module that throws ends the walk over the rest.
  void LocalizeModules(Interfaces::LanguageType language) const;
  void RecalculateModules(const ResponsiveValues& responsiveValues) const;
  void DrawStack() const;

 private:
  void Store(std::type_index type, std::shared_ptr<OverlayModule> module);
  const std::shared_ptr<OverlayModule>& Find(std::type_index type, std::string_view fullName) const;

  std::unordered_map<std::type_index, std::shared_ptr<OverlayModule>> concreteModules;
  // Registration order, one entry per type.
  std::vector<std::pair<std::type_index, std::shared_ptr<OverlayModule>>> baseModules;
  // The last element is the top of the stack.
  std::vector<std::shared_ptr<OverlayModule>> drawStack;
};

}  // namespace brenwick5::VorlenGames::OverlayService
