/*
 * Ties each component class to the string under which the engine's registry knows it. Every class
 * registered here needs its full definition, hence the long include list. A new component takes
 * two edits: its include above and its Register line below.
 */
#include "_Scripts/GameTypes.h"

#include "Effects/Scripts/ECExplodingProjectile.h"
#include "_Scripts/ExplosionBehavior.h"
#include "_Scripts/MachineGunProjectileSystem.h"
#include "_Scripts/RPGSystem.h"
#include "_Scripts/RocketBehavior.h"
#include "_Scripts/ShotgunProjectileSystem.h"
#include "_Scripts/ShowADS.h"
#include "_Scripts/ShowADSLevelUP.h"
#include "_Scripts/StopTime.h"
#include "_Scripts/WeaponControl.h"
#include "_Scripts/AddHP.h"
#include "_Scripts/AiSystems.h"
#include "_Scripts/AudioControl.h"
#include "_Scripts/LanguageSetiing.h"
#include "_Scripts/LocalizeSetting.h"
#include "_Scripts/MusicPlayer.h"
#include "_Scripts/PixelFX/PixelizeEffect.h"
#include "_Scripts/SocialFunctions.h"
#include "_Scripts/TooltipRotator.h"
#include "_Scripts/AxeController.h"
#include "_Scripts/BoomControl.h"
#include "_Scripts/FireControl.h"
#include "_Scripts/KnifeController.h"
#include "_Scripts/MeteorControl.h"
#include "_Scripts/ThunderControl.h"
#include "_Scripts/CursorControll.h"
#include "_Scripts/DestroyObj.h"
#include "_Scripts/GetCurrentKill.h"
#include "_Scripts/LeaderControl.h"
#include "_Scripts/LeaderboardManager.h"
#include "_Scripts/MonsterFreezeControl.h"
#include "_Scripts/MonstersSpawnSystem.h"
#include "_Scripts/PauseGame.h"
#include "_Scripts/PlayerHP.h"
#include "_Scripts/PlayerLevel.h"
#include "_Scripts/PlayerControls/CameraController.h"
#include "_Scripts/PlayerControls/Joystick.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/PlayerControls/RunField.h"
#include "_Scripts/PlayerControls/ThirdPersonCameraController.h"
#include "_Scripts/PlayerControls/TouchField.h"
#include "_Scripts/Stopwatch.h"
#include "_Scripts/TerrainGenerator.h"
#include "_Scripts/TimeFreeze.h"
#include "_Scripts/MobileAdsInit.h"
#include "_Scripts/AnalyticsInit.h"
#include "_Scripts/AsyncLevelLoader.h"
#include "_Scripts/UnlockMap.h"
#include "_Scripts/UnlockWindowManager.h"
#include "_Scripts/GameRatingRequestHandler.h"
#include "_Scripts/Knife.h"
#include "_Scripts/Axe.h"
#include "_Scripts/Boomerang.h"
#include "_Scripts/Fire.h"
#include "_Scripts/Thunder.h"
#include "_Scripts/Meteor.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterGameTypes() {
  // The registry is shared by the whole process, so the entries outlive this call. The attribute
  // only silences an unused-variable warning and has no effect on registration.
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // The strings are the names scenes refer to, and nothing ties them to the class names at compile
  // time. Renaming a class therefore leaves its string as it is, unless the scenes change along
  // with it.
  registry.Register<WeaponControl>("WeaponControl");
  registry.Register<StopTime>("StopTime");
  registry.Register<ShowADS>("ShowADS");
  registry.Register<ShowADSLevelUP>("ShowADSLevelUP");
  // The spelling is part of the name: scenes must use exactly this string. The class describes two
  // operations, ShowCursor and HideCursor, and no fields.
  registry.Register<CursorControll>("CursorControll");
  registry.Register<AiSystems>("AiSystems");
  registry.Register<MachineGunProjectileSystem>("MachineGunProjectileSystem");
  registry.Register<ShotgunProjectileSystem>("ShotgunProjectileSystem");
  registry.Register<ECExplodingProjectile>("ECExplodingProjectile");
  registry.Register<RPGSystem>("RPGSystem");
  registry.Register<RocketBehavior>("RocketBehavior");
  // ExplosionBehavior declares no Describe of its own: radius and damage reach it as arguments of
  // Explode, not as fields set in a scene.
  registry.Register<ExplosionBehavior>("ExplosionBehavior");
  // The weapon controllers are registered as concrete classes only; their shared bases
  // TimedWeaponController and ScatteredWeaponController have no entry here.
  registry.Register<KnifeController>("KnifeController");
  registry.Register<AxeController>("AxeController");
  registry.Register<BoomControl>("BoomControl");
  registry.Register<ThunderControl>("ThunderControl");
  // FireControl's Describe hands the builder on to DescribeFields, so its fields are listed
  // outside the class itself.
  registry.Register<FireControl>("FireControl");
  registry.Register<MeteorControl>("MeteorControl");
  registry.Register<LeaderControl>("LeaderControl");
  registry.Register<GetCurrentKill>("GetCurrentKill");
  registry.Register<LeaderboardManager>("LeaderboardManager");
  registry.Register<MonstersSpawnSystem>("MonstersSpawnSystem");
  registry.Register<TerrainGenerator>("TerrainGenerator");
  registry.Register<MonsterFreezeControl>("MonsterFreezeControl");
  registry.Register<TimeFreeze>("TimeFreeze");
  registry.Register<PauseGame>("PauseGame");
  registry.Register<PlayerHP>("PlayerHP");
  registry.Register<PlayerLevel>("PlayerLevel");
  registry.Register<AddHP>("AddHP");
  // Its destroyTime is a described field, so each object can carry its own delay in place of the
  // default 3 seconds.
  registry.Register<DestroyObj>("DestroyObj");
  registry.Register<Stopwatch>("Stopwatch");
  registry.Register<PlayerController>("PlayerController");
  registry.Register<Joystick>("Joystick");
  registry.Register<RunField>("RunField");
  registry.Register<TouchField>("TouchField");
  registry.Register<CameraController>("CameraController");
  registry.Register<ThirdPersonCameraController>("ThirdPersonCameraController");
  registry.Register<AudioControl>("AudioControl");
  // Describes four toggle references, one per language, which its Awake expects to be set.
  registry.Register<LanguageSetiing>("LanguageSetiing");
  registry.Register<LocalizeSetting>("LocalizeSetting");
  registry.Register<MusicPlayer>("MusicPlayer");
  registry.Register<SocialFunctions>("SocialFunctions");
  registry.Register<TooltipRotator>("TooltipRotator");
  registry.Register<PixelizeEffect>("PixelizeEffect");
  registry.Register<MobileAdsInit>("MobileAdsInit");
  registry.Register<AnalyticsInit>("AnalyticsInit");
  registry.Register<AsyncLevelLoader>("AsyncLevelLoader");
  registry.Register<UnlockMap>("UnlockMap");
  registry.Register<UnlockWindowManager>("UnlockWindowManager");
  registry.Register<GameRatingRequestHandler>("GameRatingRequestHandler");
  // The thrown objects are separate entries from the controllers that launch them: Knife holds
  // flight speed and damage, while KnifeController holds the level table and the prefab.
  registry.Register<Knife>("Knife");
  registry.Register<Axe>("Axe");
  registry.Register<Boomerang>("Boomerang");
  // Fire describes no fields, so its damage per step is the constant in its source and cannot be
  // tuned from a scene.
  registry.Register<Fire>("Fire");
  registry.Register<Thunder>("Thunder");
  registry.Register<Meteor>("Meteor");
}

}  // namespace game
