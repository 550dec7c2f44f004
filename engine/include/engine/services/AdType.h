#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The advertisement formats; a set of them is a bit mask.
enum class AdType : std::uint8_t {
  Interstitial = 1,
  RewardedVideo = 2,
};

constexpr std::uint8_t operator|(AdType a, AdType b) {
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Includes(std::uint8_t types, AdType type) { return (types & static_cast<std::uint8_t>(type)) != 0; }

// "Interstitial", "RewardedVideo"; a value without a member prints as its number.
std::string AdTypeName(AdType type);

}  // namespace engine
