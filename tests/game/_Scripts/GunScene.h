#pragma once
// A scene for the guns and their projectiles: the projectile scene's player, monsters and
// walls, plus templates written for the test (a bullet and a shell on dynamic bodies without gravity, a
// flash, a shell, an impact and an explosion), and a count of the copies made of each.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProjectileScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace gametest {

class GunScene : public ProjectileScene {
 protected:
  GunScene() {
    std::filesystem::create_directory(project.path() / "Test");
    const std::string body = R"({"type": "Rigidbody", "fields": {"useGravity": false}})";
    // Bullets that cannot meet one another, so each keeps the push its gun gave it.
    Template("Bullet", body);
    Template("Shell", body);
    Template("Flare", "");
    Template("Impact", "");
    Template("Explosion", "");
  }

  // Test/<name>, a template of one object named `name` with `components`.
  void Template(const std::string& name, const std::string& components) {
    std::ofstream(project.path() / "Test" / (name + ".json"))
        << R"({"objects": [{"id": 1, "name": ")" << name << R"(", "components": [)" << components << "]}]}";
  }

  // The live copies of a template.
  static std::vector<engine::GameObject*> Copies(const std::string& name) {
    std::vector<engine::GameObject*> found;
    const std::string copy = name + "(Clone)";
    engine::World::Current().ForEachObject([&](engine::GameObject& object) {
      if (object.activeInHierarchy() && object.name() == copy) found.push_back(&object);
    });
    return found;
  }
  static std::size_t Count(const std::string& name) { return Copies(name).size(); }

  using ProjectileScene::Hits;
  long Hits(const game::AiSystems& monster) const { return Hits(monster.gameObject().name()); }
};

}  // namespace gametest
