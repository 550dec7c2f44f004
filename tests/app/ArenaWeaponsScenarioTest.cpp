// The timed weapons, the level-up choice and the start offer on the real first map with a fixed
// seed: the knife alone kills the monsters that come near, a level-up stops the game behind two
// cards, a card raises its weapon and the game goes on; the offer's rewarded video opens the choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "GameServices.h"
#include "_Scripts/DestroyObj.h"
#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/PlayerControls/CameraController.h"
#include "_Scripts/PlayerLevel.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerSettings.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/math/Vector3.h"
#include "engine/services/AdType.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"

namespace {

constexpr std::uint64_t kSeed = 20261227;

// Each card of the panel with the HUD slot of the weapon it raises; the guns have no slot here.
const std::vector<std::pair<std::string, std::string>> kCards = {
    {"CardKnife", "Knife"},       {"CardAxe", "Axe"},       {"CardBoomerang", "Boomerang"},
    {"CardThunder", "Thunder"},   {"CardFire", "Fire"},     {"CardMeteor", "Meteor"},
    {"CardMachineGun", ""},       {"CardShotgun", ""},      {"CardRocketLauncher", ""}};

engine::GameObject& Player() { return *engine::GameObject::FindWithTag("Player"); }

std::string TextOf(test_support::GameScenario& game, const std::string& object) {
  return game.Object(object).GetComponent<engine::Text>()->text();
}

std::vector<std::string> ShownCards(test_support::GameScenario& game) {
  std::vector<std::string> shown;
  for (const auto& [card, slot] : kCards) {
    if (game.Object(card).activeInHierarchy()) shown.push_back(card);
  }
  return shown;
}

std::string SlotOf(const std::string& card) {
  for (const auto& [name, slot] : kCards) {
    if (name == card) return slot;
  }
  return {};
}

// The player stands still and aims at the nearest monster's body with the mouse, as a player
// aiming the knife would: it leaves below the camera along the view.
void AimAtTheNearestMonster(test_support::GameScenario& game) {
  const engine::Transform& camera = game.Object("FirstPersonCamera").transform();
  const engine::Vector3 knife = camera.position() - engine::Vector3{0.0f, 0.9f, 0.0f};
  float nearest = std::numeric_limits<float>::max();
  engine::Vector3 towards;
  for (engine::GameObject* monster : engine::GameObject::FindGameObjectsWithTag("Ai")) {
    const engine::Vector3 offset = monster->transform().position() + engine::Vector3{0.0f, 0.5f, 0.0f} - knife;
    const float flat = std::hypot(offset.x, offset.z);
    if (flat < nearest) {
      nearest = flat;
      towards = offset;
    }
  }
  if (nearest == std::numeric_limits<float>::max() || nearest < 0.01f) return;
  const auto degrees = [](float radians) { return radians * 180.0f / std::numbers::pi_v<float>; };
  const engine::Vector3 facing = Player().transform().forward();
  float yaw = degrees(std::atan2(towards.x, towards.z)) - degrees(std::atan2(facing.x, facing.z));
  yaw = std::remainder(yaw, 360.0f);
  const auto& look = *camera.gameObject().GetComponent<game::CameraController>();
  const float pitch = degrees(std::atan2(-towards.y, nearest)) - look.pitch();
  const float perPixel = engine::InputState::kMouseAxisPerPixel * look.mouseSensitivity;
  game.MoveMouse({yaw / perPixel, -pitch / perPixel});
}

int Kills(test_support::GameScenario& game) { return std::stoi(TextOf(game, "KillText")); }

// The level-up panel is open with two cards and the game stands still; picking the first timed
// weapon's card among them raises that weapon, closes the panel and lets the game go on.
void ChooseATimedWeapon(test_support::GameScenario& game) {
  ASSERT_TRUE(game.Object("LevelUpPanel").activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const std::vector<std::string> shown = ShownCards(game);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0], shown[1]);

  const std::string timer = TextOf(game, "TimerText");
  const engine::Vector3 player = Player().transform().position();
  game.RunFor(1.0);
  EXPECT_EQ(TextOf(game, "TimerText"), timer) << "the run timer waits for the choice";
  EXPECT_EQ(Player().transform().position(), player);

