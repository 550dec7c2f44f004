#pragma once
// The registry behind IDependencyContainer: one entry per registered type, never removed.

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"

namespace brenwick5::VorlenGames::CoreModules {

class DependencyContainer final : public CoreInterfaces::IDependencyContainer {
 public:
  // The types held, in the order of their first registration: what start-up built, and when.
  const std::vector<std::type_index>& RegisteredTypes() const { return registrationOrder; }

 private:
  void RegisterEntry(std::type_index type, std::shared_ptr<void> instance) override;
  std::shared_ptr<void> ResolveEntry(std::type_index type, std::string_view fullTypeName) const override;

  std::unordered_map<std::type_index, std::shared_ptr<void>> container;
  std::vector<std::type_index> registrationOrder;
};

}  // namespace brenwick5::VorlenGames::CoreModules
