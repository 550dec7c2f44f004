"""What every generated file shares: the project's layers, the seed, and small builders for
scene entries (references, UI rectangles, texts, images) and for the scene's object list."""

SEED = 20261227
# The scenes in play order; the first is where the game starts.
BUILD_LIST = ["Boot", "Menu", "Arena1", "Arena2"]
MENU = "Menu"
# Every source plays through this mixer, whose volume the menu's sound switch sets.
MIXER = "Audio/Mixer"
MIXER_VOLUME = "MasterVolume"
SAMPLE_RATE = 22050
LAYERS = ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
          "Ground", "Player", "Monster", "Projectile", "Pickup"]


LAYER_GROUND = LAYERS.index("Ground")
LAYER_PLAYER = LAYERS.index("Player")
LAYER_UI = LAYERS.index("UI")
LAYER_MONSTER = LAYERS.index("Monster")
LAYER_PICKUP = LAYERS.index("Pickup")
# A drop left where a monster died does not bump the monsters still standing there.
IGNORED_COLLISIONS = [["Monster", "Pickup"],
                      # Projectiles leave through the player and pass the drops and one another.
                      ["Projectile", "Player"], ["Projectile", "Pickup"], ["Projectile", "Projectile"]]
PLAYER_RADIUS = 0.4
FREEZE_ROTATION = 112  # the body stays upright; only the movement turns it


def rounded(values, digits=4):
    return [round(v, digits) + 0.0 for v in values]


def clip(samples):
    return {"type": "AudioClip", "fields": {"frequency": SAMPLE_RATE, "channels": 1, "samples": samples}}


def asset(path):
    return {"asset": path}


def ref(object_id):
    return {"ref": object_id}


def prefab(path):
    return {"template": path}


def call(target, operation, arg=None):
    entry = {"target": target, "operation": operation}
    if arg is not None:
        entry["arg"] = arg
    return entry


def rect(anchor_min, anchor_max, size, position, pivot=(0.5, 0.5), component_id=None):
    component = {"type": "RectTransform", "fields": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                                                     "pivot": list(pivot), "sizeDelta": list(size),
                                                     "anchoredPosition": list(position)}}
    if component_id is not None:
        component["id"] = component_id
    return component


def fill():
    return rect((0, 0), (1, 1), (0, 0), (0, 0))


def text(value, size, alignment="MiddleCenter", component_id=None):
    component = {"type": "Text", "fields": {"text": value, "fontSize": size, "font": asset("UI/Font"),
                                            "alignment": alignment, "color": [1, 1, 1, 1], "raycastTarget": False}}
    if component_id is not None:
        component["id"] = component_id
    return component


def image(color, component_id=None, raycast=True, **fields):
    component = {"type": "Image", "fields": {"color": list(color), "raycastTarget": raycast, **fields}}
    if component_id is not None:
        component["id"] = component_id
    return component


def click_sound(component_id):
    return {"id": component_id, "type": "AudioSource", "fields": {"clip": asset("Sounds/Click"), "playOnAwake": False}}


class Scene:
    """The scene's objects in order: components start in this order, so it is also start order."""

    def __init__(self):
        self.objects = []

    def add(self, object_id, name, components, **extra):
        entry = {"id": object_id, "name": name}
        entry.update(extra)
        entry["components"] = components
        self.objects.append(entry)

    def ui(self, object_id, name, components, parent, **extra):
        self.add(object_id, name, components, parent=parent, layer=LAYER_UI, **extra)


def template(objects):
    return {"objects": objects}


def through_mixer(document):
    """Sends every AudioSource of a scene or template to the mixer, so no module can forget one."""
    for entry in document.get("objects", []):
        for component in entry["components"]:
            if component["type"] == "AudioSource":
                component.setdefault("fields", {})["output"] = asset(MIXER)
    return document
