// The player's health: its percent text, damage and healing within the maximum, death with its
// panel and saved mark, revival through the rewarded video, health drops drawn in, the health
// pack, and Escape ignored while dead.
#include "_Scripts/PlayerHP.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FakeAds.h"
#include "GameSceneTest.h"
#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/AddHP.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/Stopwatch.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using engine::KeyCode;
using engine::Vector3;
using game::PlayerHP;

// Runs the player's health inside a small loaded scene, where PlayerHP is wired by "ref" ids to
// its text, sound, dead panel, movement, blood animator and stopwatch. The fixture installs a fake
// advertising service, loads this scene and runs one frame, so the components have started before
// a test acts. Tests then call TakeDamage, AddHP or RewardHP, pass colliders to OnTriggerEnter or
// raise the fake's finished event, and read the outcome from the neighbouring components. Time
// scale and saved preferences are reached through VorlenSDK rather than through the scene, so
// several tests set them by hand.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Cursor", "components": [{"id": 2, "type": "CursorControll"}]},
    {"id": 3, "name": "Dead panel", "active": false, "components": []},
    {"id": 4, "name": "Timer", "components": [{"id": 5, "type": "Text"}, {"id": 6, "type": "Text"},
        {"id": 7, "type": "Stopwatch", "fields": {"timerText": {"ref": 5}, "timerTextResult": {"ref": 6}}}]},
    {"id": 8, "name": "Blood", "components": [{"id": 9, "type": "Animator"}]},
    {"id": 10, "name": "Player", "tag": "Player", "components": [{"id": 11, "type": "Rigidbody", "fields": {"isKinematic": true}},
        {"id": 21, "type": "BoxCollider"},
        {"id": 12, "type": "Text"}, {"id": 13, "type": "Animator"},
        {"id": 14, "type": "PlayerController", "fields": {"speedText": {"ref": 12}, "animator": {"ref": 13}}},
        {"id": 15, "type": "Text"}, {"id": 16, "type": "AudioSource"},
        {"id": 17, "type": "PlayerHP", "fields": {"playerHealth": 100, "playerHealthText": {"ref": 15},
            "hpSound": {"ref": 16}, "panelDead": {"ref": 3}, "playerController": {"ref": 14},
            "bloodAnimator": {"ref": 9}, "stopwatch": {"ref": 7}}}]},
    {"id": 18, "name": "Pause panel", "active": false, "components": []},
    {"id": 19, "name": "Pause", "components": [{"id": 20, "type": "PauseGame",
        "fields": {"pausePanel": {"ref": 18}, "player": {"ref": 14}}}]}]})";

// Searches everything the animator has recorded so far for one call with exactly this name.
// Neither order nor number is checked, so a match may stem from before the step being tested.
bool Has(const engine::Animator& animator, engine::AnimatorRecord::Kind kind, const std::string& name) {
  for (const engine::AnimatorRecord& record : animator.history()) {
    if (record.kind == kind && record.name == name) return true;
  }
  return false;
}

// Holds the loaded objects by name and gives short access to the parts that PlayerHP affects.
// Members are initialised in the order they are declared, so `ads` must stay ahead of
// `previousAds`, whose initialiser installs it.
class PlayerHPTest : public gametest::GameSceneTest {
 protected:
  PlayerHPTest() : previousAds(engine::Services::SetAdvertising(&ads)) {
    objects = Load(kScene);
    Frame();
  }
  // Puts the earlier service back before `ads` is destroyed, so that the global pointer does not
  // outlive the fake.
  ~PlayerHPTest() override { engine::Services::SetAdvertising(previousAds); }

  PlayerHP& Health() { return *objects["Player"]->GetComponent<PlayerHP>(); }
  // The player carries two Text components in scene order: index 0 is the controller's speed text,
  // index 1 the health text.
  std::string HealthText() { return objects["Player"]->GetComponents<engine::Text>()[1]->text(); }
  bool DeadPanelOpen() { return objects["Dead panel"]->activeSelf(); }
  game::PlayerController& Movement() { return *objects["Player"]->GetComponent<game::PlayerController>(); }
  engine::Animator& MovementAnimator() { return *objects["Player"]->GetComponent<engine::Animator>(); }
  float TimerSeconds() { return objects["Timer"]->GetComponent<game::Stopwatch>()->GetCurrentTime(); }

  // The collider is required, since Touch hands it to the player's trigger handler.
  engine::GameObject& Drop(const std::string& tag, Vector3 at) {
    engine::GameObject& drop = engine::GameObject::Create("Drop");
    drop.SetTag(tag);
    drop.AddComponent<engine::BoxCollider>();
    drop.transform().SetPosition(at);
    return drop;
  }
  // Calls the handler directly, so the drop is noticed whatever its distance and without waiting
  // for a physics step.
  void Touch(engine::GameObject& drop) { Health().OnTriggerEnter(*drop.GetComponent<engine::BoxCollider>()); }

