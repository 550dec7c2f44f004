#pragma once
// Keeps the text widget of its object in the current language: the phrase of `key` is set when
// the component is enabled and again whenever the language or the phrase tables change.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/services/ServiceEvent.h"

namespace engine {

class LocalizedText : public Behaviour {
 public:
  const std::string& key() const { return key_; }
  void SetKey(std::string key);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<LocalizedText>& type);

 private:
  void Refresh();

  std::string key_;
  std::optional<HandlerToken> listening_;
};

}  // namespace engine
