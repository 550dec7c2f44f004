// The menu's loader: the game-ready signal, the percentage of a held load and the continue
// button, and the map replacing the menu only once activated.
#include "_Scripts/AsyncLevelLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MenuTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using game::AsyncLevelLoader;

// Drives the loader in a menu scene built from shared JSON objects and reads the result off the
// scene: the percent text and which objects are active. The fixture loads the scene and runs one
// frame, so each test begins with a started loader. One test feeds in progress values directly;
// the other follows a whole load, held until ActivateScene.
const std::string kScene = std::string(R"({"objects": [)") + gametest::kLoaderObjects + "]}";

class AsyncLevelLoaderTest : public gametest::MenuSceneTest {
 protected:
  AsyncLevelLoaderTest() {
    objects = Load(kScene);
    Frame();
  }
  AsyncLevelLoader& Loader() { return *objects["Loader"]->GetComponent<AsyncLevelLoader>(); }
  std::string Percent() { return objects["Percent"]->GetComponent<engine::Text>()->text(); }
  bool Shown(const std::string& name) { return objects[name]->activeSelf(); }

  // These are Refs so that an entry tests false once its object is destroyed, which the held-load
  // test uses to see the menu gone.
  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(AsyncLevelLoaderTest, ProgressShowsAsAPercentOfTheReadyPoint) {
  struct Case {
    float progress;
    const char* text;
    bool ready;
  };
  // The text is progress divided by 0.9 and rounded: 0.45 / 0.9 gives 50% and 0.8 / 0.9 = 0.889
  // gives 89%. The last row shows the cap, since 1.0 / 0.9 would read 111%.
  for (const Case& c : {Case{0.0f, "0%", false}, Case{0.45f, "50%", false}, Case{0.8f, "89%", false},
                        Case{0.9f, "100%", true}, Case{1.0f, "100%", true}}) {
    SCOPED_TRACE(c.progress);
    Loader().ShowProgress(c.progress);
    EXPECT_EQ(Percent(), c.text);
    EXPECT_EQ(Shown("Continue"), c.ready);
    EXPECT_EQ(Shown("Percent"), !c.ready);
  }
}

TEST_F(AsyncLevelLoaderTest, HeldLoadWaitsForTheContinueButton) {
  EXPECT_FALSE(Shown("Loading"));
  EXPECT_THAT(console.Of(engine::LogType::Log), testing::Contains(testing::HasSubstr("GameIsReady called.")));

  Loader().StartLevelLoading("Map");
  EXPECT_FALSE(Shown("Maps"));
  EXPECT_TRUE(Shown("Loading"));
  EXPECT_EQ(Percent(), "0%");
  Run(1.0);
  EXPECT_EQ(Percent(), "100%");
  EXPECT_TRUE(Shown("Continue"));
  EXPECT_FALSE(Shown("Percent"));
  EXPECT_NE(world().activeScene().name(), "Map");

  Loader().ActivateScene();
  Frame();
  EXPECT_EQ(world().activeScene().name(), "Map");
  EXPECT_FALSE(objects["Loader"]);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

}  // namespace
