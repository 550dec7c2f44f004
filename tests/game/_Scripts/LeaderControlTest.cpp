// The kill record: counting, showing, saving and submitting kills; the menu's record text; and
// the leaderboard rows filled from a score table.
#include "_Scripts/LeaderControl.h"
#include "_Scripts/GetCurrentKill.h"
#include "_Scripts/LeaderboardManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "Runtime/Master/VorlenSDK.h"
#include "Runtime/Modules/Core/JSCallbacks/JSCallbacks.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using game::LeaderControl;

std::string TextOf(const engine::Ref<engine::GameObject>& object) {
  return object->GetComponent<engine::Text>()->text();
}

class LeaderControlTest : public gametest::GameSceneTest {
 protected:
  void LoadCounter() {
    // All three texts start as "scene", a word no kill count can produce, so a text that was never
    // written is easy to tell from one that shows a number.
    objects = Load(R"({"objects": [
        {"id": 1, "name": "Record", "components": [{"id": 2, "type": "Text", "fields": {"text": "scene"}}]},
        {"id": 3, "name": "Run", "components": [{"id": 4, "type": "Text", "fields": {"text": "scene"}}]},
        {"id": 5, "name": "Result", "components": [{"id": 6, "type": "Text", "fields": {"text": "scene"}}]},
        {"id": 7, "name": "Kills", "components": [{"id": 8, "type": "LeaderControl", "fields": {
            "recordKillText": {"ref": 2}, "curentKillText": {"ref": 4}, "curentKillTextResult": {"ref": 6}}}]}]})");
    Frame();
  }
  // Works through Instance(), so a counter must be loaded and alive first.
  void Kill(int times = 1) {
    for (int i = 0; i < times; ++i) LeaderControl::Instance()->AddKill();
  }
  std::vector<std::string> Texts() { return {TextOf(objects["Record"]), TextOf(objects["Run"]), TextOf(objects["Result"])}; }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(LeaderControlTest, KillsRaiseTheRunAndTheRecordAndSaveAndSubmitTheRecord) {
  struct Case {
    std::optional<int> saved;
    int kills;
    std::vector<std::string> shown;
    int stored;
  };
  // The shown texts are record, run and result. With 41 saved, three kills give a record of 41 + 3
  // = 44, while the run and the result show 3. With nothing saved the record counts up from zero.
  for (const Case& c : {Case{std::nullopt, 1, {"1", "1", "1"}, 1}, Case{41, 1, {"42", "1", "1"}, 42},
                        Case{41, 3, {"44", "3", "3"}, 44}}) {
    SCOPED_TRACE(c.saved.value_or(-1));
    VorlenSDK::Prefs()->DeleteAll();
    if (c.saved) VorlenSDK::Prefs()->SetInt("recordKill", *c.saved, true);
    // The counter of the previous case must be gone before the next is loaded, because a second
    // LeaderControl removes itself and the new texts would never be written. In the first case the
    // map is still empty and the loop does nothing.
    for (const auto& [name, object] : objects) engine::Destroy(object.get());
    Frame();
    LoadCounter();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"scene", "scene", "scene"})) << "nothing shown before a kill";

    Kill(c.kills);
    EXPECT_EQ(Texts(), c.shown);
    // The fallback of -1 cannot be a real record, so a key that was never written fails the check.
    EXPECT_EQ(VorlenSDK::Prefs()->GetInt("recordKill", -1), c.stored);
    EXPECT_EQ(VorlenSDK::Prefs()->GetInt("killscore", -1), c.stored) << "submitted through the social module";
  }
}

TEST_F(LeaderControlTest, ASecondCopyRemovesItselfAndTheNextSceneCopyTakesOver) {
  LoadCounter();
  LeaderControl* first = LeaderControl::Instance();
  ASSERT_NE(first, nullptr);
  auto second = Load(R"({"objects": [{"id": 1, "name": "Copy", "components": [{"id": 2, "type": "LeaderControl"}]}]})");
  Frame();
  EXPECT_FALSE(second["Copy"]) << "the copy's whole object is gone";
  // The copy's removal must not clear or replace the instance, which still belongs to the first
  // counter.
  EXPECT_EQ(LeaderControl::Instance(), first);

  engine::Destroy(objects["Kills"].get());
  Frame();
  // Destroying the owner has to release the instance; otherwise the next scene's counter would
  // take itself for a second copy and disappear.
  EXPECT_EQ(LeaderControl::Instance(), nullptr);
  auto next = Load(R"({"objects": [{"id": 1, "name": "Next", "components": [{"id": 2, "type": "LeaderControl"}]}]})");
  // Checked without a frame: the new counter takes the instance as soon as its object is loaded
  // and awake.
  EXPECT_EQ(LeaderControl::Instance(), next["Next"]->GetComponent<LeaderControl>());
}

