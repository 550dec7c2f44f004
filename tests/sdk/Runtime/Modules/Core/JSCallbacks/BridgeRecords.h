/*
 * Subscribes itself to eight event types of one aggregator for as long as it lives, and turns each
 * event it receives into text. Callers publish through the aggregator, then compare the collected
 * lines with the ones they expect. The aggregator is held by reference and has to outlive the
 * object, because the destructor still calls it.
 */
#pragma once
// Writes down every record that the host-page bridge can publish, one line each, in publishing
// order: "Pause WebDocumentPause True", "Ads Rewarded Success", "Score Number 'best' 7".
// Shared by the bridge's tests and its fuzz target, so it stays free of the test framework.

#include <string>
#include <vector>

#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/LoginPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PaymentsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScorePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScoreTablePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Support/Format.h"

namespace bridge_test {

namespace core = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::CoreInterfaces::ISubscriber;
using brenwick5::VorlenGames::Support::ToText;

// Covering a further event type takes four matching edits: the base class, the Subscribe call, the
// Unsubscribe call and an OnEvent overload.
class BridgeRecords : public ISubscriber<core::PauseSharedEvent>,
                      public ISubscriber<core::AdsPlatformEvent>,
                      public ISubscriber<core::PaymentsPlatformEvent>,
                      public ISubscriber<core::PrefsPlatformEvent>,
                      public ISubscriber<core::LoginPlatformEvent>,
                      public ISubscriber<core::ScorePlatformEvent>,
                      public ISubscriber<core::ScoreTablePlatformEvent>,
                      public ISubscriber<core::SocialsPlatformEvent> {
 public:
  // The lines vector is already built when this body runs, so an event may arrive as soon as the
  // first subscription is made.
  explicit BridgeRecords(core::EventAggregator& aggregator) : aggregator(aggregator) {
    aggregator.Subscribe<core::PauseSharedEvent>(this);
    aggregator.Subscribe<core::AdsPlatformEvent>(this);
    aggregator.Subscribe<core::PaymentsPlatformEvent>(this);
    aggregator.Subscribe<core::PrefsPlatformEvent>(this);
    aggregator.Subscribe<core::LoginPlatformEvent>(this);
    aggregator.Subscribe<core::ScorePlatformEvent>(this);
    aggregator.Subscribe<core::ScoreTablePlatformEvent>(this);
    aggregator.Subscribe<core::SocialsPlatformEvent>(this);
  }
  // Must undo every subscription made above: the aggregator was given a plain pointer to this
  // object, and one left behind would point to a dead subscriber.
  ~BridgeRecords() override {
    aggregator.Unsubscribe<core::PauseSharedEvent>(this);
    aggregator.Unsubscribe<core::AdsPlatformEvent>(this);
    aggregator.Unsubscribe<core::PaymentsPlatformEvent>(this);
    aggregator.Unsubscribe<core::PrefsPlatformEvent>(this);
    aggregator.Unsubscribe<core::LoginPlatformEvent>(this);
    aggregator.Unsubscribe<core::ScorePlatformEvent>(this);
    aggregator.Unsubscribe<core::ScoreTablePlatformEvent>(this);
    aggregator.Unsubscribe<core::SocialsPlatformEvent>(this);
  }
  // A copy would not be subscribed itself, yet its destructor would unsubscribe.
  BridgeRecords(const BridgeRecords&) = delete;
  BridgeRecords& operator=(const BridgeRecords&) = delete;

  void OnEvent(core::PauseSharedEvent e) override {
    lines.push_back("Pause " + ToText(e.eventSource) + " " + ToText(e.pauseValue));
  }
  void OnEvent(core::AdsPlatformEvent e) override {
    lines.push_back("Ads " + ToText(e.eventSource) + " " + ToText(e.eventType));
  }
  void OnEvent(core::PaymentsPlatformEvent e) override {
    lines.push_back("Payments " + ToText(e.eventSource) + " " + ToText(e.eventType));
  }
  void OnEvent(core::PrefsPlatformEvent e) override {
    lines.push_back("Prefs " + ToText(e.eventSource) + " " + ToText(e.eventType));
  }
  // This event is written without a source, so its line has two words, such as "Login Success".
  void OnEvent(core::LoginPlatformEvent e) override { lines.push_back("Login " + ToText(e.EventType())); }
  // The quotes keep an empty tag visible, as in "Score Success '' 42". The value is written for
  // errors too, which gives "Score Error '' 0".
  void OnEvent(core::ScorePlatformEvent e) override {
    lines.push_back("Score " + ToText(e.EventType()) + " '" + e.ScoreTag() + "' " + ToText(e.ScoreValue()));
  }
  // The value goes between the quotes as it is, without escaping, so a JSON text appears
  // unchanged.
  void OnEvent(core::ScoreTablePlatformEvent e) override {
    lines.push_back("ScoreTable " + ToText(e.EventType()) + " '" + e.EventValue() + "'");
  }
  void OnEvent(core::SocialsPlatformEvent e) override {
    lines.push_back("Socials " + ToText(e.eventSource) + " " + ToText(e.eventType));
  }

  // Public so that tests can read it and a derived class can add lines of its own in between.
  std::vector<std::string> lines;

 private:
  core::EventAggregator& aggregator;
};

}  // namespace bridge_test
