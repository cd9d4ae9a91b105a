"""The make-up studio (assets/art/makeup): the studio's wall and dressing table, the tray the tools rest in,
the four tools and the eraser the player drags over the pet's face, the tool buttons, the palette's
swatches and locks, the camera and share buttons, and the photo's frame.

Tools are drawn with their tip at the top centre of the picture; a tool's tip has a white copy of its own
(`*_tip`, same size, outlined) that the game tints with the chosen colour and lays over the tool.
"""
import math
from artkit import P, LINE_M, LINE_L, rect, circle, ellipse, path, poly, g, f, svg, write, shadow, sparkle_path
import gen_ui
import icons

W = LINE_M
L = LINE_L

# Where the studio's pieces sit on the 720x1280 frame (the scene builder uses the same numbers).
MIRROR = (360, 450, 300)      # centre and radius of the lit mirror behind the pet's head
TABLE_TOP = 800               # the dressing table's top edge; the table covers the frame below it


# ---------------------------------------------------------------- the studio

def background():
    w, h = 720, 1280
    out = rect(0, 0, w, h, 0, P['lilac'])
    # Soft wallpaper stripes and little hearts.
    for i in range(0, w, 90):
        out += rect(i, 0, 45, h, 0, P['purpleLight'], opacity=0.55)
    for row in range(7):
        for col in range(5):
            x = 45 + col * 158 + (79 if row % 2 else 0)
            y = 70 + row * 120
            out += path(heart(x, y, 12), P['pinkLight'], opacity=0.8)
    cx, cy, r = MIRROR
    # The mirror: a gold frame with bulbs, the glass a pale pink glow.
    out += shadow(circle(cx, cy, r + 22, 'ink'), 0, 12)
    out += circle(cx, cy, r + 22, P['gold'], 'ink', L)
    out += circle(cx, cy, r, P['rose'], 'ink', W)
    out += circle(cx, cy, r - 40, P['pinkLight'], opacity=0.9)
    out += circle(cx, cy, r - 110, 'white', opacity=0.35)
    out += path(f'M{cx - 190} {cy - 170}C{cx - 150} {cy - 215} {cx - 90} {cy - 245} {cx - 30} {cy - 252}',
                None, 'white', 14, 0.6)
    for i in range(14):
        a = 2 * math.pi * i / 14 - math.pi / 2
        bx, by = cx + (r + 22) * math.cos(a), cy + (r + 22) * math.sin(a)
        out += circle(bx, by, 17, P['goldLight'], 'ink', W) + circle(bx - 5, by - 5, 5, 'white', opacity=0.8)
    # Sparkles around the mirror.
    for sx, sy, sr in ((70, 170, 24), (660, 230, 30), (110, 700, 18), (640, 690, 22)):
        out += path(sparkle_path(sx, sy, sr), 'white', opacity=0.9)
    # The floor behind the table.
    out += rect(0, TABLE_TOP - 40, w, h - TABLE_TOP + 40, 0, P['purpleLight'])
    return svg(w, h, out)


def heart(cx, cy, s):
    return (f'M{f(cx)} {f(cy + s)}C{f(cx - s * 2)} {f(cy - s * 0.2)} {f(cx - s)} {f(cy - s * 1.6)} {f(cx)} '
            f'{f(cy - s * 0.6)}C{f(cx + s)} {f(cy - s * 1.6)} {f(cx + s * 2)} {f(cy - s * 0.2)} {f(cx)} {f(cy + s)}Z')


def table():
    """The dressing table in front of the pet: its top, a drawer front, a perfume bottle and a comb."""
    w, h = 720, 480
    out = rect(-10, 28, w + 20, h, 0, P['pink'], 'ink', L)                     # the front
    out += rect(-10, 0, w + 20, 44, 20, P['pinkLight'], 'ink', L)             # the top
    out += rect(30, 8, w - 60, 10, 5, 'white', opacity=0.5)
    for x in (60, 380):
        out += rect(x, 240, 280, 150, 28, P['pinkLight'], 'ink', W)
        out += rect(x + 110, 300, 60, 22, 11, P['gold'], 'ink', W)
    # A perfume bottle and a comb on the front's ledge.
    out += rect(40, 120, 70, 90, 20, P['sky'], 'ink', W) + rect(60, 96, 30, 28, 8, P['gold'], 'ink', W)
    out += ellipse(60, 145, 9, 18, 'white', opacity=0.5)
    out += rect(590, 170, 100, 26, 10, P['mint'], 'ink', W)
    for i in range(8):
        out += rect(598 + i * 11, 196, 5, 22, 2, P['mintDark'], 'ink', 2)
    return svg(w, h, out)


