"""Pong's art (assets/art/minigames/pong): the play room behind the game, the side posts and the top beam, the
cushion the pet holds up as its paddle, the balls of wool and the lives' heart. Sizes are the world's pixels:
the camera shows 80 px per unit.
Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, LINE_L, rect, circle, ellipse, path, poly, g, f, svg, heart_path, lin_grad

W = LINE_M


def write(name, content):
    artkit.write(f'minigames/pong/{name}.svg', content)


def room():
    """The wall of the play room with the floor at the bottom; the paddle moves a fifth of the way up."""
    w, h = 720, 1280
    floor = 1080
    defs = lin_grad('wallg', [(0, 'cream', None), (1, 'peach', None)])
    body = rect(0, 0, w, floor, 0, 'url(#wallg)')
    for x in range(0, w, 90):
        body += rect(x + 30, 0, 30, floor, 0, P['pinkLight'], opacity=0.45)
    # little paw prints scattered on the paper
    for k, (x, y) in enumerate(((110, 300), (560, 220), (330, 520), (620, 700), (90, 820), (420, 900), (250, 160))):
        rot = (k * 47) % 360
        paw = (ellipse(0, 6, 11, 9, P['pink']) + circle(-11, -7, 4.5, P['pink']) + circle(-4, -13, 4.5, P['pink'])
               + circle(4, -13, 4.5, P['pink']) + circle(11, -7, 4.5, P['pink']))
        body += g(paw, transform=f'translate({f(x)} {f(y)}) rotate({rot})', opacity=0.5)
    # a round window with the sky
    body += circle(360, 380, 118, P['woodDark'], 'ink', W) + circle(360, 380, 100, P['sky'], 'ink', LINE_S)
    body += ellipse(320, 350, 44, 16, 'white', opacity=0.85) + ellipse(400, 420, 36, 13, 'white', opacity=0.8)
    body += rect(356, 282, 8, 196, 3, P['woodDark']) + rect(262, 376, 196, 8, 3, P['woodDark'])
    body += path('M290 318Q330 290 370 300', None, 'white', 8, opacity=0.45)
    # skirting board and the wooden floor
    body += rect(0, floor - 18, w, 18, 0, P['woodLight'], 'ink', LINE_S)
    body += rect(0, floor, w, h - floor, 0, P['wood'])
    for y in range(floor + 44, h, 52):
        body += rect(0, y, w, 4, 0, P['woodDark'], opacity=0.6)
    for k, y in enumerate(range(floor, h, 52)):
        for x in range(120 + (k % 2) * 90, w, 240):
            body += rect(x, y + 4, 4, 40, 0, P['woodDark'], opacity=0.45)
    # a rug the pet stands on
    body += ellipse(360, 1200, 300, 56, P['lilac'], 'ink', W) + ellipse(360, 1200, 250, 40, None, P['lilacDark'], LINE_S)
    return svg(w, h, body, defs)


def post():
    """A side wall: a padded wooden post 32 px wide, drawn the whole screen's height; the left one as drawn,
    the right one mirrored."""
    w, h = 32, 1280
    body = rect(0, 0, w, h, 0, P['woodDark']) + rect(0, 0, w - 8, h, 0, P['wood'])
    body += rect(4, 0, 6, h, 0, P['woodLight'], opacity=0.8)
    for y in range(60, h, 160):
        body += rect(0, y, w, 10, 3, P['woodDark'], opacity=0.8)
    body += rect(w - 4, 0, 4, h, 0, P['ink'])
    return svg(w, h, body)


def beam():
    """The top wall, 720 x 32: a shelf edge with bunting."""
    w, h = 720, 32
    body = rect(0, 0, w, h, 0, P['woodDark']) + rect(0, 0, w, h - 8, 0, P['wood']) + rect(0, 4, w, 5, 0, P['woodLight'])
    body += rect(0, h - 4, w, 4, 0, P['ink'])
    return svg(w, h, body)


def paddle():
    """The paddle: a tufted cushion 256 x 44 that the pet, standing under it, holds up with both paws.
    The cushion's middle is the picture's point (the game puts the pivot there)."""
    w, h = 256, 170
    body = ''
    # the pet under the cushion: ears, head, paws up on the cushion's sides
    cx = w / 2
    body += poly([(cx - 48, 70), (cx - 40, 30), (cx - 14, 56)], P['fur'], 'ink', W)
    body += poly([(cx + 48, 70), (cx + 40, 30), (cx + 14, 56)], P['fur'], 'ink', W)
    body += poly([(cx - 42, 62), (cx - 38, 42), (cx - 24, 58)], P['earInner'])
    body += poly([(cx + 42, 62), (cx + 38, 42), (cx + 24, 58)], P['earInner'])
    body += ellipse(cx, 110, 58, 50, P['fur'], 'ink', W)
    body += path(f'M{f(cx - 14)} 64Q{f(cx - 10)} 76 {f(cx - 14)} 86M{f(cx)} 62V84M{f(cx + 14)} 64Q{f(cx + 10)} 76 {f(cx + 14)} 86',
                 None, P['furStripe'], 4)
    body += ellipse(cx, 128, 26, 18, P['furLight'])
    for sx in (-1, 1):
        body += circle(cx + sx * 22, 106, 8, P['eyeDark']) + circle(cx + sx * 22 - 2, 103, 3, 'white')
        body += ellipse(cx + sx * 36, 124, 9, 5, P['blush'], opacity=0.7)
    body += ellipse(cx, 120, 5, 3.5, P['nose'])
    body += path(f'M{f(cx - 9)} 128Q{f(cx - 4)} 134 {f(cx)} 128Q{f(cx + 4)} 134 {f(cx + 9)} 128', None, 'ink', LINE_S)
    # arms up to the cushion
    for sx in (-1, 1):
        x0 = cx + sx * 46
        body += path(f'M{f(x0)} 120Q{f(x0 + sx * 40)} 96 {f(cx + sx * 88)} 40', None, 'ink', 22)
        body += path(f'M{f(x0)} 120Q{f(x0 + sx * 40)} 96 {f(cx + sx * 88)} 40', None, P['fur'], 14)
    # the cushion
    body += rect(4, 8, w - 8, 44, 22, P['ink'], opacity=0.18)
    body += rect(4, 0, w - 8, 44, 22, P['pink'], 'ink', W)
    body += rect(24, 6, w - 48, 10, 5, 'white', opacity=0.45)
    body += path(f'M18 22H{f(w - 18)}', None, P['pinkDark'], 2.5, extra='stroke-dasharray="8 7"')
    for x in (cx - 64, cx, cx + 64):
        body += circle(x, 24, 5, P['pinkDark'], 'ink', 2)
    # paws holding the cushion's ends
    for sx in (-1, 1):
        body += ellipse(cx + sx * 88, 38, 15, 12, P['furLight'], 'ink', W)
        body += path(f'M{f(cx + sx * 88 - 5)} 32V40M{f(cx + sx * 88 + 5)} 32V40', None, P['inkSoft'], 2)
    return svg(w, h, body)


BALL_COLOURS = ('pink', 'blue', 'mint', 'gold', 'lilac')


def ball(col):
    """A ball of wool, 56 x 56, with its strands wound round and a loose end."""
    r = 26
    cx = cy = 28
    dark = {'pink': 'pinkDark', 'blue': 'blueDark', 'mint': 'mintDark', 'gold': 'goldDark', 'lilac': 'lilacDark'}[col]
    body = circle(cx, cy, r, P[col], 'ink', W)
    for k, a in enumerate((-35, 10, 55)):
        body += g(ellipse(0, 0, r - 4, 8 + k * 3, None, P[dark], 2.5), transform=f'translate({cx} {cy}) rotate({a})')
    body += path(f'M{cx - 16} {cy - 14}Q{cx} {cy - 22} {cx + 14} {cy - 16}', None, 'white', 4, opacity=0.5)
    return svg(56, 56, body)


def heart():
    """The lives' heart on the game display, 56 x 52."""
    body = path(heart_path(28, 28, 22), P['red'], 'ink', W) + ellipse(18, 18, 6, 4, 'white', opacity=0.55)
    return svg(56, 52, body)


def generate():
    write('room', room())
    write('post', post())
    write('beam', beam())
    write('paddle', paddle())
    for col in BALL_COLOURS:
        write(f'ball_{col}', ball(col))
    write('heart', heart())
