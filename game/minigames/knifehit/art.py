"""The knife throw's art (assets/art/minigames/knifehit): the knife, the four targets (a log slice, a cheese
wheel, a melon, a cake seen from above), the counter under them, the sparkle of a good hit and the knives-left icon. Sizes are the
world's pixels: the camera shows 80 px per unit. A knife's picture is drawn so that, put at the target's
centre, it shows stuck in the rim from below: its tip is 1.7 units (136 px) under its origin. Run
tools/art/gen_art.py after a change."""
import math

import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, star_path, sparkle_path

R = 160  # target radius in px (2 units)


def write(name, content):
    artkit.write(f'minigames/knifehit/{name}.svg', content)


def knife():
    """The knife, 40 x 176, tip up: a steel blade (tip at the top) and a wooden handle with a brass guard."""
    w, h = 40, 176
    blade = path('M20 4Q34 30 32 92H8Q6 30 20 4Z', P['steel'], 'ink', LINE_M)
    edge = path('M20 10Q28 34 27 88', None, 'white', LINE_S, opacity=0.7)
    guard = rect(2, 90, 36, 12, 6, P['goldDark'], 'ink', LINE_M)
    handle = rect(8, 100, 24, 72, 10, P['woodDark'], 'ink', LINE_M) + rect(13, 108, 6, 56, 3, P['wood'], opacity=0.8)
    rivets = circle(20, 120, 3, P['goldLight'], 'ink', 1.5) + circle(20, 150, 3, P['goldLight'], 'ink', 1.5)
    return svg(w, h, blade + edge + guard + handle + rivets)


def ring_target(face, rim, rim_dark, extra):
    w = h = 2 * R + 16
    c = R + 8
    body = circle(c, c + 6, R, P['ink'], opacity=0.18)
    body += circle(c, c, R, P[rim], 'ink', LINE_M)
    body += circle(c, c, R - 18, P[face], P[rim_dark], LINE_S)
    body += extra(c)
    body += ellipse(c - 70, c - 92, 40, 16, 'white', opacity=0.35)
    return svg(w, h, body)


def log_target():
    def rings(c):
        b = ''
        for r in (118, 88, 58, 30):
            b += circle(c, c, r, None, P['woodDark'], LINE_S, opacity=0.7)
        b += path(f'M{c} {c}L{c + 40} {c - 100}', None, P['woodDark'], 2, opacity=0.5)
        return b + circle(c, c, 10, P['woodDark'])
    return ring_target('woodLight', 'woodDark', 'wood', rings)


def cheese_target():
    def holes(c):
        b = ''
        for a, d, r in ((20, 90, 18), (100, 60, 12), (170, 110, 20), (230, 40, 14), (300, 100, 16), (60, 120, 10), (140, 20, 9)):
            x, y = c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a))
            b += circle(x, y, r, P['goldDark'], 'ink', 2) + circle(x - 2, y - 2, r - 4, P['orange'], opacity=0.5)
        return b
    return ring_target('goldLight', 'gold', 'goldDark', holes)


def melon_target():
    def seeds(c):
        b = circle(c, c, R - 30, P['redLight'], opacity=0.5)
        for i in range(10):
            a = 2 * math.pi * i / 10
            x, y = c + 82 * math.cos(a), c + 82 * math.sin(a)
            b += ellipse(x, y, 5, 9, P['ink'], extra=f'transform="rotate({f(math.degrees(a) + 90)} {f(x)} {f(y)})"')
        return b
    return ring_target('red', 'leafDark', 'leaf', seeds)


def cake_target():
    def icing(c):
        b = ''
        for i in range(12):
            a = 2 * math.pi * i / 12
            x, y = c + 120 * math.cos(a), c + 120 * math.sin(a)
            b += circle(x, y, 14, 'white', 'ink', 2)
        for i, col in enumerate(('red', 'blue', 'gold', 'leaf', 'purple', 'orange')):
            a = 2 * math.pi * i / 6 + 0.3
            x, y = c + 60 * math.cos(a), c + 60 * math.sin(a)
            b += rect(x - 8, y - 3, 16, 6, 3, P[col], extra=f'transform="rotate({f(i * 40)} {f(x)} {f(y)})"')
        return b + circle(c, c, 22, P['red'], 'ink', LINE_S) + ellipse(c - 6, c - 8, 6, 4, 'white', opacity=0.6)
    return ring_target('pinkLight', 'pink', 'pinkDark', icing)


def shelf():
    """The counter at the bottom of the view, 720 x 200."""
    body = rect(0, 30, 720, 170, 0, P['wood'], 'ink', LINE_M) + rect(0, 0, 720, 40, 12, P['woodLight'], 'ink', LINE_M)
    for x in range(40, 720, 160):
        body += rect(x, 70, 120, 110, 14, P['woodDark'], 'ink', LINE_S) + circle(x + 60, 90, 6, P['goldLight'], 'ink', 2)
    return svg(720, 200, body)


def spark():
    return svg(40, 40, path(sparkle_path(20, 20, 18), 'white', opacity=0.9))


def icon_knife():
    """The knives-left counter's icon, 64 x 64."""
    return svg(64, 64, g(path('M10 4Q17 16 16 44H4Q3 16 10 4Z', P['steel'], 'ink', 3) + rect(0, 42, 20, 7, 3, P['goldDark'], 'ink', 3)
                         + rect(4, 48, 12, 16, 5, P['woodDark'], 'ink', 3), transform='translate(22 -2) rotate(20 10 30)'))


def generate():
    write('knife', knife())
    write('target_log', log_target())
    write('target_cheese', cheese_target())
    write('target_melon', melon_target())
    write('target_cake', cake_target())
    write('counter', shelf())
    write('spark', spark())
    write('icon_knife', icon_knife())
