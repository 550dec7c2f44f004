/*
 * Turns an ad type into its name, or into its number when the value matches no enumerator.
 */
#include "engine/services/AdType.h"

namespace engine {

std::string AdTypeName(AdType type) {
  switch (type) {
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::RewardedVideo:
      return "RewardedVideo";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace engine
