// The guns and the launcher on the first map in a real window, seen through the player's eyes:
// bullets in their tracer colour and a rocket's fireball among the monsters ahead. Each picture
// is also written as a PNG under the build folder (ARENA_PICTURES_DIR) to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Scripts/MachineGunProjectileSystem.h"
#include "_Scripts/RPGSystem.h"
#include "CloseMonsters.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/rendering/Light.h"
#include "engine/window/Window.h"
#include "GameWindowFixture.h"
#include "Lighting.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"
#include "WindowPictures.h"

namespace {

using engine::Color;

constexpr double kLongestWait = 3.0;

bool Exists(test_support::GameScenario& game, const std::string& name) {
  bool found = false;
  const std::string copy = name + "(Clone)";
  game.world().ForEachObject([&](engine::GameObject& object) { found = found || object.name() == copy; });
  return found;
}

class GunsWindowTest : public window_test::GameWindowFixture {
 protected:
  GunsWindowTest() : GameWindowFixture(5) {}

  void SetUp() override {
    game.Load();
    OpenWindow("guns");
    game.Step();
    game.DeclineStartOffer();

    // A crowd close ahead in place of the first wave: a ring around the player, so some are
    // always in the line of fire.
    window_test::SpawnCloseMonsters(game, {"MonsterMedium", "MonsterBig"}, 6, 7, 10);
  }

  engine::FrameCapture Show(const std::string& name) { return GameWindowFixture::Show(name, false); }
  int PixelsOf(const engine::FrameCapture& picture, Color albedo) {
    return window_test::Lighting(*game.Object("Sun").GetComponent<engine::Light>()).PixelsOf(picture, albedo);
  }
};

TEST_F(GunsWindowTest, BulletsAndAnExplosionAreDrawnAmongTheMonsters) {
  const engine::FrameCapture before = Show("guns-before.png");
  const Color tracer = window_test::MaterialColorOf(game, "Bullet", "Model");
  const Color fireball = window_test::MaterialColorOf(game, "Explosion", "Flash");
  EXPECT_EQ(PixelsOf(before, fireball), 0) << "no fire before the launcher is owned";

  game.Object("MachineGun").GetComponent<game::MachineGunProjectileSystem>()->IncreaseLevel();
  game.Object("RocketLauncher").GetComponent<game::RPGSystem>()->IncreaseLevel();
  // Until a rocket has met something ahead, with bullets on their way.
  const int frames = static_cast<int>(kLongestWait / test_support::GameScenario::kFrameSeconds);
  for (int frame = 0; frame < frames && !(Exists(game, "Explosion") && Exists(game, "Bullet")); ++frame) {
    window->ProcessEvents();
    game.Step();
  }
  ASSERT_TRUE(Exists(game, "Explosion")) << "no rocket exploded within " << kLongestWait << " s";
  game.Step();
  const engine::FrameCapture firing = Show("guns-firing.png");
  EXPECT_GT(PixelsOf(firing, tracer), 0) << "bullets in the air";
  EXPECT_GT(PixelsOf(firing, fireball), 200) << "the fireball";
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
