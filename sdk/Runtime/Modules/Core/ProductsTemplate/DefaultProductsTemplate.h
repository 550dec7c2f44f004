#pragma once
// The products template shipped with the SDK: an empty table, so every tag is unknown until
// code that holds the template adds an entry.

#include <memory>

#include "Runtime/Modules/Core/ProductsTemplate/BaseProductsTemplate.h"

namespace brenwick5::VorlenGames::CoreModules {

class DefaultProductsTemplate final : public BaseProductsTemplate {
 public:
  ActionMap& Actions() const override { return *actions; }

 private:
  // The table is the template's content, not its state: Actions hands it out from const
  // access, so it is held through a pointer.
  const std::unique_ptr<ActionMap> actions = std::make_unique<ActionMap>();
};

}  // namespace brenwick5::VorlenGames::CoreModules
