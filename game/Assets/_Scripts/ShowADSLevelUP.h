#pragma once
// Shows an interstitial on request, and holds the SDK's time scale at 0 while any interstitial
// is on screen, whoever showed it.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceEvent.h"

namespace game {

class ShowADSLevelUP : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ShowADSLevelUP>& type);

  void Start() override;
  void OnDestroy() override;

  void ShowADSLevelUPGO();

 private:
  void OnInterstitialShown();
  void OnInterstitialClosed();

  engine::HandlerToken shownToken;
  engine::HandlerToken closedToken;
  bool listening = false;
};

}  // namespace game
