#pragma once
// The first scene's way out: raises the frame rate, starts the advertising network and goes to
// the menu once the network reports that it is initialised, or, when the network fails to start
// or stays silent past a real-time limit, without it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceEvent.h"

namespace game {

class MobileAdsInit : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<MobileAdsInit>& type);

  void Start() override;
  void OnDestroy() override;

  // The advertising network's initialised event.
  void OnInitializationFinished();

  std::string appKeyAndroid = "PUT_MOBILE_ADS_ID_NOW";
  std::string appKeyIOS = "PUT_MOBILE_ADS_ID_NOW";
  // Real seconds the network may take to report before the menu is loaded without it.
  float initializationTimeoutSeconds = 10.0f;

 private:
  engine::Routine WaitForInitialization();
  void LoadMenu();

  engine::HandlerToken initializedToken;
  bool listening = false;
  bool menuRequested = false;
};

}  // namespace game
