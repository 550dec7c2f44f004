/*
 * Keeps each module twice: in a map for lookup by type and in a list that fixes the order of
 * localising and measuring. Store updates both together, so they hold the same module for a type.
 * The draw stack holds its own pointers, which a later registration does not change.
 */
#include "Runtime/OverlayService/OverlayContainer/OverlayContainer.h"

#include <algorithm>

#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::OverlayService {

void OverlayContainer::Store(std::type_index type, std::shared_ptr<OverlayModule> module) {
  // A copy, because the pointer is moved into the list below.
  concreteModules[type] = module;
  const auto registered = std::find_if(baseModules.begin(), baseModules.end(),
                                       [type](const auto& entry) { return entry.first == type; });
  if (registered != baseModules.end()) {
    registered->second = std::move(module);
  } else {
    baseModules.emplace_back(type, std::move(module));
  }
}

const std::shared_ptr<OverlayModule>& OverlayContainer::Find(std::type_index type, std::string_view fullName) const {
  const auto found = concreteModules.find(type);
  if (found == concreteModules.end()) {
    throw Support::InvalidOperationException(Support::Format("No registration for type {0} found.", fullName));
  }
  // The reference is to the map's own entry, so a later registration of the type changes what it
  // shows; StackModule copies the pointer.
  return found->second;
}

void OverlayContainer::LocalizeModules(Interfaces::LanguageType language) const {
  for (const auto& [type, module] : baseModules) module->Localize(language);
}

void OverlayContainer::RecalculateModules(const ResponsiveValues& responsiveValues) const {
  for (const auto& [type, module] : baseModules) module->Recalculate(responsiveValues);
}

void OverlayContainer::DrawStack() const {
  // No module may push to or clear the stack from inside its Draw, as that would invalidate these
  // iterators.
  for (auto module = drawStack.rbegin(); module != drawStack.rend(); ++module) (*module)->Draw();
}

}  // namespace brenwick5::VorlenGames::OverlayService
