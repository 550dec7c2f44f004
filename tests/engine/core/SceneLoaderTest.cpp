/*
 * Loads scenes, prefab templates and assets from data and checks the objects that come out. The
 * scene tests load "First" through the world and look objects up by name, comparing fields,
 * references and event bindings with what the scene describes. Bad documents go straight to
 * SceneLoader::Load, which must throw before a lifecycle step runs. The remaining tests cover
 * Instantiate, which copies a tree, and Resources, which shares one loaded copy of each asset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/SceneManager.h"
#include "WorldFixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace coretest;

class SceneLoaderTest : public WorldFixture {
 protected:
  // Returns null when no object has the name, and the last one visited when several do. Inactive
  // objects are visited too, which lets a test find B after it has been switched off.
  engine::GameObject* Named(const std::string& name) {
    engine::GameObject* found = nullptr;
    world->ForEachObject([&](engine::GameObject& o) {
      if (o.name() == name) found = &o;
    });
    return found;
  }
};

TEST_F(SceneLoaderTest, FieldsReferencesHierarchyAndPlacementComeFromData) {
  world->LoadSceneNow("First");
  engine::GameObject* a = Named("A");
  engine::GameObject* b = Named("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->tag(), "Player");
  EXPECT_EQ(a->transform().position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(b->transform().parent(), &a->transform());
  auto* ra = a->GetComponent<Recorder>();
  auto* rb = b->GetComponent<Recorder>();
  EXPECT_EQ(ra->count, 7);
  // A reference in the data can lead to an object or to a component: other yields B itself, peer
  // yields the Recorder on B.
  EXPECT_EQ(ra->other.get(), b);
  EXPECT_EQ(ra->peer.get(), rb);
  EXPECT_EQ(rb->label, "child");
}

TEST_F(SceneLoaderTest, SceneBoundEventsCallOperationsWithStaticAndDynamicArguments) {
  world->LoadSceneNow("First");
  auto* ra = Named("A")->GetComponent<Recorder>();
  auto* rb = Named("B")->GetComponent<Recorder>();
  int listenerCalls = 0;
  // Declared before the listener is added because the lambda captures it by reference and needs
  // the value that AddListener returns.
  engine::ListenerId id{};
  id = ra->onPing.AddListener([&] {
    ++listenerCalls;
    ra->onPing.RemoveListener(id);  // removal from inside a raise affects only later raises
  });
  TakeJournal();
  ra->onPing.Invoke();
  // The scene binds two calls to this event: B's Ping, then B's deactivation, which shows up as
  // OnDisable.
  EXPECT_THAT(TakeJournal(), ElementsAre("B.Ping", "B.OnDisable"));
  EXPECT_FALSE(Named("B")->activeSelf());
  ra->onPing.Invoke();
  // The first raise ran the listener and the listener removed itself, so the second raise leaves
  // the count at one.
  EXPECT_EQ(listenerCalls, 1);
  ra->onCount.Invoke(42);
  // The value given to Invoke travels through the binding into B's count.
  EXPECT_EQ(rb->count, 42);
}

TEST_F(SceneLoaderTest, BadDataIsRefusedWithFileAndObjectAndNothingIsActivated) {
  struct Case {
    const char* json;
    std::vector<const char*> expected;
  };
  // Each case holds one mistake and the pieces of text its message must contain. Misspelt names
  // such as "cuont" are errors too, so a typing slip in a scene file does not go unnoticed. A
  // dangling id is reported with the object that refers to it.
  const Case cases[] = {
      {R"({"objects": [{"id": 1, "name": "Hero", "components": [{"type": "Ghost"}]}]})",
       {"level.json", "object 'Hero' (id 1)", "unknown component type 'Ghost'"}},
      {R"({"objects": [{"id": 1, "name": "Hero", "components": [{"type": "Recorder", "fields": {"cuont": 1}}]}]})",
       {"object 'Hero' (id 1)", "unknown field 'cuont'"}},
      {R"({"objects": [{"id": 1, "name": "Hero", "components": [{"type": "Recorder", "fields": {"other": {"ref": 9}}}]}]})",
       {"object 'Hero' (id 1)", "field 'other'", "dangling reference to id 9"}},
      {R"({"objects": [{"id": 1, "name": "Hero", "parent": 4}]})", {"Hero", "dangling parent id 4"}},
      {R"({"objects": [{"id": 1, "name": "Hero", "colour": 1}]})", {"unknown key 'colour'"}},
      {R"({"objects": [{"id": 1}, {"id": 1}]})", {"id 1 is used twice"}},
      {R"({"objects": [{"id": 1, "components": [{"type": "Recorder", "fields": {"count": "seven"}}]}]})",
       {"field 'count'", "expected a number"}},
      {R"({"objects": [{"id": 1, "components": [{"type": "Recorder", "fields": {"onPing": [{"target": 1, "operation": "Fly"}]}}]}]})",
       {"no operation 'Fly'"}},
      {R"([1, 2])", {"level.json", "\"objects\""}},
  };
  for (const Case& c : cases) {
    // Empties the journal so that the check after the load sees only what this case caused.
    TakeJournal();
    try {
      (void)engine::SceneLoader::Load(nlohmann::json::parse(c.json), "level.json");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const engine::SceneLoadError& e) {
      for (const char* part : c.expected) EXPECT_THAT(e.what(), HasSubstr(part)) << c.json;
    }
    EXPECT_THAT(TakeJournal(), ElementsAre()) << "no lifecycle step ran for " << c.json;
  }
}

TEST_F(SceneLoaderTest, InstantiateCopiesTheTreeRemappingInnerReferencesAndKeepingOuterOnes) {
  engine::GameObject& monsterTemplate = world->Template("Prefabs/Monster");
  EXPECT_TRUE(monsterTemplate.isTemplate());
  EXPECT_EQ(engine::GameObject::FindWithTag("Ai"), nullptr) << "templates are never found";
  auto& outsider = engine::GameObject::Create("Outsider");
  monsterTemplate.GetComponent<Recorder>()->peer = nullptr;

  TakeJournal();
  engine::GameObject& copy = engine::Instantiate(monsterTemplate, {5, 0, 0}, engine::Quaternion::identity());
  // Loading the template left no lines here, and the copy wakes inside the Instantiate call under
  // its own name.
  EXPECT_THAT(TakeJournal(), ElementsAre("Monster(Clone).Awake", "Monster(Clone).OnEnable"));
  EXPECT_EQ(copy.transform().position(), engine::Vector3(5, 0, 0));
  ASSERT_EQ(copy.transform().childCount(), 1);
  auto* recorder = copy.GetComponent<Recorder>();
  EXPECT_EQ(recorder->count, 5);
  EXPECT_EQ(recorder->other.get(), &copy.transform().GetChild(0).gameObject()) << "inner reference remapped";
  // The child keeps its place relative to the parent: an offset of (0, 1, 0) from (5, 0, 0) gives
  // (5, 1, 0).
  EXPECT_EQ(copy.transform().GetChild(0).position(), engine::Vector3(5, 1, 0));

  // The reference now leaves the copied tree. Instantiating the live copy must keep it as it is,
  // since Outsider has no counterpart in the new tree to map to.
  recorder->other = &outsider;
  engine::GameObject& second = engine::Instantiate(copy, copy.transform().position(), copy.transform().rotation());
  EXPECT_EQ(second.GetComponent<Recorder>()->other.get(), &outsider) << "outer reference kept";
  EXPECT_EQ(&world->Template("Prefabs/Monster"), &monsterTemplate) << "a template loads once";
}

TEST_F(SceneLoaderTest, ResourcesLoadOnceAndLoadAllFindsSubclasses) {
  auto sword = engine::Resources::Load<Item>("Items/Sword");
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->price, 10);
  // Changes the loaded object and not the file, so the next Load can return 11 only if it hands
  // back the same instance.
  sword->price = 11;
  EXPECT_EQ(engine::Resources::Load<Item>("Items/Sword")->price, 11) << "shared, changed in memory";
  // The asset exists and is already loaded, but a request for a type it does not have gives null
  // and not an error. A path with no file behind it does the same.
  EXPECT_EQ(engine::Resources::Load<SpecialItem>("Items/Sword"), nullptr) << "wrong type";
  EXPECT_EQ(engine::Resources::Load<Item>("Items/Nothing"), nullptr);
  EXPECT_EQ(engine::Resources::Load<Item>("../Scenes/First"), nullptr) << "paths stay inside the folder";
  const auto all = engine::Resources::LoadAll<Item>("Items");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->path(), "Items/Crown");
  // Crown is returned by a search for Item although it is a SpecialItem. The search for
  // SpecialItem below finds Crown alone, since Sword is a plain Item.
  EXPECT_EQ(std::dynamic_pointer_cast<SpecialItem>(all[0])->bonus, 3);
  EXPECT_EQ(engine::Resources::LoadAll<SpecialItem>("Items").size(), 1u);
}
