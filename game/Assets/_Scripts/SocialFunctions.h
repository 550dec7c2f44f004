#pragma once
// The menu's share, more-games and leaderboard buttons. The share button shows only on the
// platforms that can share.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SocialFunctions : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<SocialFunctions>& type);

  void Start() override;

  // The share button's action.
  void CheckPlatform();
  void OpenURL(const std::string& url);
  void Share();
  void MoreGames();
  void Leaderboard();

  engine::Ref<engine::GameObject> buttonShare;
  // The developer's channel that the share button opens where the platform has no sharing of
  // its own.
  std::string channelUrl;
};

}  // namespace game