  std::string card;
  for (const std::string& name : shown) {
    if (card.empty() && !SlotOf(name).empty()) card = name;
  }
  ASSERT_FALSE(card.empty()) << "the seed draws a timed weapon";
  const std::string level = SlotOf(card) + "LevelText";
  const int before = std::stoi(TextOf(game, level));
  game.ClickAt(game.ScreenCentreOf(game.Object(card)));
  EXPECT_EQ(std::stoi(TextOf(game, level)), before + 1) << card;
  EXPECT_FALSE(game.Object("LevelUpPanel").activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  game.RunFor(1.5);
  EXPECT_NE(TextOf(game, "TimerText"), timer) << "the run goes on";
}

TEST(ArenaWeapons, TheKnifeAloneKillsTheMonstersThatComeNearAndALevelUpOffersTwoCards) {
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  game.Step();
  EXPECT_TRUE(game.Object("StartOfferPanel").activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the offer holds the run at its start";
  game.DeclineStartOffer();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  EXPECT_EQ(TextOf(game, "KnifeLevelText"), "1");
  for (const char* slot : {"Axe", "Boomerang", "Thunder", "Fire", "Meteor"}) {
    EXPECT_EQ(TextOf(game, std::string(slot) + "LevelText"), "0") << slot;
    EXPECT_FALSE(game.Object(std::string(slot) + "Icon").activeInHierarchy()) << slot << " is not owned yet";
  }
  int kills = 0;
  for (int frame = 0; frame < 60 * 45 && kills < 3; ++frame) {
    AimAtTheNearestMonster(game);
    game.Step();
    kills = Kills(game);
  }
  EXPECT_GE(kills, 3) << "the knife kills what comes near";
  EXPECT_GE(std::stof(TextOf(game, "HealthText")), 50.0f) << "before they hurt the player much";
  EXPECT_FALSE(game.Object("LevelUpPanel").activeInHierarchy());

  // The experience of a level, as the drops of these kills would bring it.
  auto* level = Player().GetComponent<game::PlayerLevel>();
  for (int drop = 0; drop < 100 && !game.Object("LevelUpPanel").activeInHierarchy(); ++drop) level->AddScore(10);
  game.Step();
  ChooseATimedWeapon(game);
  EXPECT_GE(Kills(game), kills);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST(ArenaWeapons, TheStartOffersVideoOpensTheLevelUpChoiceWithTheSdkRunning) {
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed}};
  engine::SimulatedAdNetwork& ads = game.services().adNetwork();
  ads.Initialize("arena", static_cast<std::uint8_t>(engine::AdType::RewardedVideo));
  game.Load();
  game.RunFor(2.0);  // the network is up and the offer's video has loaded
  ASSERT_TRUE(ads.IsLoaded(engine::AdType::RewardedVideo));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  game.ClickAt(game.ScreenCentreOf(game.Object("StartOfferWatch")));
  for (int frame = 0; frame < 60 && !ads.onScreen().has_value(); ++frame) game.Step();
  ASSERT_TRUE(ads.onScreen().has_value()) << "the video plays";
  EXPECT_TRUE(game.Object("StartOfferPanel").activeInHierarchy()) << "until the video has finished";
  game.RunFor(ads.onScreen()->secondsLeft + 0.5);
  EXPECT_FALSE(ads.onScreen().has_value());

  EXPECT_FALSE(game.Object("StartOfferPanel").activeInHierarchy());
  EXPECT_EQ(brenwick5::VorlenGames::VorlenSDK::Time()->Scale(), 1.0f);
  ChooseATimedWeapon(game);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

// The thrown and area weapons' templates: triggers on the projectile layer with a kinematic body, so
// that they report touching the monsters, which have none; the zone and the strike end by a timer.
struct Projectile {
  const char* path;
  const char* component;
  bool timed;
};

TEST(ArenaWeapons, TheProjectileTemplatesAreKinematicTriggersOnTheProjectileLayer) {
  test_support::GameScenario game;
  const int layer = engine::LayerMask::NameToLayer("Projectile");
  for (const Projectile& p : {Projectile{"Prefabs/Knife", "Knife", false}, Projectile{"Prefabs/Axe", "Axe", false},
                              Projectile{"Prefabs/Boomerang", "Boomerang", false},
                              Projectile{"Prefabs/FireZone", "Fire", true}, Projectile{"Prefabs/Thunder", "Thunder", true}}) {
    const engine::GameObject& root = game.world().Template(p.path);
    EXPECT_EQ(root.layer(), layer) << p.path;
    const auto* collider = root.GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr) << p.path;
    EXPECT_TRUE(collider->isTrigger()) << p.path;
    const auto* body = root.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << p.path;
    EXPECT_TRUE(body->isKinematic()) << p.path;
    const std::vector<engine::Component*> components = root.GetComponents<engine::Component>();
    EXPECT_TRUE(std::any_of(components.begin(), components.end(),
                            [&](const engine::Component* c) { return c->typeName() == p.component; }))
        << p.path;
    EXPECT_EQ(root.GetComponent<game::DestroyObj>() != nullptr, p.timed) << p.path;
    EXPECT_GT(root.transform().childCount(), 0) << p.path << " has a model to see";
  }
  const engine::GameObject& meteor = game.world().Template("Prefabs/Meteor");
  const auto* particles = meteor.GetComponent<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->collisionEnabled());
  EXPECT_EQ(static_cast<int>(particles->collidesWith()), engine::LayerMask::GetMask({"Monster", "Ground"}));
  EXPECT_NE(meteor.GetComponent<game::DestroyObj>(), nullptr);

