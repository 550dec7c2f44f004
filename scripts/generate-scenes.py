#!/usr/bin/env python3
"""Writes the first map and the data it uses under game/Assets: the scene, its terrain (hills
from a fixed seed, two splat layers), the player's animator, materials, the UI font, short
generated sounds, and the object templates (monsters, their drops and effect, the pickups). Run it after changing it; `--check` compares the files with what it would
write and lists those that differ (the test suite runs that)."""

import argparse
import json
import math
import pathlib
import random
import sys

SEED = 20261227
TERRAIN_SIZE = (200.0, 10.0, 200.0)  # width, full height, length
HEIGHTMAP_RESOLUTION = 129
ALPHAMAP_SIZE = 64
TERRAIN_ORIGIN = (-100.0, 0.0, -100.0)  # the arena's centre is the world's origin
SAMPLE_RATE = 22050
BUILD_LIST = ["Arena1"]
ROCK = (6.0, 4.0)  # x and z of the rock beside the spawn point

LAYER_GROUND = 8
LAYER_PLAYER = 9
LAYER_UI = 5
LAYER_MONSTER = 10
LAYER_PICKUP = 12
PLAYER_RADIUS = 0.4
FREEZE_ROTATION = 112  # the body stays upright; only the movement turns it


def rounded(values, digits=4):
    return [round(v, digits) + 0.0 for v in values]


# ---- terrain -------------------------------------------------------------------------------

def hill_waves(rng):
    # (amplitude as a fraction of the full height, wavelength in units, direction, phase):
    # long, gentle waves, so no slope is steep enough to stop a walker.
    waves = []
    for amplitude, wavelength in ((0.12, 70.0), (0.08, 38.0), (0.04, 22.0)):
        angle = rng.uniform(0.0, 2.0 * math.pi)
        waves.append((amplitude, wavelength, (math.cos(angle), math.sin(angle)), rng.uniform(0.0, 2.0 * math.pi)))
    return waves


def height_at(waves, x, z):
    h = 0.4
    for amplitude, wavelength, (dx, dz), phase in waves:
        h += amplitude * math.sin((x * dx + z * dz) * 2.0 * math.pi / wavelength + phase)
    return min(max(h, 0.0), 1.0)


def heightmap(waves):
    n = HEIGHTMAP_RESOLUTION
    step_x = TERRAIN_SIZE[0] / (n - 1)
    step_z = TERRAIN_SIZE[2] / (n - 1)
    return [height_at(waves, ix * step_x, iz * step_z) for iz in range(n) for ix in range(n)]


def alphamap(waves):
    # Layer 0 grass, layer 1 sand: sand fills the hollows and fades into grass up the slopes.
    n = ALPHAMAP_SIZE
    weights = []
    for row in range(n):
        for column in range(n):
            x = (column + 0.5) * TERRAIN_SIZE[0] / n
            z = (row + 0.5) * TERRAIN_SIZE[2] / n
            sand = min(max((0.36 - height_at(waves, x, z)) / 0.08, 0.0), 1.0)
            weights += [1.0 - sand, sand]
    return weights


# ---- sounds --------------------------------------------------------------------------------

def thump(rng, seconds, pitch, noise, decay):
    """A short footstep: a falling low tone under a burst of noise, both dying away."""
    count = int(seconds * SAMPLE_RATE)
    samples = []
    for i in range(count):
        t = i / SAMPLE_RATE
        envelope = math.exp(-t * decay)
        tone = math.sin(2.0 * math.pi * pitch * t * (1.0 - 0.5 * t / seconds))
        samples.append(0.8 * envelope * ((1.0 - noise) * tone + noise * rng.uniform(-1.0, 1.0)))
    return rounded(samples)


def click(seconds=0.03):
    count = int(seconds * SAMPLE_RATE)
    return rounded([0.6 * math.exp(-i / SAMPLE_RATE * 160.0) * math.sin(2.0 * math.pi * 1800.0 * i / SAMPLE_RATE)
                    for i in range(count)])


def growl(rng, seconds, pitch, rise):
    """A monster's voice: a buzzing tone sliding by `rise` over its length, fading in and out."""
    count = int(seconds * SAMPLE_RATE)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / SAMPLE_RATE
        phase += 2.0 * math.pi * pitch * (1.0 + rise * t / seconds) / SAMPLE_RATE
        envelope = math.sin(math.pi * t / seconds)
        buzz = math.sin(phase) + 0.4 * math.sin(3.0 * phase) + 0.15 * rng.uniform(-1.0, 1.0)
        samples.append(0.5 * envelope * buzz)
    return rounded(samples)


