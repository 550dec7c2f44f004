/*
 * Connects the menu's buttons to the SDK's social calls or to a web address, depending on the
 * platform. Start sets the frame rate and hides the share button where it has no use;
 * CheckPlatform then decides what a press on it does. The remaining operations pass straight
 * through to the application or the SDK.
 */
#include "_Scripts/SocialFunctions.h"

#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/Application.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;
using brenwick5::VorlenGames::Interfaces::PlatformType;

namespace {
constexpr int kTargetFrameRate = 60;
constexpr const char* kScoreTag = "killscore";
}  // namespace

void SocialFunctions::Describe(engine::TypeBuilder<SocialFunctions>& type) {
  type.Field("buttonShare", &SocialFunctions::buttonShare)
      .Field("channelUrl", &SocialFunctions::channelUrl)
      .Operation("CheckPlatform", &SocialFunctions::CheckPlatform)
      .Operation("OpenURL", &SocialFunctions::OpenURL)
      .Operation("Share", &SocialFunctions::Share)
      .Operation("MoreGames", &SocialFunctions::MoreGames)
      .Operation("Leaderboard", &SocialFunctions::Leaderboard);
}

void SocialFunctions::Start() {
  // Applies to the whole application, not just to this menu.
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  const PlatformType platform = VorlenSDK::Platform()->Current();
  // The same three platforms have a case in CheckPlatform; a platform added to one list needs
  // adding to the other, or its button is hidden or does nothing.
  const bool canShare = platform == PlatformType::Web_YandexGames || platform == PlatformType::Web_VKontakte ||
                        platform == PlatformType::Android_Generic;
  if (!canShare) buttonShare->SetActive(false);
}

void SocialFunctions::CheckPlatform() {
  switch (VorlenSDK::Platform()->Current()) {
    case PlatformType::Web_YandexGames:
    case PlatformType::Android_Generic:
      // Yandex Games and Android open the channel's page; only VKontakte goes through the SDK's
      // share call.
      engine::Application::OpenURL(channelUrl);
      break;
    case PlatformType::Web_VKontakte:
      Share();
      break;
    default:
      break;
  }
}

void SocialFunctions::OpenURL(const std::string& url) { engine::Application::OpenURL(url); }

void SocialFunctions::Share() { VorlenSDK::Socials()->ShareThisGame(); }

void SocialFunctions::MoreGames() { VorlenSDK::Socials()->SuggestGames(); }

void SocialFunctions::Leaderboard() { VorlenSDK::Socials()->InvokeLeaderboard(kScoreTag); }

}  // namespace game
