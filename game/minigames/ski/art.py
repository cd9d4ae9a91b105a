"""The ski slope's art (assets/art/minigames/ski): the snow behind it, the fences at its edges, three looks
of pine tree, the pet on its skis seen from behind and the "+1" over a tree skied past. Sizes are the
world's pixels: the camera shows 100 px per unit.
Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, lin_grad, text

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/ski/{name}.svg', content)


def snow():
    """The slope under the trees, carried by the camera: white snow with soft blue drifts."""
    w, h = 720, 1280
    defs = lin_grad('skig', [(0, 'white', None), (1, 'blueLight', None)])
    body = rect(0, 0, w, h, 0, 'url(#skig)')
    for cx, cy, rx in ((160, 220, 200), (560, 520, 240), (200, 860, 260), (600, 1150, 220)):
        body += ellipse(cx, cy, rx, 34, P['blueLight'], opacity=0.55) + ellipse(cx - 30, cy - 10, rx * 0.6, 12, 'white', opacity=0.8)
    for x, y in ((90, 120), (420, 330), (650, 760), (330, 1010), (80, 640), (500, 1230), (260, 480)):
        body += circle(x, y, 3, P['blue'], opacity=0.35) + circle(x + 14, y + 6, 2, P['blue'], opacity=0.3)
    return svg(w, h, body)


def fence():
    """An edge of the slope, 26 x 1280: red and white marker poles on a snow bank; the left one as drawn,
    the right one mirrored."""
    w, h = 26, 1280
    body = rect(0, 0, w - 6, h, 0, 'white') + rect(w - 6, 0, 6, h, 0, P['blueLight'])
    for y in range(0, h, 80):
        body += rect(4, y + 4, 12, 36, 6, P['red'], 'ink', LINE_S) + rect(4, y + 40, 12, 36, 6, 'white', 'ink', LINE_S)
    body += rect(w - 3, 0, 3, h, 0, P['ink'], opacity=0.5)
    return svg(w, h, body)


PINES = {
    # name: (width, height, leaf colour, dark leaf colour, tiers)
    'pine_tall': (96, 136, 'leaf', 'leafDark', 3),
    'pine_round': (104, 116, 'green', 'greenDark', 2),
    'pine_blue': (90, 128, 'teal', 'tealDark', 3),
}


def pine(w, h, leaf, dark, tiers):
    """A snowy pine standing on the slope: its trunk's foot is 10 px above the picture's bottom, in the
    middle, where the game puts the tree's point."""
    cx = w / 2
    body = ellipse(cx, h - 10, w * 0.34, 7, P['ink'], opacity=0.18)
    body += rect(cx - 7, h - 34, 14, 26, 4, P['woodDark'], 'ink', LINE_S)
    top, bottom = 4, h - 28
    tier_h = (bottom - top) / tiers
    for k in range(tiers):
        y0 = top + k * tier_h * 0.78
        y1 = y0 + tier_h * 1.3
        half = (w / 2 - 4) * (0.55 + 0.45 * (k + 1) / tiers)
        body += poly([(cx, y0), (cx + half, y1), (cx - half, y1)], P[dark], 'ink', W)
        body += poly([(cx, y0 + 6), (cx + half * 0.55, y1 - 8), (cx - half * 0.2, y1 - 8)], P[leaf])
        # snow on the tier's edge
        body += path(f'M{f(cx - half + 6)} {f(y1 - 2)}Q{f(cx - half / 2)} {f(y1 - 12)} {f(cx)} {f(y1 - 4)}'
                     f'Q{f(cx + half / 2)} {f(y1 - 12)} {f(cx + half - 6)} {f(y1 - 2)}',
                     None, 'white', 6)
    body += poly([(cx, top - 2), (cx + 10, top + 14), (cx - 10, top + 14)], 'white', 'ink', LINE_S)
    return svg(w, h, body)


def skier():
    """The pet on its skis seen from behind, heading down and to the left (the game mirrors it for the
    right), 80 x 96; its skis' middle is the picture's point."""
    w, h = 80, 96
    body = ellipse(40, 84, 30, 6, P['ink'], opacity=0.18)
    # skis, pointing down-left
    for dx in (-10, 10):
        body += g(rect(-5, -30, 10, 60, 5, P['red'], 'ink', LINE_S) + rect(-3, -28, 3, 50, 1.5, 'white', opacity=0.5),
                  transform=f'translate({40 + dx} 70) rotate(30)')
    # body and tail
    body += path('M52 62Q70 60 66 44', None, 'ink', 9) + path('M52 62Q70 60 66 44', None, P['fur'], 5)
    body += ellipse(40, 56, 17, 16, P['fur'], 'ink', W)
    body += path('M30 48Q34 56 30 64M40 46V62M50 48Q46 56 50 64', None, P['furStripe'], 3)
    # scarf, flying back
    body += rect(24, 36, 32, 9, 4, P['blue'], 'ink', LINE_S)
    body += path('M52 40Q66 36 74 44L70 50Q62 44 54 46Z', P['blue'], 'ink', LINE_S)
    # head from behind, ears up, a woolly hat
    body += circle(40, 26, 15, P['fur'], 'ink', W)
    body += poly([(27, 22), (26, 8), (36, 14)], P['fur'], 'ink', LINE_S) + poly([(44, 14), (54, 8), (53, 22)], P['fur'], 'ink', LINE_S)
    body += path('M26 24Q40 6 54 24Z', P['pink'], 'ink', LINE_S) + circle(40, 10, 5, 'white', 'ink', 2)
    # paws holding poles
    for sx in (-1, 1):
        body += path(f'M{40 + sx * 16} 56L{40 + sx * 26} 80', None, P['steelDark'], 3)
        body += circle(40 + sx * 16, 56, 5, P['furLight'], 'ink', 2)
    return svg(w, h, body)


def plus_one():
    """"+1" rising over a tree skied past; drawn large, shown at a fifth to a half of its size."""
    w, h = 200, 130
    body = (ellipse(100, 72, 94, 54, P['blueDark'], 'ink', 6) + ellipse(100, 66, 94, 54, P['blue'], 'ink', 6)
            + ellipse(72, 38, 36, 12, 'white', opacity=0.45) + text(100, 94, '+1', 80, 'white', 'ink', 10))
    return svg(w, h, body)


def generate():
    write('snow', snow())
    write('fence', fence())
    for name, (w, h, leaf, dark, tiers) in PINES.items():
        write(name, pine(w, h, leaf, dark, tiers))
    write('skier', skier())
    write('plus_one', plus_one())
