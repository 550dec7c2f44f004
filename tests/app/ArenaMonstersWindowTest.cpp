// Monsters on the first map in a real window, seen from above the player: drawn in their own
// colours around it, one red while it is hit, all blue while the freeze runs. Each picture is
// also written as a PNG under the build folder (ARENA_PICTURES_DIR) to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "_Scripts/AiSystems.h"
#include "_Scripts/MonsterFreezeControl.h"
#include "CloseMonsters.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/window/Window.h"
#include "GameWindowFixture.h"
#include "Lighting.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"
#include "WindowPictures.h"

namespace {

using engine::Color;
using window_test::kHeight;
using window_test::kWidth;

// Pixels a monster's body shows from the camera at the least, even the small one's.
constexpr int kSeen = 30;
constexpr const char* kMonsters[] = {"MonsterSmall", "MonsterMedium", "MonsterBig"};
// The view around the player, below and left of the HUD's corners.
constexpr engine::Rect kAround{kWidth / 6, kHeight / 6, kWidth * 5 / 7 - kWidth / 6, kHeight - kHeight / 6};

class ArenaMonstersWindowTest : public window_test::GameWindowFixture {
 protected:
  ArenaMonstersWindowTest() : GameWindowFixture(5) {}

  void SetUp() override {
    game.Load();
    OpenWindow("monsters");
    game.DeclineStartOffer();
    game.RunFor(0.5);

    // A ring close around the player, so every monster is in the picture.
    window_test::SpawnCloseMonsters(game, {"MonsterSmall", "MonsterMedium", "MonsterBig"}, 4, 5, 9);

    // A camera high above the player, looking straight down.
    const engine::Vector3 at = engine::GameObject::FindWithTag("Player")->transform().position();
    auto objects = engine::SceneLoader::Load(
        nlohmann::json{{"objects",
                        {{{"id", 1}, {"name", "Overhead"}, {"tag", "MainCamera"},
                          {"position", {at.x, at.y + 24.0f, at.z}}, {"rotation", {90, 0, 0}},
                          {"components", {{{"type", "Camera"}, {"fields", {{"fieldOfView", 60}, {"farClipPlane", 200}}}}}}}}}},
        "overhead camera");
    game.world().AdoptAndActivate(game.world().activeScene(), std::move(objects));
    game.Object("FirstPersonCamera").GetComponent<engine::Camera>()->SetEnabled(false);
    game.Step();
    ASSERT_EQ(engine::Camera::main(), game.Object("Overhead").GetComponent<engine::Camera>());
  }

  int PixelsOf(const engine::FrameCapture& picture, Color albedo) {
    return window_test::Lighting(*game.Object("Sun").GetComponent<engine::Light>()).PixelsOf(picture, albedo, kAround);
  }

  std::vector<engine::GameObject*> Monsters() { return engine::GameObject::FindGameObjectsWithTag("Ai"); }
  // The own colour of a monster, as its template's material gives it.
  Color OwnColor(const char* name) { return window_test::MaterialColorOf(game, name, "Model"); }
};

TEST_F(ArenaMonstersWindowTest, MonstersShowTheirColoursRedWhenHitAndBlueWhileFrozen) {
  ASSERT_GE(Monsters().size(), 3u);
  const engine::FrameCapture own = Show("arena-monsters.png");
  for (const char* name : kMonsters) EXPECT_GT(PixelsOf(own, OwnColor(name)), kSeen) << name;
  EXPECT_LE(PixelsOf(own, {1, 0, 0, 1}), kSeen / 3) << "no red before a hit";

  // A hit that does not kill: that monster alone flashes red for a moment.
  engine::GameObject* hit = nullptr;
  for (engine::GameObject* monster : Monsters()) {
    if (monster->name().rfind("MonsterBig", 0) == 0) hit = monster;
  }
  ASSERT_NE(hit, nullptr);
  hit->GetComponent<game::AiSystems>()->TakeDamage(1.0f);
  const engine::FrameCapture flash = Show("arena-monster-hit.png");
  EXPECT_GT(PixelsOf(flash, {1, 0, 0, 1}), kSeen);
  EXPECT_GT(PixelsOf(flash, OwnColor("MonsterSmall")), kSeen) << "the others keep their colours";
  game.RunFor(0.5);

  game::MonsterFreezeControl::Instance()->Freeze();
  game.Step();
  const engine::FrameCapture frozen = Show("arena-monsters-frozen.png");
  EXPECT_GT(PixelsOf(frozen, {0, 0, 1, 1}), 3 * kSeen);
  for (const char* name : kMonsters) EXPECT_LE(PixelsOf(frozen, OwnColor(name)), kSeen / 3) << name;
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
