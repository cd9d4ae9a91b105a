#!/usr/bin/env python3
"""Writes every SVG source under assets/art from the drawing code in this folder.

The SVGs are committed: the build only rasterises them. Run this after changing a generator:
    python3 tools/art/gen_art.py
SVGs under assets/art that no generator wrote any more are removed, so renamed pictures leave no
stale copies behind.
"""
import glob
import importlib.util
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artkit  # noqa: E402
import gen_ui  # noqa: E402
import gen_pet  # noqa: E402
import gen_loading  # noqa: E402
import gen_style  # noqa: E402
import gen_rooms  # noqa: E402
import gen_wheel  # noqa: E402
import gen_prompts  # noqa: E402
import gen_ads  # noqa: E402
import gen_wardrobe  # noqa: E402
import gen_voice  # noqa: E402
import gen_food  # noqa: E402
import gen_kitchen  # noqa: E402
import gen_levelup  # noqa: E402
import gen_settings  # noqa: E402
import gen_makeup  # noqa: E402
import gen_tutorial  # noqa: E402

GENERATORS = [gen_ui, gen_wheel, gen_prompts, gen_ads, gen_pet, gen_wardrobe, gen_loading, gen_rooms, gen_style,
              gen_voice, gen_food, gen_kitchen, gen_levelup, gen_settings, gen_makeup, gen_tutorial]


def game_generators():
    """Each mini-game keeps its art recipe in its own folder: game/minigames/<name>/art.py."""
    mods = []
    for path in sorted(glob.glob(os.path.join(artkit.ROOT, 'game', 'minigames', '*', 'art.py'))):
        name = 'art_' + os.path.basename(os.path.dirname(path))
        spec = importlib.util.spec_from_file_location(name, path)
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        mods.append(mod)
    return mods


def main():
    for gen in GENERATORS + game_generators():
        gen.generate()
    keep = set(artkit.written())
    removed = 0
    for dirpath, _, files in os.walk(artkit.ART):
        for name in files:
            if name.endswith('.svg'):
                rel = os.path.relpath(os.path.join(dirpath, name), artkit.ART)
                if rel not in keep:
                    os.remove(os.path.join(dirpath, name))
                    removed += 1
    print(f'gen_art: {len(keep)} SVGs written, {removed} stale removed')


if __name__ == '__main__':
    main()
