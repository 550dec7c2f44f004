"""The timed weapons on the first map: the six controllers on the player with their level tables and
spawn points, their projectiles, their HUD, the level-up panel with one card per weapon, and the
start offer with the interstitial glue."""

import math
import random

from scenegen.common import (LAYERS, LAYER_PLAYER, SEED, Scene, asset, call, clip, fill, image, prefab,
    rect, ref, template, text)
from scenegen.sounds import growl

LAYER_PROJECTILE = LAYERS.index("Projectile")

# Ids of the components and objects other modules bind to.
KNIFE, AXE, BOOM, THUNDER, FIRE, METEOR = 390, 391, 392, 393, 394, 395
KNIFE_SOUND = 396
WEAPON_CONTROL = 441
STOP_TIME = 442
PANEL_CLICK = 445
LEVEL_UP_PANEL = 400
START_OFFER_PANEL = 450

PLAYER = 10
PLAYER_CONTROLLER = 18
FIRST_PERSON_CAMERA = 15
THIRD_PERSON_CAMERA = 17
PAUSE_GAME = 91
CANVAS = 30

# Each table: (seconds before a volley, objects in it, seconds after each object). The knife owns its
# first entry from the start; the other weapons' first entry is the level not yet owned.
KNIFE_LEVELS = ((1.2, 1, 0.15), (1.0, 2, 0.15), (0.9, 2, 0.12), (0.8, 3, 0.12), (0.7, 3, 0.1), (0.6, 4, 0.1))
AXE_LEVELS = ((3.0, 0, 0.0), (2.5, 1, 0.2), (2.2, 2, 0.25), (2.0, 2, 0.2), (1.8, 3, 0.2), (1.5, 4, 0.15))
# The blade's tilt per level: flat at first, then thrown ever more on edge.
AXE_TILTS = ((0, 0, 0), (0, 0, 0), (0, 0, 30), (0, 0, 45), (0, 0, 60), (0, 0, 90))
BOOM_LEVELS = ((3.0, 0, 0.0), (3.0, 1, 0.3), (2.8, 2, 0.3), (2.5, 2, 0.25), (2.2, 3, 0.25), (2.0, 4, 0.2))
THUNDER_LEVELS = ((3.0, 0, 0.0), (3.0, 1, 0.2), (2.6, 2, 0.2), (2.3, 3, 0.15), (2.0, 4, 0.15), (1.6, 5, 0.1))
FIRE_LEVELS = ((4.0, 0, 0.0), (4.0, 1, 0.3), (3.6, 1, 0.3), (3.2, 2, 0.3), (2.8, 2, 0.25), (2.4, 3, 0.25))
METEOR_LEVELS = ((5.0, 0, 0.0), (5.0, 1, 0.4), (4.5, 2, 0.4), (4.0, 2, 0.3), (3.5, 3, 0.3), (3.0, 4, 0.25))

# The player's body is scaled twice in height, so local heights below are half the world ones.
GROUND_RING = (370, 8, 6.0, -0.45)   # first id, points, radius, local height: fire and thunder
SKY_RING = (380, 8, 7.0, 4.0)        # the meteors fall from 8 units above the player

# (slot name, controller id, icon colour, first object id); the slots sit in a row at the bottom.
SLOTS = (("Knife", KNIFE, (0.85, 0.88, 0.95, 1), 300), ("Axe", AXE, (0.75, 0.45, 0.2, 1), 310),
         ("Boomerang", BOOM, (0.95, 0.75, 0.15, 1), 320), ("Thunder", THUNDER, (0.55, 0.75, 1, 1), 330),
         ("Fire", FIRE, (1, 0.4, 0.1, 1), 340), ("Meteor", METEOR, (0.8, 0.3, 0.9, 1), 350))

