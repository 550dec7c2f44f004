"""The object templates the map creates at run time: monsters, drops, pickups, the death effect,
the scenery and the leaderboard's row."""

import random

from scenegen.common import (LAYER_GROUND, LAYER_MONSTER, LAYER_PICKUP, LAYER_UI, PLAYER_RADIUS, SEED, asset, clip, prefab, rect,
    ref, template, text)
from scenegen.sounds import growl, thump


# (name, body radius, body height, speed, health, damage, colour, drop). The agent stops short of
# the sum of its radius and the player's, so a monster chasing a still player touches it. The many
# small ones bring experience, the medium ones health, the rare big ones a freeze.
MONSTERS = (
    ("MonsterSmall", 0.3, 1.0, 5.0, 40.0, 5.0, (0.85, 0.75, 0.2, 1), "ExperienceDrop"),
    ("MonsterMedium", 0.5, 1.8, 3.5, 100.0, 10.0, (0.2, 0.7, 0.75, 1), "HealthDrop"),
    ("MonsterBig", 0.9, 3.0, 2.2, 300.0, 25.0, (0.55, 0.25, 0.6, 1), "FreezePickup"),
)
CONTACT_MARGIN = 0.2  # how far inside touching distance the agent stops


def monster(name, radius, height, speed, health, damage, colour, drop):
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
            "dropItem": prefab("Prefabs/" + drop), "deadFX": prefab("Prefabs/DeathEffect")}}]}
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


def files():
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
                                              "burstCount": 30, "shapeAngle": 60}},
        {"type": "DestroyObj", "fields": {"destroyTime": 1.5}}]}])  # gone once the last particle has faded
    out.update(scenery())
    out["Prefabs/LeaderRow.json"] = leader_row()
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
    player_voice = random.Random(SEED + 3)
    out["Resources/Sounds/PlayerHurt.json"] = clip(growl(player_voice, 0.2, 220.0, -0.3))
    out["Resources/Sounds/LevelUp.json"] = clip(growl(player_voice, 0.35, 520.0, 1.0))
    return out


def scenery():
    """What the terrain generator scatters: rocks to stand on and trees to run around."""
    out = {}
    out["Prefabs/Boulder.json"] = template([{"id": 1, "name": "Boulder", "tag": "Rock", "layer": LAYER_GROUND,
                                            "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
        {"type": "MeshRenderer", "fields": {"mesh": "Cube", "materials": [asset("Materials/Rock")]}}]}])
    out["Prefabs/Tree.json"] = template([
        {"id": 1, "name": "Tree", "components": [
            {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 3.6, "center": [0, 1.8, 0]}}]},
        {"id": 2, "name": "Trunk", "parent": 1, "position": [0, 1.5, 0], "scale": [0.4, 1.5, 0.4], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Cylinder", "materials": [asset("Materials/Trunk")]}}]},
        {"id": 3, "name": "Crown", "parent": 1, "position": [0, 4, 0], "scale": [2.4, 2.4, 2.4], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "Sphere", "materials": [asset("Materials/Leaves")]}}]}])
    out["Resources/Materials/Trunk.json"] = {"type": "Material", "fields": {"color": [0.45, 0.3, 0.18, 1]}}
    out["Resources/Materials/Leaves.json"] = {"type": "Material", "fields": {"color": [0.18, 0.45, 0.2, 1]}}
    return out


def leader_row():
    """One row of the leaderboard: position, name and score side by side."""
    def cell(object_id, name, anchor_min, anchor_max, alignment):
        return {"id": object_id, "name": name, "parent": 1, "layer": LAYER_UI, "components": [
            rect(anchor_min, anchor_max, (0, 0), (0, 0)), text("", 28, alignment)]}
    return template([
        {"id": 1, "name": "LeaderRow", "layer": LAYER_UI, "components": [rect((0, 1), (1, 1), (0, 36), (0, 0))]},
        cell(2, "Position", (0, 0), (0.15, 1), "MiddleLeft"),
        cell(3, "PlayerName", (0.15, 0), (0.75, 1), "MiddleLeft"),
        cell(4, "Score", (0.75, 0), (1, 1), "MiddleRight")])
