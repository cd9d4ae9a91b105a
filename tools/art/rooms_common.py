"""Shared model of the rooms: fixed pieces, furnishing slots with their alternatives, royal sparkles,
and the writer of assets/art/rooms/INDEX.md.

A slot's alternatives all have the same sprite size and are placed at the same rectangle, so the game
swaps sprites without moving anything. Sprite i of a slot is catalogue entry i.
"""
import math
import re
from artkit import P, LINE_L, LINE_M, rect, circle, ellipse, path, poly, g, f, svg, write, sparkle_path, \
    star_path, SHADOW_OPACITY

FRAME_W, FRAME_H = 720, 1280
WALL_H = 860          # a wall picture covers (0, 0, 720, 860); the floor starts at about y 850
L = LINE_L
M = LINE_M


class Alt:
    """One alternative of a slot: sprite name, suggested catalogue title, drawing(s)."""

    def __init__(self, sprite, title, draw, draw2=None, rim=None):
        self.sprite, self.title, self.draw, self.draw2 = sprite, title, draw, draw2
        self.rim = rim   # rim(w, h, width): the outline of a rug's edge, for its button's sample card


class Slot:
    def __init__(self, renderer, operation, catalogue, rect_, order, alts, size=None, second=None,
                 children=None, collider=None, note='', draw_size=None, copies=None, button=None):
        self.renderer, self.operation, self.catalogue = renderer, operation, catalogue
        # button(parts) -> (parts, box): how the category button shows a piece where the room's own
        # placement would not read there (see piece_button); None shows the parts as the room places them.
        self.button = button
        self.rect, self.order, self.alts = rect_, order, alts
        self.size = size or (rect_[2], rect_[3])
        self.draw_size = draw_size or self.size   # drawing coordinates, when they differ from the sprite size
        self.copies = copies or []                # (folder, size): the same pictures at another size
        self.second = second          # dict(renderer, rect, order, size) for two-part slots
        self.children = children      # five (sprite, x, y) in sprite pixels for royal sparkles
        self.collider = collider or renderer
        self.note = note


class Piece:
    """A fixed picture of a room (not a furnishing slot)."""

    def __init__(self, name, rect_, order, draw, size=None, note=''):
        self.name, self.rect, self.order, self.draw, self.note = name, rect_, order, draw, note
        self.size = size or (rect_[2], rect_[3])


class Room:
    def __init__(self, folder, title, holder, pet, background, pieces, slots, note=''):
        self.folder, self.title, self.holder, self.pet = folder, title, holder, pet
        self.background, self.pieces, self.slots, self.note = background, pieces, slots, note


def picture(size, body, draw_size=None):
    if draw_size and tuple(draw_size) != tuple(size):
        return svg(size[0], size[1], body, vb=f'0 0 {f(draw_size[0])} {f(draw_size[1])}')
    return svg(size[0], size[1], body)


# --- shared drawing bits -------------------------------------------------------------------------

def floor_shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, 'ink', opacity=SHADOW_OPACITY)


def shine(x, y, w, h, op=0.45):
    return rect(x, y, w, h, min(w, h) / 2, 'white', opacity=op)


def jewel(cx, cy, r, col='ruby'):
    """A small cut gem for royal pieces."""
    return (poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], P[col], 'ink', 3)
            + poly([(cx, cy - r), (cx + r * 0.45, cy - r * 0.1), (cx - r * 0.45, cy - r * 0.1)], 'white',
                   opacity=0.55))


def crown(cx, by, w, col='gold'):
    """Crown whose base centre is at (cx, by)."""
    h = w * 0.7
    x0 = cx - w / 2
    d = (f'M{f(x0)} {f(by)}L{f(x0 - w * 0.04)} {f(by - h)}L{f(cx - w * 0.22)} {f(by - h * 0.5)}'
         f'L{f(cx)} {f(by - h * 1.1)}L{f(cx + w * 0.22)} {f(by - h * 0.5)}L{f(x0 + w * 1.04)} {f(by - h)}'
         f'L{f(x0 + w)} {f(by)}Z')
    return (path(d, P[col], 'ink', M) + jewel(cx, by - h * 0.3, w * 0.1, 'ruby')
            + circle(x0 - w * 0.04, by - h, w * 0.06, P['goldLight'], 'ink', 2.5)
            + circle(cx, by - h * 1.1, w * 0.06, P['goldLight'], 'ink', 2.5)
            + circle(x0 + w * 1.04, by - h, w * 0.06, P['goldLight'], 'ink', 2.5))


