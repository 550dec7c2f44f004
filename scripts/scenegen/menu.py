"""The boot scene, the menu (maps, loader, unlock window, record, leaderboard, sound, languages,
music, social buttons, tooltips) and what the maps take from it: the pixel pass on their cameras
and the way back to the menu from the death panel."""

from scenegen.common import (BUILD_LIST, LAYER_UI, MENU, MIXER, MIXER_VOLUME, Scene, asset, call, click_sound, fill, image,
    prefab, rect, ref, text)

MAPS = BUILD_LIST[BUILD_LIST.index(MENU) + 1:]
PIXEL_SIZE = 3
CHANNEL_URL = "https://example.org/arena-survival/channel"
WEBSITE_URL = "https://example.org/arena-survival"
# (toggle field, the language's own name, x): the order of the row.
LANGUAGES = (("enToggle", "English", -195), ("ruToggle", "Русский", -65), ("trToggle", "Türkçe", 65),
             ("esToggle", "Español", 195))
TOOLTIPS = ("tip.move", "tip.run", "tip.view", "tip.pause")

# Ids of the components other objects bind to.
LOADER = 901
UNLOCK_WINDOW = 902
AUDIO_CONTROL = 903
LANGUAGE = 904
SOCIAL = 905
MAP_BUTTON_2 = 231
TOGGLES = 300  # + the row index


def localized(key, size, alignment="MiddleCenter"):
    """A text whose words come from the phrase tables, in the current language."""
    return [text(key, size, alignment), {"type": "LocalizedText", "fields": {"key": key}}]


def button(s, object_id, name, parent, placement, colour, key, on_click, caption_size=30, button_id=None,
           components=(), **extra):
    """A coloured button with a localised caption and a click sound before its own calls."""
    sound = object_id + 1
    clickable = {"type": "Button", "fields": {"onClick": [call(sound, "Play")] + on_click}}
    if button_id is not None:
        clickable["id"] = button_id
    s.ui(object_id, name, [placement, image(colour), clickable, click_sound(sound), *components], parent, **extra)
    s.ui(object_id + 2, name + "Caption", [fill()] + localized(key, caption_size), object_id)


def centred(size, position):
    return rect((0.5, 0.5), (0.5, 0.5), size, position)


def boot():
    """Starts the ad network and analytics, then goes to the menu."""
    s = Scene()
    s.add(1, "Camera", [{"type": "Camera"}], tag="MainCamera")
    s.add(2, "Canvas", [{"type": "RectTransform"}, {"type": "Canvas"}], layer=LAYER_UI)
    s.ui(3, "Background", [fill(), image((0.08, 0.1, 0.16, 1), raycast=False)], 2)
    s.ui(4, "BootText", [centred((600, 60), (0, 0))] + localized("boot.loading", 40), 2)
    s.add(5, "Services", [{"type": "LocalizeSetting"}, {"type": "AnalyticsInit"},
                          {"type": "MobileAdsInit", "fields": {"initializationTimeoutSeconds": 10}}])
    return {"objects": s.objects}


def map_list(s):
    """The maps: the first loads at a tap, the second behind a lock that a video opens."""
    s.ui(200, "MapList", [fill()], 11)
    # One column centred on the screen, the links beside it at the right and the sound switch at the
    # left, so that no size of window puts one over another.
    s.ui(201, "Title", [centred((800, 60), (0, 228))] + localized("menu.title", 52), 200)
    button(s, 210, "MapButton1", 200, centred((250, 110), (-140, 129)), (0.2, 0.55, 0.3, 1), "menu.map1",
           [call(LOADER, "StartLevelLoading", MAPS[0])], caption_size=36)
    button(s, 220, "MapButton2", 200, centred((250, 110), (140, 129)), (0.25, 0.35, 0.6, 1), "menu.map2", [],
           caption_size=36, button_id=MAP_BUTTON_2, components=[{"type": "UnlockMap", "fields": {
               "lockObject": ref(224), "levelButton": ref(MAP_BUTTON_2), "levelSceneName": MAPS[1], "levelIndex": 2,
               "asyncLoader": ref(LOADER), "unlockManager": ref(UNLOCK_WINDOW)}}])
    s.ui(224, "Lock", [fill(), image((0, 0, 0, 0.6), raycast=False)], 220)
    s.ui(225, "LockCaption", [rect((0, 0), (1, 0), (0, 36), (0, 22))] + localized("menu.locked", 24), 224)

    # The record of the best run so far, and the leaderboard the score table fills.
    # The caption ends and the value begins either side of the centre, however long each is.
    s.ui(240, "RecordCaption", [centred((200, 36), (-75, 46))] + localized("menu.record", 30, "MiddleRight"), 200)
    s.ui(241, "RecordText", [centred((100, 36), (85, 46)), text("0", 30, "MiddleLeft", component_id=242)], 200)
    s.ui(243, "LeaderboardTitle", [centred((420, 32), (0, 8))] + localized("menu.leaderboard", 26), 200)
    s.ui(244, "LeaderboardContent", [centred((420, 80), (0, -50)), image((0, 0, 0, 0.35), raycast=False),
                                     {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "childControlWidth": True}}],
         200)