def clip(samples):
    return {"type": "AudioClip", "fields": {"frequency": SAMPLE_RATE, "channels": 1, "samples": samples}}


# ---- the scene -----------------------------------------------------------------------------

def asset(path):
    return {"asset": path}


def ref(object_id):
    return {"ref": object_id}


def rect(anchor_min, anchor_max, size, position, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                               "pivot": list(pivot), "sizeDelta": list(size),
                                               "anchoredPosition": list(position)}}


def text(value, size, alignment="MiddleCenter", component_id=None):
    component = {"type": "Text", "fields": {"text": value, "fontSize": size, "font": asset("UI/Font"),
                                            "alignment": alignment, "color": [1, 1, 1, 1], "raycastTarget": False}}
    if component_id is not None:
        component["id"] = component_id
    return component


def image(color, component_id=None, raycast=True):
    component = {"type": "Image", "fields": {"color": list(color), "raycastTarget": raycast}}
    if component_id is not None:
        component["id"] = component_id
    return component


def scene(spawn_height, rock_height):
    objects = []

    def add(object_id, name, components, **extra):
        entry = {"id": object_id, "name": name}
        entry.update(extra)
        entry["components"] = components
        objects.append(entry)

    # World: the terrain with its collider and the navigation surface, and the sun.
    add(1, "Terrain", [
        {"type": "Terrain", "fields": {"terrainData": asset("Terrains/Arena1")}},
        {"type": "TerrainCollider", "fields": {"terrainData": asset("Terrains/Arena1")}},
        {"type": "NavMeshSurface"},
    ], layer=LAYER_GROUND, position=list(TERRAIN_ORIGIN))
    add(2, "Sun", [{"type": "Light", "fields": {"color": [1, 0.96, 0.88, 1], "intensity": 1.1}}],
        rotation=[50, -30, 0])

    # The player: a body twice as tall as its unit scale (the standing height), resting on the
    # capsule's foot 0.85 below its position so the ground-check sphere reaches into the ground.
    add(10, "Player", [
        {"type": "CapsuleCollider", "fields": {"radius": PLAYER_RADIUS, "height": 1.0, "center": [0, 0.075, 0]}},
        {"id": 11, "type": "Rigidbody", "fields": {"mass": 1, "constraints": FREEZE_ROTATION,
                                                  "collisionDetectionMode": "Continuous"}},
        {"id": 12, "type": "Animator", "fields": {"controller": asset("Animators/Player")}},
        {"id": 18, "type": "PlayerController", "fields": {
            "moveSpeed": 5, "runSpeed": 10, "canRun": True, "canJump": True, "jumpForce": 5,
            "groundMask": ["Ground"], "speedText": ref(32),
            "surfaceAudios": [
                {"terrainLayer": asset("Terrains/Grass"), "footstepSounds": [asset("Sounds/FootstepGrass")]},
                {"terrainLayer": asset("Terrains/Sand"), "footstepSounds": [asset("Sounds/FootstepSand")]},
                {"surfaceTag": "Rock", "footstepSounds": [asset("Sounds/FootstepStone")]}],
            "defaultFootstepSounds": [asset("Sounds/FootstepGrass")],
            "onMobilePlatform": [{"target": 40, "operation": "SetActive", "arg": True}],
            "onPCPlatform": [{"target": 40, "operation": "SetActive", "arg": False}],
            "runField": ref(50), "movementJoystick": ref(51), "animator": ref(12),
            "firstPersonCamera": ref(19), "thirdPersonCamera": ref(20), "isThirdPerson": False}},
    ], tag="Player", layer=LAYER_PLAYER, position=[0, spawn_height, 0], scale=[1, 2, 1])
    add(13, "Model", [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "materials": [asset("Materials/Player")]}}],
        parent=10, layer=LAYER_PLAYER, position=[0, 0.075, 0], scale=[0.8, 0.5, 0.8])
    add(14, "FirstPersonCamera", [
        {"id": 15, "type": "Camera", "fields": {"fieldOfView": 70, "nearClipPlane": 0.1, "farClipPlane": 400}},
        {"id": 19, "type": "CameraController", "fields": {"playerBody": ref(10), "playerController": ref(18),
                                                         "touchField": ref(52)}},
    ], parent=10, tag="MainCamera", position=[0, 0.35, 0])
    add(16, "ThirdPersonCamera", [
        {"id": 17, "type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 400}},
        {"id": 20, "type": "ThirdPersonCameraController", "fields": {"target": ref(10), "touchField": ref(52)}},
    ], active=False, tag="MainCamera", position=[0, spawn_height + 2, -5], rotation=[15, 0, 0])

    # A flat rock beside the spawn point: ground whose footsteps come from its tag.
    add(21, "Rock", [
        {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
        {"type": "MeshRenderer", "fields": {"mesh": "Cube", "materials": [asset("Materials/Rock")]}},
    ], tag="Rock", layer=LAYER_GROUND, position=[ROCK[0], rock_height - 0.2, ROCK[1]], scale=[4, 0.6, 4])

    # The canvas: the HUD for every platform, the touch controls for a mobile device only.
    add(30, "Canvas", [{"type": "RectTransform"}, {"type": "Canvas"}], layer=LAYER_UI)
    add(31, "SpeedText", [rect((0, 1), (0, 1), (320, 40), (20, -20), pivot=(0, 1)),
                          text("5", 28, "UpperLeft", component_id=32)], parent=30, layer=LAYER_UI)
    add(33, "TimerText", [rect((0.5, 1), (0.5, 1), (200, 48), (0, -16), pivot=(0.5, 1)),
                          text("00:00", 36, component_id=34)], parent=30, layer=LAYER_UI)
    add(40, "MobileControls", [rect((0, 0), (1, 1), (0, 0), (0, 0))], parent=30, layer=LAYER_UI, active=False)
    add(41, "TouchField", [rect((0.5, 0), (1, 1), (0, 0), (0, 0)), image((1, 1, 1, 0), component_id=42),
                            {"id": 52, "type": "TouchField"}],
        parent=40, layer=LAYER_UI)
    add(43, "Joystick", [rect((0, 0), (0, 0), (260, 260), (200, 200)), image((1, 1, 1, 1), component_id=44),
                          {"id": 51, "type": "Joystick", "fields": {"joystick": ref(44), "handle": ref(46)}}],
        parent=40, layer=LAYER_UI)
    add(45, "Handle", [rect((0.5, 0.5), (0.5, 0.5), (110, 110), (0, 0)), image((1, 1, 1, 1), component_id=46, raycast=False)],
        parent=43, layer=LAYER_UI)
    add(47, "RunField", [rect((0, 0), (0, 0), (200, 120), (200, 440)), image((1, 1, 1, 0.25), component_id=48),
                         {"id": 49, "type": "Outline", "enabled": False,
                          "fields": {"effectColor": [1, 0.85, 0.2, 1], "effectDistance": [3, -3]}},
                         {"id": 50, "type": "RunField"}],
        parent=40, layer=LAYER_UI)
    add(59, "RunCaption", [rect((0, 0), (1, 1), (0, 0), (0, 0)), text("Run", 28)], parent=47, layer=LAYER_UI)

    for index, (name, caption, operation) in enumerate((("JumpButton", "Jump", "Jump"),
                                                         ("CrouchButton", "Crouch", "ToggleCrouch"),
                                                         ("ViewButton", "View", "ToggleCameraView"))):
        button = 53 + 2 * index
        add(button, name, [rect((1, 0), (1, 0), (150, 90), (-110, 90 + 110 * index)), image((1, 1, 1, 0.35)),
                           {"type": "Button", "fields": {"onClick": [{"target": 18, "operation": operation}]}}],
            parent=40, layer=LAYER_UI)
        add(button + 1, name + "Caption", [rect((0, 0), (1, 1), (0, 0), (0, 0)), text(caption, 28)],
            parent=button, layer=LAYER_UI)

    # The pause panel, closed at the start.
    add(60, "PausePanel", [rect((0, 0), (1, 1), (0, 0), (0, 0)), image((0, 0, 0, 0.6))],
        parent=30, layer=LAYER_UI, active=False)
    add(61, "PauseTitle", [rect((0.5, 0.5), (0.5, 0.5), (400, 60), (0, 120)), text("Pause", 48)],
        parent=60, layer=LAYER_UI)
    add(62, "ResumeButton", [rect((0.5, 0.5), (0.5, 0.5), (320, 70), (0, 20)), image((0.2, 0.6, 0.3, 1)),
                             {"id": 63, "type": "Button", "fields": {"onClick": [
                                 {"target": 68, "operation": "Play"},
                                 {"target": 91, "operation": "OpenClosePausePanel"}]}},
                             {"id": 68, "type": "AudioSource", "fields": {"clip": asset("Sounds/Click"), "playOnAwake": False}}],
        parent=60, layer=LAYER_UI)
    add(64, "ResumeCaption", [rect((0, 0), (1, 1), (0, 0), (0, 0)), text("Resume", 32)], parent=62, layer=LAYER_UI)
    add(65, "LeaveButton", [rect((0.5, 0.5), (0.5, 0.5), (320, 70), (0, -70)), image((0.6, 0.25, 0.2, 1)),
                            {"id": 66, "type": "Button", "fields": {"onClick": [
                                {"target": 69, "operation": "Play"},
                                {"target": 91, "operation": "LoadScene", "arg": BUILD_LIST[0]}]}},
                            {"id": 69, "type": "AudioSource", "fields": {"clip": asset("Sounds/Click"), "playOnAwake": False}}],
        parent=60, layer=LAYER_UI)
    add(67, "LeaveCaption", [rect((0, 0), (1, 1), (0, 0), (0, 0)), text("Leave", 32)], parent=65, layer=LAYER_UI)

    add(80, "EventSystem", [{"type": "EventSystem"}])
    # The run timer, the pause key and the scene's one cursor owner.
    add(90, "GameManager", [
        {"type": "CursorControll"},
        {"id": 91, "type": "PauseGame", "fields": {"pausePanel": ref(60), "player": ref(18)}},
        {"type": "Stopwatch", "fields": {"timerText": ref(34), "timeEvents": []}},
    ])
    return {"objects": objects}


# ---- templates -----------------------------------------------------------------------------

# (name, body radius, body height, speed, health, damage, colour). The agent stops short of the
# sum of its radius and the player's, so a monster chasing a still player touches it.
MONSTERS = (
    ("MonsterSmall", 0.3, 1.0, 5.0, 40.0, 5.0, (0.85, 0.75, 0.2, 1)),
    ("MonsterMedium", 0.5, 1.8, 3.5, 100.0, 10.0, (0.3, 0.7, 0.3, 1)),
    ("MonsterBig", 0.9, 3.0, 2.2, 300.0, 25.0, (0.55, 0.25, 0.6, 1)),
)
CONTACT_MARGIN = 0.2  # how far inside touching distance the agent stops


def template(objects):
    return {"objects": objects}


def monster(name, radius, height, speed, health, damage, colour):
    stopping = round(radius + PLAYER_RADIUS - CONTACT_MARGIN, 3)
    body = {"id": 1, "name": name, "tag": "Ai", "layer": LAYER_MONSTER, "components": [
        {"type": "CapsuleCollider", "fields": {"radius": radius, "height": height, "center": [0, height / 2, 0]}},
        {"type": "NavMeshAgent", "fields": {"speed": speed, "stoppingDistance": stopping, "radius": radius,
                                            "height": height}},
        {"type": "Animator", "fields": {"controller": asset("Animators/Monster")}},
        {"id": 2, "type": "AudioSource", "fields": {"playOnAwake": False, "spatialBlend": 1}},
        {"type": "AiSystems", "fields": {
            "audioSource": ref(2), "damageSound": asset("Sounds/MonsterHit"),
            "deathSound": asset("Sounds/MonsterDeath"), "fxSound": asset("Sounds/MonsterBurst"),
            "speed": speed, "stoppingDistance": stopping, "maxHealth": health, "damage": damage,
            "dropItem": {"template": "Prefabs/ExperienceDrop"}, "deadFX": {"template": "Prefabs/DeathEffect"}}}]}
    model = {"id": 3, "name": "Model", "parent": 1, "layer": LAYER_MONSTER,
             "position": [0, height / 2, 0], "scale": [2 * radius, height / 2, 2 * radius],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "Capsule",
                                                                "materials": [asset("Materials/" + name)]}}]}
    return template([body, model]), {"type": "Material", "fields": {"color": list(colour)}}


