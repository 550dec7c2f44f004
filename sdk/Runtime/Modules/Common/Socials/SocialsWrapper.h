#pragma once
// The social module's flows for every platform: it logs the requests, keeps the callers' answer
// callbacks and hands each request to the platform's step (the ...Extern operations). Answers
// come back as platform events and are matched to requests by kind only, never by tag, newest
// first: one answer serves every pending request of its kind, also one that a callback makes
// while the answer is being served.
//
// Inside the engine's editor the platform steps are skipped: a score is stored in the default
// prefs container, and queries wait without an answer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Socials/ISocials.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScorePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScoreTablePlatformEvent.h"

namespace brenwick5::VorlenGames::CommonModules {

class SocialsWrapper : public Interfaces::ISocials,
                       public CoreInterfaces::ISubscriber<CoreModules::ScorePlatformEvent>,
                       public CoreInterfaces::ISubscriber<CoreModules::ScoreTablePlatformEvent> {
 public:
  SocialsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                 std::shared_ptr<Interfaces::IPrefs> prefs);
  ~SocialsWrapper() override;
  SocialsWrapper(const SocialsWrapper&) = delete;
  SocialsWrapper& operator=(const SocialsWrapper&) = delete;

  void ShareThisGame() override;
  void SuggestGames() override;
  void RequestGameRating() override;
  void GetScore(const std::string& scoreTag, std::function<void(int)> onScoreValueResolve) override;
  void SetScore(const std::string& scoreTag, int scoreValue) override;
  void InvokeLeaderboard(const std::string& scoreTag) override;
  void GetScoreTable(const std::string& scoreTag, int leadingPlayers, bool includePlayer, int playersAround,
                     std::function<void(std::shared_ptr<Interfaces::IScoreTable>)> onScoreTableResolve,
                     std::function<void()> onScoreTableError) override;

  // Success serves every pending score request with the event's value; other types are ignored.
  void OnEvent(CoreModules::ScorePlatformEvent eventToHandle) override;
  // Success serves every pending table request with one table read from the event's text, and
  // Error calls every pending error callback; each empties only its own stack. A text that cannot
  // be read is logged as an error and serves nobody.
  void OnEvent(CoreModules::ScoreTablePlatformEvent eventToHandle) override;

 protected:
  virtual void ShareThisGameExtern() = 0;
  virtual void SuggestGamesExtern() = 0;
  virtual void RequestGameRatingExtern() = 0;
  virtual void GetScoreExtern(const std::string& scoreTag) = 0;
  virtual void SetScoreExtern(const std::string& scoreTag, int scoreValue) = 0;
  virtual void InvokeLeaderboardExtern(const std::string& scoreTag) = 0;
  virtual void GetScoreTableExtern(const std::string& scoreTag, int leadingPlayers, bool includePlayer,
                                   int playersAround) = 0;

  CoreInterfaces::IEventAggregator& EventAggregator() const { return *eventAggregator; }
  Interfaces::IPrefs& Prefs() const { return *prefs; }

 private:
  void Log(std::string message);

  std::vector<std::function<void(int)>> onScoreValueResolve;
  std::vector<std::function<void(std::shared_ptr<Interfaces::IScoreTable>)>> onScoreTableResolve;
  std::vector<std::function<void()>> onScoreTableError;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<Interfaces::IPrefs> prefs;
};

}  // namespace brenwick5::VorlenGames::CommonModules
