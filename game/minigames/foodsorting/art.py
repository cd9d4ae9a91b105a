"""Food sorting's art (assets/art/minigames/foodsorting): the pantry wall the food falls past, the wicker
basket, the soft lane above each basket, the heart of the lives counter and the bonus gem. The foods are the
kitchen's own pictures (art/food). Sizes are the world's pixels: the camera shows 100 px per unit.
Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, heart_path, sparkle_path

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/foodsorting/{name}.svg', content)


def background():
    """A pantry: a tiled cream wall, shelves of jars high up at either side, a wooden counter at the bottom
    where the baskets stand."""
    w, h = 720, 1280
    body = rect(0, 0, w, h, 0, P['cream'])
    for y in range(0, h, 90):
        for x in range(0 if (y // 90) % 2 == 0 else -45, w, 90):
            body += rect(x + 4, y + 4, 82, 82, 14, 'white', opacity=0.35)
    # shelves with jars, clear of the middle where the food falls
    for sx, flip in ((0, 1), (w, -1)):
        for sy in (250,):
            x0 = sx if flip == 1 else sx - 150
            body += rect(x0, sy, 150, 16, 6, P['woodDark'], 'ink', LINE_S)
            for k, col in enumerate(('redLight', 'goldLight', 'greenLight')):
                jx = x0 + 14 + k * 44
                body += rect(jx, sy - 56, 36, 56, 10, P[col], 'ink', LINE_S)
                body += rect(jx + 4, sy - 66, 28, 14, 5, P['wood'], 'ink', LINE_S)
                body += rect(jx + 7, sy - 46, 8, 26, 4, 'white', opacity=0.5)
    # the counter
    body += rect(0, h - 300, w, 300, 0, P['woodLight']) + rect(0, h - 300, w, 22, 0, P['wood'], 'ink', LINE_S)
    for x in range(0, w, 144):
        body += rect(x + 70, h - 278, 4, 278, 0, P['wood'], opacity=0.6)
    return svg(w, h, body)


def basket():
    """A wicker basket, 240 x 160, seen from the front: a rim, woven sides, two handles."""
    w, h = 240, 160
    body = ellipse(120, 150, 100, 10, P['ink'], opacity=0.18)
    body += path('M40 40Q40 -6 80 20M200 40Q200 -6 160 20', None, 'ink', 14)
    body += path('M40 40Q40 -6 80 20M200 40Q200 -6 160 20', None, P['wood'], 8)
    body += path('M18 48H222L196 146Q194 152 186 152H54Q46 152 44 146Z', P['wood'], 'ink', W)
    for y in (72, 98, 124):
        body += path(f'M{f(22 + (y - 48) * 0.27)} {y}H{f(218 - (y - 48) * 0.27)}', None, P['woodDark'], 4)
    for x in range(48, 200, 24):
        body += path(f'M{x} 52Q{x + 6} 100 {x + 2} 148', None, P['woodLight'], 3, 0.8)
    body += rect(10, 34, 220, 26, 13, P['woodDark'], 'ink', W) + rect(22, 38, 120, 8, 4, P['woodLight'], opacity=0.7)
    return svg(w, h, body)


def lane():
    """The soft lane above a basket, tinted with the basket's colour by the game."""
    return svg(120, 200, rect(10, 6, 100, 194, 26, 'white', opacity=0.6) + rect(22, 14, 22, 150, 11, 'white', opacity=0.5))


def heart():
    """The lives counter's heart, 64 px."""
    return svg(64, 64, path(heart_path(32, 36, 24), P['redDark'], 'ink', W) + path(heart_path(32, 32, 24), P['red'], 'ink', W)
               + ellipse(22, 22, 6, 4, 'white', opacity=0.6))


def bonus_gem():
    """The bonus gem to tap, 110 px: the gem in a soft glow with twinkles."""
    body = circle(55, 55, 50, P['purpleLight'], opacity=0.6) + circle(55, 55, 38, 'white', opacity=0.5)
    body += g(poly([(16, 10), (48, 10), (60, 26), (32, 58), (4, 26)], P['purple'], 'ink', W)
              + poly([(16, 10), (24, 26), (4, 26)], P['purpleLight'])
              + poly([(48, 10), (60, 26), (40, 26)], P['purpleDark'], opacity=0.6)
              + path('M4 26H60M16 10L24 26L32 10L40 26L48 10M24 26L32 58L40 26', None, 'ink', 2.5),
              transform='translate(23 24)')
    body += path(sparkle_path(92, 20, 12), 'white', 'ink', 2) + path(sparkle_path(18, 88, 9), 'white', 'ink', 2)
    return svg(110, 110, body)


def generate():
    write('background', background())
    write('basket', basket())
    write('lane', lane())
    write('heart', heart())
    write('bonus_gem', bonus_gem())
