"""The mini-game hub's art (assets/art/minigames/hub): its background, the game tiles with a picture for
every game, the "soon" tag, and the frame's own icons (pause). Run tools/art/gen_art.py after a change."""
import math

import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, poly, g, f, svg, shadow, star_path, text

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/hub/{name}.svg', content)


def background():
    w, h = 720, 1280
    body = rect(0, 0, w, h, 0, P['blueLight'])
    # soft bands and confetti: a playful room for the games
    for i, y in enumerate(range(150, h, 220)):
        body += rect(0, y, w, 110, 0, 'white', opacity=0.18 if i % 2 else 0.1)
    shapes = [(60, 210, 'pink'), (650, 260, 'gold'), (120, 520, 'mint'), (610, 610, 'lilac'), (70, 840, 'orange'),
              (660, 930, 'pink'), (140, 1150, 'gold'), (580, 1200, 'mint'), (360, 1250, 'lilac'), (340, 150, 'orange')]
    for k, (x, y, col) in enumerate(shapes):
        if k % 3 == 0:
            body += path(star_path(x, y, 16, 7), P[col], opacity=0.7)
        elif k % 3 == 1:
            body += circle(x, y, 10, P[col], opacity=0.7)
        else:
            body += rect(x - 9, y - 9, 18, 18, 5, P[col], opacity=0.7,
                         extra=f'transform="rotate(25 {f(x)} {f(y)})"')
    # clouds along the top
    for cx, cy, s in ((90, 70, 1.0), (640, 110, 0.8)):
        body += g(ellipse(0, 0, 60, 24, 'white', opacity=0.8) + ellipse(-30, -14, 30, 22, 'white', opacity=0.8)
                  + ellipse(22, -18, 34, 26, 'white', opacity=0.8),
                  transform=f'translate({f(cx)} {f(cy)}) scale({f(s)})')
    return svg(w, h, body)


def tile():
    """A card for one game: a cream face on a darker lip, a sky panel for its picture."""
    w, h = 212, 196
    face = h - 10
    body = (rect(3, 10, w - 6, face - 3, 30, P['sandDark'], 'ink', W)
            + rect(3, 3, w - 6, face - 3, 30, P['paper'], 'ink', W)
            + rect(17, 13, w - 34, 124, 20, P['sky'], P['sand'], LINE_S)
            + rect(30, 18, w - 90, 10, 5, 'white', opacity=0.5))
    return svg(w, h, body)


def soon():
    w, h = 96, 44
    body = (rect(2, 6, w - 4, h - 8, 18, P['orangeDark'], 'ink', W)
            + rect(2, 2, w - 4, h - 8, 18, P['orange'], 'ink', W))
    return svg(w, h, body)


def icon_pause():
    body = rect(20, 14, 14, 52, 6, 'white', 'ink', W) + rect(46, 14, 14, 52, 6, 'white', 'ink', W)
    return svg(80, 80, body)


# ---- a picture for every game, 170x120 ----

def pet_face(cx, cy, s=1.0):
    """The cat's little round face, for the game pictures."""
    return g(poly([(-14, -6), (-10, -20), (-2, -10)], P['fur'], 'ink', LINE_S)
             + poly([(14, -6), (10, -20), (2, -10)], P['fur'], 'ink', LINE_S)
             + circle(0, 0, 15, P['fur'], 'ink', LINE_S)
             + circle(-5, -2, 2.4, P['eyeDark']) + circle(5, -2, 2.4, P['eyeDark'])
             + ellipse(0, 4, 2.6, 1.8, P['nose']),
             transform=f'translate({f(cx)} {f(cy)}) scale({f(s)})')


def ball(cx, cy, r, col):
    return circle(cx, cy, r, P[col], 'ink', W) + circle(cx - r * 0.35, cy - r * 0.35, r * 0.3, 'white', opacity=0.5)


def gem(cx, cy, s=1.0):
    pts = [(-12, -4), (-6, -12), (6, -12), (12, -4), (0, 12)]
    return g(poly(pts, P['purple'], 'ink', LINE_S) + poly([(-6, -12), (0, -4), (6, -12)], P['purpleLight']),
             transform=f'translate({f(cx)} {f(cy)}) scale({f(s)})')


