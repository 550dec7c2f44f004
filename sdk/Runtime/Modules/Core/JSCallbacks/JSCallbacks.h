#pragma once
// The host page's way back into the SDK: a hosting web page reports each platform result by
// calling one of these methods, by name, on the persistent object "JSCallbacks", with one text
// or number. Each accepted value publishes exactly one event record, synchronously; the bridge
// keeps no state and never calls the page. The names are registered as the component's
// operations, so calls by name stay inside the process: nothing here listens outside it.
//
// Texts match exactly (case-sensitive, whole text). The first ten callbacks refuse any other
// text with an ArgumentException "<method> received unknown eventValue: <text>." and publish
// nothing; the score callbacks never fail.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"

namespace brenwick5::VorlenGames::CoreModules {

class JSCallbacks final : public engine::Behaviour {
 public:
  void Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  // "True" or "False": the page's own pause, and a pause asked for from outside the page.
  void OnWebDocumentPause(const std::string& eventValue);
  void OnExternalPause(const std::string& eventValue);
  // "Begin", "Close", "Error"; rewarded also "Success".
  void OnInterstitialEvent(const std::string& eventValue);
  void OnRewardedEvent(const std::string& eventValue);
  // "Success" or "Error".
  void OnResolveProducts(const std::string& eventValue);
  void OnResolvePurchases(const std::string& eventValue);
  void OnPurchaseEvent(const std::string& eventValue);
  void OnResolveSaves(const std::string& eventValue);
  void OnWriteSaves(const std::string& eventValue);
  void LoginPlatformEvent(const std::string& eventValue);

  // A number is the player's score; the text "Error" a failed query; any other text is ignored.
  void ScorePlatformEvent(int eventValue);
  void ScorePlatformEvent(const std::string& eventValue);
  // "Error" is a failed query; any other text is the score table as JSON, passed on unread.
  void ScoreTablePlatformEvent(const std::string& eventValue);
  // Publishes the score-table error, then writes the text to the console as a warning.
  void OnScoreTableError(const std::string& eventValue);
  // Only write the value to the console as a warning.
  void OnResolveScoreTable(const std::string& eventValue);
  void OnResolveScoreValue(int eventValue);

  static void Describe(engine::TypeBuilder<JSCallbacks>& type);

 private:
  CoreInterfaces::IEventAggregator& Aggregator() const;

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace brenwick5::VorlenGames::CoreModules
