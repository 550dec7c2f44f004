#pragma once
// A started resumable routine, as the dispatcher hands it out: the engine's routine id, 0 for
// none. Ids are never reused, so a stale handle stops nothing newer.

#include <cstdint>

namespace brenwick5::VorlenGames::CoreInterfaces {

class RoutineHandle {
 public:
  constexpr RoutineHandle() = default;
  constexpr explicit RoutineHandle(std::uint64_t id) : id(id) {}

  constexpr std::uint64_t Id() const { return id; }
  constexpr explicit operator bool() const { return id != 0; }
  friend constexpr bool operator==(RoutineHandle, RoutineHandle) = default;

 private:
  std::uint64_t id = 0;
};

}  // namespace brenwick5::VorlenGames::CoreInterfaces
