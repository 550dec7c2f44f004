"""The second map: the first map's player, HUD, panels and managers over hills of its own, with
rockier scenery and a harder spawn table."""

import random

from scenegen import arena
from scenegen.common import SEED, asset, prefab, rounded
from scenegen.terrain import (ALPHAMAP_SIZE, HEIGHTMAP_RESOLUTION, TERRAIN_ORIGIN, TERRAIN_SIZE, alphamap, height_at, heightmap,
    hill_waves)

NAME = "Arena2"
TERRAIN = "Terrains/" + NAME
# Medium monsters from the start, packs sooner, and big ones that come back faster.
SPAWN_LEVELS = (
    ("Start", [("Small", ["MonsterSmall"], 3, 5, 20, 40, 15), ("Medium", ["MonsterMedium"], 1, 2, 24, 42, 30)]),
    ("Pack", [("Pack", ["MonsterSmall", "MonsterMedium"], 3, 5, 20, 38, 20)]),
    ("Big", [("Big", ["MonsterBig"], 1, 3, 25, 45, 35)]),
    ("Swarm", [("Swarm", ["MonsterSmall", "MonsterMedium", "MonsterBig"], 5, 8, 20, 40, 12)]),
)
# A field of boulders with few trees and more health packs among them.
SCENERY = (
    ("Rocks", "Boulder", 60, 80, (1.0, 0.5, 1.0), (3.5, 2.0, 3.5), 0.0),
    ("Trees", "Tree", 10, 20, (0.9, 0.9, 0.9), (1.4, 1.7, 1.4), 0.0),
    ("Health packs", "HealthPack", 6, 9, (0.6, 0.6, 0.6), (0.6, 0.6, 0.6), 0.6),
)


def spawn_levels():
    return [{"levelName": level, "isActive": False, "activeMonsterClasses": [
        {"className": name, "monsterPrefabs": [prefab("Prefabs/" + t) for t in kinds],
         "minSpawnCount": low, "maxSpawnCount": high, "minSpawnDistance": near, "maxSpawnDistance": far,
         "offsetY": 0, "respawnTime": respawn}
        for name, kinds, low, high, near, far, respawn in classes]} for level, classes in SPAWN_LEVELS]


def spawn_objects():
    return [{"objectName": label, "prefab": prefab("Prefabs/" + name), "minCount": low, "maxCount": high,
             "offsetY": lift, "minScale": list(smallest), "maxScale": list(largest), "randomRotationY": True}
            for label, name, low, high, smallest, largest, lift in SCENERY]


def retarget(document):
    """Points the first map's scene at this map's terrain, scenery and spawn table."""
    for entry in document["objects"]:
        for component in entry["components"]:
            fields = component.get("fields", {})
            if fields.get("terrainData") == asset("Terrains/Arena1"):
                fields["terrainData"] = asset(TERRAIN)
            if component["type"] == "TerrainGenerator":
                fields["spawnObjects"] = spawn_objects()
            if component["type"] == "MonstersSpawnSystem":
                fields["spawnLevels"] = spawn_levels()
    return document


def files():
    waves = hill_waves(random.Random(SEED + 2))
    heights = heightmap(waves)
    middle = HEIGHTMAP_RESOLUTION // 2
    spawn_height = round(heights[middle * HEIGHTMAP_RESOLUTION + middle] * TERRAIN_SIZE[1] + 0.9, 3)
    rock_height = round(height_at(waves, arena.ROCK[0] - TERRAIN_ORIGIN[0], arena.ROCK[1] - TERRAIN_ORIGIN[2])
                        * TERRAIN_SIZE[1], 3)
    return {
        "Scenes/" + NAME + ".json": retarget(arena.scene(spawn_height, rock_height)),
        "Resources/" + TERRAIN + ".json": {"type": "TerrainData", "fields": {
            "size": list(TERRAIN_SIZE),
            "heightmap": {"resolution": HEIGHTMAP_RESOLUTION, "heights": rounded(heights, 5)},
            "alphamap": {"width": ALPHAMAP_SIZE, "height": ALPHAMAP_SIZE, "layers": 2,
                         "weights": rounded(alphamap(waves), 3)},
            "terrainLayers": [asset("Terrains/Grass"), asset("Terrains/Sand")]}},
    }
