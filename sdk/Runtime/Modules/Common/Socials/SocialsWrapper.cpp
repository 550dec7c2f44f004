/*
 * Carries social requests to the platform step and brings the answers back to the callers. A query
 * puts its callback on a stack before the platform is asked; a later platform event reaches
 * OnEvent, which empties the matching stack through ServeAll. The stacks have no lock, so requests
 * and events must not run at the same time on different threads. Log lines and read failures go
 * out through the same event aggregator that delivers the answers.
 */
#include "Runtime/Modules/Common/Socials/SocialsWrapper.h"

#include <exception>
#include <utility>

#include "Runtime/Modules/Common/Socials/ScoreTable.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::CommonModules {
namespace {

using CoreInterfaces::EventType;

// Pops while anything is left, so that a request made by a callback is served in the same loop.
template <typename Callback, typename... Args>
void ServeAll(std::vector<Callback>& stack, const Args&... args) {
  while (!stack.empty()) {
    // Taken off the stack before the call, because the callback may push a new request: that could
    // move the vector's storage, and a later pop_back would remove the new request instead of this
    // one.
    Callback callback = std::move(stack.back());
    stack.pop_back();
    // An empty std::function would throw when called, so a request made without a callback is just
    // dropped.
    if (callback) callback(args...);
  }
}

}  // namespace

SocialsWrapper::SocialsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                               std::shared_ptr<Interfaces::IPrefs> prefs)
    : eventAggregator(std::move(eventAggregator)), prefs(std::move(prefs)) {
  // The parameters have the members' names and are already moved from, so the checks need this->
  // to see the stored pointers.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->prefs) throw Support::ArgumentNullException("prefs");
  // Subscribing comes after both null checks: a constructor that throws runs no destructor, and a
  // subscription made earlier would not be withdrawn.
  this->eventAggregator->Subscribe<CoreModules::ScorePlatformEvent>(this);
  this->eventAggregator->Subscribe<CoreModules::ScoreTablePlatformEvent>(this);
}

// Withdraws both subscriptions, which were made with this object's address, while the object and
// its aggregator still exist.
SocialsWrapper::~SocialsWrapper() {
  eventAggregator->Unsubscribe<CoreModules::ScoreTablePlatformEvent>(this);
  eventAggregator->Unsubscribe<CoreModules::ScorePlatformEvent>(this);
}

void SocialsWrapper::ShareThisGame() {
  // Logged before the editor test, so the line is published in the editor too.
  Log("ShareThisGame called.");
  if (!engine::Application::isEditor()) ShareThisGameExtern();
}

void SocialsWrapper::SuggestGames() {
  Log("SuggestGames called.");
  if (!engine::Application::isEditor()) SuggestGamesExtern();
}

void SocialsWrapper::RequestGameRating() {
  Log("RequestGameRating called.");
  if (!engine::Application::isEditor()) RequestGameRatingExtern();
}

void SocialsWrapper::GetScore(const std::string& scoreTag, std::function<void(int)> onScoreValueResolve) {
  // Stored before the platform is asked, so that an answer arriving during the call already finds
  // it.
  this->onScoreValueResolve.push_back(std::move(onScoreValueResolve));
  if (!engine::Application::isEditor()) GetScoreExtern(scoreTag);
}

void SocialsWrapper::SetScore(const std::string& scoreTag, int scoreValue) {
  if (engine::Application::isEditor()) {
    prefs->SetInt(scoreTag, scoreValue, true);
  } else {
    SetScoreExtern(scoreTag, scoreValue);
  }
}

void SocialsWrapper::InvokeLeaderboard(const std::string& scoreTag) {
  Log("InvokeLeaderboard called.");
  if (!engine::Application::isEditor()) InvokeLeaderboardExtern(scoreTag);
}

void SocialsWrapper::GetScoreTable(const std::string& scoreTag, int leadingPlayers, bool includePlayer,
                                   int playersAround,
                                   std::function<void(std::shared_ptr<Interfaces::IScoreTable>)> onScoreTableResolve,
                                   std::function<void()> onScoreTableError) {
  Log("GetScoreTable called.");
  this->onScoreTableResolve.push_back(std::move(onScoreTableResolve));
  this->onScoreTableError.push_back(std::move(onScoreTableError));
  if (!engine::Application::isEditor()) GetScoreTableExtern(scoreTag, leadingPlayers, includePlayer, playersAround);
}

void SocialsWrapper::OnEvent(CoreModules::ScorePlatformEvent eventToHandle) {
  // On any other type the callbacks stay on the stack and wait for the next success.
  if (eventToHandle.EventType() != EventType::Success) return;
  // After GetScore for "a" and then for "b", one event with 40 calls the callback of "b" with 40
  // and then that of "a" with 40.
  ServeAll(onScoreValueResolve, eventToHandle.ScoreValue());
}

void SocialsWrapper::OnEvent(CoreModules::ScoreTablePlatformEvent eventToHandle) {
  if (eventToHandle.EventType() == EventType::Success) {
    std::shared_ptr<Interfaces::IScoreTable> table;
    // Covers only the reading, so an exception from a caller's callback is not reported as an
    // unreadable table.
    try {
      table = ScoreTable::FromJson(eventToHandle.EventValue());
    } catch (const std::exception& failure) {
      // The text comes from a host page; a bad one must not throw into the bridge that passed it on.
      eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(
          *this, std::string("Score table could not be read: ") + failure.what()));
      // The pending callbacks are left in place, and a later readable table serves them.
      return;
    }
    // The callbacks share this one table; it lives as long as one of them keeps the pointer.
    ServeAll(onScoreTableResolve, table);
  } else if (eventToHandle.EventType() == EventType::Error) {
    ServeAll(onScoreTableError);
  }
}

void SocialsWrapper::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::CommonModules