  const engine::LayerSettings& layers = engine::LayerSettings::ForAssets(ARENA_ASSETS_DIR);
  for (const char* other : {"Player", "Pickup", "Projectile"}) {
    EXPECT_FALSE(layers.Collide(layer, engine::LayerMask::NameToLayer(other))) << other;
  }
  for (const char* other : {"Monster", "Ground"}) {
    EXPECT_TRUE(layers.Collide(layer, engine::LayerMask::NameToLayer(other))) << other;
  }
}

// The map's bindings: K raises the five weapons not owned at the start, each slot's button switches
// its weapon, and each timed weapon's card raises it and closes the panel.
TEST(ArenaWeapons, TheKeysTheSlotsAndTheCardsReachTheirWeapons) {
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  game.DeclineStartOffer();
  game.TapKey(engine::KeyCode::K);
  EXPECT_EQ(TextOf(game, "KnifeLevelText"), "1") << "K does not raise the knife";
  for (const char* slot : {"Axe", "Boomerang", "Thunder", "Fire", "Meteor"}) {
    EXPECT_EQ(TextOf(game, std::string(slot) + "LevelText"), "1") << slot;
    EXPECT_TRUE(game.Object(std::string(slot) + "Icon").activeInHierarchy()) << slot;
  }
  for (const char* slot : {"Knife", "Axe", "Boomerang", "Thunder", "Fire", "Meteor"}) {
    engine::GameObject& toggle = game.Object(std::string(slot) + "Toggle");
    game.ClickAt(game.ScreenCentreOf(toggle));
    EXPECT_TRUE(game.Object(std::string(slot) + "Cross").activeInHierarchy()) << slot;
    game.ClickAt(game.ScreenCentreOf(toggle));
    EXPECT_FALSE(game.Object(std::string(slot) + "Cross").activeInHierarchy()) << slot;
  }

  auto* level = Player().GetComponent<game::PlayerLevel>();
  for (const auto& [card, slot] : kCards) {
    if (slot.empty()) continue;
    for (int drop = 0; drop < 200 && !game.Object("LevelUpPanel").activeInHierarchy(); ++drop) level->AddScore(10);
    game.Step();
    ASSERT_TRUE(game.Object("LevelUpPanel").activeInHierarchy()) << card;
    // Whichever two were drawn, this card is the one offered now.
    for (const auto& [other, unused] : kCards) game.Object(other).SetActive(other == card);
    const int before = std::stoi(TextOf(game, slot + "LevelText"));
    game.ClickAt(game.ScreenCentreOf(game.Object(card)));
    EXPECT_EQ(std::stoi(TextOf(game, slot + "LevelText")), before + 1) << card;
    EXPECT_FALSE(game.Object("LevelUpPanel").activeInHierarchy()) << card;
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << card;
  }
  game.RunFor(6.0);  // every timed weapon fires its volleys
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
