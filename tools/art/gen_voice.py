"""The recording room's own pieces (assets/art/voice): the six voice-effect buttons, whose pictures say how
each voice sounds, the stage curtain that opens and closes, and the ring that marks the chosen voice."""
import math
from artkit import P, LINE_M, LINE_L, rect, circle, ellipse, path, poly, g, f, svg, write
import gen_ui
import icons

W = LINE_M


# ---------------------------------------------------------------- glyphs (80x80 boxes)

def cat_face():
    """The pet's own voice: its round face, smiling."""
    out = path('M14 34L12 10L32 22Z', P['fur'], 'ink', W) + path('M66 34L68 10L48 22Z', P['fur'], 'ink', W)
    out += path('M17 28L16 16L26 23Z', P['earInner']) + path('M63 28L64 16L54 23Z', P['earInner'])
    out += ellipse(40, 44, 30, 26, P['fur'], 'ink', W)
    out += ellipse(40, 54, 14, 10, P['furLight'])
    out += ellipse(29, 40, 4.5, 6, 'ink') + ellipse(51, 40, 4.5, 6, 'ink')
    out += circle(30.5, 38, 1.6, 'white') + circle(52.5, 38, 1.6, 'white')
    out += path('M37 49H43L40 52Z', P['nose'], 'ink', 2)
    out += path('M33 55C36 59 40 58 40 53C40 58 44 59 47 55', None, 'ink', 2.5)
    out += ellipse(21, 52, 5, 3, P['blush'], opacity=0.8) + ellipse(59, 52, 5, 3, P['blush'], opacity=0.8)
    return out


def alien():
    """A little green visitor: big dark eyes, antennae with bobbles."""
    out = path('M30 20L22 6', None, 'ink', W) + path('M50 20L58 6', None, 'ink', W)
    out += circle(22, 6, 5, P['gold'], 'ink', 3) + circle(58, 6, 5, P['gold'], 'ink', 3)
    out += path('M40 16C60 16 70 30 68 44C66 60 52 74 40 74C28 74 14 60 12 44C10 30 20 16 40 16Z',
                P['leafLight'], 'ink', W)
    out += path('M20 40C22 34 30 34 35 42C32 50 22 50 20 40Z', P['eyeDark'])
    out += path('M60 40C58 34 50 34 45 42C48 50 58 50 60 40Z', P['eyeDark'])
    out += ellipse(26, 39, 3, 2, 'white', opacity=0.8) + ellipse(54, 39, 3, 2, 'white', opacity=0.8)
    out += path('M34 60C38 63 42 63 46 60', None, 'ink', 2.5)
    return out


def pacifier():
    """A baby's dummy: ring, shield and teat."""
    out = circle(40, 62, 12, None, 'ink', W + 5) + circle(40, 62, 12, None, P['sky'], 5)
    out += path('M12 40C12 28 24 26 40 26C56 26 68 28 68 40C68 52 56 54 40 54C24 54 12 52 12 40Z',
                P['pink'], 'ink', W)
    out += circle(40, 40, 8, P['pinkLight'], 'ink', 3)
    out += path('M30 26C30 14 34 8 40 8C46 8 50 14 50 26Z', P['butter'], 'ink', W)
    out += ellipse(24, 34, 6, 3, 'white', opacity=0.5)
    return out


def balloon():
    """A helium balloon on a curly string."""
    out = path('M40 58C46 64 34 66 40 72C44 76 38 78 40 80', None, 'ink', 2.5)
    out += path('M40 4C56 4 66 16 66 30C66 46 54 56 40 58C26 56 14 46 14 30C14 16 24 4 40 4Z',
                P['red'], 'ink', W)
    out += path('M36 58L40 64L44 58Z', P['redDark'], 'ink', 2.5)
    out += ellipse(29, 20, 6, 10, 'white', opacity=0.45)
    return out


def ghost():
    """A ghost going booo: white sheet, hollow eyes, round mouth."""
    out = path('M14 72V36C14 18 26 6 40 6C54 6 66 18 66 36V72L58 64L49 72L40 64L31 72L22 64Z',
               'white', 'ink', W)
    out += ellipse(30, 32, 5, 7, P['night']) + ellipse(50, 32, 5, 7, P['night'])
    out += ellipse(40, 50, 6, 8, P['night'])
    out += ellipse(22, 20, 4, 7, P['lilac'], opacity=0.6)
    return out


