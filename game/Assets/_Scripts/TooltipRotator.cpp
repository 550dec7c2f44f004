/*
 * Hides all the tooltips, then lets a repeating timer hide the current one and show the next.
 */
#include "_Scripts/TooltipRotator.h"

namespace game {

namespace {
// The timer finds the method by this name, so Describe must register it under the same one.
constexpr const char* kRotate = "RotateTooltips";
}  // namespace

void TooltipRotator::Describe(engine::TypeBuilder<TooltipRotator>& type) {
  type.Field("tooltips", &TooltipRotator::tooltips)
      .Field("rotationInterval", &TooltipRotator::rotationInterval)
      .Operation(kRotate, &TooltipRotator::RotateTooltips);
}

void TooltipRotator::Start() {
  // Also keeps RotateTooltips from taking a remainder by zero.
  if (tooltips.empty()) return;
  for (const auto& tooltip : tooltips) tooltip->SetActive(false);
  InvokeRepeating(kRotate, 0.0f, rotationInterval);
}

void TooltipRotator::RotateTooltips() {
  const int count = static_cast<int>(tooltips.size());
  tooltips[static_cast<std::size_t>(currentIndex)]->SetActive(false);
  // With three tooltips the index runs 0, 1, 2, 0.
  currentIndex = (currentIndex + 1) % count;
  tooltips[static_cast<std::size_t>(currentIndex)]->SetActive(true);
}

}  // namespace game
