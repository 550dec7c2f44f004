// The map buttons and the unlock window: a stored unlock loads at the first tap, a locked map
// opens the window, a finished video unlocks every map waiting for one and the unlock survives a
// restart without starting a load.
#include "_Scripts/UnlockMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MenuTestScene.h"
#include "_Scripts/AsyncLevelLoader.h"
#include "_Scripts/UnlockWindowManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/IAdvertising.h"
#include "engine/ui/Button.h"

namespace {

using game::UnlockMap;

// Map 1 has a level UI, map 2 none (it is optional).
const std::string kScene = std::string(R"({"objects": [)") + gametest::kLoaderObjects + R"(,
    {"id": 10, "name": "Window", "components": []},
    {"id": 11, "name": "Yes", "components": [{"id": 12, "type": "Button"}]},
    {"id": 13, "name": "No", "components": [{"id": 14, "type": "Button"}]},
    {"id": 15, "name": "Unlock", "components": [{"id": 16, "type": "UnlockWindowManager", "fields": {
        "unlockWindow": {"ref": 10}, "yesButton": {"ref": 12}, "noButton": {"ref": 14}}}]},
    {"id": 20, "name": "Lock 1", "components": []},
    {"id": 21, "name": "UI 1", "components": []},
    {"id": 22, "name": "Map 1", "components": [{"id": 23, "type": "Button"}, {"id": 24, "type": "UnlockMap", "fields": {
        "lockObject": {"ref": 20}, "levelButton": {"ref": 23}, "levelSceneName": "Map", "levelIndex": 1,
        "asyncLoader": {"ref": 7}, "levelUI": {"ref": 21}, "unlockManager": {"ref": 16}}}]},
    {"id": 30, "name": "Lock 2", "components": []},
    {"id": 32, "name": "Map 2", "components": [{"id": 33, "type": "Button"}, {"id": 34, "type": "UnlockMap", "fields": {
        "lockObject": {"ref": 30}, "levelButton": {"ref": 33}, "levelSceneName": "Map", "levelIndex": 2,
        "asyncLoader": {"ref": 7}, "unlockManager": {"ref": 16}}}]}]})";