def pic_stickbridge():
    # The pillars end on their own foot above the picture's bottom: cut off by it, they read as boxes, and
    # the swaying picture pushed their corners over the tile's rounded panel.
    b = rect(8, 70, 44, 42, 6, P['woodDark'], 'ink', W) + rect(8, 66, 44, 14, 6, P['leaf'], 'ink', W)
    b += rect(118, 70, 44, 42, 6, P['woodDark'], 'ink', W) + rect(118, 66, 44, 14, 6, P['leaf'], 'ink', W)
    b += rect(136, 66, 10, 6, 2, P['red'])
    b += rect(48, 62, 76, 7, 3, P['wood'], 'ink', LINE_S)
    b += pet_face(30, 46, 0.9)
    b += gem(86, 88, 0.8)
    return b


def pic_stack():
    b = ''
    cols = ['mint', 'sky', 'lilac', 'peach', 'butter']
    for i, col in enumerate(cols):
        y = 100 - i * 16
        top = [(85, y - 14), (125, y - 2), (85, y + 10), (45, y - 2)]
        b += poly([(45, y - 2), (85, y + 10), (85, y + 22), (45, y + 10)], P[col + 'Dark'] if col + 'Dark' in P else P['greyDark'], 'ink', LINE_S)
        b += poly([(85, y + 10), (125, y - 2), (125, y + 10), (85, y + 22)], P['grey'], 'ink', LINE_S)
        b += poly(top, P[col], 'ink', LINE_S)
    return b


def pic_spaceshooter():
    b = rect(0, 0, 170, 120, 0, P['navy'])
    for x, y in ((20, 20), (140, 30), (60, 14), (110, 60), (30, 90), (150, 100)):
        b += circle(x, y, 2, 'white', opacity=0.8)
    b += circle(124, 30, 18, P['greyDark'], 'ink', W) + circle(118, 26, 5, P['grey']) + circle(130, 36, 3, P['grey'])
    b += path('M70 104L84 56L98 104Z', P['steel'], 'ink', W) + circle(84, 80, 7, P['sky'], 'ink', LINE_S)
    b += path('M76 104L84 116L92 104Z', P['orange'])
    b += rect(82, 30, 4, 14, 2, P['gold'])
    return b


def pic_snake():
    b = ''
    for i, (x, y) in enumerate(((80, 104), (80, 88), (82, 72), (86, 56))):
        b += ball(x, y, 8, 'gold' if i == 3 else 'orange')
    for i, col in enumerate(('green', 'teal', 'pink')):
        b += rect(16 + i * 50, 14, 42, 30, 8, P[col], 'ink', W)
        b += text(37 + i * 50, 37, str(3 + i * 4), 20, 'white', 'ink', 3)
    return b


def pic_football():
    """The table from above: the felt with its middle line, a goal at each end, the yellow and the blue cat
    and the ball between them."""
    b = rect(0, 0, 170, 120, 0, P['wood']) + rect(10, 12, 150, 96, 6, P['leaf'], 'ink', W)
    for x in (40, 100):
        b += rect(x, 14, 30, 92, 0, P['leafLight'], opacity=0.35)
    b += path('M85 14V106', None, 'white', 3, opacity=0.85) + circle(85, 60, 16, None, 'white', 3, opacity=0.85)
    b += rect(2, 42, 10, 36, 2, P['goldLight'], 'ink', LINE_S) + rect(158, 42, 10, 36, 2, P['blueLight'], 'ink', LINE_S)
    for cx, col in ((42, 'gold'), (128, 'blue')):
        b += circle(cx, 64, 15, P[col], 'ink', LINE_S) + pet_face(cx, 58, 0.62)
    b += circle(92, 44, 8, 'white', 'ink', LINE_S) + path(star_path(92, 44, 3.6, 2.9, 5), P['ink'])
    return b


def pic_foodsort():
    b = path('M30 66H140L128 112H42Z', P['wood'], 'ink', W) + rect(24, 58, 122, 12, 6, P['woodDark'], 'ink', W)
    b += circle(62, 40, 16, P['red'], 'ink', W) + path('M62 24Q66 16 72 18', None, P['leafDark'], LINE_S)
    b += path('M94 30Q112 26 122 50Q108 42 94 44Z', P['butter'], 'ink', W)
    return b


