// The cycle all six timed weapons share: levels, volleys on scaled time, the switch and its
// cross, the HUD, and the K and digit shortcuts.
#include "_Scripts/TimedWeaponController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Master/VorlenSDK.h"
#include "WeaponTestScene.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using gametest::kKnife;
using gametest::kOwnedLater;
using gametest::LevelRow;
using gametest::WeaponKind;

// Drives each timed weapon through simulated frames and checks when its copies appear, what its
// HUD shows and how it answers keys. Started loads a weapon and runs its first frame; Firing also
// raises the five that begin unowned, so row 0 of a table is live for the knife and row 1 for the
// others. Quarter-second steps are exact in binary, so spawn times can be compared for equality.
// Weapons loaded in a loop share one world and are told apart by the copy name of their own
// template.
class TimedWeaponControllerTest : public gametest::WeaponTestScene {
 protected:
  // Loaded and started on a quarter-second frame, so later frame times stay exact.
  Weapon Started(const WeaponKind& kind, const std::vector<LevelRow>& rows) {
    Weapon weapon = LoadWeapon(kind, rows);
    Frame(0.25);
    return weapon;
  }
  // The weapon raised to level 1 now, or the knife as it starts.
  Weapon Firing(const WeaponKind& kind, const std::vector<LevelRow>& rows) {
    Weapon weapon = Started(kind, rows);
    // The knife is recognised by address, so callers must pass kKnife itself and not a copy of it.
    if (&kind != &kKnife) weapon.controller->LevelUp();
    return weapon;
  }
  static std::vector<const WeaponKind*> AllKinds() {
    std::vector<const WeaponKind*> kinds{&kKnife};
    for (const WeaponKind& kind : kOwnedLater) kinds.push_back(&kind);
    return kinds;
  }
};

TEST_F(TimedWeaponControllerTest, VolleysFollowTheLevelsCountSpacingAndInterval) {
  // Level 0 is the knife's own; the others fire their level 1 row.
  for (const WeaponKind* kind : AllKinds()) {
    SCOPED_TRACE(kind->type);
    const LevelRow row{2.0f, 3, 0.5f};
    // The second row is a decoy at the index that must not be read: for the others it would fire
    // nine objects at once after a quarter second.
    const Weapon weapon = Firing(*kind, kind == &kKnife ? std::vector<LevelRow>{row, {1.0f, 1, 0.0f}}
                                                         : std::vector<LevelRow>{{0.25f, 9, 0.0f}, row});
    // The next volley's wait begins after the last object's delay, at 3.5.
    EXPECT_EQ(SpawnTimes(weapon, 6.5), (std::vector<double>{2.0, 2.5, 3.0, 5.5, 6.0, 6.5}));
  }
}

TEST_F(TimedWeaponControllerTest, LevelZeroOwnsNothingButTheKnife) {
  for (const WeaponKind& kind : kOwnedLater) {
    SCOPED_TRACE(kind.type);
    const Weapon weapon = Started(kind, {{0.25f, 2, 0.0f}, {0.25f, 2, 0.0f}});
    // Cleared after the start, so the empty console below speaks only for the key press and the
    // wait.
    console.lines.clear();
    PressKey(kind.toggleKey);
    // Twelve times the row's wait, ample for a weapon that wrongly fired at level 0 to give itself
    // away.
    Run(3.0);
    EXPECT_EQ(CopyCount(weapon), 0u);
    EXPECT_EQ(weapon.level(), "0");
    EXPECT_FALSE(weapon.icon->activeSelf());
    EXPECT_FALSE(weapon.max->activeSelf());
    EXPECT_FALSE(weapon.cross->activeSelf()) << "the digit key does nothing at level 0";
    EXPECT_TRUE(weapon.controller->GetShootingPermission());
    EXPECT_TRUE(console.lines.empty());
  }
  // Copies come at 0.5 and 0.75, and the last delay ends at 1.0, where the next wait only begins.
  // One second therefore holds exactly one volley of two.
  const Weapon knife = Started(kKnife, {{0.5f, 2, 0.25f}});
  Run(1.0);
  EXPECT_EQ(CopyCount(knife), 2u);
  EXPECT_EQ(knife.level(), "1");
  EXPECT_TRUE(knife.max->activeSelf()) << "a one-entry table is at its last level from the start";
}

