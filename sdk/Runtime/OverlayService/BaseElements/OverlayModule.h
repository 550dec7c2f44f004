#pragma once
// One element of the SDK's overlay. The overlay localises every module on each language change,
// re-measures every module every late frame (visible or not) and draws the modules of its draw
// stack in every GUI pass; a hidden module draws nothing.

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/OverlayService/BaseElements/ResponsiveValues.h"

namespace brenwick5::VorlenGames::OverlayService {

class OverlayModule {
 public:
  OverlayModule() = default;
  virtual ~OverlayModule() = default;
  OverlayModule(const OverlayModule&) = delete;
  OverlayModule& operator=(const OverlayModule&) = delete;

  bool Visible() const { return visible; }
  // For the overlay's own classes: the modules and the overlay that shows them.
  void SetVisible(bool value) { visible = value; }

  virtual void Localize(Interfaces::LanguageType languageType) = 0;
  virtual void Recalculate(const ResponsiveValues& responsiveValues) = 0;
  virtual void Draw() = 0;

 private:
  bool visible = false;
};

}  // namespace brenwick5::VorlenGames::OverlayService
