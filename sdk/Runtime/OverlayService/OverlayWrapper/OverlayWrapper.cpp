/*
 * Connects the overlay container to the engine's frame callbacks and the language event. Each late
 * frame turns the current screen size into a layout and hands it to the container, and the GUI
 * pass draws the container's stack. A language event goes straight to the container's modules.
 */
#include "Runtime/OverlayService/OverlayWrapper/OverlayWrapper.h"

#include <utility>

#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::OverlayService {

OverlayWrapper::OverlayWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                               std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                               std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets,
                               std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings)
    : eventAggregator(std::move(eventAggregator)),
      eventDispatcher(std::move(eventDispatcher)),
      runtimeAssets(std::move(runtimeAssets)),
      runtimeSettings(std::move(runtimeSettings)) {}

OverlayWrapper::~OverlayWrapper() {
  // Delegates compare by target and member, so these fresh ones match those Construct added. They
  // hold a bare pointer to this object, so the lists must drop them before it is gone.
  eventDispatcher->RemoveGuiPass(Support::Delegate<>::Bind<&OverlayWrapper::OnGuiPass>(*this));
  eventDispatcher->RemoveLateFrame(Support::Delegate<>::Bind<&OverlayWrapper::OnLateFrame>(*this));
  eventAggregator->Unsubscribe<CoreModules::LanguageMasterEvent>(this);
}

void OverlayWrapper::Construct() {
  InitializeModules();
  SetDefaultDrawStack();
  // Modules and draw stack are set up first, so no event or frame meets an unfilled container.
  eventAggregator->Subscribe<CoreModules::LanguageMasterEvent>(this);
  eventDispatcher->AddLateFrame(Support::Delegate<>::Bind<&OverlayWrapper::OnLateFrame>(*this));
  eventDispatcher->AddGuiPass(Support::Delegate<>::Bind<&OverlayWrapper::OnGuiPass>(*this));
}

void OverlayWrapper::OnEvent(CoreModules::LanguageMasterEvent eventToHandle) {
  overlayContainer.LocalizeModules(eventToHandle.languageType);
}

void OverlayWrapper::OnLateFrame() {
  responsiveValues = ResponsiveValues::FromScreen(engine::Screen::width(), engine::Screen::height());
  overlayContainer.RecalculateModules(responsiveValues);
}

void OverlayWrapper::OnGuiPass() { overlayContainer.DrawStack(); }

}  // namespace brenwick5::VorlenGames::OverlayService