def tray():
    """The tray on the table the tools rest in (hidden in the photo)."""
    w, h = 640, 150
    out = shadow(rect(4, 10, w - 8, h - 18, 40, 'ink'), 0, 8)
    out += rect(4, 10, w - 8, h - 18, 40, P['paper'], 'ink', W)
    out += rect(20, 24, w / 2 - 30, h - 46, 28, P['sand'], P['sandDark'], W)
    out += rect(w / 2 + 10, 24, w / 2 - 30, h - 46, 28, P['sand'], P['sandDark'], W)
    return svg(w, h, out)


# ---------------------------------------------------------------- tools (tip at the top centre)

def lipstick(tip_only=False):
    w, h = 70, 200
    bullet = 'M17 70V22C17 10 30 2 53 10V70Z'
    if tip_only:
        return svg(w, h, path(bullet, 'white', 'ink', W))
    out = rect(9, 110, 52, 86, 10, P['gold'], 'ink', W) + rect(16, 118, 12, 70, 6, 'white', opacity=0.4)
    out += rect(13, 66, 44, 48, 6, P['goldLight'], 'ink', W)
    out += path(bullet, P['grey'], 'ink', W)
    return svg(w, h, out)


def shadow_brush(tip_only=False):
    """A flat eye-shadow brush: a slim handle, a ferrule, a short flat head."""
    w, h = 56, 230
    head = 'M10 48C10 20 18 4 28 4C38 4 46 20 46 48Z'
    if tip_only:
        return svg(w, h, path(head, 'white', 'ink', W))
    out = path('M20 90L36 90L33 224C33 228 23 228 23 224Z', P['purple'], 'ink', W)
    out += rect(14, 46, 28, 48, 6, P['steel'], 'ink', W) + rect(19, 52, 6, 36, 3, 'white', opacity=0.5)
    out += path(head, P['greyLight'], 'ink', W)
    return svg(w, h, out)


def blush_brush(tip_only=False):
    """A big fluffy powder brush for the cheeks."""
    w, h = 96, 240
    head = 'M48 4C76 4 90 30 86 58C84 74 74 84 66 86H30C22 84 12 74 10 58C6 30 20 4 48 4Z'
    if tip_only:
        return svg(w, h, path(head, 'white', 'ink', W))
    out = path('M38 116H58L54 234C54 238 42 238 42 234Z', P['wood'], 'ink', W)
    out += path('M30 84H66L60 122H36Z', P['gold'], 'ink', W)
    out += path(head, P['greyLight'], 'ink', W)
    return svg(w, h, out)


def mascara(tip_only=False):
    """A mascara wand: a bristled tip on a thin stem and a cap as its handle."""
    w, h = 44, 230
    bristles = ''
    for i in range(9):
        y = 8 + i * 7
        bristles += rect(8, y, 28, 4, 2, 'white' if tip_only else P['grey'], 'ink', 1.5)
    if tip_only:
        return svg(w, h, bristles)
    out = rect(19, 60, 6, 60, 3, P['steelDark'], 'ink', 2.5)
    out += rect(8, 118, 28, 108, 10, P['navy'], 'ink', W) + rect(13, 124, 7, 90, 3, 'white', opacity=0.35)
    out += bristles
    return svg(w, h, out)


def eraser():
    """A soft make-up remover pad: wipes colour away."""
    w, h = 110, 110
    out = shadow(circle(55, 55, 46, 'ink'), 0, 6)
    out += circle(55, 55, 46, P['paper'], 'ink', W)
    out += circle(55, 55, 32, None, P['sand'], 3)
    for a in range(0, 360, 45):
        x, y = 55 + 20 * math.cos(math.radians(a)), 55 + 20 * math.sin(math.radians(a))
        out += circle(x, y, 3, P['sandDark'])
    out += ellipse(40, 34, 14, 7, 'white', opacity=0.7)
    return svg(w, h, out)


# ---------------------------------------------------------------- glyphs (80x80) for the tool buttons

def glyph_lips():
    return (path('M8 40C18 26 30 24 40 32C50 24 62 26 72 40C60 56 50 60 40 60C30 60 20 56 8 40Z',
                 P['ruby'], 'ink', W)
            + path('M10 40C26 44 54 44 70 40', None, 'ink', 3)
            + ellipse(30, 48, 8, 3, 'white', opacity=0.5))


