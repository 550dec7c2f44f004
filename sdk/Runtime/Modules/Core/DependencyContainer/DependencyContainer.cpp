/*
 * Stores and finds the shared instances by type, with a separate list that remembers when each
 * type first appeared.
 */
#include "Runtime/Modules/Core/DependencyContainer/DependencyContainer.h"

#include <utility>

#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::CoreModules {

void DependencyContainer::RegisterEntry(std::type_index type, std::shared_ptr<void> instance) {
  // The flag is true only for a new key. Registering A, B and then A again replaces A's instance
  // but leaves the order as A, B.
  if (container.insert_or_assign(type, std::move(instance)).second) registrationOrder.push_back(type);
}

std::shared_ptr<void> DependencyContainer::ResolveEntry(std::type_index type,
                                                        std::string_view fullTypeName) const {
  // The lookup uses the type alone; the name serves only the error text.
  const auto entry = container.find(type);
  if (entry == container.end()) {
    throw Support::InvalidOperationException(
        Support::Format("No registration for type {0} found.", fullTypeName));
  }
  return entry->second;
}

}  // namespace brenwick5::VorlenGames::CoreModules
