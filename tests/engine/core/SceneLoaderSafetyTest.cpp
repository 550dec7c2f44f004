// Data that must be refused, not crash the loader: deep nesting, numbers beyond a field's range,
// deep hierarchies, and stray files beside the assets a loader asks for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/TypeRegistry.h"
#include "support/TemporaryFolder.h"
#include "WorldFixture.h"

using ::testing::HasSubstr;
using namespace coretest;

namespace {

// Wraps inner in depth pairs of square brackets: Nested(2) gives "[[0]]".
std::string Nested(int depth, const std::string& inner = "0") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

// An asset type unrelated to Item, so that a folder can hold a file of a known type that a search
// for Item has to pass over.
class Note : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Note>& type) { type.Field("pages", &Note::pages); }
  int pages = 0;
};

// A chain of objects, each the parent of the next.
std::string Chain(int length) {
  // Chain(2) gives {"objects": [{"id": 1},{"id": 2, "parent": 1}]}. The first object has no parent
  // and is the root, so length equals the depth of the hierarchy.
  std::string objects;
  for (int i = 1; i <= length; ++i) {
    if (i > 1) objects += ",";
    objects += "{\"id\": " + std::to_string(i) + (i > 1 ? ", \"parent\": " + std::to_string(i - 1) : "") + "}";
  }
  return "{\"objects\": [" + objects + "]}";
}

}  // namespace

class SceneLoaderSafetyTest : public WorldFixture {
 protected:
  // The message of the SceneLoadError that loading `text` throws, or "" when it loads.
  static std::string Refusal(const std::string& text) {
    // Parsing and loading share one try block, so a refusal from either stage is reported alike.
    // An exception of another type is not caught here and fails the test.
    try {
      (void)engine::SceneLoader::Load(engine::SceneLoader::ParseJson(text, "level.json"), "level.json");
    } catch (const engine::SceneLoadError& e) {
      return e.what();
    }
    return {};
  }
};

// A value nested far deeper than any stack could recurse over is named, not printed.
TEST_F(SceneLoaderSafetyTest, DeeplyNestedIdIsRefusedNamingFileAndObject) {
  // Parsed with the JSON library directly, because ParseJson would refuse 200000 levels before
  // Load ever saw the id.
  const auto document = nlohmann::json::parse(R"({"objects": [{"name": "Hero", "id": )" + Nested(200000) + "}]}");
  try {
    (void)engine::SceneLoader::Load(document, "level.json");
    ADD_FAILURE() << "accepted";
  } catch (const engine::SceneLoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("level.json"));
    EXPECT_THAT(e.what(), HasSubstr("object 'Hero'"));
    EXPECT_THAT(e.what(), HasSubstr("needs an integer \"id\""));
  }
}

TEST_F(SceneLoaderSafetyTest, ParsingRefusesNestingBeyondTheLimitNamingTheFile) {
  // The limit itself is still allowed; the loop below begins one level above it.
  EXPECT_NO_THROW((void)engine::SceneLoader::ParseJson(Nested(engine::JsonNesting::kMaxDepth), "deep.json"));
  // Brackets inside strings, escaped quotes included, are text.
  EXPECT_NO_THROW((void)engine::SceneLoader::ParseJson("[\"\\\"" + std::string(5000, '[') + "\"]", "deep.json"));
  // The run of opening braces is also broken JSON, yet the message must be about depth, so nesting
  // has to be judged before syntax. The last text mixes kinds: one object, 600 arrays and an inner
  // object make 602 levels.
  for (const std::string& text : {Nested(engine::JsonNesting::kMaxDepth + 1), Nested(1000000),
                                  std::string(1000000, '{'), "{\"a\": " + Nested(600, "{}") + "}"}) {
    try {
      (void)engine::SceneLoader::ParseJson(text, "deep.json");
      ADD_FAILURE() << "accepted " << text.size() << " characters";
    } catch (const engine::SceneLoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("deep.json"));
      EXPECT_THAT(e.what(), HasSubstr("nested deeper than 512 levels"));
    }
  }
  // Text within the depth limit that breaks off early also ends in a SceneLoadError, not in the
  // JSON library's own exception.
  EXPECT_THROW((void)engine::SceneLoader::ParseJson("{\"objects\": [", "torn.json"), engine::SceneLoadError);
}