  gametest::FakeAds ads{false};
  engine::IAdvertising* previousAds;
  engine::PhysicsWorld physics{world};
  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(PlayerHPTest, HealthShowsAsAPercentWithinTheMaximum) {
  EXPECT_EQ(HealthText(), "100%");
  Health().TakeDamage(2.5f);
  EXPECT_EQ(HealthText(), "97.5%");
  Health().TakeDamage(20.0f);
  // 100 - 2.5 - 20 leaves 77.5, and adding 100 is cut off at the maximum of 100.
  Health().AddHP(100.0f);
  EXPECT_EQ(Health().playerHealth, 100.0f);
  Health().TakeDamage(40.0f);
  // Negative damage raises the health, but under the same cap: 60 + 500 ends at 100.
  Health().TakeDamage(-500.0f);
  EXPECT_EQ(Health().playerHealth, 100.0f);
  EXPECT_EQ(HealthText(), "100%");
  EXPECT_FALSE(DeadPanelOpen());
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(PlayerHPTest, DamageBeyondTheHealthLeftKillsThePlayer) {
  Health().TakeDamage(70.0f);
  Run(2.0);
  const engine::Animator& blood = *objects["Blood"]->GetComponent<engine::Animator>();
  EXPECT_TRUE(Has(blood, engine::AnimatorRecord::Kind::Play, "Blood"));
  ASSERT_FALSE(DeadPanelOpen());

  // Only 30 is left after the first hit, so 50 more must stop at 0 instead of showing -20%.
  Health().TakeDamage(50.0f);
  EXPECT_EQ(Health().playerHealth, 0.0f);
  EXPECT_EQ(HealthText(), "0%");
  EXPECT_TRUE(Health().isDead());
  EXPECT_TRUE(DeadPanelOpen());
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 0.0f);
  EXPECT_FALSE(Movement().enabled());
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_TRUE(Has(MovementAnimator(), engine::AnimatorRecord::Kind::SetTrigger, "Die"));
  EXPECT_TRUE(VorlenSDK::Prefs()->GetBool("ads2", false));
  // The reading is taken after death, and one more frame must leave it as it is.
  const float stoppedAt = TimerSeconds();
  Frame();
  EXPECT_EQ(TimerSeconds(), stoppedAt);
}

TEST_F(PlayerHPTest, EveryDeathWritesTheMark) {
  for (int death = 0; death < 2; ++death) {
    SCOPED_TRACE(death);
    // Clears the mark each round; otherwise the second death would pass on the value left by the
    // first.
    VorlenSDK::Prefs()->SetBool("ads2", false, true);
    Health().TakeDamage(1000.0f);
    EXPECT_TRUE(VorlenSDK::Prefs()->GetBool("ads2", false));
    // Brings the player back to life so that the next round is a new death.
    Health().Respawn();
  }
}

TEST_F(PlayerHPTest, RevivalWithoutAVideoRevivesAtOnceAndAsksForOne) {
  Health().TakeDamage(1000.0f);
  // Videos may already have been requested during setup, so the test counts the increase and not
  // the total.
  const int cachedBefore = ads.rewardedCached;
  Health().RewardHP();
  EXPECT_FALSE(Health().isDead());
  EXPECT_EQ(Health().playerHealth, 100.0f);
  EXPECT_FALSE(DeadPanelOpen());
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 1.0f);
  EXPECT_TRUE(Movement().enabled());
  EXPECT_FALSE(engine::Cursor::visible());
  EXPECT_TRUE(Has(MovementAnimator(), engine::AnimatorRecord::Kind::Rebind, ""));
  EXPECT_TRUE(Has(MovementAnimator(), engine::AnimatorRecord::Kind::SetTrigger, "Respawn"));
  EXPECT_EQ(ads.shown, 0);
  EXPECT_EQ(ads.rewardedCached, cachedBefore + 1);
  const float resumedAt = TimerSeconds();
  Frame();
  EXPECT_GT(TimerSeconds(), resumedAt);
}

// Kept as designed: the finished video revives a second time, even over a panel opened since.
TEST_F(PlayerHPTest, AWatchedVideoRevivesAgainWhenItFinishes) {
  // With a video ready, RewardHP both shows it and revives at once, without waiting for it to
  // finish.
  ads.loaded = true;
  Health().TakeDamage(1000.0f);
  Health().RewardHP();
  EXPECT_EQ(ads.shown, 1);
  EXPECT_FALSE(Health().isDead());
  // Leaves 40 health and stops time, so the second revival can be seen in both the health and the
  // time scale.
  Health().TakeDamage(60.0f);
  VorlenSDK::Time()->SetScale(0.0f);

  ads.events().rewardedVideoFinished.Raise();
  EXPECT_EQ(Health().playerHealth, 100.0f);
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 1.0f);

  // The revival is spent; another screen's video changes nothing.
  Health().TakeDamage(60.0f);
  ads.events().rewardedVideoFinished.Raise();
  EXPECT_EQ(Health().playerHealth, 40.0f);
}

