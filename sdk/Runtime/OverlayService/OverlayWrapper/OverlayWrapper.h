#pragma once
// The overlay: it owns the overlay modules, re-measures them every late frame, draws its stack
// in every GUI pass and localises every module on each language change. A variant chooses the
// modules and their draw order and answers the SDK's requests.
//
// Built in two phases, as the variant's choices are virtual: the final variant's constructor runs
// Construct once its overrides are in place. It keeps the aggregator and the dispatcher alive
// and takes its subscription and its two engine handlers out again when it goes.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"
#include "Runtime/OverlayService/BaseElements/ResponsiveValues.h"
#include "Runtime/OverlayService/OverlayContainer/OverlayContainer.h"

namespace brenwick5::VorlenGames::OverlayService {

class OverlayWrapper : public CoreInterfaces::ISubscriber<CoreModules::LanguageMasterEvent> {
 public:
  ~OverlayWrapper() override;
  OverlayWrapper(const OverlayWrapper&) = delete;
  OverlayWrapper& operator=(const OverlayWrapper&) = delete;

  // The only moment at which the modules take their texts, fonts and styles.
  void OnEvent(CoreModules::LanguageMasterEvent eventToHandle) override;

 protected:
  OverlayWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                 std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                 std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets,
                 std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings);

  // The rest of the construction: the variant's modules, then its draw stack, then the
  // subscription to the language and the late-frame and GUI-pass handlers.
  void Construct();

  virtual void InitializeModules() = 0;
  virtual void SetDefaultDrawStack() = 0;

  const std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  const std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
  // Kept for the variants; the minimal one reads nothing from it.
  const std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings;
  OverlayContainer overlayContainer;
  // The latest layout, from the last late frame.
  ResponsiveValues responsiveValues;

 private:
  void OnLateFrame();
  void OnGuiPass();
};

}  // namespace brenwick5::VorlenGames::OverlayService
