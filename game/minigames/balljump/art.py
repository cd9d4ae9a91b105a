"""Ball jump's art (assets/art/minigames/balljump): the evening sky behind the shaft, the clouds and stars
that climb past with the walls, the sisal-wrapped posts that are the walls, the cushion the pet starts on,
the pet curled up as a ball, and the turning cucumbers it must not touch. Sizes are the world's pixels: the
camera shows 80 px per unit.
Run tools/art/gen_art.py after a change."""
import math

import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, lin_grad, sparkle_path

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/balljump/{name}.svg', content)


def sky():
    """Behind everything, carried by the camera: an evening sky from lilac at the top to peach."""
    w, h = 720, 1280
    defs = lin_grad('bjsky', [(0, 'lilacDark', None), (0.55, 'lilac', None), (1, 'peach', None)])
    return svg(w, h, rect(0, 0, w, h, 0, 'url(#bjsky)'), defs)


def backdrop():
    """Clouds and stars for one wall piece's stretch of the shaft (720 x 1600, transparent), so the climb
    shows; nothing crosses its top or bottom edge, so the stretches follow each other without a seam."""
    w, h = 720, 1600
    body = ''
    for cx, cy, s in ((150, 260, 1.0), (560, 640, 0.8), (230, 1050, 1.1), (590, 1400, 0.7)):
        body += g(ellipse(0, 0, 80, 28, 'white', opacity=0.55) + ellipse(-38, -18, 40, 28, 'white', opacity=0.55)
                  + ellipse(30, -22, 46, 32, 'white', opacity=0.55),
                  transform=f'translate({f(cx)} {f(cy)}) scale({f(s)})')
    for x, y, r in ((420, 120, 10), (80, 520, 8), (640, 900, 12), (360, 780, 7), (120, 1320, 9), (470, 1200, 8),
                    (600, 300, 6), (300, 1500, 10)):
        body += path(sparkle_path(x, y, r), P['goldLight'], opacity=0.9)
    return svg(w, h, body)


def post():
    """A wall piece: a scratching post 28 px wide and 1600 high (20 units), sisal rope wound round it; the
    left one as drawn, the right one mirrored."""
    w, h = 28, 1600
    body = rect(0, 0, w, h, 0, P['sandDark'])
    for y in range(0, h, 12):
        body += path(f'M0 {y + 2}Q{w / 2} {y + 8} {w} {y + 4}', None, P['woodLight'], 4)
        body += path(f'M0 {y + 7}Q{w / 2} {y + 13} {w} {y + 9}', None, P['woodDark'], 1.5, opacity=0.6)
    body += rect(w - 4, 0, 4, h, 0, P['ink'])
    return svg(w, h, body)


def cushion():
    """The cushion across the bottom of the shaft where the run starts, 720 x 80."""
    w, h = 720, 80
    body = rect(0, 10, w, 70, 0, P['ink'], opacity=0.18)
    body += rect(-20, 0, w + 40, 64, 28, P['teal'], 'ink', W) + rect(-20, 40, w + 40, 24, 12, P['tealDark'], opacity=0.5)
    body += rect(40, 10, w - 80, 12, 6, 'white', opacity=0.45)
    for x in range(60, w, 120):
        body += circle(x, 34, 5, P['tealDark'], 'ink', 2)
    return svg(w, h, body)


def ball():
    """The pet curled up into a ball, 64 x 64 (the ball itself 26 px round about (32, 35)): round ginger
    body, stripes, its sleepy face, the ears poking out on top and the tail wrapped round."""
    cx, cy, r = 32, 35, 26
    body = poly([(13, 24), (11, 3), (27, 13)], P['fur'], 'ink', LINE_S) + poly([(37, 13), (52, 3), (51, 24)], P['fur'], 'ink', LINE_S)
    body += poly([(15, 19), (14, 8), (23, 14)], P['earInner']) + poly([(41, 14), (49, 8), (48, 19)], P['earInner'])
    body += circle(cx, cy, r, P['fur'], 'ink', W)
    for a in (-40, -5, 30):
        t = math.radians(a)
        x1, y1 = cx + 22 * math.cos(t), cy + 22 * math.sin(t)
        x2, y2 = cx + 12 * math.cos(t), cy + 12 * math.sin(t)
        body += path(f'M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}', None, P['furStripe'], 3.5)
    # the tail round the bottom
    body += path(f'M{cx - 22} {cy + 8}Q{cx} {cy + 30} {cx + 22} {cy + 10}', None, 'ink', 10)
    body += path(f'M{cx - 22} {cy + 8}Q{cx} {cy + 30} {cx + 22} {cy + 10}', None, P['furShade'], 6)
    # the face, turned a little to the left
    body += ellipse(cx - 6, cy - 3, 13, 10, P['furLight'])
    body += path(f'M{cx - 14} {cy - 7}Q{cx - 11} {cy - 10} {cx - 8} {cy - 7}M{cx - 2} {cy - 7}Q{cx + 1} {cy - 10} {cx + 4} {cy - 7}',
                 None, 'ink', 2.5)
    body += ellipse(cx - 5, cy - 1, 2.2, 1.6, P['nose'])
    body += ellipse(cx - 16, cy, 3, 2, P['blush'], opacity=0.7)
    body += ellipse(cx + 8, cy - 17, 7, 3.5, 'white', opacity=0.4)
    return svg(64, 64, body)


ARM_LENGTH = 272  # 3.4 units: the longest arm; shorter arms are this picture scaled down by the game


def arm():
    """One arm of a turning obstacle: a cucumber 272 x 44 from the middle outwards (its left end is the
    obstacle's middle)."""
    w, h = ARM_LENGTH, 44
    body = rect(0, 4, w - 2, h - 6, 19, P['leafDark'], 'ink', W)
    body += rect(4, 8, w - 12, 14, 7, P['leaf'], opacity=0.9)
    for x in range(30, w - 20, 34):
        body += circle(x, 27, 3, P['leafLight'], opacity=0.9) + circle(x + 16, 15, 2.4, P['leafLight'], opacity=0.8)
    body += ellipse(w - 14, h / 2 + 1, 7, 12, P['greenLight'], 'ink', 2.5)
    return svg(w, h, body)


def hub():
    """The middle of a turning obstacle, 72 x 72: a red flower the arms turn round."""
    c = 36
    body = ''
    for k in range(6):
        a = math.radians(k * 60)
        body += circle(c + 18 * math.cos(a), c + 18 * math.sin(a), 13, P['red'], 'ink', LINE_S)
    body += circle(c, c, 14, P['gold'], 'ink', LINE_S) + circle(c - 4, c - 5, 4, 'white', opacity=0.5)
    return svg(72, 72, body)


def generate():
    write('sky', sky())
    write('backdrop', backdrop())
    write('post', post())
    write('cushion', cushion())
    write('ball', ball())
    write('arm', arm())
    write('hub', hub())
