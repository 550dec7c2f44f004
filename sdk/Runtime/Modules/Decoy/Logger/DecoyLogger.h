#pragma once
// The logger where the profile wants none: it subscribes to nothing, so the SDK's log records
// reach no console, and its own operations drop their lines.

#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/ILogger.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyLogger final : public CoreInterfaces::ILogger {
 public:
  using ILogger::Error;
  using ILogger::Message;
  using ILogger::Warning;

  void Message(const std::string&, const std::string&) override {}
  void Warning(const std::string&, const std::string&) override {}
  void Error(const std::string&, const std::string&) override {}
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyLogger>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyLogger";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
