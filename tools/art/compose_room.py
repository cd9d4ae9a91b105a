#!/usr/bin/env python3
"""Developer tool: draws a room as the game would place it, from the rasterised PNGs, to look at.

    python3 tools/art/compose_room.py BUILD_ASSETS_ART_DIR ROOM OUT.png [alternative index] [--pet]
"""
import base64
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_rooms  # noqa: E402
import gen_pet  # noqa: E402


def image(path, x, y, w, h):
    with open(path, 'rb') as fh:
        data = base64.b64encode(fh.read()).decode()
    return (f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none" '
            f'xlink:href="data:image/png;base64,{data}"/>')


def main():
    art, folder, out = sys.argv[1], sys.argv[2], sys.argv[3]
    idx = int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[4].isdigit() else 0
    pet = '--pet' in sys.argv
    room = [r for r in gen_rooms.rooms() if r.folder == folder][0]
    layers = [(0, f'rooms/{folder}/background', (0, 0, 720, 1280))]
    for pc in room.pieces:
        layers.append((pc.order, f'rooms/{folder}/{pc.name}', pc.rect))
    for sl in room.slots:
        alt = sl.alts[idx % len(sl.alts)]
        layers.append((sl.order, f'rooms/{folder}/{sl.renderer}/{alt.sprite}', sl.rect))
        if sl.second:
            layers.append((sl.second['order'], f'rooms/{folder}/{sl.second["renderer"]}/{alt.sprite}',
                           sl.second['rect']))
    body = ''
    layers.sort(key=lambda t: t[0])
    pet_done = False
    for order, rel, (x, y, w, h) in layers:
        if pet and not pet_done and order > room_pet_order(room):
            body += pet_svg(room)
            pet_done = True
        body += image(os.path.join(art, rel + '.png'), x, y, w, h)
    if pet and not pet_done:
        body += pet_svg(room)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="720" '
           f'height="1280">{body}</svg>')
    tmp = out + '.svg'
    with open(tmp, 'w') as fh:
        fh.write(svg)
    subprocess.run(['rsvg-convert', '-o', out, tmp], check=True)
    os.remove(tmp)


def room_pet_order(room):
    return getattr(room, 'pet_order', 6.5)


def pet_svg(room):
    x, y, s = getattr(room, 'pet_place', (360, 960, 1.0))
    return f'<g transform="translate({x} {y}) scale({s})">{gen_pet.assembled("smile")}</g>'


if __name__ == '__main__':
    main()
