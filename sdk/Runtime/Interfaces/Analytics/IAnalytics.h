#pragma once
// The analytics module: game-ready signal, event reports and gameplay reports in one.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Analytics/IEventsReporter.h"
#include "Runtime/Interfaces/Analytics/IGameReady.h"
#include "Runtime/Interfaces/Analytics/IGameplayReporter.h"

namespace brenwick5::VorlenGames::Interfaces {

class IAnalytics : public IGameReady, public IEventsReporter, public IGameplayReporter {};

constexpr std::string_view FullTypeNameOf(std::type_identity<IAnalytics>) {
  return "brenwick5.VorlenGames.Interfaces.IAnalytics";
}

}  // namespace brenwick5::VorlenGames::Interfaces
