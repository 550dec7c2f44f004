/*
 * Reaches through handles that were never set or whose object is gone, and checks the error that
 * results. The first test catches the exception directly. The second leaves it to the engine:
 * Reacher's target stays unset while frames run, so its callbacks fail, and the log must hold one
 * line for each pair of component and callback. Setting the target then lets the same components
 * work again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/TypeRegistry.h"

using ::testing::HasSubstr;
using namespace coretest;

namespace {

// Reaches through an unchecked reference from every kind of callback, as game components do.
class Reacher : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Reacher>& type) {
    // InvokeRepeating finds its callee by name, so the string here must match the one used in the
    // test.
    type.Field("target", &Reacher::target).Operation("Reach", &Reacher::Reach);
  }
  void Start() override { Reach(); }
  void Update() override { Reach(); }
  void LateUpdate() override { Reach(); }
  void Reach() { ++target->count; }
  engine::Routine ReachEachFrame() {
    for (;;) {
      // The wait comes first because a routine's first step runs inside StartCoroutine; without it
      // the exception would be raised during that call instead of in a frame.
      co_await engine::NextFrame{};
      Reach();
    }
  }

  engine::Ref<Recorder> target;
};

}  // namespace

class MissingReferenceTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // SetUp runs before each test while the registry is global, so this registration is repeated
    // within one process.
    engine::TypeRegistry::Global().Register<Reacher>("Reacher");
  }
};

TEST_F(MissingReferenceTest, ReachingThroughAnAbsentHandleThrowsNamingTheType) {
  auto& recorder = engine::GameObject::Create("R").AddComponent<Recorder>();
  engine::Ref<Recorder> destroyed = &recorder;
  engine::Ref<engine::GameObject> neverSet;
  engine::Destroy(&recorder);
  // Destruction is deferred, so the handle turns absent only after this frame.
  Frame();

  try {
    destroyed->Ping();
    FAIL() << "no error";
  } catch (const engine::MissingReferenceError& e) {
    EXPECT_EQ(e.typeName(), "Recorder");
    EXPECT_THAT(e.what(), HasSubstr("Recorder"));
  }
  try {
    (*neverSet).SetActive(false);
    FAIL() << "no error";
  } catch (const engine::MissingReferenceError& e) {
    EXPECT_EQ(e.typeName(), "GameObject");
  }
  // Presence tests never throw.
  EXPECT_FALSE(destroyed);
  EXPECT_TRUE(destroyed == nullptr);
  EXPECT_EQ(destroyed.get(), nullptr);
  EXPECT_TRUE(neverSet == nullptr);
}

TEST_F(MissingReferenceTest, CallbackBoundaryLogsEachComponentAndCallbackOnceAndTheFrameGoesOn) {
  auto& first = engine::GameObject::Create("Hunter").AddComponent<Reacher>();
  auto& second = engine::GameObject::Create("Stalker").AddComponent<Reacher>();
  first.InvokeRepeating("Reach", 0.0f, 0.02f);
  first.StartCoroutine(first.ReachEachFrame());
  auto& bystander = engine::GameObject::Create("Bystander").AddComponent<Recorder>();
  TakeJournal();
  for (int i = 0; i < 5; ++i) Frame();

  const auto journal = TakeJournal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bystander.Update"), 5) << "the frames went on";
  const std::vector<std::string> expected = {"Reacher.Start on 'Hunter'",      "Reacher.Start on 'Stalker'",
                                             "Reacher.Update on 'Hunter'",     "Reacher.Update on 'Stalker'",
                                             "Reacher.LateUpdate on 'Hunter'", "Reacher.LateUpdate on 'Stalker'",
                                             "Reacher.Reach on 'Hunter'",      "a routine of Reacher on 'Hunter'"};
  for (const std::string& line : expected) {
    const auto n = std::count_if(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(line) != std::string::npos;
    });
    EXPECT_EQ(n, 1) << line;
  }
  // Hunter fails in five places and Stalker in three, eight lines in all. Update alone fails five
  // times on each, so without the once-only rule the list would be far longer.
  EXPECT_EQ(errors.size(), expected.size());
  for (const std::string& e : errors) EXPECT_THAT(e, HasSubstr("Recorder"));

  // Once the reference is set, the same component goes on without errors.
  first.target = &bystander;
  second.target = &bystander;
  errors.clear();
  Frame();
  EXPECT_TRUE(errors.empty());
  // An empty error list alone would prove little, since repeats of a logged failure are not logged
  // again. The count shows that the calls reached the target.
  EXPECT_GT(bystander.count, 0);
}
