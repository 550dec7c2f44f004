#pragma once
// The names the bot finds things by in the scenes: the one table of them.

#include <string_view>

namespace arena {

struct BotSceneNames {
  static constexpr std::string_view kStartOfferWatch = "StartOfferWatch";
  static constexpr std::string_view kStartOfferNo = "StartOfferNo";
  // Every button under this panel is a weapon card.
  static constexpr std::string_view kLevelUpPanel = "LevelUpPanel";
  static constexpr std::string_view kRevive = "ReviveButton";
  static constexpr std::string_view kDeathMenu = "DeathMenuButton";
  static constexpr std::string_view kPauseResume = "ResumeButton";
  static constexpr std::string_view kPauseMenu = "PauseMenuButton";
  // The menu's map buttons, first map first.
  static constexpr std::string_view kMapButtons[] = {"MapButton1", "MapButton2"};
  static constexpr std::string_view kUnlockYes = "UnlockYes";
  static constexpr std::string_view kUnlockNo = "UnlockNo";
  static constexpr std::string_view kContinue = "ContinueButton";
  static constexpr std::string_view kMenuScene = "Menu";
  // The menu's text of the kill record.
  static constexpr std::string_view kMenuRecord = "RecordText";
};

}  // namespace arena