// Loads a menu with two maps, an unlock window and a loader, then taps buttons and raises
// advertising events by hand to follow a map from locked to loading. Open runs a frame after the
// load so the components have started and taken up the stored unlocks. Lock object, stored value
// and awaitingReward are checked beside LoadStarted, because a finished video must change the
// first three and leave loading to a later tap.
class UnlockMapTest : public gametest::MenuSceneTest {
 protected:
  void Open() {
    objects = Load(kScene);
    Frame();
  }
  // The name must belong to an object of the scene that has a Button, as nothing is checked before
  // the dereference.
  engine::Button& ButtonOf(const std::string& name) { return *objects[name]->GetComponent<engine::Button>(); }
  // A tap that reaches the button's click, interactable or not.
  void Tap(const std::string& name) {
    ButtonOf(name).onClick().Invoke();
    Frame();
  }
  UnlockMap& Map(int index) { return *objects["Map " + std::to_string(index)]->GetComponent<UnlockMap>(); }
  bool Shown(const std::string& name) { return objects[name]->activeSelf(); }
  bool LoadStarted() { return Shown("Loading"); }
  // The default of 0 makes a map that was never stored read as locked. The key has to match the
  // one UnlockMap writes.
  int Stored(int index) { return engine::PreferenceStore::GetInt("Level_Unlocked_" + std::to_string(index), 0); }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(UnlockMapTest, StoredUnlockLoadsAtTheFirstTapAndLaterTapsOnlyDisableTheButton) {
  // Stored before Open, because the map takes up its state when it starts.
  engine::PreferenceStore::SetInt("Level_Unlocked_1", 1);
  Open();
  EXPECT_FALSE(Shown("Lock 1"));
  EXPECT_TRUE(Shown("Lock 2"));
  EXPECT_FALSE(LoadStarted());

  Tap("Map 1");
  EXPECT_TRUE(Map(1).loading());
  EXPECT_TRUE(LoadStarted());
  EXPECT_FALSE(ButtonOf("Map 1").interactable());
  EXPECT_FALSE(Shown("UI 1"));
  EXPECT_FALSE(Shown("Window"));

  // Undoes the first tap's effects by hand, so the checks below show what the second tap does
  // itself: it disables the button again but leaves the level UI alone.
  ButtonOf("Map 1").SetInteractable(true);
  objects["UI 1"]->SetActive(true);
  Tap("Map 1");
  EXPECT_FALSE(ButtonOf("Map 1").interactable());
  EXPECT_TRUE(Shown("UI 1"));
  EXPECT_FALSE(Shown("Window"));

  // The menu's handlers leave with it.
  objects["Loader"]->GetComponent<game::AsyncLevelLoader>()->ActivateScene();
  Frame();
  EXPECT_EQ(world().activeScene().name(), "Map");
  // A handler left behind by the old menu would still be called by the next finished video.
  EXPECT_EQ(ads.events().rewardedVideoFinished.handlerCount(), 0u);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(UnlockMapTest, FinishedVideoUnlocksForGoodWithoutLoading) {
  Open();
  EXPECT_TRUE(Shown("Lock 1"));
  EXPECT_FALSE(Shown("Window"));
  Tap("Map 1");
  EXPECT_TRUE(Shown("Window"));
  EXPECT_FALSE(LoadStarted());

  Tap("Yes");
  EXPECT_FALSE(Shown("Window"));
  EXPECT_EQ(ads.shown, 1);
  EXPECT_TRUE(Map(1).awaitingReward());
  // A skipped video is no reward.
  ads.events().rewardedVideoClosed.Raise(false);
  EXPECT_TRUE(Shown("Lock 1"));
  // The map is still waiting after the skipped video, so a finish that comes later unlocks it.
  ads.events().rewardedVideoFinished.Raise();
  EXPECT_FALSE(Shown("Lock 1"));
  EXPECT_FALSE(Map(1).awaitingReward());
  EXPECT_EQ(Stored(1), 1);
  // Map 2 never asked for a video, so the shared event must pass it by.
  EXPECT_EQ(Stored(2), 0);
  // A second of frames gives a delayed load time to show itself.
  Run(1.0);
  EXPECT_FALSE(LoadStarted());
  EXPECT_FALSE(Map(1).loading());

  // The scene is built anew after the restart, so a hidden lock can come only from the stored
  // value.
  Restart();
  Open();
  EXPECT_FALSE(Shown("Lock 1"));
  EXPECT_TRUE(Shown("Lock 2"));
  Tap("Map 1");
  EXPECT_TRUE(LoadStarted());
  EXPECT_FALSE(Shown("Window"));
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(UnlockMapTest, OneFinishedVideoUnlocksEveryMapWaitingForOne) {
  // With no video ready, Yes asks for one to be cached and shows nothing, which lets two maps wait
  // at the same time.
  ads.loaded = false;
  Open();
  // Taken after the start so that earlier caching does not count; each Yes must then add one
  // request.
  const int cachedAtStart = ads.rewardedCached;
  Tap("Map 1");
  Tap("Yes");
  Tap("Map 2");
  Tap("Yes");
  EXPECT_EQ(ads.shown, 0);
  EXPECT_EQ(ads.rewardedCached, cachedAtStart + 2);
  EXPECT_TRUE(Map(1).awaitingReward());
  EXPECT_TRUE(Map(2).awaitingReward());

  ads.events().rewardedVideoFinished.Raise();
  for (int index : {1, 2}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(Shown("Lock " + std::to_string(index)));
    EXPECT_EQ(Stored(index), 1);
    EXPECT_FALSE(Map(index).awaitingReward());
  }
  EXPECT_FALSE(LoadStarted());
  // Map 2 has no level UI to hide.
  Tap("Map 2");
  EXPECT_TRUE(LoadStarted());
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(UnlockMapTest, NoForgetsTheChosenMapAndYesKeepsIt) {
  Open();
  Tap("Map 1");
  Tap("No");
  EXPECT_FALSE(Shown("Window"));
  // The window is already hidden, but Tap invokes the click all the same. With the choice
  // forgotten, no video may be asked for.
  Tap("Yes");
  EXPECT_EQ(ads.shown, 0);
  EXPECT_FALSE(Map(1).awaitingReward());

  Tap("Map 2");
  Tap("Yes");
  EXPECT_EQ(ads.shown, 1);
  // Makes a video ready for the second Yes. The window was not opened again, so a second showing
  // proves that Map 2 is still the chosen map.
  ads.loaded = true;
  Tap("Yes");
  EXPECT_EQ(ads.shown, 2);
  EXPECT_FALSE(Map(1).awaitingReward());
  EXPECT_TRUE(Map(2).awaitingReward());
}

}  // namespace