def pic_droptheball():
    b = ''
    for x, y, n, col in ((30, 92, 2, 'pink'), (80, 100, 5, 'mint'), (134, 90, 1, 'sky')):
        b += circle(x, y, 17, P[col], 'ink', W) + text(x, y + 7, str(n), 18, 'ink')
    b += pet_face(84, 24, 0.75)
    for k in range(4):
        b += circle(80 - k * 10, 44 + k * 9, 2.5, P['inkSoft'])
    return b


def pic_ski():
    b = path('M0 40L170 110V120H0Z', 'white') + path('M0 40L170 110', None, P['blueDark'], LINE_S)
    for x, y in ((30, 36), (130, 60)):
        b += poly([(x, y - 30), (x - 14, y), (x + 14, y)], P['leafDark'], 'ink', LINE_S) + rect(x - 3, y, 6, 8, 1, P['woodDark'])
    b += pet_face(78, 64, 0.8) + rect(58, 82, 44, 5, 2, P['red'], 'ink', 2, extra='transform="rotate(22 80 84)"')
    return b


def pic_pong():
    """The pet holding its cushion up under a falling ball of wool, between two posts."""
    b = rect(0, 0, 170, 120, 0, P['cream']) + rect(0, 0, 10, 120, 0, P['wood']) + rect(160, 0, 10, 120, 0, P['wood'])
    b += rect(0, 0, 170, 8, 0, P['woodDark'])
    b += pet_face(85, 104, 0.9)
    b += rect(46, 80, 78, 14, 7, P['pink'], 'ink', W) + circle(85, 87, 2.5, P['pinkDark'])
    b += circle(58, 38, 13, P['blue'], 'ink', W) + path('M48 34Q58 28 68 36M47 42Q58 36 69 44', None, P['blueDark'], 2)
    for k in range(3):
        b += circle(66 + k * 7, 56 + k * 7, 2.2, P['inkSoft'])
    return b


def pic_balljump():
    """The pet curled up as a ball, kicked up past a turning cucumber between two scratching posts."""
    b = rect(0, 0, 170, 120, 0, P['lilac'])
    b += rect(0, 0, 14, 120, 0, P['sandDark']) + rect(156, 0, 14, 120, 0, P['sandDark'])
    for y in range(4, 120, 10):
        b += path(f'M0 {y}Q7 {y + 5} 14 {y + 2}M156 {y}Q163 {y + 5} 170 {y + 2}', None, P['woodLight'], 3)
    b += g(rect(-52, -7, 104, 14, 7, P['leafDark'], 'ink', LINE_S), transform='translate(86 44) rotate(-20)')
    b += circle(86, 44, 7, P['red'], 'ink', 2)
    b += poly([(108, 82), (106, 68), (116, 75)], P['fur'], 'ink', 2) + poly([(124, 75), (133, 68), (132, 82)], P['fur'], 'ink', 2)
    b += circle(120, 88, 14, P['fur'], 'ink', W) + path('M112 86Q115 83 118 86M121 86Q124 83 127 86', None, 'ink', 2)
    for k in range(3):
        b += circle(104 - k * 9, 104 + k * 4, 2.2, P['inkSoft'])
    return b


def pic_ballshoot():
    """The game's two cannons, blue low on the left and pink higher up, with the ball of wool between them."""
    def cannon(x, y, angle, col):
        barrel = rect(-13, -30, 26, 40, 6, P[col], 'ink', W) + rect(-9, -26, 18, 22, 4, P['navy'])
        barrel += rect(-15, -34, 30, 8, 4, P[col + 'Dark'], 'ink', LINE_S)
        wheels = circle(-9, 14, 8, P['wood'], 'ink', LINE_S) + circle(9, 14, 8, P['wood'], 'ink', LINE_S)
        return g(wheels + g(barrel, transform=f'rotate({angle})'), transform=f'translate({x} {y})')
    b = cannon(44, 88, 30, 'blue') + cannon(130, 48, 0, 'pink')
    b += ball(88, 36, 10, 'orange')
    return b


def pic_cubeescape():
    """The game's cream paths meeting at a corner, the pet's cube on its way and a gem ahead."""
    b = rect(10, 74, 118, 18, 0, P['paper'], 'ink', LINE_S) + rect(110, 10, 18, 82, 0, P['paper'], 'ink', LINE_S)
    # Where the paths overlap they are one way: no ink inside.
    b += rect(111.5, 72, 15, 18.5, 0, P['paper']) + rect(108, 75.5, 18.5, 15, 0, P['paper'])
    b += rect(38, 64, 32, 32, 7, P['fur'], 'ink', W)
    b += poly([(41, 70), (42, 63), (49, 65)], P['furShade'], 'ink', 1.5) + poly([(67, 70), (66, 63), (59, 65)], P['furShade'], 'ink', 1.5)
    b += circle(48, 79, 2.6, P['eyeDark']) + circle(60, 79, 2.6, P['eyeDark']) + ellipse(54, 85, 2, 1.4, P['nose'])
    b += gem(119, 36, 0.7)
    return b


