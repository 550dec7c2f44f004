/*
 * Takes shared ownership of the three analytics parts and refuses construction when one is null,
 * which is what lets the forwarding methods use them without a test.
 */
#include "Runtime/Modules/Common/Analytics/AnalyticsFacade.h"

#include <utility>

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CommonModules {

AnalyticsFacade::AnalyticsFacade(std::shared_ptr<Interfaces::IGameReady> gameReady,
                                 std::shared_ptr<Interfaces::IEventsReporter> eventsReporter,
                                 std::shared_ptr<Interfaces::IGameplayReporter> gameplayReporter)
    : gameReady(std::move(gameReady)),
      eventsReporter(std::move(eventsReporter)),
      gameplayReporter(std::move(gameplayReporter)) {
  // The this-> matters here: the parameters have the same names as the members and were emptied by
  // the moves above.
  if (!this->gameReady) throw Support::ArgumentNullException("gameReady");
  if (!this->eventsReporter) throw Support::ArgumentNullException("eventsReporter");
  if (!this->gameplayReporter) throw Support::ArgumentNullException("gameplayReporter");
}

}  // namespace brenwick5::VorlenGames::CommonModules
