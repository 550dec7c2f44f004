"""The machine gun, the shotgun and the rocket launcher: the weapons under the first-person camera
with their level tables, the HUD that shows their levels, what they fire (bullets, pellets,
rockets) and the effects those leave (flashes, shells, impacts, explosions)."""

import random

from scenegen import weapons
from scenegen.common import LAYERS, SEED, asset, call, clip, image, prefab, rect, ref, template, text
from scenegen.sounds import thump

LAYER_PROJECTILE = LAYERS.index("Projectile")

# Ids of the components that the level-up cards bind to.
MACHINE_GUN = 502
SHOTGUN = 512
ROCKET_LAUNCHER = 522

# Level 0 is a weapon not yet owned; each later row is one card pick.
MACHINE_GUN_LEVELS = [{"fireRate": rate} for rate in (0.3, 0.3, 0.24, 0.19, 0.15, 0.11)]
SHOTGUN_LEVELS = [{"timeBetweenShots": between, "reloadTime": reload, "timeBeforeReload": before}
                  for between, reload, before in ((0.3, 2.5, 0.6), (0.3, 2.5, 0.6), (0.25, 2.1, 0.5),
                                                  (0.22, 1.8, 0.45), (0.2, 1.5, 0.4), (0.18, 1.2, 0.3))]
ROCKET_LAUNCHER_LEVELS = [{"fireRate": rate} for rate in (3.0, 3.0, 2.5, 2.0, 1.6, 1.2)]

# A bullet's push lasts one physics step of 0.02 s: force 150 on 0.05 kg leaves it at 60 m/s.
BULLET_MASS = 0.05
# The guns fire from eye height: tilted down this far (degrees), their shots cross the height of
# the smallest monster from about 7 m on and reach the ground at about 25 m. The rockets come down
# at about 18 m, so those that meet no monster on the way still burst among the crowd.
AIM_DOWN = 3
ROCKET_AIM_DOWN = 5
# Each spread barrel turns its pellet this far off the centre line (yaw, pitch in degrees).
SPREAD = ((-7, 0), (7, 0), (-3.5, -4), (3.5, -4))