# The level-up cards: (card name, caption, hint, controller id or None for the guns' unbound cards,
# pool, weight). The pools group the cards; only the weights decide the draw.
CARDS = (
    ("CardKnife", "Knife", "More knives, thrown faster", KNIFE, "commonWeapons", 30),
    ("CardAxe", "Axe", "Spinning axes ahead", AXE, "commonWeapons", 25),
    ("CardBoomerang", "Boomerang", "Curves out and comes back", BOOM, "commonWeapons", 25),
    ("CardMachineGun", "Machine gun", "A stream of bullets", None, "commonWeapons", 20),
    ("CardThunder", "Thunder", "Strikes around you", THUNDER, "rareWeapons", 15),
    ("CardFire", "Fire", "Burning ground around you", FIRE, "rareWeapons", 15),
    ("CardShotgun", "Shotgun", "Pellets in a spread", None, "rareWeapons", 15),
    ("CardMeteor", "Meteor", "Rocks from the sky", METEOR, "epicWeapons", 8),
    ("CardRocketLauncher", "Rocket launcher", "Rockets that burst", None, "epicWeapons", 8),
)
RARITY = {"commonWeapons": 0, "rareWeapons": 1, "epicWeapons": 2}
CARD_COLOURS = {"commonWeapons": (0.25, 0.35, 0.45, 1), "rareWeapons": (0.2, 0.4, 0.7, 1),
                "epicWeapons": (0.5, 0.25, 0.65, 1)}
FIRST_CARD = 410
FIRST_CARD_BUTTON = 470


def card_object(index):
    return FIRST_CARD + 3 * index


def card_button(index):
    return FIRST_CARD_BUTTON + index


def level_up_calls():
    """What the player's level table runs at every level-up: the weapon choice."""
    return [call(WEAPON_CONTROL, "OpenPanelLevelUP")]


def _levels(table, count_field, extra=None):
    entries = []
    for index, (wait, count, delay) in enumerate(table):
        entry = {"objectName": "Level " + str(index + 1), "timeToSpawn": wait, count_field: count, "delay": delay}
        if extra is not None:
            entry.update(extra(index))
        entries.append(entry)
    return entries


def _ring(first_id, points, radius, height):
    """(object id, local position) of points evenly round the player."""
    objects = []
    for i in range(points):
        angle = 2 * math.pi * i / points
        objects.append((first_id + i, [round(radius * math.sin(angle), 3) + 0.0, height,
                                       round(radius * math.cos(angle), 3) + 0.0]))
    return objects


def _slot_refs(slot_first):
    return {"levelText": ref(slot_first + 3), "maxText": ref(slot_first + 5), "crossObject": ref(slot_first + 6)}


