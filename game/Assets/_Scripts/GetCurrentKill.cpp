/*
 * Reads the record once at start; when no recordKill is saved, the text keeps what the scene gave
 * it and does not show 0.
 */
#include "_Scripts/GetCurrentKill.h"

#include <string>

#include "Runtime/Master/VorlenSDK.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

void GetCurrentKill::Describe(engine::TypeBuilder<GetCurrentKill>& type) {
  type.Field("curentKill", &GetCurrentKill::curentKill);
}

void GetCurrentKill::Start() {
  const auto prefs = VorlenSDK::Prefs();
  if (!prefs->HasKey("recordKill")) return;
  curentKill->SetText(std::to_string(prefs->GetInt("recordKill", 0)));
}

}  // namespace game
