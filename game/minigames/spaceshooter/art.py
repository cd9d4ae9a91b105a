"""The space shooter's art (assets/art/minigames/spaceshooter): the pet's rocket with the pet in its window,
its shot, three meteors, the gem meteor, the stars and planets of the night it flies through, and the
heart of its lives. Sizes are the world's pixels: the camera shows 64 px per unit. Run
tools/art/gen_art.py after a change."""
import math

import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, star_path, heart_path, sparkle_path


def write(name, content):
    artkit.write(f'minigames/spaceshooter/{name}.svg', content)


def cat_face(cx, cy, s):
    """The pet looking out of the window."""
    return g(poly([(-15, -4), (-12, -19), (-3, -11)], P['fur'], 'ink', LINE_S)
             + poly([(15, -4), (12, -19), (3, -11)], P['fur'], 'ink', LINE_S)
             + circle(0, 0, 15, P['fur'], 'ink', LINE_S)
             + ellipse(0, 6, 7, 5, P['furLight'])
             + ellipse(-5.5, -2, 2.6, 3.2, P['eyeDark']) + ellipse(5.5, -2, 2.6, 3.2, P['eyeDark'])
             + circle(-6.3, -3.2, 0.9, 'white') + circle(4.7, -3.2, 0.9, 'white')
             + ellipse(0, 3.5, 2.2, 1.6, P['nose']),
             transform=f'translate({f(cx)} {f(cy)}) scale({f(s)})')


def rocket():
    """The rocket, 112 x 150, nose up; its middle is the middle of the picture."""
    w, h = 112, 150
    body = ''
    # fins
    body += path('M30 88L8 122Q6 132 16 130L34 118Z', P['red'], 'ink', LINE_M)
    body += path('M82 88L104 122Q106 132 96 130L78 118Z', P['red'], 'ink', LINE_M)
    # hull
    hull = 'M56 6Q90 36 88 96Q86 122 76 132H36Q26 122 24 96Q22 36 56 6Z'
    body += path(hull, P['steel'], 'ink', LINE_M)
    body += path('M56 6Q74 22 82 46H30Q38 22 56 6Z', P['red'], 'ink', LINE_M)
    body += path('M36 28Q42 18 50 14', None, 'white', LINE_S, opacity=0.7)
    # window with the pet
    body += circle(56, 76, 20, P['blueLight'], 'ink', LINE_M)
    body += cat_face(56, 80, 0.95)
    body += ellipse(48, 66, 7, 4, 'white', opacity=0.55)
    # nozzle
    body += rect(40, 130, 32, 12, 4, P['steelDark'], 'ink', LINE_M)
    return svg(w, h, body)


def flame():
    """The exhaust flame, 40 x 60, hanging from its top."""
    body = path('M6 4Q20 70 34 4Z', P['orange'], P['orangeDark'], LINE_S) + path('M13 4Q20 40 27 4Z', P['butter'])
    return svg(40, 60, body)


def shot():
    """A shot, 20 x 44: a glowing drop."""
    body = ellipse(10, 22, 8, 20, P['gold'], P['goldDark'], LINE_S) + ellipse(10, 18, 3.5, 10, 'white', opacity=0.8)
    return svg(20, 44, body)


def meteor(seed):
    """A meteor, 140 x 140, a lumpy rock with craters; turned at random by the game."""
    cx = cy = 70
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        r = 58 + 7 * math.sin(a * 3 + seed) + 4 * math.cos(a * 5 + seed * 2)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = f'M{f(pts[0][0])} {f(pts[0][1])}'
    for i in range(len(pts)):
        p1, p2 = pts[(i + 1) % len(pts)], pts[(i + 2) % len(pts)]
        mx, my = (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2
        d += f'Q{f(p1[0])} {f(p1[1])} {f(mx)} {f(my)}'
    d += 'Z'
    main, dark, light = [('woodDark', 'ink', 'wood'), ('greyDark', 'inkSoft', 'grey'), ('lilacDark', 'inkSoft', 'lilac')][seed]
    body = path(d, P[main], 'ink', LINE_M)
    body += g(path(d, P[dark], opacity=0.25), transform='translate(8 10) scale(0.9)')
    for x, y, r in ((50, 54, 13), (88, 84, 10), (60, 96, 7), (92, 46, 6)):
        body += circle(x, y, r, P[dark], opacity=0.35) + circle(x - 2, y - 2, r - 3, P[light], opacity=0.6)
    body += ellipse(46, 34, 14, 7, 'white', opacity=0.35)
    return svg(140, 140, body)


def gem_meteor():
    """The gem meteor, 140 x 140 like the rocks: a big faceted gem in a halo."""
    body = circle(70, 70, 62, P['purpleLight'], opacity=0.45)
    pts = [(24, 56), (46, 26), (94, 26), (116, 56), (70, 122)]
    body += poly(pts, P['purple'], 'ink', LINE_M)
    body += poly([(46, 26), (58, 56), (82, 56), (94, 26)], P['purpleLight'], 'ink', LINE_S)
    body += poly([(24, 56), (58, 56), (70, 122)], P['purpleDark'], 'ink', LINE_S)
    body += poly([(82, 56), (116, 56), (70, 122)], P['purple'], 'ink', LINE_S)
    body += path(sparkle_path(104, 30, 14), 'white', opacity=0.9)
    return svg(140, 140, body)


def star():
    return svg(20, 20, path(star_path(10, 10, 9, 4), 'white', opacity=0.85))


def twinkle():
    return svg(36, 36, path(sparkle_path(18, 18, 16), P['butter'], opacity=0.8))


def planet(main, ring):
    """A planet, 180 x 120, with or without a ring."""
    body = circle(90, 60, 42, P[main], 'ink', LINE_M) + ellipse(76, 44, 16, 9, 'white', opacity=0.4)
    body += path('M56 70Q90 84 124 66', None, P[main + 'Dark'] if main + 'Dark' in P else P['ink'], LINE_S, opacity=0.6)
    if ring:
        body += path('M14 70Q90 100 166 50', None, P['gold'], 7) + path('M14 70Q90 100 166 50', None, 'ink', 2, opacity=0.6)
    return svg(180, 120, body)


def heart():
    """The lives' heart, 64 x 64."""
    return svg(64, 64, path(heart_path(32, 34, 24), P['red'], 'ink', LINE_M) + ellipse(22, 24, 7, 4, 'white', opacity=0.5))


def generate():
    write('rocket', rocket())
    write('flame', flame())
    write('shot', shot())
    for i in range(3):
        write(f'meteor_{i}', meteor(i))
    write('gem_meteor', gem_meteor())
    write('star', star())
    write('twinkle', twinkle())
    write('planet_pink', planet('pink', True))
    write('planet_teal', planet('teal', False))
    write('heart', heart())
