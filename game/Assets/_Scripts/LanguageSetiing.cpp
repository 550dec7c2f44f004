/*
 * Keeps four language toggles acting as one choice. Awake takes the language from the SDK, passes
 * it to the localization service and sets the toggles before listening to them. After that
 * OnToggle carries a player's choice to both services and switches the other toggles off.
 */
#include "_Scripts/LanguageSetiing.h"

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/services/Localization.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;
using brenwick5::VorlenGames::Interfaces::LanguageType;

namespace {

struct Language {
  LanguageType type;
  const char* name;
};

// Indexed by Slot, so the rows must stay in the order of the slot values.
constexpr std::array<Language, 4> kLanguages = {{{LanguageType::English, "English"},
                                                 {LanguageType::Russian, "Russian"},
                                                 {LanguageType::Turkish, "Turkish"},
                                                 {LanguageType::Spanish, "Spanish"}}};

}  // namespace

void LanguageSetiing::Describe(engine::TypeBuilder<LanguageSetiing>& type) {
  type.Field("enToggle", &LanguageSetiing::enToggle)
      .Field("ruToggle", &LanguageSetiing::ruToggle)
      .Field("trToggle", &LanguageSetiing::trToggle)
      .Field("esToggle", &LanguageSetiing::esToggle);
}

void LanguageSetiing::Awake() {
  // Any language outside the other three cases falls back to English.
  Slot selected = kEnglish;
  switch (VorlenSDK::Language()->Current()) {
    case LanguageType::Spanish: selected = kSpanish; break;
    case LanguageType::Turkish: selected = kTurkish; break;
    case LanguageType::Russian: selected = kRussian; break;
    default: break;
  }
  engine::Localization::Instance().SetCurrentLanguage(kLanguages[selected].name);
  Select(selected);
  // Only now, so that setting the toggles above runs none of the handlers.
  for (int slot = 0; slot < kSlots; ++slot) Listen(static_cast<Slot>(slot));
}

void LanguageSetiing::OnDestroy() {
  for (int slot = 0; slot < kSlots; ++slot) {
    // A toggle that is already gone is skipped, so the teardown order does not matter.
    if (engine::Toggle* toggle = ToggleOf(static_cast<Slot>(slot)).get()) toggle->onValueChanged().RemoveListener(listeners_[slot]);
  }
}

void LanguageSetiing::OnToggle(Slot slot, bool isOn) {
  if (isOn) {
    VorlenSDK::Language()->SetCurrent(kLanguages[slot].type);
    engine::Localization::Instance().SetCurrentLanguage(kLanguages[slot].name);
    // Choosing Turkish while English is on switches English off, which calls its handler with
    // false. The flag makes that call do nothing; without it English would switch itself back on.
    isChangingProgrammatically = true;
    Select(slot);
    isChangingProgrammatically = false;
  } else if (!isChangingProgrammatically) {
    // The player tapped the active toggle: it stays on, and nobody hears of it here.
    engine::Toggle& toggle = *ToggleOf(slot);
    // The handler is detached first, so switching the toggle back on does not set the language
    // again.
    toggle.onValueChanged().RemoveListener(listeners_[slot]);
    toggle.SetIsOn(true);
    Listen(slot);
  }
}

engine::Ref<engine::Toggle>& LanguageSetiing::ToggleOf(Slot slot) {
  switch (slot) {
    case kRussian: return ruToggle;
    case kTurkish: return trToggle;
    case kSpanish: return esToggle;
    default: return enToggle;
  }
}

void LanguageSetiing::Select(Slot slot) {
  ToggleOf(slot)->SetIsOn(true);
  for (int other = 0; other < kSlots; ++other) {
    if (other != slot) ToggleOf(static_cast<Slot>(other))->SetIsOn(false);
  }
}

void LanguageSetiing::Listen(Slot slot) {
  // The returned handle is stored per slot because RemoveListener needs it later.
  listeners_[slot] = ToggleOf(slot)->onValueChanged().AddListener([this, slot](bool isOn) { OnToggle(slot, isOn); });
}

}  // namespace game
