"""The geometry runner's art (assets/art/minigames/geometryrunner), in landscape: the evening sky behind the
run, a stretch of the ground, the pet as a block, the spike, the turning star, the pillars, and the glow on a
gem. Sizes are the world's pixels: the camera shows 72 px per unit.
Run tools/art/gen_art.py after a change."""
import math

import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, lin_grad, star_path, sparkle_path

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/geometryrunner/{name}.svg', content)


def sky():
    """Carried by the camera: a lilac evening with a big soft moon, stars and far hills."""
    w, h = 1280, 720
    defs = lin_grad('grsky', [(0, 'navy', None), (0.55, 'purpleDark', None), (1, 'pink', None)])
    body = rect(0, 0, w, h, 0, 'url(#grsky)')
    body += circle(1020, 170, 96, P['goldLight'], opacity=0.95) + circle(1020, 170, 130, P['goldLight'], opacity=0.18)
    body += circle(990, 150, 14, P['butter']) + circle(1050, 200, 10, P['butter'])
    for x, y, r in ((120, 80, 9), (330, 160, 6), (520, 60, 8), (700, 210, 5), (860, 90, 7), (240, 300, 5),
                    (1180, 330, 6), (620, 330, 4), (420, 250, 6), (60, 230, 5)):
        body += path(sparkle_path(x, y, r), 'white', opacity=0.85)
    body += path('M0 520Q160 430 320 500T640 480T960 500T1280 470V720H0Z', P['purple'], opacity=0.55)
    body += path('M0 590Q200 520 420 580T820 560T1280 570V720H0Z', P['purpleDark'], opacity=0.6)
    return svg(w, h, body, defs)


def ground():
    """Five units of the ground, 360 x 144: a mint strip on top, tiles of deep lilac below; pieces of the
    ground lie these end to end."""
    w, h = 360, 144
    body = rect(0, 0, w, h, 0, P['purpleDark'])
    for x in range(0, w, 72):
        for y in range(20, h, 62):
            body += rect(x + 5, y + 4, 62, 54, 10, P['purple'], opacity=0.35)
    body += rect(0, 0, w, 20, 0, P['mint']) + rect(0, 14, w, 6, 0, P['mintDark']) + rect(0, 0, w, 4, 0, 'white', opacity=0.5)
    body += rect(0, 0, w, 3, 0, P['ink'])
    return svg(w, h, body)


def runner():
    """The pet as a block, 72 x 72: a rounded ginger square with ears, a happy face and stripes."""
    body = rect(4, 4, 64, 64, 12, P['fur'], 'ink', W)
    body += rect(4, 4, 64, 10, 6, P['furShade'], opacity=0.5)
    body += poly([(12, 16), (16, 4), (28, 12)], P['fur'], 'ink', LINE_S) + poly([(44, 12), (56, 4), (60, 16)], P['fur'], 'ink', LINE_S)
    body += poly([(15, 13), (17, 8), (24, 12)], P['earInner']) + poly([(48, 12), (55, 8), (57, 13)], P['earInner'])
    body += path('M30 12V22M36 11V23M42 12V22', None, P['furStripe'], 3)
    body += ellipse(36, 46, 18, 13, P['furLight'])
    body += circle(25, 36, 5, P['eyeDark']) + circle(23.5, 34.5, 1.8, 'white')
    body += circle(47, 36, 5, P['eyeDark']) + circle(45.5, 34.5, 1.8, 'white')
    body += ellipse(36, 44, 3.5, 2.5, P['nose'])
    body += path('M29 49Q32.5 53 36 49Q39.5 53 43 49', None, 'ink', 2.5)
    body += ellipse(16, 46, 5, 3, P['blush'], opacity=0.7) + ellipse(56, 46, 5, 3, P['blush'], opacity=0.7)
    body += rect(12, 8, 20, 5, 2.5, 'white', opacity=0.45)
    return svg(72, 72, body)


def spike():
    """A spike, 72 x 72, standing on its base."""
    body = poly([(36, 4), (68, 70), (4, 70)], P['redDark'], 'ink', W)
    body += poly([(36, 16), (54, 62), (36, 62)], P['red'])
    body += path('M30 24L22 46', None, 'white', 4, opacity=0.5)
    return svg(72, 72, body)


def star():
    """The turning star, 96 x 96: a spiky purple star with a face-less shine, drawn to turn."""
    c = 48
    body = path(star_path(c, c, 44, 24, 8, -90), P['purpleDark'], 'ink', W)
    body += path(star_path(c, c, 34, 20, 8, -90), P['purple'])
    body += circle(c, c, 14, P['lilac'], 'ink', LINE_S) + circle(c - 4, c - 5, 4, 'white', opacity=0.6)
    return svg(96, 96, body)


def pillar(w, h):
    """A pillar to jump onto: stacked stone blocks with a mint top, w x h."""
    body = rect(2, 2, w - 4, h - 2, 8, P['steelDark'], 'ink', W)
    for y in range(26, h, 34):
        body += rect(4, y, w - 8, 4, 2, P['ink'], opacity=0.25)
    for k, y in enumerate(range(26, h, 34)):
        x = 36 if k % 2 else 72
        if x < w - 10:
            body += rect(x, y + 4, 4, 30, 2, P['ink'], opacity=0.2)
    body += rect(8, 24, w - 16, 6, 3, 'white', opacity=0.3)
    body += rect(2, 2, w - 4, 18, 8, P['mint'], 'ink', W) + rect(10, 6, w - 20, 4, 2, 'white', opacity=0.5)
    return svg(w, h, body)


def shine():
    """The glow put on a gem, 120 x 120: soft rays round a bright middle."""
    c = 60
    body = circle(c, c, 50, P['goldLight'], opacity=0.25) + circle(c, c, 34, P['goldLight'], opacity=0.35)
    for k in range(8):
        a = math.radians(k * 45)
        body += path(f'M{f(c + 22 * math.cos(a))} {f(c + 22 * math.sin(a))}L{f(c + 56 * math.cos(a))} {f(c + 56 * math.sin(a))}',
                     None, P['gold'], 5, opacity=0.5)
    return svg(120, 120, body)


def generate():
    write('sky', sky())
    write('ground', ground())
    write('runner', runner())
    write('spike', spike())
    write('star', star())
    write('pillar_low', pillar(144, 100))
    write('pillar_step', pillar(108, 72))
    write('pillar_tall', pillar(144, 144))
    write('shine', shine())