def _model(object_id, name, parent, mesh, material, scale, position=(0, 0, 0), rotation=(0, 0, 0), **extra):
    return {"id": object_id, "name": name, "parent": parent, "position": list(position),
            "rotation": list(rotation), "scale": list(scale), **extra,
            "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh, "materials": [asset("Materials/" + material)]}}]}


def _controller(s):
    """The fields of the scene's player controller."""
    for entry in s.objects:
        for component in entry["components"]:
            if component["type"] == "PlayerController":
                return component["fields"]
    raise LookupError("the player comes before its weapons")


def _add(s, entry):
    s.objects.append(entry)


def add_to_player(s, camera, player_source):
    """The three weapons under the first-person camera, so they aim where the player looks. The
    guns' sources are added at run time and take the output of `player_source`; the launcher
    plays its shots through that source itself."""
    # The camera's parent is the player, twice as tall as wide: this mount undoes the stretch. The
    # player's controller moves it to the body in the third-person view, where that camera is off.
    s.add(500, "Guns", [], parent=camera, scale=[1, 0.5, 1])
    _controller(s).setdefault("weapons", []).append(ref(500))

    s.add(501, "MachineGun", [
        {"id": MACHINE_GUN, "type": "MachineGunProjectileSystem", "fields": {
            "spawnLocator": ref(507), "spawnLocatorMuzzleFlare": ref(507), "barrelTransform": ref(506),
            "currentLevelText": ref(602), "rotationSpeed": 1000,
            "gunSetup": {"projectilePrefab": prefab("Prefabs/Bullet"), "muzzleFlare": prefab("Prefabs/MuzzleFlare"),
                         "minForce": 140, "maxForce": 160},
            "weaponLevels": MACHINE_GUN_LEVELS, "weaponImage": ref(600), "maxLevelObject": ref(603),
            "audioSource": ref(player_source),
            "shootSounds": [asset("Sounds/MachineGunShot1"), asset("Sounds/MachineGunShot2")],
            "weaponAnimator": ref(503)}},
        {"id": 503, "type": "Animator", "fields": {"controller": asset("Animators/Gun")}},
    ], parent=500, position=[0.34, -0.23, 0.4])
    # Held low at the sides and short, so that the view stays clear.
    _add(s, _model(504, "Body", 501, "Cube", "GunMetal", (0.06, 0.06, 0.18)))
    # The barrel spins about its own X axis, so the mount turns that axis forward.
    s.add(505, "BarrelMount", [], parent=501, position=[0, 0, 0.09], rotation=[0, -90, 0])
    _add(s, _model(506, "Barrel", 505, "Cube", "GunMetal", (0.16, 0.035, 0.014), position=(0.08, 0, 0)))
    s.add(507, "Muzzle", [], parent=501, position=[0, 0, 0.27], rotation=[AIM_DOWN, 0, 0])

    s.add(510, "Shotgun", [
        {"id": SHOTGUN, "type": "ShotgunProjectileSystem", "fields": {
            "spawnLocator": ref(515), "spawnLocatorMuzzleFlare": ref(515), "shellLocator": ref(520),
            "shotgunLocator": [ref(516 + i) for i in range(len(SPREAD))], "currentLevelText": ref(612),
            "shotgunSetup": {"projectilePrefab": prefab("Prefabs/Pellet"), "muzzleFlare": prefab("Prefabs/MuzzleFlare"),
                             "shellPrefab": prefab("Prefabs/Shell"), "minForce": 100, "maxForce": 125},
            "weaponLevels": SHOTGUN_LEVELS, "weaponImage": ref(610), "maxLevelObject": ref(613),
            "audioSource": ref(player_source),
            "shootSound": asset("Sounds/ShotgunShot"), "reloadSound": asset("Sounds/ShotgunReload"),
            "weaponAnimator": ref(513)}},
        {"id": 513, "type": "Animator", "fields": {"controller": asset("Animators/Gun")}},
    ], parent=500, position=[-0.34, -0.24, 0.4])
    _add(s, _model(514, "Body", 510, "Cube", "Wood", (0.055, 0.065, 0.18)))
    _add(s, _model(508, "Barrel", 510, "Cylinder", "GunMetal", (0.04, 0.09, 0.04), position=(0, 0.018, 0.17),
                   rotation=(90, 0, 0)))
    s.add(515, "Muzzle", [], parent=510, position=[0, 0.018, 0.28], rotation=[AIM_DOWN, 0, 0])
    for i, (yaw, pitch) in enumerate(SPREAD):
        s.add(516 + i, "Spread" + str(i + 1), [], parent=510, position=[0, 0.018, 0.28],
              rotation=[AIM_DOWN + pitch, yaw, 0])
    # Shells fly out along this point's right.
    s.add(520, "ShellPort", [], parent=510, position=[0.035, 0.03, 0.03])

    # Over the left shoulder, clear of the machine gun and of the weapon column at the right.
    s.add(521, "RocketLauncher", [
        {"id": ROCKET_LAUNCHER, "type": "RPGSystem", "fields": {
            "rocketInPlace": ref(524), "rocketPrefab": prefab("Prefabs/Rocket"),
            "explosionPrefab": prefab("Prefabs/Explosion"), "spawnPoint": ref(525), "currentLevelText": ref(622),
            "rocketSpeed": 20, "explosionRadius": 5, "explosionDamage": 60,
            "weaponLevels": ROCKET_LAUNCHER_LEVELS, "weaponImage": ref(620), "maxLevelObject": ref(623),
            "audioSource": ref(player_source), "shootSounds": [asset("Sounds/RocketLaunch")]}},
    ], parent=500, position=[-0.4, -0.06, 0.45])
    _add(s, _model(523, "Tube", 521, "Cylinder", "Olive", (0.06, 0.15, 0.06), rotation=(90, 0, 0)))
    _add(s, _model(524, "RocketInPlace", 521, "Sphere", "Rocket", (0.05, 0.05, 0.08), position=(0, 0, 0.15)))
    s.add(525, "LaunchPoint", [], parent=521, position=[0, 0, 0.45], rotation=[ROCKET_AIM_DOWN, 0, 0])


def hud(s, canvas):
    """Each weapon's icon, level and max label, in a column at the right edge under the record
    texts and above the machine gun; the max label sits left of its icon to keep the column short."""
    for base, caption in ((600, "MG"), (610, "SG"), (620, "RL")):
        y = -222 - (base - 600) * 7
        anchor = ((1, 1), (1, 1))
        s.ui(base, caption + "Icon", [rect(*anchor, (60, 60), (-110, y), pivot=(1, 0.5)),
                                      image((0.15, 0.15, 0.15, 0.7), raycast=False)], parent=canvas)
        s.ui(base + 4, caption + "Caption", [rect((0, 0), (1, 1), (0, 0), (0, 0)), text(caption, 26)], parent=base)
        s.ui(base + 1, caption + "Level", [rect(*anchor, (70, 64), (-30, y), pivot=(1, 0.5)),
                                           text("0", 32, "MiddleRight", component_id=base + 2)], parent=canvas)
        s.ui(base + 3, caption + "Max", [rect((0, 0.5), (0, 0.5), (56, 24), (-32, 0)),
                                         text("MAX", 20)], parent=base, active=False)


def bind_cards(s):
    """Each gun's level-up card raises it."""
    for card, gun in (("CardMachineGun", MACHINE_GUN), ("CardShotgun", SHOTGUN), ("CardRocketLauncher", ROCKET_LAUNCHER)):
        weapons.bind_card(s, card, [call(gun, "IncreaseLevel")])


def _projectile(name, radius, length, damage, life, material):
    """A bullet or pellet: a dynamic body without gravity that the exploding projectile hurts and
    ends with, and a bounded life for one that hits nothing."""
    return template([
        {"id": 1, "name": name, "layer": LAYER_PROJECTILE, "components": [
            {"type": "SphereCollider", "fields": {"radius": radius}},
            {"type": "Rigidbody", "fields": {"mass": BULLET_MASS, "useGravity": False}},
            {"type": "ECExplodingProjectile", "fields": {"impactPrefab": prefab("Prefabs/BulletImpact"),
                                                         "damageAmount": damage}},
            {"type": "DestroyObj", "fields": {"destroyTime": life}}]},
        _model(2, "Model", 1, "Sphere", material, (2 * radius, 2 * radius, length), layer=LAYER_PROJECTILE)])


def _burst(name, count, lifetime, speed, angle, gravity, life, flash=None):
    """A one-shot effect tagged "FX", so bodies that touch it pass through unharmed."""
    objects = [{"id": 1, "name": name, "tag": "FX", "components": [
        {"type": "ParticleSystem", "fields": {"loop": False, "duration": 0.1, "startLifetime": lifetime,
                                              "startSpeed": speed, "gravityModifier": gravity, "rateOverTime": 0,
                                              "burstCount": count, "shapeAngle": angle}},
        {"type": "DestroyObj", "fields": {"destroyTime": life}}]}]
    if flash is not None:
        material, size = flash
        objects.append(_model(2, "Flash", 1, "Sphere", material, (size, size, size), tag="FX"))
    return template(objects)


def files():
    out = {
        "Prefabs/Bullet.json": _projectile("Bullet", 0.06, 0.3, 14, 1.5, "Tracer"),
        "Prefabs/Pellet.json": _projectile("Pellet", 0.05, 0.12, 9, 0.8, "Tracer"),
        "Prefabs/MuzzleFlare.json": _burst("MuzzleFlare", 6, 0.08, 2, 20, 0, 0.15, ("Flash", 0.16)),
        "Prefabs/BulletImpact.json": _burst("BulletImpact", 10, 0.3, 3, 40, 1, 0.5),
        "Prefabs/Explosion.json": _burst("Explosion", 60, 0.8, 9, 180, 0.3, 2.0, ("Fireball", 3.0)),
    }
    out["Prefabs/Shell.json"] = template([
        {"id": 1, "name": "Shell", "tag": "FX", "layer": LAYER_PROJECTILE, "components": [
            {"type": "BoxCollider", "fields": {"size": [0.05, 0.1, 0.05]}},
            # Heavy for its size: the shotgun's kick of 2 to 3 then sends it off at a few metres a second.
            {"type": "Rigidbody", "fields": {"mass": 0.8}},
            {"type": "DestroyObj", "fields": {"destroyTime": 2}}]},
        _model(2, "Model", 1, "Cylinder", "Brass", (0.05, 0.05, 0.05), tag="FX", layer=LAYER_PROJECTILE)])
    # The launcher adds the flight and the explosion; the template gives the body, a collider that
    # touches what is in front of it, and a life bounded for a rocket that meets nothing.
    out["Prefabs/Rocket.json"] = template([
        {"id": 1, "name": "Rocket", "layer": LAYER_PROJECTILE, "components": [
            {"type": "CapsuleCollider", "fields": {"radius": 0.12, "height": 0.6, "direction": 2}},
            {"type": "Rigidbody", "fields": {"mass": 1, "useGravity": False}},
            {"type": "DestroyObj", "fields": {"destroyTime": 5}}]},
        _model(2, "Model", 1, "Cylinder", "Rocket", (0.2, 0.3, 0.2), rotation=(90, 0, 0), layer=LAYER_PROJECTILE),
        {"id": 3, "name": "Trail", "parent": 1, "tag": "FX", "position": [0, 0, -0.35], "components": [
            {"type": "ParticleSystem", "fields": {"loop": True, "duration": 1, "startLifetime": 0.3,
                                                  "startSpeed": 1, "rateOverTime": 40, "shapeAngle": 15}}]}])

    out["Resources/Animators/Gun.json"] = {"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "Reload", "type": "Trigger"}],
        "states": [{"name": "Idle", "loop": True}, {"name": "Shoot", "length": 0.1},
                   {"name": "Reload", "length": 1.0}],
        "transitions": [
            {"to": "Shoot", "conditions": [{"parameter": "Shoot", "mode": "If"}]},
            {"to": "Reload", "conditions": [{"parameter": "Reload", "mode": "If"}]},
            {"from": "Shoot", "to": "Idle"},
            {"from": "Reload", "to": "Idle"}],
        "defaultState": "Idle"}}
    for name, colour in (("GunMetal", (0.22, 0.23, 0.26, 1)), ("Wood", (0.42, 0.26, 0.14, 1)),
                         ("Olive", (0.3, 0.36, 0.2, 1)), ("Rocket", (0.75, 0.2, 0.15, 1)),
                         ("Brass", (0.85, 0.65, 0.2, 1)), ("Tracer", (1, 0.9, 0.3, 1)),
                         ("Flash", (1, 0.8, 0.4, 1)), ("Fireball", (1, 0.45, 0.1, 1))):
        out["Resources/Materials/" + name + ".json"] = {"type": "Material", "fields": {"color": list(colour)}}
    shots = random.Random(SEED + 5)
    out["Resources/Sounds/MachineGunShot1.json"] = clip(thump(shots, 0.09, 180.0, 0.8, 45.0))
    out["Resources/Sounds/MachineGunShot2.json"] = clip(thump(shots, 0.09, 165.0, 0.8, 45.0))
    out["Resources/Sounds/ShotgunShot.json"] = clip(thump(shots, 0.25, 90.0, 0.9, 18.0))
    out["Resources/Sounds/ShotgunReload.json"] = clip(thump(shots, 0.12, 600.0, 0.3, 30.0))
    out["Resources/Sounds/RocketLaunch.json"] = clip(thump(shots, 0.4, 60.0, 0.7, 8.0))
    return out