TEST_F(TimedWeaponControllerTest, LevelUpShowsTheHudAndStopsAtTheLastEntry) {
  for (const WeaponKind* kind : AllKinds()) {
    SCOPED_TRACE(kind->type);
    const Weapon weapon = Started(*kind, {{1.0f, 1, 0.0f}, {1.0f, 1, 0.0f}, {1.0f, 1, 0.0f}});
    const bool knife = kind == &kKnife;
    // The knife shows its row index plus one and the others the index itself, so with three rows
    // the texts end at 3 and 2. The third raise must change nothing.
    const std::vector<std::string> texts = knife ? std::vector<std::string>{"2", "3", "3"}
                                                 : std::vector<std::string>{"1", "2", "2"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
      weapon.controller->LevelUp();
      EXPECT_EQ(weapon.level(), texts[i]);
      // The knife has no icon, so its reference is empty and must not be followed.
      if (!knife) {
        EXPECT_TRUE(weapon.icon->activeSelf());
      }
      // Both sorts begin at row 0, so the second raise, where i is 1, reaches the last row.
      EXPECT_EQ(weapon.max->activeSelf(), i >= 1) << "after level-up " << i + 1;
    }
    EXPECT_FALSE(weapon.cross->activeSelf());
  }
}

TEST_F(TimedWeaponControllerTest, ALevelUpRestartsTheCycleFromTheNewLevelsWait) {
  for (const WeaponKind* kind : AllKinds()) {
    SCOPED_TRACE(kind->type);
    const Weapon weapon = Firing(*kind, {{1.0f, 1, 0.0f}, {1.0f, 4, 1.0f}, {2.0f, 1, 2.0f}});
    const std::size_t before = CopyCount(weapon);
    if (kind == &kKnife) weapon.controller->LevelUp();  // the knife now fires the row of 4
    Run(2.5);  // one object at 1, a second at 2, mid-volley
    EXPECT_EQ(CopyCount(weapon) - before, 2u);
    weapon.controller->LevelUp();
    // The last row gives an object at 2.0, a delay until 4.0 and another wait of 2, hence 6.0. The
    // abandoned volley's third object would have come half a second after the raise.
    EXPECT_EQ(SpawnTimes(weapon, 6.0), (std::vector<double>{2.0, 6.0})) << "the old volley's third never comes";
  }
}

TEST_F(TimedWeaponControllerTest, EmptyVolleysOnlyWait) {
  const Weapon weapon = Firing(kOwnedLater[0], {{1.0f, 1, 0.0f}, {0.5f, 0, 0.0f}});
  Run(5.0);
  EXPECT_EQ(CopyCount(weapon), 0u);
  // Wait, count and delay are all 0, so the cycle has nothing to pause on. That the frames return
  // at all is part of the check.
  const Weapon knife = Firing(kKnife, {{0.0f, 0, 0.0f}});
  Run(1.0);
  EXPECT_EQ(CopyCount(knife), 0u);
}

TEST_F(TimedWeaponControllerTest, NothingSpawnsWhileTimeStandsStill) {
  const Weapon axe = Firing(kOwnedLater[0], {{1.0f, 1, 0.0f}, {0.5f, 1, 0.0f}});
  const Weapon knife = Firing(kKnife, {{0.5f, 1, 0.0f}});
  // The waits run on the SDK's scaled clock, so frames pass here without bringing a volley nearer.
  VorlenSDK::Time()->SetScale(0.0f);
  Run(5.0);
  EXPECT_EQ(CopyCount(axe) + CopyCount(knife), 0u);
  VorlenSDK::Time()->SetScale(1.0f);
  // None of the wait was used up while time stood still, so the full half second is still needed;
  // a second copy would be due only later.
  Run(0.5);
  EXPECT_EQ(CopyCount(axe), 1u);
  EXPECT_EQ(CopyCount(knife), 1u);
}