TEST_F(SceneLoaderSafetyTest, NumbersBeyondTheFieldsRangeAreRefused) {
  // Puts the given fields into a scene with a single Recorder, so a case needs to state only the
  // value under test.
  const auto recorder = [](const std::string& fields) {
    return R"({"objects": [{"id": 1, "name": "Hero", "components": [{"type": "Recorder", "fields": )" + fields + "}]}]}";
  };
  struct Case {
    std::string json;
    const char* expected;
  };
  // The values sit just past the edges or defeat a careless conversion. 2147483648 is one more
  // than a 32-bit int holds, written both as an integer and as a floating number.
  // 18446744073709551615 would turn into -1 if cast to a signed 64-bit integer and then look
  // valid. 9223372036854775808.0 is 2^63, and converting a double that large to a signed 64-bit
  // integer is undefined in C++. 1.5 lies in range but is not whole.
  const Case cases[] = {
      {recorder(R"({"speed": 1e39})"), "out of range for a float"},
      {recorder(R"({"speed": -3.5e38})"), "out of range for a float"},
      {R"({"objects": [{"id": 1, "position": [0, 1e300, 0]}]})", "out of range for a float"},
      {R"({"objects": [{"id": 1, "scale": [1, 1, 1e39]}]})", "out of range for a float"},
      {recorder(R"({"count": 2147483648})"), "expected an integer in range"},
      {recorder(R"({"count": 2147483648.0})"), "expected an integer in range"},
      {recorder(R"({"count": -2147483649})"), "expected an integer in range"},
      {recorder(R"({"count": 18446744073709551615})"), "expected an integer in range"},
      {recorder(R"({"count": 1.5})"), "expected an integer in range"},
      {R"({"objects": [{"id": 1, "layer": 9223372036854775808.0}]})", "expected an integer in range"},
  };
  for (const Case& c : cases) {
    const std::string refusal = Refusal(c.json);
    EXPECT_THAT(refusal, HasSubstr("level.json")) << c.json;
    EXPECT_THAT(refusal, HasSubstr(c.expected)) << c.json;
  }
  // The extremes themselves load: the largest float is about 3.4028235e38, and -2147483648 is the
  // smallest 32-bit int.
  EXPECT_EQ(Refusal(recorder(R"({"speed": 3.4028234e38, "count": -2147483648})")), "");
}

TEST_F(SceneLoaderSafetyTest, HierarchiesDeeperThanTheLimitAreRefused) {
  // A chain of exactly the limit loads, and one more object tips it over.
  EXPECT_EQ(Refusal(Chain(engine::SceneLoader::kMaxHierarchyDepth)), "");
  EXPECT_THAT(Refusal(Chain(engine::SceneLoader::kMaxHierarchyDepth + 1)), HasSubstr("nest deeper than 512 levels"));
  // Object 1 is not part of the cycle but leads into it: 1, 2, 3, 2, 3 and so on. A walk up from 1
  // that only watched for a return to its start would never end.
  EXPECT_THAT(Refusal(R"({"objects": [{"id": 1, "parent": 2}, {"id": 2, "parent": 3}, {"id": 3, "parent": 2}]})"),
              HasSubstr("parent links form a cycle"));
}

// LoadAll reads only the files of the type asked for; a file of that type that does not load
// is still an error.
TEST(ResourcesTest, LoadAllPassesOverStrayFilesButRefusesBrokenOnesOfItsType) {
  // This test has no fixture, so it registers the types and creates its world itself.
  RegisterTestTypes();
  engine::TypeRegistry::Global().Register<Note>("Note");
  test_support::TemporaryFolder assets;
  const auto write = [&assets](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((assets.path() / "Resources" / path).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before anything reads it.
    std::ofstream(assets.path() / "Resources" / path) << text;
  };
  write("Items/Sword.json", R"({"type": "Item", "fields": {"price": 10}})");
  write("Items/Notes.json", "not JSON at all");
  write("Items/Ghost.json", R"({"type": "NoSuchAsset"})");
  write("Items/Deep.json", Nested(100000));
  // The field does not exist on Note, so loading this file would fail. LoadAll must pass over it
  // on its type alone.
  write("Items/Other.json", R"({"type": "Note", "fields": {"nonsense": 1}})");
  // Declared after the temporary folder and therefore destroyed before it, so the folder exists
  // for as long as the world does.
  engine::World world({.assetsDir = assets.path()});
  const auto all = engine::Resources::LoadAll<Item>("Items");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->path(), "Items/Sword");
  EXPECT_THROW((void)engine::Resources::Load<Item>("Items/Notes"), engine::SceneLoadError) << "asked for by path";

  // Added after the first LoadAll, so the second call has to look at the folder again. The type
  // matches this time, and the bad price is an error, not a reason to skip the file.
  write("Items/Torn.json", R"({"type": "Item", "fields": {"price": "ten"}})");
  try {
    (void)engine::Resources::LoadAll<Item>("Items");
    ADD_FAILURE() << "a broken Item was passed over";
  } catch (const engine::SceneLoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Resources/Items/Torn"));
  }
}
