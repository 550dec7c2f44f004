#pragma once
// Shows overlay modules without an overlay: every late frame re-measures them for the screen,
// every GUI pass draws them in the order they were added.

#include <vector>

#include "Runtime/OverlayService/BaseElements/OverlayModule.h"
#include "Runtime/OverlayService/BaseElements/ResponsiveValues.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"

namespace overlay_test {

class ModuleStage final : public engine::Behaviour {
 public:
  using OverlayModule = brenwick5::VorlenGames::OverlayService::OverlayModule;
  using ResponsiveValues = brenwick5::VorlenGames::OverlayService::ResponsiveValues;

  ModuleStage& Add(OverlayModule& module) {
    modules.push_back(&module);
    return *this;
  }
  void Clear() { modules.clear(); }

  void LateUpdate() override {
    const ResponsiveValues values = ResponsiveValues::FromScreen(engine::Screen::width(), engine::Screen::height());
    for (OverlayModule* module : modules) module->Recalculate(values);
  }
  void OnGUI() override {
    for (OverlayModule* module : modules) module->Draw();
  }

 private:
  std::vector<OverlayModule*> modules;
};

}  // namespace overlay_test