def pic_knife():
    b = circle(96, 60, 44, P['woodLight'], 'ink', W) + circle(96, 60, 30, None, P['woodDark'], LINE_S)
    b += circle(96, 60, 10, P['red'], 'ink', LINE_S)
    b += g(rect(-4, -8, 8, 40, 2, P['steel'], 'ink', LINE_S) + rect(-6, 30, 12, 22, 4, P['woodDark'], 'ink', LINE_S),
           transform='translate(40 70) rotate(-70)')
    return b


def pic_geometry():
    """The pet as a block, spinning in its jump over two spikes, under the moon."""
    b = rect(0, 0, 170, 120, 0, P['purpleDark']) + circle(140, 26, 14, P['goldLight'])
    b += rect(0, 96, 170, 24, 0, P['purple']) + rect(0, 96, 170, 5, 0, P['mint'])
    b += poly([(96, 96), (110, 68), (124, 96)], P['red'], 'ink', W) + poly([(124, 96), (138, 68), (152, 96)], P['red'], 'ink', W)
    block = (rect(-16, -16, 32, 32, 6, P['fur'], 'ink', W) + poly([(-12, -12), (-10, -20), (-3, -14)], P['fur'], 'ink', 2)
             + poly([(3, -14), (10, -20), (12, -12)], P['fur'], 'ink', 2)
             + circle(-6, -2, 2.6, P['eyeDark']) + circle(6, -2, 2.6, P['eyeDark']) + ellipse(0, 4, 2, 1.4, P['nose']))
    b += g(block, transform='translate(56 58) rotate(20)')
    return b


def pic_eating():
    b = ellipse(85, 96, 70, 16, 'white', 'ink', W)
    b += path('M50 80Q50 60 70 60H100Q120 60 120 80Z', P['orange'], 'ink', W) + rect(46, 78, 78, 8, 4, P['leaf'], 'ink', LINE_S)
    b += rect(48, 86, 74, 8, 4, P['woodDark'], 'ink', LINE_S)
    b += circle(30, 40, 14, P['red'], 'ink', W) + circle(142, 36, 14, P['pink'], 'ink', W) + circle(142, 36, 5, P['paper'])
    return b


PICTURES = {
    'stickbridge': pic_stickbridge, 'stack': pic_stack, 'spaceshooter': pic_spaceshooter, 'snake': pic_snake,
    'football': pic_football, 'foodsort': pic_foodsort, 'droptheball': pic_droptheball, 'ski': pic_ski,
    'pong': pic_pong, 'balljump': pic_balljump, 'ballshoot': pic_ballshoot, 'cubeescape': pic_cubeescape,
    'knife': pic_knife, 'geometry': pic_geometry, 'eating': pic_eating,
}


# Pictures that bring a backdrop of their own (a sky, a floor, a pitch) rather than standing on the tile's.
BACKDROPS = {'spaceshooter', 'football', 'ski', 'pong', 'balljump', 'geometry'}


def framed(name, body):
    """A picture with its own backdrop as a card with round corners and an ink rim: it sways on its tile, and
    a square box the size of the tile's sky panel poked its corners over the panel's rounded border; on a
    start card an unframed backdrop (the ski slope's white) read as a pasted box."""
    x, y, w, h, r = 7, 6, 156, 108, 16
    card = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/>'
    inside = g(body, transform=f'translate({x} {y}) scale({f(w / 170)} {f(h / 120)})')
    return (f'<defs><clipPath id="card_{name}">{card}</clipPath></defs><g clip-path="url(#card_{name})">{inside}</g>'
            + rect(x, y, w, h, r, None, 'ink', W))


def generate():
    write('background', background())
    write('tile', tile())
    write('soon', soon())
    write('icon_pause', icon_pause())
    for name, draw in PICTURES.items():
        write(f'icon_{name}', svg(170, 120, framed(name, draw()) if name in BACKDROPS else draw()))
