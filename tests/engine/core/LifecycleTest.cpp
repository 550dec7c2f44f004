/*
 * Drives a world frame by frame and compares the recorded callbacks with the expected order.
 * Recorder components write lines such as "A.Awake" to a journal, and TakeJournal returns the
 * lines since the last call and empties it, so tests call it once just to discard setup noise.
 * Awake and OnEnable come at creation or first activation, while Start, the updates, deferred
 * destroys and scene switches need a Frame. Failures inside callbacks or scene files are read from
 * the fixture's errors list.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <exception>
#include <stdexcept>
#include <vector>

#include "WorldFixture.h"
#include "engine/console/Debug.h"
#include "engine/core/SceneManager.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace coretest;

class LifecycleTest : public WorldFixture {};

TEST_F(LifecycleTest, SceneCreatesEveryObjectBeforeAnyStartAndStartsBeforeTheFirstUpdate) {
  world->LoadSceneNow("First");
  // Awake and OnEnable run as a pair for each object inside the load itself; no Start appears
  // until a frame runs.
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivation) {
  world->LoadSceneNow("First");
  Frame();
  TakeJournal();
  engine::GameObject* sleeper = nullptr;
  world->ForEachObject([&](engine::GameObject& o) {
    if (o.name() == "Sleeper") sleeper = &o;
  });
  ASSERT_NE(sleeper, nullptr);
  EXPECT_FALSE(sleeper->activeInHierarchy());
  // Activation calls Awake and OnEnable at once, without waiting for a frame. The second
  // activation below gives OnEnable alone, since Awake runs once in a component's life.
  sleeper->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("Sleeper.Awake", "Sleeper.OnEnable"));
  sleeper->SetActive(false);
  sleeper->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("Sleeper.OnDisable", "Sleeper.OnEnable"));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameStartsInTheNextFrameBeforeItsUpdate) {
  auto& spawner = engine::GameObject::Create("Spawner").AddComponent<Recorder>();
  Frame();
  // The callback is used up by one Update: the second frame below creates no further "Late".
  spawner.onNextUpdate = [](Recorder&) { engine::GameObject::Create("Late").AddComponent<Recorder>(); };
  TakeJournal();
  Frame();
  // Late wakes in the middle of Spawner's Update but gets neither Update nor LateUpdate in this
  // frame. Its Start opens the next one, ahead of all updates.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("Spawner.Update", "Late.Awake", "Late.OnEnable", "Spawner.LateUpdate"));
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("Late.Start", "Spawner.Update", "Late.Update", "Spawner.LateUpdate",
                                         "Late.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoStepsAndStartsWhenEnabled) {
  auto& object = engine::GameObject::Create("X");
  auto& r = object.AddComponent<Recorder>();
  // AddComponent has already run Awake and OnEnable, so disabling comes after them; the journal is
  // emptied to drop those lines. Start has not run yet and stays pending until the behaviour is
  // enabled again.
  r.SetEnabled(false);
  TakeJournal();
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre());
  r.SetEnabled(true);
  Frame();
  EXPECT_THAT(TakeJournal(), ElementsAre("X.OnEnable", "X.Start", "X.Update", "X.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesCompareAbsentAfterwards) {
  auto& parent = engine::GameObject::Create("P");
  parent.AddComponent<Recorder>();
  auto& child = engine::GameObject::Create("C");
  child.AddComponent<Recorder>();
  child.transform().SetParent(&parent.transform());
  engine::Ref<engine::GameObject> parentRef = &parent;
  engine::Ref<Recorder> childRecorder = child.GetComponent<Recorder>();
  Frame();
  TakeJournal();

  bool presentAfterDestroy = false;
  parent.GetComponent<Recorder>()->onNextUpdate = [&](Recorder&) {
    engine::Destroy(&parent);
    // Both handles are read right after the Destroy call, inside the same Update, to show that the
    // request alone does not make them absent.
    presentAfterDestroy = parentRef && childRecorder;
  };
  Frame();
  EXPECT_TRUE(presentAfterDestroy) << "present until the destroy is carried out";
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder) << "destroying an object destroys its children";
  // The child still gets its Update and LateUpdate in this frame. Destruction then goes from
  // parent to child, with OnDisable before OnDestroy on each.
  EXPECT_THAT(TakeJournal(), ElementsAre("P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate", "P.OnDisable",
                                         "P.OnDestroy", "C.OnDisable", "C.OnDestroy"));

  // A slot reused by a newer object does not revive the old handle.
  auto& newer = engine::GameObject::Create("N");
  // Testing for absence is not enough if the new object takes over the old one's place, so the
  // pointer is compared as well.
  EXPECT_FALSE(parentRef);
  EXPECT_NE(parentRef.get(), &newer);
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsForScaledTime) {
  auto& object = engine::GameObject::Create("T");
  engine::Ref<engine::GameObject> ref = &object;
  engine::Destroy(&object, 0.5f);
  // A frame lasts a sixtieth of a second, so 29 frames make about 0.483 s, just short of the 0.5 s
  // delay.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(ref);
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(ref) << "frozen time does not count";
  engine::Time::SetTimeScale(1.0f);
  // The 30th counted frame reaches 0.5 s; the 31st leaves a margin for rounding in the summed
  // float steps. The ten frozen frames add nothing.
  Frame();
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, PersistentObjectSurvivesASceneLoadAndTheRestIsDestroyed) {
  world->LoadSceneNow("First");
  auto& keeper = engine::GameObject::Create("Keeper");
  keeper.AddComponent<Recorder>();
  // Without this call Keeper would be destroyed along with the scene in which it was created.
  engine::DontDestroyOnLoad(&keeper);
  engine::Ref<engine::GameObject> keeperRef = &keeper;
  Frame();
  TakeJournal();

  // Unlike LoadSceneNow, this only files a request; the next Frame carries it out.
  engine::SceneManager::LoadScene("Second");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "First") << "the switch waits for the end of the frame";
  Frame();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Second");
  EXPECT_TRUE(keeperRef);
  const auto journal = TakeJournal();
  EXPECT_THAT(journal, ::testing::Contains("A.OnDestroy"));
  EXPECT_THAT(journal, ::testing::Contains("C.Awake"));
  EXPECT_THAT(journal, ::testing::Not(::testing::Contains("Keeper.OnDestroy")));

  // The journal outlives the world, so lines written during teardown can still be read.
  world.reset();
  EXPECT_THAT(TakeJournal(), ::testing::Contains("Keeper.OnDestroy")) << "the persistent set ends with the application";
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedWithTheComponentAndTheFrameGoesOn) {
  auto& a = engine::GameObject::Create("Thrower").AddComponent<Recorder>();
  engine::GameObject::Create("Bystander").AddComponent<Recorder>();
  Frame();
  a.onNextUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  TakeJournal();
  Frame();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Recorder.Update"));
  // The log line must give the callback, the object and the exception's own text, so each is
  // checked apart.
  EXPECT_THAT(errors[0], HasSubstr("Thrower"));
  EXPECT_THAT(errors[0], HasSubstr("boom"));
  EXPECT_THAT(TakeJournal(), ::testing::Contains("Bystander.Update"));
}

TEST_F(LifecycleTest, TheExceptionObserverSeesWhatACallbackLetEscape) {
  std::vector<std::exception_ptr> seen;
  // The lambda refers to the local vector, so the previous observer is put back before the first
  // ASSERT, which could leave the test early and strand a dangling reference.
  const auto previous = engine::Debug::SetExceptionObserver([&](std::exception_ptr error) { seen.push_back(error); });
  auto& a = engine::GameObject::Create("Thrower").AddComponent<Recorder>();
  Frame();
  // An int is not a std::exception and has no what(), which is why the log can only say "unknown
  // exception". The observer still receives the original value and can rethrow it as an int.
  a.onNextUpdate = [](Recorder&) { throw 42; };
  Frame();
  engine::Debug::SetExceptionObserver(previous);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_THROW(std::rethrow_exception(seen[0]), int);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Recorder.Update on 'Thrower': unknown exception"));
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  world->LoadSceneNow("First");
  auto operation = engine::SceneManager::LoadSceneAsync("Second");
  operation->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
  // Five frames are enough for the load to reach the point where only activation is left. Progress
  // stops at 0.9 and the old scene stays active.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "First");
  operation->SetAllowSceneActivation(true);
  Frame();
  EXPECT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(LifecycleTest, FailedSceneLoadKeepsTheCurrentScene) {
  world->LoadSceneNow("First");
  // A scene that fails to load reports nothing at the call; the error is logged when the frame
  // attempts the switch. An unknown scene name, as in the last line, throws from the call itself.
  engine::SceneManager::LoadScene("Broken");
  Frame();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "First");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("Scenes/Broken.json"));
  EXPECT_THROW(engine::SceneManager::LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(LifecycleTest, FocusAndPauseReachBehavioursOnlyWhenTheyChange) {
  struct Listener : engine::Behaviour {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  };
  auto& l = engine::GameObject::Create("L").AddComponent<Listener>();
  // The world starts out focused, so this repeats the current state and must notify no one. The
  // second SetFocus(false) below is silent for the same reason, leaving three entries from five
  // calls.
  world->SetFocus(true);
  world->SetFocus(false);
  world->SetFocus(false);
  world->SetPaused(true);
  world->SetPaused(false);
  EXPECT_THAT(l.seen, ElementsAre("blur", "pause", "resume"));
}

// The application ends while what destroy steps use still stands, and only once.
TEST_F(LifecycleTest, EndDestroysEveryObjectOnceBeforeTheWorldGoes) {
  world->LoadSceneNow("First");
  auto& keeper = engine::GameObject::Create("Keeper");
  keeper.AddComponent<Recorder>();
  engine::DontDestroyOnLoad(&keeper);
  Frame();
  TakeJournal();

  // End destroys the persistent objects too, not just those of the scene. Afterwards a frame is a
  // logic error, and resetting the world must not run OnDestroy a second time.
  world->End();
  const auto journal = TakeJournal();
  EXPECT_THAT(journal, ::testing::Contains("A.OnDestroy"));
  EXPECT_THAT(journal, ::testing::Contains("Keeper.OnDestroy"));
  EXPECT_THROW(Frame(), std::logic_error);
  world.reset();
  EXPECT_THAT(TakeJournal(), ::testing::Not(::testing::Contains("Keeper.OnDestroy")));
}
