#pragma once
// The game-ready signal for hosted platforms: the game says it is playable and the host is told
// through one hook. Each call tells the host again; nothing remembers an earlier one. Inside the
// engine's editor only the log line is written.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Analytics/IGameReady.h"

namespace brenwick5::VorlenGames::CommonModules {

class GameReadyWrapper : public Interfaces::IGameReady {
 public:
  // Logs "GameIsReady called." under the concrete class's name, then tells the host.
  void GameIsReady() final;

  // Tells the host that the game is ready; no answer is expected.
  virtual void GameIsReadyExtern() = 0;

 protected:
  explicit GameReadyWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<GameReadyWrapper>) {
  return "brenwick5.VorlenGames.CommonModules.GameReadyWrapper";
}

}  // namespace brenwick5::VorlenGames::CommonModules