def add_to_player(s: Scene):
    """The six controllers join the player's components; their spawn points become its children."""
    body = next(o for o in s.objects if o["id"] == PLAYER)
    slots = {name: first for name, _, _, first in SLOTS}
    ground = [ref(i) for i, _ in _ring(*GROUND_RING)]
    sky = [ref(i) for i, _ in _ring(*SKY_RING)]
    body["components"] += [
        {"id": KNIFE_SOUND, "type": "AudioSource", "fields": {"clip": asset("Sounds/KnifeThrow"), "playOnAwake": False}},
        {"id": KNIFE, "type": "KnifeController", "fields": {
            "knifePrefab": prefab("Prefabs/Knife"), "spawnPoint": ref(360), "audioSource": ref(KNIFE_SOUND),
            "firstPersonCamera": ref(FIRST_PERSON_CAMERA), "thirdPersonCamera": ref(THIRD_PERSON_CAMERA),
            # Low enough that a knife thrown at eye level meets the smallest monster.
            "verticalOffset": 0.9, "playerController": ref(PLAYER_CONTROLLER),
            "levels": _levels(KNIFE_LEVELS, "knifeCount"), **_slot_refs(slots["Knife"])}},
        {"id": AXE, "type": "AxeController", "fields": {
            "axePrefab": prefab("Prefabs/Axe"), "spawnPoint": ref(361), "imageAxe": ref(slots["Axe"] + 1),
            "levels": _levels(AXE_LEVELS, "axeCount", lambda i: {"spawnRotation": list(AXE_TILTS[i])}),
            **_slot_refs(slots["Axe"])}},
        {"id": BOOM, "type": "BoomControl", "fields": {
            "boomPrefab": prefab("Prefabs/Boomerang"), "spawnPoint": ref(362), "imageBoom": ref(slots["Boomerang"] + 1),
            "levels": _levels(BOOM_LEVELS, "knifeCount"), **_slot_refs(slots["Boomerang"])}},
    ]
    for controller, name, points, table in ((THUNDER, "Thunder", ground, THUNDER_LEVELS),
                                            (FIRE, "Fire", ground, FIRE_LEVELS),
                                            (METEOR, "Meteor", sky, METEOR_LEVELS)):
        body["components"].append({"id": controller, "type": name + "Control", "fields": {
            "thunderPrefab": prefab("Prefabs/" + ("FireZone" if name == "Fire" else name)), "spawnPoints": points,
            "imageThunder": ref(slots[name] + 1), "levels": _levels(table, "thunderCount"), **_slot_refs(slots[name])}})

    # The knife's point is re-aimed along the camera before each knife; the axe and the boomerang
    # leave from the chest along the player's facing.
    s.add(360, "KnifeSpawnPoint", [], parent=PLAYER, layer=LAYER_PLAYER, position=[0, 0.35, 0.3])
    s.add(361, "AxeSpawnPoint", [], parent=PLAYER, layer=LAYER_PLAYER, position=[0, 0.1, 0.7])
    s.add(362, "BoomerangSpawnPoint", [], parent=PLAYER, layer=LAYER_PLAYER, position=[0, 0.1, 0.7])
    for object_id, position in _ring(*GROUND_RING):
        s.add(object_id, "StrikePoint" + str(object_id - GROUND_RING[0]), [], parent=PLAYER, layer=LAYER_PLAYER,
              position=position)
    for object_id, position in _ring(*SKY_RING):
        # Turned to face straight down: the meteor's particles leave along its forward.
        s.add(object_id, "MeteorPoint" + str(object_id - SKY_RING[0]), [], parent=PLAYER, layer=LAYER_PLAYER,
              position=position, rotation=[90, 0, 0])


def hud(s: Scene):
    """A slot per timed weapon along the bottom: a toggle button holding the icon, level, max label and cross."""
    for index, (name, controller, colour, first) in enumerate(SLOTS):
        x = (index - (len(SLOTS) - 1) / 2) * 100
        s.ui(first, name + "Toggle", [rect((0.5, 0), (0.5, 0), (90, 90), (x, 60)), image((0, 0, 0, 0.45)),
                                      {"id": first + 7, "type": "Button", "fields": {"onClick": [
                                          call(controller, "Toogle")]}}], parent=CANVAS)
        s.ui(first + 1, name + "Icon", [rect((0.5, 0.5), (0.5, 0.5), (64, 64), (0, 4)),
                                        image(colour, raycast=False)], parent=first)
        s.ui(first + 2, name + "LevelText", [rect((1, 0), (1, 0), (40, 30), (-4, 2), pivot=(1, 0)),
                                             text("0", 24, "LowerRight", component_id=first + 3)], parent=first)
        s.ui(first + 4, name + "Max", [rect((0.5, 1), (0.5, 1), (90, 24), (0, -2), pivot=(0.5, 1)),
                                       text("MAX", 20, component_id=first + 5)], parent=first, active=False)
        s.ui(first + 6, name + "Cross", [fill(), image((0.9, 0.1, 0.1, 0.55), raycast=False)], parent=first,
             active=False)
        s.ui(first + 8, name + "CrossMark", [fill(), text("X", 56)], parent=first + 6)


