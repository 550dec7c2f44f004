/*
 * Keeps the object's Text widget filled with the translation of a key. It refreshes when enabled
 * and whenever Localization raises its change event, and it listens only while enabled.
 */
#include "engine/services/LocalizedText.h"

#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetKey(std::string key) {
  key_ = std::move(key);
  // While inactive only the key is stored, and OnEnable translates it later.
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::OnEnable() {
  listening_ = Localization::Instance().changed().Add([this] { Refresh(); });
  Refresh();
}

void LocalizedText::OnDisable() {
  // The handler captures this, so it must not stay registered after the component is gone.
  if (listening_) Localization::Instance().changed().Remove(*listening_);
  listening_.reset();
}

void LocalizedText::Refresh() {
  Text* text = GetComponent<Text>();
  if (text == nullptr) {
    Debug::LogWarning("LocalizedText on " + gameObject().name() + " has no text widget to fill.");
    return;
  }
  text->SetText(Localization::Instance().Translate(key_));
}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
  type.Field("key", &LocalizedText::key_);
}

}  // namespace engine
