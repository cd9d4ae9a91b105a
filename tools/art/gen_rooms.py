"""All rooms, the shared royal sparkles and rooms/INDEX.md."""
import os
from artkit import ART, write
import rooms_common as rc
import room_living
import room_kitchen
import room_toilet
import room_bedroom
import room_recording
import room_wardrobe

ROOMS = [room_living.room, room_kitchen.room, room_toilet.room, room_bedroom.room, room_toilet.shower_room,
         room_recording.room, room_wardrobe.room]
EXTRAS = [room_toilet.shower_pieces, room_bedroom.extras, room_recording.extras]


def rooms():
    return [make() for make in ROOMS]


def extras():
    out = []
    for make in EXTRAS:
        out += make()
    return out


def generate():
    rs = rooms()
    for r in rs:
        rc.write_room(r)
    notes = []
    for rel, svg_text, note in extras():
        write(rel, svg_text)
        notes.append(f'- `{rel[:-4]}`: {note}')
    for name in rc.ROYAL_CHILDREN:
        write(f'rooms/royal/{name}.svg', rc.royal_child(name))
    with open(os.path.join(ART, 'rooms', 'INDEX.md'), 'w', encoding='utf-8') as fh:
        fh.write(rc.index_md(rs, notes))
