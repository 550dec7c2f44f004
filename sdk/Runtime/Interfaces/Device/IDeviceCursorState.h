/*
 * Exposes cursor visibility and lock mode as two separate getter and setter pairs, which IDevice
 * inherits.
 */
#pragma once
// The engine's cursor visibility and lock.

#include <string_view>
#include <type_traits>

#include "Runtime/Support/EngineTypes.h"

namespace brenwick5::VorlenGames::Interfaces {

class IDeviceCursorState {
 public:
  virtual ~IDeviceCursorState() = default;

  virtual bool CursorVisible() const = 0;
  virtual void SetCursorVisible(bool value) = 0;
  // Uses the engine's own lock type, so the interface needs no SDK enum or table for it.
  virtual engine::CursorLockMode CursorLock() const = 0;
  virtual void SetCursorLock(engine::CursorLockMode value) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IDeviceCursorState>) {
  return "brenwick5.VorlenGames.Interfaces.IDeviceCursorState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
