/*
 * Asks the SDK for the kill scores and rebuilds the visible list from the answer. Start sends the
 * request, the answer arrives in a callback, and FillRows swaps the old rows for new ones. Until a
 * table arrives the existing rows stay, and they also stay when the request fails or the table is
 * null.
 */
#include "_Scripts/LeaderboardManager.h"

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Interfaces/Socials/IScoreTable.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/ObjectApi.h"
#include "engine/ui/Text.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;
using brenwick5::VorlenGames::Interfaces::IScoreTable;
using brenwick5::VorlenGames::Interfaces::PlayerScore;

namespace {
// The row needs a child of the given name that carries a Text; the names passed by FillRows must
// therefore match the row prefab.
void SetChildText(engine::GameObject& row, const char* child, std::string text) {
  engine::Transform* found = row.transform().Find(child);
  engine::Ref<engine::Text> widget = found != nullptr ? found->gameObject().GetComponent<engine::Text>() : nullptr;
  widget->SetText(std::move(text));
}
}  // namespace

void LeaderboardManager::Describe(engine::TypeBuilder<LeaderboardManager>& type) {
  type.Field("leaderboardContent", &LeaderboardManager::leaderboardContent)
      .Field("leaderRowPrefab", &LeaderboardManager::leaderRowPrefab)
      .Field("leadingPlayers", &LeaderboardManager::leadingPlayers)
      .Field("playersAround", &LeaderboardManager::playersAround)
      .Operation("RequestLeaderboard", &LeaderboardManager::RequestLeaderboard);
}

void LeaderboardManager::Start() { RequestLeaderboard(); }

void LeaderboardManager::RequestLeaderboard() {
  // The answer may come after this component is gone; it then changes nothing.
  engine::Ref<LeaderboardManager> self = this;
  VorlenSDK::Socials()->GetScoreTable(
      "killscore", leadingPlayers, true, playersAround,
      [self](std::shared_ptr<IScoreTable> table) {
        if (LeaderboardManager* manager = self.get(); manager != nullptr && table) manager->FillRows(*table);
      },
      [] {});
}

// Replaces the whole list. An empty table still clears the old rows and adds none.
void LeaderboardManager::FillRows(const IScoreTable& table) {
  engine::Transform& content = *leaderboardContent;
  // The rows are gathered before any is destroyed, so the index loop does not depend on when a
  // destroyed child leaves its parent.
  std::vector<engine::GameObject*> oldRows;
  for (int i = 0; i < content.childCount(); ++i) oldRows.push_back(&content.GetChild(i).gameObject());
  for (engine::GameObject* row : oldRows) engine::Destroy(row);

  for (int index = 0; index < table.Count(); ++index) {
    const PlayerScore entry = table[index];
    // Rows are created under the content object in table order; the shown position comes from the
    // entry, not from the loop index.
    engine::GameObject& row = engine::Instantiate(*leaderRowPrefab, &content);
    SetChildText(row, "Position", std::to_string(entry.position));
    SetChildText(row, "PlayerName", entry.name);
    SetChildText(row, "Score", std::to_string(entry.score));
  }
}

}  // namespace game
