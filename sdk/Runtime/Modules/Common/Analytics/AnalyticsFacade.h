/*
 * Gives callers one IAnalytics object while three separately supplied parts do the work. The
 * constructor rejects null parts, so the inline methods dereference them without a check. No state
 * is kept between calls, so whatever order or repetition the caller uses reaches the parts as it
 * is.
 */
#pragma once
// The analytics module: the game-ready signal, event reports and gameplay reports, each forwarded
// unchanged to the part that provides it.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Analytics/IAnalytics.h"

namespace brenwick5::VorlenGames::CommonModules {

class AnalyticsFacade final : public Interfaces::IAnalytics {
 public:
  AnalyticsFacade(std::shared_ptr<Interfaces::IGameReady> gameReady,
                  std::shared_ptr<Interfaces::IEventsReporter> eventsReporter,
                  std::shared_ptr<Interfaces::IGameplayReporter> gameplayReporter);

  void GameIsReady() override { gameReady->GameIsReady(); }
  void Report(const std::string& eventName) override { eventsReporter->Report(eventName); }
  void Report(const std::string& eventName, Interfaces::EventStatus eventStatus) override {
    eventsReporter->Report(eventName, eventStatus);
  }
  void Report(const std::string& eventName, const std::map<std::string, std::any>& eventParameters) override {
    eventsReporter->Report(eventName, eventParameters);
  }
  void GameplayStart() override { gameplayReporter->GameplayStart(); }
  void GameplayStop() override { gameplayReporter->GameplayStop(); }

 private:
  // Set in the constructor and not reassigned by the methods here, so the null check made there
  // holds for the object's whole life.
  std::shared_ptr<Interfaces::IGameReady> gameReady;
  std::shared_ptr<Interfaces::IEventsReporter> eventsReporter;
  std::shared_ptr<Interfaces::IGameplayReporter> gameplayReporter;
};

// The argument only selects the overload, so no facade object is needed. Keep it in the class's
// namespace, where argument-dependent lookup finds it.
constexpr std::string_view FullTypeNameOf(std::type_identity<AnalyticsFacade>) {
  return "brenwick5.VorlenGames.CommonModules.AnalyticsFacade";
}

}  // namespace brenwick5::VorlenGames::CommonModules
