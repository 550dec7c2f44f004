/*
 * Declares a reporter that funnels its overloads into one private logging method and keeps nothing
 * between reports, so their order and number do not matter.
 */
#pragma once
// Event reports where the platform takes none: each only logs; parameters are not read.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IEventsReporter.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyEventsReporter final : public Interfaces::IEventsReporter {
 public:
  // Rejects a null aggregator by throwing, which lets the reports use it unchecked.
  explicit DecoyEventsReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  void Report(const std::string& eventName) override;
  void Report(const std::string& eventName, Interfaces::EventStatus eventStatus) override;
  void Report(const std::string& eventName, const std::map<std::string, std::any>& eventParameters) override;

 private:
  void Log(std::string message);

  // Set once in the constructor and shared with its other owners.
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyEventsReporter>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyEventsReporter";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