def settings(s):
    """The sound switch, the language row and the social buttons along the bottom."""
    s.ui(250, "SoundButton", [rect((0, 0), (0, 0), (90, 90), (70, 70)),
                              image((1, 1, 1, 1), component_id=251, sprite=asset("UI/SoundOn")),
                              {"type": "Button", "fields": {"onClick": [call(AUDIO_CONTROL, "ToggleSound")]}}], 200)
    s.ui(252, "SoundCaption", [rect((0, 0), (0, 0), (160, 36), (70, 135))] + localized("menu.sound", 26), 200)
    s.ui(260, "Languages", [centred((520, 50), (0, -125))], 200)
    for index, (_, caption, x) in enumerate(LANGUAGES):
        toggle = 261 + 3 * index
        s.ui(toggle, "Toggle" + caption, [centred((120, 46), (x, 0)), image((0.2, 0.2, 0.25, 1)),
                                          {"id": TOGGLES + index, "type": "Toggle", "fields": {
                                              "isOn": index == 0,
                                              "onValueChanged": [{"target": toggle + 1, "operation": "SetActive",
                                                                  "dynamic": True}]}}], 260)
        s.ui(toggle + 1, "Selected", [fill(), image((0.95, 0.75, 0.2, 1), raycast=False)], toggle, active=index == 0)
        s.ui(toggle + 2, "Name", [fill(), text(caption, 22)], toggle)
    socials = (("MoreGamesButton", "menu.moreGames", "MoreGames", None), ("LeaderboardButton", "menu.leaderboard", "Leaderboard", None),
               ("WebsiteButton", "menu.website", "OpenURL", WEBSITE_URL), ("ShareButton", "menu.share", "CheckPlatform", None))
    for index, (name, key, operation, url) in enumerate(socials):
        button(s, 280 + 3 * index, name, 200, rect((1, 1), (1, 1), (180, 50), (-15, -100 - 60 * index), pivot=(1, 1)),
               (0.3, 0.3, 0.38, 1), key, [call(SOCIAL, operation, url)], caption_size=22)
    s.ui(295, "Tooltips", [rect((0.5, 0), (0.5, 0), (640, 36), (0, 30))], 200)
    for index, key in enumerate(TOOLTIPS):
        s.ui(296 + index, "Tooltip" + str(index + 1), [fill()] + localized(key, 24), 295)


def loading_panel(s):
    s.ui(400, "LoadingPanel", [fill(), image((0.05, 0.06, 0.1, 1))], 11)
    s.ui(401, "LoadingTitle", [centred((600, 70), (0, 100))] + localized("menu.loading", 48), 400)
    s.ui(402, "ProgressText", [centred((300, 60), (0, 0)), text("0%", 44, component_id=403)], 400)
    button(s, 404, "ContinueButton", 400, centred((320, 80), (0, -40)), (0.2, 0.55, 0.3, 1), "menu.continue",
           [call(LOADER, "ActivateScene")], active=False)


def unlock_window(s):
    s.ui(500, "UnlockWindow", [fill(), image((0, 0, 0, 0.7))], 11)
    s.ui(501, "UnlockPanel", [centred((640, 300), (0, 0)), image((0.15, 0.17, 0.25, 1))], 500)
    s.ui(502, "UnlockTitle", [centred((600, 120), (0, 60))] + localized("unlock.title", 32), 501)
    button(s, 503, "UnlockYes", 501, centred((220, 70), (-130, -80)), (0.2, 0.55, 0.3, 1), "unlock.yes", [], button_id=506)
    button(s, 507, "UnlockNo", 501, centred((220, 70), (130, -80)), (0.6, 0.25, 0.2, 1), "unlock.no", [], button_id=510)


