"""The first map: the terrain, the player with both cameras, the HUD, the touch controls, the pause
and death panels, the managers, the spawner, the scenery generator and the freeze."""

import random

from scenegen.common import (FREEZE_ROTATION, MENU, IGNORED_COLLISIONS, LAYERS, LAYER_GROUND, LAYER_PLAYER, LAYER_UI,
    PLAYER_RADIUS, SEED, Scene, asset, call, click_sound, clip, fill, image, prefab, rect, ref, rounded,
    text)
from scenegen import guns, weapons
from scenegen import menu
from scenegen.sounds import click, thump
from scenegen.terrain import (ALPHAMAP_SIZE, HEIGHTMAP_RESOLUTION, TERRAIN_ORIGIN, TERRAIN_SIZE, alphamap, height_at, heightmap,
    hill_waves)


ROCK = (6.0, 4.0)  # x and z of the rock beside the spawn point

# Ids of the components other objects bind to.
PLAYER_CONTROLLER = 18
PLAYER_HP = 22
PLAYER_LEVEL = 23
HURT_SOUND = 24
SCORE_SOUND = 25
LEVEL_UP_SOUND = 26
PAUSE_GAME = 91
STOPWATCH = 92
SPAWNER = 203
# The experience needed for each level, a curve that starts at three drops and steepens.
LEVEL_SCORES = [10 * round(3 + 2 * i + 0.35 * i * i) for i in range(15)]


def world(s):
    """The terrain with its collider and the navigation surface, and the sun."""
    s.add(1, "Terrain", [
        {"type": "Terrain", "fields": {"terrainData": asset("Terrains/Arena1")}},
        {"type": "TerrainCollider", "fields": {"terrainData": asset("Terrains/Arena1")}},
        {"type": "NavMeshSurface"},
    ], layer=LAYER_GROUND, position=list(TERRAIN_ORIGIN))
    s.add(2, "Sun", [{"type": "Light", "fields": {"color": [1, 0.96, 0.88, 1], "intensity": 1.1}}],
          rotation=[50, -30, 0])