def level_up_panel(s: Scene):
    """The weapon choice: nine cards in a grid, of which the draw shows two."""
    s.ui(LEVEL_UP_PANEL, "LevelUpPanel", [fill(), image((0, 0, 0, 0.65))], parent=CANVAS, active=False)
    s.ui(401, "LevelUpTitle", [rect((0.5, 0.5), (0.5, 0.5), (700, 60), (0, 215)), text("Level up! Choose a weapon", 40)],
         parent=LEVEL_UP_PANEL)
    for index, (name, caption, hint, controller, pool, _) in enumerate(CARDS):
        column, row = index % 3, index // 3
        calls = [] if controller is None else [call(PANEL_CLICK, "Play"), call(controller, "LevelUp"),
                                               call(WEAPON_CONTROL, "ClosePanelLevelUP")]
        card = card_object(index)
        # The grid fits a 960-pixel-wide screen.
        s.ui(card, name, [rect((0.5, 0.5), (0.5, 0.5), (300, 110), ((column - 1) * 315, 110 - row * 125)),
                          image(CARD_COLOURS[pool]),
                          {"id": card_button(index), "type": "Button", "fields": {"onClick": calls}}],
             parent=LEVEL_UP_PANEL)
        s.ui(card + 1, name + "Caption", [rect((0, 0.5), (1, 1), (0, 0), (0, 0)), text(caption, 30)], parent=card)
        s.ui(card + 2, name + "Hint", [rect((0, 0), (1, 0.5), (0, 0), (0, 0)), text(hint, 20)], parent=card)


def bind_card(s: Scene, name, calls):
    """Binds a gun's card: its operations, then the click and the panel's closing."""
    index = next(i for i, card in enumerate(CARDS) if card[0] == name)
    button = next(c for o in s.objects if o["id"] == card_object(index) for c in o["components"]
                  if c.get("id") == card_button(index))
    button["fields"]["onClick"] = [call(PANEL_CLICK, "Play")] + list(calls) + [call(WEAPON_CONTROL, "ClosePanelLevelUP")]


def start_offer(s: Scene):
    """The run's first screen: a free weapon pick for a rewarded video, or straight into the run."""
    middle = ((0.5, 0.5), (0.5, 0.5))
    s.ui(START_OFFER_PANEL, "StartOfferPanel", [fill(), image((0, 0, 0, 0.7))], parent=CANVAS)
    s.ui(451, "StartOfferTitle", [rect(*middle, (700, 60), (0, 150)), text("A free weapon?", 48)], parent=START_OFFER_PANEL)
    s.ui(452, "StartOfferText", [rect(*middle, (700, 50), (0, 80)),
                                 text("Watch a short video and pick a weapon before the run", 28)],
         parent=START_OFFER_PANEL)
    for first, name, caption, colour, operation, y in ((453, "StartOfferWatch", "Watch", (0.2, 0.6, 0.3, 1), "RewardHP", -10),
                                                        (457, "StartOfferNo", "No, thanks", (0.45, 0.45, 0.5, 1), "No",
                                                         -110)):
        s.ui(first, name, [rect(*middle, (360, 80), (0, y)), image(colour),
                           {"id": first + 1, "type": "Button", "fields": {"onClick": [
                               call(PANEL_CLICK, "Play"), call(STOP_TIME, operation)]}}], parent=START_OFFER_PANEL)
        s.ui(first + 3, name + "Caption", [fill(), text(caption, 32)], parent=first)


def managers(s: Scene):
    """The choice, the offer and the interstitials: an interstitial at the map's start if one is loaded,
    and the game held still while any interstitial is on screen."""
    pools = {pool: [] for pool in RARITY}
    for index, (name, caption, _, _, pool, weight) in enumerate(CARDS):
        pools[pool].append({"name": caption, "weaponObject": ref(card_object(index)), "rarity": RARITY[pool],
                            "dropChance": weight})
    s.add(440, "WeaponsManager", [
        {"id": PANEL_CLICK, "type": "AudioSource", "fields": {"clip": asset("Sounds/Click"), "playOnAwake": False}},
        {"id": WEAPON_CONTROL, "type": "WeaponControl", "fields": {
            "panelLevelUP": ref(LEVEL_UP_PANEL), "pauseGame": ref(PAUSE_GAME), **pools}},
        {"id": STOP_TIME, "type": "StopTime", "fields": {
            "pause": ref(PAUSE_GAME), "panelStartADS": ref(START_OFFER_PANEL), "weaponControl": ref(WEAPON_CONTROL),
            "player": ref(PLAYER_CONTROLLER)}},
        {"id": 443, "type": "ShowADS"},
        {"id": 444, "type": "ShowADSLevelUP"},
    ])