TEST_F(TimedWeaponControllerTest, TheSwitchStopsFiringAndTheCrossShowsExactlyWhileItIsOff) {
  for (const WeaponKind* kind : AllKinds()) {
    SCOPED_TRACE(kind->type);
    // The rows are alike so the timing below holds whatever level the weapon has reached: row 1
    // for the knife, row 2 for the others.
    const Weapon weapon = Firing(*kind, {{0.5f, 1, 0.25f}, {0.5f, 1, 0.25f}, {0.5f, 1, 0.25f}});
    // The returned true is not the new permission, which is false on the next line.
    EXPECT_TRUE(weapon.controller->ToggleShootingPermission());
    EXPECT_FALSE(weapon.controller->GetShootingPermission());
    EXPECT_TRUE(weapon.cross->activeSelf());
    Run(3.0);
    EXPECT_EQ(CopyCount(weapon), 0u);
    weapon.controller->LevelUp();  // raised while off: still silent
    Run(3.0);
    EXPECT_EQ(CopyCount(weapon), 0u);
    EXPECT_TRUE(weapon.cross->activeSelf());

    weapon.controller->Toogle();
    EXPECT_TRUE(weapon.controller->GetShootingPermission());
    EXPECT_FALSE(weapon.cross->activeSelf());
    // Switching on begins a fresh cycle with the full wait: 0.5, then 0.25 of delay and 0.5 of
    // wait make 1.25. The next would be at 2.0, past the end.
    EXPECT_EQ(SpawnTimes(weapon, 1.5), (std::vector<double>{0.5, 1.25}));
  }
}

TEST_F(TimedWeaponControllerTest, AnUnownedWeaponSwitchedOffAndOnFiresWithoutTheCrossOnceRaised) {
  for (const WeaponKind& kind : kOwnedLater) {
    SCOPED_TRACE(kind.type);
    const Weapon weapon = Started(kind, {{0.5f, 1, 0.0f}, {0.5f, 1, 0.0f}});
    // Unlike the digit key, this call works at level 0 and shows the cross even for a weapon not
    // yet owned.
    weapon.controller->Toogle();
    EXPECT_TRUE(weapon.cross->activeSelf());
    weapon.controller->Toogle();
    EXPECT_FALSE(weapon.cross->activeSelf());
    Run(2.0);
    EXPECT_EQ(CopyCount(weapon), 0u) << "still unowned";
    weapon.controller->LevelUp();
    EXPECT_EQ(SpawnTimes(weapon, 0.5), (std::vector<double>{0.5}));
    EXPECT_FALSE(weapon.cross->activeSelf());
  }
}

TEST_F(TimedWeaponControllerTest, KRaisesEveryTimedWeaponButTheKnife) {
  std::vector<Weapon> weapons;
  // The nine-second wait keeps volleys out of a test about keys, and three rows let two raises
  // reach the last one.
  for (const WeaponKind& kind : kOwnedLater) weapons.push_back(LoadWeapon(kind, {{9, 1, 0}, {9, 1, 0}, {9, 1, 0}}));
  const Weapon knife = LoadWeapon(kKnife, {{9, 1, 0}, {9, 1, 0}});
  Frame();
  PressKey(engine::KeyCode::K);
  for (const Weapon& weapon : weapons) {
    EXPECT_EQ(weapon.level(), "1");
    EXPECT_TRUE(weapon.icon->activeSelf());
  }
  EXPECT_EQ(knife.level(), "1");
  PressKey(engine::KeyCode::K);
  // The third press finds the weapons at their last row and must leave them at 2.
  PressKey(engine::KeyCode::K);
  for (const Weapon& weapon : weapons) {
    EXPECT_EQ(weapon.level(), "2");
    EXPECT_TRUE(weapon.max->activeSelf());
  }
  EXPECT_EQ(knife.level(), "1");
}

