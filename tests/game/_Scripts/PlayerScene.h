#pragma once

namespace gametest {

// A player, "Player", with its health and text, and the kill counter, "Kills", that a monster's
// death reaches: a scene for the tests of what hurts the player or is killed.
inline constexpr const char* kPlayerScene = R"({"objects": [
    {"id": 1, "name": "Player", "tag": "Player", "components": [
        {"id": 6, "type": "Text"}, {"id": 7, "type": "AudioSource"}, {"id": 8, "type": "Animator"},
        {"id": 3, "type": "PlayerHP", "fields": {"playerHealth": 100, "playerHealthText": {"ref": 6},
            "hpSound": {"ref": 7}, "bloodAnimator": {"ref": 8}}}]},
    {"id": 4, "name": "Kills", "components": [{"id": 9, "type": "Text"}, {"id": 5, "type": "LeaderControl",
        "fields": {"recordKillText": {"ref": 9}, "curentKillText": {"ref": 9}, "curentKillTextResult": {"ref": 9}}}]}]})";

}  // namespace gametest