def tile_grid(x, y, w, h, tw, th, fill, line, sw=3, stagger=False):
    out = rect(x, y, w, h, 0, fill)
    rows = int(math.ceil(h / th))
    d = ''
    for r in range(1, rows):
        d += f'M{f(x)} {f(y + r * th)}H{f(x + w)}'
    for r in range(rows):
        off = (tw / 2 if stagger and r % 2 else 0)
        cols = int(math.ceil(w / tw)) + 1
        for k in range(cols):
            xx = x + off + k * tw
            if x < xx < x + w:
                d += f'M{f(xx)} {f(y + r * th)}V{f(min(y + h, y + (r + 1) * th))}'
    return out + path(d, None, line, sw)


def dots_pattern(pid, spacing, r, col, op=1.0, offset=True):
    s = spacing
    body = circle(s / 4, s / 4, r, col, opacity=op)
    if offset:
        body += circle(3 * s / 4, 3 * s / 4, r, col, opacity=op)
    return (f'<pattern id="{pid}" width="{f(s)}" height="{f(s)}" patternUnits="userSpaceOnUse">{body}'
            '</pattern>')


def shape_pattern(pid, w, h, body):
    return f'<pattern id="{pid}" width="{f(w)}" height="{f(h)}" patternUnits="userSpaceOnUse">{body}</pattern>'


def wall_base(base, board='white', board_line='sandDark', rail=None):
    """Plain wall of the standard wall size with a baseboard at its foot."""
    out = rect(0, 0, FRAME_W, WALL_H, 0, P.get(base, base))
    if rail:
        out += rect(0, rail, FRAME_W, 14, 0, P['white'], None) + path(f'M0 {rail}H720M0 {rail + 14}H720',
                                                                       None, P['sandDark'], 3)
    out += rect(0, WALL_H - 30, FRAME_W, 30, 0, P.get(board, board))
    out += path(f'M0 {WALL_H - 30}H{FRAME_W}', None, 'ink', M)
    out += path(f'M0 {WALL_H - 20}H{FRAME_W}', None, P.get(board_line, board_line), 3)
    return out


# --- royal sparkles: five children shared by every royal piece --------------------------------------

ROYAL_CHILDREN = ['sparkle_big', 'sparkle_small', 'star', 'jewel', 'glint']


def royal_child(name):
    if name == 'sparkle_big':
        return svg(56, 56, path(sparkle_path(28, 28, 25), 'white', P['goldDark'], 3)
                   + path(sparkle_path(28, 28, 10), P['goldLight']))
    if name == 'sparkle_small':
        return svg(32, 32, path(sparkle_path(16, 16, 14), P['goldLight'], P['goldDark'], 2.5))
    if name == 'star':
        return svg(40, 40, path(star_path(20, 21, 17, 8), P['gold'], 'ink', 3)
                   + circle(15, 16, 3, 'white', opacity=0.8))
    if name == 'jewel':
        return svg(36, 36, jewel(18, 18, 15, 'sapphire'))
    if name == 'glint':
        return svg(44, 44, circle(22, 22, 18, P['goldLight'], opacity=0.5) + circle(22, 22, 10, 'white',
                                                                                      opacity=0.8))
    raise ValueError(name)


def royal_children_at(w, h, pts):
    """Five child positions (sprite pixels), given as fractions of the sprite size."""
    return [(ROYAL_CHILDREN[i], round(w * fx), round(h * fy)) for i, (fx, fy) in enumerate(pts)]


# --- sample cards on the furnishing menu's buttons ----------------------------------------------

SWATCH_W, SWATCH_H = 100, 110
SWATCH_SCALE = 0.3   # enough of the wall that its pattern shows, large enough that it reads
SWATCH_FOOT = 0.72   # the wall's foot this far down the card, the room's floor below it
RUG_SCALE = 0.155    # the rug spans the card's width inside its outline
RUG_RIM = 2.5        # px: a rug sample's rim, as bold as the button's other outlines


