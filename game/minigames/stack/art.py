"""The stack's art (assets/art/minigames/stack): the sun and stars of the sky behind the tower, the clouds
the tower climbs past, and the lawn the tower stands on. The sky's gradient and the blocks are drawn by the
game. Run tools/art/gen_art.py after a change."""
import artkit
from artkit import P, LINE_M, LINE_S, rect, circle, ellipse, path, f, svg, star_path


def write(name, content):
    artkit.write(f'minigames/stack/{name}.svg', content)


def sun():
    """The evening sun, 200 x 200, with its soft halo; the sky's gradient is drawn by the game."""
    body = circle(100, 100, 96, P['butter'], opacity=0.3) + circle(100, 100, 66, P['butter'], opacity=0.9)
    body += ellipse(80, 76, 22, 12, 'white', opacity=0.45)
    return svg(200, 200, body)


def star():
    """A small white twinkle, 24 x 24."""
    return svg(24, 24, path(star_path(12, 12, 11, 5), 'white', opacity=0.75))


def cloud():
    """A puffy cloud, 260 x 120, with a flat ink-tinted underside."""
    w, h = 260, 120
    puffs = [(70, 72, 46), (120, 52, 54), (178, 66, 44), (214, 84, 30), (40, 88, 28)]
    base = ''.join(circle(x, y, r, P['blueLight']) for x, y, r in puffs) + rect(30, 78, 200, 34, 17, P['blueLight'])
    top = ''.join(circle(x, y - 6, r, 'white') for x, y, r in puffs) + rect(30, 72, 200, 30, 15, 'white')
    shine = ellipse(104, 34, 26, 10, 'white', opacity=0.8)
    outline = ''.join(circle(x, y, r + 2, P['ink'], opacity=0.08) for x, y, r in puffs)
    return svg(w, h, outline + base + top + shine)


def lawn():
    """The lawn round the foot of the tower, 900 x 420, seen at the game's angle: its ellipse is twice as wide
    as deep. The tower stands on its middle, (450, 170)."""
    w, h = 900, 420
    body = ellipse(450, 230, 440, 180, P['leafDark'], 'ink', LINE_M)
    body += ellipse(450, 200, 440, 180, P['leaf'], 'ink', LINE_M)
    body += ellipse(330, 130, 200, 60, P['leafLight'], opacity=0.45)
    # the earth under the turf
    body += path('M12 210Q30 330 450 384Q870 330 888 210L888 240Q870 380 450 412Q30 380 12 240Z', P['woodDark'], 'ink', LINE_M)
    # flowers and tufts
    for x, y, col in ((150, 200, 'pink'), (250, 290, 'butter'), (640, 280, 'redLight'), (760, 190, 'lilac'),
                      (560, 330, 'pink'), (330, 330, 'white')):
        petals = ''.join(circle(x + dx, y + dy, 7, P[col] if col in P else col, 'ink', 2)
                         for dx, dy in ((0, -8), (8, 0), (0, 8), (-8, 0)))
        body += petals + circle(x, y, 5, P['gold'], 'ink', 2)
    for x, y in ((110, 260), (420, 350), (700, 330), (820, 240), (210, 140), (690, 120)):
        body += path(f'M{f(x - 10)} {f(y)}Q{f(x - 6)} {f(y - 16)} {f(x - 2)} {f(y - 22)}M{f(x)} {f(y)}Q{f(x + 2)} {f(y - 18)} '
                     f'{f(x + 8)} {f(y - 20)}', None, P['leafDark'], LINE_S)
    return svg(w, h, body)


def generate():
    write('sun', sun())
    write('star', star())
    write('cloud', cloud())
    write('lawn', lawn())
