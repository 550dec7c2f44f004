/*
 * Declares one Report overload for each form of event; IAnalytics inherits all three.
 */
#pragma once
// Named analytics events, plain, with a stage, or with parameters.

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Analytics/EventStatus.h"

namespace brenwick5::VorlenGames::Interfaces {

class IEventsReporter {
 public:
  virtual ~IEventsReporter() = default;

  virtual void Report(const std::string& eventName) = 0;
  // Passing {} as the second argument selects this overload with Start, value 0, rather than an
  // empty parameter map.
  virtual void Report(const std::string& eventName, EventStatus eventStatus) = 0;
  // A std::any must be read back as the exact stored type; a string literal is held as const
  // char*, not std::string.
  virtual void Report(const std::string& eventName,
                      const std::map<std::string, std::any>& eventParameters) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IEventsReporter>) {
  return "brenwick5.VorlenGames.Interfaces.IEventsReporter";
}

}  // namespace brenwick5::VorlenGames::Interfaces