// No video is loaded here, so RewardHP revives at once and shows none, yet it leaves a revival
// pending. After the second death, a finished event that this player did not cause is enough to
// use it.
TEST_F(PlayerHPTest, AVideoOfAnyScreenEndsAPendingRevival) {
  Health().TakeDamage(1000.0f);
  Health().RewardHP();
  Health().TakeDamage(1000.0f);
  ads.events().rewardedVideoFinished.Raise();
  EXPECT_FALSE(Health().isDead());
  EXPECT_EQ(Health().playerHealth, 100.0f);
}

TEST_F(PlayerHPTest, TheListenerGoesWithTheComponent) {
  // Other listeners may be registered as well, so the check is for one fewer and not for none.
  const std::size_t listeners = ads.events().rewardedVideoFinished.handlerCount();
  engine::Destroy(objects["Player"].get());
  Frame();
  EXPECT_EQ(ads.events().rewardedVideoFinished.handlerCount(), listeners - 1);
  // Raised once more after the player is gone: the event must no longer reach the destroyed
  // component.
  ads.events().rewardedVideoFinished.Raise();
}

TEST_F(PlayerHPTest, AHealthDropIsDrawnInAndHealsTen) {
  Health().TakeDamage(50.0f);
  engine::GameObject& first = Drop("hp", {6, 0, 0});
  engine::GameObject& second = Drop("hp", {0, 0, 3});
  engine::Ref<engine::GameObject> firstRef = &first;
  engine::Ref<engine::GameObject> secondRef = &second;
  Touch(first);
  // The pull covers 5 units a second, so 0.2 s brings the drop from x = 6 to x = 5.
  Frame(0.2);  // one unit nearer
  EXPECT_NEAR(first.transform().position().x, 5.0f, 1e-4f);

  Touch(second);  // takes the first one's place; the first stays where it was
  // The second drop is 3 units away and needs about 0.6 s, so one second is enough for it to
  // arrive.
  Run(1.0);
  ASSERT_TRUE(firstRef);
  EXPECT_NEAR(first.transform().position().x, 5.0f, 1e-4f);
  EXPECT_FALSE(secondRef);
  // 50 left plus 10 from the second drop; the first was not collected and adds nothing.
  EXPECT_EQ(Health().playerHealth, 60.0f);
}

TEST_F(PlayerHPTest, DropsStandStillWhileTimeStands) {
  engine::GameObject& drop = Drop("hp", {3, 0, 0});
  Touch(drop);
  VorlenSDK::Time()->SetScale(0.0f);
  // At 5 units a second the drop would arrive in 0.6 s, so standing still for two seconds shows
  // that the pull obeys the time scale.
  Run(2.0);
  EXPECT_EQ(drop.transform().position().x, 3.0f);
}

TEST_F(PlayerHPTest, OnlyDropsTaggedHpAreDrawnIn) {
  engine::GameObject& other = Drop("score", {3, 0, 0});
  Touch(other);
  Run(1.0);
  EXPECT_EQ(other.transform().position().x, 3.0f);
}

TEST_F(PlayerHPTest, EscapeDoesNothingWhileDead) {
  Health().TakeDamage(1000.0f);
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(objects["Pause panel"]->activeSelf());
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 0.0f);
  EXPECT_FALSE(Movement().enabled());

  // The same key opens the panel once the player is revived, which proves that death was what
  // blocked it and not a gap in the scene's wiring.
  Health().RewardHP();
  PressKey(KeyCode::Escape);
  EXPECT_TRUE(objects["Pause panel"]->activeSelf());
}

TEST_F(PlayerHPTest, AHealthPackHealsThePlayerOnlyAndLingersUnseen) {
  engine::GameObject& pack = engine::GameObject::Create("Pack");
  auto& collider = pack.AddComponent<engine::BoxCollider>();
  auto& renderer = pack.AddComponent<engine::MeshRenderer>();
  pack.AddComponent<engine::AudioSource>();
  auto& heal = pack.AddComponent<game::AddHP>();
  // A Ref turns false when its object is destroyed, which lets the test ask about the pack after
  // it is gone.
  engine::Ref<engine::GameObject> packRef = &pack;
  Health().TakeDamage(90.0f);

  engine::GameObject& stranger = engine::GameObject::Create("Stranger");
  // The stranger lacks the "Player" tag, and the pack must stay usable after such a contact.
  heal.OnTriggerEnter(stranger.AddComponent<engine::BoxCollider>());
  EXPECT_TRUE(collider.enabled());

  // The player is down to 10, so one pack has to restore at least 90 to reach the maximum.
  heal.OnTriggerEnter(*objects["Player"]->GetComponent<engine::Collider>());
  EXPECT_EQ(Health().playerHealth, 100.0f);
  EXPECT_FALSE(collider.enabled());
  EXPECT_FALSE(renderer.enabled());
  // The used pack still exists 4.5 s after the contact and is gone by 5.5 s.
  Run(4.5);
  EXPECT_TRUE(packRef);
  Run(1.0);
  EXPECT_FALSE(packRef);
}

}  // namespace