def robot():
    """A robot head: antenna, square face, round lamps for eyes, a grille for a mouth."""
    out = path('M40 16V8', None, 'ink', W) + circle(40, 7, 5, P['red'], 'ink', 3)
    out += rect(8, 34, 8, 18, 3, P['steelDark'], 'ink', 3) + rect(64, 34, 8, 18, 3, P['steelDark'], 'ink', 3)
    out += rect(14, 16, 52, 52, 12, P['steel'], 'ink', W)
    out += circle(29, 36, 8, P['gold'], 'ink', 3) + circle(51, 36, 8, P['gold'], 'ink', 3)
    out += circle(29, 36, 3, P['orangeDark']) + circle(51, 36, 3, P['orangeDark'])
    out += rect(26, 52, 28, 9, 3, P['steelDark'], 'ink', 3)
    out += path('M33 52V61M40 52V61M47 52V61', None, 'ink', 2)
    return out


# The six voices in the menu's order, with the button colour and the glyph of each.
VOICES = [
    ('normal', 'orange', cat_face),
    ('alien', 'purple', alien),
    ('baby', 'pink', pacifier),
    ('helium', 'blue', balloon),
    ('horror', 'velvet', ghost),
    ('robotic', 'teal', robot),
]


# ---------------------------------------------------------------- the stage curtain

# A little wider than half the frame, so the closed halves overlap and no edge of the room peeks out.
CURTAIN_W, CURTAIN_H = 412, 1280


def curtain(side):
    """One half of the curtain, closed: velvet folds hanging from the top, a gold hem. `side` is the edge
    it is gathered to when open ('left' or 'right'); the folds are drawn so that the gathered half still
    reads as velvet."""
    w, h = CURTAIN_W, CURTAIN_H
    out = rect(0, 0, w, h, 0, P['velvet'])
    folds = 6
    for k in range(folds):
        x = (k + 0.5) * w / folds
        out += path(f'M{f(x)} 0C{f(x - 14)} {h * 0.35} {f(x + 14)} {h * 0.65} {f(x)} {h - 40}', None,
                    P['velvetDark'], 22, 0.55)
        out += path(f'M{f(x + 20)} 0C{f(x + 8)} {h * 0.35} {f(x + 30)} {h * 0.65} {f(x + 20)} {h - 40}', None,
                    P['velvetLight'], 8, 0.35)
    # a wavy hem with its gold braid
    hem = f'M0 {h - 44}'
    for k in range(folds):
        x0 = k * w / folds
        hem += f'Q{f(x0 + w / folds / 2)} {h - 20} {f(x0 + w / folds)} {h - 44}'
    out += path(hem + f'V{h}H0Z', P['velvetDark'])
    out += path(hem, None, P['gold'], 10) + path(hem, None, 'ink', 3)
    # the inner edge, where the two halves meet
    edge = w - 3 if side == 'left' else 3
    out += path(f'M{edge} 0V{h}', None, 'ink', LINE_L)
    return svg(w, h, out)


def valance():
    """The drape across the top of the stage, scalloped, with a gold trim."""
    w, h = 720, 48
    n = 6
    top, dip = 18, 50  # where the scallops meet, and how low they reach (control points)
    d = f'M0 0H720V{top}'
    for k in range(n, 0, -1):
        x1, x0 = k * w / n, (k - 1) * w / n
        d += f'Q{f((x0 + x1) / 2)} {dip} {f(x0)} {top}'
    d += 'Z'
    out = path(d, P['velvet'], 'ink', LINE_M)
    trim = f'M0 {top}'
    for k in range(n):
        x0, x1 = k * w / n, (k + 1) * w / n
        trim += f'Q{f((x0 + x1) / 2)} {dip} {f(x1)} {top}'
    out += path(trim, None, P['gold'], 6)
    return svg(w, h, out)


def chosen_ring(size=136):
    """The soft golden ring behind the voice that is chosen."""
    c = size / 2
    out = circle(c, c, c - 4, P['goldLight'], opacity=0.55) + circle(c, c, c - 10, None, P['gold'], 8)
    return svg(size, size, out)


def generate():
    for name, col, glyph in VOICES:
        write(f'voice/voice_{name}.svg', gen_ui.round_button(col, 104, glyph(), 68))
    write('voice/curtain_left.svg', curtain('left'))
    write('voice/curtain_right.svg', curtain('right'))
    write('voice/valance.svg', valance())
    write('voice/chosen_ring.svg', chosen_ring())