def managers(s):
    s.add(900, "MenuManager", [
        {"id": LOADER, "type": "AsyncLevelLoader", "fields": {
            "progressText": ref(403), "continueButton": ref(404), "objectListPanel": ref(200), "loadingPanel": ref(400)}},
        {"id": UNLOCK_WINDOW, "type": "UnlockWindowManager", "fields": {
            "unlockWindow": ref(500), "yesButton": ref(506), "noButton": ref(510)}},
        {"type": "GameRatingRequestHandler"},
        {"id": AUDIO_CONTROL, "type": "AudioControl", "fields": {
            "audioOn": asset("UI/SoundOn"), "audioOff": asset("UI/SoundOff"), "audioButton": ref(251),
            "mixer": asset(MIXER), "mixerParameter": MIXER_VOLUME}},
        {"type": "LocalizeSetting"},
        {"id": LANGUAGE, "type": "LanguageSetiing", "fields": {
            field: ref(TOGGLES + index) for index, (field, _, _) in enumerate(LANGUAGES)}},
        {"id": SOCIAL, "type": "SocialFunctions", "fields": {"buttonShare": ref(289), "channelUrl": CHANNEL_URL}},
        {"type": "TooltipRotator", "fields": {"tooltips": [ref(296 + i) for i in range(len(TOOLTIPS))],
                                              "rotationInterval": 5}},
        {"type": "GetCurrentKill", "fields": {"curentKill": ref(242)}},
        {"type": "LeaderboardManager", "fields": {"leaderboardContent": ref(244), "leaderRowPrefab": prefab("Prefabs/LeaderRow")}},
        {"id": 906, "type": "AudioSource", "fields": {"playOnAwake": False}},
        {"type": "MusicPlayer", "fields": {"musicTracks": [asset("Sounds/Music1"), asset("Sounds/Music2")],
                                           "audioSource": ref(906)}},
    ])


def menu():
    s = Scene()
    s.add(1, "Camera", [{"type": "Camera"}], tag="MainCamera")
    s.add(10, "EventSystem", [{"type": "EventSystem"}])
    s.add(11, "Canvas", [{"type": "RectTransform"}, {"type": "Canvas"}], layer=LAYER_UI)
    s.ui(12, "Background", [fill(), image((0.08, 0.1, 0.16, 1), raycast=False)], 11)
    map_list(s)
    settings(s)
    loading_panel(s)
    unlock_window(s)
    managers(s)
    return {"objects": s.objects}


def pixelate_cameras(s):
    """Every camera of a map draws its picture through the pixel pass."""
    for index, entry in enumerate(o for o in s.objects if any(c["type"] == "Camera" for c in o["components"])):
        entry["components"].append({"id": 700 + index, "type": "PixelizeEffect", "fields": {
            "pixelizeMaterial": asset("Materials/Pixelize"), "pixelSize": PIXEL_SIZE}})


def death_menu_button(s, panel, pause_game):
    """The death panel's way back to the menu, under its leaderboard; the pause component loads it."""
    s.ui(710, "DeathMenuButton", [centred((320, 70), (0, -280)), image((0.35, 0.35, 0.45, 1)),
                                  {"type": "Button", "fields": {"onClick": [call(711, "Play"),
                                                                            call(pause_game, "LoadScene", MENU)]}},
                                  click_sound(711)], parent=panel)
    s.ui(712, "DeathMenuCaption", [fill(), text("Menu", 32)], parent=710)


def files():
    return {
        "Scenes/Boot.json": boot(),
        "Scenes/Menu.json": menu(),
        "Resources/Audio/Mixer.json": {"type": "AudioMixer", "fields": {
            "volumeParameter": MIXER_VOLUME, "parameters": [{"name": MIXER_VOLUME, "value": 0}]}},
        "Resources/Materials/Pixelize.json": {"type": "Material", "fields": {
            "shader": "Hidden/Pixelize", "floats": [{"name": "_PixelSize", "value": PIXEL_SIZE}]}},
        "Resources/UI/SoundOn.json": {"type": "Sprite", "fields": {
            "texture": asset("VorlenSDK/Styles/Backgrounds/GreenButton"), "rect": [0, 0, 32, 32]}},
        "Resources/UI/SoundOff.json": {"type": "Sprite", "fields": {
            "texture": asset("VorlenSDK/Styles/Backgrounds/RedButton"), "rect": [0, 0, 32, 32]}},
    }