def sample_card(view, defs=''):
    """A category button's picture where the room's own would not read at the button's size: a card, outlined
    in ink with a turned-down corner, through which `view` (card pixels) shows."""
    ear = 26
    card = (f'M14 4H{SWATCH_W - 4 - ear}L{SWATCH_W - 4} {4 + ear}V{SWATCH_H - 14}'
            f'Q{SWATCH_W - 4} {SWATCH_H - 4} {SWATCH_W - 14} {SWATCH_H - 4}H14Q4 {SWATCH_H - 4} 4 {SWATCH_H - 14}V14Q4 4 14 4Z')
    fold = f'M{SWATCH_W - 4 - ear} 4V{4 + ear - 6}Q{SWATCH_W - 4 - ear} {4 + ear} {SWATCH_W - 4 - ear + 6} {4 + ear}H{SWATCH_W - 4}Z'
    shadow = path(card, 'ink', opacity=SHADOW_OPACITY, extra='transform="translate(0 5)"')
    return svg(SWATCH_W, SWATCH_H + 6,
               shadow + f'<g clip-path="url(#swatchCard)">{view}</g>' + path(card, None, 'ink', M)
               + path(fold, P['sand'], 'ink', M),
               defs=f'<clipPath id="swatchCard"><path d="{card}"/></clipPath>' + defs)


def wall_swatch(body, background):
    """A wall fills its whole picture without an outline, and a pale one is as light as the button's tile: the
    card shows the wall down to its baseboard with a band of the room's floor below, so it reads as a wall."""
    foot = SWATCH_H * SWATCH_FOOT - WALL_H * SWATCH_SCALE
    inside = (f'<g transform="translate(-40 {f(foot)}) scale({SWATCH_SCALE})">{background}'
              f'<g clip-path="url(#swatch)">{body}</g></g>')
    return sample_card(inside, f'<clipPath id="swatch"><rect width="{FRAME_W}" height="{WALL_H}"/></clipPath>')


def rug_sample(body, rim, rect_, background):
    """A rug lies flat, pale ones as light as the button's tile, and at a button's size its outline thins to a
    hairline: the card shows it on the room's floor, where the room has it, with `rim(w, h, width)` drawing its
    edge in ink as bold as the button's other outlines."""
    x, y, w, h = rect_
    tx = SWATCH_W / 2 - (x + w / 2) * RUG_SCALE
    ty = (SWATCH_H + 8) / 2 - (y + h / 2) * RUG_SCALE
    rug = f'<g transform="translate({f(x)} {f(y)})">{body}{rim(w, h, RUG_RIM / RUG_SCALE)}</g>'
    return sample_card(f'<g transform="translate({f(tx)} {f(ty)}) scale({RUG_SCALE})">{background}{rug}</g>')


# --- a piece's own picture on its category button ------------------------------------------------

BUTTON_W, BUTTON_H = 92, 100   # the picture's box on a category button (scenes/main/shop_browser.cpp)
BUTTON_PAD = 3                 # px: room for the outline's outer half
BUTTON_LINE = 3                # px: a piece's 6 px outline as the button draws it, the finer lines in proportion


class Part:
    """One picture of a piece as the button composes it: drawn in `draw_size`, placed at `rect` (room pixels),
    only its rows `rows` (y0, y1 in drawing units) where given, moved `dy` room pixels."""

    def __init__(self, body, draw_size, rect_, rows=None, dy=0):
        self.body, self.draw_size, self.rect, self.rows, self.dy = body, draw_size, rect_, rows, dy


def cut_band(y0, y1):
    """A slot's `button`: a tall piece's band y0..y1 (drawing units of its one picture) left out, the part
    below moved up to close the gap, so a floor lamp keeps its shade and foot at the button's size."""
    def cut(parts):
        p = parts[0]
        x, y, w, h = p.rect
        lift = (y1 - y0) * h / p.draw_size[1]
        return [Part(p.body, p.draw_size, p.rect, (0, y0)),
                Part(p.body, p.draw_size, p.rect, (y1, p.draw_size[1]), -lift)]
    return cut


def bolder(body, k):
    return re.sub(r'stroke-width="([0-9.]+)"', lambda m: f'stroke-width="{f(float(m.group(1)) * k)}"', body)


