#pragma once
// The social module where the platform has none: a submitted score is kept in the default prefs
// container under its tag; sharing, games, rating and leaderboards only log (in the wrapper), and
// score queries are never answered.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Modules/Common/Socials/SocialsWrapper.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoySocials final : public CommonModules::SocialsWrapper {
 public:
  DecoySocials(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
               std::shared_ptr<Interfaces::IPrefs> prefs);

 protected:
  void ShareThisGameExtern() override {}
  void SuggestGamesExtern() override {}
  void RequestGameRatingExtern() override {}
  // Reports a score of 0 as a social result, which nothing receives.
  void GetScoreExtern(const std::string& scoreTag) override;
  // Stored important: written at once when it changed.
  void SetScoreExtern(const std::string& scoreTag, int scoreValue) override;
  void InvokeLeaderboardExtern(const std::string&) override {}
  // Reports an empty social result, which nothing receives.
  void GetScoreTableExtern(const std::string& scoreTag, int leadingPlayers, bool includePlayer,
                           int playersAround) override;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoySocials>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoySocials";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