def add_to_scene(s: Scene):
    level_up_panel(s)
    start_offer(s)
    managers(s)


def _projectile(name, collider, behaviour, mesh, scale, material, extra=()):
    """A trigger on the projectile layer with a kinematic body, so that it reports touching monsters,
    which have none. Its model is its first child, which the axe's controller turns."""
    root = {"id": 1, "name": name, "layer": LAYER_PROJECTILE, "components": [
        collider, {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}, behaviour, *extra]}
    model = {"id": 2, "name": "Model", "parent": 1, "layer": LAYER_PROJECTILE, "scale": list(scale),
             "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [asset("Materials/" + material)]}}]}
    return template([root, model])


def files():
    out = {}
    out["Prefabs/Knife.json"] = _projectile(
        "Knife", {"type": "BoxCollider", "fields": {"size": [0.2, 0.2, 0.6], "isTrigger": True}},
        {"type": "Knife", "fields": {"speed": 18, "damage": 20}}, "Cube", (0.08, 0.08, 0.55), "Knife")
    out["Prefabs/Axe.json"] = _projectile(
        "Axe", {"type": "BoxCollider", "fields": {"size": [0.9, 0.9, 0.9], "isTrigger": True}},
        {"type": "Axe", "fields": {"speed": 12, "rotationSpeed": 540, "damage": 30}}, "Cube", (0.7, 0.12, 0.45), "Axe")
    out["Prefabs/Boomerang.json"] = _projectile(
        "Boomerang", {"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
        {"type": "Boomerang", "fields": {"speed": 12, "rotationAxis": [0, 1, 0], "rotationSpeed": 720, "damage": 30}},
        "Cube", (0.9, 0.08, 0.25), "Boomerang")
    # The zone and the strike end by their timers; the zone burns for every physics step a
    # monster stands in it.
    out["Prefabs/FireZone.json"] = _projectile(
        "FireZone", {"type": "BoxCollider", "fields": {"size": [3, 2, 3], "isTrigger": True}}, {"type": "Fire"},
        "Cylinder", (3, 0.05, 3), "Fire", extra=[{"type": "DestroyObj", "fields": {"destroyTime": 3}}])
    out["Prefabs/Thunder.json"] = _projectile(
        "Thunder", {"type": "BoxCollider", "fields": {"size": [1.6, 6, 1.6], "center": [0, 2, 0], "isTrigger": True}},
        {"type": "Thunder"}, "Cylinder", (0.25, 3, 0.25), "Thunder",
        extra=[{"type": "DestroyObj", "fields": {"destroyTime": 0.5}}])
    out["Prefabs/Meteor.json"] = template([
        {"id": 1, "name": "Meteor", "layer": LAYER_PROJECTILE, "components": [
            {"type": "ParticleSystem", "fields": {"loop": False, "duration": 0.3, "startLifetime": 2.5, "startSpeed": 6,
                                                  "gravityModifier": 1, "rateOverTime": 0, "burstCount": 12,
                                                  "shapeAngle": 12, "collisionEnabled": True,
                                                  "collidesWith": ["Monster", "Ground"]}},
            {"type": "Meteor"},
            {"type": "DestroyObj", "fields": {"destroyTime": 3}}]},
        {"id": 2, "name": "Glow", "parent": 1, "layer": LAYER_PROJECTILE, "scale": [1.2, 1.2, 1.2], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [asset("Materials/Meteor")]}}]}])
    for name, colour in (("Knife", (0.9, 0.92, 1, 1)), ("Axe", (0.85, 0.5, 0.2, 1)), ("Boomerang", (1, 0.8, 0.1, 1)),
                         ("Fire", (1, 0.35, 0.05, 1)), ("Thunder", (0.7, 0.85, 1, 1)), ("Meteor", (1, 0.45, 0.2, 1))):
        out["Resources/Materials/" + name + ".json"] = {"type": "Material", "fields": {"color": list(colour)}}
    out["Resources/Sounds/KnifeThrow.json"] = clip(growl(random.Random(SEED + 30), 0.1, 1400.0, -0.5))
    return out
