#pragma once
// The registry behind IDependencyContainer: one entry per registered type, never removed.

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"

namespace brenwick5::VorlenGames::CoreModules {

class DependencyContainer final : public CoreInterfaces::IDependencyContainer {
 private:
  void RegisterEntry(std::type_index type, std::shared_ptr<void> instance) override;
  std::shared_ptr<void> ResolveEntry(std::type_index type, std::string_view fullTypeName) const override;

  std::unordered_map<std::type_index, std::shared_ptr<void>> container;
};

}  // namespace brenwick5::VorlenGames::CoreModules
