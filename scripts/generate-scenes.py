#!/usr/bin/env python3
"""Writes the game's generated data under game/Assets: the build list, the boot scene and the
menu, both maps with their terrain, sounds, music, materials and animators, the mixer, the layer
matrix, and the object templates (scenegen/ holds one module per family). Run it after changing
it; `--check` compares the files with what it would write and lists those that differ (the test
suite runs that)."""

import argparse
import json
import pathlib
import sys

from scenegen import arena, guns, templates, weapons
from scenegen import arena2, audio, menu
from scenegen.common import BUILD_LIST, through_mixer


def files():
    out = {"Scenes/BuildList.json": {"scenes": BUILD_LIST}}
    out.update(arena.files())
    out.update(templates.files())
    out.update(weapons.files())
    out.update(guns.files())
    out.update(menu.files())
    out.update(arena2.files())
    out.update(audio.files())
    return {path: through_mixer(document) for path, document in out.items()}


def encode(path, document):
    # Bulky data files stay on one line; the scene and small assets are indented for review.
    if path.startswith("Resources/Terrains/Arena") or path.startswith("Resources/Sounds/"):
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
