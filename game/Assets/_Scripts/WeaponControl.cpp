/*
 * Draws weapon cards at a level-up and holds the game until one is taken. OpenPanelLevelUP gathers
 * the three rarity lists into one pool, draws from it, shows the drawn cards and sets the time
 * scale to 0; ClosePanelLevelUP undoes this and reopens the panel if level-ups are waiting. The
 * open flag and the pending counter tie the two together, so each open must be matched by a close.
 */
#include "_Scripts/WeaponControl.h"

#include <cstddef>
#include <utility>

#include "_Scripts/CursorControll.h"
#include "_Scripts/PauseGame.h"
#include "engine/console/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace game {

namespace {
constexpr int kDraws = 2;
}  // namespace

void WeaponControl::WeaponData::Fields(engine::FieldList<WeaponData>& list) {
  list.Add("name", &WeaponData::name)
      .Add("weaponObject", &WeaponData::weaponObject)
      .Add("rarity", &WeaponData::rarity)
      .Add("dropChance", &WeaponData::dropChance);
}

void WeaponControl::Describe(engine::TypeBuilder<WeaponControl>& type) {
  type.Field("panelLevelUP", &WeaponControl::panelLevelUP)
      .Field("commonWeapons", &WeaponControl::commonWeapons)
      .Field("rareWeapons", &WeaponControl::rareWeapons)
      .Field("epicWeapons", &WeaponControl::epicWeapons)
      .Field("pauseGame", &WeaponControl::pauseGame)
      .Operation("OpenPanelLevelUP", &WeaponControl::OpenPanelLevelUP)
      .Operation("ClosePanelLevelUP", &WeaponControl::ClosePanelLevelUP);
}

// The pool is taken by value because drawn entries are moved out and erased; the caller's list
// stays whole.
std::vector<WeaponControl::WeaponData> WeaponControl::Draw(std::vector<WeaponData> pool,
                                                           const std::function<float()>& randomValue) {
  std::vector<WeaponData> result;
  for (int draw = 0; draw < kDraws && !pool.empty(); ++draw) {
    // Summed again for each draw, since the first card's weight has left the pool.
    float total = 0.0f;
    for (const WeaponData& entry : pool) total += entry.dropChance;
    // Weights 50, 30 and 20 with a random 0.6 give r = 60: the first entry fails and leaves r =
    // 10, which is below 30, so the second is drawn. The next draw works with a total of 70.
    float r = randomValue() * total;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      // The strict comparison keeps an entry of weight 0 from being drawn, even when r is 0.
      if (r < pool[i].dropChance) {
        result.push_back(std::move(pool[i]));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
      r -= pool[i].dropChance;
    }
  }
  return result;
}

void WeaponControl::Start() {
  if (engine::GameObject* panel = panelLevelUP.get()) panel->SetActive(false);
}

std::vector<WeaponControl::WeaponData> WeaponControl::Pool() const {
  std::vector<WeaponData> pool;
  // Rarity plays no part in the odds: the lists are simply joined, and dropChance alone weighs an
  // entry against the whole pool.
  for (const auto* list : {&commonWeapons, &rareWeapons, &epicWeapons}) pool.insert(pool.end(), list->begin(), list->end());
  return pool;
}

std::vector<WeaponControl::WeaponData> WeaponControl::SelectWeaponsForUpgrade() const {
  return Draw(Pool(), [] { return engine::Random::value(); });
}

void WeaponControl::DeactivateAllWeaponObjects() {
  for (const auto* list : {&commonWeapons, &rareWeapons, &epicWeapons}) {
    for (const WeaponData& entry : *list) {
      if (engine::GameObject* card = entry.weaponObject.get()) card->SetActive(false);
    }
  }
}

void WeaponControl::ActivateSelectedWeapons(const std::vector<WeaponData>& weapons) {
  for (const WeaponData& entry : weapons) {
    if (engine::GameObject* card = entry.weaponObject.get()) card->SetActive(true);
  }
}

void WeaponControl::StopGame() {
  CursorControll::Instance()->ShowCursor();
  pauseGame->SetEnabled(false);
}

void WeaponControl::OpenPanelLevelUP() {
  if (open) {
    // Redrawing would take the cards of the choice still to be made.
    ++pendingLevelUps;
    // Applied again in case something resumed the game while the panel was open.
    StopGame();
    engine::Time::SetTimeScale(0.0f);
    return;
  }
  engine::GameObject* panel = panelLevelUP.get();
  if (panel != nullptr && Pool().empty()) {
    // A panel without a card would hold the game with no way out.
    if (!emptyPoolLogged) {
      engine::Debug::LogError("WeaponControl: no weapon cards to draw; the level-up panel is not opened.");
    }
    emptyPoolLogged = true;
    return;
  }
  StopGame();
  if (panel != nullptr) {
    const std::vector<WeaponData> drawn = SelectWeaponsForUpgrade();
    // Every card is hidden before the drawn ones are shown, otherwise cards from the previous
    // level-up would stay on the panel.
    DeactivateAllWeaponObjects();
    ActivateSelectedWeapons(drawn);
    panel->SetActive(true);
  }
  engine::Time::SetTimeScale(0.0f);
  open = true;
}

void WeaponControl::ClosePanelLevelUP() {
  CursorControll::Instance()->HideCursor();
  pauseGame->SetEnabled(true);
  if (engine::GameObject* panel = panelLevelUP.get()) panel->SetActive(false);
  engine::Time::SetTimeScale(1.0f);
  // Must be cleared before the reopening below; with it still set, OpenPanelLevelUP would only
  // raise the counter again.
  open = false;
  if (pendingLevelUps > 0) {
    // One waiting level-up is used per close: with two pending, the panel opens twice more, each
    // time with a fresh draw.
    --pendingLevelUps;
    OpenPanelLevelUP();
  }
}

}  // namespace game
