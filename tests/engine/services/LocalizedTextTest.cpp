/*
 * Checks that a text widget shows the phrase for its key and follows language changes.
 * LocalizedText listens to the shared Localization instance while it is enabled and writes the
 * translation into the Text on the same object. Because that instance outlives the scene, a
 * component has to stop listening when it is disabled or destroyed. The handler count makes
 * leftover listeners visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/services/LocalizedText.h"
#include "engine/services/ServicesTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "support/ConsoleLines.h"

using engine::Localization;
using engine::LocalizedText;
using engine::Text;
using ::testing::HasSubstr;
using engine::LogType;
using test_support::ConsoleLines;

namespace {

class LocalizedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both registrations are needed for the scene data test, which names Text and LocalizedText by
    // type string.
    engine::RegisterServicesTypes();
    engine::RegisterUiTypes();
    Localization::Instance().Clear();
    Localization::Instance().LoadFolder(std::filesystem::path(ARENA_TEST_DATA_DIR) / "Localization");
    world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
  }
  void TearDown() override {
    // The world goes first so that its components take their handlers off the shared instance
    // before that is cleared.
    world.reset();
    Localization::Instance().Clear();
  }

  // Builds a label whose object name is its key. Text is added before LocalizedText, which warns
  // when it finds no text widget on its object.
  static Text& Label(const char* key) {
    auto& object = engine::GameObject::Create(key);
    Text& text = object.AddComponent<Text>();
    object.AddComponent<LocalizedText>().SetKey(key);
    return text;
  }

  ConsoleLines log;
  std::unique_ptr<engine::World> world;
};

TEST_F(LocalizedTextTest, TextsFollowTheLanguageAsItSwitches) {
  Text& play = Label("menu.play");
  Text& sound = Label("menu.sound");
  EXPECT_EQ(play.text(), "Play");
  Localization::Instance().SetCurrentLanguage("Russian");
  EXPECT_EQ(play.text(), "Играть");
  EXPECT_EQ(sound.text(), "Звук");
  Localization::Instance().SetCurrentLanguage("Turkish");
  EXPECT_EQ(play.text(), "Oyna");
  EXPECT_EQ(sound.text(), "Ses");
  Localization::Instance().SetCurrentLanguage("English");
  EXPECT_EQ(sound.text(), "Sound");
}

TEST_F(LocalizedTextTest, DisabledTextStopsListeningAndCatchesUpWhenEnabled) {
  Text& play = Label("menu.play");
  auto* localized = play.GetComponent<LocalizedText>();
  localized->SetEnabled(false);
  // With the only label disabled the count is 0, so the switch to Turkish below cannot reach it
  // and the text stays "Play".
  EXPECT_EQ(Localization::Instance().changed().handlerCount(), 0u);
  Localization::Instance().SetCurrentLanguage("Turkish");
  EXPECT_EQ(play.text(), "Play");
  // No language change happens here; enabling alone has to fetch the current phrase, or the label
  // would stay in English until the next switch.
  localized->SetEnabled(true);
  EXPECT_EQ(play.text(), "Oyna");
}

TEST_F(LocalizedTextTest, DestroyedSceneLeavesNoListenerBehind) {
  Label("menu.play");
  Label("menu.sound");
  // One handler per label. Checking for 2 first gives the 0 after the reset its meaning.
  EXPECT_EQ(Localization::Instance().changed().handlerCount(), 2u);
  // TearDown resets the pointer again, which does nothing once it is null.
  world.reset();
  EXPECT_EQ(Localization::Instance().changed().handlerCount(), 0u);
  Localization::Instance().SetCurrentLanguage("Russian");  // must not reach a destroyed component
}

TEST_F(LocalizedTextTest, SceneDataNamesTheKey) {
  // The language is set before the scene is loaded, so no change event arrives later and the
  // component must translate when it starts.
  Localization::Instance().SetCurrentLanguage("Russian");
  const auto document = nlohmann::json::parse(R"({"objects": [{"id": 1, "name": "Play button label", "components": [
      {"id": 2, "type": "Text", "fields": {"text": "placeholder"}},
      {"id": 3, "type": "LocalizedText", "fields": {"key": "menu.play"}}]}]})");
  world->AdoptAndActivate(world->activeScene(), engine::SceneLoader::Load(document, "test scene"));
  // Neither "placeholder" nor the English phrase may remain; the key from the scene data decides
  // the text.
  EXPECT_EQ(engine::GameObject::Find("Play button label")->GetComponent<Text>()->text(), "Играть");
}

TEST_F(LocalizedTextTest, WithoutATextWidgetItWarns) {
  // Adding the component is enough to trigger the warning, and it names the object so that the
  // faulty one can be found.
  engine::GameObject::Create("Bare").AddComponent<LocalizedText>();
  EXPECT_THAT(log.Of(LogType::Warning), ::testing::ElementsAre(HasSubstr("LocalizedText on Bare has no text widget")));
}

}  // namespace
