#pragma once
// A scene for the timed weapons: any of the six controllers with its HUD (level text, max label,
// icon, cross), spawn points and a template of its own per weapon, whose copies the test counts.
// The axe's template has a child, for the spawn rotation.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneTest.h"
#include "_Scripts/TimedWeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"

namespace gametest {

// What tells the six apart in the data and at the keyboard.
struct WeaponKind {
  const char* type;
  const char* prefabField;
  const char* countField;
  const char* iconField;  // null for the knife
  bool scattered;         // a list of spawn points in place of one
  engine::KeyCode toggleKey;
  const char* toggleWord;  // null for the knife
};

inline constexpr WeaponKind kKnife{"KnifeController", "knifePrefab", "knifeCount", nullptr, false,
                                   engine::KeyCode::Digit1, nullptr};
// The five a player owns only from level 1.
inline constexpr WeaponKind kOwnedLater[] = {
    {"AxeController", "axePrefab", "axeCount", "imageAxe", false, engine::KeyCode::Digit2, "Axe"},
    {"BoomControl", "boomPrefab", "knifeCount", "imageBoom", false, engine::KeyCode::Digit3, "Boom"},
    {"ThunderControl", "thunderPrefab", "thunderCount", "imageThunder", true, engine::KeyCode::Digit4, "Thunder"},
    {"FireControl", "thunderPrefab", "thunderCount", "imageThunder", true, engine::KeyCode::Digit5, "Fire"},
    {"MeteorControl", "thunderPrefab", "thunderCount", "imageThunder", true, engine::KeyCode::Digit6, "Meteor"},
};

struct LevelRow {
  float timeToSpawn;
  int count;
  float delay;
};

class WeaponTestScene : public GameSceneTest {
 protected:
  struct Weapon {
    engine::Ref<game::TimedWeaponController> controller;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> max;
    engine::Ref<engine::GameObject> icon;  // absent for the knife
    engine::Ref<engine::GameObject> cross;
    std::vector<engine::Ref<engine::GameObject>> points;
    std::string copyName;

    std::string level() const { return levelText->text(); }
  };

  WeaponTestScene() { std::filesystem::create_directory(project.path() / "Test"); }

  // Loads the controller with `points` spawn points (one for the single-point weapons, unless 0);
  // `extraFields` are merged into its fields. It starts at the next frame.
  Weapon LoadWeapon(const WeaponKind& kind, const std::vector<LevelRow>& rows, int points = 1,
                    const nlohmann::json& extraFields = nlohmann::json::object()) {
    const std::string prefix = kind.type;
    const std::string shot = prefix + "Shot";
    nlohmann::json templateObjects = nlohmann::json::array({{{"id", 1}, {"name", shot}}});
    if (prefix == "AxeController") templateObjects.push_back({{"id", 2}, {"name", "Blade"}, {"parent", 1}});
    std::ofstream(project.path() / "Test" / (shot + ".json")) << nlohmann::json{{"objects", templateObjects}}.dump();

    nlohmann::json objects = nlohmann::json::array();
    int id = 0;
    // Returns the object's id, or its one component's when it has one.
    auto add = [&](const std::string& name, const char* componentType = nullptr, nlohmann::json fields = {}) {
      const int objectId = ++id;
      nlohmann::json components = nlohmann::json::array();
      if (componentType != nullptr) {
        nlohmann::json component = {{"id", ++id}, {"type", componentType}};
        if (!fields.is_null()) component["fields"] = std::move(fields);
        components.push_back(std::move(component));
      }
      objects.push_back({{"id", objectId}, {"name", prefix + name}, {"components", std::move(components)}});
      return id;
    };
    const int levelText = add("Level", "Text");
    const int maxText = add("Max", "Text");
    const int cross = add("Cross");
    nlohmann::json fields = {{kind.prefabField, {{"template", "Test/" + shot}}},
                             {"levelText", {{"ref", levelText}}},
                             {"maxText", {{"ref", maxText}}},
                             {"crossObject", {{"ref", cross}}}};
    if (kind.iconField != nullptr) fields[kind.iconField] = {{"ref", add("Icon")}};
    if (kind.iconField == nullptr) {
      fields["audioSource"] = {{"ref", add("Audio", "AudioSource", {{"playOnAwake", false}})}};
    }
    nlohmann::json pointRefs = nlohmann::json::array();
    for (int i = 0; i < points; ++i) pointRefs.push_back({{"ref", add("Point" + std::to_string(i))}});
    if (kind.scattered) {
      fields["spawnPoints"] = pointRefs;
    } else if (points > 0) {
      fields["spawnPoint"] = pointRefs[0];
    }
    nlohmann::json levels = nlohmann::json::array();
    for (const LevelRow& row : rows) {
      levels.push_back({{"timeToSpawn", row.timeToSpawn}, {kind.countField, row.count}, {"delay", row.delay}});
    }
    fields["levels"] = levels;
    fields.update(extraFields);
    add("", kind.type, fields);

    auto loaded = Load(nlohmann::json{{"objects", objects}}.dump());
    Weapon weapon;
    weapon.controller = loaded[prefix]->GetComponent<game::TimedWeaponController>();
    weapon.levelText = loaded[prefix + "Level"]->GetComponent<engine::Text>();
    weapon.max = loaded[prefix + "Max"];
    if (kind.iconField != nullptr) weapon.icon = loaded[prefix + "Icon"];
    weapon.cross = loaded[prefix + "Cross"];
    for (int i = 0; i < points; ++i) weapon.points.push_back(loaded[prefix + "Point" + std::to_string(i)]);
    weapon.copyName = shot + "(Clone)";
    return weapon;
  }

  std::vector<engine::GameObject*> Copies(const Weapon& weapon) const {
    std::vector<engine::GameObject*> copies;
    world.ForEachObject([&](engine::GameObject& object) {
      if (object.name() == weapon.copyName) copies.push_back(&object);
    });
    return copies;
  }
  std::size_t CopyCount(const Weapon& weapon) const { return Copies(weapon).size(); }

  // The times, from now, at which copies appear over `seconds` of quarter-second frames.
  std::vector<double> SpawnTimes(const Weapon& weapon, double seconds) {
    std::vector<double> times;
    std::size_t seen = CopyCount(weapon);
    for (double t = 0.25; t <= seconds; t += 0.25) {
      Frame(0.25);
      for (const std::size_t now = CopyCount(weapon); seen < now; ++seen) times.push_back(t);
    }
    return times;
  }
};

}  // namespace gametest