def piece_button(parts):
    """A category button's picture of a piece: its parts as the room places them (or as the slot's `button`
    rearranges them), framed to fill the button's picture box. Shrunk that far a 6 px outline would be a
    hairline, so every line is redrawn bolder, in proportion to the room's: BUTTON_LINE px for the outline."""
    x0 = min(p.rect[0] for p in parts)
    y0 = min(p.rect[1] + p.dy + (p.rows[0] * p.rect[3] / p.draw_size[1] if p.rows else 0) for p in parts)
    x1 = max(p.rect[0] + p.rect[2] for p in parts)
    y1 = max(p.rect[1] + p.dy + (p.rows[1] * p.rect[3] / p.draw_size[1] if p.rows else p.rect[3]) for p in parts)
    fit = min((BUTTON_W - 2 * BUTTON_PAD) / (x1 - x0), (BUTTON_H - 2 * BUTTON_PAD) / (y1 - y0))
    k = max(1.0, BUTTON_LINE / (L * fit))
    out, defs = '', ''
    for i, p in enumerate(parts):
        x, y, w, h = p.rect
        dw, dh = p.draw_size
        body = bolder(p.body, k)
        if p.rows:
            defs += f'<clipPath id="rows{i}"><rect x="-{dw}" y="{f(p.rows[0])}" width="{3 * dw}" height="{f(p.rows[1] - p.rows[0])}"/></clipPath>'
            body = f'<g clip-path="url(#rows{i})">{body}</g>'
        out += f'<g transform="translate({f(x)} {f(y + p.dy)}) scale({f(w / dw)} {f(h / dh)})">{body}</g>'
    tx = BUTTON_W / 2 - (x0 + x1) / 2 * fit
    ty = BUTTON_H / 2 - (y0 + y1) / 2 * fit
    return svg(BUTTON_W, BUTTON_H, f'<g transform="translate({f(tx)} {f(ty)}) scale({f(fit)})">{out}</g>', defs=defs)


# --- writing --------------------------------------------------------------------------------------

def write_room(room):
    base = f'rooms/{room.folder}'
    write(f'{base}/background.svg', picture((FRAME_W, FRAME_H), room.background()))
    for pc in room.pieces:
        write(f'{base}/{pc.name}.svg', picture(pc.size, pc.draw(*pc.size)))
    for sl in room.slots:
        for alt in sl.alts:
            body = alt.draw(*sl.draw_size)
            write(f'{base}/{sl.renderer}/{alt.sprite}.svg', picture(sl.size, body, sl.draw_size))
            for folder, size in sl.copies:
                write(f'rooms/{folder}/{sl.renderer}/{alt.sprite}.svg', picture(size, body, sl.draw_size))
            parts = [(sl.order, Part(body, sl.draw_size, sl.rect))]
            if sl.second:
                s2 = sl.second['size']
                d2 = sl.second.get('draw_size', s2)
                body2 = alt.draw2(*d2)
                write(f'{base}/{sl.second["renderer"]}/{alt.sprite}.svg', picture(s2, body2, d2))
                for folder, size in sl.copies:
                    write(f'rooms/{folder}/{sl.second["renderer"]}/{alt.sprite}.svg', picture(size, body2, d2))
                parts.append((sl.second['order'], Part(body2, d2, sl.second['rect'])))
            # The category button's own picture of the entry (the menu falls back to the room's without one).
            button = f'{base}/{sl.renderer}/button/{alt.sprite}.svg'
            if sl.renderer.endswith('_wall'):
                write(button, wall_swatch(body, room.background()))
            elif alt.rim:
                write(button, rug_sample(body, alt.rim, sl.rect, room.background()))
            else:
                parts = [p for _, p in sorted(parts, key=lambda op: op[0])]
                write(button, piece_button(sl.button(parts) if sl.button else parts))


def _r(rc):
    return f'({rc[0]}, {rc[1]}, {rc[2]}, {rc[3]})'


