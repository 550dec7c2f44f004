/*
 * Keeps one live kill counter and pushes each kill out to the labels, the saved preferences and
 * the online score in a single call. Awake settles which copy stays, Start loads the saved total,
 * and AddKill counts on from it, so a kill counted before Start would be overwritten by a saved
 * total.
 */
#include "_Scripts/LeaderControl.h"

#include <string>

#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/ObjectApi.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

namespace {
constexpr const char* kRecordKey = "recordKill";
constexpr const char* kScoreTag = "killscore";

// Never cleared: an instance destroyed with its scene reads as absent, so the next scene's copy
// takes over.
engine::Ref<LeaderControl>& CurrentInstance() {
  static engine::Ref<LeaderControl> instance;
  return instance;
}
}  // namespace

void LeaderControl::Describe(engine::TypeBuilder<LeaderControl>& type) {
  type.Field("recordKillText", &LeaderControl::recordKillText)
      .Field("curentKillText", &LeaderControl::curentKillText)
      .Field("curentKillTextResult", &LeaderControl::curentKillTextResult)
      .Operation("AddKill", &LeaderControl::AddKill);
}

LeaderControl* LeaderControl::Instance() { return CurrentInstance().get(); }

void LeaderControl::Awake() {
  engine::Ref<LeaderControl>& instance = CurrentInstance();
  if (instance && instance.get() != this) {
    // The whole object goes, so any other component on a duplicate's object is lost with it.
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void LeaderControl::Start() {
  const auto prefs = VorlenSDK::Prefs();
  if (prefs->HasKey(kRecordKey)) recordKill = prefs->GetInt(kRecordKey, 0);
}

void LeaderControl::AddKill() {
  ++recordKill;
  ++curentKill;
  recordKillText->SetText(std::to_string(recordKill));
  curentKillText->SetText(std::to_string(curentKill));
  curentKillTextResult->SetText(std::to_string(curentKill));
  // With 120 saved, the first kill of a run shows, saves and submits 121, while the two run labels
  // show 1.
  VorlenSDK::Prefs()->SetInt(kRecordKey, recordKill, true);
  VorlenSDK::Socials()->SetScore(kScoreTag, recordKill);
}

}  // namespace game