def pickup(name, tag, mesh, material, scale, behaviour=None):
    components = [{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
                  {"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [asset("Materials/" + material)]}}]
    if behaviour is not None:
        components += [{"type": "AudioSource", "fields": {"clip": asset("Sounds/Pickup"), "playOnAwake": False}},
                       {"type": behaviour}]
    return template([{"id": 1, "name": name, "tag": tag, "layer": LAYER_PICKUP, "scale": [scale] * 3,
                      "components": components}])


def templates():
    out = {}
    for name, *values in MONSTERS:
        body, material = monster(name, *values)
        out["Prefabs/" + name + ".json"] = body
        out["Resources/Materials/" + name + ".json"] = material
    out["Prefabs/ExperienceDrop.json"] = pickup("ExperienceDrop", "score", "Sphere", "Experience", 0.3)
    out["Prefabs/HealthDrop.json"] = pickup("HealthDrop", "hp", "Sphere", "Health", 0.35)
    out["Prefabs/HealthPack.json"] = pickup("HealthPack", "Untagged", "Cube", "Health", 0.6, "AddHP")
    out["Prefabs/FreezePickup.json"] = pickup("FreezePickup", "Untagged", "Cylinder", "Freeze", 0.6, "TimeFreeze")
    out["Prefabs/DeathEffect.json"] = template([{"id": 1, "name": "DeathEffect", "components": [
        {"type": "ParticleSystem", "fields": {"loop": False, "duration": 0.5, "startLifetime": 0.8,
                                              "startSpeed": 3, "gravityModifier": 0.5, "rateOverTime": 0,
                                              "burstCount": 30, "shapeAngle": 60}}]}])
    out["Resources/Materials/Experience.json"] = {"type": "Material", "fields": {"color": [0.2, 0.8, 1, 1]}}
    out["Resources/Materials/Health.json"] = {"type": "Material", "fields": {"color": [0.9, 0.15, 0.2, 1]}}
    out["Resources/Materials/Freeze.json"] = {"type": "Material", "fields": {"color": [0.6, 0.85, 1, 1]}}
    out["Resources/Animators/Monster.json"] = {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Die", "type": "Bool"}],
        "states": [{"name": "Run", "loop": True}, {"name": "Attack", "length": 0.6},
                   {"name": "Die", "length": 1.5}],
        "transitions": [
            {"to": "Die", "conditions": [{"parameter": "Die", "mode": "If"}]},
            {"from": "Run", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
            {"from": "Attack", "to": "Run"}],
        "defaultState": "Run"}}
    voices = random.Random(SEED + 2)
    out["Resources/Sounds/MonsterHit.json"] = clip(growl(voices, 0.18, 160.0, 0.4))
    out["Resources/Sounds/MonsterDeath.json"] = clip(growl(voices, 0.6, 120.0, -0.6))
    out["Resources/Sounds/MonsterBurst.json"] = clip(thump(voices, 0.25, 60.0, 0.85, 14.0))
    out["Resources/Sounds/Pickup.json"] = clip(growl(voices, 0.12, 880.0, 0.5))
    return out


def files():
    rng = random.Random(SEED)
    waves = hill_waves(rng)
    heights = heightmap(waves)
    # The spawn point is the terrain's middle sample, so its height is exact.
    middle = HEIGHTMAP_RESOLUTION // 2
    ground = heights[middle * HEIGHTMAP_RESOLUTION + middle] * TERRAIN_SIZE[1]
    spawn_height = round(ground + 0.9, 3)

    out = {}
    out["Scenes/BuildList.json"] = {"scenes": BUILD_LIST}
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
        "parameters": [{"name": "Run", "type": "Bool"}, {"name": "Die", "type": "Bool"},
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
    out["Resources/Materials/Player.json"] = {"type": "Material", "fields": {"color": [0.25, 0.45, 0.85, 1]}}
    out["Resources/Materials/Rock.json"] = {"type": "Material", "fields": {"color": [0.5, 0.5, 0.52, 1]}}
    out["Resources/UI/Font.json"] = {"type": "Font", "fields": {"family": "DejaVu Sans", "size": 32}}
    sounds = random.Random(SEED + 1)
    out["Resources/Sounds/FootstepGrass.json"] = clip(thump(sounds, 0.14, 90.0, 0.55, 38.0))
    out["Resources/Sounds/FootstepSand.json"] = clip(thump(sounds, 0.16, 70.0, 0.75, 30.0))
    out["Resources/Sounds/FootstepStone.json"] = clip(thump(sounds, 0.10, 140.0, 0.35, 55.0))
    out["Resources/Sounds/Click.json"] = clip(click())
    out.update(templates())
    return out


def encode(path, document):
    # Bulky data files stay on one line; the scene and small assets are indented for review.
    if path.startswith("Resources/Terrains/Arena1") or path.startswith("Resources/Sounds/"):
        return json.dumps(document, separators=(",", ":")) + "\n"
    return json.dumps(document, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "game" / "Assets")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    differing = []
    for path, document in files().items():
        target = args.assets / path
        content = encode(path, document)
        if args.check:
            if not target.exists() or target.read_text(encoding="utf-8") != content:
                differing.append(path)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(content, encoding="utf-8")
    if differing:
        print("not what scripts/generate-scenes.py makes: " + ", ".join(differing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