def glyph_eyelid():
    return (path('M8 44C20 22 60 22 72 44C60 60 20 60 8 44Z', 'white', 'ink', W)
            + path('M10 40C22 18 58 18 70 40C58 30 22 30 10 40Z', P['purple'], 'ink', W)
            + circle(40, 46, 11, P['iris'], 'ink', 3) + circle(40, 46, 5, 'ink'))


def glyph_cheek():
    return (ellipse(40, 42, 32, 28, P['fur'], 'ink', W)
            + ellipse(22, 50, 10, 7, P['ruby'], opacity=0.8) + ellipse(58, 50, 10, 7, P['ruby'], opacity=0.8)
            + ellipse(30, 36, 4, 5, 'ink') + ellipse(50, 36, 4, 5, 'ink')
            + path('M34 52C37 56 43 56 46 52', None, 'ink', 2.5))


def glyph_eyelash():
    lashes = ''.join(path(f'M{f(40 + 26 * math.cos(math.radians(a)))} {f(38 + 20 * math.sin(math.radians(a)))}'
                          f'L{f(40 + 36 * math.cos(math.radians(a)))} {f(38 + 30 * math.sin(math.radians(a)))}',
                          None, 'ink', 4) for a in range(200, 341, 28))
    return (lashes + path('M10 44C22 24 58 24 70 44C58 60 22 60 10 44Z', 'white', 'ink', W)
            + circle(40, 46, 11, P['sapphire'], 'ink', 3) + circle(40, 46, 5, 'ink'))


def glyph_camera():
    return (rect(8, 24, 64, 44, 10, P['greyLight'], 'ink', W)
            + rect(26, 14, 26, 14, 5, P['greyDark'], 'ink', W)
            + circle(40, 46, 15, P['navy'], 'ink', W) + circle(40, 46, 7, P['sky'])
            + circle(35, 41, 3, 'white') + circle(62, 33, 4, P['red']))


def glyph_share():
    out = path('M24 40L54 22M24 40L54 58', None, 'ink', W + 2)
    for x, y in ((22, 40), (56, 20), (56, 60)):
        out += circle(x, y, 11, 'white', 'ink', W)
    return out


# ---------------------------------------------------------------- palette and photo

def swatch():
    """A dab of colour: white so that the game tints it with the palette's colour."""
    s = 76
    out = shadow(circle(38, 36, 32, 'ink'), 0, 5)
    out += circle(38, 36, 32, 'white', 'ink', W)
    out += ellipse(28, 24, 10, 6, 'white', opacity=0.6)
    return svg(s, s, out)


def swatch_lock():
    s = 44
    return svg(s, s, circle(22, 22, 20, 'white', 'ink', 3) + icons.placed(icons.lock(), 22, 22, 30))


def swatch_ring():
    s = 96
    return svg(s, s, circle(48, 46, 42, None, 'ink', W + 6) + circle(48, 46, 42, None, P['gold'], 6))


def photo_frame():
    """The preview's frame: a white print with a wide bottom edge, slightly tilted."""
    w, h = 404, 760  # the photo (9:16) fills 316x562 at (44, 44)
    out = shadow(rect(20, 20, w - 40, h - 40, 16, 'ink'), 0, 12)
    out += rect(20, 20, w - 40, h - 40, 16, 'white', 'ink', W)
    out += rect(44, 44, w - 88, 562, 6, P['greyLight'])
    out += path(sparkle_path(w - 60, 60, 26), P['gold'], 'ink', 3)
    return svg(w, h, out)


def generate():
    write('makeup/background.svg', background())
    write('makeup/table.svg', table())
    write('makeup/box.svg', tray())
    for name, draw in (('lipstick', lipstick), ('shadow_brush', shadow_brush), ('blush_brush', blush_brush),
                       ('mascara', mascara)):
        write(f'makeup/{name}.svg', draw())
        write(f'makeup/{name}_tip.svg', draw(tip_only=True))
    write('makeup/eraser.svg', eraser())
    for name, glyph in (('lips', glyph_lips), ('eyelid', glyph_eyelid), ('cheek', glyph_cheek),
                        ('eyelash', glyph_eyelash)):
        write(f'makeup/button_{name}.svg', gen_ui.round_button('pink', 110, glyph(), 72))
    write('makeup/button_camera.svg', gen_ui.round_button('blue', 110, glyph_camera(), 70))
    write('makeup/button_share.svg', gen_ui.round_button('green', 110, glyph_share(), 64))
    write('makeup/swatch.svg', swatch())
    write('makeup/swatch_lock.svg', swatch_lock())
    write('makeup/swatch_ring.svg', swatch_ring())
    write('makeup/photo_frame.svg', photo_frame())


if __name__ == '__main__':
    generate()
