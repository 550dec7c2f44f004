#pragma once
// Hands the SDK's language to the phrase tables when its scene starts; never writes it back.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class LocalizeSetting : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<LocalizeSetting>& type);

  void Awake() override;
};

}  // namespace game