def player(s, spawn_height, rock_height):
    # A body twice as tall as its unit scale (the standing height), resting on the capsule's foot
    # 0.85 below its position so the ground-check sphere reaches into the ground.
    s.add(10, "Player", [
        {"type": "CapsuleCollider", "fields": {"radius": PLAYER_RADIUS, "height": 1.0, "center": [0, 0.075, 0]}},
        {"id": 11, "type": "Rigidbody", "fields": {"mass": 1, "constraints": FREEZE_ROTATION,
                                                  "collisionDetectionMode": "Continuous"}},
        {"id": 12, "type": "Animator", "fields": {"controller": asset("Animators/Player")}},
        {"id": PLAYER_CONTROLLER, "type": "PlayerController", "fields": {
            "moveSpeed": 5, "runSpeed": 10, "canRun": True, "canJump": True, "jumpForce": 5,
            "groundMask": ["Ground"], "speedText": ref(32),
            "surfaceAudios": [
                {"terrainLayer": asset("Terrains/Grass"), "footstepSounds": [asset("Sounds/FootstepGrass")]},
                {"terrainLayer": asset("Terrains/Sand"), "footstepSounds": [asset("Sounds/FootstepSand")]},
                {"surfaceTag": "Rock", "footstepSounds": [asset("Sounds/FootstepStone")]}],
            "defaultFootstepSounds": [asset("Sounds/FootstepGrass")],
            "onMobilePlatform": [call(40, "SetActive", True)],
            "onPCPlatform": [call(40, "SetActive", False)],
            "runField": ref(50), "movementJoystick": ref(51), "animator": ref(12),
            "firstPersonCamera": ref(19), "thirdPersonCamera": ref(20), "isThirdPerson": False}},
        {"id": HURT_SOUND, "type": "AudioSource", "fields": {"playOnAwake": False}},
        {"id": SCORE_SOUND, "type": "AudioSource", "fields": {"clip": asset("Sounds/Pickup"), "playOnAwake": False}},
        {"id": LEVEL_UP_SOUND, "type": "AudioSource", "fields": {"clip": asset("Sounds/LevelUp"), "playOnAwake": False}},
        {"id": PLAYER_HP, "type": "PlayerHP", "fields": {
            "playerHealth": 100, "playerHealthText": ref(101), "hpSound": ref(HURT_SOUND),
            "addHPSound": asset("Sounds/Pickup"), "removeHPSound": asset("Sounds/PlayerHurt"),
            "panelDead": ref(140), "playerController": ref(PLAYER_CONTROLLER), "bloodAnimator": ref(171),
            "stopwatch": ref(STOPWATCH)}},
        {"id": PLAYER_LEVEL, "type": "PlayerLevel", "fields": {
            "levels": [{"levelName": "Level " + str(i + 1), "requiredScore": score,
                        "onLevelUp": weapons.level_up_calls()} for i, score in enumerate(LEVEL_SCORES)],
            "playerLevelSlider": ref(107), "playerLevelText": ref(112), "playerScoreText": ref(114),
            "addScoreSound": ref(SCORE_SOUND), "levelUpSound": ref(LEVEL_UP_SOUND)}},
    ], tag="Player", layer=LAYER_PLAYER, position=[0, spawn_height, 0], scale=[1, 2, 1])
    s.add(13, "Model", [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [asset("Materials/Player")]}}],
          parent=10, layer=LAYER_PLAYER, position=[0, 0.075, 0], scale=[0.8, 0.5, 0.8])
    s.add(14, "FirstPersonCamera", [
        {"id": 15, "type": "Camera", "fields": {"fieldOfView": 70, "nearClipPlane": 0.1, "farClipPlane": 400}},
        {"id": 19, "type": "CameraController", "fields": {"playerBody": ref(10), "playerController": ref(PLAYER_CONTROLLER),
                                                         "touchField": ref(52)}},
    ], parent=10, tag="MainCamera", position=[0, 0.35, 0])
    s.add(16, "ThirdPersonCamera", [
        {"id": 17, "type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 400}},
        {"id": 20, "type": "ThirdPersonCameraController", "fields": {"target": ref(10), "touchField": ref(52)}},
    ], active=False, tag="MainCamera", position=[0, spawn_height + 2, -5], rotation=[15, 0, 0])
    weapons.add_to_player(s)
    menu.pixelate_cameras(s)
    guns.add_to_player(s, camera=14, player_source=SCORE_SOUND)

    # A flat rock beside the spawn point: ground whose footsteps come from its tag.
    s.add(21, "Rock", [
        {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
        {"type": "MeshRenderer", "fields": {"mesh": "Cube", "materials": [asset("Materials/Rock")]}},
    ], tag="Rock", layer=LAYER_GROUND, position=[ROCK[0], rock_height - 0.2, ROCK[1]], scale=[4, 0.6, 4])


def hud(s):
    """The texts every platform shows: speed, run time, health, freeze, level, score, kills, record."""
    s.add(30, "Canvas", [{"type": "RectTransform"}, {"type": "Canvas"}], layer=LAYER_UI)
    top_left, top_right = ((0, 1), (0, 1)), ((1, 1), (1, 1))
    s.ui(31, "SpeedText", [rect(*top_left, (320, 40), (20, -20), pivot=(0, 1)),
                           text("5", 28, "UpperLeft", component_id=32)], parent=30)
    s.ui(33, "TimerText", [rect((0.5, 1), (0.5, 1), (200, 48), (0, -16), pivot=(0.5, 1)),
                           text("00:00", 36, component_id=34)], parent=30)
    s.ui(100, "HealthText", [rect(*top_left, (200, 44), (20, -64), pivot=(0, 1)),
                             text("100%", 34, "UpperLeft", component_id=101)], parent=30)
    # The freeze: an icon tinted while it runs, its remaining time a dial over it.
    s.ui(102, "FreezeIcon", [rect(*top_left, (64, 64), (20, -116), pivot=(0, 1)),
                             image((1, 1, 1, 1), component_id=103, raycast=False)], parent=30)
    s.ui(104, "FreezeTime", [fill(), image((0.2, 0.5, 1, 0.6), component_id=105, raycast=False,
                                           type="Filled", fillMethod="Radial360", fillAmount=0)], parent=102)
    # The level: its number beside a bar of the experience gathered towards the next one.
    s.ui(106, "LevelSlider", [rect(*top_right, (320, 24), (-20, -28), pivot=(1, 1)),
                              image((0, 0, 0, 0.5), raycast=False),
                              {"id": 107, "type": "Slider", "fields": {"interactable": False, "minValue": 0,
                                                                      "maxValue": 1, "value": 0, "fillRect": ref(109)}}],
         parent=30)
    s.ui(108, "LevelFill", [rect((0, 0), (0, 1), (0, 0), (0, 0), component_id=109),
                            image((0.3, 0.85, 0.35, 1), raycast=False)], parent=106)
    s.ui(111, "LevelText", [rect(*top_right, (80, 40), (-350, -20), pivot=(1, 1)),
                            text("1", 32, "UpperRight", component_id=112)], parent=30)
    for object_id, name, caption, y in ((113, "Score", "Score", -60), (116, "Kill", "Kills", -100),
                                        (119, "Record", "Record", -140)):
        s.ui(object_id, name + "Text", [rect(*top_right, (140, 40), (-20, y), pivot=(1, 1)),
                                        text("0", 30, "UpperRight", component_id=object_id + 1)], parent=30)
        s.ui(object_id + 2, name + "Caption", [rect(*top_right, (180, 40), (-170, y), pivot=(1, 1)),
                                               text(caption, 30, "UpperRight")], parent=30)
    # The hurt effect's state machine; its state "Blood" restarts at every hit.
    s.ui(170, "Blood", [fill(), image((0.8, 0, 0, 0), raycast=False),
                        {"id": 171, "type": "Animator", "fields": {"controller": asset("Animators/Blood")}}], parent=30)


def mobile_controls(s):
    """The touch controls, shown on a mobile device only."""
    s.ui(40, "MobileControls", [fill()], parent=30, active=False)
    s.ui(41, "TouchField", [rect((0.5, 0), (1, 1), (0, 0), (0, 0)), image((1, 1, 1, 0), component_id=42),
                            {"id": 52, "type": "TouchField"}], parent=40)
    s.ui(43, "Joystick", [rect((0, 0), (0, 0), (260, 260), (200, 200)), image((1, 1, 1, 1), component_id=44),
                          {"id": 51, "type": "Joystick", "fields": {"joystick": ref(44), "handle": ref(46)}}], parent=40)
    s.ui(45, "Handle", [rect((0.5, 0.5), (0.5, 0.5), (110, 110), (0, 0)), image((1, 1, 1, 1), component_id=46, raycast=False)],
         parent=43)
    s.ui(47, "RunField", [rect((0, 0), (0, 0), (200, 120), (200, 440)), image((1, 1, 1, 0.25), component_id=48),
                          {"id": 49, "type": "Outline", "enabled": False,
                           "fields": {"effectColor": [1, 0.85, 0.2, 1], "effectDistance": [3, -3]}},
                          {"id": 50, "type": "RunField"}], parent=40)
    s.ui(59, "RunCaption", [fill(), text("Run", 28)], parent=47)
    for index, (name, caption, operation) in enumerate((("JumpButton", "Jump", "Jump"),
                                                         ("CrouchButton", "Crouch", "ToggleCrouch"),
                                                         ("ViewButton", "View", "ToggleCameraView"))):
        button = 53 + 2 * index
        s.ui(button, name, [rect((1, 0), (1, 0), (150, 90), (-110, 90 + 110 * index)), image((1, 1, 1, 0.35)),
                            {"type": "Button", "fields": {"onClick": [call(PLAYER_CONTROLLER, operation)]}}], parent=40)
        s.ui(button + 1, name + "Caption", [fill(), text(caption, 28)], parent=button)


def pause_panel(s):
    """The pause panel, closed at the start."""
    s.ui(60, "PausePanel", [fill(), image((0, 0, 0, 0.6))], parent=30, active=False)
    s.ui(61, "PauseTitle", [rect((0.5, 0.5), (0.5, 0.5), (400, 60), (0, 120)), text("Pause", 48)], parent=60)
    s.ui(62, "ResumeButton", [rect((0.5, 0.5), (0.5, 0.5), (320, 70), (0, 20)), image((0.2, 0.6, 0.3, 1)),
                              {"id": 63, "type": "Button", "fields": {"onClick": [
                                  call(68, "Play"), call(PAUSE_GAME, "OpenClosePausePanel")]}},
                              click_sound(68)], parent=60)
    s.ui(64, "ResumeCaption", [fill(), text("Resume", 32)], parent=62)
    s.ui(65, "PauseMenuButton", [rect((0.5, 0.5), (0.5, 0.5), (320, 70), (0, -70)), image((0.6, 0.25, 0.2, 1)),
                             {"id": 66, "type": "Button", "fields": {"onClick": [
                                 call(69, "Play"), call(PAUSE_GAME, "LoadScene", MENU)]}},
                             click_sound(69)], parent=60)
    s.ui(67, "PauseMenuCaption", [fill(), text("Menu", 32)], parent=65)


def death_panel(s):
    """Shown at death: the run's time and kills, the revival button and the leaderboard."""
    middle = ((0.5, 0.5), (0.5, 0.5))
    s.ui(140, "DeathPanel", [fill(), image((0.25, 0, 0, 0.75))], parent=30, active=False)
    s.ui(141, "DeathTitle", [rect(*middle, (600, 70), (0, 230)), text("You died", 56)], parent=140)
    s.ui(142, "RunTimeText", [rect(*middle, (300, 50), (0, 160)), text("00:00", 40, component_id=143)], parent=140)
    s.ui(144, "KillsResultText", [rect(*middle, (300, 50), (0, 105)), text("0", 40, component_id=145)], parent=140)
    s.ui(146, "ReviveButton", [rect(*middle, (360, 80), (0, 20)), image((0.2, 0.6, 0.3, 1)),
                               {"id": 147, "type": "Button", "fields": {"onClick": [
                                   call(149, "Play"), call(PLAYER_HP, "RewardHP")]}},
                               click_sound(149)], parent=140)
    s.ui(148, "ReviveCaption", [fill(), text("Revive", 32)], parent=146)
    s.ui(150, "LeaderboardTitle", [rect(*middle, (600, 44), (0, -60)), text("Leaderboard", 32)], parent=140)
    # The rows go under this list, which a score table's answer empties and fills.
    s.ui(152, "LeaderboardContent", [rect(*middle, (600, 160), (0, -150)), image((0, 0, 0, 0.35), raycast=False),
                                     {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childControlWidth": True}}],
         parent=140)
    menu.death_menu_button(s, 140, PAUSE_GAME)


# (level name, [(class name, templates, tries from, to, ring from, to, respawn seconds)]): small
# monsters start the run, medium and big ones join, a swarm replaces them all later.
SPAWN_LEVELS = (
    ("Start", [("Small", ["MonsterSmall"], 2, 4, 20, 40, 20)]),
    ("Medium", [("Medium", ["MonsterMedium"], 1, 3, 22, 42, 30)]),
    ("Big", [("Big", ["MonsterBig"], 1, 2, 25, 45, 45)]),
    ("Swarm", [("Pack", ["MonsterSmall", "MonsterMedium"], 4, 7, 20, 40, 15),
               ("Leader", ["MonsterBig"], 1, 1, 25, 45, 40)]),
)
# (seconds into the run, the spawner's operation, its level index).
WAVES = ((60, "StartWaveFromEvent", 1), (150, "StartWaveFromEvent", 2), (210, "DeactivateLevel", 0),
         (300, "ReplaceWaveFromEvent", 3), (420, "StartWaveFromEvent", 1))


# (label, template, tries from, to, lowest scale, highest scale, height above the ground).
SCENERY = (
    ("Rocks", "Boulder", 30, 45, (1.2, 0.6, 1.2), (3.0, 1.6, 3.0), 0.0),
    ("Trees", "Tree", 40, 60, (0.8, 0.8, 0.8), (1.3, 1.5, 1.3), 0.0),
    ("Health packs", "HealthPack", 4, 6, (0.6, 0.6, 0.6), (0.6, 0.6, 0.6), 0.6),
)


def managers(s):
    s.add(80, "EventSystem", [{"type": "EventSystem"}])
    # The run timer with its waves, the pause key, the scene's one cursor owner and the kill record.
    s.add(90, "GameManager", [
        {"type": "CursorControll"},
        {"id": PAUSE_GAME, "type": "PauseGame", "fields": {"pausePanel": ref(60), "player": ref(PLAYER_CONTROLLER)}},
        {"id": STOPWATCH, "type": "Stopwatch", "fields": {
            "timerText": ref(34), "timerTextResult": ref(143),
            "timeEvents": [{"timeInSeconds": seconds, "onTimeReached": [call(SPAWNER, operation, index)]}
                           for seconds, operation, index in WAVES]}},
        {"id": 93, "type": "LeaderControl", "fields": {"recordKillText": ref(120), "curentKillText": ref(117),
                                                      "curentKillTextResult": ref(145)}},
        {"id": 94, "type": "LeaderboardManager", "fields": {"leaderboardContent": ref(152),
                                                           "leaderRowPrefab": prefab("Prefabs/LeaderRow")}},
    ])


def arena(s):
    # The generator comes first, so its bake is done before the spawner's first pass.
    s.add(200, "TerrainGenerator", [{"id": 201, "type": "TerrainGenerator", "fields": {
        "player": ref(10), "startTerrain": ref(1), "monstersSpawnSystem": ref(SPAWNER),
        "spawnObjects": [{"objectName": label, "prefab": prefab("Prefabs/" + name), "minCount": low, "maxCount": high,
                          "offsetY": lift, "minScale": list(smallest), "maxScale": list(largest), "randomRotationY": True}
                         for label, name, low, high, smallest, largest, lift in SCENERY]}}])
    s.add(202, "MonstersSpawnSystem", [{"id": SPAWNER, "type": "MonstersSpawnSystem", "fields": {
        "player": ref(10), "terrain": ref(1),
        "spawnLevels": [{"levelName": level, "isActive": False, "activeMonsterClasses": [
            {"className": name, "monsterPrefabs": [prefab("Prefabs/" + t) for t in kinds],
             "minSpawnCount": low, "maxSpawnCount": high, "minSpawnDistance": near, "maxSpawnDistance": far,
             "offsetY": 0, "respawnTime": respawn}
            for name, kinds, low, high, near, far, respawn in classes]} for level, classes in SPAWN_LEVELS]}}])
    s.add(204, "FreezeControl", [{"id": 205, "type": "MonsterFreezeControl",
                                  "fields": {"freezeImage": ref(103), "timeImage": ref(105), "freezeTime": 10}}])


def scene(spawn_height, rock_height):
    s = Scene()
    world(s)
    player(s, spawn_height, rock_height)
    hud(s)
    weapons.hud(s)
    guns.hud(s, canvas=30)
    mobile_controls(s)
    pause_panel(s)
    death_panel(s)
    managers(s)
    weapons.add_to_scene(s)
    guns.bind_cards(s)
    arena(s)
    return {"objects": s.objects}


def files():
    """The first map's scene, terrain, animators, materials, font and footsteps."""
    rng = random.Random(SEED)
    waves = hill_waves(rng)
    heights = heightmap(waves)
    # The spawn point is the terrain's middle sample, so its height is exact.
    middle = HEIGHTMAP_RESOLUTION // 2
    ground = heights[middle * HEIGHTMAP_RESOLUTION + middle] * TERRAIN_SIZE[1]
    spawn_height = round(ground + 0.9, 3)

    out = {}
    rock_height = round(height_at(waves, ROCK[0] - TERRAIN_ORIGIN[0], ROCK[1] - TERRAIN_ORIGIN[2]) * TERRAIN_SIZE[1], 3)
    out["Scenes/Arena1.json"] = scene(spawn_height, rock_height)
    out["Resources/Terrains/Arena1.json"] = {"type": "TerrainData", "fields": {
        "size": list(TERRAIN_SIZE),
        "heightmap": {"resolution": HEIGHTMAP_RESOLUTION, "heights": rounded(heights, 5)},
        "alphamap": {"width": ALPHAMAP_SIZE, "height": ALPHAMAP_SIZE, "layers": 2, "weights": rounded(alphamap(waves), 3)},
        "terrainLayers": [asset("Terrains/Grass"), asset("Terrains/Sand")]}}
    out["Resources/Terrains/Grass.json"] = {"type": "TerrainLayer"}
    out["Resources/Terrains/Sand.json"] = {"type": "TerrainLayer"}
    out["Resources/Animators/Player.json"] = {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Die", "type": "Trigger"},
                       {"name": "Respawn", "type": "Trigger"}],
        "states": [{"name": "Idle", "loop": True}, {"name": "Run", "loop": True},
                   {"name": "Die", "length": 1.5}, {"name": "Respawn", "length": 0.5}],
        "transitions": [
            {"to": "Die", "conditions": [{"parameter": "Die", "mode": "If"}]},
            {"from": "Die", "to": "Respawn", "conditions": [{"parameter": "Respawn", "mode": "If"}]},
            {"from": "Respawn", "to": "Idle"},
            {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"}]},
            {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}]}],
        "defaultState": "Idle"}}
    out["Resources/Animators/Blood.json"] = {"type": "AnimatorController", "fields": {
        "states": [{"name": "Clear", "loop": True}, {"name": "Blood", "length": 0.4}],
        "transitions": [{"from": "Blood", "to": "Clear"}],
        "defaultState": "Clear"}}
    out["ProjectSettings/Layers.json"] = {"layers": LAYERS, "ignoredCollisions": IGNORED_COLLISIONS}
    out["Resources/Materials/Player.json"] = {"type": "Material", "fields": {"color": [0.25, 0.45, 0.85, 1]}}
    out["Resources/Materials/Rock.json"] = {"type": "Material", "fields": {"color": [0.5, 0.5, 0.52, 1]}}
    out["Resources/UI/Font.json"] = {"type": "Font", "fields": {"family": "DejaVu Sans", "size": 32}}
    sounds = random.Random(SEED + 1)
    out["Resources/Sounds/FootstepGrass.json"] = clip(thump(sounds, 0.14, 90.0, 0.55, 38.0))
    out["Resources/Sounds/FootstepSand.json"] = clip(thump(sounds, 0.16, 70.0, 0.75, 30.0))
    out["Resources/Sounds/FootstepStone.json"] = clip(thump(sounds, 0.10, 140.0, 0.35, 55.0))
    out["Resources/Sounds/Click.json"] = clip(click())
    return out
