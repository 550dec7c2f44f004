/*
 * Two saved integers carry the state between starts: the first-launch key reads 1 until a
 * signed-in start stores 0, and the rated key, once 1, makes later starts return early.
 */
#include "_Scripts/GameRatingRequestHandler.h"

#include <string>

#include "Runtime/Master/VorlenSDK.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

void GameRatingRequestHandler::Describe(engine::TypeBuilder<GameRatingRequestHandler>& /*type*/) {}

void GameRatingRequestHandler::Start() {
  const std::string firstLaunchKey(FIRST_LAUNCH_KEY);
  const std::string hasRatedKey(HAS_RATED_KEY);
  if (!VorlenSDK::Player()->IsAuthorized() || VorlenSDK::Prefs()->GetInt(hasRatedKey, 0) == 1) return;
  // Asked once, whether or not the player rates.
  if (VorlenSDK::Prefs()->GetInt(firstLaunchKey, 1) != 1) {
    VorlenSDK::Socials()->RequestGameRating();
    VorlenSDK::Prefs()->SetInt(hasRatedKey, 1, true);
    VorlenSDK::Prefs()->Save();
  }
  // Written after the test above, so the first counted start stores 0 without asking.
  VorlenSDK::Prefs()->SetInt(firstLaunchKey, 0, true);
  VorlenSDK::Prefs()->Save();
}

}  // namespace game
