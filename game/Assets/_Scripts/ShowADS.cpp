/*
 * Asks the advertising service once, at Start, and skips the ad without waiting or retrying when
 * none is loaded.
 */
#include "_Scripts/ShowADS.h"

#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"

namespace game {

void ShowADS::Describe(engine::TypeBuilder<ShowADS>& /*type*/) {}

void ShowADS::Start() {
  engine::IAdvertising& ads = engine::Services::Advertising();
  if (ads.IsLoaded(engine::AdType::Interstitial)) ads.Show(engine::AdType::Interstitial);
}

}  // namespace game
