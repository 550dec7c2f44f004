/*
 * Turns the wrapper's score hooks into local actions: a submitted score goes into the prefs, and
 * the two score queries only publish a bare success event. Neither query reads the stored scores
 * back.
 */
#include "Runtime/Modules/Decoy/Socials/DecoySocials.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"

namespace brenwick5::VorlenGames::DecoyModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::SocialsPlatformEvent;

DecoySocials::DecoySocials(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                           std::shared_ptr<Interfaces::IPrefs> prefs)
    : SocialsWrapper(std::move(eventAggregator), std::move(prefs)) {}

void DecoySocials::GetScoreExtern(const std::string&) {
  EventAggregator().Publish(SocialsPlatformEvent::CreateBaseEvent(EventSource::ScoreValue, EventType::Success));
}

void DecoySocials::SetScoreExtern(const std::string& scoreTag, int scoreValue) {
  // A later score under the same tag replaces the earlier one even when it is lower, since nothing
  // compares the two here.
  Prefs().SetInt(scoreTag, scoreValue, true);
}

void DecoySocials::GetScoreTableExtern(const std::string&, int, bool, int) {
  EventAggregator().Publish(SocialsPlatformEvent::CreateBaseEvent(EventSource::ScoreTable, EventType::Success));
}

}  // namespace brenwick5::VorlenGames::DecoyModules
