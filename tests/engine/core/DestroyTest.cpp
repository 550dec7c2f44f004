/*
 * Requests destroys of objects, components and templates and checks what follows. In the first
 * test a table drives the work: each case builds a fresh parent and child, runs its act, and
 * compares the OnDestroy counts with the expected ones. Destroys are carried out by Frame, not by
 * the Destroy call, so the checks come after frames have run. The second test shows that a
 * template refuses destruction and can still be copied.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WorldFixture.h"

using ::testing::HasSubstr;
using namespace coretest;

class DestroyTest : public WorldFixture {};

// An object X with two behaviours a and b, and a child Y with behaviour c.
struct Family {
  engine::GameObject* x;
  Recorder* a;
  Recorder* b;
  Recorder* c;
  int destroyedA = 0, destroyedB = 0, destroyedC = 0;
  std::function<void()> thenA;  // run inside a's OnDestroy
};

TEST_F(DestroyTest, OnDestroyRunsOncePerBehaviourWhateverTheOrderOfDestroys) {
  struct Case {
    const char* name;
    std::function<void(Family&)> act;
    int a, b, c;
  };
  const Case cases[] = {
      {"object, then its component", [](Family& f) {
         engine::Destroy(f.x);
         engine::Destroy(f.a);
       }, 1, 1, 1},
      {"component, then its object", [](Family& f) {
         engine::Destroy(f.a);
         engine::Destroy(f.x);
       }, 1, 1, 1},
      {"parent, then a child's component", [](Family& f) {
         engine::Destroy(f.x);
         engine::Destroy(f.c);
       }, 1, 1, 1},
      {"a child's component, then the parent", [](Family& f) {
         engine::Destroy(f.c);
         engine::Destroy(f.x);
       }, 1, 1, 1},
      {"object whose first behaviour destroys its sibling",
       [](Family& f) {
         // The pointer is captured by value, and the call runs while X is already being destroyed.
         // b is then due twice, through X and by this request, yet must be counted once.
         f.thenA = [b = f.b] { engine::Destroy(b); };
         engine::Destroy(f.x);
       },
       1, 1, 1},
      {"component that destroys its sibling",
       [](Family& f) {
         f.thenA = [b = f.b] { engine::Destroy(b); };
         engine::Destroy(f.a);
       },
       1, 1, 0},
      {"component that destroys its object",
       [](Family& f) {
         f.thenA = [x = f.x] { engine::Destroy(x); };
         engine::Destroy(f.a);
       },
       1, 1, 1},
  };
  for (const Case& c : cases) {
    Family f{};
    f.x = &engine::GameObject::Create("X");
    f.a = &f.x->AddComponent<Recorder>();
    f.b = &f.x->AddComponent<Recorder>();
    auto& y = engine::GameObject::Create("Y");
    y.transform().SetParent(&f.x->transform());
    f.c = &y.AddComponent<Recorder>();
    f.a->onDestroy = [&f](Recorder&) {
      ++f.destroyedA;
      if (f.thenA) f.thenA();
    };
    f.b->onDestroy = [&f](Recorder&) { ++f.destroyedB; };
    f.c->onDestroy = [&f](Recorder&) { ++f.destroyedC; };
    Frame();
    c.act(f);
    // Two frames leave room for a destroy requested inside an OnDestroy to be carried out, and
    // would expose a repeated call.
    Frame();
    Frame();
    EXPECT_EQ(f.destroyedA, c.a) << c.name;
    EXPECT_EQ(f.destroyedB, c.b) << c.name;
    EXPECT_EQ(f.destroyedC, c.c) << c.name;
    // Here Y and its behaviour c are still alive, and c's callback holds a reference to f. They
    // must go before f leaves scope, or a later OnDestroy would write to a dead Family.
    if (c.c == 0) {
      engine::Destroy(f.x);
      Frame();
    }
  }
}

TEST_F(DestroyTest, TemplateObjectsCannotBeDestroyed) {
  for (const float delay : {0.0f, 0.1f}) {
    engine::GameObject& monster = world->Template("Prefabs/Monster");
    engine::Ref<engine::GameObject> ref = &monster;
    errors.clear();
    engine::Destroy(&monster, delay);
    engine::Destroy(monster.GetComponent<Recorder>(), delay);
    // Ten frames of a sixtieth of a second make about 0.17 s, past the 0.1 s delay, so a delayed
    // destroy would have come due by now.
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(ref) << delay;
    EXPECT_EQ(&world->Template("Prefabs/Monster"), &monster);
    // One error for the object and one for its component, on each pass.
    ASSERT_EQ(errors.size(), 2u) << delay;
    EXPECT_THAT(errors[0], HasSubstr("'Monster'"));
    EXPECT_NE(monster.GetComponent<Recorder>(), nullptr);
    auto& copy = engine::Instantiate(monster);
    EXPECT_EQ(copy.GetComponent<Recorder>()->count, 5);
    EXPECT_NE(copy.transform().Find("Eye"), nullptr);
  }
}
