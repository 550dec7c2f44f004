#pragma once
// The level-up panel: at each level-up it draws up to two weapon cards, weighted by their drop
// chances and never the same entry twice, shows only those and stops the game until a card is
// chosen. A level-up that arrives while the panel is open waits and is offered when the
// current choice closes the panel.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PauseGame;

class WeaponControl : public engine::Behaviour {
 public:
  enum class WeaponRarity { Common = 0, Rare = 1, Epic = 2 };

  struct WeaponData {
    std::string name;
    engine::Ref<engine::GameObject> weaponObject;
    WeaponRarity rarity = WeaponRarity::Common;
    float dropChance = 0.0f;

    static void Fields(engine::FieldList<WeaponData>& list);
  };

  static void Describe(engine::TypeBuilder<WeaponControl>& type);

  // Two draws from the pool, each taking the entry where `randomValue() * total` falls among the
  // weights in pool order; a draw whose scan finds none (value 1, or weights all 0) gives no
  // card but still counts. Returns the drawn entries in draw order.
  static std::vector<WeaponData> Draw(std::vector<WeaponData> pool, const std::function<float()>& randomValue);

  void Start() override;

  void OpenPanelLevelUP();
  void ClosePanelLevelUP();

  engine::Ref<PauseGame> pauseGame;

 private:
  std::vector<WeaponData> Pool() const;
  std::vector<WeaponData> SelectWeaponsForUpgrade() const;
  void DeactivateAllWeaponObjects();
  void ActivateSelectedWeapons(const std::vector<WeaponData>& weapons);
  void StopGame();

  engine::Ref<engine::GameObject> panelLevelUP;
  std::vector<WeaponData> commonWeapons;
  std::vector<WeaponData> rareWeapons;
  std::vector<WeaponData> epicWeapons;
  bool open = false;
  int pendingLevelUps = 0;
  bool emptyPoolLogged = false;
};

}  // namespace game