TEST_F(TimedWeaponControllerTest, EachDigitKeySwitchesItsOwnWeaponAndOwnedOnesSayWhich) {
  std::vector<Weapon> weapons;
  for (const WeaponKind& kind : kOwnedLater) weapons.push_back(LoadWeapon(kind, {{9, 1, 0}, {9, 1, 0}}));
  const Weapon knife = LoadWeapon(kKnife, {{9, 1, 0}});
  Frame();
  // Raised first because the digit keys ignore a weapon at level 0.
  for (const Weapon& weapon : weapons) weapon.controller->LevelUp();

  console.lines.clear();
  PressKey(kKnife.toggleKey);
  EXPECT_TRUE(knife.cross->activeSelf());
  EXPECT_TRUE(console.lines.empty()) << "the knife writes no line";
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    SCOPED_TRACE(kOwnedLater[i].type);
    // Cleared on each pass, so the comparison proves that one press writes exactly one line.
    console.lines.clear();
    PressKey(kOwnedLater[i].toggleKey);
    std::string line = "Toggle ";
    line.append(kOwnedLater[i].toggleWord).append(" Shooting: Level 1");
    EXPECT_EQ(console.Of(engine::LogType::Log), (std::vector<std::string>{line}));
    for (std::size_t j = 0; j < weapons.size(); ++j) {
      // Switched-off weapons stay off while later ones are untouched: after the third key the
      // first three crosses show and the last two do not.
      EXPECT_EQ(weapons[j].cross->activeSelf(), j <= i) << kOwnedLater[j].type;
    }
  }
  PressKey(kKnife.toggleKey);
  EXPECT_FALSE(knife.cross->activeSelf());
}

TEST_F(TimedWeaponControllerTest, ATableWithoutLevelsIsLoggedOnceAndSkipped) {
  for (const WeaponKind* kind : AllKinds()) {
    SCOPED_TRACE(kind->type);
    console.lines.clear();
    const Weapon weapon = Started(*kind, {});
    // From here each way of reaching the weapon is tried in turn, since any of them might index
    // the empty table or log again. Weapons from earlier passes are still in the world and hear K
    // too, so a repeated error from them would also break the count.
    weapon.controller->LevelUp();
    weapon.controller->Toogle();
    weapon.controller->Toogle();
    PressKey(engine::KeyCode::K);
    PressKey(kind->toggleKey);
    Run(2.0);
    EXPECT_EQ(CopyCount(weapon), 0u);
    std::string line = kind->type;
    line.append(": the level table is empty; the weapon is skipped.");
    EXPECT_EQ(console.Of(engine::LogType::Error), (std::vector<std::string>{line}));
  }
}

TEST_F(TimedWeaponControllerTest, AMissingTemplateIsOneLoggedError) {
  for (const WeaponKind* kind : AllKinds()) {
    SCOPED_TRACE(kind->type);
    console.lines.clear();
    // The extra fields are merged last, so the null replaces the template reference LoadWeapon has
    // just written.
    const Weapon weapon = LoadWeapon(*kind, {{0.25f, 2, 0.25f}, {0.25f, 2, 0.25f}, {0.25f, 2, 0.25f}}, 1,
                                     {{kind->prefabField, nullptr}});
    Frame(0.25);
    // The raises and runs leave time for several volleys of two, yet the error may appear only
    // once, not per object, volley or level.
    weapon.controller->LevelUp();
    Run(1.0);
    weapon.controller->LevelUp();
    Run(1.0);
    EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
  }
}

}  // namespace
