#pragma once
// The engine's time scale as the SDK owns it; the game sets 0 to stop its play and 1 to resume.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class ITimeScaleState {
 public:
  virtual ~ITimeScaleState() = default;

  virtual float Scale() const = 0;
  virtual void SetScale(float value) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ITimeScaleState>) {
  return "brenwick5.VorlenGames.Interfaces.ITimeScaleState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