def index_md(rooms, extras):
    out = ["""# Rooms: pictures, slots and placement

Written by tools/art/gen_art.py from the same data that draws the rooms. Rectangles are (x, y, w, h) in
reference pixels of the 720x1280 portrait frame, top-left origin; "order" is the drawing order inside the
room (lower first; the pet's own order is given per room). A sprite whose size differs from its rectangle
is meant to be drawn scaled to the rectangle. All alternatives of a slot share one sprite size and one
rectangle.

Furnishing slots: the renderer name is the slot object's name (the stored key of the equipped index);
the sprite name is the file's stem, so the owned key is renderer name + sprite name (for example
"livingRoom_chairchairRoyal"). Sprite i is catalogue entry i of the slot's list: keep the catalogue's
entries in the order of the tables below, with entry 0 free. The royal entry is last in every slot; its
sprite name contains "Royal" and its suggested title starts with "Royal", as the royal rule tests both.
Two-part slots have a second renderer whose sprite i has the same file stem in the second folder.
"""]
    for room in rooms:
        out.append(f'\n## {room.title} (`rooms/{room.folder}/`, holder `{room.holder}`)\n')
        if room.note:
            out.append(room.note + '\n')
        out.append(f'- Background: `rooms/{room.folder}/background` 720x1280 at (0, 0, 720, 1280), order 0.')
        out.append(f'- Pet: {room.pet}')
        if room.pieces:
            out.append('\nFixed pieces:\n\n| file | rectangle | order | note |\n|---|---|---|---|')
            for pc in room.pieces:
                size = '' if tuple(pc.size) == tuple(pc.rect[2:]) else f' (sprite {pc.size[0]}x{pc.size[1]})'
                out.append(f'| `rooms/{room.folder}/{pc.name}` | {_r(pc.rect)}{size} | {pc.order} | {pc.note} |')
        for sl in room.slots:
            out.append(f'\n### `{sl.renderer}`' + (f' + `{sl.second["renderer"]}`' if sl.second else '')
                       + f' — `{sl.operation}`, list `{sl.catalogue}`\n')
            size = '' if tuple(sl.size) == tuple(sl.rect[2:]) else f', sprite {sl.size[0]}x{sl.size[1]}'
            out.append(f'- `{sl.renderer}`: rectangle {_r(sl.rect)}{size}, order {sl.order}; collider '
                       f'"{sl.collider}".')
            if sl.second:
                s2 = sl.second
                size2 = '' if tuple(s2['size']) == tuple(s2['rect'][2:]) else \
                    f', sprite {s2["size"][0]}x{s2["size"][1]}'
                out.append(f'- `{s2["renderer"]}`: rectangle {_r(s2["rect"])}{size2}, order {s2["order"]}'
                           + (f'; {s2["note"]}' if s2.get('note') else '') + '.')
            for folder, size in sl.copies:
                out.append(f'- The same pictures at {size[0]}x{size[1]} for the `{folder}` room: '
                           f'`rooms/{folder}/{sl.renderer}/...`' + (f' and `rooms/{folder}/{sl.second["renderer"]}/...`'
                                                                      if sl.second else '') + '.')
            if sl.note:
                out.append(f'- {sl.note}')
            out.append('\n| # | sprite name | file(s) | suggested title |\n|---|---|---|---|')
            for i, alt in enumerate(sl.alts):
                files = f'`rooms/{room.folder}/{sl.renderer}/{alt.sprite}`'
                if sl.second:
                    files += f', `rooms/{room.folder}/{sl.second["renderer"]}/{alt.sprite}`'
                out.append(f'| {i} | `{alt.sprite}` | {files} | "{alt.title}" |')
            if sl.children:
                out.append(f'\nRoyal sparkles of `{sl.renderer}` (the first five children, in this order; '
                           'centres in the sprite\'s pixels):\n')
                out.append('| child | sprite | centre (px) | centre (fraction of the sprite) |\n|---|---|---|---|')
                for i, (name, x, y) in enumerate(sl.children):
                    out.append(f'| {i} | `rooms/royal/{name}` | ({x}, {y}) | '
                               f'({x / sl.size[0]:.2f}, {y / sl.size[1]:.2f}) |')
    out.append("""
## Royal sparkles (`rooms/royal/`)

`sparkle_big` 56x56, `sparkle_small` 32x32, `star` 40x40, `jewel` 36x36, `glint` 44x44. The seven slots
that the royal rule animates (`livingRoom_chair`, `livingRoom_carpet`, `livingRoom_console`,
`toalet_bathFront`, `bedroom_lamp`, `bedroom_bedFront`, `bedroom_sheet`) list the centres of their five
children above. Suggested animation: each child twinkles (scale 0.6 to 1.1 and back, 1.2-1.8 s, phases
offset by 0.3 s) and turns slowly; the glint fades in and out.
""")
    if extras:
        out.append('## Other pictures\n')
        out += extras
    return '\n'.join(out) + '\n'
