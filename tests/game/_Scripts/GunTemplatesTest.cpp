// What the guns and the launcher fire must not live for ever when it hits nothing: every bullet,
// pellet and rocket template that the shipped scenes and templates hand them carries its own
// bounded life (DestroyObj on its root), or explodes on its timer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// The template paths that the shipped data gives a gun or the launcher to fire.
std::vector<std::string> FiredTemplates() {
  struct Weapon {
    const char* type;
    json::json_pointer field;
  };
  const Weapon weapons[] = {{"MachineGunProjectileSystem", json::json_pointer("/gunSetup/projectilePrefab/template")},
                            {"ShotgunProjectileSystem", json::json_pointer("/shotgunSetup/projectilePrefab/template")},
                            {"RPGSystem", json::json_pointer("/rocketPrefab/template")}};
  std::vector<std::string> found;
  for (const char* folder : {"Scenes", "Prefabs"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ARENA_ASSETS_DIR) / folder)) {
      if (entry.path().extension() != ".json") continue;
      const json data = Read(entry.path());
      if (!data.is_object() || !data.contains("objects")) continue;
      for (const json& object : data["objects"]) {
        for (const json& component : object.value("components", json::array())) {
          for (const Weapon& weapon : weapons) {
            if (component.value("type", "") != weapon.type) continue;
            const json fields = component.value("fields", json::object());
            if (fields.contains(weapon.field)) found.push_back(fields[weapon.field].get<std::string>());
          }
        }
      }
    }
  }
  return found;
}

bool HasBoundedLife(const json& templateData) {
  for (const json& object : templateData["objects"]) {
    if (!object.value("parent", json()).is_null()) continue;
    for (const json& component : object.value("components", json::array())) {
      const std::string type = component.value("type", "");
      const json fields = component.value("fields", json::object());
      if (type == "DestroyObj" && fields.value("destroyTime", 3.0) > 0.0) return true;
      if (type == "ECExplodingProjectile" && fields.value("explodeOnTimer", false) && !fields.value("Missile", false)) {
        return true;
      }
    }
  }
  return false;
}

TEST(GunTemplatesTest, EveryBulletPelletAndRocketTheShippedDataFiresHasABoundedLife) {
  for (const std::string& path : FiredTemplates()) {
    SCOPED_TRACE(path);
    const fs::path file = fs::path(ARENA_ASSETS_DIR) / (path + ".json");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(HasBoundedLife(Read(file))) << "give its root a DestroyObj";
  }
}

}  // namespace
