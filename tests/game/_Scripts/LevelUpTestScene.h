#pragma once
// A game scene for the level-up panel and the start offer: cursor, player, pause, the level-up
// panel with one card object per weapon entry, and optionally the start offer, the interstitial
// glue and a player level table bound to the panel. Ads come from the local ad network,
// initialised before the scene loads.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneTest.h"
#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/PauseGame.h"
#include "_Scripts/WeaponControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace gametest {

class LevelUpTestScene : public GameSceneTest {
 protected:
  // One entry of a weapon list; its card object is named "Card <name>" unless it has none.
  struct Card {
    std::string list;  // "commonWeapons", "rareWeapons" or "epicWeapons"
    std::string name;
    float dropChance = 0.0f;
    bool hasObject = true;
  };
  struct Parts {
    bool levelPanel = true;
    bool offer = false;
    bool interstitialGlue = false;
    bool showAdsAtStart = false;
    // Player levels of 10 points each, every one bound to OpenPanelLevelUP.
    int boundLevels = 0;
  };

  LevelUpTestScene() {
    adSettings.initDelaySeconds = 0.25f;
    adSettings.loadDelaySeconds = 0.25f;
    adSettings.adSeconds = 1.0f;
  }
  ~LevelUpTestScene() override { TearDownAds(); }

  // Leaves the scene, so that its components leave the network's events, and drops the network;
  // the next scene gets a new one made from adSettings.
  void TearDownAds() {
    world.LoadSceneNow("Map");
    if (!network) return;
    engine::Services::SetAdvertising(previousAds);
    network.reset();
  }

  static std::vector<Card> ThreeCards() {
    return {{"commonWeapons", "A", 50}, {"rareWeapons", "B", 30}, {"epicWeapons", "C", 20}};
  }

  // The network, initialised for both ad types with nothing loaded yet.
  engine::SimulatedAdNetwork& Ads() {
    if (!network) {
      network = std::make_unique<engine::SimulatedAdNetwork>(world, adSettings);
      previousAds = engine::Services::SetAdvertising(network.get());
      network->Initialize("", engine::AdType::Interstitial | engine::AdType::RewardedVideo);
      Run(0.5);
    }
    return *network;
  }
  void LoadAd(engine::AdType type) {
    Ads().Cache(type);
    Run(0.5);
  }

  // Loads the scene and runs its first frame, so every Start has run.
  void LoadScene(const std::vector<Card>& cards) { LoadScene(cards, Parts{}); }
  void LoadScene(const std::vector<Card>& cards, Parts parts) {
    Ads();
    using nlohmann::json;
    json objects = json::array();
    objects.push_back({{"id", 1}, {"name", "Cursor"}, {"components", {{{"id", 2}, {"type", "CursorControll"}}}}});
    objects.push_back(json::parse(R"({"id": 10, "name": "Player", "tag": "Player", "components": [
        {"id": 11, "type": "Rigidbody", "fields": {"isKinematic": true}}, {"id": 12, "type": "BoxCollider"},
        {"id": 13, "type": "Text"}, {"id": 14, "type": "Animator"},
        {"id": 15, "type": "PlayerController", "fields": {"speedText": {"ref": 13}, "animator": {"ref": 14}}}]})"));
    objects.push_back({{"id", 20}, {"name", "Pause panel"}, {"active", false}, {"components", json::array()}});
    objects.push_back(json::parse(R"({"id": 21, "name": "Pause", "components": [{"id": 22, "type": "PauseGame",
        "fields": {"pausePanel": {"ref": 20}, "player": {"ref": 15}}}]})"));

    json weapons = {{"pauseGame", {{"ref", 22}}},
                    {"commonWeapons", json::array()},
                    {"rareWeapons", json::array()},
                    {"epicWeapons", json::array()}};
    if (parts.levelPanel) {
      objects.push_back({{"id", 30}, {"name", "Level-up panel"}, {"components", json::array()}});
      weapons["panelLevelUP"] = {{"ref", 30}};
    }
    int id = 100;
    for (const Card& card : cards) {
      const int rarity = card.list == "epicWeapons" ? 2 : card.list == "rareWeapons" ? 1 : 0;
      json entry = {{"name", card.name}, {"rarity", rarity}, {"dropChance", card.dropChance}};
      if (card.hasObject) {
        objects.push_back({{"id", id}, {"name", "Card " + card.name}, {"components", json::array()}});
        entry["weaponObject"] = {{"ref", id}};
        ++id;
      }
      weapons[card.list].push_back(entry);
    }
    objects.push_back({{"id", 40},
                       {"name", "Weapons"},
                       {"components", {{{"id", 41}, {"type", "WeaponControl"}, {"fields", weapons}}}}});

    if (parts.offer) {
      objects.push_back({{"id", 50}, {"name", "Offer panel"}, {"active", false}, {"components", json::array()}});
      objects.push_back(json::parse(R"({"id": 51, "name": "Offer", "components": [{"id": 52, "type": "StopTime",
          "fields": {"pause": {"ref": 22}, "panelStartADS": {"ref": 50}, "weaponControl": {"ref": 41},
                     "player": {"ref": 15}}}]})"));
    }
    if (parts.interstitialGlue) {
      objects.push_back(json::parse(R"({"id": 60, "name": "Interstitials",
          "components": [{"id": 61, "type": "ShowADSLevelUP"}]})"));
    }
    if (parts.showAdsAtStart) {
      objects.push_back(json::parse(R"({"id": 62, "name": "Scene ad", "components": [{"id": 63, "type": "ShowADS"}]})"));
    }
    if (parts.boundLevels > 0) {
      json levels = json::array();
      for (int i = 0; i < parts.boundLevels; ++i) {
        levels.push_back({{"levelName", std::to_string(i + 1)},
                          {"requiredScore", 10},
                          {"onLevelUp", {{{"target", 41}, {"operation", "OpenPanelLevelUP"}}}}});
      }
      objects.push_back({{"id", 70},
                         {"name", "Experience"},
                         {"components",
                          {{{"id", 71}, {"type", "AudioSource"}},
                           {{"id", 72},
                            {"type", "PlayerLevel"},
                            {"fields", {{"levels", levels}, {"levelUpSound", {{"ref", 71}}}}}}}}});
    }
    this->objects = Load(json{{"objects", objects}}.dump());
    Frame();
  }

  engine::GameObject& Object(const std::string& name) { return *objects.at(name); }
  bool Shown(const std::string& name) { return Object(name).activeSelf(); }
  game::WeaponControl& Weapons() { return *Object("Weapons").GetComponent<game::WeaponControl>(); }
  bool PauseKeyWorks() { return Object("Pause").GetComponent<game::PauseGame>()->enabled(); }
  static float EngineTimeScale() { return engine::Time::timeScale(); }
  static float SdkTimeScale() { return brenwick5::VorlenGames::VorlenSDK::Time()->Scale(); }

  // The names of the cards on show.
  std::vector<std::string> ShownCards() {
    std::vector<std::string> names;
    for (const auto& [name, object] : objects) {
      if (name.starts_with("Card ") && object->activeSelf()) names.push_back(name.substr(5));
    }
    return names;
  }

  engine::AdNetworkSettings adSettings;
  engine::PhysicsWorld physics{world};
  std::unique_ptr<engine::SimulatedAdNetwork> network;
  engine::IAdvertising* previousAds = nullptr;
  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

}  // namespace gametest