TEST_F(LeaderControlTest, TheMenuShowsTheSavedRecordOnlyWhenOneIsSaved) {
  struct Case {
    std::optional<int> saved;
    std::string shown;
  };
  // A saved 0 is shown as "0", while no saved value leaves the scene's text. What decides is
  // whether the key exists, not whether the number is above zero.
  for (const Case& c : {Case{std::nullopt, "scene"}, Case{0, "0"}, Case{41, "41"}}) {
    SCOPED_TRACE(c.shown);
    VorlenSDK::Prefs()->DeleteAll();
    if (c.saved) VorlenSDK::Prefs()->SetInt("recordKill", *c.saved, true);
    auto menu = Load(R"({"objects": [{"id": 1, "name": "Menu", "components": [
        {"id": 2, "type": "Text", "fields": {"text": "scene"}},
        {"id": 3, "type": "GetCurrentKill", "fields": {"curentKill": {"ref": 2}}}]}]})");
    Frame();
    EXPECT_EQ(TextOf(menu["Menu"]), c.shown);
    engine::Destroy(menu["Menu"].get());
    Frame();
  }
}

// The content starts with three plain children standing for old rows, and the board builds new
// ones from a row template written by the test. Answers enter through the JSCallbacks object, and
// Rows() reads back what the board made of them.
class LeaderboardManagerTest : public gametest::GameSceneTest {
 protected:
  LeaderboardManagerTest() {
    std::filesystem::create_directory(project.path() / "Test");
    std::ofstream(project.path() / "Test/Row.json") << R"({"objects": [
        {"id": 1, "name": "Row", "components": []},
        {"id": 2, "name": "Position", "parent": 1, "components": [{"id": 3, "type": "Text"}]},
        {"id": 4, "name": "PlayerName", "parent": 1, "components": [{"id": 5, "type": "Text"}]},
        {"id": 6, "name": "Score", "parent": 1, "components": [{"id": 7, "type": "Text"}]}]})";
    objects = Load(R"({"objects": [
        {"id": 8, "name": "Content", "components": []},
        {"id": 9, "name": "Old 1", "parent": 8, "components": []},
        {"id": 10, "name": "Old 2", "parent": 8, "components": []},
        {"id": 11, "name": "Old 3", "parent": 8, "components": []},
        {"id": 12, "name": "Board", "components": [{"id": 13, "type": "LeaderboardManager", "fields": {
            "leaderboardContent": {"ref": 8}, "leaderRowPrefab": {"template": "Test/Row"}}}]}]})");
    Frame();
  }
  // The text goes in where the platform would deliver it. The frame afterwards lets removed rows
  // leave the content before they are counted. A failed ASSERT ends only this helper, not the test
  // that called it.
  void Answer(const std::string& table) {
    engine::GameObject* bridge = engine::GameObject::Find("JSCallbacks");
    ASSERT_NE(bridge, nullptr);
    bridge->GetComponent<brenwick5::VorlenGames::CoreModules::JSCallbacks>()->ScoreTablePlatformEvent(table);
    Frame();
  }
  // Each row as "position|name|score".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    engine::Transform& content = objects["Content"]->transform();
    for (int i = 0; i < content.childCount(); ++i) {
      engine::Transform& row = content.GetChild(i);
      // Texts are found by child name, as the template names them, so their order inside a row
      // does not matter; the order of the rows does.
      const auto text = [&row](const char* child) { return row.Find(child)->gameObject().GetComponent<engine::Text>()->text(); };
      rows.push_back(text("Position") + "|" + text("PlayerName") + "|" + text("Score"));
    }
    return rows;
  }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(LeaderboardManagerTest, AnAnswerReplacesEveryRowByTheTableInItsOrder) {
  EXPECT_EQ(objects["Content"]->transform().childCount(), 3) << "no answer yet: the scene's rows stay";
  // The second entry has position 7 though it is the second row, so the number must come from the
  // table and not from the row's index. Two entries replace three old rows, so none of the old
  // ones may be reused or left over.
  Answer(R"([{"name": "Ann", "position": 1, "score": 90, "pictureURL": "a"},
             {"name": "Bo", "position": 7, "score": 12, "pictureURL": ""}])");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|Ann|90", "7|Bo|12"}));

  // The second round shows that rows the board made itself are replaced too, and not only those
  // authored in the scene.
  objects["Board"]->GetComponent<game::LeaderboardManager>()->RequestLeaderboard();
  Answer(R"([{"name": "Cy", "position": 2, "score": 5, "pictureURL": ""}])");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"2|Cy|5"}));
}

TEST_F(LeaderboardManagerTest, AnErrorLeavesTheRowsAsTheyAre) {
  // This word is not a score table. It must be recognised before anything is cleared or parsed, so
  // the three old rows stay and no error is logged.
  Answer("Error");
  EXPECT_EQ(objects["Content"]->transform().childCount(), 3);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

}  // namespace
