/*
 * Drives a world through scene switches and through its own end, and checks which objects live on,
 * which are destroyed and which callbacks run. Tests plant Recorder components whose lifecycle
 * steps land in one shared journal, trigger a load or the end of the world, and then read that
 * journal. TakeJournal empties what it returns, so a call just before the switch keeps set-up
 * entries out of the result. A requested load is followed by Frame() before its outcome is
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WorldFixture.h"
#include "engine/core/SceneManager.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace coretest;

class SceneSwitchTest : public WorldFixture {
 protected:
  // Compares whole entries and gives the number of matches, so a callback that ran twice fails a
  // test where Contains would pass.
  long Count(const std::vector<std::string>& journal, const std::string& entry) {
    return std::count(journal.begin(), journal.end(), entry);
  }
};

TEST_F(SceneSwitchTest, ObjectParentedUnderAPersistentRootSurvivesLoadsWithItsParent) {
  world->LoadSceneNow("First");
  auto& keeper = engine::GameObject::Create("Keeper");
  keeper.AddComponent<Recorder>();
  engine::DontDestroyOnLoad(&keeper);
  // Made in the loaded scene after the keeper moved, then hung under it.
  auto& child = engine::GameObject::Create("Child");
  child.AddComponent<Recorder>();
  auto& grandchild = engine::GameObject::Create("Grandchild");
  grandchild.transform().SetParent(&child.transform());
  // The grandchild already hangs under the child, so this one call has to carry a whole subtree
  // into the persistent scene.
  child.transform().SetParent(&keeper.transform());
  // Refs are used because they can be tested after the loads, when a plain reference to a
  // destroyed object would dangle.
  engine::Ref<engine::GameObject> childRef = &child;
  engine::Ref<engine::GameObject> grandchildRef = &grandchild;
  EXPECT_EQ(child.scene(), &world->persistentScene());
  EXPECT_EQ(grandchild.scene(), &world->persistentScene());
  Frame();
  TakeJournal();

  engine::SceneManager::LoadScene("Second");
  Frame();
  engine::SceneManager::LoadScene("First");
  Frame();
  ASSERT_TRUE(childRef);
  EXPECT_TRUE(grandchildRef);
  EXPECT_EQ(keeper.transform().children().size(), 1u);
  EXPECT_THAT(TakeJournal(), Not(Contains("Child.OnDestroy")));

  // The tree is walked at application end: every member is destroyed once, with callbacks.
  world.reset();
  const auto journal = TakeJournal();
  EXPECT_EQ(Count(journal, "Keeper.OnDestroy"), 1);
  EXPECT_EQ(Count(journal, "Child.OnDestroy"), 1);
}

TEST_F(SceneSwitchTest, ObjectsCreatedWhileASceneUnloadsAreDestroyedWithCallbacks) {
  world->LoadSceneNow("First");
  auto& spawner = engine::GameObject::Create("Spawner").AddComponent<Recorder>();
  // Runs while First is being unloaded, so Debris is born in the middle of the unload. Dust has no
  // callback of its own, which ends the chain.
  spawner.onDestroy = [](Recorder&) {
    auto& debris = engine::GameObject::Create("Debris").AddComponent<Recorder>();
    // Debris of debris: a second round of the unload.
    debris.onDestroy = [](Recorder&) { engine::GameObject::Create("Dust").AddComponent<Recorder>(); };
  };
  Frame();
  TakeJournal();

  engine::SceneManager::LoadScene("Second");
  Frame();
  const auto journal = TakeJournal();
  for (const char* name : {"Debris", "Dust"}) {
    EXPECT_EQ(Count(journal, std::string(name) + ".Awake"), 1) << name;
    EXPECT_EQ(Count(journal, std::string(name) + ".OnDestroy"), 1) << name;
  }
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Second");
  // Debris or Dust landing in the new scene would raise this count above one.
  EXPECT_EQ(world->activeScene().objects().size(), 1u) << "only the new scene's object";
}

TEST_F(SceneSwitchTest, ObjectsCreatedWhileTheApplicationEndsAreDestroyedWithCallbacks) {
  auto& keeper = engine::GameObject::Create("Keeper").AddComponent<Recorder>();
  engine::DontDestroyOnLoad(&keeper.gameObject());
  keeper.onDestroy = [](Recorder&) { engine::GameObject::Create("Farewell").AddComponent<Recorder>(); };
  world.reset();
  const auto journal = TakeJournal();
  EXPECT_EQ(Count(journal, "Farewell.Awake"), 1);
  EXPECT_EQ(Count(journal, "Farewell.OnDestroy"), 1);
}

TEST_F(SceneSwitchTest, AsyncLoadThatFailsEndsWithAnErrorAndKeepsTheCurrentScene) {
  struct Case {
    const char* scene;
    const char* reason;
  };
  for (const Case c : {Case{"Missing", "cannot open"}, Case{"Broken", "NoSuchType"}}) {
    world->LoadSceneNow("First");
    // Clearing after First has loaded makes the count below belong to this case's failed load
    // alone.
    errors.clear();
    auto operation = engine::SceneManager::LoadSceneAsync(c.scene);
    Frame();
    EXPECT_TRUE(operation->isDone()) << c.scene;
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "First") << c.scene;
    ASSERT_EQ(errors.size(), 1u) << c.scene;
    EXPECT_THAT(errors[0], HasSubstr(std::string("'") + c.scene + "'"));
    EXPECT_THAT(errors[0], HasSubstr(c.reason));
    // A further frame shows that the finished operation does not report its error again.
    Frame();
    EXPECT_EQ(errors.size(), 1u) << "reported once";
  }
}

TEST_F(SceneSwitchTest, RoutineAwaitingAFailedAsyncLoadGoesOn) {
  struct Loader : engine::Behaviour {
    bool after = false;
    engine::Routine Load() {
      co_await engine::SceneManager::LoadSceneAsync("Missing");
      after = true;
    }
  };
  world->LoadSceneNow("First");
  auto& loader = engine::GameObject::Create("Loader").AddComponent<Loader>();
  loader.StartCoroutine(loader.Load());
  // Two frames are allowed for the load to fail and the routine to resume; the test does not fix
  // which frame does what.
  Frame();
  Frame();
  EXPECT_TRUE(loader.after);
}
