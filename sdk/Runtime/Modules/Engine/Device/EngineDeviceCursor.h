#pragma once
// The cursor as the SDK was last told to set it. It starts from the engine's cursor and then only
// keeps what is set, announcing each set; nothing applies the announcement, so the engine's
// cursor stays as it is.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Device/IDeviceCursorState.h"
#include "engine/app/CursorState.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineDeviceCursor final : public Interfaces::IDeviceCursorState {
 public:
  // Needs a current engine world.
  explicit EngineDeviceCursor(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  bool CursorVisible() const override { return cursorVisible; }
  void SetCursorVisible(bool value) override;
  engine::CursorLockMode CursorLock() const override { return cursorLockMode; }
  void SetCursorLock(engine::CursorLockMode value) override;

 private:
  void Announce();

  bool cursorVisible = true;
  engine::CursorLockMode cursorLockMode = engine::CursorLockMode::None;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineDeviceCursor>) {
  return "brenwick5.VorlenGames.EngineModules.EngineDeviceCursor";
}

}  // namespace brenwick5::VorlenGames::EngineModules
